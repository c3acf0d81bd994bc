// The prey tab in a real window, laid out in the English texts: an active slot with its bonus and time, a slot
// choosing from its grid and a locked slot with its unlock offer. The picture is kept as prey-tab.png in the test's
// build directory.
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"

#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "input/TGameActionOpenPreyDialog.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "renderer/QmlContextProperties.h"
#include "support/TFakeClockService.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/prey/PreyControllerTestSupport.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace quarn::preyscreenshottest {
namespace {

// Pixels of the area that differ from the frame's fill at its top left corner.
int pixelsOffFill(const QImage& picture, const QRect& area)
{
    const QRect inside = area & picture.rect();
    const QRgb fill = picture.pixel(inside.topLeft() + QPoint(4, 24));
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += picture.pixel(x, y) != fill;
    return count;
}

class PreyWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    PreyWindow()
        : TDialogWindowTest(QSize(800, 600))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
        engine.rootContext()->setContextProperty(qmlcomponents::storeAndResourceBalanceHelperProperty, &balances);
        collectQmlWarnings();

        using prey::EPreyBonusType;
        session->playerData->setBasicDataFlag4(true);
        session->playerData->setBankGold(5000);
        session->preyStorage->setListRerollPrice(1200);
        session->preyStorage->setBonusRerollPrice(1);
        session->preyStorage->setChoosePreyPrice(5);
        session->preyStorage->setPreyWildcardAmount(6);
        session->preyStorage->setActive(0, EPreyBonusType::XP_BONUS, 26, 4, { "Cinder Toad", nullptr });
        session->preyStorage->setTimeLeft(0, 5400);
        session->preyStorage->setGridSelection(
            1, { { "Fen Crawler", nullptr }, { "Ash Moth", nullptr }, { "Reed Lurker", nullptr } });
        session->preyStorage->setLocked(2, prey::EPreyUnlockOption::PREMIUM_OR_STORE);
        balances.setGameSession(session);
        dialog.setGameSession(session);
    }

    void TearDown() override
    {
        dialog.setGameSession(nullptr);
        TDialogWindowTest::TearDown();
    }

    std::shared_ptr<gamewindow::preytests::TPreyTestSession> session
        = std::make_shared<gamewindow::preytests::TPreyTestSession>();
    gamewindow::TStoreAndResourceBalanceHelperController balances;
    gamewindow::TPreyDialogController dialog { nullptr, &engine, window.contentItem() };
};

TEST_F(PreyWindow, ThePreyTabDrawsAnActiveAGridAndALockedSlotAndItsButtonsFitTheirWords)
{
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(0));
    ASSERT_EQ(dialog.activeTab(), gamewindow::TPreyDialogController::PreyCreatures);
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QList<QQuickItem*> views;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        views = dialogtest::findItems(item, QStringLiteral("singlePreyView"));
        return views.size() == 3;
    }, 5000));
    const QImage shown = grab(QStringLiteral("prey-tab.png"));

    for (QQuickItem* view : views)
        EXPECT_GT(pixelsOffFill(shown, sceneRect(view)), 300) << "every slot is drawn";
    EXPECT_EQ(dialogtest::findItems(views[1], QStringLiteral("preyGridEntry")).size(), 3);
    QQuickItem* unlock = dialogtest::findItems(views[2], QStringLiteral("preyUnlockPermanentlyButton")).value(0);
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->isVisible());
    QQuickItem* stars = dialogtest::findItems(views[0], QStringLiteral("preyBonusStars")).value(0);
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->isVisible());

    // Sized against the same font's layout of the English words, never against fixed pixels.
    for (const char* name : { "preyListRerollButton", "preyUnlockPermanentlyButton" }) {
        for (QQuickItem* view : views) {
            QQuickItem* button = dialogtest::findItems(view, QLatin1String(name)).value(0);
            if (!button || !button->isVisible())
                continue;
            auto* label = qvariant_cast<QQuickItem*>(button->property("contentItem"));
            ASSERT_NE(label, nullptr);
            const QFontMetricsF metrics(qvariant_cast<QFont>(label->property("font")));
            EXPECT_GE(button->width() + 0.5, metrics.horizontalAdvance(label->property("text").toString())) << name;
        }
    }
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::preyscreenshottest
