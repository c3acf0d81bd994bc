#pragma once
// The other icons of one creature's head-up display as a list model, one row per icon, taken
// over by picture so that rows that stay keep their delegates.

#include "qmlcomponents/TQmlCreatureOtherIconEntry.h"
#include "shared/TPartialUpdateVectorAbstractListModel.h"

namespace quarn::worldmap {

class TCreatureOtherIconModel : public ::shared::TPartialUpdateVectorAbstractListModel<TQmlCreatureOtherIconEntry> {
    Q_OBJECT

public:
    enum ERole { ImageRole = 257, ValueRole = 258, ShowValueRole = 259 };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TQmlCreatureOtherIconEntry& entry, int role) const override;
};

} // namespace quarn::worldmap
