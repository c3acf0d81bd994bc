// The inspect dialogs with their real documents, the entries they show, and the tab-page base's
// calls by name.
#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "gamewindow/inspection/TInspectObjectDialogController.h"
#include "gamewindow/records/TInspectObjectQMLData.h"
#include "gamewindow/inspection/TInspectPlayerDialogController.h"

#include "appearances/ColorTables.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionInspectObject.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationPlayerTradeGameActionContext.h"
#include "support/TIdTranslator.h"

#include "../DialogTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using appearances::TAnimationInfo;
using appearances::TAppearanceType;
using input::IGameAction;

// Registers the frame groups with empty contents. That is enough here, because the tests look at
// ids, counts and colours and not at drawn frames.
TAppearanceType typeWithGroups(uint16_t id, std::initializer_list<appearances::EFrameGroup> groups)
{
    TAppearanceType type;
    type.id = id;
    for (const appearances::EFrameGroup group : groups)
        type.insertFrameGroup(group, {});
    return type;
}

// Shared by all tests and alive for the whole run, so they outlast every appearance instance built
// from them. Their ids 3120 and 129 are what getAppearanceID() is expected to return.
const TAppearanceType lantern = typeWithGroups(3120, { appearances::EFrameGroup::OBJECT_INITIAL });
const TAppearanceType wayfarer
    = typeWithGroups(129, { appearances::EFrameGroup::OUTFIT_IDLE, appearances::EFrameGroup::OUTFIT_MOVING });

// Most tests pass 99 as the slot, a number without a slot picture, for things that are not worn:
// loose objects and the player's own entry. Without a picture the entry has no appearance to take
// an id or count from.
TInspectObjectData entry(const QString& name, int32_t slot, std::vector<std::pair<QString, QString>> details = {},
    std::shared_ptr<appearances::TAppearanceInstance> picture = {})
{
    TInspectObjectData data;
    data.name = name;
    data.inventoryPosition = slot;
    data.details = std::move(details);
    data.picture = std::move(picture);
    return data;
}

std::shared_ptr<appearances::TAppearanceInstance> stackOf(int count)
{
    return std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(lantern, count, TAnimationInfo {});
}

class TInspectionTestSession : public game::IGameSession {
public:
    // The name has to match the one in the player entries, because the character button depends on
    // that comparison. The body runs after the member initialisers, so the creature already
    // exists.
    TInspectionTestSession() { player->setName(QStringLiteral("Odalric Fenn")); }
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return handler;
    }
    // Callers get only a weak pointer, so the creature lives as long as this session's own member.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }

    std::shared_ptr<game::TGameProtocolMessageHandler> handler
        = std::make_shared<game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
};

class InspectionDialogs : public ::testing::Test {
protected:
    InspectionDialogs()
    {
        client::registerQmlComponentTypes();
        // The stack controller is one shared instance for the process. Each test gets a fresh one,
        // so no dialog state carries over from the test before.
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        QObject::connect(&objectDialog, &TInspectObjectDialogController::publishGameAction,
            [this](std::shared_ptr<IGameAction> action) { published.push_back(action); });
        QObject::connect(&playerDialog, &TInspectPlayerDialogController::publishGameAction,
            [this](std::shared_ptr<IGameAction> action) { published.push_back(action); });
    }
    // The body runs before the members are destroyed, so the two dialogs go away when the shared
    // instance is already empty.
    ~InspectionDialogs() override { TDialogStackController::instance().reset(); }

    // value() gives a null pointer for an index outside the list, and the cast passes that on, so
    // a wrong index yields null and not an assertion in the list.
    static TInspectObjectQMLData* at(const QList<QObject*>& list, int index)
    {
        return qobject_cast<TInspectObjectQMLData*>(list.value(index));
    }

    // Asks about an object by its inventory position, the kind of place the dialog does send a
    // request for.
    void inspect()
    {
        objectDialog.handleGameAction(std::make_shared<input::TGameActionInspectObject>(
            std::make_shared<input::TLocationInventoryGameActionContext>(6)));
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    TInspectObjectDialogController objectDialog { options, &engine, window.contentItem() };
    TInspectPlayerDialogController playerDialog { options, &engine, window.contentItem() };
    std::shared_ptr<TInspectionTestSession> session = std::make_shared<TInspectionTestSession>();
    std::vector<std::shared_ptr<IGameAction>> published;
};

TEST(InspectObjectQMLData, EmptySlotsShowTheirSlotsPicture)
{
    // The cases cover worn slots, the highest slot with a picture (11) and the numbers just
    // outside the range (0 and 12). An empty slot still reports a count of 1, although its
    // appearance id is 0.
    const struct {
        int32_t slot;
        QString picture;
    } cases[] = {
        { 1, "/images/inventory-head.png" },
        { 9, "/images/inventory-finger.png" },
        { 11, "/images/inventory-store-inbox.png" },
        { 0, "" },
        { 12, "" },
        { 99, "" },
    };
    for (const auto& c : cases) {
        const TInspectObjectQMLData empty(c.slot);
        EXPECT_EQ(empty.getBackgroundImageUrl(), c.picture) << c.slot;
        EXPECT_TRUE(empty.getObjectName().isEmpty());
        EXPECT_EQ(empty.getAppearanceID(), 0u);
        EXPECT_EQ(empty.getObjectCount(), 1u);
    }
}

TEST(InspectObjectQMLData, DetailsBecomeATableWithEscapedServerTextAndPlainClipboardText)
{
    testsupport::TIdTranslator translator;
    // Name and value both contain markup, and the value also has an ampersand, so each form of
    // output can be checked for what it does with them.
    TInspectObjectQMLData data(
        entry("Brass <b>Lantern</b>", 99, { { "Weight", "3.10 oz" }, { "Maker", "<b>Ysa & Co</b>" } }));
    const QString html = data.getObjectInformation();
    // The first row has no space above it, while later rows get 5px.
    EXPECT_TRUE(html.startsWith("<table width=\"100%\"><tr>  <td width=\"150\" style=\"text-align:right; "
                                "padding-right:5px; padding-top:0px\">Weight:</td>  <td style=\"padding-top:0px\">"
                                "3.10 oz</td></tr>"))
        << html.toStdString();
    // The value is escaped as a whole: <b> becomes &lt;b&gt; and & becomes &amp;. The label and
    // the colon come before it in their own cell.
    EXPECT_TRUE(html.contains("padding-top:5px\">Maker:</td>  <td style=\"padding-top:5px\">&lt;b&gt;Ysa &amp; "
                              "Co&lt;/b&gt;</td></tr></table>"))
        << html.toStdString();
    EXPECT_FALSE(html.contains("<b>")) << "server text brings no markup of its own";
    // The clipboard gets the raw text, since escaping would show up literally when pasted. A
    // heading line comes first, then one "label: value" line per detail, each ending in a line
    // break.
    EXPECT_EQ(data.getClipboardReadyText(),
        qtTrId("inspect_inspecting").arg("Brass <b>Lantern</b>") + "\nWeight: 3.10 oz\nMaker: <b>Ysa & Co</b>\n");
}

TEST(InspectObjectQMLData, PictureFacts)
{
    TInspectObjectData single = entry("Lantern", 99, {}, stackOf(1));
    TInspectObjectQMLData one(single);
    EXPECT_EQ(one.getObjectCount(), 1u);
    EXPECT_TRUE(one.getTextOnSprite().isEmpty());
    EXPECT_EQ(one.getAppearanceID(), 3120u);
    EXPECT_FALSE(one.getHeadColor().isValid()) << "an object has no outfit colours";

    // Count and caption have separate sources: 37 as a number comes from the picture, "37" as text
    // from textOnPicture. The single lantern above has no caption because none was set.
    TInspectObjectData pile = entry("Lanterns", 99, {}, stackOf(37));
    pile.textOnPicture = "37";
    // The ids are out of numerical order on purpose of the check: the addresses must keep the
    // order given.
    pile.imbuementIcons = { 14, 3 };
    TInspectObjectQMLData many(pile);
    EXPECT_EQ(many.getObjectCount(), 37u);
    EXPECT_EQ(many.getTextOnSprite(), "37");
    EXPECT_EQ(many.getImbuementIcons(), (QStringList { "image://imbuement-icons/14", "image://imbuement-icons/3" }));

    // The first colour, 95, is expected as the head and the fourth, 132, as the detail. The two
    // flags differ so that swapped add-ons would be noticed.
    const appearances::TOutfitConfiguration dressed { 95, 113, 3, 132, false, true };
    TInspectObjectQMLData player(entry("Odalric Fenn", 99, {},
        std::make_shared<appearances::TCustomizableOutfitAppearanceInstance>(
            wayfarer, appearances::ECreatureLookDirection::SOUTH, dressed, TAnimationInfo {})));
    EXPECT_EQ(player.getAppearanceID(), 129u);
    EXPECT_EQ(player.getHeadColor(), appearances::getOutfitColor(95));
    EXPECT_EQ(player.getDetailColor(), appearances::getOutfitColor(132));
    EXPECT_FALSE(player.hasFirstAddOn());
    EXPECT_TRUE(player.hasSecondAddOn());
}

TEST_F(InspectionDialogs, AnInspectionListensOnlyForItsOwnWindowUntilClosed)
{
    int sent = 0;
    QObject::connect(session->handler.get(), &game::TGameProtocolMessageHandler::sendInspectObject, [&sent] { ++sent; });
    // The steps build on one counter. It stays at 0 through a missing session, an unrelated action
    // and a trade object, and reaches 1 only for an inventory object with a session set.
    inspect();
    EXPECT_EQ(sent, 0) << "no session, no request";

    objectDialog.setGameSession(session);
    objectDialog.handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(2));
    EXPECT_EQ(sent, 0) << "other actions are ignored";
    objectDialog.handleGameAction(std::make_shared<input::TGameActionInspectObject>(
        std::make_shared<input::TLocationPlayerTradeGameActionContext>(1, 0)));
    EXPECT_EQ(sent, 0) << "a trade's objects are not asked about by position";
    inspect();
    ASSERT_EQ(sent, 1);

    // The dialog is waiting for an answer at this point, but this one is meant for another window.
    // It must neither open the dialog nor end the waiting, as the next answer is still expected to
    // be shown.
    emit session->handler->inspectObjectDataReceived({ entry("Lantern", 99) },
        game::EInspectionListWindow::CyclopediaItemInfo);
    EXPECT_EQ(objectDialog.getQmlItem(), nullptr) << "the cyclopedia's answers are not shown here";

    emit session->handler->inspectObjectDataReceived(
        { entry("Lantern", 99), entry("Rope", 99) }, game::EInspectionListWindow::Inspect);
    ASSERT_NE(objectDialog.getQmlItem(), nullptr);
    EXPECT_TRUE(objectDialog.isShown());
    EXPECT_EQ(objectDialog.inspectObjectList().size(), 2);
    const auto names = dialogtest::findItems(objectDialog.getQmlItem(), "inspectObjectName");
    EXPECT_EQ(names.size(), 2) << "the document shows every entry";

    // The spy is set up before the click, because closing happens during that call.
    QSignalSpy closed(&objectDialog, &TDialogControllerBase::dialogClosed);
    objectDialog.okButtonClicked();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(objectDialog.inspectObjectList().isEmpty());
    // Same signal and same window as the answer that opened the dialog. Since closing ended the
    // listening, it takes a new inspection before an answer is shown again.
    emit session->handler->inspectObjectDataReceived({ entry("Lantern", 99) }, game::EInspectionListWindow::Inspect);
    EXPECT_EQ(objectDialog.getQmlItem(), nullptr) << "a closed dialog no longer listens";
}

TEST_F(InspectionDialogs, CopyingTakesEveryEntryBackToBack)
{
    // Shown directly, without a session or a request. The middle entry has no details, so its
    // share of the text is the heading line alone.
    objectDialog.showDialog({ entry("Lantern", 99, { { "Weight", "3.10 oz" } }), entry("Rope", 99),
        entry("Torch", 99, { { "Burns", "yes" } }) });
    objectDialog.copyToClipboarClicked();
    ASSERT_EQ(published.size(), 1u);
    // The type is asserted first because the static_cast below does no check of its own.
    ASSERT_EQ(published[0]->getType(), 142);
    // The expected text joins the entries in list order with nothing in between, as each one
    // already ends in a line break.
    QString expected;
    for (QObject* shown : objectDialog.inspectObjectList())
        expected += qobject_cast<TInspectObjectQMLData*>(shown)->getClipboardReadyText();
    EXPECT_EQ(static_cast<input::TGameActionCopyTrustedTextToClipboard&>(*published[0]).getText(), expected);
    // Looks into the expected text itself, so that two equal but incomplete texts would not pass.
    for (const char* part : { "Lantern", "Rope", "Torch", "Weight: 3.10 oz\n", "Burns: yes\n" })
        EXPECT_TRUE(expected.contains(QLatin1String(part))) << part;
}

TEST_F(InspectionDialogs, APlayerFillsTenSlotsAndTheOutfit)
{
    playerDialog.setGameSession(session);
    const appearances::TOutfitConfiguration dressed { 1, 2, 3, 4, true, false };
    // The list has two entries for slot 1, none for slot 9, and one for slot 11, which is outside
    // the ten shown slots. The entry at 99 carries the outfit.
    std::vector<TInspectObjectData> list { entry("Brass Helmet", 1, {}, stackOf(1)), entry("Old Amulet", 2),
        entry("Better Helmet", 1), entry("Parcel", 11),
        entry("Odalric Fenn", 99, { { "Level", "12" } },
            std::make_shared<appearances::TCustomizableOutfitAppearanceInstance>(
                wayfarer, appearances::ECreatureLookDirection::SOUTH, dressed, TAnimationInfo {})) };
    emit session->handler->requestOpenInspectPlayerDialog(list, 4711);
    const QList<QObject*> shown = playerDialog.inspectObjectList();
    // Ten slots plus the player make 11, however many entries arrive. Slot n sits at index n - 1,
    // so slot 9 is index 8, and index 10 is the player and not the parcel from slot 11.
    ASSERT_EQ(shown.size(), 11);
    EXPECT_EQ(at(shown, 0)->getObjectName(), "Better Helmet") << "a later entry for a slot wins";
    EXPECT_EQ(at(shown, 1)->getObjectName(), "Old Amulet");
    EXPECT_TRUE(at(shown, 8)->getObjectName().isEmpty()) << "no ring";
    EXPECT_EQ(at(shown, 8)->getBackgroundImageUrl(), "/images/inventory-finger.png");
    EXPECT_EQ(at(shown, 10)->getObjectName(), "Odalric Fenn");
    EXPECT_TRUE(at(shown, 10)->hasFirstAddOn());
    EXPECT_TRUE(at(shown, 10)->getBackgroundImageUrl().isEmpty());
    ASSERT_NE(playerDialog.getQmlItem(), nullptr);
    EXPECT_EQ(playerDialog.getQmlItem()->property("caption").toString(),
        qtTrId("inspect_player_caption") + " Odalric Fenn");
    int slotCount = 0;
    // The document numbers its slot items from 0 to 9, like the list and unlike the slots, which
    // start at 1.
    for (int entry = 0; entry < 10; ++entry)
        slotCount += dialogtest::findItems(playerDialog.getQmlItem(), QStringLiteral("inspectPlayerSlot%1").arg(entry)).size();
    EXPECT_EQ(slotCount, 10);

    // The creature id of the published action is the 4711 that came along with the list.
    playerDialog.openSkillWheelDialog();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->getType(), 308);
    EXPECT_EQ(static_cast<input::TGameActionCreature&>(*published[0]).getCreatureId(), 4711u);

    QSignalSpy closed(&playerDialog, &TDialogControllerBase::dialogClosed);
    // Publishes the action that opens the cyclopedia and then closes the dialog, so the click has
    // two effects to check.
    playerDialog.openCharacterInfoClicked();
    ASSERT_EQ(published.size(), 2u);
    ASSERT_EQ(published[1]->getType(), 246);
    EXPECT_EQ(static_cast<input::TGameActionOpenCyclopedia&>(*published[1]).getOpenKind(), 2);
    EXPECT_EQ(closed.count(), 1) << "closing announces itself once";
    EXPECT_EQ(playerDialog.getQmlItem(), nullptr);

    // Closing has dropped the inspected creature, so the same call that worked above now publishes
    // nothing.
    playerDialog.openSkillWheelDialog();
    EXPECT_EQ(published.size(), 2u) << "nothing inspected";
}

TEST_F(InspectionDialogs, TheCharacterButtonShowsOnlyForOneself)
{
    // The button needs both a session and a matching name. The third case has the right name but
    // no session to compare it with, so it stays hidden.
    const struct {
        const char* name;
        bool withSession;
        bool shown;
    } cases[] = {
        { "Odalric Fenn", true, true },
        { "Mirela Quist", true, false },
        { "Odalric Fenn", false, false },
    };
    // One dialog serves all cases, so each round also checks that the button follows the new data
    // and keeps nothing from the round before.
    for (const auto& c : cases) {
        playerDialog.setGameSession(c.withSession ? session : nullptr);
        playerDialog.showDialog({ entry(c.name, 99, {},
                                    std::make_shared<appearances::TCustomizableOutfitAppearanceInstance>(wayfarer,
                                        appearances::ECreatureLookDirection::SOUTH, appearances::TOutfitConfiguration {},
                                        TAnimationInfo {})) },
            9);
        EXPECT_EQ(playerDialog.showCharacterInfoButton(), c.shown) << c.name << c.withSession;
        // The document is checked as well as the controller, because the flag alone does not prove
        // that the button is bound to it.
        QObject* button = playerDialog.getQmlItem()->findChild<QObject*>("inspectPlayerCharacterInfo");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->property("visible").toBool(), c.shown);
    }
}

// Declares no meta object of its own, so a call by name can find the two functions only through
// the base class.
class TRecordingTabPage : public IDialogTabPage {
public:
    void setGameSession(std::shared_ptr<game::IGameSession>) override {}
    void showDialogTab() override { calls << "show"; }
    void hideDialogTab() override { calls << "hide"; }
    QStringList calls;
};

TEST(DialogTabPage, OwnersCallThePagesByName)
{
    TRecordingTabPage page;
    IDialogTabPage& base = page;
    // invokeMethod() returns false if the base does not make a function of that name invokable.
    // The call then goes through the virtual function, so it is the page's override that records
    // "show".
    ASSERT_TRUE(QMetaObject::invokeMethod(&base, "showDialogTab"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&base, "hideDialogTab"));
    EXPECT_EQ(page.calls, (QStringList { "show", "hide" }));
}

} // namespace
} // namespace quarn::gamewindow::tests
