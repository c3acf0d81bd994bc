/*
 * Shows the bosstiary in pages cut from the storage's filtered entries. The storage owns the
 * entries and the filter; this tab holds the current page, the page size and a model with just the
 * rows on show. Filter setters write to the storage, and when it reports changed entries the tab
 * goes back to page one. A context saves filter and page together, and restoring it suspends that
 * jump to page one. The tab also shows a message dialog for one type of game action.
 */
#include "gamewindow/cyclopedia/TBosstiaryDialogController.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/TGameActionShowMessageDialog.h"

#include <algorithm>

namespace quarn::gamewindow {

using bossbestiary::EBossRarity;
using bossbestiary::TBosstiaryFilter;

namespace {

// The filter's eight flags in the context's order.
constexpr bool TBosstiaryFilter::*filterFlags[] = { &TBosstiaryFilter::showBaneBosses,
    &TBosstiaryFilter::showArchfoeBosses, &TBosstiaryFilter::showNemesisBosses, &TBosstiaryFilter::showNoKillBosses,
    &TBosstiaryFilter::showFewKillsBosses, &TBosstiaryFilter::showProwessBosses, &TBosstiaryFilter::showExpertiseBosses,
    &TBosstiaryFilter::showMasteryBosses };

} // namespace

// The dialog is created as a child of this object, so Qt deletes it along with the tab.
TBosstiaryDialogController::TBosstiaryDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : ICyclopediaDialogTab(parent)
    , m_messageDialog(new TMessageDialogController(engine, parentItem, this))
{
    m_messageDialog->closeOnButtonClick = true;
}

// Null without a session or without its storage; the methods below then do nothing or return a
// neutral value.
std::shared_ptr<bossbestiary::TBosstiaryStorage> TBosstiaryDialogController::storage() const
{
    return m_session ? m_session->getBosstiaryStorage() : nullptr;
}

void TBosstiaryDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Connections to the former storage go first, so it can no longer change the pages of the new
    // session.
    m_connections.disconnectAll();
    m_session = std::move(session);
    const auto bosstiary = storage();
    if (!bosstiary)
        return;
    using bossbestiary::TBosstiaryStorage;
    m_connections.addConnection(connect(bosstiary.get(), &TBosstiaryStorage::bosstiaryEntriesChanged, this,
        &TBosstiaryDialogController::onBosstiaryEntriesChanged));
    m_connections.addConnection(connect(bosstiary.get(), &TBosstiaryStorage::unlockKillRequirementsChanged, this,
        &TBosstiaryDialogController::onUnlockKillRequirementsChanged));
    m_connections.addConnection(connect(bosstiary.get(), &TBosstiaryStorage::bossPointsGrantedChanged, this,
        &TBosstiaryDialogController::onBossPointsGrantedChanged));
    // The storage may have received its tables before the connections were made, so they are
    // fetched here once, ahead of the first page's rows.
    onUnlockKillRequirementsChanged();
    onBossPointsGrantedChanged();
    if (!m_restoring)
        showFirstPage();
}

// Counts pages over the entries that pass the filter, not over all of them. An empty result still
// counts as one page, so the view can show page 1 of 1.
int TBosstiaryDialogController::numberOfPages() const
{
    const auto bosstiary = storage();
    if (!bosstiary)
        return 1;
    const size_t accepted = bosstiary->getFilteredBosstiaryEntries().size();
    // Rounds up: with a page size of 20, 40 entries give 39 / 20 + 1 = 2 pages and 41 give 40 / 20
    // + 1 = 3. The check for accepted > 0 matters because the count is unsigned and 0 - 1 would
    // wrap to a huge number.
    const auto pages = static_cast<uint16_t>(m_pageSize > 0 && accepted > 0 ? (accepted - 1) / m_pageSize + 1 : 0);
    return std::max<int>(1, pages);
}

// Fills the model with one page, counted from 1. It neither stores the page nor emits a signal, so
// callers set m_currentPage and m_pageSize themselves and emit pagesChanged afterwards.
void TBosstiaryDialogController::goToPage(uint16_t page, uint8_t pageSize)
{
    const auto bosstiary = storage();
    if (!bosstiary)
        return;
    std::vector<bossbestiary::TBosstiaryEntry> shown;
    // Guards the division below; a page size of 0 leaves the list empty.
    if (pageSize > 0) {
        const std::vector<bossbestiary::TBosstiaryEntry> accepted = bosstiary->getFilteredBosstiaryEntries();
        // With a page size of 20, indexes 0 to 19 give page 1 and 20 to 39 give page 2. A page
        // that no index maps to, such as 0 or one past the end, comes out empty.
        for (size_t i = 0; i < accepted.size(); ++i)
            if (i / pageSize + 1 == page)
                shown.push_back(accepted[i]);
    }
    m_model.setElements(std::move(shown));
}

// Used whenever the set of entries may have changed, since the old page number may then point past
// the end. Emits both signals because the filter may have changed along with the entries.
void TBosstiaryDialogController::showFirstPage()
{
    m_currentPage = 1;
    // At least one row per page, so that goToPage has something to show.
    m_pageSize = std::max<uint8_t>(1, m_pageSize);
    goToPage(m_currentPage, m_pageSize);
    emit pagesChanged();
    emit filterChanged();
}

void TBosstiaryDialogController::onBosstiaryEntriesChanged()
{
    // During a restore the page is set by restoreContext; jumping to page one here would overwrite
    // it.
    if (!m_session || m_restoring)
        return;
    showFirstPage();
}

// The model keeps a copy of the table, so each change in the storage has to be passed on.
void TBosstiaryDialogController::onUnlockKillRequirementsChanged()
{
    if (const auto bosstiary = storage())
        m_model.setUnlockKillRequirements(bosstiary->getUnlockKillRequirements());
}

void TBosstiaryDialogController::onBossPointsGrantedChanged()
{
    if (const auto bosstiary = storage())
        m_model.setBossPointsGranted(bosstiary->getBossPointsGranted());
}

void TBosstiaryDialogController::requestPreviousPage()
{
    // On page 1 the subtraction gives 0, which is raised to 1 again, so the first page stays.
    m_currentPage = std::max<uint16_t>(1, static_cast<uint16_t>(m_currentPage - 1));
    m_pageSize = std::max<uint8_t>(1, m_pageSize);
    goToPage(m_currentPage, m_pageSize);
    emit pagesChanged();
}

void TBosstiaryDialogController::requestNextPage()
{
    // The cast wraps 65535 + 1 to 0, which then becomes page 1.
    m_currentPage = std::max<uint16_t>(1, static_cast<uint16_t>(m_currentPage + 1));
    m_pageSize = std::max<uint8_t>(1, m_pageSize);
    goToPage(m_currentPage, m_pageSize);
    emit pagesChanged();
}

// Only asks for the entries; the rows appear through onBosstiaryEntriesChanged when the storage
// reports them.
void TBosstiaryDialogController::showDialogTab()
{
    if (const auto handler = m_session ? m_session->getBossBestiaryProtocolMessageHandler() : nullptr)
        handler->sendOpenBosstiaryRequest();
}

// Returns page, rows and filter to their starting state, in the storage as well. Whoever wants to
// come back to this view must take currentContext() before this call, because afterwards search
// text, flags and page are gone.
void TBosstiaryDialogController::hideDialogTab()
{
    m_currentPage = 1;
    m_pageSize = std::max<uint8_t>(1, m_pageSize);
    m_model.setElements({});
    m_restoring = false;
    m_messageDialog->close();
    if (const auto bosstiary = storage()) {
        bosstiary->clearBosstiaryEntries();
        bosstiary->resetBosstiaryFilter();
    }
}

// Joins the storage's filter with this tab's page into one value; without a storage it holds a
// default filter.
TCyclopediaDialogContext TBosstiaryDialogController::currentContext() const
{
    const auto bosstiary = storage();
    const TBosstiaryFilter filter = bosstiary ? bosstiary->getBosstiaryFilter() : TBosstiaryFilter();
    TBosstiaryCyclopediaContext context;
    context.searchText = filter.searchString;
    // Goes by position: categoryFlags[0] is showBaneBosses and categoryFlags[7] is
    // showMasteryBosses. restoreContext uses the same table, so both directions agree; the table
    // needs an entry for each position of the array.
    for (size_t i = 0; i < context.categoryFlags.size(); ++i)
        context.categoryFlags[i] = filter.*filterFlags[i];
    context.page = m_currentPage;
    context.pageSize = m_pageSize;
    return context;
}

// The counterpart of currentContext. Filter, page and page size are taken over as saved, without
// the lower limit of 1 that the paging methods apply.
void TBosstiaryDialogController::restoreContext(TCyclopediaDialogContext context)
{
    // boost::get throws if the context belongs to another tab, so the caller has to match context
    // and tab.
    const auto& restored = boost::get<TBosstiaryCyclopediaContext>(context);
    const auto bosstiary = storage();
    if (!bosstiary)
        return;
    // Must be set before the filter is written: if that makes the storage report changed entries,
    // onBosstiaryEntriesChanged would otherwise go to page one.
    m_restoring = true;
    TBosstiaryFilter filter;
    filter.searchString = restored.searchText;
    for (size_t i = 0; i < restored.categoryFlags.size(); ++i)
        filter.*filterFlags[i] = restored.categoryFlags[i];
    // Has to precede goToPage, which cuts the page out of the filtered entries.
    bosstiary->setBosstiaryFilter(filter);
    m_currentPage = restored.page;
    m_pageSize = restored.pageSize;
    goToPage(m_currentPage, m_pageSize);
    emit pagesChanged();
    emit filterChanged();
    // From here on, changed entries lead to page one again.
    m_restoring = false;
}

void TBosstiaryDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Other actions pass through here as well and are ignored; a null action is tested first,
    // before its type is read.
    if (!pGameAction || pGameAction->getType() != freePodiumActionType)
        return;
    const auto* action = dynamic_cast<const input::TGameActionShowMessageDialog*>(pGameAction.get());
    // The type number alone does not prove the class, so an action of another class is dropped.
    if (!action)
        return;
    // The server's text stays plain text: markup in it is shown, never interpreted.
    m_messageDialog->useStyledText = false;
    // The title is a translation looked up by id, while the text comes from the action as it is.
    m_messageDialog->showMessage(
        qtTrId("bosstiary_free_podium_received"), action->getMessage(), TMessageDialogButton::createOkButtons());
}

QString TBosstiaryDialogController::searchString() const
{
    const auto bosstiary = storage();
    return bosstiary ? bosstiary->getBosstiaryFilter().searchString : QString();
}

// The parameter must be a QString: changeFilter deduces T from the member and from the value, and
// the two have to agree.
void TBosstiaryDialogController::setSearchString(const QString& text)
{
    changeFilter(&TBosstiaryFilter::searchString, text);
}

// Reads whichever flag the member pointer selects, so the eight getters share one check; false
// without a storage.
bool TBosstiaryDialogController::filterFlag(bool TBosstiaryFilter::*flag) const
{
    const auto bosstiary = storage();
    return bosstiary && bosstiary->getBosstiaryFilter().*flag;
}

// Changes one member of a copy and writes the whole filter back, so the search text and the other
// flags survive. It emits nothing: filterChanged follows from showFirstPage when the storage
// reports changed entries. As a template defined here, it can be instantiated implicitly only by
// calls in this file.
template <class T> void TBosstiaryDialogController::changeFilter(T TBosstiaryFilter::*member, const T& value)
{
    const auto bosstiary = storage();
    if (!bosstiary)
        return;
    TBosstiaryFilter filter = bosstiary->getBosstiaryFilter();
    filter.*member = value;
    bosstiary->setBosstiaryFilter(filter);
}

// This and the flag accessors that follow keep no state of their own, so the view reads what the
// storage's filter holds, including after a restore or reset.
bool TBosstiaryDialogController::showBaneBosses() const
{
    return filterFlag(&TBosstiaryFilter::showBaneBosses);
}

// Writes even an unchanged value through to the storage; there is no comparison on this side.
void TBosstiaryDialogController::setShowBaneBosses(bool show)
{
    changeFilter(&TBosstiaryFilter::showBaneBosses, show);
}

bool TBosstiaryDialogController::showArchfoeBosses() const
{
    return filterFlag(&TBosstiaryFilter::showArchfoeBosses);
}

void TBosstiaryDialogController::setShowArchfoeBosses(bool show)
{
    changeFilter(&TBosstiaryFilter::showArchfoeBosses, show);
}

bool TBosstiaryDialogController::showNemesisBosses() const
{
    return filterFlag(&TBosstiaryFilter::showNemesisBosses);
}

void TBosstiaryDialogController::setShowNemesisBosses(bool show)
{
    changeFilter(&TBosstiaryFilter::showNemesisBosses, show);
}

bool TBosstiaryDialogController::showNoKillBosses() const
{
    return filterFlag(&TBosstiaryFilter::showNoKillBosses);
}

void TBosstiaryDialogController::setShowNoKillBosses(bool show)
{
    changeFilter(&TBosstiaryFilter::showNoKillBosses, show);
}

bool TBosstiaryDialogController::showFewKillsBosses() const
{
    return filterFlag(&TBosstiaryFilter::showFewKillsBosses);
}

void TBosstiaryDialogController::setShowFewKillsBosses(bool show)
{
    changeFilter(&TBosstiaryFilter::showFewKillsBosses, show);
}

bool TBosstiaryDialogController::showProwessBosses() const
{
    return filterFlag(&TBosstiaryFilter::showProwessBosses);
}

void TBosstiaryDialogController::setShowProwessBosses(bool show)
{
    changeFilter(&TBosstiaryFilter::showProwessBosses, show);
}

bool TBosstiaryDialogController::showExpertiseBosses() const
{
    return filterFlag(&TBosstiaryFilter::showExpertiseBosses);
}

void TBosstiaryDialogController::setShowExpertiseBosses(bool show)
{
    changeFilter(&TBosstiaryFilter::showExpertiseBosses, show);
}

bool TBosstiaryDialogController::showMasteryBosses() const
{
    return filterFlag(&TBosstiaryFilter::showMasteryBosses);
}

void TBosstiaryDialogController::setShowMasteryBosses(bool show)
{
    changeFilter(&TBosstiaryFilter::showMasteryBosses, show);
}

// Takes the points from the storage at the time of the call, unlike the rows, whose tooltips use
// the model's copy. Without a storage the text is empty.
QString TBosstiaryDialogController::rarityTooltip(EBossRarity rarity) const
{
    const auto bosstiary = storage();
    return bosstiary ? bossbestiary::bosstiaryRarityTooltip(rarity, bosstiary->getBossPointsGranted()) : QString();
}

} // namespace quarn::gamewindow
