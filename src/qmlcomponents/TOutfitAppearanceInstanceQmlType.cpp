/*
 * Holds an outfit's look for QML, with colours kept as one-byte indices into the outfit colour
 * table. Colour getters translate an index to a QColor, and setters search the index for a QColor.
 * All single-value setters go through assignAndAnnounce, which stays silent when nothing changes,
 * while setOutfitConfiguration replaces colours and add-ons together. The static functions are
 * separate from this state: they read an appearance instance directly.
 */
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"

#include "appearances/ColorTables.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"

#include <optional>

namespace quarn::qmlcomponents {

namespace {

// Stores `value` and emits `changed` when it differs from what `member` holds.
template <typename T>
void assignAndAnnounce(
    TOutfitAppearanceInstanceQmlType* record, T& member, T value, void (TOutfitAppearanceInstanceQmlType::*changed)())
{
    if (member == value)
        return;
    // Stored before the signal, so that handlers reading the property back get the new value.
    member = value;
    // The signal comes in as a member pointer, which lets one helper serve the outfit, moving and
    // mounted signals.
    emit(record->*changed)();
}

// The configuration of a customizable outfit; none for any other instance.
std::optional<appearances::TOutfitConfiguration> outfitConfiguration(
    const std::shared_ptr<appearances::TAppearanceInstance>& instance)
{
    // A cast on the raw pointer gives null both for another class and for an empty shared pointer,
    // so one test covers both.
    const auto* outfit = dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(instance.get());
    if (!outfit)
        return std::nullopt;
    return outfit->getOutfitConfiguration();
}

// The member pointer picks which of the four colour indices to read, so the public colour
// functions differ in that argument alone.
QColor outfitColor(const std::shared_ptr<appearances::TAppearanceInstance>& instance,
    uint8_t appearances::TOutfitConfiguration::*colorIndex)
{
    const auto configuration = outfitConfiguration(instance);
    return configuration ? appearances::getOutfitColor((*configuration).*colorIndex) : QColor(Qt::black);
}

} // namespace

TOutfitAppearanceInstanceQmlType::TOutfitAppearanceInstanceQmlType(QObject* parent)
    : TAppearanceInstanceInfoQmlType(parent)
{
}

int TOutfitAppearanceInstanceQmlType::getAppearanceInstanceInfoKind() const
{
    // Must differ from the 0 that the object type returns.
    return 1;
}

QColor TOutfitAppearanceInstanceQmlType::getHeadColor() const
{
    // Looked up from the index at each read, so the result is the table's colour, which may differ
    // from the one passed to the setter.
    return appearances::getOutfitColor(m_headColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setHeadColor(const QColor& color)
{
    // Hands over the index by reference; setColorIndex writes it in place.
    setColorIndex(m_headColorIndex, color);
}

QColor TOutfitAppearanceInstanceQmlType::getTorsoColor() const
{
    return appearances::getOutfitColor(m_torsoColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setTorsoColor(const QColor& color)
{
    setColorIndex(m_torsoColorIndex, color);
}

QColor TOutfitAppearanceInstanceQmlType::getLegsColor() const
{
    return appearances::getOutfitColor(m_legsColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setLegsColor(const QColor& color)
{
    setColorIndex(m_legsColorIndex, color);
}

QColor TOutfitAppearanceInstanceQmlType::getDetailColor() const
{
    return appearances::getOutfitColor(m_detailColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setDetailColor(const QColor& color)
{
    setColorIndex(m_detailColorIndex, color);
}

appearances::TOutfitConfiguration TOutfitAppearanceInstanceQmlType::getOutfitConfiguration() const
{
    // The list is positional and must keep this order. The four indices share one type, so
    // swapping two of them would still compile and just mix up the colours.
    return { m_headColorIndex, m_torsoColorIndex, m_legsColorIndex, m_detailColorIndex, m_firstAddOn, m_secondAddOn };
}

void TOutfitAppearanceInstanceQmlType::setOutfitConfiguration(const appearances::TOutfitConfiguration& configuration)
{
    m_headColorIndex = configuration.headColor;
    m_torsoColorIndex = configuration.torsoColor;
    m_legsColorIndex = configuration.legsColor;
    m_detailColorIndex = configuration.detailColor;
    m_firstAddOn = configuration.firstAddOn;
    m_secondAddOn = configuration.secondAddOn;
    // Emitted once after all six values are in place, so no handler sees a half-changed outfit.
    // Unlike the single setters, this emits even when the new configuration equals the old one.
    emit outfitConfigurationChanged();
}

void TOutfitAppearanceInstanceQmlType::setFirstAddOn(bool addOn)
{
    assignAndAnnounce(this, m_firstAddOn, addOn, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

void TOutfitAppearanceInstanceQmlType::setSecondAddOn(bool addOn)
{
    assignAndAnnounce(this, m_secondAddOn, addOn, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

void TOutfitAppearanceInstanceQmlType::setLookDirection(ECreatureLookDirection direction)
{
    // The direction is not part of getOutfitConfiguration, yet it shares that signal, so its
    // listeners must read the direction separately.
    assignAndAnnounce(this, m_lookDirection, direction, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

void TOutfitAppearanceInstanceQmlType::setMoving(bool moving)
{
    assignAndAnnounce(this, m_moving, moving, &TOutfitAppearanceInstanceQmlType::movingChanged);
}

void TOutfitAppearanceInstanceQmlType::setMovementSpeedInMillisecondsPerField(int milliseconds)
{
    // The template deduces T from both the member and the value, so the value is given the
    // member's type, int32_t. The speed shares its signal with the moving flag.
    assignAndAnnounce(this, m_movementSpeedInMillisecondsPerField, int32_t(milliseconds),
        &TOutfitAppearanceInstanceQmlType::movingChanged);
}

void TOutfitAppearanceInstanceQmlType::setMounted(bool mounted)
{
    assignAndAnnounce(this, m_mounted, mounted, &TOutfitAppearanceInstanceQmlType::mountedChanged);
}

void TOutfitAppearanceInstanceQmlType::setColorIndex(uint8_t& index, const QColor& color)
{
    // Compares indices, not colours: if the stored index is 5 and the search gives 5 for a
    // slightly different colour, nothing is stored or emitted.
    assignAndAnnounce(this, index, appearances::findOutfitColorIndex(color),
        &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

QColor TOutfitAppearanceInstanceQmlType::getOutfitHeadColor(std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    // Takes its colour from the instance's configuration; the members of this class play no part.
    return outfitColor(instance, &appearances::TOutfitConfiguration::headColor);
}

QColor TOutfitAppearanceInstanceQmlType::getOutfitTorsoColor(std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    return outfitColor(instance, &appearances::TOutfitConfiguration::torsoColor);
}

QColor TOutfitAppearanceInstanceQmlType::getOutfitLegsColor(std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    return outfitColor(instance, &appearances::TOutfitConfiguration::legsColor);
}

QColor TOutfitAppearanceInstanceQmlType::getOutfitDetailColor(
    std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    return outfitColor(instance, &appearances::TOutfitConfiguration::detailColor);
}

bool TOutfitAppearanceInstanceQmlType::hasOutfitFirstAddOn(std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    const auto configuration = outfitConfiguration(instance);
    // The left side guards the access: without a configuration the result is false and the
    // optional is not dereferenced.
    return configuration && configuration->firstAddOn;
}

bool TOutfitAppearanceInstanceQmlType::hasOutfitSecondAddOn(std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    const auto configuration = outfitConfiguration(instance);
    return configuration && configuration->secondAddOn;
}

} // namespace quarn::qmlcomponents
