#pragma once
// One inspected object as the inspect dialogs show it: its name, slot, details, picture and
// imbuements, filled from the server's inspection list.

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace quarn::appearances
namespace quarn::protobuf::protocol {
class InspectObjectInformation;
}

namespace quarn::gamewindow {

struct TInspectObjectData {
    QString name;
    // 1 to 13, or 99 when the object has no inventory position.
    int32_t inventoryPosition = 99;
    // (label, value) pairs in the server's order.
    std::vector<std::pair<QString, QString>> details;
    // Null when the entry brought neither an object nor an outfit.
    std::shared_ptr<appearances::TAppearanceInstance> picture;
    // The amount of a stack above 1, else empty.
    QString textOnPicture;
    std::vector<uint32_t> imbuementIcons;
};

// An inspection entry of the server: an object's picture (made at `nowMs`) before an outfit's. A position outside
// 1 to 13 throws std::runtime_error "unhandled enum value".
TInspectObjectData makeInspectObjectData(const protobuf::protocol::InspectObjectInformation& entry,
    appearances::TAppearanceInstanceFactory& factory, int64_t nowMs);

} // namespace quarn::gamewindow

Q_DECLARE_METATYPE(quarn::gamewindow::TInspectObjectData)
Q_DECLARE_METATYPE(std::vector<quarn::gamewindow::TInspectObjectData>)
