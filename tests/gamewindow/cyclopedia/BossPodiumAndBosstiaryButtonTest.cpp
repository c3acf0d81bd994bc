// The boss podium dialog with its real document, offscreen: how it opens from the server's podium data, its skin
// grid, its preview and the configuration it sends; and the bosstiary button's highlight.
#include "gamewindow/cyclopedia/TBosstiaryButtonController.h"
#include "gamewindow/cyclopedia/TConfigureBossPodiumDialogController.h"

#include "appearances/ColorTables.h"
#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "client/QmlModuleRegistration.h"
#include "game/IGameSession.h"
#include "game/TConfigureBossPodiumData.h"
#include "game/TOutfitDialogStorage.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionSetBossConfiguration.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"
#include "support/TIdTranslator.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::gamewindow::tests {
namespace {

// Session stub that overrides just the three getters these tests rely on. Its members are public
// so that a test can fill the storage and emit the handler's signals itself, in place of messages
// from a server.
class TPodiumTestSession : public game::IGameSession {
public:
    std::shared_ptr<game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<game::TOutfitDialogStorage> getOutfitDialogStorage() const override { return storage; }
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override
    {
        return bosstiary;
    }

    // Declared before the handler because members are initialised in declaration order and the
    // handler's initialiser takes this pointer. Handler and getter thus share one storage object,
    // and what a test writes here is what both of them see.
    std::shared_ptr<game::TOutfitDialogStorage> storage = std::make_shared<game::TOutfitDialogStorage>();
    std::shared_ptr<game::TPlayerProtocolMessageHandler> handler
        = std::make_shared<game::TPlayerProtocolMessageHandler>(nullptr, nullptr, nullptr, storage, nullptr, false);
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler> bosstiary
        = std::make_shared<bossbestiary::TBossBestiaryProtocolMessageHandler>(nullptr, nullptr, nullptr);
};

// Torso, legs and detail are the same for every outfit and the remaining fields keep their
// defaults, so two looks can differ only in type, head colour and first add-on.
game::TOutfitDescription look(uint16_t lookType, uint8_t head, bool firstAddOn = false)
{
    game::TOutfitDescription outfit;
    outfit.lookType = lookType;
    outfit.head = head;
    outfit.torso = 20;
    outfit.legs = 40;
    outfit.detail = 60;
    outfit.firstAddOn = firstAddOn;
    return outfit;
}

// Invented bosses: two skins of the warden (race 12), one of the idol (race 30).
std::shared_ptr<game::TConfigureBossPodiumData> podiumData()
{
    auto data
        = std::make_shared<game::TConfigureBossPodiumData>(protobuf::protocol::GameserverMessageConfigureBossPodium());
    // Deliberately not in name order: sorted by name the rows become Bloom (0), Warden (1), Idol
    // (2). Race 12 appears twice, so the race alone cannot tell which skin is meant; the outfit
    // has to decide.
    data->bosses = { { "Mossy Idol", 30, look(310, 5) }, { "Grimsel the Warden", 12, look(140, 3, true) },
        { "Grimsel in Bloom", 12, look(141, 7) } };
    data->selectedBossRaceId = 12;
    // Equal in every field to the Warden entry above, which is what makes the preselection find
    // it. Changing one of the two looks without the other breaks the tests that expect row 1.
    data->playerOutfit = look(140, 3, true);
    data->podiumPosition = { 1020, 990, 7 };
    data->podiumStackPosition = 2;
    data->podiumTypeId = 2512;
    data->showSocket = true;
    data->showOutfit = true;
    data->lookDirection = 1;
    return data;
}

class BossPodiumDialog : public ::testing::Test {
protected:
    // The members, the dialog included, are already built when this body runs. The stack
    // controller is therefore in place before a test opens the dialog, but not yet during the
    // dialog's constructor.
    BossPodiumDialog()
    {
        client::registerQmlComponentTypes();
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        dialog.setGameSession(session);
    }
    // Drops the global stack controller so that it does not leak into the next test. The body runs
    // before the members are destroyed, so the dialog still exists at this point.
    ~BossPodiumDialog() override { TDialogStackController::instance().reset(); }

    // The signal carries no data, so the storage has to be filled before it is emitted. Calling
    // this again on an open dialog is allowed, and several tests use it to load fresh data.
    void open(std::shared_ptr<game::TConfigureBossPodiumData> data)
    {
        session->storage->configureBossPodiumData = std::move(data);
        emit session->handler->showConfigureBossPodiumDialog();
    }

    // Looks at the latest recorded signal only. The spy holds the argument as a pointer to the
    // action interface, hence the downcast; the result is null when nothing was sent or when the
    // action is of another type.
    std::shared_ptr<input::TGameActionSetBossConfiguration> sent(const QSignalSpy& actions) const
    {
        return actions.isEmpty() ? nullptr
                                 : std::dynamic_pointer_cast<input::TGameActionSetBossConfiguration>(
                                     actions.last()[0].value<std::shared_ptr<input::IGameAction>>());
    }

    // This is the sorting and filtering proxy, so row numbers here follow the name order and not
    // the order of the server's list.
    QAbstractItemModel* skins() { return qobject_cast<QAbstractItemModel*>(dialog.bossSkinsModel()); }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<TPodiumTestSession> session = std::make_shared<TPodiumTestSession>();
    // Declared last and so destroyed first, while the engine and the window whose raw pointers it
    // was given are still alive.
    TConfigureBossPodiumDialogController dialog { &engine, window.contentItem(), nullptr };
};

TEST_F(BossPodiumDialog, WithoutPodiumDataNothingOpens)
{
    // Emitted directly instead of through open(), so the storage has never been given podium data.
    // The QML item is still null afterwards, which shows that it is not created ahead of the first
    // real opening.
    emit session->handler->showConfigureBossPodiumDialog();
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_FALSE(dialog.isShown());
}

TEST_F(BossPodiumDialog, OpensWithTheServersChoicePreselectedAndTheSkinsSortedByName)
{
    open(podiumData());
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(), qtTrId("configure_boss_podium_dialog_caption"));
    // The Warden has index 1 both in the server's list and in name order. The sorting itself shows
    // in rows 0 and 2 below, where Bloom and the Idol have changed places.
    EXPECT_EQ(dialog.selectedIndex(), 1);
    EXPECT_EQ(dialog.chosenRace(), 12);
    EXPECT_EQ(dialog.chosenOutfit(), 140);
    EXPECT_EQ(dialog.direction(), TConfigureBossPodiumDialogController::ELookDirection::EAST);
    EXPECT_EQ(dialog.outfitPreset()->getOutfitID(), 140);
    EXPECT_TRUE(dialog.outfitPreset()->getOutfitFirstAddOn());
    ASSERT_EQ(skins()->rowCount(), 3);
    EXPECT_EQ(skins()->index(0, 0).data(TBossSkinModel::OutfitNameRole).toString(), "Grimsel in Bloom");
    EXPECT_EQ(skins()->index(2, 0).data(TBossSkinModel::RaceRole).toInt(), 30);
    // The model turns the palette index into a colour: the Warden's head is 3, and the role
    // returns the colour found for 3.
    EXPECT_EQ(skins()->index(1, 0).data(TBossSkinModel::HeadColorRole).value<QColor>(), appearances::getOutfitColor(3));
}

TEST_F(BossPodiumDialog, APodiumWithoutABossOpensWithTheBossShownWhateverTheServerSays)
{
    auto data = podiumData();
    // A default outfit stands for a podium with no boss on it. In that case the server's false is
    // overridden; with a boss outfit, as in the second half, it is kept.
    data->playerOutfit = {};
    data->showOutfit = false;
    open(data);
    EXPECT_TRUE(dialog.showOutfit());
    data = podiumData();
    data->showOutfit = false;
    open(data);
    EXPECT_FALSE(dialog.showOutfit());
}

TEST_F(BossPodiumDialog, ThePreselectionNeedsRaceAndEveryOutfitFieldEqual)
{
    // Each entry spoils exactly one field of data that would otherwise select row 1. The first two
    // use values that other bosses do have: race 30 belongs to the Idol, and type 141 to Bloom,
    // whose head and add-on still differ. A partial match must not select anything.
    const std::function<void(game::TConfigureBossPodiumData&)> changes[] = {
        [](game::TConfigureBossPodiumData& d) { d.selectedBossRaceId = 30; },
        [](game::TConfigureBossPodiumData& d) { d.playerOutfit.lookType = 141; },
        [](game::TConfigureBossPodiumData& d) { d.playerOutfit.head = 4; },
        [](game::TConfigureBossPodiumData& d) { d.playerOutfit.torso = 21; },
        [](game::TConfigureBossPodiumData& d) { d.playerOutfit.legs = 41; },
        [](game::TConfigureBossPodiumData& d) { d.playerOutfit.detail = 61; },
        [](game::TConfigureBossPodiumData& d) { d.playerOutfit.firstAddOn = false; },
        [](game::TConfigureBossPodiumData& d) { d.playerOutfit.secondAddOn = true; },
        [](game::TConfigureBossPodiumData& d) { d.playerOutfit.isObject = true; },
    };
    for (size_t change = 0; change < std::size(changes); ++change) {
        auto data = podiumData();
        changes[change](*data);
        open(data);
        EXPECT_EQ(dialog.selectedIndex(), -1) << change;
    }
}

TEST_F(BossPodiumDialog, PickingASkinPreviewsItAndARaceNotOfferedClearsThePreview)
{
    open(podiumData());
    // Both spies start after the opening, so the signals it may emit are not counted.
    QSignalSpy outfitChanged(&dialog, &TConfigureBossPodiumDialogController::selectedBossOutfitChanged);
    QSignalSpy raceChanged(&dialog, &TConfigureBossPodiumDialogController::chosenRaceChanged);
    dialog.onIndexChanged(2, 30);
    EXPECT_EQ(dialog.selectedIndex(), 2);
    EXPECT_EQ(dialog.chosenRace(), 30);
    EXPECT_EQ(dialog.outfitPreset()->getOutfitID(), 310);
    EXPECT_EQ(dialog.outfitPreset()->getOutfitColor()->getHeadColorIndex(), 5);
    // Race 99 is in no entry, so the chosen race falls back to 0 and the preview to an empty
    // outfit, even though row 0 exists.
    dialog.onIndexChanged(0, 99);
    EXPECT_EQ(dialog.chosenRace(), 0);
    EXPECT_EQ(dialog.outfitPreset()->getOutfitID(), 0);
    EXPECT_FALSE(dialog.outfitPreset()->getOutfitFirstAddOn());
    EXPECT_EQ(outfitChanged.count(), 2);
    // The race goes 12 to 30, 30 to 99, then 99 to 0. The outfit changes just twice, to the Idol's
    // and to the empty one.
    EXPECT_EQ(raceChanged.count(), 3) << "to the idol, to the unknown race and back to none";
}

TEST_F(BossPodiumDialog, OkSendsOnlyWhenTheSocketOrAChosenBossShowsAndNeverTheFloor)
{
    // This spy lives through both openings, so its counts add up: 1 after the first sent action, 2
    // after the second.
    QSignalSpy actions(&dialog, &TConfigureBossPodiumDialogController::publishGameAction);
    open(podiumData());
    dialog.setShowOutfit(false);
    dialog.setShowSocket(false);
    dialog.onOkClicked();
    EXPECT_EQ(actions.count(), 0);
    EXPECT_TRUE(dialog.isShown()) << "neither box checked: the dialog stays";

    // An unknown race is the way to reach "no boss chosen" here, since opening has preselected
    // race 12. The socket is still off.
    dialog.onIndexChanged(0, 99);
    dialog.setShowOutfit(true);
    dialog.onOkClicked();
    EXPECT_EQ(actions.count(), 0) << "the boss shows, but none is chosen";

    // A visible socket is enough to send, even with race 0. The position, stack position, type and
    // direction checked below are the untouched values from podiumData().
    dialog.setShowSocket(true);
    dialog.setShowFloor(false);
    dialog.onOkClicked();
    ASSERT_EQ(actions.count(), 1);
    const auto action = sent(actions);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->getRaceId(), 0u);
    EXPECT_TRUE(action->getShowSocket());
    EXPECT_TRUE(action->getShowBoss());
    EXPECT_EQ(action->getCoordinate(), worldmap::TWorldMapCoordinate(1020, 990, 7));
    EXPECT_EQ(action->getStackPosition(), 2);
    EXPECT_EQ(action->getTypeId(), 2512);
    EXPECT_EQ(action->getLookDirection(), 1);
    EXPECT_FALSE(dialog.isShown());

    // Reopening brings back the server's choice, so race 12 is chosen again and the boss alone is
    // enough to send with the socket off. WEST travels as 3, as EAST did as 1.
    open(podiumData());
    dialog.setShowSocket(false);
    dialog.setDirection(TConfigureBossPodiumDialogController::ELookDirection::WEST);
    dialog.onOkClicked();
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(sent(actions)->getRaceId(), 12u);
    EXPECT_FALSE(sent(actions)->getShowSocket());
    EXPECT_EQ(sent(actions)->getLookDirection(), 3);
}

TEST_F(BossPodiumDialog, TheNameFilterIgnoresCaseAndIsEmptiedOnReopening)
{
    open(podiumData());
    auto* proxy = qobject_cast<TBossSkinSortProxyModel*>(dialog.bossSkinsModel());
    ASSERT_TRUE(proxy);
    QObject* search = dialog.getQmlItem()->findChild<QObject*>("configureBossPodiumSearch");
    ASSERT_TRUE(search);
    QSignalSpy filterChanged(proxy, &TBossSkinSortProxyModel::filterChanged);
    // Matches both Grimsel skins despite the capitals and hides the Idol. Setting the filter from
    // code does not emit filterChanged.
    proxy->setOutfitNameFilter("GRIMSEL");
    EXPECT_EQ(proxy->rowCount(), 2);
    EXPECT_EQ(filterChanged.count(), 0);
    dialog.onCancelClicked();
    open(podiumData());
    // The proxy fetched before the dialog was closed is still the one in use, so the same pointer
    // can be checked after reopening.
    EXPECT_EQ(proxy->outfitNameFilter(), "");
    EXPECT_EQ(proxy->rowCount(), 3);
}

TEST_F(BossPodiumDialog, TheSkinModelStaysConsistentWhileItsListsAreReplaced)
{
    auto* proxy = qobject_cast<TBossSkinSortProxyModel*>(dialog.bossSkinsModel());
    // The testers check the model's rules on every change it signals, and Fatal aborts at the
    // first breach. Source and proxy each get one, as the proxy has to translate the source's row
    // changes into its own.
    QAbstractItemModelTester sourceTester(proxy->skins(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy counts(proxy->skins(), &TBossSkinModel::rowCountChanged);
    // Has to be a copy: the data object that podiumData() returns is gone at the end of this
    // statement.
    const auto full = podiumData()->bosses;
    // The row count runs 0, 3, 1, 3, 3, 0. Four of the five steps change it, and the repeated full
    // list covers replacing rows in place.
    for (const auto& skins : { full, decltype(full)(full.begin(), full.begin() + 1), full, full, decltype(full)() }) {
        proxy->skins()->setElements(skins);
        EXPECT_EQ(proxy->rowCount(), static_cast<int>(skins.size()));
    }
    EXPECT_EQ(counts.count(), 4) << "equal lists neither insert nor remove";
}

class BosstiaryButton : public ::testing::Test {
protected:
    // The spy exists only for this one click, so earlier actions cannot be mistaken for its
    // result. Null means that the click did not send exactly one action of the expected type.
    std::shared_ptr<input::TGameActionOpenCyclopedia> clicked()
    {
        QSignalSpy actions(&button, &TBosstiaryButtonController::publishGameAction);
        button.onOpenBosstiaryButtonClicked();
        return actions.count() == 1 ? std::dynamic_pointer_cast<input::TGameActionOpenCyclopedia>(
                   actions[0][0].value<std::shared_ptr<input::IGameAction>>())
                                    : nullptr;
    }

    std::shared_ptr<TPodiumTestSession> session = std::make_shared<TPodiumTestSession>();
    TBosstiaryButtonController button;
};

TEST_F(BosstiaryButton, TheServersHighlightLightsItOnceAndAClickOpensTheBosstiaryAtThatBoss)
{
    button.connectToGameSession(session);
    QSignalSpy changed(&button, &TBosstiaryButtonController::changed);
    protobuf::protocol::GameserverMessageBosstiaryHighlight highlight;
    highlight.set_highlight(4464);
    session->bosstiary->handleBosstiaryHighlightMessage(highlight);
    // The same race a second time changes nothing, so the signal count stays at 1.
    session->bosstiary->handleBosstiaryHighlightMessage(highlight);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(button.highlighted());

    const auto action = clicked();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->getOpenKind(), 6);
    EXPECT_EQ(action->getRaceId(), 4464);
    // The click uses the highlight up: the action carries its race, then the light goes out, which
    // is the second change.
    EXPECT_FALSE(button.highlighted());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(BosstiaryButton, AClickWithoutHighlightOpensTheBosstiaryAsItIs)
{
    button.connectToGameSession(session);
    QSignalSpy changed(&button, &TBosstiaryButtonController::changed);
    const auto action = clicked();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->getOpenKind(), 6);
    EXPECT_EQ(action->getRaceId(), 0);
    // The highlight was already out, so the click has nothing to clear and emits no change.
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(BosstiaryButton, ANewSessionPutsTheHighlightOut)
{
    button.connectToGameSession(session);
    button.onHighlightRequested(12);
    // Even a null session clears the highlight left by the previous one. The requests below call
    // the slot directly and so need no session.
    button.connectToGameSession(nullptr);
    EXPECT_FALSE(button.highlighted());
    button.onHighlightRequested(12);
    button.onHighlightRequested(0);
    EXPECT_FALSE(button.highlighted()) << "race 0 puts it out";
}

} // namespace
} // namespace quarn::gamewindow::tests
