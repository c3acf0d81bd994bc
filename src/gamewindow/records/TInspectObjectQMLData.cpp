/*
 * Answers QML's property reads from one stored copy of the inspection data, working out texts,
 * image paths and colours anew at each read. Count, tier, liquid and hook are derived from the
 * picture by TObjectInfo, while colours and add-ons exist only if the picture is a customisable
 * outfit. The properties are constant and have no change signal, so fill should run before QML
 * reads the object.
 */
#include "gamewindow/records/TInspectObjectQMLData.h"

#include "appearances/ColorTables.h"
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"

#include <array>

namespace quarn::gamewindow {

namespace {

// The empty slot pictures of equipment slots 1 to 11.
constexpr std::array<const char*, 11> SlotPictureNames { "head", "neck", "back", "torso", "right-hand", "left-hand",
    "legs", "feet", "finger", "hip", "store-inbox" };

} // namespace

TInspectObjectQMLData::TInspectObjectQMLData(int32_t slot, QObject* parent)
    : QObject(parent)
{
    // Only the slot is set, which is enough for getBackgroundImageUrl to find the empty slot's
    // picture.
    m_data.inventoryPosition = slot;
}

TInspectObjectQMLData::TInspectObjectQMLData(const TInspectObjectData& data, QObject* parent)
    : QObject(parent)
    , m_data(data)
{
}

void TInspectObjectQMLData::fill(const TInspectObjectData& data)
{
    // Replaces everything, including the slot given at construction.
    m_data = data;
}

QString TInspectObjectQMLData::getObjectInformation() const
{
    // Labels and values come from the server: escaped, so that they cannot bring markup of their own.
    QString html = QStringLiteral("<table width=\"100%\">");
    bool first = true;
    for (const auto& [label, value] : m_data.details) {
        // All four texts go in with a single arg call, so that a "%2" inside a server's label is
        // not taken for a placeholder. The first row gets no padding above it, later rows get 5
        // pixels.
        html += QStringLiteral("<tr>  <td width=\"150\" style=\"text-align:right; padding-right:%3px; "
                               "padding-top:%4px\">%1:</td>  <td style=\"padding-top:%4px\">%2</td></tr>")
                    .arg(label.toHtmlEscaped(), value.toHtmlEscaped(), QString::number(5),
                        QString::number(first ? 0 : 5));
        first = false;
    }
    return html + QStringLiteral("</table>");
}

QStringList TInspectObjectQMLData::getImbuementIcons() const
{
    QStringList icons;
    for (const uint32_t id : m_data.imbuementIcons)
        icons << QStringLiteral("image://%1/%2").arg(QStringLiteral("imbuement-icons")).arg(id);
    return icons;
}

QString TInspectObjectQMLData::getBackgroundImageUrl() const
{
    const int32_t slot = m_data.inventoryPosition;
    // Slots count from 1 and the array from 0: slot 1 gives "/images/inventory-head.png" and slot
    // 11 the store inbox. Values such as 0 or 12 mean no slot and give an empty path; the test
    // must precede the array access.
    if (slot < 1 || slot > static_cast<int32_t>(SlotPictureNames.size()))
        return {};
    return QStringLiteral("/images/inventory-%1.png").arg(QLatin1String(SlotPictureNames[size_t(slot) - 1]));
}

QString TInspectObjectQMLData::getClipboardReadyText() const
{
    QString text = qtTrId("inspect_inspecting").arg(m_data.name) + QLatin1Char('\n');
    // Not escaped, unlike the rich text, because the clipboard gets plain text in which escapes
    // would show up as such.
    for (const auto& [label, value] : m_data.details)
        text += QStringLiteral("%1: %2\n").arg(label, value);
    return text;
}

uint TInspectObjectQMLData::getAppearanceID() const
{
    // An entry without a picture reports 0.
    return m_data.picture ? m_data.picture->getAppearanceType().id : 0;
}

uint TInspectObjectQMLData::getObjectCount() const
{
    return TObjectInfo::getQmlCumulativeCount(m_data.picture);
}

uint TInspectObjectQMLData::getObjectUpgradeTier() const
{
    return TObjectInfo::getQmlUpgradeTier(m_data.picture);
}

TInspectObjectQMLData::TObjectInfo::ELiquidType TInspectObjectQMLData::getLiquidType() const
{
    return TObjectInfo::getQmlLiquidType(m_data.picture);
}

TInspectObjectQMLData::TObjectInfo::EHookDirection TInspectObjectQMLData::getHookDirection() const
{
    return TObjectInfo::getQmlHookDirection(m_data.picture);
}

std::optional<appearances::TOutfitConfiguration> TInspectObjectQMLData::outfitConfiguration() const
{
    // The cast is null both for a missing picture and for one of another kind, so the two cases
    // need no separate tests.
    const auto outfit = std::dynamic_pointer_cast<appearances::TCustomizableOutfitAppearanceInstance>(m_data.picture);
    if (!outfit)
        return std::nullopt;
    return outfit->getOutfitConfiguration();
}

// The pointer to member picks the colour index to look up, which lets the four colour getters
// share the check for an outfit. Without an outfit the result is an invalid QColor.
QColor TInspectObjectQMLData::outfitColor(uint8_t appearances::TOutfitConfiguration::*part) const
{
    const auto configuration = outfitConfiguration();
    return configuration ? appearances::getOutfitColor((*configuration).*part) : QColor();
}

QColor TInspectObjectQMLData::getHeadColor() const
{
    return outfitColor(&appearances::TOutfitConfiguration::headColor);
}

QColor TInspectObjectQMLData::getTorsoColor() const
{
    return outfitColor(&appearances::TOutfitConfiguration::torsoColor);
}

QColor TInspectObjectQMLData::getLegsColor() const
{
    return outfitColor(&appearances::TOutfitConfiguration::legsColor);
}

QColor TInspectObjectQMLData::getDetailColor() const
{
    return outfitColor(&appearances::TOutfitConfiguration::detailColor);
}

bool TInspectObjectQMLData::hasFirstAddOn() const
{
    const auto configuration = outfitConfiguration();
    // The configuration is tested before it is read; without an outfit the answer is false.
    return configuration && configuration->firstAddOn;
}

bool TInspectObjectQMLData::hasSecondAddOn() const
{
    const auto configuration = outfitConfiguration();
    return configuration && configuration->secondAddOn;
}

} // namespace quarn::gamewindow
