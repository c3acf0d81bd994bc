/*
 * Runs the character selection dialog: it turns the account's characters and worlds into sorted
 * rows, and a confirmed row into login data. setPlayData stores the records, rebuildCharacterList
 * makes rows from them, and changed options or a passed server save rebuild the rows again. Rows
 * are filtered and sorted, so a row number is no index into the records; the way back from row to
 * record goes through the character's name. Sorting, hiding and pinning live in the client
 * options, whose change signal brings them back to the list. While the dialog is open, one timer
 * closes it when idle and another watches for the server save.
 */
#include "gamewindow/login/TCharacterSelectionController.h"

#include "config/TClientOptions.h"
#include "gamewindow/records/ServerSaveDateTime.h"
#include "gamewindow/login/TCharacterInformationModelData.h"
#include "input/TGameActionOpenGetPremiumUrl.h"
#include "shared/CollationLocale.h"
#include "shared/IClockService.h"
#include "shared/TextFormatters.h"
#include "shared/THashHelper.h"
#include "shared/TRandomNumberGenerator.h"

#include <QColor>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

#include <algorithm>

namespace quarn::gamewindow {

using authentication::TCharacterLoginData;
using authentication::TPlayDataCharacter;
using authentication::TPlayDataWorld;
using config::EClientOption;
using ParticipantState = TCharacterInformationModelData::ETournamentParticipantState;

namespace {
const QUrl characterSelectionDialogUrl(QStringLiteral("qrc:/qml/CharacterSelection.qml"));
// Half a minute in milliseconds, counted anew each time the event filter reports activity.
constexpr int characterSelectionAutoCloseMs = 30000;
constexpr int characterSelectionServerSaveCheckMs = 1000;
// Below this many premium days the status is shown in red and premium is offered.
constexpr int characterSelectionFewPremiumDays = 14;
// Stands in for level and vocation where a character's details are withheld.
const QString characterSelectionNoValue = QStringLiteral("---");
// The premium features one of which is always advertised.
const std::vector<uint8_t> characterSelectionPreferredFeatures { 0, 3, 2, 5, 6, 1, 32, 34 };
constexpr int32_t characterSelectionMorePremiumFeaturesAction = 183;

// The numbers 0 to 5 are stored in the client options as the sort column, so changing their order
// would change the meaning of saved settings.
enum ECharacterSelectionColumn : uint { OutfitColumn, NameColumn, StatusColumn, LevelColumn, VocationColumn, WorldColumn };

// Ascending order thus gives not collected, collected, not available. An unknown state weighs -1
// and comes before them all.
int dailyRewardStateSortWeight(int32_t state)
{
    switch (state) {
    case 1:
        return 0; // not collected
    case 0:
        return 1; // collected
    case 2:
        return 2; // not available
    default:
        return -1;
    }
}

// Pinned characters are stored as digests, not as names. Pinning, unpinning and looking up all go
// through this function, because the digests only match when the name is encoded the same way.
QByteArray pinnedCharacterDigest(const QString& name) { return ::shared::THashHelper().sha256(name.toLocal8Bit()); }
} // namespace

TCharacterSelectionController::TCharacterSelectionController(QQmlEngine* engine, QQuickItem* parentItem,
    QObject* parent, std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<::shared::IClockService> clock)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_clientOptions(std::move(clientOptions))
    , m_clock(std::move(clock))
    , m_autoCloseFilter(new TPreventAutoCloseEventFilter(this))
    , m_premiumMessages(game::buildPremiumMessages(true))
    , m_collator(::shared::collationLocale())
    , m_autoCloseTimer(this)
    , m_serverSaveTimer(this)
{
    // Named children, so that the owner's tools and tests can find them.
    m_autoCloseTimer.setObjectName(QStringLiteral("characterSelectionAutoCloseTimer"));
    m_serverSaveTimer.setObjectName(QStringLiteral("characterSelectionServerSaveTimer"));
    // Compares digits as numbers, so that level 9 sorts before level 10 although both are texts.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Starting from the current time keeps a server save that happened earlier from counting as
    // new.
    m_lastServerSaveCheck = m_clock->currentDateTime().toSecsSinceEpoch();
    m_autoCloseTimer.setSingleShot(true);
    m_autoCloseTimer.setTimerType(Qt::PreciseTimer);
    m_autoCloseTimer.setInterval(characterSelectionAutoCloseMs);
    m_serverSaveTimer.setInterval(characterSelectionServerSaveCheckMs);
    connect(&m_autoCloseTimer, &QTimer::timeout, this, &TCharacterSelectionController::onAutocloseTimer);
    connect(m_autoCloseFilter, &TPreventAutoCloseEventFilter::preventAutoClose, this,
        &TCharacterSelectionController::onPreventAutoclose);
    // The options may be null; then the getters below fall back to fixed values and the setters do
    // nothing.
    if (m_clientOptions)
        connect(m_clientOptions.get(), &config::TClientOptions::characterSelectionControllerOptionsChanged, this,
            &TCharacterSelectionController::onOptionsChanged);
    m_connections.addConnection(
        connect(&m_serverSaveTimer, &QTimer::timeout, this, &TCharacterSelectionController::checkServerSave));
    // Comes last, since it sorts the rows and so needs the collator set up.
    onOptionsChanged();
}

TCharacterSelectionController::~TCharacterSelectionController()
{
    // The application object may be gone already when the controller is destroyed.
    if (qApp)
        qApp->removeEventFilter(m_autoCloseFilter);
    // The list is emptied and announced before the rows are deleted, so that the view lets go of
    // them while they still exist.
    const QList<QObject*> rows = m_characterList;
    m_characterList.clear();
    emit characterListChanged();
    qDeleteAll(rows);
    // Only the pointers are dropped here; the messages belong to m_premiumMessages.
    m_premiumFeatures.clear();
    emit premiumFeaturesChanged();
}

void TCharacterSelectionController::createQmlItem() { createQmlItemFromUrl(characterSelectionDialogUrl); }

void TCharacterSelectionController::showDialog()
{
    // Picked before the item is created, so that the dialog finds its features at once; each
    // opening draws new ones.
    buildPremiumFeatures();
    createQmlItem();
    show();
    m_autoCloseTimer.start();
    m_serverSaveTimer.start();
    // Installed on the application, so the filter sees the events of all its objects, not only the
    // dialog's. closeDialog has to take it off again.
    qApp->installEventFilter(m_autoCloseFilter);
}

void TCharacterSelectionController::closeDialog()
{
    qApp->removeEventFilter(m_autoCloseFilter);
    close();
    m_autoCloseTimer.stop();
    m_serverSaveTimer.stop();
}

QString TCharacterSelectionController::getAccountPremiumStatus() const
{
    // A frozen or suspended account hides the premium state, whatever days are left.
    if (m_accountStatus == 1)
        return qtTrId("characterselection_status_frozen");
    if (m_accountStatus == 2)
        return qtTrId("characterselection_status_suspended");
    if (m_premiumStatus == 0)
        return qtTrId("characterselection_status_free");
    if (m_premiumStatus == 2)
        return qtTrId("characterselection_status_free_premium");
    // With 13 days left the text is coloured, with 14 it is not. getShowGetPremiumButton uses the
    // same bound.
    const bool fewDaysLeft = m_premiumDays < characterSelectionFewPremiumDays;
    const QString colourStart
        = fewDaysLeft ? QStringLiteral("<font color=%1>").arg(QColor(248, 96, 96).name()) : QString();
    const QString colourEnd = fewDaysLeft ? QStringLiteral("</font>") : QString();
    const QString days = m_premiumDays == 1
        ? qtTrId("characterselection_status_premiumtime").arg(1)
        : qtTrId("characterselection_status_premiumtime_plural").arg(m_premiumDays);
    // The days are the fourth argument but stand between the two colour parts. All four are filled
    // in by one call, so a percent sign in a translated text is not taken for a placeholder.
    return QStringLiteral("%1 (%2%4%3)").arg(qtTrId("characterselection_status_premium"), colourStart, colourEnd, days);
}

uint TCharacterSelectionController::getSortColumn() const
{
    // Without options the list is sorted by name.
    return m_clientOptions ? static_cast<uint>(m_clientOptions->getIntOption(EClientOption::CharacterSelectionSortColumn))
                           : NameColumn;
}

Qt::SortOrder TCharacterSelectionController::getSortOrder() const
{
    return m_clientOptions && m_clientOptions->getBoolOption(EClientOption::CharacterSelectionSortAscendingOrder)
        ? Qt::AscendingOrder
        : Qt::DescendingOrder;
}

bool TCharacterSelectionController::getShowGetPremiumButton() const
{
    // Status 1 offers premium only in its last days: 13 left shows the button, 14 does not. Status
    // 2 does not show it.
    return m_premiumStatus == 0 || (m_premiumStatus == 1 && m_premiumDays < characterSelectionFewPremiumDays);
}

bool TCharacterSelectionController::getShowHiddenCharacters() const
{
    return m_clientOptions && m_clientOptions->getBoolOption(EClientOption::CharacterSelectionShowHidden);
}

bool TCharacterSelectionController::getShowOutfits() const
{
    return m_clientOptions && m_clientOptions->getBoolOption(EClientOption::CharacterSelectionShowOutfits);
}

bool TCharacterSelectionController::getClientSettingSmoothFiltering() const
{
    return m_clientOptions && m_clientOptions->getAntialiasingMode() == 1;
}

void TCharacterSelectionController::setLastSelectedCharacterName(const QString& name)
{
    m_lastSelectedCharacterName = name;
}

void TCharacterSelectionController::selectAndConfirmCharacter(const QString& name)
{
    // Row 0 stays chosen when no row bears the name. With an empty list that row is out of range,
    // and the confirmation then finds no character and requests no login.
    int row = 0;
    for (int index = 0; index < m_characterList.size(); ++index)
        if (static_cast<TCharacterInformationModelData*>(m_characterList[index])->getCharacterName() == name) {
            row = index;
            break;
        }
    onCharacterSelectionConfirmed({ row });
}

int TCharacterSelectionController::getLastSelectedIndex() const
{
    // Only shown rows are searched; a name that is hidden or unknown gives the first row.
    for (int index = 0; index < m_characterList.size(); ++index)
        if (static_cast<TCharacterInformationModelData*>(m_characterList[index])->getCharacterName()
            == m_lastSelectedCharacterName)
            return index;
    return 0;
}

void TCharacterSelectionController::clearTutorialFlag(const QString& name)
{
    // The flag is held twice: in the record, from which later logins are made, and in the logins
    // already built, which are copies.
    const int index = findCharacterRecordIndex(name);
    if (index >= 0)
        m_characters[static_cast<size_t>(index)].tutorial = false;
    for (TCharacterLoginData& login : m_selectedCharacterLogins)
        if (login.m_CharacterName == name)
            login.m_Tutorial = false;
}

void TCharacterSelectionController::setAccountPremiumStatus(int status, uint16_t days)
{
    // Nothing is signalled for equal values, so bindings do not run again without need.
    if (status == m_premiumStatus && days == m_premiumDays)
        return;
    m_premiumStatus = status;
    m_premiumDays = days;
    emit accountPremiumStatusChanged();
}

void TCharacterSelectionController::setPlayData(const authentication::TCharacterList& characters,
    const authentication::TWorldList& worlds, const authentication::TPlaySessionData& session)
{
    // Equal data leaves the rows alone; a rebuild would replace every row object in the view. The
    // comparison is with the stored records, including reward states that checkServerSave has
    // changed since.
    if (characters == m_characters && worlds == m_worlds
        && session.tournamentTicketPurchaseState == m_ticketPurchaseState
        && session.tournamentCyclePhase == m_tournamentCyclePhase)
        return;
    m_ticketPurchaseState = session.tournamentTicketPurchaseState;
    m_tournamentCyclePhase = session.tournamentCyclePhase;
    m_characters = characters;
    m_worlds = worlds;
    rebuildCharacterList();
}

void TCharacterSelectionController::setAccountStatus(int status) { m_accountStatus = status; }

void TCharacterSelectionController::onCancelClicked()
{
    closeDialog();
    emit abort();
}

void TCharacterSelectionController::onCharacterSelectionConfirmed(QList<int> rows)
{
    // Logins of an earlier confirmation must not remain, as the first entry is the one requested
    // below.
    m_selectedCharacterLogins.clear();
    for (const int row : rows) {
        // A row outside the list gives an empty name, which findCharacterRecordIndex answers with
        // -1, so the row is skipped.
        const QString name = row >= 0 && row < m_characterList.size()
            ? static_cast<TCharacterInformationModelData*>(m_characterList[row])->getCharacterName()
            : QString();
        const int index = findCharacterRecordIndex(name);
        if (index < 0)
            continue;
        const TPlayDataCharacter& character = m_characters[static_cast<size_t>(index)];
        const TPlayDataWorld& world = m_worlds[character.worldId];
        // The values are matched by position: unprotected before protected, first for the
        // addresses and then for the ports.
        m_selectedCharacterLogins.push_back({ character.name, world.unprotectedAddress, world.protectedAddress,
            world.unprotectedPort, world.protectedPort, world.name, character.tutorial, character.isMale });
    }
    // Several rows may be confirmed, but only the first one with a record is logged in; the others
    // stay in m_selectedCharacterLogins.
    if (!m_selectedCharacterLogins.empty())
        emit requestCharacterLogin(m_selectedCharacterLogins.front());
}

void TCharacterSelectionController::onGetPremiumClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenGetPremiumUrl>(0));
}

void TCharacterSelectionController::onMorePremiumFeaturesClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(characterSelectionMorePremiumFeaturesAction));
}

void TCharacterSelectionController::onControllerFinished() { destroyQmlItem(); }

void TCharacterSelectionController::setShowHiddenCharacters(bool show)
{
    if (m_clientOptions)
        m_clientOptions->setBoolOption(EClientOption::CharacterSelectionShowHidden, show);
}

void TCharacterSelectionController::setShowOutfits(bool show)
{
    if (m_clientOptions)
        m_clientOptions->setBoolOption(EClientOption::CharacterSelectionShowOutfits, show);
}

void TCharacterSelectionController::onOptionsChanged()
{
    // Hidden characters, pins and sorting all depend on the options, so the rows are built anew
    // and not merely sorted again.
    emit showOutfitsChanged();
    rebuildCharacterList();
    emit sortingChanged();
}

void TCharacterSelectionController::setSortOrder(uint column, Qt::SortOrder order)
{
    if (!m_clientOptions)
        return;
    // Only the options are written here; the rows are sorted again when onOptionsChanged runs.
    m_clientOptions->setIntOption(EClientOption::CharacterSelectionSortColumn, static_cast<int>(column));
    m_clientOptions->setBoolOption(EClientOption::CharacterSelectionSortAscendingOrder, order == Qt::AscendingOrder);
}

void TCharacterSelectionController::onPinnedChanged(QString characterName, bool pinned)
{
    if (!m_clientOptions)
        return;
    // Works on a copy of the set and writes it back whole. Only names among the account's
    // characters are added or removed; other digests in the set stay.
    std::set<QByteArray> pinnedCharacters = m_clientOptions->getPinnedCharacters();
    for (const TPlayDataCharacter& character : m_characters) {
        if (character.name != characterName)
            continue;
        if (pinned)
            pinnedCharacters.insert(pinnedCharacterDigest(character.name));
        else
            pinnedCharacters.erase(pinnedCharacterDigest(character.name));
    }
    m_clientOptions->setPinnedCharacters(pinnedCharacters);
}

int TCharacterSelectionController::getCharacterIndexForSearchString(QString text)
{
    // Returns the first match in display order, found anywhere in the name and regardless of case.
    // An empty text is contained in every name and so gives row 0, unless the list is empty.
    for (int index = 0; index < m_characterList.size(); ++index)
        if (static_cast<TCharacterInformationModelData*>(m_characterList[index])
                ->getCharacterName()
                .contains(text, Qt::CaseInsensitive))
            return index;
    return -1;
}

void TCharacterSelectionController::onAutocloseTimer()
{
    closeDialog();
    emit abort();
}

// Starting a running timer restarts it, so the full 30 seconds are available again.
void TCharacterSelectionController::onPreventAutoclose() { m_autoCloseTimer.start(); }

void TCharacterSelectionController::checkServerSave()
{
    const QDateTime now = m_clock->currentDateTime();
    // With a save moment of 10:00:00, a previous check at 9:59:59 passes this test and one at
    // 10:00:00 does not, so one save is handled once.
    if (m_lastServerSaveCheck < serverSaveDateTime(now).toSecsSinceEpoch()) {
        // A collected reward becomes collectable again. State 2, not available, stays.
        for (TPlayDataCharacter& character : m_characters)
            if (character.dailyRewardState == 0)
                character.dailyRewardState = 1;
        rebuildCharacterList();
    }
    m_lastServerSaveCheck = now.toSecsSinceEpoch();
}

bool TCharacterSelectionController::showsCharacterDetails(const TPlayDataWorld& world, bool participant) const
{
    // Ordinary worlds always show details. A tournament world shows them only in phase 1 and only
    // for participants.
    return world.tournamentWorldType == 0 || (m_tournamentCyclePhase == 1 && participant);
}

void TCharacterSelectionController::rebuildCharacterList()
{
    // The old rows are kept until the new list is announced and deleted after that, since the view
    // may still use them up to then.
    const QList<QObject*> oldRows = m_characterList;
    m_characterList.clear();
    const bool showHidden = getShowHiddenCharacters();
    for (const TPlayDataCharacter& character : m_characters) {
        if (character.isHidden && !showHidden)
            continue;
        // Looked up with find, so that an unknown world id adds no entry to m_worlds; the
        // character is then shown with a default world.
        const auto found = m_worlds.find(character.worldId);
        const TPlayDataWorld world = found != m_worlds.end() ? found->second : TPlayDataWorld();
        TCharacterInformationModelData::TValues values;
        values.characterName = character.name;
        // Level and vocation start as dashes and the outfit as 0; they are filled in only if the
        // details may be shown.
        values.level = characterSelectionNoValue;
        values.vocation = characterSelectionNoValue;
        if (showsCharacterDetails(world, character.isTournamentParticipant)) {
            values.level = QString::number(character.level);
            values.vocation = character.vocation;
            values.outfitId = character.outfitId;
            values.headColor = character.headColor;
            values.torsoColor = character.torsoColor;
            values.legsColor = character.legsColor;
            values.detailColor = character.detailColor;
            values.firstAddOn = character.firstAddon;
            values.secondAddOn = character.secondAddon;
        }
        if (world.tournamentWorldType != 0) {
            // World type 1 needs ticket state 2, and world type 2 needs ticket state 3. In phase
            // 0, ticket state 2 therefore gives TicketBought on a type 1 world and
            // TicketBoughtForOtherServertype on a type 2 world.
            const bool ticketForThisWorld = (world.tournamentWorldType == 1 && m_ticketPurchaseState == 2)
                || (world.tournamentWorldType == 2 && m_ticketPurchaseState == 3);
            const bool anyTicket = m_ticketPurchaseState == 2 || m_ticketPurchaseState == 3;
            // Phase 0 tells the three ticket states apart. In phase 1 only the fitting ticket
            // counts, and whatever matches neither branch keeps NoTournament.
            if (m_tournamentCyclePhase == 0)
                values.tournamentParticipantState = ticketForThisWorld ? ParticipantState::TicketBought
                    : anyTicket                                        ? ParticipantState::TicketBoughtForOtherServertype
                                                                       : ParticipantState::NoTicketBought;
            else if (m_tournamentCyclePhase == 1 && ticketForThisWorld)
                values.tournamentParticipantState = ParticipantState::TournamentActive;
        }
        values.world = formatWorldText(world, character.isTournamentParticipant);
        values.worldRules = formatWorldRulesText(world, character.isTournamentParticipant);
        values.remainingDailySeconds = character.remainingDailyTournamentPlaytime;
        values.remainingEntireSeconds = character.remainingEntireTournamentPlaytime;
        values.tournamentPlaytimeType = character.tournamentPlaytimeType;
        values.playtimeReductionOnActiveBattleSign = character.playtimeReductionOnActiveBattleSign;
        values.isMainCharacter = character.isMainCharacter;
        values.dailyRewardState = character.dailyRewardState;
        values.isPinned = isPinnedName(character.name);
        values.isHidden = character.isHidden;
        // Rows have no parent: the next rebuild or the destructor deletes them.
        m_characterList.append(new TCharacterInformationModelData(values));
    }
    sortCharacterList();
    emit characterListChanged();
    qDeleteAll(oldRows);
}

void TCharacterSelectionController::sortCharacterList()
{
    // Read once for the whole sort, so that all comparisons use the same column.
    const uint column = getSortColumn();
    std::sort(m_characterList.begin(), m_characterList.end(), [this, column](QObject* left, QObject* right) {
        return compareCharacterEntries(static_cast<TCharacterInformationModelData*>(left),
            static_cast<TCharacterInformationModelData*>(right), column);
    });
}

bool TCharacterSelectionController::compareCharacterEntries(
    const TCharacterInformationModelData* left, const TCharacterInformationModelData* right, uint column) const
{
    // Pinned characters come first in both sort orders, as this is decided before the order is
    // applied.
    if (left->isPinned() != right->isPinned())
        return left->isPinned();
    int difference = 0;
    switch (column) {
    case OutfitColumn:
        // The 16-bit ids are widened to int, so 100 minus 300 gives -200 and does not wrap around.
        difference = left->getOutfitId() - right->getOutfitId();
        break;
    case NameColumn:
        difference = m_collator.compare(left->getCharacterName(), right->getCharacterName());
        break;
    case StatusColumn:
        difference = dailyRewardStateSortWeight(left->getDailyRewardStateValue())
            - dailyRewardStateSortWeight(right->getDailyRewardStateValue());
        break;
    case LevelColumn:
        // Levels are compared as texts, withheld ones by their dashes; numeric mode puts 99 before
        // 100.
        difference = m_collator.compare(left->getLevel(), right->getLevel());
        break;
    case VocationColumn:
        difference = m_collator.compare(left->getVocation(), right->getVocation());
        break;
    case WorldColumn:
        difference = m_collator.compare(left->getWorld(), right->getWorld());
        break;
    // An unknown column leaves the difference at 0, so the names decide.
    default:
        break;
    }
    // Only the column's own difference is turned round; the name comparison below stays ascending,
    // so rows with equal values run from A to Z in both orders.
    if (getSortOrder() == Qt::DescendingOrder)
        difference = -difference;
    if (difference != 0)
        return difference < 0;
    // Equal names give false, as std::sort requires for equivalent entries.
    return m_collator.compare(left->getCharacterName(), right->getCharacterName()) < 0;
}

void TCharacterSelectionController::buildPremiumFeatures()
{
    // The list is announced empty first and again once it is filled, so a view drops the old
    // features before the new ones arrive.
    m_premiumFeatures.clear();
    emit premiumFeaturesChanged();
    std::vector<uint8_t> all;
    for (const auto& [feature, message] : m_premiumMessages)
        all.push_back(static_cast<uint8_t>(feature));
    std::vector<uint8_t> preferred = characterSelectionPreferredFeatures;
    // With fewer than three messages nothing is advertised.
    if (all.size() >= 3 && !preferred.empty()) {
        const auto random = ::shared::getRandomNumberGenerator();
        // The type is passed by value because callers hand over an element of the very vectors
        // that the erases below shift. Removing it from both vectors keeps a feature from being
        // drawn twice.
        auto take = [&](uint8_t type) {
            const auto message = m_premiumMessages.find(static_cast<game::EPremiumFeature>(type));
            // A preferred feature without a message adds nothing, which leaves the list one
            // shorter.
            if (message != m_premiumMessages.end())
                m_premiumFeatures.append(message->second.get());
            all.erase(std::remove(all.begin(), all.end(), type), all.end());
            preferred.erase(std::remove(preferred.begin(), preferred.end(), type), preferred.end());
        };
        // The first feature comes from the preferred ones. The two that follow come from
        // everything left, which may include further preferred ones.
        take(preferred[static_cast<size_t>(random->randomInt(0, static_cast<int>(preferred.size()) - 1))]);
        for (int pick = 0; pick < 2 && !all.empty(); ++pick)
            take(all[static_cast<size_t>(random->randomInt(0, static_cast<int>(all.size()) - 1))]);
    }
    emit premiumFeaturesChanged();
}

QString TCharacterSelectionController::formatWorldText(const TPlayDataWorld& world, bool participant) const
{
    QStringList parts;
    // A tournament world in preview reads as name, tournament text and experimental text, joined
    // by commas. Where details are withheld, the world's name is left out altogether.
    if (showsCharacterDetails(world, participant)) {
        parts << world.name;
        if (world.tournamentWorldType != 0)
            parts << qtTrId("characterselection_tournament_world");
        if (world.previewState != 0)
            parts << qtTrId("characterselection_experimental_world");
    } else if (m_tournamentCyclePhase == 0) {
        parts << qtTrId("characterselection_tournament_world") + QLatin1Char(' ') + qtTrId("tournament_phase_signup");
    } else {
        parts << qtTrId("characterselection_not_acitve_tournament");
    }
    return parts.join(QStringLiteral(", "));
}

QString TCharacterSelectionController::formatWorldRulesText(const TPlayDataWorld& world, bool participant) const
{
    QStringList parts;
    // The PvP type is withheld together with the other details, but the tournament type is still
    // named, so a player sees the rules before taking part.
    if (showsCharacterDetails(world, participant))
        parts << ::shared::getWorldPvpTypeDisplayName(static_cast<uint>(world.pvpType));
    if (world.tournamentWorldType == 1)
        parts << qtTrId("tournament_type_regular");
    else if (world.tournamentWorldType == 2)
        parts << qtTrId("tournament_type_restricted_store");
    return parts.join(QStringLiteral(", "));
}

int TCharacterSelectionController::findCharacterRecordIndex(const QString& name) const
{
    // An empty name means that no row was found, so it must not match a record, not even one
    // without a name.
    if (name.isEmpty())
        return -1;
    for (size_t index = 0; index < m_characters.size(); ++index)
        if (m_characters[index].name == name)
            return static_cast<int>(index);
    return -1;
}

bool TCharacterSelectionController::isPinnedName(const QString& name) const
{
    return m_clientOptions && m_clientOptions->getPinnedCharacters().count(pinnedCharacterDigest(name)) > 0;
}

} // namespace quarn::gamewindow
