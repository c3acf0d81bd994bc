// The analysers in the sidebars of the game window under the test's X server, filled from the real storages of a hunt:
// the selector, the hunting session and the party hunt analyser (the killed monster and the party's members drawn in
// lines as high as their font; kept as analysers.png in the test's build directory), and the loot, waste, impact,
// damage input analysers with the loot and imbuement trackers (kept as analysers-figures.png); the damage input's
// total under both of its ranges.
#include "client/SidebarRegistries.h"
#include "gamewindow/analysers/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "gamewindow/map/TMapWindowController.h"
#include "input/TGameActionToggleWidget.h"
#include "shared/ImageProviders.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/GameWindowTestSupport.h"
#include "../../gamewindow/analysers/AnalyserTestSupport.h"
#include "../../gamewindow/sidebar/BattleListTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"
#include "support/EventLoopWait.h"

#include "QuarnBuildPaths.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFontMetricsF>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using config::EWidgetType;

namespace analysersscreenshottest {

class AnalysersWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    AnalysersWindow()
        : TDialogWindowTest(QSize(1280, 800))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        input::registerGameActionMetaType();
        quarn::shared::registerImageProviders(&engine);
        TContextMenuController::instance()
            = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
        fixture.controller->showGameScreen();
        mapWindow = std::make_unique<TMapWindowController>(fixture.controller->mapWindowPane(), fixture.options, mouse);
        sidebars = std::make_shared<TSidebarManager>(&engine, fixture.item("rightSidebarPlaceholder"),
            fixture.item("rightSidebarManager"), fixture.item("leftSidebarPlaceholder"),
            fixture.item("leftSidebarManager"));
        QObject::connect(mapWindow.get(), &TMapWindowController::unusedWidthChanged, sidebars.get(),
            &TSidebarManager::onUnusedWidthChanged);
        widgets = std::make_unique<TSidebarWidgetsManager>(sidebars, TLayoutContainerWindows {}, mouse, nullptr,
            fixture.options, nullptr, nullptr, fixture.controller->getGameWindowItem(), client::sidebarWidgetKinds(),
            client::serverOpenedWidgetKinds());
        QObject::connect(widgets.get(), &TSidebarWidgetsManager::publishGameAction, widgets.get(),
            &TSidebarWidgetsManager::handleGameAction);
        premium->setPremiumData(true, 0);
        widgets->setPremiumTimeStorage(premium);
        session->tracking->setPremiumTimeStorage(premium);
        session->configuration->loadCharacterConfiguration(7);
        mapWindow->onUnusedWidthChanged();
        widgets->setGameSession(session);
        hunt();
        // The selector comes from the button bar, which this window does not hold; the player opens the two analysers
        // by their buttons in it.
        widgets->handleGameAction(input::makeToggleWidgetGameAction(EWidgetType::ANALYTICS_SELECTOR));
        for (const auto& [button, kind] :
            { std::pair("huntingSessionAnalyserButtonClicked", EWidgetType::HUNTING_SESSION_ANALYSER),
                std::pair("partyHuntAnalyserButtonClicked", EWidgetType::PARTY_HUNT_ANALYSER) })
            ASSERT_NO_FATAL_FAILURE(clickToOpen(button, kind));
        QTest::qWait(200);
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&english);
        TContextMenuController::instance().reset();
        TDialogWindowTest::TearDown();
    }

    // The selector's button named `button` clicked once the column has placed it; the widget of `kind` opens.
    void clickToOpen(const char* button, EWidgetType kind)
    {
        TSidebarWidgetControllerBase* selector = widgets->openWidget(EWidgetType::ANALYTICS_SELECTOR);
        ASSERT_TRUE(selector && selector->widgetQuickItem());
        QQuickItem* item = find(selector->widgetQuickItem(), QLatin1String(button));
        ASSERT_NE(item, nullptr) << button;
        ASSERT_TRUE(waitUntilPlaced(item)) << button;
        click(item);
        ASSERT_TRUE(testsupport::waitUntil([&] { return widgets->openWidget(kind) != nullptr; }, 5000)) << button;
    }

    // The widget of `kind` closed by the close button on its caption bar.
    void clickToClose(EWidgetType kind)
    {
        TSidebarWidgetControllerBase* widget = widgets->openWidget(kind);
        ASSERT_TRUE(widget && widget->widgetQuickItem()) << static_cast<int>(kind);
        QQuickItem* close = find(widget->widgetQuickItem(), QStringLiteral("sidebarWidgetCloseButton"));
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(waitUntilPlaced(close)) << static_cast<int>(kind);
        click(close);
        ASSERT_TRUE(testsupport::waitUntil([&] { return widgets->openWidget(kind) == nullptr; }, 5000))
            << static_cast<int>(kind);
    }

    void hunt()
    {
        const int64_t start = analysertest::startMs;
        session->huntingSession->update(start);
        session->huntingSession->update(start + 20 * 60'000);
        session->huntingSession->addKilledMonster(QStringLiteral("mossback rat"));
        session->progress->onExperienceGained(800, 1040, ::shared::TMilliseconds(start + 20 * 60'000));
        session->impact->addDamage(2300, 0, start + 20 * 60'000);
        session->impact->update(start + 20 * 60'000 + 1000);
        session->player->setPartyFlag(4);
        session->partyHunt->setPartyMembers({ { session->player->getId(), {}, true, 1400, 120, 0, 5200, 300 },
                                                { 21, {}, true, 900, 80, 0, 3100, 2600 } },
            { { session->player->getId(), "Corvin Ashgrove" }, { 21, "Wendeline Marsh" } });
        session->partyHunt->setPartyLeaderID(session->player->getId());
    }

    // The visible item named `name` whose text holds `text`, within the widget of `kind`.
    QQuickItem* line(EWidgetType kind, const char* name, const QString& text) const
    {
        TSidebarWidgetControllerBase* widget = widgets->openWidget(kind);
        if (!widget || !widget->widgetQuickItem())
            return nullptr;
        for (QQuickItem* item : dialogtest::findItems(widget->widgetQuickItem(), QLatin1String(name)))
            if (item->isVisible() && item->property("text").toString().contains(text))
                return item;
        return nullptr;
    }

    // The content height the widget shows, within what its column gives it.
    static int shownContentHeight(const TSidebarWidgetControllerBase* widget)
    {
        return widget->widgetQuickItem()->property("shownContentHeight").toInt();
    }

    // The widgets that lie, wholly or in part, under the scroll bar of the column that holds them.
    std::string widgetsUnderTheScrollBar() const
    {
        std::string under;
        for (const auto& sidebar : sidebars->sidebars()) {
            QQuickItem* column = sidebar.second->sidebarQuickItem();
            QQuickItem* bar = dialogtest::findItems(column, QStringLiteral("sidebarLowerScrollBar")).value(0);
            if (!bar || !bar->isVisible())
                continue;
            const QRectF barArea = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
            for (QQuickItem* widget : sidebar.second->lowerPane()->childItems())
                if (widget->isVisible()
                    && widget->mapRectToScene(QRectF(0, 0, widget->width(), widget->height())).intersects(barArea))
                    under += widget->property("caption").toString().toStdString() + "; ";
        }
        return under;
    }

    gamewindowtest::TGameWindowFixture fixture { engine, window };
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouse = sidebartest::makeBattleListMouseMapper();
    std::shared_ptr<game::TPremiumTimeStorage> premium = std::make_shared<game::TPremiumTimeStorage>(fixture.clock);
    std::shared_ptr<analysertest::TImbuedAnalyserSession> session
        = std::make_shared<analysertest::TImbuedAnalyserSession>(fixture.clock);
    std::unique_ptr<TMapWindowController> mapWindow;
    std::shared_ptr<TSidebarManager> sidebars;
    std::unique_ptr<TSidebarWidgetsManager> widgets;
    QTranslator english;
};

TEST_F(AnalysersWindow, TheThreeAnalysersStandInTheColumnsWithTheHuntsFigures)
{
    std::vector<QRect> columns;
    for (const auto& sidebar : sidebars->sidebars())
        columns.push_back(sceneRect(sidebar.second->sidebarQuickItem()));
    for (const EWidgetType kind :
        { EWidgetType::ANALYTICS_SELECTOR, EWidgetType::HUNTING_SESSION_ANALYSER, EWidgetType::PARTY_HUNT_ANALYSER }) {
        SCOPED_TRACE(static_cast<int>(kind));
        TSidebarWidgetControllerBase* widget = widgets->openWidget(kind);
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->widgetQuickItem(), nullptr);
        EXPECT_TRUE(widget->widgetQuickItem()->isVisible());
        const QRect area = sceneRect(widget->widgetQuickItem());
        EXPECT_TRUE(std::any_of(columns.begin(), columns.end(), [&](const QRect& column) {
            return column.contains(area);
        })) << "in a column";
    }
    auto* selector
        = dynamic_cast<TAnalyticsSelectorWidgetController*>(widgets->openWidget(EWidgetType::ANALYTICS_SELECTOR));
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->huntingSessionAnalyserVisible());
    EXPECT_TRUE(selector->partyHuntAnalyserVisible());

    QQuickItem* kill = line(EWidgetType::HUNTING_SESSION_ANALYSER, "huntingSessionLine", "mossback rat");
    QQuickItem* member = line(EWidgetType::PARTY_HUNT_ANALYSER, "partyHuntMemberName", "Wendeline Marsh");
    ASSERT_NE(kill, nullptr);
    ASSERT_NE(member, nullptr);
    QImage picture;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        picture = window.grabWindow();
        return !picture.isNull()
            && gamewindowuitest::pixelsNear(picture, sceneRect(kill), qRgb(255, 255, 255), 60) > 10;
    })) << "the kill is drawn";
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("analysers.png"));
    EXPECT_GT(gamewindowuitest::pixelsNear(picture, sceneRect(member), qRgb(255, 255, 255), 60), 10)
        << "the member is drawn";
    for (QQuickItem* text : { kill, member })
        EXPECT_GE(text->height() + 0.5, QFontMetricsF(text->property("font").value<QFont>()).height())
            << "a line as high as its font";
}

TEST_F(AnalysersWindow, TheLootWasteImpactDamageAndTrackerWidgetsShowTheHuntsFigures)
{
    // The widgets as the player reads them: their lines are laid out for the English words.
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
    // The three analysers of the set-up make room for the others.
    for (const EWidgetType kind :
        { EWidgetType::PARTY_HUNT_ANALYSER, EWidgetType::HUNTING_SESSION_ANALYSER, EWidgetType::ANALYTICS_SELECTOR })
        ASSERT_NO_FATAL_FAILURE(clickToClose(kind));
    const uint16_t firstType = analysertest::TAnalyserAppearances::firstType;
    const auto stack = [&](uint16_t type, uint8_t count) {
        return cyclopedia::TGainWasteEntry(
            std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(
                session->objectTypes->types.at(type), count, appearances::TAnimationInfo {}),
            QStringLiteral("trinket %1").arg(type));
    };
    session->gainWaste->addLootedItem(stack(firstType, 3));
    session->gainWaste->addLootedItem(stack(firstType + 1, 1));
    session->gainWaste->addWastedItem(stack(firstType + 2, 40));
    const int64_t hitAt = analysertest::startMs + 20 * 60'000;
    session->damageInput->setShowSessionValues(true);
    session->damageInput->addDamageTaken({ 640, 1, QStringLiteral("mossback rat"), hitAt });
    session->damageInput->update(hitAt + 1000);
    ASSERT_TRUE(session->tracking->trackItem(firstType, false, true));
    // The server reports the worn imbuements once the tracker asks for them, that is once it is shown.
    const auto reportImbuements = [&] {
        imbuing::TImbuedObjectInformation worn;
        worn.inventoryPosition = 1;
        worn.object = std::make_shared<appearances::TAppearanceInstanceFactory>(session->objectTypes)
                          ->createObjectInstance(firstType, {}, {});
        worn.imbuementSlots.push_back({ true, QStringLiteral("ward of embers"), 1, 2 * 3'600'000, true });
        session->durations->setImbuedObjects({ worn });
    };

    std::vector<QRect> columns;
    for (const auto& sidebar : sidebars->sidebars())
        columns.push_back(sceneRect(sidebar.second->sidebarQuickItem()));
    // The first visible item under `root` whose text holds `text`.
    std::function<QQuickItem*(QQuickItem*, const QString&)> textItem = [&](QQuickItem* root, const QString& text) {
        if (root->isVisible() && root->property("text").toString().contains(text))
            return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = textItem(child, text))
                return found;
        return static_cast<QQuickItem*>(nullptr);
    };
    // A column holds three of them at a time: each round opens three, finds a figure of each (the stacks' counts, the
    // damage dealt, the damage's source, the tracked item, the imbuement) drawn in its light text colour,
    // keeps the picture and closes them again.
    struct TRound {
        std::vector<std::pair<EWidgetType, QString>> figures;
        std::function<void()> afterOpening;
        const char* picture;
    };
    const std::vector<TRound> rounds {
        { { { EWidgetType::LOOT_ANALYSER, "3" }, { EWidgetType::WASTE_ANALYSER, "40" },
              { EWidgetType::IMPACT_ANALYSER, "2,300" } },
            [] {}, "analysers-gain-waste-impact.png" },
        { { { EWidgetType::DAMAGE_INPUT_ANALYSER, "mossback rat" }, { EWidgetType::LOOT_TRACKER, "trinket 4100" },
              { EWidgetType::IMBUEMENT_TRACKER, "ward of embers" } },
            reportImbuements, "analysers-damage-trackers.png" },
    };
    for (const TRound& round : rounds) {
        for (const auto& figure : round.figures)
            widgets->handleGameAction(input::makeToggleWidgetGameAction(figure.first));
        round.afterOpening();
        testsupport::settleTimers(200);
        std::vector<QQuickItem*> figureItems;
        for (const auto& [kind, text] : round.figures) {
            SCOPED_TRACE(static_cast<int>(kind));
            TSidebarWidgetControllerBase* widget = widgets->openWidget(kind);
            ASSERT_NE(widget, nullptr);
            ASSERT_NE(widget->widgetQuickItem(), nullptr);
            EXPECT_TRUE(widget->widgetQuickItem()->isVisible());
            EXPECT_TRUE(std::any_of(columns.begin(), columns.end(), [&](const QRect& column) {
                return column.contains(sceneRect(widget->widgetQuickItem()));
            })) << "in a column";
            figureItems.push_back(textItem(widget->widgetQuickItem(), text));
            ASSERT_NE(figureItems.back(), nullptr) << text.toStdString();
        }
        QImage picture;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            picture = window.grabWindow();
            return std::all_of(figureItems.begin(), figureItems.end(), [&](QQuickItem* figure) {
                return gamewindowuitest::pixelsNear(picture, sceneRect(figure), qRgb(255, 255, 255), 60) > 3;
            });
        })) << round.picture
            << ": each figure drawn";
        picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(round.picture));
        for (const auto& figure : round.figures)
            ASSERT_NO_FATAL_FAILURE(clickToClose(figure.first));
    }
}

// An hour of a hunt's hits, 261 of 45: the damage input's first figure says which of them it counts, the last five
// minutes' by default; its options menu switches it to the whole session, which the label then names.
TEST_F(AnalysersWindow, TheDamageInputsTotalNamesWhatItCounts)
{
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
    engine.retranslate();
    for (const EWidgetType kind : { EWidgetType::PARTY_HUNT_ANALYSER, EWidgetType::HUNTING_SESSION_ANALYSER })
        ASSERT_NO_FATAL_FAILURE(clickToClose(kind));
    const int64_t firstHit = analysertest::startMs;
    constexpr int hits = 261;
    for (int hit = 0; hit < hits; ++hit) {
        // The frames' refreshes in between keep each hit in a second of its own.
        session->damageInput->update(firstHit + hit * 10'000);
        session->damageInput->addDamageTaken({ 45, 0, QStringLiteral("mossback rat"), firstHit + hit * 10'000 });
    }
    const int64_t now = firstHit + (hits - 1) * 10'000 + 1'000;
    session->damageInput->update(now);
    ASSERT_NO_FATAL_FAILURE(clickToOpen("damageInputAnalyserButtonClicked", EWidgetType::DAMAGE_INPUT_ANALYSER));
    QQuickItem* widget = widgets->openWidget(EWidgetType::DAMAGE_INPUT_ANALYSER)->widgetQuickItem();
    ASSERT_NE(widget, nullptr);

    // The visible text on the row of the visible text `figure`, left of it: what the player reads as its label.
    std::function<void(QQuickItem*, std::vector<QQuickItem*>&)> shownTexts
        = [&](QQuickItem* root, std::vector<QQuickItem*>& texts) {
              if (!root->isVisible())
                  return;
              if (root->metaObject()->indexOfProperty("text") >= 0 && !root->property("text").toString().isEmpty())
                  texts.push_back(root);
              for (QQuickItem* child : root->childItems())
                  shownTexts(child, texts);
          };
    const auto labelOf = [&](const QString& figure) -> QString {
        std::vector<QQuickItem*> texts;
        shownTexts(widget, texts);
        const auto value = std::find_if(
            texts.begin(), texts.end(), [&](QQuickItem* text) { return text->property("text").toString() == figure; });
        if (value == texts.end())
            return QStringLiteral("(no %1 shown)").arg(figure);
        const QRect at = sceneRect(*value);
        for (QQuickItem* text : texts)
            if (text != *value && sceneRect(text).right() < at.left()
                && qAbs(sceneRect(text).center().y() - at.center().y()) < 3)
                return text->property("text").toString();
        return QStringLiteral("(no label beside %1)").arg(figure);
    };
    // 30 hits lie within the last five minutes: 1,350 of the 11,745.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !labelOf("1,350").startsWith('('); }, 5000))
        << labelOf("1,350").toStdString();
    const QString recentLabel = labelOf("1,350");
    EXPECT_TRUE(recentLabel.contains(QStringLiteral("5 min"), Qt::CaseInsensitive)) << recentLabel.toStdString();
    grab(QStringLiteral("damage-input-recent.png"));

    QQuickItem* options = find(widget, QStringLiteral("damageInputOptionsButton"));
    ASSERT_TRUE(waitUntilPlaced(options));
    const QPoint optionsAt = sceneRect(options).center();
    QCursor::setPos(window.mapToGlobal(optionsAt));
    QTest::mouseMove(&window, optionsAt);
    click(options);
    QQuickItem* sessionValues = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            for (QQuickItem* line : dialogtest::findItems(window.contentItem(), "contextMenuLine")) {
                std::vector<QQuickItem*> texts;
                shownTexts(line, texts);
                for (QQuickItem* text : texts)
                    if (text->property("text").toString() == qtTrId("damageinput_show_session_values"))
                        sessionValues = line;
            }
            return sessionValues != nullptr;
        },
        5000))
        << "the options menu offers the session's values";
    ASSERT_TRUE(waitUntilPlaced(sessionValues));
    QTest::mouseMove(&window, sceneRect(sessionValues).center());
    click(sessionValues);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !labelOf("11,745").startsWith('('); }, 5000))
        << labelOf("11,745").toStdString();
    EXPECT_EQ(labelOf("11,745").toStdString(), qtTrId("damageinput_total").toStdString());
    grab(QStringLiteral("damage-input-session.png"));
}

// The player opens the analysers and trackers one after the other by clicks on the selector's buttons while the column
// fills up: each button opens the widget its text names, the column does not scroll away from under the pointer, and
// the widgets already open keep their heights.
TEST_F(AnalysersWindow, EachSelectorButtonOpensTheWidgetItNamesAndTheColumnStaysUnderThePointer)
{
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
    // The selector was made before the English texts came: its buttons read them anew.
    engine.retranslate();
    TSidebarWidgetControllerBase* selector = widgets->openWidget(EWidgetType::ANALYTICS_SELECTOR);
    ASSERT_NE(selector, nullptr);
    ASSERT_NE(selector->widgetQuickItem(), nullptr);
    testsupport::settleTimers(200);
    std::vector<std::pair<TSidebarWidgetControllerBase*, int>> heights;
    for (const EWidgetType kind :
        { EWidgetType::ANALYTICS_SELECTOR, EWidgetType::HUNTING_SESSION_ANALYSER, EWidgetType::PARTY_HUNT_ANALYSER })
        heights.emplace_back(widgets->openWidget(kind), shownContentHeight(widgets->openWidget(kind)));

    const std::pair<const char*, EWidgetType> buttons[] = {
        { "lootAnalyserButtonClicked", EWidgetType::LOOT_ANALYSER },
        { "wasteAnalyserButtonClicked", EWidgetType::WASTE_ANALYSER },
        { "impactAnalyserButtonClicked", EWidgetType::IMPACT_ANALYSER },
        { "damageInputAnalyserButtonClicked", EWidgetType::DAMAGE_INPUT_ANALYSER },
        { "progressAnalyserButtonClicked", EWidgetType::XP_ANALYSER },
        { "lootTrackerButtonClicked", EWidgetType::LOOT_TRACKER },
    };
    for (const auto& entry : buttons) {
        // Plain copies: a lambda below takes the kind, which clang 14 refuses for a structured binding.
        const char* const name = entry.first;
        const EWidgetType kind = entry.second;
        SCOPED_TRACE(name);
        QQuickItem* button = dialogtest::findItems(selector->widgetQuickItem(), QLatin1String(name)).value(0);
        ASSERT_NE(button, nullptr);
        const QRect placed = sceneRect(button);
        QTest::mouseMove(&window, placed.center());
        QTest::qWait(50);
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, placed.center());
        ASSERT_TRUE(testsupport::waitUntil([&] { return widgets->openWidget(kind) != nullptr; }, 5000));
        testsupport::settleTimers(300);
        EXPECT_EQ(sceneRect(button), placed) << "the button stays under the pointer";
        EXPECT_EQ(widgetsUnderTheScrollBar(), "") << "the column's scroll bar lies beside the widgets";
        TSidebarWidgetControllerBase* opened = widgets->openWidget(kind);
        ASSERT_NE(opened->widgetQuickItem(), nullptr);
        const QString caption = opened->widgetQuickItem()->property("caption").toString();
        const QString text = button->property("text").toString();
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_TRUE(text.startsWith(caption)) << text.toStdString() << " opens " << caption.toStdString();
        heights.emplace_back(opened, shownContentHeight(opened));
    }
    EXPECT_GT(sidebars->sidebars().at(0)->sidebarQuickItem()->property("usedHeight").toInt(),
        sceneRect(sidebars->sidebars().at(0)->sidebarQuickItem()).height())
        << "the column is full";
    for (const auto& [widget, height] : heights)
        EXPECT_EQ(shownContentHeight(widget), height)
            << widget->widgetQuickItem()->property("caption").toString().toStdString();
    window.grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("analysers-selected.png"));
}

// Each analyser and tracker in the column, which holds more than it shows and so shows its scroll bar: its caption bar
// shows its name whole, beside the minimise and close buttons.
TEST_F(AnalysersWindow, EachAnalysersCaptionShowsWholeInAColumnWithItsScrollBar)
{
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
    engine.retranslate();
    const EWidgetType kinds[] = { EWidgetType::LOOT_ANALYSER, EWidgetType::WASTE_ANALYSER, EWidgetType::IMPACT_ANALYSER,
        EWidgetType::DAMAGE_INPUT_ANALYSER, EWidgetType::XP_ANALYSER, EWidgetType::LOOT_TRACKER,
        EWidgetType::IMBUEMENT_TRACKER, EWidgetType::UNJUSTIFIED_POINTS };
    for (const EWidgetType kind : kinds)
        widgets->handleGameAction(input::makeToggleWidgetGameAction(kind));
    QTest::mouseMove(&window, QPoint(10, 10));
    testsupport::settleTimers(300);
    TSidebarController* column = sidebars->sidebars().at(0).get();
    QQuickItem* bar
        = dialogtest::findItems(column->sidebarQuickItem(), QStringLiteral("sidebarLowerScrollBar")).value(0);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible()) << "the column holds more than it shows";
    int checked = 0;
    for (const auto& sidebar : sidebars->sidebars())
        for (QQuickItem* widget : sidebar.second->lowerPane()->childItems()) {
            const QString caption = widget->property("caption").toString();
            QQuickItem* text = nullptr;
            for (QQuickItem* part : dialogtest::findItems(widget, QStringLiteral("sidebarWidgetCaption")))
                text = part;
            ASSERT_NE(text, nullptr) << caption.toStdString();
            EXPECT_FALSE(text->property("truncated").toBool())
                << caption.toStdString() << ", " << text->implicitWidth() << " pixels wide, in " << text->width();
            ++checked;
        }
    EXPECT_GE(checked, static_cast<int>(std::size(kinds)));
    window.grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("analysers-captions.png"));
}

} // namespace analysersscreenshottest
