/*
 * Turns one tournament character record into values and child objects that QML reads. The
 * constructor copies the record and fills the outfit, reward and item objects from it once, and
 * the getters read what was stored then. The properties are constant, so a changed record needs a
 * new object rather than an update of this one.
 */
#include "gamewindow/tournament/TTournamentCharacterInfoQml.h"

#include "gamewindow/tournament/TItemRewardsModel.h"
#include "gamewindow/tournament/TTournamentRewardSummaryQml.h"
#include "qmlcomponents/TOutfitQmlModel.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

TTournamentCharacterInfoQml::TTournamentCharacterInfoQml(
    const tournament::TTournamentInfoCharacterData& data, bool restrictedCharacter, QObject* parent)
    : QObject(parent)
    , m_data(data)
    , m_restrictedCharacter(restrictedCharacter)
    , m_outfit(new TOutfitQmlModel(this))
    , m_totalRewards(new TTournamentRewardSummaryQml(data.tournamentCoins, data.quarnCoins, data.vouchers, this))
    , m_itemRewards(new TItemRewardsModel(data.unclaimedItems, data.claimedItems, this))
{
    m_outfit->setOutfitID(data.outfitTypeId);
    qmlcomponents::TOutfitColorQmlType* colors = m_outfit->colors();
    colors->setHeadColorIndex(data.headColor);
    colors->setTorsoColorIndex(data.torsoColor);
    colors->setLegsColorIndex(data.legsColor);
    colors->setDetailColorIndex(data.detailColor);
    m_outfit->setFirstAddOn(data.firstAddon);
    m_outfit->setSecondAddOn(data.secondAddon);
    m_outfit->setIsObjectOutfit(false);
}

TTournamentCharacterInfoQml::~TTournamentCharacterInfoQml() = default;

QObject* TTournamentCharacterInfoQml::outfit() const
{
    return m_outfit;
}

QObject* TTournamentCharacterInfoQml::totalRewards() const
{
    return m_totalRewards;
}

QString TTournamentCharacterInfoQml::highestRank() const
{
    // Rank 0 stands for a character that never ranked; its date and detail are not read.
    if (m_data.highestRank == 0)
        return qtTrId("tournament_information_character_no_highest_rank");
    // One arg call with three strings substitutes them in a single pass, so a percent sign
    // followed by a digit inside the detail text is not taken for another place marker.
    return qtTrId("tournament_information_character_highest_rank")
        .arg(QString::number(m_data.highestRank), ::shared::formatDate(m_data.highestRankDate),
            m_data.highestRankDetail);
}

QString TTournamentCharacterInfoQml::totalPlaytime() const
{
    return ::shared::formatDurationShort(static_cast<int64_t>(m_data.totalPlaytimeSeconds));
}

QObject* TTournamentCharacterInfoQml::itemRewardsModel() const
{
    return m_itemRewards;
}

} // namespace quarn::gamewindow
