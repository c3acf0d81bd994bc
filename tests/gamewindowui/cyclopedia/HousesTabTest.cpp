// The cyclopedia's houses tab in a real window over the synthetic houses, used as the player uses it: the burst of
// town changes that sends one request, hiding, the floors of a house, the questions before each house action with
// their amounts, dates and escaped names, what a yes sends, the result boxes, opening the tab at a house, and the
// house view with a broken house.
#include "gamewindow/cyclopedia/THousesInfoDialogController.h"

#include "HousesTabTestSupport.h"

#include "config/TClientOptions.h"
#include "gamesession/TGameWorldVolumeStorage.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/cyclopedia/THousSortOption.h"
#include "gamewindow/cyclopedia/THousStateFilterOption.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "qmlcomponents/TWorldMapCameraViewportQmlType.h"
#include "support/EventLoopWait.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

#include "../TDialogWindowTest.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>

namespace quarn::gamewindow {
namespace {

using housestabtest::THousesTestSession;
using pp_action = protobuf::protocol::EHouseAction;
using testsupport::waitUntil;
namespace pp = protobuf::protocol;

// These ids must agree with the synthetic house tables. The first four houses are in Harrowmere
// and the last four in Brinefold, and only `guildHall` is a guild hall. Tests rely on this when
// they pick a second house without changing the town, or count three and four rows of ordinary
// houses.
constexpr uint32_t marketStreet = 10001;
constexpr uint32_t guildHall = 10002;
constexpr uint32_t lanternRow2 = 10003;
constexpr uint32_t lanternRow10 = 10004;
constexpr uint32_t reedwaterManor = 10005;
constexpr uint32_t saltpanCottage = 10006;
constexpr uint32_t harbourShop = 10007;
constexpr uint32_t quayLoft = 10008;

// Every id becomes "<id> %1 %2 %3 %4", so that a question shows which id it used with up to four arguments.
class THousesTabIdTranslator : public QTranslator {
public:
    // Installing and removing are tied to the object's lifetime, so the id texts apply for exactly
    // as long as the fixture that holds it.
    THousesTabIdTranslator() { QCoreApplication::installTranslator(this); }
    ~THousesTabIdTranslator() override { QCoreApplication::removeTranslator(this); }
    // A QTranslator that has loaded no file counts as empty, so this must be overridden for Qt to
    // take the translator as one with texts.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QString id = QString::fromUtf8(sourceText);
        // A text that already holds a percent sign is not taken for an id: the null string tells
        // Qt that there is no translation here. An id such as "yes" becomes "yes %1 %2 %3 %4".
        return id.contains(QLatin1Char('%')) ? QString() : id + QStringLiteral(" %1 %2 %3 %4");
    }
};

// Drops the place markers that no argument filled, together with the space before them.
// "houses_actions_bid_success %1 %2 %3 %4" becomes the bare id, while a question with two
// arguments keeps those and loses " %3 %4".
QString housesTabFilled(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral(" %\\d")));
}

// A day as the house questions show it: the date at ten o'clock Berlin time with that day's zone.
QString housesTabShownDay(const QDate& day)
{
    // The zone's short name depends on the date, so it is taken at the shown moment: 2027-01-15
    // gives "2027-01-15, 10:00 CET" and 2027-07-15 gives "2027-07-15, 10:00 CEST".
    const QDateTime tenOClock(day, QTime(10, 0), QTimeZone("Europe/Berlin"));
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(", 10:00 ")
        + tenOClock.timeZone().abbreviation(tenOClock);
}

// Drives the houses tab through real clicks and keys and reads the results from three places: the
// tab's controller, the items in the window and the requests recorded by the session. Its helpers
// wait for a condition instead of a fixed time, and those that return nothing stop with a fatal
// failure. A caller has to wrap them in ASSERT_NO_FATAL_FAILURE, because such a failure leaves
// only the function it happens in.
class HousesTab : public gamewindowuitest::TDialogWindowTest {
protected:
    HousesTab()
        : TDialogWindowTest(QSize(1000, 700))
    {
    }

    void SetUp() override
    {
        // The base creates the engine and the window that the dialog is built on, so it must run
        // first and must have succeeded.
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        dialog = std::make_unique<TCyclopediaDialogController>(
            &engine, window.contentItem(), nullptr, std::make_shared<config::TClientOptions>());
        // The session is set before the tab is opened, so opening it already finds the houses and
        // can send its request.
        dialog->setGameSession(session);
        // The cast gives null if the dialog holds another kind of controller at this tab, which
        // the assertion catches before any test uses it.
        tab = qobject_cast<THousesInfoDialogController*>(dialog->tabController(TCyclopediaDialogController::Houses));
        ASSERT_NE(tab, nullptr);
        QObject::connect(dialog.get(), &TCyclopediaDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(action); });
        // The game window opens the cyclopedia at its houses as its houses entry does.
        dialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(5));
        ASSERT_NO_FATAL_FAILURE(waitForHousesPage());
        // The request of the opened tab.
        ASSERT_TRUE(waitUntil([&] { return !session->sentHouseActions.empty(); }));
        // The opening request has gone out by now; a short turn of the event loop lets anything
        // due with it arrive too. Tests can then count requests from an empty list.
        testsupport::settleTimers(20);
        session->sentHouseActions.clear();
    }
    void TearDown() override
    {
        // The dialog goes before the base tears down, since it was built on the base's engine and
        // the window's content item. `tab` dangles from here on.
        dialog.reset();
        TDialogWindowTest::TearDown();
    }

    // The result can be null while the item has not been created, so waiting helpers look it up
    // anew and check it on each try.
    QQuickItem* shown(const QString& name) const { return find(dialog->getQmlItem(), name); }

    // The houses page, shown with the tab's controller.
    void waitForHousesPage()
    {
        ASSERT_TRUE(waitUntil([&] {
            // Visibility alone is not enough: the page must also be bound to this tab's
            // controller, or clicks could reach a page that does not drive `tab`.
            QQuickItem* page = shown(QStringLiteral("housesInfoPage"));
            return page && page->isVisible() && page->property("controller").value<QObject*>() == tab;
        }));
    }

    // A click on the item once it is placed where it shows.
    void clickPlaced(QQuickItem* item)
    {
        // The click goes to a position in the window, so the layout has to be settled or it would
        // land where the item used to be.
        ASSERT_NO_FATAL_FAILURE(waitForLayout());
        click(item);
    }
    // A click on the item named `name` once it shows, takes clicks and is placed.
    void clickShown(const QString& name)
    {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // The item is looked up again on each poll, because QML may create or replace it while
            // the test waits. A width of 0 means that it has no place yet.
            item = shown(name);
            return item && item->isVisible() && item->isEnabled() && item->width() > 0;
        })) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickPlaced(item));
    }

    // The house data that the last choice of a town asked for, once asked, is forgotten.
    void forgetTownRequests()
    {
        // Twice the delay is enough for a request that a town change has already scheduled to be
        // sent, so it cannot turn up later among the requests a test counts.
        testsupport::settleTimers(2 * THousesInfoDialogController::dynamicDataDelayMilliseconds);
        // Only house data requests may be thrown away. Any other action fails here instead of
        // vanishing with the cleared list.
        for (const auto& sent : session->sentHouseActions)
            ASSERT_EQ(sent.action(), protobuf::protocol::HOUSE_ACTION_REQUESTHOUSEDATA);
        session->sentHouseActions.clear();
    }

    void typeInto(const QString& fieldName, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(clickShown(fieldName));
        // Selects what the field already holds, so the first key replaces it; otherwise the new
        // text would be added to the old.
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        // Keys are sent as Latin-1 characters, so the text must stay within that set. The
        // comparison afterwards also catches characters that the field refuses or rewrites.
        for (const QChar character : text)
            QTest::keyClick(&window, character.toLatin1());
        EXPECT_EQ(shown(fieldName)->property("text").toString(), text);
    }

    // Opens the combo box `comboName` with a click and clicks its choice `text` in the opened list.
    void choose(const QString& comboName, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(clickShown(comboName));
        QQuickItem* combo = shown(comboName);
        auto* popup = combo->property("popup").value<QObject*>();
        ASSERT_NE(popup, nullptr);
        // The list's rows can be asked for only once the popup has opened fully.
        ASSERT_TRUE(waitUntil([&] { return popup->property("opened").toBool(); }));
        int index = -1;
        // ComboBox's own `find` turns the text into an index and gives -1 when there is no such
        // choice, which the next check reports with the text.
        QMetaObject::invokeMethod(combo, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, text));
        ASSERT_GE(index, 0) << text.toStdString();
        QQuickItem* choice = nullptr;
        // The popup's list view returns the row at that index, or null if it has not created one,
        // so the row is checked before it is clicked.
        QMetaObject::invokeMethod(popup->property("contentItem").value<QQuickItem*>(), "itemAtIndex",
            Q_RETURN_ARG(QQuickItem*, choice), Q_ARG(int, index));
        ASSERT_NE(choice, nullptr) << text.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickPlaced(choice));
        // Waits until the popup is gone as well as for the new text, since an open popup could
        // take the next click.
        ASSERT_TRUE(waitUntil([&] {
            return !popup->property("visible").toBool() && combo->property("displayText").toString() == text;
        })) << combo->property("displayText").toString().toStdString();
    }
    void chooseTown(const QString& town) { choose(QStringLiteral("townFilterComboBox"), town); }
    // The id runs through the test's translator, so the text looked for is, for example,
    // "houses_filter_auctioned %1 %2 %3 %4", the same as the option shows.
    void chooseState(const char* id) { choose(QStringLiteral("stateFitlerComboBox"), qtTrId(id)); }
    void chooseSortOrder(const char* id) { choose(QStringLiteral("sortOrderComboBox"), qtTrId(id)); }

    // A click on the house's row of the list, once it is listed.
    void pickHouse(uint32_t houseId)
    {
        const QString name = cyclopedia::getStaticHouseData(houseId).name;
        QQuickItem* row = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (row = housestabtest::shownHouseRowName(dialog->getQmlItem(), name)); }))
            << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickPlaced(row));
        // The click counts as done only when the controller reports the house, so a test can read
        // its details right away.
        ASSERT_TRUE(waitUntil([&] { return tab->currentHouseId() == houseId; })) << name.toStdString();
    }
    // Lists the house's town and type and clicks its row.
    void findAndPickHouse(uint32_t houseId)
    {
        const auto& house = cyclopedia::getStaticHouseData(houseId);
        ASSERT_NO_FATAL_FAILURE(chooseTown(house.town));
        ASSERT_NO_FATAL_FAILURE(clickShown(
            house.isGuildHall ? QStringLiteral("guildHallRadioButton") : QStringLiteral("houseOrFlatRadioButton")));
        ASSERT_NO_FATAL_FAILURE(pickHouse(houseId));
    }

    // A click on the cyclopedia's tab `dialogTab` in its tab bar.
    void clickCyclopediaTab(TCyclopediaDialogController::DialogTab dialogTab)
    {
        const QVariantList entries = dialog->tabBarEntries();
        // The bar's buttons are taken to follow the order of the entries. If the tab is not among
        // them, the index ends at the list's size, `itemAt` finds no button and the assertion
        // stops the test.
        int index = 0;
        while (index < entries.size() && entries.at(index).toMap().value("tab").toInt() != dialogTab)
            ++index;
        QQuickItem* bar = shown(QStringLiteral("cyclopediaTabs"));
        ASSERT_NE(bar, nullptr);
        QQuickItem* button = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, button), Q_ARG(int, index));
        ASSERT_NE(button, nullptr);
        // The bar scrolls its tabs, which the ids make long: the tab is clicked on the part of it that shows.
        ASSERT_NO_FATAL_FAILURE(waitForLayout());
        QRect shownPart;
        ASSERT_TRUE(waitUntil([&] {
            // Cuts the button's rectangle to the bar's. If the button spans x 950 to 1150 and the
            // bar ends at 1000, the part from 950 to 1000 is left and the click goes to about 975,
            // whereas the button's own centre at 1050 would miss the bar.
            shownPart = sceneRect(button).intersected(sceneRect(bar));
            return button->isVisible() && shownPart.width() > 10;
        })) << button->property("text").toString().toStdString();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, shownPart.center());
        ASSERT_TRUE(waitUntil([&] { return dialog->dialogTab() == dialogTab; })) << "shown " << dialog->dialogTab();
    }

    // The question's text once its box shows.
    QString askedQuestion()
    {
        QQuickItem* box = nullptr;
        if (!waitUntil([&] { return (box = tab->confirmMessageBox()->getQmlItem()) && box->isVisible(); }))
            return QString();
        return housesTabFilled(box->property("message").toString());
    }
    // A click on the box's button labelled `label`; the box closes.
    void clickBoxButton(const std::shared_ptr<TMessageDialogController>& box, const char* label)
    {
        // `label` is a translation id. The button is recognised by the text of its first child
        // item, and `value(0)` guards against a button without children.
        QQuickItem* shownBox = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (shownBox = box->getQmlItem()) && shownBox->isVisible(); }));
        QQuickItem* button = nullptr;
        for (QQuickItem* candidate : dialogtest::findItems(shownBox, QStringLiteral("messageDialogButton")))
            if (candidate->childItems().value(0) && candidate->childItems().value(0)->property("text") == qtTrId(label))
                button = candidate;
        ASSERT_NE(button, nullptr) << label;
        ASSERT_TRUE(waitUntil([&] { return button->isVisible() && button->width() > 0; }));
        ASSERT_NO_FATAL_FAILURE(clickPlaced(button));
        // The box gives up its item when it closes, so a null item is the sign that the answer has
        // been taken.
        ASSERT_TRUE(waitUntil([&] { return box->getQmlItem() == nullptr; }));
    }
    // Yes or No in the question's box; the cyclopedia shows again.
    void answer(bool yes)
    {
        ASSERT_NO_FATAL_FAILURE(clickBoxButton(tab->confirmMessageBox(), yes ? "yes" : "no"));
        ASSERT_NO_FATAL_FAILURE(waitForHousesPage());
    }
    // One click on the up arrow of the open form's day offset; `picked` is the day the form then offers.
    void raiseDayOffset(QDate& picked)
    {
        QQuickItem* days = shown(QStringLiteral("houseActionDayOffset"));
        ASSERT_NE(days, nullptr);
        ASSERT_TRUE(waitUntil([&] { return days->isVisible(); }));
        // The expected offset is counted from the value found, so a second call moves one day
        // further. The field must not be at its upper limit already, or the wait for the raised
        // value fails.
        const int before = days->property("value").toInt();
        auto* indicator = days->property("up").value<QObject*>()->property("indicator").value<QQuickItem*>();
        ASSERT_NE(indicator, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickPlaced(indicator));
        ASSERT_TRUE(waitUntil([&] { return days->property("value").toInt() == before + 1; }));
        // The day is counted from the last server save and read in Berlin time. Near midnight the
        // zone decides the date: 23:30 UTC is already the next day in Berlin.
        picked = tab->lastServerSave().addDays(before + 1).toTimeZone(QTimeZone("Europe/Berlin")).date();
    }

    // The houses as the server reported them: every house of the static data unoccupied, some rented.
    void reportHouses(const std::function<void(cyclopedia::THousesStorage&)>& change)
    {
        auto& houses = *session->houses;
        houses.beginHouseUpdate();
        for (const auto& house : houses.getHouses())
            houses.setHouseUnoccupied(house.staticData.houseId);
        change(houses);
        houses.endHouseUpdate();
    }
    // The status line of each row the window lists.
    QStringList shownStatusLines() const
    {
        QStringList lines;
        for (QQuickItem* name : dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("houseRowName")))
            if (name->isVisible())
                lines << housestabtest::houseRowTexts(name).value(2);
        return lines;
    }
    // An unlisted house gives an empty list, so this can be polled while the rows are being
    // rebuilt.
    QStringList shownRowTexts(uint32_t houseId) const
    {
        QQuickItem* name
            = housestabtest::shownHouseRowName(dialog->getQmlItem(), cyclopedia::getStaticHouseData(houseId).name);
        return name ? housestabtest::houseRowTexts(name) : QStringList();
    }

    // Stands first so that the id texts are installed before the members below are built and
    // removed only after they are gone.
    THousesTabIdTranslator translator;
    // Declared before the session, so the tables are there when it is constructed and go only
    // after it has been destroyed.
    housestabtest::TSyntheticHouseTables tables;
    std::shared_ptr<THousesTestSession> session = std::make_shared<THousesTestSession>();
    std::unique_ptr<TCyclopediaDialogController> dialog;
    // Owned by `dialog` and valid only until TearDown resets it.
    THousesInfoDialogController* tab = nullptr;
    // The game actions the dialog publishes, oldest first; a test clears it before the click it is
    // interested in.
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

// Checks the choices offered by the three boxes as the controller holds them, and that the towns
// disappear again with the session.
TEST_F(HousesTab, TownsAreSortedBehindTheOwnHousesAndTheOptionsCarryTheirValues)
{
    // The entry for the own houses stays in front, and only the towns behind it are in
    // alphabetical order.
    EXPECT_EQ(
        tab->townFilterModel(), (QStringList { qtTrId("houses_my_houses_town_name"), "Brinefold", "Harrowmere" }));
    QQuickItem* towns = shown(QStringLiteral("townFilterComboBox"));
    ASSERT_NE(towns, nullptr);
    EXPECT_EQ(towns->property("count").toInt(), 3);
    EXPECT_EQ(towns->property("displayText").toString(), qtTrId("houses_my_houses_town_name"));
    std::vector<int> states;
    for (QObject* option : tab->statesFitlerModel())
        states.push_back(static_cast<int>(qobject_cast<THousStateFilterOption*>(option)->state()));
    // Pins both the order of the choices and the numbers behind them. 5 stands for all states and
    // 0 for auctioned, which later tests read back from the proxy.
    EXPECT_EQ(states, (std::vector<int> { 5, 0, 2 }));
    std::vector<int> orders;
    for (QObject* option : tab->sortOrderModel())
        orders.push_back(static_cast<int>(qobject_cast<THousSortOption*>(option)->sortOrder()));
    EXPECT_EQ(orders, (std::vector<int> { 0, 1, 2, 3, 4 }));

    // The session ends.
    tab->setGameSession(nullptr);
    // Without a session only the fixed entry for the own houses is left and the list has no rows.
    // The box in the window follows a little later, which is why it is polled below.
    EXPECT_EQ(tab->townFilterModel(), QStringList { qtTrId("houses_my_houses_town_name") });
    EXPECT_EQ(tab->proxy().rowCount(), 0);
    EXPECT_TRUE(waitUntil([&] { return towns->property("count").toInt() == 1; }));
}

// Shows that the delay joins quick changes into one request that carries the last town, while
// changes apart from each other, even to the same town, send one each.
TEST_F(HousesTab, TownChangesWithinTheDelaySendOneRequestAndTheSameTownAgainStillSends)
{
    ASSERT_NO_FATAL_FAILURE(chooseTown("Harrowmere"));
    ASSERT_TRUE(waitUntil([&] { return !session->sentHouseActions.empty(); }));
    testsupport::settleTimers(20);
    // Forgets the request for Harrowmere, so the count below starts at the key presses.
    session->sentHouseActions.clear();
    // The town box keeps the focus of the choice. Four presses of its arrow keys reach the window at once, as keys
    // pressed while the program is busy do: QTest would handle the events due after each of them.
    for (const Qt::Key key : { Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Up })
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
            qt_handleKeyEvent(&window, type, key, Qt::NoModifier);
    // The boxes' entries are the own houses, Brinefold and Harrowmere. Starting at index 2, the
    // keys lead to 1, 0, 1 and 0, so the own houses are the last choice.
    EXPECT_EQ(tab->proxy().townFilter(), qtTrId("houses_my_houses_town_name")) << "every key changed the town";
    EXPECT_TRUE(session->sentHouseActions.empty()) << "nothing before the delay ends";
    EXPECT_TRUE(waitUntil([&] { return !session->sentHouseActions.empty(); }));
    testsupport::settleTimers(20);
    // Four changes were made, but one request is expected, sent when the delay ran out. The extra
    // turn of the event loop before this would reveal a second one.
    ASSERT_EQ(session->sentHouseActions.size(), 1U);
    EXPECT_EQ(session->sentHouseActions[0].action(), protobuf::protocol::HOUSE_ACTION_REQUESTHOUSEDATA);
    EXPECT_EQ(session->sentHouseActions[0].town_name(), "") << "the own houses are asked for with an empty town";

    ASSERT_NO_FATAL_FAILURE(chooseTown(qtTrId("houses_my_houses_town_name")));
    // The own houses were already chosen, so no filter changes here; choosing them again must
    // still ask the server for fresh data.
    EXPECT_TRUE(waitUntil([&] { return session->sentHouseActions.size() == 2; }));
    ASSERT_NO_FATAL_FAILURE(chooseTown("Brinefold"));
    EXPECT_TRUE(waitUntil([&] { return session->sentHouseActions.size() == 3; }));
    EXPECT_EQ(session->sentHouseActions[2].town_name(), "Brinefold");
    EXPECT_EQ(tab->townFilterCurrentIndex(), 1);
}

// Moves the town, state, type, sort order and current house away from their starting values, hides
// the tab by switching to the map and looks at what is left, first in the controller and then in
// the window.
TEST_F(HousesTab, HidingShowsEveryHouseUpdatingAndKeepsOnlyTheStateFilter)
{
    reportHouses([](cyclopedia::THousesStorage& houses) {
        houses.setHouseAuctioned(guildHall, "Orla Venn", false, 0, 0, 25000, 0);
    });
    ASSERT_NO_FATAL_FAILURE(chooseTown("Harrowmere"));
    ASSERT_NO_FATAL_FAILURE(chooseState("houses_filter_auctioned"));
    ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("guildHallRadioButton")));
    ASSERT_NO_FATAL_FAILURE(chooseSortOrder("houses_sort_by_bid"));
    ASSERT_NO_FATAL_FAILURE(pickHouse(guildHall));

    ASSERT_NO_FATAL_FAILURE(clickCyclopediaTab(TCyclopediaDialogController::Map));

    EXPECT_EQ(tab->proxy().townFilter(), "");
    EXPECT_EQ(tab->proxy().houseTypeFilter(), 0);
    EXPECT_EQ(tab->proxy().sortOrder(), 0);
    EXPECT_EQ(tab->proxy().stateFilter(), 0) << "the state filter survives";
    EXPECT_EQ(tab->currentHouseId(), 0U);
    // The kept filter still asks for auctioned houses, while the guild hall's state has been put
    // back to updating, so nothing matches.
    EXPECT_EQ(tab->proxy().rowCount(), 0) << "no house is known to be auctioned any more";
    // Reads the model beneath the filters, because the proxy shows no rows at this point and could
    // not tell what became of the houses.
    const auto& everyHouse = tab->proxy().housesModel();
    ASSERT_EQ(everyHouse.rowCount(), 8);
    for (int row = 0; row < everyHouse.rowCount(); ++row)
        EXPECT_EQ(everyHouse.index(row, 0).data(THousesModel::ShortStatusStringRole).toString(), qtTrId("updating"))
            << row;

    // Back at the houses, every house but the guild hall lists as updating in its town.
    ASSERT_NO_FATAL_FAILURE(clickCyclopediaTab(TCyclopediaDialogController::Houses));
    ASSERT_NO_FATAL_FAILURE(waitForHousesPage());
    EXPECT_EQ(shown(QStringLiteral("stateFitlerComboBox"))->property("displayText").toString(),
        qtTrId("houses_filter_auctioned"));
    // The kept filter would hide the updating houses, so it has to be opened up before they can be
    // listed.
    ASSERT_NO_FATAL_FAILURE(chooseState("houses_filter_all_states"));
    QStringList lines;
    for (const char* town : { "Harrowmere", "Brinefold" }) {
        ASSERT_NO_FATAL_FAILURE(chooseTown(town));
        // Harrowmere lists three ordinary houses and Brinefold four. The two counts differ, so
        // waiting for the right one also proves that the rows of the town before are gone.
        ASSERT_TRUE(waitUntil([&] { return shownStatusLines().size() == (lines.isEmpty() ? 3 : 4); })) << town;
        lines << shownStatusLines();
    }
    ASSERT_EQ(lines.size(), 7) << "every house but the guild hall";
    for (const QString& line : lines)
        EXPECT_EQ(line, qtTrId("houses_details_label_status") + " " + qtTrId("updating"));
}

// The tab shown for the first time, or again after it was hidden, lists what its town box shows: the own houses.
TEST_F(HousesTab, ShownWithoutATownItListsTheOwnHousesItsTownBoxShows)
{
    // The first round checks the tab as SetUp opened it. The second comes back to it after the
    // first has ended by switching to the map.
    for (int time = 0; time < 2; ++time) {
        if (time > 0) {
            ASSERT_NO_FATAL_FAILURE(clickCyclopediaTab(TCyclopediaDialogController::Houses));
            ASSERT_NO_FATAL_FAILURE(waitForHousesPage());
        }
        // The world's answer: the own house rented, the others unoccupied.
        reportHouses(
            [](cyclopedia::THousesStorage& houses) { houses.setHouseRented(quayLoft, "Orla Venn", 0, true, 0, 0); });
        // Checks the controller's index and the text in the box separately, since the window could
        // show one town while the list is filtered by another.
        EXPECT_EQ(tab->townFilterModel().value(tab->townFilterCurrentIndex()), qtTrId("houses_my_houses_town_name"));
        EXPECT_EQ(shown(QStringLiteral("townFilterComboBox"))->property("displayText").toString(),
            qtTrId("houses_my_houses_town_name"));
        // `quayLoft` is the only house reported as rented by the player's own character, so it
        // alone passes the filter for the own houses.
        ASSERT_EQ(tab->proxy().rowCount(), 1) << "show " << time;
        EXPECT_EQ(tab->proxy().index(0, 0).data(THousesModel::HouseIdRole).toUInt(), quayLoft);
        EXPECT_TRUE(waitUntil([&] { return shownStatusLines().size() == 1; })) << "show " << time;
        EXPECT_NE(housestabtest::shownHouseRowName(dialog->getQmlItem(), "Quay Loft"), nullptr);
        // Leaves the tab hidden at the end of the round, which is the starting point the second
        // round needs.
        ASSERT_NO_FATAL_FAILURE(clickCyclopediaTab(TCyclopediaDialogController::Map));
    }
}

// The picked house is kept while the list is empty but is not reported: the id reads 0 until the
// list has rows again.
TEST_F(HousesTab, ACurrentHouseIsNamedOnlyWhileTheListShowsRows)
{
    ASSERT_NO_FATAL_FAILURE(chooseTown("Harrowmere"));
    ASSERT_NO_FATAL_FAILURE(pickHouse(marketStreet));
    EXPECT_EQ(tab->currentHouseId(), marketStreet);
    // No own house: the list is empty.
    ASSERT_NO_FATAL_FAILURE(chooseTown(qtTrId("houses_my_houses_town_name")));
    // No house has been reported as the player's own in this test, so the filter leaves nothing.
    EXPECT_EQ(tab->proxy().rowCount(), 0);
    EXPECT_EQ(tab->currentHouseId(), 0U);
    // The window must follow the id: the hint that no house is selected takes the place of the
    // details.
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("housesNoHouseSelected"))->isVisible(); }));
    EXPECT_FALSE(shown(QStringLiteral("houseDetails"))->isVisible());
    ASSERT_NO_FATAL_FAILURE(chooseTown("Harrowmere"));
    testsupport::settleTimers(20);
    // Nothing was clicked after the town came back, so the id can only come from the earlier pick.
    EXPECT_EQ(tab->currentHouseId(), marketStreet) << "the house stays picked";
}

TEST_F(HousesTab, AHousesFloorsLimitTheLayersAndAnAbsentAreaGivesNone)
{
    // The synthetic guild hall spans floors 6 to 8; the cottage's area, here reaching only to corner floor 8, spans 6
    // and 7.
    for (auto& area : cyclopedia::houseMapAreaTable())
        if (area.houseId == saltpanCottage)
            area = { saltpanCottage, worldmap::TWorldMapCuboid({ 31830, 30830, 6 }, { 2, 2, 2 }), QByteArray() };
    const struct {
        uint32_t houseId;
        int minimum;
        int maximum;
    } cases[] = { { guildHall, 6, 8 }, { saltpanCottage, 6, 7 }, { marketStreet, 7, 7 }, { quayLoft, 0, 0 } };
    // The last case has no map area at all, so both of its limits fall back to 0. The first two
    // cover several floors and the third a single one.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.houseId);
        ASSERT_NO_FATAL_FAILURE(findAndPickHouse(entry.houseId));
        EXPECT_EQ(tab->minimumHouseLayer(), entry.minimum);
        EXPECT_EQ(tab->maximumHouseLayer(), entry.maximum);
        QQuickItem* layers = shown(QStringLiteral("houseLayerSlider"));
        ASSERT_NE(layers, nullptr);
        // The slider runs from the highest floor number to the lowest, so its `to` is the minimum.
        // For the guild hall it goes from 8 to 6.
        EXPECT_TRUE(waitUntil([&] { return layers->property("to").toInt() == entry.minimum; }));
        EXPECT_EQ(layers->property("from").toInt(), entry.maximum);
    }
}

// Goes from a house that can be drawn to one whose listing is broken and on to a good one, to show
// that a broken listing neither leaves old fields behind nor blocks the house after it.
TEST_F(HousesTab, TheHouseViewDrawsACoveringHouseAndAShortOneEmpty)
{
    const auto& view = tab->houseView();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(findAndPickHouse(marketStreet));
    // The same storage is read throughout the test, so a field that is null afterwards has been
    // removed and is not merely missing from a new storage.
    const auto storage = view->getWorldMapStorage();
    EXPECT_NE(storage->getField({ 31998, 30998, 7 }), nullptr) << "the first field of each row holds grass";
    EXPECT_NE(storage->getField({ 32001, 30998, 7 }), nullptr);

    ASSERT_NO_FATAL_FAILURE(pickHouse(lanternRow2));
    EXPECT_EQ(tab->currentHouseId(), lanternRow2);
    EXPECT_EQ(storage->getField({ 32018, 31026, 7 }), nullptr) << "nothing of the broken listing is shown";
    // The field of the first house must be cleared as well; otherwise the view would show Market
    // Street under another house's name.
    EXPECT_EQ(storage->getField({ 31998, 30998, 7 }), nullptr) << "nor the house before";

    ASSERT_NO_FATAL_FAILURE(pickHouse(lanternRow10));
    EXPECT_NE(storage->getField({ 32038, 31026, 7 }), nullptr) << "the next house draws again";
}

// Asks the bid question for four houses and answers no each time, so both the wording and the
// absence of a request are checked.
TEST_F(HousesTab, TheBidQuestionShowsTheLimitGroupedAndTheRentShortened)
{
    // The rents cover both forms: 9,999 is still written out, while larger amounts are shortened
    // to "15 k" or "10 kk". The last case rounds down, since 101 times 1.5 is 151.5 and shows as
    // 151.
    const struct {
        uint32_t houseId;
        double rentFactor;
        const char* rent;
    } cases[] = {
        { reedwaterManor, 1.0, "15 k" },
        { lanternRow10, 1.0, "9,999" },
        { harbourShop, 5000.0, "10 kk" },
        { lanternRow2, 1.5, "151" },
    };
    // The houses are auctioned from the start because the bid button has to show for each of them.
    reportHouses([&](cyclopedia::THousesStorage& houses) {
        for (const auto& entry : cases)
            houses.setHouseAuctioned(entry.houseId, "", false, 0, 0, 0, 0);
    });
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.houseId);
        // The login's rent factor.
        session->houses->setRentAdjustmentPercent(entry.rentFactor);
        ASSERT_NO_FATAL_FAILURE(findAndPickHouse(entry.houseId));
        // Choosing the town has scheduled a data request; it must be gone before the check that a
        // no sends nothing.
        ASSERT_NO_FATAL_FAILURE(forgetTownRequests());
        ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("houseBidButton")));
        ASSERT_NO_FATAL_FAILURE(typeInto(QStringLiteral("bidTextField"), QStringLiteral("1234567")));
        ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("confirmHouseActionButton")));
        const QString name = cyclopedia::getStaticHouseData(entry.houseId).name;
        // The typed limit is grouped but never shortened, unlike the rent, so the player confirms
        // the exact amount.
        EXPECT_EQ(askedQuestion(), QString("houses_action_confirm_bid_message %1 1,234,567 %2").arg(name, entry.rent));
        EXPECT_EQ(tab->pendingHouseAction().action, cyclopedia::EHouseAction::BID);
        EXPECT_EQ(tab->pendingHouseAction().houseId, entry.houseId);
        EXPECT_EQ(tab->pendingHouseAction().amount, 1234567U);
        ASSERT_NO_FATAL_FAILURE(answer(false));
        EXPECT_TRUE(session->sentHouseActions.empty()) << "a no sends nothing";
        // A no closes only the question and leaves the form open, so the form is cancelled before
        // the next house is picked.
        ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("cancelHouseActionButton")));
    }
    EXPECT_EQ(tab->pendingHouseAction().action, THousesInfoDialogController::noHouseAction);
}

// Follows the rent through three logins, both in the model's role and in the row's text, to show
// that a change of the percentage reaches houses that are already listed.
TEST_F(HousesTab, TheListShowsTheRentOfATournamentWorldsLogin)
{
    ASSERT_EQ(cyclopedia::getStaticHouseData(lanternRow2).rent, 101);
    ASSERT_NO_FATAL_FAILURE(findAndPickHouse(lanternRow2));
    // Searches the filtered rows for the house and returns 0 if it is not listed, a value that
    // matches none of the expected rents.
    const auto listedRent = [this] {
        for (int row = 0; row < tab->proxy().rowCount(); ++row) {
            const QModelIndex index = tab->proxy().index(row, 0);
            if (index.data(THousesModel::HouseIdRole).toUInt() == lanternRow2)
                return index.data(THousesModel::RentRole).toUInt();
        }
        return 0U;
    };
    // Polled because the row's text follows the model only after the event loop has run.
    const auto shownRent = [this](const char* rent) {
        return waitUntil([&] {
            return shownRowTexts(lanternRow2).join('\n').contains(qtTrId("houses_details_label_rent") + " " + rent);
        });
    };
    // Passes the message to the protocol handler as if it had arrived from the server, so the path
    // from the login to the listed rent is covered.
    const auto login = [this](pp::EWorldTournamentType tournament, uint32_t rentPercent) {
        pp::GameserverMessageLoginSuccess message;
        message.set_tournament_world_type(tournament);
        message.set_player_factor_percent(0);
        // Only a tournament world's login carries the rent percentage.
        if (tournament != pp::NO_TOURNAMENT_WORLD)
            message.set_cyclopedia_factor_percent(rentPercent);
        session->handler->handleLoginSuccessMessage(message);
    };
    EXPECT_EQ(listedRent(), 101U);
    EXPECT_TRUE(shownRent("101")) << shownRowTexts(lanternRow2).join('\n').toStdString();
    login(pp::TOURNAMENT_REGULAR, 150);
    EXPECT_EQ(listedRent(), 151U) << "101 at 150 %, truncated";
    EXPECT_TRUE(shownRent("151")) << shownRowTexts(lanternRow2).join('\n').toStdString();
    login(pp::TOURNAMENT_RESTRICTED_STORE, 20);
    // 101 at 20 % is 20.2, which is cut to 20. It is computed from the base rent; from the 151
    // shown before it would be 30.
    EXPECT_EQ(listedRent(), 20U);
    EXPECT_TRUE(shownRent("20")) << shownRowTexts(lanternRow2).join('\n').toStdString();
    login(pp::NO_TOURNAMENT_WORLD, 0);
    // This login carries no percentage, so the factor has to return to its full value and not stay
    // at the 20 of the login before.
    EXPECT_EQ(listedRent(), 101U) << "another world's login brings the full rent back";
    EXPECT_TRUE(shownRent("101")) << shownRowTexts(lanternRow2).join('\n').toStdString();
}

// Sends one day picked in the form itself and then two fixed days handed to the tab directly,
// comparing the sent seconds with times worked out independently of the tab.
TEST_F(HousesTab, APickedDayIsSentAsTenOClockBerlinTimeInWinterAndSummer)
{
    reportHouses(
        [](cyclopedia::THousesStorage& houses) { houses.setHouseRented(marketStreet, "Orla Venn", 0, true, 0, 0); });
    ASSERT_NO_FATAL_FAILURE(findAndPickHouse(marketStreet));
    ASSERT_NO_FATAL_FAILURE(forgetTownRequests());

    // The form offers the days of the coming month: the day after the one it proposes.
    ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("houseMoveOutButton")));
    QDate picked;
    ASSERT_NO_FATAL_FAILURE(raiseDayOffset(picked));
    ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("confirmHouseActionButton")));
    // Ten o'clock is taken in Berlin's zone, not the computer's, so the result is the same
    // wherever the test runs.
    const auto pickedTime
        = static_cast<uint32_t>(QDateTime(picked, QTime(10, 0), QTimeZone("Europe/Berlin")).toSecsSinceEpoch());
    EXPECT_EQ(askedQuestion(), "houses_action_confirm_move_out_message Market Street 1 " + housesTabShownDay(picked));
    EXPECT_EQ(tab->pendingHouseAction().date, pickedTime);
    ASSERT_NO_FATAL_FAILURE(answer(true));
    // The house data requests were dropped before the form was opened, so the one action left is
    // the move-out.
    ASSERT_EQ(session->sentHouseActions.size(), 1U);
    EXPECT_EQ(session->sentHouseActions[0].action(), protobuf::protocol::HOUSE_ACTION_MOVEOUT);
    EXPECT_EQ(session->sentHouseActions[0].house_id(), marketStreet);
    EXPECT_EQ(session->sentHouseActions[0].date(), pickedTime);
    EXPECT_FALSE(shown(QStringLiteral("houseActionForm"))->isVisible()) << "a yes closes the form";

    // A winter and a summer day are never both within the coming month: the form's day goes to the tab as it hands
    // it over.
    const struct {
        // The same local hour falls on different UTC hours: ten o'clock is 09:00 UTC in winter,
        // one hour ahead, and 08:00 UTC in summer, two hours ahead.
        QDate day;
        int utcHour;
        const char* zone;
    } cases[] = { { QDate(2027, 1, 15), 9, "CET" }, { QDate(2027, 7, 15), 8, "CEST" } };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.zone);
        session->sentHouseActions.clear();
        tab->onActionMoveOutClicked(entry.day);
        // The expected time is built from the UTC hour in the table, so an error in the zone
        // conversion cannot cancel itself out.
        const auto expected
            = static_cast<uint32_t>(QDateTime(entry.day, QTime(entry.utcHour, 0), Qt::UTC).toSecsSinceEpoch());
        EXPECT_EQ(tab->pendingHouseAction().date, expected);
        EXPECT_TRUE(askedQuestion().startsWith("houses_action_confirm_move_out_message Market Street 1 "));
        // The question must name the zone of the picked day, not that of the day on which the test
        // runs.
        EXPECT_TRUE(askedQuestion().endsWith(QString(" %1").arg(entry.zone))) << askedQuestion().toStdString();
        ASSERT_NO_FATAL_FAILURE(answer(true));
        ASSERT_EQ(session->sentHouseActions.size(), 1U);
        EXPECT_EQ(session->sentHouseActions[0].action(), protobuf::protocol::HOUSE_ACTION_MOVEOUT);
        EXPECT_EQ(session->sentHouseActions[0].house_id(), marketStreet);
        EXPECT_EQ(session->sentHouseActions[0].date(), expected);
    }
    session->sentHouseActions.clear();
    // The form always hands over a day; without one the tab asks nothing.
    tab->onActionMoveOutClicked(QDate());
    EXPECT_EQ(tab->pendingHouseAction().action, THousesInfoDialogController::noHouseAction) << "no day, no question";
    EXPECT_EQ(tab->confirmMessageBox()->getQmlItem(), nullptr);
}

// Runs six house actions through the same steps: report a state, pick the house, press the button,
// fill in the form, confirm and answer yes. Each must send one request with its own values.
TEST_F(HousesTab, EachActionIsSentOnceAfterYesWithItsValues)
{
    using Houses = cyclopedia::THousesStorage;
    // The house as the server reports it for each action's button to show.
    const auto auctioned = [](Houses& houses) { houses.setHouseAuctioned(marketStreet, "", false, 0, 0, 0, 0); };
    const auto ownRented = [](Houses& houses) { houses.setHouseRented(marketStreet, "Orla Venn", 0, true, 0, 0); };
    // Builds on the rented state, since a pending move-out belongs to a house that already has a
    // tenant.
    const auto movingOut = [&](Houses& houses) {
        ownRented(houses);
        houses.setHouseMoveOutPending(marketStreet, 1'800'000'000, 0);
    };
    const auto ownOffered = [&](Houses& houses) {
        ownRented(houses);
        houses.setHouseTransferPending(marketStreet, 0, "Tamsin Oakhollow", false, 500, false, 0, 0, 0);
    };
    // Differs from `ownOffered` in two flags: the house belongs to someone else and the offer is
    // meant for the player, which is what brings up the accept and reject buttons.
    const auto offeredToMe = [](Houses& houses) {
        houses.setHouseRented(marketStreet, "Orla Venn", 0, false, 0, 0);
        houses.setHouseTransferPending(marketStreet, 0, "Tamsin Oakhollow", false, 500, true, 0, 0, 0);
    };
    const struct {
        std::function<void(Houses&)> state;
        const char* button;
        std::function<void()> fill;
        pp_action action;
        // The bid of 9,000,000,000 exceeds the 32-bit limit of 4,294,967,295, so it arrives intact
        // only if the amount stays 64 bits wide from the text field to the message.
        uint64_t gold;
        std::string receiver;
    } cases[] = {
        { auctioned, "houseBidButton", [&] { typeInto("bidTextField", "9000000000"); },
            protobuf::protocol::HOUSE_ACTION_BID, 9000000000ULL, "" },
        { ownRented, "houseTransferButton",
            [&] {
                typeInto("newOwnerTextField", "Tamsin Oakhollow");
                typeInto("priceTextField", "750");
            },
            protobuf::protocol::HOUSE_ACTION_TRANSFER, 750, "Tamsin Oakhollow" },
        { movingOut, "houseCancelMoveOutButton", [] {}, protobuf::protocol::HOUSE_ACTION_CANCELMOVEOUT, 0, "" },
        { ownOffered, "houseCancelTransferButton", [] {}, protobuf::protocol::HOUSE_ACTION_CANCELTRANSFER, 0, "" },
        { offeredToMe, "houseAcceptTransferButton", [] {}, protobuf::protocol::HOUSE_ACTION_ACCEPTTRANSFER, 0, "" },
        { offeredToMe, "houseRejectTransferButton", [] {}, protobuf::protocol::HOUSE_ACTION_REJECTTRANSFER, 0, "" },
    };
    // Counts the signal across the cases, so the check at the end notices one that is emitted
    // twice or not at all.
    int confirmations = 0;
    QObject::connect(tab, &THousesInfoDialogController::houseActionConfirmed, [&] { ++confirmations; });
    ASSERT_NO_FATAL_FAILURE(chooseTown("Harrowmere"));
    for (const auto& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.action));
        // Each case starts from its own report, because the buttons on offer depend on the house's
        // state.
        reportHouses(entry.state);
        ASSERT_NO_FATAL_FAILURE(pickHouse(marketStreet));
        ASSERT_NO_FATAL_FAILURE(forgetTownRequests());
        ASSERT_NO_FATAL_FAILURE(clickShown(entry.button));
        // The actions without values pass an empty function here, so the steps are the same for
        // all six.
        ASSERT_NO_FATAL_FAILURE(entry.fill());
        ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("confirmHouseActionButton")));
        EXPECT_NE(askedQuestion(), QString());
        // Both the button and the form's confirmation have been clicked by now, and still only the
        // answer may send something.
        EXPECT_TRUE(session->sentHouseActions.empty()) << "nothing before the answer";
        ASSERT_NO_FATAL_FAILURE(answer(true));
        ASSERT_EQ(session->sentHouseActions.size(), 1U);
        const auto& sent = session->sentHouseActions[0];
        EXPECT_EQ(sent.action(), entry.action);
        EXPECT_EQ(sent.house_id(), marketStreet);
        EXPECT_EQ(sent.gold(), entry.gold);
        EXPECT_EQ(sent.receiver_name(), entry.receiver);
        // A yes also clears the pending action, so the same one cannot be sent again by a later
        // answer.
        EXPECT_EQ(tab->pendingHouseAction().action, THousesInfoDialogController::noHouseAction);
        EXPECT_FALSE(shown(QStringLiteral("houseActionForm"))->isVisible()) << "a yes closes the form";
        // The next case expects an empty list before its answer, so the request just checked is
        // removed.
        session->sentHouseActions.clear();
    }
    EXPECT_EQ(confirmations, 6);
}

// Uses names with tags and an ampersand, from the server and from the text field, and expects them
// escaped in the question, where they would otherwise change how the text is drawn.
TEST_F(HousesTab, NamesFromTheServerOrTypedEnterTheQuestionsAsText)
{
    using Houses = cyclopedia::THousesStorage;
    const auto offeredToMe = [](Houses& houses) {
        houses.setHouseRented(marketStreet, "<b>Sly</b> & Co", 0, false, 0, 0);
        houses.setHouseTransferPending(marketStreet, 0, "<i>Nib</i>", false, 2500, true, 0, 0, 0);
    };
    const auto ownRented
        = [](Houses& houses) { houses.setHouseRented(marketStreet, "<b>Sly</b> & Co", 0, true, 0, 0); };
    const auto ownOffered = [&](Houses& houses) {
        ownRented(houses);
        houses.setHouseTransferPending(marketStreet, 0, "<i>Nib</i>", false, 2500, false, 0, 0, 0);
    };
    ASSERT_NO_FATAL_FAILURE(chooseTown("Harrowmere"));
    // Brings up the question for a given state and button. The caller reads it and then uses
    // `answerNo`, which also closes the form so that the next state can be reported.
    const auto ask
        = [&](const std::function<void(Houses&)>& state, const char* button, const std::function<void()>& fill) {
              reportHouses(state);
              ASSERT_NO_FATAL_FAILURE(pickHouse(marketStreet));
              ASSERT_NO_FATAL_FAILURE(clickShown(button));
              ASSERT_NO_FATAL_FAILURE(fill());
              ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("confirmHouseActionButton")));
          };
    const auto answerNo = [&] {
        ASSERT_NO_FATAL_FAILURE(answer(false));
        ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("cancelHouseActionButton")));
    };

    ASSERT_NO_FATAL_FAILURE(ask(offeredToMe, "houseRejectTransferButton", [] {}));
    // The ampersand is escaped too, and just once: "&" becomes "&amp;", and the "&lt;" made from a
    // tag is not escaped a second time.
    EXPECT_EQ(askedQuestion(),
        "houses_action_confirm_reject_transfer_message Market Street 1 &lt;b&gt;Sly&lt;/b&gt; &amp; Co");
    ASSERT_NO_FATAL_FAILURE(answerNo());

    // Declared outside because the function that fills in the form sets it and the expected
    // question below needs the same day.
    QDate picked;
    ASSERT_NO_FATAL_FAILURE(ask(ownRented, "houseTransferButton", [&] {
        typeInto("newOwnerTextField", "<font color=red>Rue</font>");
        typeInto("priceTextField", "10");
        raiseDayOffset(picked);
    }));
    EXPECT_EQ(askedQuestion(),
        "houses_action_confirm_transfer_message Market Street 1 &lt;font color=red&gt;Rue&lt;/font&gt; "
            + housesTabShownDay(picked) + " 10");
    ASSERT_NO_FATAL_FAILURE(answerNo());

    ASSERT_NO_FATAL_FAILURE(ask(offeredToMe, "houseAcceptTransferButton", [] {}));
    // The question holds a date between the name and the price, so only its beginning and its end
    // are compared.
    EXPECT_TRUE(askedQuestion().startsWith("houses_action_confirm_accept_transfer_message Market Street 1 "
                                           "&lt;b&gt;Sly&lt;/b&gt; &amp; Co "));
    EXPECT_TRUE(askedQuestion().endsWith(" 2,500")) << askedQuestion().toStdString();
    ASSERT_NO_FATAL_FAILURE(answerNo());

    ASSERT_NO_FATAL_FAILURE(ask(ownOffered, "houseCancelTransferButton", [] {}));
    // Here the receiver's name is the last argument, whereas the questions about an offer to the
    // player name the present owner.
    EXPECT_TRUE(askedQuestion().endsWith(" &lt;i&gt;Nib&lt;/i&gt;")) << askedQuestion().toStdString();
    // The box does interpret tags, which is why the names need escaping at all; the item that
    // draws the message must receive the escaped form as well.
    EXPECT_TRUE(tab->confirmMessageBox()->useStyledText);
    QQuickItem* text = find(tab->confirmMessageBox()->getQmlItem(), QStringLiteral("messageDialogMessage"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->property("text").toString().contains("&lt;i&gt;Nib&lt;/i&gt;"));
}

// Hands results straight to the tab and reads the box's message, closing the box each time so that
// the next result opens a new one.
TEST_F(HousesTab, TheResultBoxNamesTheOutcomeAndTheReason)
{
    // These counts and limits supply the numbers in the message for bid error 13, which quotes
    // amounts.
    session->houses->setCharacterHousesInfo(0, 1, 1, 0);
    session->houses->setHousesLimits(3, 2, 1);
    // Error 0 means success. For a failed action the message joins its own failure text and the
    // reason with a line break; a data request has no text of its own, so only the reason is left,
    // or nothing at all. The bid with error 13 also covers both number forms: 1 takes the singular
    // and 3 the plural.
    const struct {
        cyclopedia::EHouseAction action;
        uint8_t error;
        bool outbidden;
        QString message;
    } cases[] = {
        { cyclopedia::EHouseAction::BID, 0, true, "houses_actions_bid_success_outbidden" },
        { cyclopedia::EHouseAction::BID, 0, false, "houses_actions_bid_success" },
        { cyclopedia::EHouseAction::ACCEPT_TRANSFER, 3, false,
            "houses_actions_accept_transfer_failed<br>houses_error_message_incoming_transfer3" },
        { cyclopedia::EHouseAction::CANCEL_MOVE_OUT, 28, false,
            "houses_actions_cancel_move_out_failed<br>houses_error_message_own_house28" },
        { cyclopedia::EHouseAction::BID, 13, false,
            "houses_actions_bid_failed<br>houses_error_message_bid13 1 houses_amount_singular 3 houses_amount_plural" },
        { cyclopedia::EHouseAction::REQUEST_HOUSE_DATA, 1, false, "<br>error_code_internal" },
        { cyclopedia::EHouseAction::REQUEST_HOUSE_DATA, 0, false, "" },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.message.toStdString());
        // The server's result of an action.
        tab->onRequestHouseActionResultDialog(marketStreet, entry.action, entry.error, entry.outbidden);
        QQuickItem* box = tab->resultMessageBox()->getQmlItem();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(housesTabFilled(box->property("message").toString()), entry.message);
        ASSERT_NO_FATAL_FAILURE(clickBoxButton(tab->resultMessageBox(), "ok"));
    }
    // The session ends before a result arrives.
    tab->setGameSession(nullptr);
    tab->onRequestHouseActionResultDialog(marketStreet, cyclopedia::EHouseAction::BID, 0, false);
    EXPECT_EQ(tab->resultMessageBox()->getQmlItem(), nullptr) << "without a storage nothing is shown";
}

// Starts from a zoomed view, another sort order and a state filter that hides the guild hall, so
// that opening the tab at the hall has to change each of them.
TEST_F(HousesTab, MakeHouseVisibleOpensTheListAtAGuildHallCentredAtHalfScale)
{
    auto* viewport = shown(QStringLiteral("housesInfoPage"))
                         ->findChild<qmlcomponents::TWorldMapCameraViewportQmlType*>(QStringLiteral("cameraViewport"));
    ASSERT_NE(viewport, nullptr);
    // Zoomed in on a house of a list ordered by rent, with only the auctioned houses then.
    ASSERT_NO_FATAL_FAILURE(findAndPickHouse(lanternRow2));
    ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("houseZoomInButton")));
    // Reaching scale 1.0 first matters: without it, the 0.5 expected later could simply be the
    // scale the view started with.
    ASSERT_TRUE(waitUntil([&] { return std::abs(viewport->getScaleFactor() - 1.0F) < 1e-4F; }))
        << viewport->getScaleFactor();
    ASSERT_NO_FATAL_FAILURE(chooseSortOrder("houses_sort_by_rent"));
    ASSERT_NO_FATAL_FAILURE(chooseState("houses_filter_auctioned"));
    // Records the flag at each change. The expected true and then false show that the list's own
    // selection is held off while the filters change and allowed again afterwards.
    std::vector<bool> selectDisabled;
    QObject::connect(tab, &THousesInfoDialogController::disableQmlSelectChanged,
        [&] { selectDisabled.push_back(tab->disableQmlSelect()); });

    // What the cyclopedia does when another screen opens it at the guild hall.
    tab->makeHouseVisible(guildHall);

    EXPECT_EQ(tab->proxy().townFilter(), "Harrowmere");
    EXPECT_EQ(tab->proxy().houseTypeFilter(), 1);
    // 5 is the filter for all states; with the auctioned one still set, the guild hall would have
    // no row to select.
    EXPECT_EQ(tab->proxy().stateFilter(), 5);
    EXPECT_EQ(tab->proxy().sortOrder(), 0);
    EXPECT_EQ(tab->currentHouseId(), guildHall);
    // Checked right after the call, so the flag has to be back at false before `makeHouseVisible`
    // returns.
    EXPECT_EQ(selectDisabled, (std::vector<bool> { true, false }));
    EXPECT_FLOAT_EQ(viewport->getScaleFactor(), 0.5F);
    const auto context = boost::get<THousesInfoCyclopediaContext>(tab->currentContext());
    // The centre is kept in pixels, with 32 for one field: field 32100 lies at 1,027,200 and field
    // 30900 at 988,800.
    EXPECT_EQ(context.center.x, 32100 * 32);
    EXPECT_EQ(context.center.y, 30900 * 32);
    EXPECT_EQ(context.center.z, 6);
    EXPECT_EQ(context.houseId, guildHall);
    // The window shows the same: the guild hall's row picked in its town's guild halls, of every state, by name.
    EXPECT_TRUE(waitUntil([&] {
        return shown(QStringLiteral("townFilterComboBox"))->property("displayText").toString() == "Harrowmere"
            && shown(QStringLiteral("guildHallRadioButton"))->property("checked").toBool()
            && shown(QStringLiteral("stateFitlerComboBox"))->property("displayText").toString()
            == qtTrId("houses_filter_all_states")
            && shown(QStringLiteral("sortOrderComboBox"))->property("displayText").toString()
            == qtTrId("houses_sort_by_name")
            && shown(QStringLiteral("houseDetails"))->isVisible();
    }));
    // Gives late reactions of the list to the new filters time to run; none of them may move the
    // selection away from the guild hall.
    testsupport::settleTimers(20);
    EXPECT_EQ(tab->currentHouseId(), guildHall);

    tab->makeHouseVisible(0);
    EXPECT_EQ(tab->currentHouseId(), guildHall) << "house 0 changes nothing";
    // A context that belongs to another tab is refused with an exception and not ignored.
    EXPECT_THROW(tab->restoreContext(TMapInfoCyclopediaContext {}), std::invalid_argument);

    // Drops whatever was published before, so the count below covers the click alone.
    published.clear();
    ASSERT_NO_FATAL_FAILURE(clickShown(QStringLiteral("houseShowOnMapButton")));
    ASSERT_EQ(published.size(), 1U);
    const auto* open = dynamic_cast<const input::TGameActionOpenCyclopedia*>(published[0].get());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getOpenKind(), 4);
    // The map is opened by field, so the pixel centre has been divided by 32 again; floor and
    // scale go along unchanged, and the map shows the same spot at the same size.
    EXPECT_EQ(open->getCoordinate(), worldmap::TWorldMapCoordinate(32100, 30900, 6));
    EXPECT_FLOAT_EQ(open->getMapScaleFactor(), 0.5F);
}

} // namespace
} // namespace quarn::gamewindow
