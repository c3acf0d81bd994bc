/*
 * Holds one creature's display record for QML and announces only what a new record changes.
 * setInfo() compares old and new, stores the new one and then emits, so bindings that run during a
 * signal already read the new values. Colours and icon lists are worked out from the record on
 * each read, while the other icons live in a model that is refilled when the state flags change.
 */
#include "qmlcomponents/TCreatureHUDQmlRenderInfo.h"

#include "creatures/HealthColors.h"
#include "qmlcomponents/TCreatureOtherIconModel.h"
#include "shared/ImageProviders.h"

#include <algorithm>

namespace quarn::worldmap {

TCreatureHUDQmlRenderInfo::TCreatureHUDQmlRenderInfo(QObject* parent)
    : QObject(parent)
    , m_otherIcons(new TCreatureOtherIconModel(this))
{
}

TCreatureHUDQmlRenderInfo::~TCreatureHUDQmlRenderInfo() = default;

QObject* TCreatureHUDQmlRenderInfo::getCreatureOtherIcons() const
{
    return m_otherIcons;
}

void TCreatureHUDQmlRenderInfo::setInfo(const renderer::TCreatureHUDInfo& info)
{
    // Compared before the record is taken over, which reuses the room of the old one: a frame allocates nothing.
    const auto& old = m_info;
    const bool nameChange = old.name != info.name;
    const bool healthChange = old.healthPercent != info.healthPercent;
    const bool manaChange = old.manaPercent != info.manaPercent;
    const bool manaShieldChange = old.manaShieldPercent != info.manaShieldPercent;
    // The colour is worked out from these three values and from showHealthBar, whose change is
    // announced separately below. A new input to getHealthColor() needs a comparison here too, or
    // the bar keeps its old colour.
    const bool healthColorChange = healthChange || old.covered != info.covered || old.lightness != info.lightness;
    const bool showNameChange = old.showName != info.showName;
    const bool showHealthBarChange = old.showHealthBar != info.showHealthBar;
    const bool showManaBarChange = old.showManaBar != info.showManaBar;
    const bool showManaShieldBarChange = old.showManaShieldBar != info.showManaShieldBar;
    const bool showBarsChange = old.showBars != info.showBars;
    const bool arcsChange = old.showArcs != info.showArcs || old.arcDistance != info.arcDistance
        || old.arcOpacity != info.arcOpacity || old.arcWidth != info.arcWidth || old.arcHeight != info.arcHeight;
    const bool scaleChange = old.scaleFactor != info.scaleFactor;
    const bool flagsChange = old.stateFlags != info.stateFlags;
    // `old` refers to m_info itself, so from here on it equals the new record; a comparison placed
    // below this line would find no change.
    m_info = info;
    if (nameChange)
        emit nameChanged();
    if (healthChange)
        emit healthPercentChanged();
    if (manaChange)
        emit manaPercentChanged();
    if (manaShieldChange)
        emit manaShieldPercentChanged();
    if (healthColorChange)
        emit healthColorChanged();
    if (showNameChange)
        emit showCreatureNameChanged();
    if (showHealthBarChange) {
        emit healthPercentChanged();
        // The colour depends on whether the health bar shows, so it is announced even when the
        // health stayed the same.
        emit healthColorChanged();
        emit showHealthBarChanged();
    }
    if (showManaBarChange) {
        emit manaPercentChanged();
        emit showManaBarChanged();
    }
    if (showManaShieldBarChange)
        emit showManaShieldBarChanged();
    if (showBarsChange)
        emit showBarsChanged();
    if (arcsChange)
        emit showArcsChanged();
    if (scaleChange)
        emit scaleFactorChanged();
    // The flags are compared as a whole: a change in any of them refills the model and announces
    // both icon lists and the fiendish mark.
    if (flagsChange) {
        rebuildOtherIconModel();
        emit horizontalCreatureIconsChanged();
        emit verticalCreatureIconsChanged();
        emit fiendishMonsterChanged();
    }
}

QColor TCreatureHUDQmlRenderInfo::getHealthColor() const
{
    // Covered creatures are grey whatever their health, and with the health bar hidden the colour
    // is that of full health.
    const QColor base = m_info.covered
        ? QColor(192, 192, 192)
        : creatures::healthRatioColor(m_info.showHealthBar ? m_info.healthPercent / 100.0F : 1.0F);
    const int lightness = m_info.lightness;
    // Integer arithmetic rounds down: the grey 192 at lightness 128 gives 192 * 128 / 255 = 96.
    // Lightness 255 leaves the colour as it is, 0 gives black, and the alpha stays 255.
    return QColor(base.red() * lightness / 255, base.green() * lightness / 255, base.blue() * lightness / 255, 255);
}

QStringList TCreatureHUDQmlRenderInfo::getHorizontalCreatureIcons() const
{
    const auto& flags = m_info.stateFlags;
    // A speech category takes the whole row: party, player killer and summon marks are not looked
    // at then.
    if (flags.npcSpeechCategory != 0)
        return { shared::getImagestripUrlIfSet(flags.npcSpeechCategory, QStringLiteral("creaturestateflags-speech")) };
    QStringList icons;
    // The order here is the order of the icons in the list; marks with value 0 leave no gap.
    const std::pair<uint8_t, const char*> marks[] { { flags.partyFlag, "creaturestateflags-party" },
        { flags.playerKillerMark, "creaturestateflags-playerkiller" },
        { flags.summonMark, "creaturestateflags-summon" } };
    for (const auto& [value, strip] : marks)
        if (value != 0)
            icons.append(shared::getImagestripUrlIfSet(value, QLatin1String(strip)));
    return icons;
}

QStringList TCreatureHUDQmlRenderInfo::getVerticalCreatureIcons() const
{
    const uint8_t guild = m_info.stateFlags.guildFlag;
    if (guild == 0)
        return {};
    return { shared::getImagestripUrlIfSet(guild, QStringLiteral("creaturestateflags-guild")) };
}

bool TCreatureHUDQmlRenderInfo::isFiendishMonster() const
{
    // Reads the record rather than the model, so an icon that the model leaves out still counts.
    const auto& icons = m_info.stateFlags.otherIcons;
    return std::any_of(icons.begin(), icons.end(),
        [](const creatures::TCreatureOtherIcon& icon) { return creatures::isFiendishMonsterIcon(icon.icon); });
}

void TCreatureHUDQmlRenderInfo::rebuildOtherIconModel()
{
    std::vector<TQmlCreatureOtherIconEntry> rows;
    for (const auto& icon : m_info.stateFlags.otherIcons) {
        // Skipped icons get no row, so a row's index can differ from the icon's index in the
        // record.
        if (!creatures::hasIcon(icon.icon))
            continue;
        const bool playerIcon = creatures::isPlayerIcon(icon.icon);
        // The last value is true for a player icon even with number 0, but for another icon only
        // when its number is not 0.
        rows.push_back({ creatures::getIconImageSource(icon.icon), icon.number, playerIcon || icon.number != 0 });
    }
    m_otherIcons->setElements(std::move(rows));
}

} // namespace quarn::worldmap
