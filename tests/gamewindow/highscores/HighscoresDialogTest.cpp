// The highscores dialog with its real page against a session's highscores storage and handler.
#include "gamewindow/highscores/THighscoresDialogController.h"

#include "../DialogTestSupport.h"
#include "client/QmlModuleRegistration.h"
#include "game/IGameSession.h"
#include "highscores/THighscoresData.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "input/TGameActionOpenHighscoresDialog.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace quarn::gamewindow {
namespace {

namespace pp = protobuf::protocol;

// Gives the dialog a real storage and a real protocol handler, so a reply passed to the handler
// reaches the dialog by way of the storage, and requests can be caught at the handler's signal.
class THighscoresSession : public game::IGameSession {
public:
    std::shared_ptr<highscores::THighscoresStorage> getHighscoresStorage() const override { return storage; }
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler> getHighscoresProtocolMessageHandler() const override
    {
        return handler;
    }

    // Must stay declared before the handler, whose initialiser below is given this storage;
    // members are initialised in the order of their declaration.
    std::shared_ptr<highscores::THighscoresStorage> storage = std::make_shared<highscores::THighscoresStorage>();
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler> handler
        = std::make_shared<highscores::THighscoresProtocolMessageHandler>(storage);
};

// 2026-12-15 00:00:00 UTC.
constexpr int64_t highscoresNowSeconds = 1'797'292'800;

// Builds a full reply whose selections are the last vocation, the last category and the middle
// world. None of them is the first choice, so a dialog that ignored the selections would be
// noticed.
pp::GameserverMessageHighscores highscoresReply(uint32_t page, uint32_t totalPages)
{
    pp::GameserverMessageHighscores reply;
    reply.add_worlds("Dunmarrow");
    reply.add_worlds("Quellhaven");
    reply.add_worlds("Ysgarde");
    reply.set_selected_world("Quellhaven");
    // The selected vocation is sent as an id, and the dialog has to turn it into a position:
    // Druids is third in this list, so its index is 2.
    for (const auto& [id, name] : { std::pair { pp::VOCATION_FILTER_ANY, "All" },
             std::pair { pp::VOCATION_FILTER_KNIGHT, "Knights" }, std::pair { pp::VOCATION_FILTER_DRUID, "Druids" } }) {
        auto* vocation = reply.add_vocations();
        vocation->set_vocation(id);
        vocation->set_name(name);
    }
    reply.set_selected_vocation(pp::VOCATION_FILTER_DRUID);
    // The ids 0 and 9 differ from the positions 0 and 1, so mixing up a category's id with its
    // index fails a test.
    for (const auto& [id, name] : { std::pair { 0, "Experience" }, std::pair { 9, "Fishing" } }) {
        auto* category = reply.add_categories();
        category->set_category_id(id);
        category->set_name(name);
    }
    reply.set_selected_category(9);
    reply.add_selected_world_types(pp::OPTIONAL_PVP);
    reply.add_selected_world_types(pp::RETRO_OPEN_PVP);
    reply.set_current_page(page);
    reply.set_total_pages(totalPages);
    // The second name contains markup on purpose, for the check that server names are shown as
    // plain text.
    const char* names[] = { "Tobin Vale", "<b>Rook</b>", "Mirelle Ashgrove" };
    for (uint32_t i = 0; i < 3; ++i) {
        pp::HighscoreEntry* entry = reply.add_entries();
        // Ranks run on over pages of 20: on page 2 the three entries get 21, 22 and 23.
        entry->set_rank((page - 1) * 20 + i + 1);
        entry->set_name(names[i]);
        entry->set_vocation(pp::VOCATION_DRUID);
        entry->set_world("Quellhaven");
        entry->set_level(100 - i);
        entry->set_is_own_character(i == 2);
        entry->set_score(1'000'000 - i);
    }
    // Counted from zero, so this names the third entry, the same one that is marked as the own
    // character.
    reply.set_selected_index(2);
    reply.set_value_type(pp::HIGHSCORES_SKILL_LEVEL);
    // Despite the field's name, this is the moment of the last update, 90 seconds before the fake
    // clock's time, and not an age.
    reply.set_data_age_seconds(static_cast<uint32_t>(highscoresNowSeconds - 90));
    return reply;
}

class HighscoresDialog : public ::testing::Test {
protected:
    HighscoresDialog()
    {
        client::registerQmlComponentTypes();
        window.resize(1000, 800);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        // Keeps a copy of every request at the point where the handler sends it. It is connected
        // before the session is handed to the dialog, so no request can be missed.
        QObject::connect(session->handler.get(),
            &highscores::THighscoresProtocolMessageHandler::sendHighscoresMessage,
            [this](const pp::GameclientMessageHighscores& message) { sent.push_back(message); });
        dialog.setGameSession(session);
    }

    // Null while the page is closed as well as when no item has that name, since value(0) on an
    // empty list gives a null pointer.
    QQuickItem* pageItem(const char* name) const
    {
        return dialog.getQmlItem() ? dialogtest::findItems(dialog.getQmlItem(), QString::fromLatin1(name)).value(0)
                                   : nullptr;
    }

    // Brings the page into its normal state: the open action sends the first request, the reply
    // ends the loading and the queued events settle the bindings. Clearing the list last means a
    // test sees only the requests it causes itself.
    void openWithReply(uint32_t page, uint32_t totalPages)
    {
        dialog.handleGameAction(std::make_shared<input::TGameActionOpenHighscoresDialog>());
        session->handler->handleHighscoresMessage(highscoresReply(page, totalPages));
        QCoreApplication::processEvents();
        sent.clear();
    }

    testsupport::TIdTranslator translator;
    // The fake clock counts in nanoseconds, hence the factor of a thousand million; the product
    // still fits a signed 64-bit number.
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(highscoresNowSeconds * 1'000'000'000);
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    std::vector<pp::GameclientMessageHighscores> sent;
    std::shared_ptr<THighscoresSession> session = std::make_shared<THighscoresSession>();
    // Comes last because it is built from the engine, the window and the clock, and has to be gone
    // before they are destroyed.
    THighscoresDialogController dialog { &engine, window.contentItem(), clock };
};

TEST_F(HighscoresDialog, OpeningAsksForTheOwnWorldAndTheReplySelectsItsFilters)
{
    // The neighbouring action number must neither open the page nor send a request.
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(284));
    EXPECT_EQ(dialog.getQmlItem(), nullptr) << "only action 285 opens the page";
    EXPECT_TRUE(sent.empty());

    dialog.handleGameAction(std::make_shared<input::TGameActionOpenHighscoresDialog>());
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request(), pp::HIGHSCORES_REQUEST_REGULAR);
    // Before any reply there is no list of worlds to choose from, so the first request uses this
    // fixed word in place of a world name.
    EXPECT_EQ(sent[0].world_name(), "OWN");
    EXPECT_EQ(sent[0].vocation_filter(), pp::VOCATION_FILTER_ANY);
    EXPECT_EQ(sent[0].category(), 0);
    EXPECT_EQ(sent[0].page(), 1u);
    EXPECT_EQ(sent[0].world_types_size(), 0);
    EXPECT_EQ(sent[0].entries_per_page(), 20u);
    EXPECT_TRUE(dialog.showLoadingComponent());
    EXPECT_TRUE(pageItem("highscoresLoadingImage")->isVisible());
    EXPECT_FALSE(pageItem("highscoresSubmitButton")->isEnabled()) << "nothing is asked for while loading";

    // Created after the page was opened, so the count below covers the reply alone: selecting the
    // world must signal once, not once for each filter that is filled.
    QSignalSpy worldChanged(&dialog, &THighscoresDialogController::indexOfSelectedWorldChanged);
    session->handler->handleHighscoresMessage(highscoresReply(1, 4));
    QCoreApplication::processEvents();

    EXPECT_FALSE(dialog.showLoadingComponent());
    EXPECT_TRUE(dialog.dataAvailable());
    EXPECT_EQ(dialog.availableWorlds(), (QStringList { "highscores_worlds_all %1 %2 %3", "Dunmarrow", "Quellhaven",
                                            "Ysgarde" }));
    // The entry for all worlds stands in front and moves the server's worlds up by one: Quellhaven
    // is at 1 in the reply and at 2 here. Vocations and categories have no such extra entry.
    EXPECT_EQ(dialog.indexOfSelectedWorld(), 2) << "the world's position after \"all worlds\"";
    EXPECT_EQ(worldChanged.count(), 1);
    EXPECT_EQ(dialog.availableVocations(), (QStringList { "All", "Knights", "Druids" }));
    EXPECT_EQ(dialog.indexOfSelectedVocation(), 2);
    EXPECT_EQ(dialog.availableCategories(), (QStringList { "Experience", "Fishing" }));
    EXPECT_EQ(dialog.indexOfSelectedCategory(), 1);
    EXPECT_EQ(dialog.valueType(), THighscoresDialogController::Skill);
    EXPECT_EQ(dialog.selectedWorldTypes(), (std::vector<int32_t> { 1, 3 }));
    EXPECT_EQ(pageItem("highscoresWorldComboBox")->property("currentIndex").toInt(), 2);
    EXPECT_EQ(pageItem("highscoresPageText")->property("text").toString(), "count_slash_total 1 4 %3");
    EXPECT_TRUE(pageItem("highscoresSubmitButton")->isEnabled());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(HighscoresDialog, EachPagingButtonSendsTheSelectedFiltersOnlyWhileItsPageExists)
{
    // On page 1 of 4 the backward buttons are off and the forward ones are on.
    openWithReply(1, 4);
    EXPECT_FALSE(pageItem("highscoresPreviousPageButton")->isEnabled());
    EXPECT_FALSE(pageItem("highscoresFirstPageButton")->isEnabled());
    EXPECT_TRUE(pageItem("highscoresNextPageButton")->isEnabled());
    // Called directly, past the disabled button, to show that the controller checks the page range
    // itself.
    dialog.onClickedPreviousPage();
    EXPECT_TRUE(sent.empty()) << "there is no page before the first";
    EXPECT_FALSE(dialog.showLoadingComponent()) << "a request that is not sent does not wait";

    // Index 3 is Ysgarde, as index 0 stands for all worlds. Vocation 1 is Knights and category 0
    // has the id 0, as the request below confirms.
    dialog.setIndexOfSelectedWorld(3);
    dialog.setIndexOfSelectedVocation(1);
    dialog.setIndexOfSelectedCategory(0);
    EXPECT_TRUE(sent.empty()) << "choosing a filter sends nothing";
    dialog.onClickedNextPage();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(dialog.showLoadingComponent());
    EXPECT_EQ(sent[0].request(), pp::HIGHSCORES_REQUEST_REGULAR);
    EXPECT_EQ(sent[0].page(), 2u);
    EXPECT_EQ(sent[0].world_name(), "Ysgarde");
    EXPECT_EQ(sent[0].vocation_filter(), pp::VOCATION_FILTER_KNIGHT);
    EXPECT_EQ(sent[0].category(), 0);
    ASSERT_EQ(sent[0].world_types_size(), 2);

    // This reply moves the dialog to the last page and also replaces the filters chosen above with
    // its own.
    session->handler->handleHighscoresMessage(highscoresReply(4, 4));
    sent.clear();
    dialog.onClickedNextPage();
    EXPECT_TRUE(sent.empty()) << "there is no page after the last";
    // Four requests follow without a reply in between, so each is worked out from the shown page
    // 4: previous gives 3, last 4 and first 1. The request for the own place carries the shown
    // page unchanged.
    dialog.onClickedPreviousPage();
    dialog.onClickedLastPage();
    dialog.onClickedFirstPage();
    dialog.onClickedShowMyPlaceButton();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].page(), 3u);
    EXPECT_EQ(sent[1].page(), 4u);
    EXPECT_EQ(sent[2].page(), 1u);
    EXPECT_EQ(sent[3].request(), pp::HIGHSCORES_REQUEST_OWNCHARACTER);
    EXPECT_EQ(sent[3].page(), 4u);
    EXPECT_EQ(sent[3].world_types_size(), 0) << "the own place is looked up without world types";
    EXPECT_EQ(sent[3].world_name(), "Quellhaven") << "the reply selected the filters again";
    EXPECT_EQ(sent[3].vocation_filter(), pp::VOCATION_FILTER_DRUID);
    EXPECT_EQ(sent[3].category(), 9);
}

TEST_F(HighscoresDialog, WorldTypesToggleIntoTheNextRequestAndValuesOutsideTheFiveAreIgnored)
{
    openWithReply(1, 4);
    // Toggling the same type twice leaves the selection as it was.
    dialog.toggleSelectedWorldType(2);
    dialog.toggleSelectedWorldType(2);
    EXPECT_EQ(dialog.selectedWorldTypes(), (std::vector<int32_t> { 1, 3 }));
    // Starting from 1 and 3, this removes 1 and adds 2. The request then lists 3 before 2, so a
    // newly chosen type goes to the end and the order is not sorted.
    dialog.toggleSelectedWorldType(1);
    dialog.toggleSelectedWorldType(2);
    // The model has five rows, 0 to 4, so 5 is the first value past the end and -1 lies just below
    // the start.
    for (const int outside : { 5, 7, -1, 1000 })
        dialog.toggleSelectedWorldType(outside);
    EXPECT_TRUE(sent.empty()) << "toggling sends nothing";

    dialog.applyFilters();

    ASSERT_EQ(sent.size(), 1u);
    // Applying the filters starts again at the first page.
    EXPECT_EQ(sent[0].page(), 1u);
    ASSERT_EQ(sent[0].world_types_size(), 2);
    EXPECT_EQ(sent[0].world_types(0), pp::RETRO_OPEN_PVP);
    EXPECT_EQ(sent[0].world_types(1), pp::HARDCORE_PVP);
    auto* model = qobject_cast<QAbstractItemModel*>(dialog.worldTypeModel());
    ASSERT_NE(model, nullptr);
    // Checks the model against Qt's rules for item models; in this mode a breach ends the test
    // program at once.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 5);
    // Type 1 was just switched off and type 2 on, yet the model still shows 1 as checked and 2 as
    // not. It follows the last reply and changes with the next one, not with each toggle.
    EXPECT_TRUE(model->index(1, 0).data(259).toBool()) << "the check boxes show the shown list's types";
    EXPECT_FALSE(model->index(2, 0).data(259).toBool());
    EXPECT_EQ(model->index(4, 0).data(258).toString(), "highscores_world_pvp_retro_hardcore %1 %2 %3");
}

TEST_F(HighscoresDialog, AnUnofferedSelectionFallsBackToTheFirstChoice)
{
    // Opening with a normal reply first puts the three indexes at 2, 1 and 2, so ending at 0
    // proves a real fallback and not merely an untouched start value.
    openWithReply(1, 4);
    pp::GameserverMessageHighscores reply = highscoresReply(1, 4);
    reply.set_selected_vocation(pp::VOCATION_FILTER_SORCERER);
    reply.set_selected_category(77);
    reply.set_selected_world("Nowhere");
    session->handler->handleHighscoresMessage(reply);
    EXPECT_EQ(dialog.indexOfSelectedVocation(), 0);
    EXPECT_EQ(dialog.indexOfSelectedCategory(), 0);
    EXPECT_EQ(dialog.indexOfSelectedWorld(), 0);

    reply.set_selected_world("");
    session->handler->handleHighscoresMessage(reply);
    EXPECT_EQ(dialog.indexOfSelectedWorld(), 0) << "an empty world is the list of all worlds";
}

TEST_F(HighscoresDialog, TheListsAgeIsShownInSecondsOrMinutesWithoutWrappingOrGoingBelowZero)
{
    struct TAgeCase {
        const char* name;
        int64_t ageSeconds;
        QString expected;
    };
    // 90 seconds are one and a half minutes and round up to 2. Sixty days are 5,184,000 seconds,
    // or 86,400 minutes, shown without wrapping or changing to a larger unit. A stamp an hour
    // ahead gives a negative age, which is shown as 0 seconds.
    const std::vector<TAgeCase> cases {
        { "45 s", 45, "time_seconds_plural 45 %2 %3" },
        { "90 s", 90, "time_minutes 2 %2 %3" },
        { "60 days", 60 * 86400, "time_minutes 86400 %2 %3" },
        { "stamped in the future", -3600, "time_seconds_plural 0 %2 %3" },
    };
    openWithReply(1, 4);
    for (const TAgeCase& age : cases) {
        SCOPED_TRACE(age.name);
        // Written straight into the storage, without a reply or a signal, so the text has to be
        // worked out anew from the clock each time it is read.
        session->storage->lastUpdate = static_cast<uint32_t>(highscoresNowSeconds - age.ageSeconds);
        // The age is a translated text that becomes the first argument of the outer one. The
        // unfilled markers appear twice because each of the two texts leaves its second and third
        // argument open.
        EXPECT_EQ(dialog.dataActualisationText(), "highscores_refreshtext " + age.expected + " %2 %3");
    }
    dialog.setGameSession(nullptr);
    EXPECT_EQ(dialog.dataActualisationText(), QString());
}

TEST_F(HighscoresDialog, ADatabaseErrorShowsNoDataAndAMissingOwnCharacterKeepsTheShownList)
{
    openWithReply(2, 4);
    // The address is kept to show that after the refusal the dialog still offers the very same
    // data object, not a rebuilt one with equal contents.
    const QObject* shownData = dialog.highscoreData();
    ASSERT_NE(shownData, nullptr);

    dialog.onClickedShowMyPlaceButton();
    EXPECT_TRUE(dialog.showLoadingComponent());
    // Carries an error code and no entries. Treating it as an ordinary reply would empty the list
    // and lose the page number.
    pp::GameserverMessageHighscores notListed;
    notListed.set_error_code(pp::HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE);
    session->handler->handleHighscoresMessage(notListed);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.showLoadingComponent()) << "the page does not stay disabled";
    EXPECT_TRUE(dialog.dataAvailable());
    EXPECT_EQ(dialog.highscoreData(), shownData);
    EXPECT_EQ(dialog.selectedPage(), 2);
    EXPECT_TRUE(pageItem("highscoresShowMeButton")->isEnabled());
    EXPECT_TRUE(pageItem("highscoresPreviousPageButton")->isEnabled());

    // A new request puts the page back into its loading state, so the failure that follows has a
    // wait to end.
    dialog.applyFilters();
    pp::GameserverMessageHighscores failed;
    failed.set_error_code(pp::HIGHSCORES_CONNECTION_OR_DATABASE_ERROR);
    session->handler->handleHighscoresMessage(failed);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.showLoadingComponent());
    EXPECT_FALSE(dialog.dataAvailable());
    EXPECT_TRUE(pageItem("highscoresNoDataText")->isVisible());
    EXPECT_FALSE(pageItem("highscoresTableRows")->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(HighscoresDialog, TheTableShowsServerNamesAsPlainTextTheOwnRowInTheOnlineColourAndKeepsTheNamedRow)
{
    openWithReply(1, 4);
    window.show();
    QCoreApplication::processEvents();
    auto* rows = pageItem("highscoresTableRows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->property("count").toInt(), 3);
    EXPECT_EQ(rows->property("currentIndex").toInt(), 2) << "the row the server names is selected";
    // Simulates a selection from outside the server's reply. Once the events are handled, the
    // table must be back on row 2.
    rows->setProperty("currentIndex", 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows->property("currentIndex").toInt(), 2) << "the player selects nothing";

    // Maps each shown text to its colour. A text that occurs in several rows, such as the world,
    // keeps just the last colour found, so the checks below use texts that belong to a single row.
    std::map<QString, QColor> colours;
    bool rookIsPlain = false;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        // The class of QML text items is not part of Qt's public interface, so it is recognised by
        // name instead of by a cast.
        if (item->inherits("QQuickText")) {
            const QString text = item->property("text").toString();
            colours[text] = item->property("color").value<QColor>();
            if (text == "<b>Rook</b>")
                rookIsPlain = item->property("textFormat").toInt() == 0;
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(rows);
    EXPECT_TRUE(rookIsPlain) << "a name from the server never becomes markup";
    EXPECT_EQ(colours["Mirelle Ashgrove"], QColor("#60f860"));
    // The third entry scores 1,000,000 minus 2, shown with a thousands separator.
    EXPECT_EQ(colours["999,998"], QColor("#60f860")) << "the own row's score";
    EXPECT_EQ(colours["Tobin Vale"], QColor("#d8d8d8"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// A loyalty title is read whole in its column; one longer than any the column was made for still shows whole in
// its cell's tooltip.
TEST_F(HighscoresDialog, ALoyaltyTitleShowsWholeOrInItsTooltip)
{
    // Opened by hand and not through openWithReply, because the reply has to carry the titles and
    // the flag that shows their column.
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenHighscoresDialog>());
    pp::GameserverMessageHighscores reply = highscoresReply(1, 1);
    reply.set_show_loyalty_title(true);
    reply.mutable_entries(0)->set_loyalty_title("Keeper of the Lanterns");
    reply.mutable_entries(1)->set_loyalty_title("Keeper of the Lanterns of the Sunken Ashfen Marsh and its Mill");
    session->handler->handleHighscoresMessage(reply);
    window.show();
    QCoreApplication::processEvents();
    auto* rows = pageItem("highscoresTableRows");
    ASSERT_NE(rows, nullptr);
    // Finds the cell by its full text: the text property keeps the whole title even when the
    // display cuts it short.
    std::map<QString, QQuickItem*> cells;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->inherits("QQuickText"))
            cells[item->property("text").toString()] = item;
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(rows);
    QQuickItem* title = cells["Keeper of the Lanterns"];
    QQuickItem* longTitle = cells["Keeper of the Lanterns of the Sunken Ashfen Marsh and its Mill"];
    ASSERT_TRUE(title && longTitle);
    EXPECT_FALSE(title->property("truncated").toBool());
    // The tooltip check below would be pointless if the long title fitted its column, so this is
    // asserted first.
    ASSERT_TRUE(longTitle->property("truncated").toBool());
    // The text of the cell's attached ToolTip, whose type is the C++ base of the style's ToolTip document.
    QQmlComponent component(&engine);
    component.setData("import QtQuick.Controls 2.15\nToolTip {}", QUrl());
    const std::unique_ptr<QObject> toolTip(component.create());
    ASSERT_NE(toolTip, nullptr);
    const QMetaObject* type = toolTip->metaObject();
    // A type defined by a QML document has a generated class name containing "_QML". The attached
    // property belongs to the C++ class beneath, so the loop climbs to the first class without
    // that mark.
    while (type->superClass() && QByteArray(type->className()).contains("_QML"))
        type = type->superClass();
    const QQmlAttachedPropertiesFunc attached = qmlAttachedPropertiesFunction(longTitle, type);
    // The last argument forbids creating the attached object. A null result therefore means that
    // the cell never declared a tooltip, where creating one would hide its absence.
    QObject* tip = attached ? qmlAttachedPropertiesObject(longTitle, attached, false) : nullptr;
    ASSERT_NE(tip, nullptr) << "the cut title explains itself";
    EXPECT_EQ(tip->property("text").toString(), longTitle->property("text").toString());
}

TEST_F(HighscoresDialog, ANewSessionClosesThePageAndWithoutASessionNothingIsSent)
{
    openWithReply(1, 4);
    // Set up while the page is open, so the one signal counted below comes from losing the
    // session.
    QSignalSpy closed(&dialog, &THighscoresDialogController::dialogClosed);
    dialog.setGameSession(nullptr);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    // With no session there is no list to point into, so the index is -1, unlike the 0 used when a
    // selection is not offered. The other values fall back to empty or zero as well.
    EXPECT_EQ(dialog.indexOfSelectedWorld(), -1);
    EXPECT_TRUE(dialog.selectedWorldTypes().empty());
    EXPECT_TRUE(dialog.availableWorlds().isEmpty());
    EXPECT_EQ(dialog.selectedPage(), 0);
    EXPECT_EQ(dialog.totalPages(), 0);
    EXPECT_EQ(dialog.valueType(), THighscoresDialogController::Points);
    EXPECT_FALSE(dialog.showLoyaltyTitle());

    dialog.handleGameAction(std::make_shared<input::TGameActionOpenHighscoresDialog>());
    // Both calls would send a request if a session were present; without one they must do nothing,
    // while the page stays open in its loading state.
    dialog.applyFilters();
    dialog.onClickedLastPage();
    EXPECT_NE(dialog.getQmlItem(), nullptr) << "the page opens, waiting";
    EXPECT_TRUE(sent.empty());
    // The fixture still holds the old session, so its handler and storage go on working. The reply
    // fills that storage, and a connection left over from before would end the loading state here.
    session->handler->handleHighscoresMessage(highscoresReply(1, 4));
    EXPECT_TRUE(dialog.showLoadingComponent()) << "the old session's storage no longer reaches the dialog";
}

} // namespace
} // namespace quarn::gamewindow
