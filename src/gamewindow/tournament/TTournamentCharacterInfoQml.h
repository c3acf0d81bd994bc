#pragma once
// One of the account's tournament characters as the character tab shows it: its statistics, its reward totals, its
// outfit and its reward items.

#include "tournament/TournamentRecords.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TItemRewardsModel;
class TOutfitQmlModel;
class TTournamentRewardSummaryQml;

class TTournamentCharacterInfoQml : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint characterID READ characterID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool restrictedCharacter READ restrictedCharacter CONSTANT)
    Q_PROPERTY(uint completedTournaments READ completedTournaments CONSTANT)
    Q_PROPERTY(QObject* outfit READ outfit CONSTANT)
    Q_PROPERTY(QObject* totalRewards READ totalRewards CONSTANT)
    Q_PROPERTY(QString highestRank READ highestRank CONSTANT)
    Q_PROPERTY(QString totalPlaytime READ totalPlaytime CONSTANT)
    Q_PROPERTY(uint totalDeaths READ totalDeaths CONSTANT)
    Q_PROPERTY(QObject* itemRewardsModel READ itemRewardsModel CONSTANT)

public:
    TTournamentCharacterInfoQml(
        const tournament::TTournamentInfoCharacterData& data, bool restrictedCharacter, QObject* parent = nullptr);
    ~TTournamentCharacterInfoQml() override;

    uint characterID() const { return m_data.characterId; }
    QString name() const { return m_data.name; }
    bool restrictedCharacter() const { return m_restrictedCharacter; }
    uint completedTournaments() const { return m_data.completedTournaments; }
    QObject* outfit() const;
    QObject* totalRewards() const;
    // The best rank with its date and detail, or the text for a character that never ranked.
    QString highestRank() const;
    QString totalPlaytime() const;
    uint totalDeaths() const { return m_data.totalDeaths; }
    QObject* itemRewardsModel() const;
    TItemRewardsModel& itemRewards() { return *m_itemRewards; }

private:
    tournament::TTournamentInfoCharacterData m_data;
    bool m_restrictedCharacter;
    TOutfitQmlModel* m_outfit;
    TTournamentRewardSummaryQml* m_totalRewards;
    TItemRewardsModel* m_itemRewards;
};

} // namespace quarn::gamewindow
