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

void TCreatureHUDQmlRenderInfo::setInfo(const creatures::TCreatureHUDInfo& info)
{
    const creatures::TCreatureHUDInfo old = m_info;
    m_info = info;
    if (old.name != info.name)
        emit nameChanged();
    if (old.healthPercent != info.healthPercent)
        emit healthPercentChanged();
    if (old.manaPercent != info.manaPercent)
        emit manaPercentChanged();
    if (old.manaShieldPercent != info.manaShieldPercent)
        emit manaShieldPercentChanged();
    if (old.healthPercent != info.healthPercent || old.covered != info.covered || old.lightness != info.lightness)
        emit healthColorChanged();
    if (old.showName != info.showName)
        emit showCreatureNameChanged();
    if (old.showHealthBar != info.showHealthBar) {
        emit healthPercentChanged();
        emit healthColorChanged();
        emit showHealthBarChanged();
    }
    if (old.showManaBar != info.showManaBar) {
        emit manaPercentChanged();
        emit showManaBarChanged();
    }
    if (old.showManaShieldBar != info.showManaShieldBar)
        emit showManaShieldBarChanged();
    if (old.showBars != info.showBars)
        emit showBarsChanged();
    if (old.showArcs != info.showArcs || old.arcDistance != info.arcDistance || old.arcOpacity != info.arcOpacity
        || old.arcWidth != info.arcWidth || old.arcHeight != info.arcHeight)
        emit showArcsChanged();
    if (old.scaleFactor != info.scaleFactor)
        emit scaleFactorChanged();
    if (old.stateFlags != info.stateFlags) {
        rebuildOtherIconModel();
        emit horizontalCreatureIconsChanged();
        emit verticalCreatureIconsChanged();
        emit fiendishMonsterChanged();
    }
}

QColor TCreatureHUDQmlRenderInfo::getHealthColor() const
{
    const QColor base = m_info.covered
        ? QColor(192, 192, 192)
        : creatures::healthRatioColor(m_info.showHealthBar ? m_info.healthPercent / 100.0F : 1.0F);
    const int lightness = m_info.lightness;
    return QColor(base.red() * lightness / 255, base.green() * lightness / 255, base.blue() * lightness / 255, 255);
}

QStringList TCreatureHUDQmlRenderInfo::getHorizontalCreatureIcons() const
{
    const auto& flags = m_info.stateFlags;
    if (flags.npcSpeechCategory != 0)
        return { shared::getImagestripUrlIfSet(flags.npcSpeechCategory, QStringLiteral("creaturestateflags-speech")) };
    QStringList icons;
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
    const auto& icons = m_info.stateFlags.otherIcons;
    return std::any_of(icons.begin(), icons.end(),
        [](const creatures::TCreatureOtherIcon& icon) { return creatures::isFiendishMonsterIcon(icon.icon); });
}

void TCreatureHUDQmlRenderInfo::rebuildOtherIconModel()
{
    std::vector<TQmlCreatureOtherIconEntry> rows;
    for (const auto& icon : m_info.stateFlags.otherIcons) {
        if (!creatures::hasIcon(icon.icon))
            continue;
        const bool playerIcon = creatures::isPlayerIcon(icon.icon);
        rows.push_back({ creatures::getIconImageSource(icon.icon), icon.number, playerIcon || icon.number != 0 });
    }
    m_otherIcons->setElements(std::move(rows));
}

} // namespace quarn::worldmap
