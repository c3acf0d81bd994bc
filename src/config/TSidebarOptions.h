/*
 * Gives the rest of the client one object to ask for sidebar settings, change them and hear about
 * changes. The configuration code drives it through the three overridden section methods, while
 * user interface code uses the getters, setters and signals. A setter reports both the part that
 * changed and, through configurationChangedFromUserInput, that the configuration differs because
 * of the user. Battle lists are the exception to one record per part: they are numbered, and two
 * of them have special roles that the class looks after.
 */
#pragma once
// A character's sidebar layout and the settings of every sidebar panel and widget,
// kept as the per-character section "sidebars"; each part has a getter, a setter
// and a change signal of its own.

#include "config/ICharacterConfigurationBase.h"
#include "config/SidebarWidgetSettings.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace quarn::input {
// A forward declaration is enough, because the type appears here only inside a shared_ptr; the
// header thus needs no include from the input module.
class IGameAction;
}

namespace quarn::config {

// The accessors are virtual, so a subclass can stand in for this class. Getters hand out
// references to members, which stay valid no longer than the object itself.
class TSidebarOptions : public ICharacterConfigurationBase {
    Q_OBJECT

public:
    // The game action that applies the loaded tactics; game actions live above this module,
    // so the owner supplies how to make it. Without a maker a load publishes nothing.
    using TSetTacticsActionMaker
        = std::function<std::shared_ptr<quarn::input::IGameAction>(const TSidebarPanelSettings& tactics)>;

    // Default number of the party view, and also the end of the range searched for ordinary lists,
    // which get 0 to 252 when they have to move.
    static constexpr uint8_t partyViewBattleListInstance = 253;
    // Has to stay above the party view's number: the search for a free number stops below that
    // one, and so avoids both special numbers.
    static constexpr uint8_t primaryBattleListInstance = 254;

    // Both arguments may be left out. The new object already has a primary and a party view list,
    // and an open widget for the primary one. A non-null parent deletes this object with itself,
    // as usual in Qt.
    explicit TSidebarOptions(TSetTacticsActionMaker makeSetTacticsAction = {}, QObject* parent = nullptr);

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    // Parts that are absent from the section, or are not JSON objects, keep their present values.
    // Loading an empty section therefore resets nothing, but still sends the signals.
    void loadSection(const QJsonObject& section) override;

    virtual const std::vector<int>& sidebarPanelsManagerOptions() const;
    // Passing a value equal to the stored one has no effect and sends no signal. This holds for
    // the other setters of plain records and for setBattleListsOptions, but not for
    // setBattleListOptions.
    virtual void setSidebarPanelsManagerOptions(const std::vector<int>& panels);
    virtual const TSidebarPanelSettings& sidebarPanelsOptions() const;
    virtual void setSidebarPanelsOptions(const TSidebarPanelSettings& settings);
    virtual const TSidebarOpenWidgets& sidebarWidgetsManagerOptions() const;
    virtual void setSidebarWidgetsManagerOptions(const TSidebarOpenWidgets& openWidgets);
    virtual const TSidebarWidgetBase& preyWidgetOptions() const;
    virtual void setPreyWidgetOptions(const TSidebarWidgetBase& settings);

    virtual const TBattleListSettingsMap& battleListsOptions() const;
    // Throws std::runtime_error when no stored list is primary.
    virtual const TBattleListSettings& primaryBattleListOptions() const;
    // Replaces all lists at once. The flags are taken as they are, so the map should contain one
    // primary and one party view list.
    virtual void setBattleListsOptions(const TBattleListSettingsMap& battleLists);
    virtual void setBattleListOptions(uint8_t instance, const TBattleListSettings& settings);
    // Sends only configurationChangedFromUserInput, with no signal for the removed number.
    virtual void removeBattleListOptions(uint8_t instance);
    // Moves the existing primary list to this number, replacing a list stored there. Throws like
    // primaryBattleListOptions when no list is primary.
    virtual void makePrimaryBattleList(uint8_t instance);
    // Moves the party view to this number, or creates one if there is none. A primary list found
    // there goes to 254; if the number is 254 itself and holds the primary list, the call is
    // ignored with a warning.
    virtual void makePartyViewBattleList(uint8_t instance);

    virtual const TSkillsWidgetSettings& skillsWidgetOptions() const;
    virtual void setSkillsWidgetOptions(const TSkillsWidgetSettings& settings);
    virtual const TSpellListSettings& spellListWidgetOptions() const;
    virtual void setSpellListWidgetOptions(const TSpellListSettings& settings);
    virtual const TVipWidgetSettings& vipWidgetOptions() const;
    virtual void setVipWidgetOptions(const TVipWidgetSettings& settings);
    virtual const TSidebarWidgetBase& huntingSessionAnalyserWidgetOptions() const;
    virtual void setHuntingSessionAnalyserWidgetOptions(const TSidebarWidgetBase& settings);
    virtual const TSidebarWidgetBase& impactAnalyserWidgetOptions() const;
    virtual void setImpactAnalyserWidgetOptions(const TSidebarWidgetBase& settings);
    virtual const TSidebarWidgetBase& damageInputAnalyserWidgetOptions() const;
    virtual void setDamageInputAnalyserWidgetOptions(const TSidebarWidgetBase& settings);
    virtual const TSidebarWidgetBase& lootAnalyserWidgetOptions() const;
    virtual void setLootAnalyserWidgetOptions(const TSidebarWidgetBase& settings);
    virtual const TSidebarWidgetBase& supplyAnalyserWidgetOptions() const;
    virtual void setSupplyAnalyserWidgetOptions(const TSidebarWidgetBase& settings);
    virtual const TSidebarWidgetBase& lootTrackerWidgetOptions() const;
    virtual void setLootTrackerWidgetOptions(const TSidebarWidgetBase& settings);
    virtual const TSidebarWidgetBase& xpAnalyserWidgetOptions() const;
    virtual void setXpAnalyserWidgetOptions(const TSidebarWidgetBase& settings);
    virtual const TSidebarWidgetBase& questTrackerWidgetOptions() const;
    virtual void setQuestTrackerWidgetOptions(const TSidebarWidgetBase& settings);
    virtual const TBestiaryTrackerSettings& bestiaryTrackerWidgetOptions() const;
    virtual void setBestiaryTrackerWidgetOptions(const TBestiaryTrackerSettings& settings);
    virtual const TBossCooldownsSettings& bossTrackerWidgetOptions() const;
    virtual void setBossTrackerWidgetOptions(const TBossCooldownsSettings& settings);
    virtual const TNpcTradeSettings& npcTradeOptions() const;
    virtual void setNpcTradeOptions(const TNpcTradeSettings& settings);
    virtual const TContainersSettings& containersOptions() const;
    virtual void setContainersOptions(const TContainersSettings& containers);
    virtual const TSidebarWidgetBase& unjustifiedPointsOptions() const;
    virtual void setUnjustifiedPointsOptions(const TSidebarWidgetBase& settings);
    virtual const TSidebarWidgetBase& analyticsSelectorOptions() const;
    virtual void setAnalyticsSelectorOptions(const TSidebarWidgetBase& settings);
    virtual const TTournamentLeaderboardSettings& tournamentLeaderboardWidgetOptions() const;
    virtual void setTournamentLeaderboardWidgetOptions(const TTournamentLeaderboardSettings& settings);
    virtual const TDepotSearchSettings& depotSearchWidgetOptions() const;
    virtual void setDepotSearchWidgetOptions(const TDepotSearchSettings& settings);
    virtual const TSidebarWidgetBase& partyHuntAnalyserOptions() const;
    virtual void setPartyHuntAnalyserOptions(const TSidebarWidgetBase& settings);
    virtual const TImbuementTrackerSettings& imbuementTrackerWidgetOptions() const;
    virtual void setImbuementTrackerWidgetOptions(const TImbuementTrackerSettings& settings);

signals:
    // These signals carry no value; a slot reads the new state through the matching getter, which
    // is already up to date when the signal is sent.
    void sidebarPanelsManagerOptionsChanged();
    void sidebarPanelsOptionsChanged();
    void sidebarWidgetsManagerOptionsChanged();
    void preyWidgetOptionsChanged();
    // Sent once per list, with its number, when several lists change together.
    void battleListWidgetOptionsChanged(uint8_t instance);
    void skillsWidgetOptionsChanged();
    void spellListWidgetOptionsChanged();
    void vipWidgetOptionsChanged();
    void huntingSessionAnalyserWidgetOptionsChanged();
    void impactAnalyserWidgetOptionsChanged();
    void damageInputAnalyserWidgetOptionsChanged();
    void lootAnalyserWidgetOptionsChanged();
    void wasteAnalyserWidgetOptionsChanged();
    void lootTrackerWidgetOptionsChanged();
    void progressAnalyserWidgetOptionsChanged();
    void questTrackerWidgetOptionsChanged();
    void bestiaryTrackerWidgetOptionsChanged();
    void bossTrackerWidgetOptionsChanged();
    void npcTradeOptionsChanged();
    void optionsForAllContainersChanged();
    void unjustifiedPointsWidgetOptionsChanged();
    void analyticsSelectorWidgetOptionsChanged();
    void tournamentLeaderboardWidgetOptionsChanged();
    void depotSearchWidgetOptionsChanged();
    void partyHuntAnalyserhWidgetOptionsChanged();
    void imbuementTrackerWidgetOptionsChanged();
    // Sent during a load, before the change signals, and only if an action maker was supplied. The
    // shared pointer lets receivers keep the action after the emit returns.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    // Both parameters share the type Record, so a setter cannot pass a value of a different type
    // from its member.
    template <typename Record, typename Signal> void setRecord(Record& member, const Record& value, Signal signal);
    // Exactly one party-view and one primary list, adding fresh ones under 253 and 254.
    void normaliseBattleLists();

    // May be empty, so it has to be tested before it is called; calling an empty std::function
    // throws.
    TSetTacticsActionMaker m_makeSetTacticsAction;
    std::vector<int> m_panelsOrder;
    TSidebarPanelSettings m_panelSettings;
    TSidebarOpenWidgets m_openWidgets;
    TSidebarWidgetBase m_prey;
    // Keyed by instance number. The special lists are marked by flags inside the settings, and
    // their keys can differ from 253 and 254.
    TBattleListSettingsMap m_battleLists;
    TSkillsWidgetSettings m_skills;
    TSpellListSettings m_spellList;
    TVipWidgetSettings m_vip;
    TSidebarWidgetBase m_huntingSessionAnalyser;
    TSidebarWidgetBase m_impactAnalyser;
    TSidebarWidgetBase m_damageInputAnalyser;
    TSidebarWidgetBase m_lootAnalyser;
    TSidebarWidgetBase m_supplyAnalyser;
    TSidebarWidgetBase m_lootTracker;
    TSidebarWidgetBase m_xpAnalyser;
    TSidebarWidgetBase m_questTracker;
    TBestiaryTrackerSettings m_bestiaryTracker;
    TBossCooldownsSettings m_bossTracker;
    TNpcTradeSettings m_npcTrade;
    TContainersSettings m_containers;
    TSidebarWidgetBase m_unjustifiedPoints;
    TSidebarWidgetBase m_analyticsSelector;
    TTournamentLeaderboardSettings m_tournamentLeaderboard;
    TDepotSearchSettings m_depotSearch;
    TSidebarWidgetBase m_partyHuntAnalyser;
    TImbuementTrackerSettings m_imbuementTracker;
};

} // namespace quarn::config
