/*
 * Turns one prey slot's data into the flags, texts, fractions and outfit values that QML reads,
 * and turns clicks back into signals. The getters compute their result from the shared slot data
 * at each read, so nothing has to be refreshed; the data's change signals are passed on to tell
 * QML when to read again. Two things are kept as copies and rebuilt on change: the entry objects
 * of the monster grid and the rows of the bestiary selection model. Clicks leave either as
 * requests carrying the slot's id, which somebody else has to act on, or as finished game actions.
 */
#include "gamewindow/prey/TPreyRenderInfo.h"

#include "gamewindow/prey/PreyMonsterOutfit.h"
#include "gamewindow/prey/TListRerollEntryInfo.h"
#include "gamewindow/prey/TPreyBestiarySelectionSortProxyModel.h"
#include "prey/TGameActionSelectPreyMonsterFromBestiary.h"
#include "prey/TGameActionSelectPreyMonsterFromList.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"

#include <QLatin1String>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quarn::gamewindow {

using prey::EPreyBonusType;
using prey::EPreyState;

namespace {
// Prey time counts against two hours, the free reroll against twenty.
constexpr double fullPreyTime = 7200.0;
constexpr double fullFreeRerollWait = 72000.0;
// The permanent prey slot offer of the store.
constexpr int32_t permanentPreySlotOffer = 0;
// Equals the offer number above without clashing with it: the open type sent along decides whether
// a number is read as an offer or as a category.
constexpr int32_t premiumTimeCategory = 0;

// Text ids are stored untranslated and looked up when a getter runs. A null id stands for "no text
// of its own" and makes the getters use their general "none" text.
struct TBonusTexts {
    const char* iconName;
    const char* typeId;
    const char* descriptionId;
};
// The numeric value of EPreyBonusType is the index into this table, so the rows must stay in the
// order of the enum.
const std::array<TBonusTexts, 5> bonusTexts = { {
    { "damage-boost", QT_TRID_NOOP("prey_bonus_type_damage_boost"),
        QT_TRID_NOOP("prey_bonus_description_damage_boost") },
    { "damage-reduction", QT_TRID_NOOP("prey_bonus_type_damage_reduction"),
        QT_TRID_NOOP("prey_bonus_description_damage_reduction") },
    { "improved-xp", QT_TRID_NOOP("prey_bonus_type_bonus_xp"), QT_TRID_NOOP("prey_bonus_description_bonus_xp") },
    { "improved-loot", QT_TRID_NOOP("prey_bonus_type_improved_loot"),
        QT_TRID_NOOP("prey_bonus_description_improved_loot") },
    { "none", nullptr, nullptr },
} };

// The texts of a bonus type, or null for a type beyond "none".
const TBonusTexts* bonusTextsOf(EPreyBonusType type)
{
    // A negative value would turn into a huge size_t, so the single comparison below covers both
    // ends of the table.
    const auto index = static_cast<size_t>(type);
    return index < bonusTexts.size() ? &bonusTexts[index] : nullptr;
}

// Pads with a zero on the left but never cuts: 5 becomes "05", 123 stays "123".
QString twoDigits(int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Runs inside the initializer list, so a null slot throws before the constructor body connects to
// it or any getter can dereference it.
std::shared_ptr<prey::TPreyData> checked(std::shared_ptr<prey::TPreyData> preyData)
{
    if (!preyData)
        throw std::invalid_argument("PreyRenderInfo created without PreyData");
    return preyData;
}
} // namespace

// Delegates with a fresh slot of its own, so the getters need no null check here either. The other
// constructor takes no parent, which is why it is set afterwards.
TPreyRenderInfo::TPreyRenderInfo(QObject* parent)
    : TPreyRenderInfo(std::make_shared<prey::TPreyData>(0))
{
    setParent(parent);
}

// The selection model is a child of this object and is deleted with it by Qt, unlike the grid
// entries, which the destructor has to clear.
TPreyRenderInfo::TPreyRenderInfo(
    std::shared_ptr<prey::TPreyData> preyData, std::shared_ptr<::shared::IClockService> clockService)
    : m_preyData(checked(std::move(preyData)))
    , m_clockService(std::move(clockService))
    , m_bestiarySelectionModel(new TPreyBestiarySelectionSortProxyModel(this))
{
    // The request signals name their arguments' types as the prey module does.
    qRegisterMetaType<prey::TPreyId>("quarn::prey::TPreyId");
    qRegisterMetaType<prey::EPreyAutomaticExtendType>();
    using D = prey::TPreyData;
    // The raw pointer stays valid for the connections because m_preyData shares ownership of the
    // slot for this object's whole life.
    const D* data = m_preyData.get();
    // Signals are chained directly to signals: no value travels along, and QML reads the getter
    // again when notified.
    m_connections.addConnection(connect(data, &D::stateChanged, this, &TPreyRenderInfo::stateChanged));
    m_connections.addConnection(connect(data, &D::unlockOptionChanged, this, &TPreyRenderInfo::unlockOptionChanged));
    m_connections.addConnection(connect(data, &D::timeLeftChanged, this, &TPreyRenderInfo::timeLeftChanged));
    m_connections.addConnection(
        connect(data, &D::timeUntilFreeListRerollChanged, this, &TPreyRenderInfo::timeUntilFreeListRerollChanged));
    m_connections.addConnection(
        connect(data, &D::automaticExtendTypeChanged, this, &TPreyRenderInfo::automaticExtendTypeChanged));
    m_connections.addConnection(connect(data, &D::bonusChanged, this, &TPreyRenderInfo::bonusChanged));
    m_connections.addConnection(connect(data, &D::monsterInformationChanged, this, &TPreyRenderInfo::monsterChanged));
    m_connections.addConnection(connect(data, &D::monsterListChanged, this, &TPreyRenderInfo::onMonsterListChanged));
    m_connections.addConnection(
        connect(data, &D::monsterRaceListChanged, this, &TPreyRenderInfo::onMonsterRaceListChanged));
    // The hunting task mark is part of each bestiary row, so a change of the tasks rebuilds the
    // same rows as a change of the races.
    m_connections.addConnection(
        connect(data, &D::huntingTaskRacesChanged, this, &TPreyRenderInfo::onMonsterRaceListChanged));
    // The slot may already be filled when it is handed in, and no change signal would come for
    // that content, so both copies are built once by hand.
    onMonsterRaceListChanged();
    onMonsterListChanged();
}

TPreyRenderInfo::~TPreyRenderInfo()
{
    // The slot is shared and may outlive this object, so its signals are cut before the grid
    // entries go; a late change must not start a rebuild during destruction.
    m_connections.disconnectAll();
    clearListRerollData();
}

uint TPreyRenderInfo::preyId() const
{
    return m_preyData->preyId();
}

bool TPreyRenderInfo::isLocked() const
{
    return m_preyData->state() == EPreyState::LOCKED;
}

// A slot choosing its monster without having had one counts as inactive and selecting at once. The
// two CHANGE_MONSTER states are selecting but neither inactive nor active.
bool TPreyRenderInfo::isInactive() const
{
    const EPreyState state = m_preyData->state();
    return state == EPreyState::INACTIVE || state == EPreyState::GRID_SELECTION
        || state == EPreyState::BESTIARY_SELECTION;
}

bool TPreyRenderInfo::isActive() const
{
    return m_preyData->state() == EPreyState::ACTIVE;
}

bool TPreyRenderInfo::isSelecting() const
{
    return isGridSelecting() || isBestiarySelecting();
}

bool TPreyRenderInfo::isGridSelecting() const
{
    const EPreyState state = m_preyData->state();
    return state == EPreyState::GRID_SELECTION || state == EPreyState::GRID_SELECTION_CHANGE_MONSTER;
}

bool TPreyRenderInfo::isBestiarySelecting() const
{
    const EPreyState state = m_preyData->state();
    return state == EPreyState::BESTIARY_SELECTION || state == EPreyState::BESTIARY_SELECTION_CHANGE_MONSTER;
}

TPreyRenderInfo::EQmlPreyUnlockOption TPreyRenderInfo::unlockOption() const
{
    switch (m_preyData->unlockOption()) {
    case prey::EPreyUnlockOption::PREMIUM_OR_STORE:
        return UNLOCK_OPTION_PREMIUM_OR_STORE;
    case prey::EPreyUnlockOption::STORE:
        return UNLOCK_OPTION_STORE;
    default:
        return UNLOCK_OPTION_NONE;
    }
}

// Shown as hours and minutes with the seconds dropped: 7199 gives "01:59" and 60 gives "00:01".
// Below 60 a phrase replaces the digits, and zero or less gives an empty text.
QString TPreyRenderInfo::timeLeft() const
{
    const int64_t seconds = m_preyData->timeLeft();
    if (seconds <= 0)
        return {};
    if (seconds < 60)
        return qtTrId("time_less_than_one_minute");
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits((seconds / 60) % 60);
}

// Falls as the time runs out: 3600 seconds left give 0.5. The value is not clamped, so more than
// 7200 seconds give more than 1.
double TPreyRenderInfo::timeLeftProgress() const
{
    return static_cast<double>(m_preyData->timeLeft()) / fullPreyTime;
}

// The type "none" has a picture of its own; the path is empty only for a type outside the table.
QString TPreyRenderInfo::bonusIcon() const
{
    const TBonusTexts* texts = bonusTextsOf(m_preyData->bonusType());
    return texts ? QStringLiteral("/images/prey-bonus-%1.png").arg(QLatin1String(texts->iconName)) : QString();
}

QString TPreyRenderInfo::bonusIconSmall() const
{
    const TBonusTexts* texts = bonusTextsOf(m_preyData->bonusType());
    return texts ? QStringLiteral("/images/prey-bonus-%1-small.png").arg(QLatin1String(texts->iconName)) : QString();
}

QString TPreyRenderInfo::bonusValueText() const
{
    if (m_preyData->bonusType() == EPreyBonusType::NONE)
        return QStringLiteral("+??%");
    return QStringLiteral("+%1%").arg(m_preyData->bonusValue());
}

uint TPreyRenderInfo::bonusGrade() const
{
    return m_preyData->bonusGrade();
}

// Filled stars followed by hollow ones, always ten together: grade 3 gives three filled and seven
// hollow. The cap keeps the hollow count from going negative for a higher grade.
QString TPreyRenderInfo::bonusGradeText() const
{
    const int filled = std::min<int>(m_preyData->bonusGrade(), static_cast<int>(maximumBonusGrade()));
    return QString(filled, QChar(0x2605)) + QString(static_cast<int>(maximumBonusGrade()) - filled, QChar(0x2606));
}

// Type "none" is in the table but has no text id, so it ends in the same general text as a type
// outside the table.
QString TPreyRenderInfo::bonusTypeText() const
{
    const TBonusTexts* texts = bonusTextsOf(m_preyData->bonusType());
    if (!texts || !texts->typeId)
        return qtTrId("prey_bonus_type_name_none");
    return qtTrId(texts->typeId);
}

QString TPreyRenderInfo::preyDescription() const
{
    const TBonusTexts* texts = bonusTextsOf(m_preyData->bonusType());
    if (!texts || !texts->descriptionId)
        return qtTrId("prey_bonus_description_name_none");
    return qtTrId(texts->descriptionId).arg(m_preyData->bonusValue());
}

QString TPreyRenderInfo::monsterName() const
{
    return m_preyData->monsterInformation().name;
}

// This and the colour and add-on getters below each work out the outfit anew from the current
// appearance, so they agree with one another without a cached copy.
uint TPreyRenderInfo::monsterOutfitId() const
{
    return preyMonsterOutfitOf(m_preyData->monsterInformation().appearance.get()).outfitId;
}

QColor TPreyRenderInfo::monsterHeadColor() const
{
    return preyMonsterOutfitOf(m_preyData->monsterInformation().appearance.get()).headColor;
}

QColor TPreyRenderInfo::monsterTorsoColor() const
{
    return preyMonsterOutfitOf(m_preyData->monsterInformation().appearance.get()).torsoColor;
}

QColor TPreyRenderInfo::monsterLegsColor() const
{
    return preyMonsterOutfitOf(m_preyData->monsterInformation().appearance.get()).legsColor;
}

QColor TPreyRenderInfo::monsterDetailColor() const
{
    return preyMonsterOutfitOf(m_preyData->monsterInformation().appearance.get()).detailColor;
}

bool TPreyRenderInfo::monsterFirstAddOn() const
{
    return preyMonsterOutfitOf(m_preyData->monsterInformation().appearance.get()).firstAddOn;
}

bool TPreyRenderInfo::monsterSecondAddOn() const
{
    return preyMonsterOutfitOf(m_preyData->monsterInformation().appearance.get()).secondAddOn;
}

// Compares before subtracting because the values are unsigned and a moment already past would wrap
// to a huge number. Moment 1000 at time 400 gives 600; at time 1000 or later it gives 0. The
// result shrinks with the clock even while the slot's data stays the same.
uint32_t TPreyRenderInfo::secondsToFreeListReroll() const
{
    const uint32_t now = prey::currentSeconds(m_clockService.get());
    const uint32_t moment = m_preyData->freeListRerollTime();
    return moment > now ? moment - now : 0;
}

bool TPreyRenderInfo::hasFreeListReroll() const
{
    return secondsToFreeListReroll() == 0;
}

QString TPreyRenderInfo::timeToFreeListReroll() const
{
    return ::shared::formatPreyRerollTime(secondsToFreeListReroll());
}

// Runs down towards 0, which means the reroll is free: 36000 seconds to wait give 0.5.
double TPreyRenderInfo::timeToFreeListRerollProgress() const
{
    return static_cast<double>(secondsToFreeListReroll()) / fullFreeRerollWait;
}

TPreyRenderInfo::EQMLPreyAutomaticExtendType TPreyRenderInfo::automaticPreyExtendType() const
{
    switch (m_preyData->automaticExtendType()) {
    case prey::EPreyAutomaticExtendType::AUTO_BONUS_REROLL:
        return BONUS_REROLL;
    case prey::EPreyAutomaticExtendType::LOCK_PREY:
        return LOCK_PREY;
    default:
        return NOT_EXTENDING;
    }
}

// Branches on the converted QML value, so text and type cannot disagree. Both parts go into one
// arg call, so a percent sign in a translated text is not taken for a placeholder.
QString TPreyRenderInfo::automaticExtendTypeText() const
{
    switch (automaticPreyExtendType()) {
    case BONUS_REROLL:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_reroll"), qtTrId("enabled"));
    case LOCK_PREY:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_lock_prey"), qtTrId("enabled"));
    default:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_extend"), qtTrId("disabled"));
    }
}

QObject* TPreyRenderInfo::bestiarySelectionModel() const
{
    return m_bestiarySelectionModel;
}

// This and the next two clicks only announce the wish with the slot's id and change nothing in the
// slot.
void TPreyRenderInfo::rerollPreyBonusClicked()
{
    emit requestBonusReroll(m_preyData->preyId());
}

void TPreyRenderInfo::listRerollClicked()
{
    emit requestListReroll(m_preyData->preyId());
}

void TPreyRenderInfo::choosePreyClicked()
{
    emit requestChoosePrey(m_preyData->preyId());
}

// The entries were appended in the order of the slot's monster list, so the checked index can be
// sent on unchanged. With nine entries, 0 to 8 pass.
void TPreyRenderInfo::confirmGridPreyCreatureClicked(int Index)
{
    if (Index < 0 || Index >= m_listRerollData.size())
        return;
    emit publishGameAction(std::make_shared<input::TGameActionSelectPreyMonsterFromList>(m_preyData->preyId(), Index));
}

// Checked against all races the slot offers, not against the filtered rows, so the name filter has
// no say in what may be confirmed.
void TPreyRenderInfo::confirmBestiaryPreyCreatureClicked(int MonsterRaceID)
{
    const std::vector<prey::TMonsterRaceID>& offered = m_preyData->monsterRaceList();
    if (std::find(offered.begin(), offered.end(), MonsterRaceID) == offered.end())
        return;
    emit publishGameAction(
        std::make_shared<input::TGameActionSelectPreyMonsterFromBestiary>(m_preyData->preyId(), MonsterRaceID));
}

void TPreyRenderInfo::unlockPermanentlyClicked()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::OfferDeepLink;
    parameters.offerDeepLink = permanentPreySlotOffer;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

void TPreyRenderInfo::unlockWithPermiumClicked()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = premiumTimeCategory;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

void TPreyRenderInfo::autoExtendPreydClicked(EQMLPreyAutomaticExtendType QMLAutoExtendType)
{
    using T = prey::EPreyAutomaticExtendType;
    // Any number other than the two named ones, which QML is free to pass, ends as NOT_EXTENDING.
    const T type = QMLAutoExtendType == BONUS_REROLL ? T::AUTO_BONUS_REROLL
        : QMLAutoExtendType == LOCK_PREY             ? T::LOCK_PREY
                                                     : T::NOT_EXTENDING;
    emit requestChangeAutoExtendType(m_preyData->preyId(), type);
}

// The stored text serves to recognise a repeated filter, which would otherwise rebuild all rows
// for nothing. The filtering itself is done by the model.
void TPreyRenderInfo::setMonsterRacesFilter(const QString& NameFilter)
{
    if (NameFilter == m_monsterRacesFilter)
        return;
    m_monsterRacesFilter = NameFilter;
    onMonsterRaceListChanged();
    m_bestiarySelectionModel->setNameFilter(NameFilter);
}

void TPreyRenderInfo::clearListRerollData()
{
    if (m_listRerollData.isEmpty())
        return;
    // The member is emptied and the change announced before the objects are deleted, so a listener
    // that reads the list during the signal finds it empty instead of holding dying entries.
    const QList<QObject*> old = std::exchange(m_listRerollData, {});
    emit listRerollDataChanged();
    qDeleteAll(old);
}

void TPreyRenderInfo::onMonsterListChanged()
{
    // The storage empties a slot before it fills it again: each step is announced once, an empty list not twice.
    clearListRerollData();
    // Clearing has already announced the empty list if there was anything to clear.
    if (m_preyData->monsterList().empty())
        return;
    // The entries get no parent here, so the list owns them and clearListRerollData must delete
    // them.
    for (const prey::TPreyMonsterInformation& monster : m_preyData->monsterList())
        m_listRerollData.append(new TListRerollEntryInfo(monster));
    emit listRerollDataChanged();
}

void TPreyRenderInfo::onMonsterRaceListChanged()
{
    // Taken once as a set, so marking each offered race is a quick lookup rather than a search
    // through the tasks.
    const std::unordered_set<prey::TMonsterRaceID> hunted = m_preyData->huntingTaskRaces();
    std::vector<TPreyBestiarySelectionEntry> entries;
    for (const prey::TMonsterRaceID raceId : m_preyData->monsterRaceList())
        entries.push_back(
            { raceId, ::shared::capitalizeWords(::shared::getMonsterRaceInfo(raceId).name), hunted.count(raceId) > 0 });
    // Replaces all rows at once; the proxy is then invalidated so that it sorts and filters the
    // new rows before QML is told.
    m_bestiarySelectionModel->sourceEntries().setElements(std::move(entries));
    m_bestiarySelectionModel->invalidate();
    emit bestiarySelectionDataChanged();
}

} // namespace quarn::gamewindow
