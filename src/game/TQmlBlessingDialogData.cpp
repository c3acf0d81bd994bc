#include "game/TQmlBlessingDialogData.h"

#include "game/TQmlBlessingHistoryEntry.h"
#include "game/TQmlBlessingWithCharges.h"

#include <algorithm>

namespace quarn::game {

namespace {

constexpr int32_t adventurersBlessing = 1;

// The translation of `twoValuesId` with both values, or of `oneValueId` when they are equal.
QString blessingPenaltyText(const char* oneValueId, const char* twoValuesId, int first, int second)
{
    if (first == second)
        return qtTrId(oneValueId).arg(first);
    return qtTrId(twoValuesId).arg(first).arg(second);
}

} // namespace

TQmlBlessingDialogData::TQmlBlessingDialogData(TBlessingDialogData data, bool isPremium, QObject* parent)
    : QObject(parent)
    , m_data(std::move(data))
    , m_isPremium(isPremium)
{
    // The adventurer's blessing shows only as a line of the death-penalty text.
    for (const TBlessingWithCharges& blessing : m_data.blessingsWithCharges)
        if (blessing.blessingId != adventurersBlessing)
            m_blessingsWithCharges.append(
                new TQmlBlessingWithCharges(blessing.blessingId, blessing.charges, blessing.chargesFromStore, this));
    for (const TBlessingHistoryEntry& entry : m_data.history)
        m_blessingHistory.append(new TQmlBlessingHistoryEntry(entry.timestamp, entry.usage, entry.description, this));
}

TQmlBlessingDialogData::~TQmlBlessingDialogData() = default;

void TQmlBlessingDialogData::setPremium(bool isPremium)
{
    if (isPremium == m_isPremium)
        return;
    m_isPremium = isPremium;
    emit premiumStatusChanged();
}

QString TQmlBlessingDialogData::getPromotionLossReductionText() const
{
    const char* id = nullptr;
    if (m_isPremium)
        id = m_data.isPromoted ? QT_TRID_NOOP("blessings_dialog_premium_promoted")
                               : QT_TRID_NOOP("blessings_dialog_premium_unpromoted");
    else
        id = m_data.isPromoted ? QT_TRID_NOOP("blessings_dialog_nopremium_promoted")
                               : QT_TRID_NOOP("blessings_dialog_nopremium_unpromoted");
    return qtTrId(id).arg(int(m_data.promotionLossReduction));
}

QStringList TQmlBlessingDialogData::getDeathPenaltyText() const
{
    QStringList lines;
    lines.append(blessingPenaltyText(QT_TRID_NOOP("blessings_dialog_pvp_death_single_chance"),
        QT_TRID_NOOP("blessings_dialog_pvp_death_range_chance"), m_data.pvpDeathPenaltyMinimum,
        m_data.pvpDeathPenaltyMaximum));
    lines.append(qtTrId("blessings_dialog_pve_death").arg(int(m_data.pveDeathPenalty)));
    lines.append(blessingPenaltyText(QT_TRID_NOOP("blessings_dialog_backpack_loss"),
        QT_TRID_NOOP("blessings_dialog_backpack_loss_pvp_pve"), m_data.backpackLossPvp, m_data.backpackLossPve));
    lines.append(blessingPenaltyText(QT_TRID_NOOP("blessings_dialog_items_loss"),
        QT_TRID_NOOP("blessings_dialog_items_loss_pvp_pve"), m_data.itemLossPvp, m_data.itemLossPve));
    const bool adventurersBlessingCharged = std::any_of(m_data.blessingsWithCharges.begin(),
        m_data.blessingsWithCharges.end(), [](const TBlessingWithCharges& blessing) {
            return blessing.blessingId == adventurersBlessing && blessing.charges > 0;
        });
    if (adventurersBlessingCharged)
        lines.append(qtTrId("blessings_dialog_adventurers_blessing"));
    if (m_data.hasAmuletOfLoss)
        lines.append(m_data.hasSkull ? qtTrId("blessings_dialog_amulet_of_loss_disabled_by_skull")
                                     : qtTrId("blessings_dialog_amulet_of_loss"));
    if (m_data.hasSkull)
        lines.append(qtTrId("blessings_dialog_has_skull"));
    return lines;
}

} // namespace quarn::game
