#pragma once
// The items of the loot or the waste analyser as a grid of item slots: one row per object type in ascending type
// id, with its name, count and value. A new list is merged in row by row: a changed count or value touches only
// its row, a new type is inserted in its place.

#include "cyclopedia/TGainWasteStorage.h"

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

namespace quarn::gamewindow {

class TQmlGainWasteModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum ERole {
        ItemNameRole = Qt::UserRole + 1,
        ItemValueStringRole,
        ItemValueForCountStringRole,
        ItemCountStringRole,
        AppearanceIdRole,
        ItemCountRole,
        ItemLiquidTypeRole,
        ItemHookDirectionRole,
    };

    struct TRow {
        uint16_t typeId = 0;
        QString name;
        uint32_t count = 0;
        uint64_t value = 0;
        uint8_t liquidType = 0;
        uint32_t hookDirection = 0;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // `items` in ascending type id, as the storage lists them.
    void mergeItems(const std::vector<cyclopedia::TGainWasteItem>& items);

private:
    std::vector<TRow> m_rows;
};

} // namespace quarn::gamewindow
