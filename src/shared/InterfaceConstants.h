#pragma once
// Constants the interface and the controllers behind it share: the image URL
// of the QML image providers, the inventory slot names and the colour that
// marks a missing icon.

#include <QColor>
#include <QString>

#include <map>

namespace quarn::shared {

// %1 the provider name, %2 the image id.
const QString imageProviderUrlFormat = QStringLiteral("image://%1/%2");
// Inventory slot number to the name used in slot picture paths.
const std::map<int, QString> inventorySlotNames { { 1, QStringLiteral("head") }, { 2, QStringLiteral("neck") },
    { 3, QStringLiteral("back") }, { 4, QStringLiteral("torso") }, { 5, QStringLiteral("right-hand") },
    { 6, QStringLiteral("left-hand") }, { 7, QStringLiteral("legs") }, { 8, QStringLiteral("feet") },
    { 9, QStringLiteral("finger") }, { 10, QStringLiteral("hip") }, { 11, QStringLiteral("store-inbox") } };
// Fills the tile served for an index that the strip does not have.
const QColor missingIconColor = Qt::red;

} // namespace quarn::shared
