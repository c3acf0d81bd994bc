// The outfit memorial dialog with its real document, and the Outfit QML type's change announcements.
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"
#include "qmlcomponents/TOutfitQmlModel.h"

#include "client/QmlModuleRegistration.h"
#include "game/IGameSession.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::gamewindow::tests {
namespace {

// Supplies only the protocol handler, whose signal opens the dialog. The handler is public so that
// a test can emit on it in place of the server.
class TMemorialTestSession : public game::IGameSession {
public:
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return handler;
    }
    // Null collaborators are enough here, because the tests only emit a signal of the handler and
    // pass no message through it.
    std::shared_ptr<game::TGameProtocolMessageHandler> handler
        = std::make_shared<game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
};

class OutfitMemorialDialog : public ::testing::Test {
protected:
    OutfitMemorialDialog()
    {
        // The members, dialog included, already exist when this body runs. Types and dialog stack
        // have to be in place before a test shows the dialog.
        client::registerQmlComponentTypes();
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
    }
    // instance() is shared by the whole process, so it is emptied for the next test. This body
    // runs before the members are destroyed, so the stack goes before the dialog.
    ~OutfitMemorialDialog() override { TDialogStackController::instance().reset(); }

    // Reads what the open document displays at the moment. It needs an open dialog, since
    // getQmlItem() is dereferenced; a missing text element gives an empty string and a failed
    // expectation instead of a crash.
    QString shownText() const
    {
        QObject* text = dialog.getQmlItem()->findChild<QObject*>("outfitMemorialText");
        return text ? text->property("text").toString() : QString();
    }

    // Every id shows with its arguments, so the texts tell which owner stands where.
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    // Declared last because it takes the engine and the window's content item, and so it is also
    // destroyed before them.
    TOutfitMemorialDialogController dialog { &engine, window.contentItem() };
};

TEST_F(OutfitMemorialDialog, OpensFromTheSessionsMessageWithCostsAndOwners)
{
    auto session = std::make_shared<TMemorialTestSession>();
    dialog.setGameSession(session);
    game::TOutfitMemorialData data;
    data.fullGoldenOutfitCost = 500'000'000;
    data.fullGoldenOutfitOwners = QStringList { "Edda Marrow", "Tobin Vale" };
    data.baseTokenOutfitSilverToken = 70;
    data.baseTokenOutfitOwners = QStringList { "Wren Ashdown" };
    // Emitting on the same thread runs the connected slots at once, so the dialog can be checked
    // on the next line.
    emit session->handler->requestOpenOutfitMemorialDialog(data);
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(), qtTrId("outfitmemorial_caption"));
    EXPECT_EQ(dialog.fullGoldenOutfitOwners(), data.fullGoldenOutfitOwners);
    EXPECT_EQ(dialog.baseTokenOutfitSilverToken(), 70);

    const QString golden = shownText();
    EXPECT_TRUE(golden.startsWith(qtTrId("outfitmemorial_goldenoutfit_header")));
    EXPECT_TRUE(golden.contains(qtTrId("outfitmemorial_list_entry").arg("Tobin Vale")));
    // Only the full golden outfit was given owners above, which leaves two lists to show the text
    // for no owner.
    EXPECT_EQ(golden.count(qtTrId("outfitmemorial_goldenoutfit_noowner")), 2) << "two stages have no owner";

    QObject* tabs = dialog.getQmlItem()->findChild<QObject*>("outfitMemorialTabs");
    ASSERT_NE(tabs, nullptr);
    // Both tabs are read through the same text element, so shownText() must be called again after
    // the switch.
    tabs->setProperty("currentIndex", 1);
    const QString token = shownText();
    EXPECT_TRUE(token.contains(qtTrId("outfitmemorial_list_entry").arg("Wren Ashdown")));
    EXPECT_EQ(token.count(qtTrId("outfitmemorial_tokenoutfit_noowner")), 2);

    QSignalSpy closed(&dialog, &TOutfitMemorialDialogController::dialogClosed);
    dialog.requestClose();
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(closed.count(), 1);

    dialog.setGameSession(nullptr);
    // The local session still holds the handler, so the signal is really sent; the dialog stays
    // closed only if setGameSession(nullptr) dropped the connection.
    emit session->handler->requestOpenOutfitMemorialDialog(data);
    EXPECT_EQ(dialog.getQmlItem(), nullptr) << "the old session's messages no longer reach the dialog";
}

TEST_F(OutfitMemorialDialog, EveryShowingTakesAFreshCopy)
{
    game::TOutfitMemorialData first;
    first.oneAddonGoldenOutfitCost = 10;
    dialog.showOutfitMemorialDialog(first);
    // A QPointer turns null if its item is destroyed. A raw address could be reused by the second
    // item and make the two look equal.
    QPointer<QQuickItem> firstItem = dialog.getQmlItem();
    game::TOutfitMemorialData second;
    second.oneAddonGoldenOutfitCost = 20;
    dialog.showOutfitMemorialDialog(second);
    EXPECT_EQ(dialog.oneAddonGoldenOutfitCost(), 20);
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_NE(dialog.getQmlItem(), firstItem.data()) << "a showing closes the one before";
}

TEST(OutfitQmlModel, AnnouncesOnlyChangedParts)
{
    TOutfitQmlModel outfit;
    QSignalSpy changed(&outfit, &TOutfitQmlModel::outfitChanged);
    // Watches the colours object the model has now, so the count of 1 below also needs the model
    // to keep that object and copy values into it.
    QSignalSpy colours(outfit.colors(), &qmlcomponents::TOutfitColorQmlType::colorChanged);

    qmlcomponents::TOutfitColorQmlType same;
    // A different object with equal values is no change, and null is ignored.
    outfit.setColors(&same);
    outfit.setColors(nullptr);
    outfit.setOutfitID(0);
    outfit.setFirstAddOn(false);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(colours.count(), 0);

    // 0x10000 + 245 is 65781, which does not fit in 16 bits and leaves 245.
    outfit.setOutfitID(0x10000 + 245);
    EXPECT_EQ(outfit.outfitID(), 245u) << "the low 16 bits";
    qmlcomponents::TOutfitColorQmlType other;
    other.setLegsColorIndex(77);
    outfit.setColors(&other);
    EXPECT_EQ(outfit.colors()->getLegsColorIndex(), 77);
    EXPECT_NE(outfit.colors(), &other) << "the model keeps its own colours";
    // One announcement for the id and one for the colours.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(colours.count(), 1);
}

TEST(OutfitQmlModel, AssigningAnnouncesEachChangedPartOnce)
{
    // The change is applied to a source model; the two numbers are the announcements expected from
    // a default target that is then assigned from it.
    struct TCase {
        const char* name;
        std::function<void(TOutfitQmlModel&)> change;
        int outfitChanges;
        int colourChanges;
    };
    const std::vector<TCase> cases {
        { "nothing", [](TOutfitQmlModel&) {}, 0, 0 },
        { "second add-on", [](TOutfitQmlModel& m) { m.setSecondAddOn(true); }, 1, 0 },
        { "colours",
            [](TOutfitQmlModel& m) {
                // Two indices change, but assign() hands the colours over as one part, so one
                // announcement is expected.
                m.colors()->setHeadColorIndex(3);
                m.colors()->setDetailColorIndex(9);
            },
            1, 1 },
        { "everything",
            [](TOutfitQmlModel& m) {
                // Id, colours and the three flags make five outfit announcements, of which only
                // one concerns colours.
                m.setOutfitID(300);
                m.colors()->setTorsoColorIndex(5);
                m.setFirstAddOn(true);
                m.setSecondAddOn(true);
                m.setIsObjectOutfit(true);
            },
            5, 1 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TOutfitQmlModel source;
        c.change(source);
        TOutfitQmlModel target;
        // Attached before assign() and to the target, so changes made to the source are not
        // counted.
        QSignalSpy changed(&target, &TOutfitQmlModel::outfitChanged);
        QSignalSpy colours(target.colors(), &qmlcomponents::TOutfitColorQmlType::colorChanged);
        target.assign(source);
        EXPECT_EQ(changed.count(), c.outfitChanges);
        EXPECT_EQ(colours.count(), c.colourChanges);
        EXPECT_EQ(target.outfitID(), source.outfitID());
        // Comparing the JSON forms checks the colour indices in one step.
        EXPECT_EQ(target.colors()->toJsonObject(), source.colors()->toJsonObject());
        EXPECT_EQ(target.secondAddOn(), source.secondAddOn());
        EXPECT_EQ(target.isObjectOutfit(), source.isObjectOutfit());
    }
}

} // namespace
} // namespace quarn::gamewindow::tests
