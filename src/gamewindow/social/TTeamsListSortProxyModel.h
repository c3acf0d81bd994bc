/*
 * Offers the filter state of the join page to QML as properties and turns every effective change
 * into one refiltering and one `filterChanged`. The property setters go through `setFilterValue`,
 * which ignores equal values; resetting and taking over the player's data write several fields
 * first and announce them together. Numbers cross to QML as texts, with an empty text standing for
 * 0, meaning no restriction. The rows the proxy shows come from the list model it creates, and the
 * chosen start time is kept in its start time manager.
 */
#pragma once
// The join page's team table: the teams the player is part of first, filtered by the player's level and vocations,
// the activity types, the team size, the start time with a tolerance and the words of the search field; it owns
// its list model.

#include "teamfinder/TTeamStartTimeManager.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::gamewindow {

class TTeamsListModel;

class TTeamsListSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int numberOfTeams READ numberOfTeams NOTIFY numberOfTeamsChagned)
    Q_PROPERTY(QString filterLevel READ filterLevel WRITE setFilterLevel NOTIFY filterChanged)
    Q_PROPERTY(QString minTeamSize READ minTeamSize WRITE setMinTeamSize NOTIFY filterChanged)
    Q_PROPERTY(QString maxTeamSize READ maxTeamSize WRITE setMaxTeamSize NOTIFY filterChanged)
    Q_PROPERTY(bool druidWanted READ druidWanted WRITE setDruidWanted NOTIFY filterChanged)
    Q_PROPERTY(bool knightWanted READ knightWanted WRITE setKnightWanted NOTIFY filterChanged)
    Q_PROPERTY(bool paladinWanted READ paladinWanted WRITE setPaladinWanted NOTIFY filterChanged)
    Q_PROPERTY(bool sorcererWanted READ sorcererWanted WRITE setSorcererWanted NOTIFY filterChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(bool showBosses READ showBosses WRITE setShowBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showHunts READ showHunts WRITE setShowHunts NOTIFY filterChanged)
    Q_PROPERTY(bool showQuests READ showQuests WRITE setShowQuests NOTIFY filterChanged)
    Q_PROPERTY(bool showOther READ showOther WRITE setShowOther NOTIFY filterChanged)
    Q_PROPERTY(uint jitterTime READ jitterTime WRITE setJitterTime NOTIFY filterChanged)
    Q_PROPERTY(quarn::teamfinder::TTeamStartTimeManager* startTimeManager READ startTimeManager CONSTANT)

public:
    explicit TTeamsListSortProxyModel(
        std::shared_ptr<::shared::IClockService> pClockService, QObject* parent = nullptr);

    // The unfiltered source, to be filled with teams and given its resolver and player name. It is
    // a QObject child of the proxy and must not be deleted by callers.
    TTeamsListModel* teamsModel() const { return m_model; }
    // Counts the rows left after filtering, not the teams in the source model.
    int numberOfTeams() const { return rowCount(); }
    // Points to a member, so it is valid exactly as long as the proxy and must not be deleted or
    // kept longer.
    teamfinder::TTeamStartTimeManager* startTimeManager() { return &m_startTimeManager; }

    // Every filter back to showing all teams, the taken-from-player mark cleared.
    void resetFilters();
    // Set by `takeFiltersFromPlayer` and cleared by `resetFilters` only; editing a single filter
    // afterwards leaves it set.
    bool filtersTakenFromPlayer() const { return m_filtersTakenFromPlayer; }
    // The player's level and vocation (1 knight, 2 paladin, 3 sorcerer, 4 druid) become the filter; marks the
    // filters as taken from the player.
    void takeFiltersFromPlayer(uint16_t level, uint8_t vocation);

    // Refilters without `filterChanged`. It serves changes of the start time, which is not among
    // the properties that this signal covers.
    Q_INVOKABLE void anouceFilterChanged();
    // For changes of the filter fields: the rows are refiltered first, so listeners of
    // `filterChanged` already find the new row count.
    Q_INVOKABLE void anouceFilterChangedAndEmitfilterchanged();
    // 0 becomes an empty text so that an unused filter shows an empty input field; 50 becomes
    // "50".
    Q_INVOKABLE QString getUIntFilterAsString(uint UIntMember) const;
    // Parses the text as an unsigned decimal number (0 when empty or not a number) into the filter field.
    void setStringAsUIntFilter(const QString& NumberText, uint& UIntMember);

    QString filterLevel() const { return getUIntFilterAsString(m_filterLevel); }
    void setFilterLevel(const QString& text) { setStringAsUIntFilter(text, m_filterLevel); }
    QString minTeamSize() const { return getUIntFilterAsString(m_minTeamSize); }
    void setMinTeamSize(const QString& text) { setStringAsUIntFilter(text, m_minTeamSize); }
    QString maxTeamSize() const { return getUIntFilterAsString(m_maxTeamSize); }
    void setMaxTeamSize(const QString& text) { setStringAsUIntFilter(text, m_maxTeamSize); }
    bool druidWanted() const { return m_druidWanted; }
    void setDruidWanted(bool wanted) { setFilterValue(m_druidWanted, wanted); }
    bool knightWanted() const { return m_knightWanted; }
    void setKnightWanted(bool wanted) { setFilterValue(m_knightWanted, wanted); }
    bool paladinWanted() const { return m_paladinWanted; }
    void setPaladinWanted(bool wanted) { setFilterValue(m_paladinWanted, wanted); }
    bool sorcererWanted() const { return m_sorcererWanted; }
    void setSorcererWanted(bool wanted) { setFilterValue(m_sorcererWanted, wanted); }
    QString nameFilter() const { return m_nameFilter; }
    void setNameFilter(const QString& filter) { setFilterValue(m_nameFilter, filter); }
    bool showBosses() const { return m_showBosses; }
    void setShowBosses(bool show) { setFilterValue(m_showBosses, show); }
    bool showHunts() const { return m_showHunts; }
    void setShowHunts(bool show) { setFilterValue(m_showHunts, show); }
    bool showQuests() const { return m_showQuests; }
    void setShowQuests(bool show) { setFilterValue(m_showQuests, show); }
    bool showOther() const { return m_showOther; }
    void setShowOther(bool show) { setFilterValue(m_showOther, show); }
    uint jitterTime() const { return m_jitterTime; }
    void setJitterTime(uint minutes) { setFilterValue(m_jitterTime, minutes); }

signals:
    void numberOfTeamsChagned();
    // Shared by all filter properties, so one emission makes QML read every one of them again. The
    // equality test in `setFilterValue` keeps that from running in circles with bound input
    // fields.
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // `field` must be a filter member of this proxy, because it is overwritten in place before the
    // rows are refiltered. Both arguments must have the same type for `T` to be deduced.
    template <class T> void setFilterValue(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        anouceFilterChangedAndEmitfilterchanged();
    }
    bool acceptsVocations(const QString& vocationText) const;
    bool acceptsStartTime(uint32_t startTime) const;

    // Created in the constructor with the proxy as parent, which deletes it; never null.
    TTeamsListModel* m_model;
    bool m_filtersTakenFromPlayer = false;
    // For this and the two sizes below, 0 means that the bound is not applied.
    uint m_filterLevel = 0;
    uint m_minTeamSize = 0;
    uint m_maxTeamSize = 0;
    // With all four flags false, teams of every vocation are shown; with several set, a team needs
    // to offer just one of them.
    bool m_druidWanted = false;
    bool m_knightWanted = false;
    bool m_paladinWanted = false;
    bool m_sorcererWanted = false;
    QString m_nameFilter;
    bool m_showBosses = true;
    bool m_showHunts = true;
    bool m_showQuests = true;
    bool m_showOther = true;
    // Minutes after the chosen start time that are still accepted. It has no effect while no time
    // or an immediate start is chosen.
    uint m_jitterTime = 0;
    teamfinder::TTeamStartTimeManager m_startTimeManager;
};

} // namespace quarn::gamewindow
