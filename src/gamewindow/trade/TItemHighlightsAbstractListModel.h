#pragma once
// The objects the player may feature in the auction of the own character, with their names and descriptions.

#include "shared/TSimpleVectorAbstractListModel.h"

#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

struct TItemHighlight {
    uint16_t typeId = 0;
    uint8_t tier = 0;
    QString name;
    QString description;
    int32_t amount = 0;
};

class TItemHighlightsAbstractListModel : public ::shared::TSimpleVectorAbstractListModel<TItemHighlight> {
    Q_OBJECT

public:
    enum ERole { IdRole = Qt::UserRole + 1, NameRole, DescriptionRole, AmountRole, UpgradeTierRole };

    explicit TItemHighlightsAbstractListModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TItemHighlight& element, int role) const override;
};

} // namespace quarn::gamewindow
