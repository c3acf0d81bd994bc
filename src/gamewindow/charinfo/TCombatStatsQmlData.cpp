/*
 * Turns the combat statistics record into text, icon addresses and colours for QML. The
 * constructor converts the damage types once and creates the reduction objects, while the getters
 * read the other values from the shared provider on each call. The provider is dereferenced
 * without a check, so it must not be null.
 */
#include "gamewindow/charinfo/TCombatStatsQmlData.h"

#include "cyclopedia/TCombatPlayerStatisticsProvider.h"
#include "gamewindow/charinfo/TDamageReductionQmlData.h"
#include "protobuf/records_character.pb.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"

#include <QDebug>
#include <QLocale>

#include <stdexcept>

namespace quarn::gamewindow {

namespace {

// Physical, where a damage type cannot be converted.
int32_t convertDamageType(int32_t protocolType, bool& failed)
{
    try {
        return protocol::convertProtocolDamageType(protocolType);
    } catch (const std::runtime_error&) {
        // Set on failure and never cleared, so both attack conversions can share one flag.
        failed = true;
        return 0;
    }
}

} // namespace

TCombatStatsQmlData::TCombatStatsQmlData(
    std::shared_ptr<const cyclopedia::TCombatPlayerStatisticsProvider> statistics, QObject* parent)
    : QObject(parent)
    , m_statistics(std::move(statistics))
{
    const auto& record = m_statistics->getStatistics();
    bool failed = false;
    m_attackType = convertDamageType(record.attack_damage_type(), failed);
    m_specialAttackType = convertDamageType(record.conversion_damage_type(), failed);
    std::vector<std::pair<int32_t, int32_t>> reductions;
    for (const auto& reduction : record.damage_reductions()) {
        // Each reduction gets its own flag; with the shared one, a single unknown type would also
        // drop every valid reduction after it.
        bool unknown = false;
        const int32_t type = convertDamageType(reduction.damage_type(), unknown);
        if (unknown)
            failed = true;
        else
            reductions.emplace_back(type, reduction.reduction_percent());
    }
    if (failed)
        qWarning() << "Combat statistics: a damage type without a client value was read as physical or left out";
    // Parented to this object, which deletes them, so the pointers in the list last as long as the
    // page data.
    for (const auto& [type, percent] : reductions)
        m_damageReductions.append(new TDamageReductionQmlData(type, percent, this));
}

TCombatStatsQmlData::~TCombatStatsQmlData() = default;

QString TCombatStatsQmlData::attackValueString() const
{
    return ::shared::formatUIntWithEnglishLocale(m_statistics->getStatistics().attack_value());
}

QUrl TCombatStatsQmlData::attackTypeImageSource() const
{
    return QUrl(shared::getMonsterResistIconUrl(m_attackType));
}

QString TCombatStatsQmlData::attackTypeName() const
{
    return ::shared::getDamageTypeName(static_cast<uint>(m_attackType));
}

bool TCombatStatsQmlData::hasSpecialAttackConversion() const
{
    return m_statistics->getStatistics().conversion_percent() > 0;
}

QString TCombatStatsQmlData::specialAttackConversionString() const
{
    // Only %1 is replaced and the last percent sign stays, so 40 gives "40%".
    return QStringLiteral("%1%").arg(m_statistics->getStatistics().conversion_percent());
}

QString TCombatStatsQmlData::specialAttackTypeName() const
{
    return ::shared::getDamageTypeName(static_cast<uint>(m_specialAttackType));
}

QUrl TCombatStatsQmlData::specialAttackTypeImageSource() const
{
    return QUrl(shared::getMonsterResistIconUrl(m_specialAttackType));
}

QString TCombatStatsQmlData::defenseValueString() const
{
    return ::shared::formatUIntWithEnglishLocale(m_statistics->getStatistics().defense_value());
}

QString TCombatStatsQmlData::armorValueString() const
{
    return ::shared::formatUIntWithEnglishLocale(m_statistics->getStatistics().armor_value());
}

QString TCombatStatsQmlData::mitigationPercentString() const
{
    // 0 gives "0%" and 3.456 gives "3.46%", but 0.001 is not exactly 0 and gives "0.00%". The
    // fixed locale keeps the decimal point whatever the system's language.
    const double mitigation = m_statistics->getStatistics().mitigation_percent();
    return QStringLiteral("%1%").arg(
        QLocale(QLocale::English, QLocale::UnitedStates).toString(mitigation, 'f', mitigation == 0 ? 0 : 2));
}

int TCombatStatsQmlData::currentBlessings() const
{
    return static_cast<int>(m_statistics->getStatistics().active_blessings());
}

int TCombatStatsQmlData::maxBlessings() const
{
    return static_cast<int>(m_statistics->getStatistics().max_blessings());
}

QString TCombatStatsQmlData::blessingButtonColor() const
{
    // Tested before the count is compared with 0, so 0 of 0 is green; 5 of 7 is gold and 0 of 7
    // grey.
    if (currentBlessings() == maxBlessings())
        return QStringLiteral("green");
    return currentBlessings() > 0 ? QStringLiteral("gold") : QStringLiteral("grey");
}

} // namespace quarn::gamewindow
