/*
 * Keeps which classification and tier rows are chosen and offered, turns them into filter criteria
 * and puts these on the list. The getters for texts and criteria store nothing: they compute from
 * the session, the offered flag and the chosen indexes, so the methods here store first and signal
 * afterwards. A choice runs through setUpForCategory, setUpForName or chooseClassification, then
 * buildFilter, then showCategory or showNameOrCategory. That order matters, because buildFilter
 * reads the indexes the first step leaves behind.
 */
#include "gamewindow/itemlists/TClassificationAndTierSelection.h"

#include "game/IGameSession.h"
#include "gamewindow/itemlists/ClassificationAndTierFilters.h"
#include "gamewindow/itemlists/TAppearanceTypeListModelSortFilterProxy.h"

#include <QSignalBlocker>

namespace quarn::gamewindow {

TClassificationAndTierSelection::TClassificationAndTierSelection(TAppearanceTypeListModelSortFilterProxy& list)
    : m_list(list)
{
}

void TClassificationAndTierSelection::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_session = std::move(session);
    // The new session's types are not looked at yet: nothing is offered until a category or a name is chosen.
    m_enableTierAndClassificationSelection = false;
    // The texts of both boxes are computed from the session, so they are announced along with the
    // flags and indexes.
    emit enableTierAndClassificationSelectionChanged();
    emit enableTierSelectionChanged();
    emit indexOfSelectedClassificationChanged();
    emit indexOfSelectedTierChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
}

void TClassificationAndTierSelection::setEnableTierSelection(bool enable)
{
    m_enableTierSelection = enable;
    emit enableTierSelectionChanged();
}

void TClassificationAndTierSelection::setIndexOfSelectedTier(int index)
{
    m_indexOfSelectedTier = index;
    emit indexOfSelectedTierChanged();
}

void TClassificationAndTierSelection::setIndexOfSelectedClassification(int index)
{
    m_indexOfSelectedClassification = index;
    emit indexOfSelectedClassificationChanged();
}

QStringList TClassificationAndTierSelection::availableTiers() const
{
    return getTierFilterNames(m_enableTierAndClassificationSelection, classificationFilter(), m_session);
}

QStringList TClassificationAndTierSelection::availableClassifications() const
{
    return getClassificationFilterNames(m_enableTierAndClassificationSelection, m_session);
}

TAppearanceTypeListFilterCriterion TClassificationAndTierSelection::classificationFilter() const
{
    return getClassificationFilterFromIndex(
        m_enableTierAndClassificationSelection, m_session, m_indexOfSelectedClassification);
}

void TClassificationAndTierSelection::setSelectionEnabled(bool enabled, int index)
{
    // All four members are set before the first signal, so that a binding which rereads them at
    // once does not see a mix of old and new state.
    m_enableTierAndClassificationSelection = enabled;
    m_enableTierSelection = enabled;
    m_indexOfSelectedClassification = index;
    m_indexOfSelectedTier = index;
    emit enableTierAndClassificationSelectionChanged();
    emit enableTierSelectionChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
    emit indexOfSelectedClassificationChanged();
    emit indexOfSelectedTierChanged();
}

void TClassificationAndTierSelection::setUpForCategory(int category, bool sameCategory)
{
    // The check looks at filtered-out rows too, so the filter in force does not decide whether the
    // boxes are offered.
    if (!m_list.hasAvailableEntryInCategory(category))
        setSelectionEnabled(false, -1);
    else if (!sameCategory || !m_enableTierAndClassificationSelection)
        setSelectionEnabled(true, 0);
}

void TClassificationAndTierSelection::setUpForName()
{
    // Index -1 becomes row 0 in both boxes; with row 2 chosen, that row and its tier stay as they
    // are.
    if (m_indexOfSelectedClassification < 0)
        setSelectionEnabled(true, 0);
}

void TClassificationAndTierSelection::chooseClassification(int index)
{
    // Stored first, because classificationFilter reads the stored index.
    setIndexOfSelectedClassification(index);
    const int mode = classificationFilter().mode;
    const bool tiers
        = mode == TAppearanceTypeListFilterCriterion::ModeAll || mode == TAppearanceTypeListFilterCriterion::ModeValue;
    setEnableTierSelection(tiers);
    // A new classification drops the earlier tier row: it becomes 0 where tiers are offered and -1
    // where they are not.
    m_indexOfSelectedTier = tiers ? 0 : -1;
    emit availableTiersChanged();
    emit indexOfSelectedTierChanged();
}

TAppearanceTypeListFilter TClassificationAndTierSelection::buildFilter(bool filterByLevel, bool filterByVocation,
    bool onlyOneHandWeapons, bool onlyTwoHandWeapons, const TAppearanceTypeListFilterCriterion& npc) const
{
    // Worked out once and used twice, since the tier criterion depends on the classification.
    const TAppearanceTypeListFilterCriterion classification = classificationFilter();
    return { filterByLevel, filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, classification,
        getTierFilterFromIndex(
            m_enableTierAndClassificationSelection, classification, m_session, m_indexOfSelectedTier),
        npc };
}

void TClassificationAndTierSelection::showCategory(
    int category, const TAppearanceTypeListFilter& filter, bool showLockerOnly)
{
    // The name has to be empty as well: after a name search the category and filter may still
    // match although other rows are shown.
    if (m_list.categoryFilter() == category && m_list.filter() == filter && m_list.showLockerOnly() == showLockerOnly
        && m_list.nameFilter().isEmpty())
        return;
    {
        // The blocker keeps the flag's change signal back, and the list's own signals with it.
        const QSignalBlocker quiet(&m_list);
        // The reset comes first because it clears the name and also the category, which is set
        // again last.
        m_list.resetFilter();
        m_list.setFilter({}, filter, showLockerOnly);
        m_list.setCategoryFilter(category);
    }
    // Once more with the signals, so that the views show the new rows.
    m_list.invalidate();
}

void TClassificationAndTierSelection::showNameOrCategory(
    const QString& name, int category, const TAppearanceTypeListFilter& filter, bool showLockerOnly)
{
    if (name.isEmpty())
        showCategory(category, filter, showLockerOnly);
    else
        m_list.setFilter(name, filter, showLockerOnly);
}

} // namespace quarn::gamewindow
