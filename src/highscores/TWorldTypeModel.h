#pragma once
// The highscores' world PvP type check boxes: each type with its name and whether the shown list includes it.

#include "highscores/TWorldTypeInfo.h"
#include "shared/TSimpleVectorAbstractListModel.h"

#include <utility>

namespace quarn::highscores {

class TWorldTypeModel : public ::shared::TSimpleVectorAbstractListModel<std::pair<TWorldTypeInfo, bool>> {
    Q_OBJECT

public:
    enum ERole { WorldTypeRole = Qt::UserRole + 1, NameRole, CheckedRole };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const std::pair<TWorldTypeInfo, bool>& element, int role) const override;
};

} // namespace quarn::highscores
