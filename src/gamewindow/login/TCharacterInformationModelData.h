/*
 * Carries a snapshot of one character's values to QML through read-only properties. The values are
 * copied in at construction and have no setters, so a change is shown by building a new row and
 * replacing the old one. Numbers that stand for states are stored raw and cast to their enum types
 * when read.
 */
#pragma once
// One row of the character selection table: the texts and states the view shows for one of
// the account's characters. Only the character selection controller builds rows.

#include "gamewindow/records/TOutfitQMLInformation.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

class TCharacterInformationModelData : public QObject {
    Q_OBJECT
public:
    // Stays at NoTournament for characters on ordinary worlds. On tournament worlds the controller
    // picks the state from the cycle phase and the ticket bought.
    enum class ETournamentParticipantState {
        NoTournament,
        NoTicketBought,
        TicketBought,
        TicketBoughtForOtherServertype,
        TournamentActive
    };
    // Registers the enum with the meta-object system, so that QML can use its names.
    Q_ENUM(ETournamentParticipantState)

    using EDailyRewardState = qmlcomponents::TQuarnEnumsQmlType::EDailyRewardState;
    using ETournamentPlaytimeType = qmlcomponents::TQuarnEnumsQmlType::ETournamentPlaytimeType;

private:
    // CONSTANT properties have no change signal: a binding reads them once per row object, so a
    // value must not change after construction.
    Q_PROPERTY(QString characterName READ getCharacterName CONSTANT)
    Q_PROPERTY(QString level READ getLevel CONSTANT)
    Q_PROPERTY(QString vocation READ getVocation CONSTANT)
    Q_PROPERTY(QString world READ getWorld CONSTANT)
    Q_PROPERTY(QString worldRules READ getWorldRules CONSTANT)
    Q_PROPERTY(QObject* outfit READ getOutfit CONSTANT)
    Q_PROPERTY(int remainingDailySeconds READ getRemainingDailySeconds CONSTANT)
    Q_PROPERTY(int remainingEntireSeconds READ getRemainingEntireSeconds CONSTANT)
    Q_PROPERTY(ETournamentParticipantState tournamentParticipantState READ getTournamentParticipantState CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::EDailyRewardState dailyRewardState READ getDailyRewardState
            CONSTANT)
    Q_PROPERTY(bool isMainCharacter READ isMainCharacter CONSTANT)
    Q_PROPERTY(bool isPinned READ isPinned CONSTANT)
    Q_PROPERTY(bool isHidden READ isHidden CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::ETournamentPlaytimeType tournamentPlaytimeType READ
            getTournamentPlaytimeType CONSTANT)
    Q_PROPERTY(bool playtimeReductionOnActiveBattleSign READ getPlaytimeReductionOnActiveBattleSign CONSTANT)

public:
    // Filled in by the controller member by member. The defaults describe a character whose
    // details are withheld: no outfit, no playtime, no tournament.
    struct TValues {
        QString characterName;
        QString level;
        QString vocation;
        // The finished display text, which may carry additions after the world's name; the world
        // column sorts by this text.
        QString world;
        QString worldRules;
        uint16_t outfitId = 0;
        uint8_t headColor = 0;
        uint8_t torsoColor = 0;
        uint8_t legsColor = 0;
        uint8_t detailColor = 0;
        bool firstAddOn = false;
        bool secondAddOn = false;
        int64_t remainingDailySeconds = 0;
        int64_t remainingEntireSeconds = 0;
        int32_t tournamentPlaytimeType = 0;
        bool playtimeReductionOnActiveBattleSign = false;
        ETournamentParticipantState tournamentParticipantState = ETournamentParticipantState::NoTournament;
        bool isMainCharacter = false;
        // The default 2 means that no reward is available; 0 is collected and 1 is not collected.
        int32_t dailyRewardState = 2;
        bool isPinned = false;
        bool isHidden = false;
    };

    explicit TCharacterInformationModelData(const TValues& values, QObject* parent = nullptr);

    const QString& getCharacterName() const { return m_values.characterName; }
    const QString& getLevel() const { return m_values.level; }
    const QString& getVocation() const { return m_values.vocation; }
    const QString& getWorld() const { return m_values.world; }
    const QString& getWorldRules() const { return m_values.worldRules; }
    QObject* getOutfit() const;
    // The playtimes are kept in 64 bits and read truncated, as the view takes ints.
    int getRemainingDailySeconds() const { return static_cast<int>(m_values.remainingDailySeconds); }
    int getRemainingEntireSeconds() const { return static_cast<int>(m_values.remainingEntireSeconds); }
    ETournamentParticipantState getTournamentParticipantState() const { return m_values.tournamentParticipantState; }
    // The cast does not check the range, so the stored number must be a value of the enum.
    EDailyRewardState getDailyRewardState() const { return static_cast<EDailyRewardState>(m_values.dailyRewardState); }
    bool isMainCharacter() const { return m_values.isMainCharacter; }
    bool isPinned() const { return m_values.isPinned; }
    bool isHidden() const { return m_values.isHidden; }
    ETournamentPlaytimeType getTournamentPlaytimeType() const
    {
        return static_cast<ETournamentPlaytimeType>(m_values.tournamentPlaytimeType);
    }
    bool getPlaytimeReductionOnActiveBattleSign() const { return m_values.playtimeReductionOnActiveBattleSign; }
    // The outfit id, which the outfit column sorts by.
    uint16_t getOutfitId() const { return m_values.outfitId; }
    // The uncast number, from which the controller takes the sort weight of the status column.
    int32_t getDailyRewardStateValue() const { return m_values.dailyRewardState; }

private:
    TValues m_values;
    // Created with this row as parent, so it is not deleted separately.
    TOutfitQMLInformation* m_outfit;
};

} // namespace quarn::gamewindow
