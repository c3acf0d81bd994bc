#pragma once
// The other icons of one creature's head-up display as a list model, one row per icon, taken
// over by picture so that rows that stay keep their delegates.

#include "qmlcomponents/TQmlCreatureOtherIconEntry.h"
#include "shared/TPartialUpdateVectorAbstractListModel.h"

namespace quarn::worldmap {

class TCreatureOtherIconModel
    : public shared::TPartialUpdateVectorAbstractListModel<TQmlCreatureOtherIconEntry, QString> {
    Q_OBJECT

public:
    enum ERole { ImageRole = 257, ValueRole = 258, ShowValueRole = 259 };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString identifier(const TQmlCreatureOtherIconEntry& entry) const override { return entry.image; }
};

} // namespace quarn::worldmap
