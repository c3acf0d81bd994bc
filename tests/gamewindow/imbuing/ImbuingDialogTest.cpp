// The imbuing dialog against a session's imbuing storage and handler: first with a stand-in document that
// records the functions the controller calls, then with the real document.
#include "gamewindow/imbuing/TImbuingDialogController.h"

#include "ImbuingTestSupport.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "imbuing/TQmlExistingImbuement.h"
#include "imbuing/TQmlImbuementData.h"
#include "imbuing/TQmlImbuementSlots.h"
#include "shared/ImageProviders.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarn::gamewindow {
namespace {

namespace pp = protobuf::protocol;
using imbuing::TImbuementData;
using imbuing::TImbuementSlot;

using imbuingtest::TImbuingSession;

// Each offer shares the same duration and prices and differs in id, category and chance. The name
// ends in the id, so a test recognises an offer by its name alone: id 12 gives "Mossgrip 12".
TImbuementData imbuement(uint32_t id, const QString& category, double successRate = 0.5)
{
    TImbuementData offered(id);
    offered.name = QStringLiteral("Mossgrip %1").arg(id);
    offered.category = category;
    offered.duration = 180000;
    offered.goldCost = 20000;
    offered.protectionGoldCost = 30000;
    offered.successRate = successRate;
    return offered;
}

// An occupied slot whose imbuement is in the category "Grip" and has the full duration of 180000
// set by imbuement(). Tests choose only the seconds left, so shares are measured against that
// total. The icon id 3 comes back in the slot button's image address.
TImbuementSlot filledSlot(uint64_t remainingSeconds)
{
    TImbuementSlot slot;
    slot.imbuement = imbuement(40, QStringLiteral("Grip"));
    slot.imbuement.iconId = 3;
    slot.remainingDuration = remainingSeconds;
    slot.clearingGoldCost = 15000;
    slot.isEmpty = false;
    return slot;
}

// Loads a document that writes each function call of the controller into its `calls`.
class TRecordingImbuingDialogController : public TImbuingDialogController {
public:
    TRecordingImbuingDialogController(QQmlEngine* engine, QQuickItem* parentItem, QUrl document)
        : TImbuingDialogController(std::make_shared<appearances::TAppearanceInstanceFactory>(
                                       std::make_shared<appearances::TAppearancesManager>()),
            std::make_shared<config::TClientOptions>(), engine, parentItem)
        , m_document(std::move(document))
    {
    }
    // An empty address picks the controller's own document, any other address the given one. Both
    // tests kinds therefore run the same controller code and differ only in what is loaded here.
    void createQmlItem() override
    {
        if (m_document.isEmpty())
            TImbuingDialogController::createQmlItem();
        else
            createQmlItemFromUrl(m_document);
    }

private:
    QUrl m_document;
};

// The member order matters. The dialog's initialiser uses the engine, the window and the
// directory, so these are declared before it. The dialog goes first on destruction, while the
// session, the counter and the list that the handler's lambdas write to still exist.
class ImbuingDialog : public ::testing::Test {
protected:
    ImbuingDialog()
    {
        client::registerQmlComponentTypes();
        // The dialog member already holds the address of this file when the constructor body runs.
        // That works because the document is loaded only once createQmlItem() runs, which is after
        // the file has been written and closed.
        QFile stub(directory.filePath(QStringLiteral("StubImbuingDialog.qml")));
        stub.open(QIODevice::WriteOnly);
        stub.write("import QtQuick 2.15\n"
                   "Item {\n"
                   "    property QtObject controller: null\n"
                   "    property string calls: \"\"\n"
                   "    function updateImbuementComboBoxes(c, i) { calls += \"combo \" + c + \" \" + i + \";\" }\n"
                   "    function aboutToBeClosed() { calls += \"closing;\" }\n"
                   "    function imbuementSlotSelectionChanged() { calls += \"slot;\" }\n"
                   "}\n");
        stub.close();
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        // Both connections are made before the dialog gets its session, so nothing the dialog
        // causes the handler to send can be missed.
        QObject::connect(session->handler.get(), &imbuing::TImbuingProtocolMessageHandler::sendCloseImbuingDialog,
            [this] { ++closeMessages; });
        QObject::connect(session->handler.get(), &imbuing::TImbuingProtocolMessageHandler::sendApplyImbuement,
            [this](const pp::GameclientMessageApplyImbuement& message) { applied.push_back(message); });
        dialog.setGameSession(session);
    }

    // Plays the server's part: the storage is filled first, because the signal carries no data and
    // the dialog has to find the new state there. Calling it again while the dialog is open acts
    // as a refresh.
    void serverOpens(std::vector<TImbuementSlot> stationSlots, std::vector<TImbuementData> offered)
    {
        session->storage->setImbuingData(3301, std::move(stationSlots), std::move(offered), {});
        emit session->handler->requestShowOrRefreshImbuingDialog();
    }

    // Needs an open dialog, since the QML item is used without a null check. The text grows from
    // the moment the document is created and is never reset between steps.
    QString calls() const { return dialog.getQmlItem()->property("calls").toString(); }
    // Gives null both when there is no current imbuement and when the object is of another type,
    // so tests check it before first use.
    imbuing::TQmlImbuementData* current() const
    {
        return qobject_cast<imbuing::TQmlImbuementData*>(dialog.currentImbuementData());
    }
    imbuing::TQmlImbuementSlots* slotButton(int index) const
    {
        return qobject_cast<imbuing::TQmlImbuementSlots*>(dialog.imbuementSlots().at(index));
    }

    testsupport::TIdTranslator translator;
    QTemporaryDir directory;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    int closeMessages = 0;
    std::vector<pp::GameclientMessageApplyImbuement> applied;
    std::shared_ptr<TImbuingSession> session = std::make_shared<TImbuingSession>();
    TRecordingImbuingDialogController dialog { &engine, window.contentItem(),
        QUrl::fromLocalFile(directory.filePath(QStringLiteral("StubImbuingDialog.qml"))) };
};

TEST_F(ImbuingDialog, AnItemWithTwoSlotsShowsThreeButtonsAndTheLockedOneFallsBackToTheFirst)
{
    // The first slot is default constructed and therefore empty, the second is occupied. The item
    // has no third slot, which is why button 2 has to show the locked picture.
    serverOpens({ {}, filledSlot(3660) }, { imbuement(12, QStringLiteral("Grip")) });
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    ASSERT_EQ(dialog.imbuementSlots().size(), 3);
    EXPECT_TRUE(slotButton(0)->isActiveInUi());
    EXPECT_EQ(slotButton(0)->imageSource(), QStringLiteral("/images/imbuing/imbuing-slot-empty.png"));
    EXPECT_EQ(slotButton(1)->imageSource(), QStringLiteral("image://imbuement-icons/3"));
    EXPECT_FALSE(slotButton(2)->isAvailableForImbuement());
    EXPECT_EQ(slotButton(2)->imageSource(), QStringLiteral("/images/imbuing/imbuing-slot-locked.png"));
    // Opening points the combo boxes once at category 0 and imbuement 0, with no slot change
    // announced.
    EXPECT_EQ(calls(), QStringLiteral("combo 0 0;"));

    dialog.requestSelectImbuementSlot(1);
    ASSERT_NE(dialog.existingImbuement(), nullptr);
    const auto* existing = qobject_cast<imbuing::TQmlExistingImbuement*>(dialog.existingImbuement());
    // 3660 seconds are 1 hour and 1 minute. The short text is given just these two values, so its
    // third placeholder stays visible as %3.
    EXPECT_EQ(existing->remainingDuration(), QStringLiteral("time_hours_and_minutes_short 1 1 %3"));

    // Slot 2 is locked, so the choice lands on slot 0 instead of staying on slot 1. As slot 0 is
    // empty, the existing imbuement disappears as well.
    dialog.requestSelectImbuementSlot(2);
    EXPECT_TRUE(slotButton(0)->isActiveInUi());
    EXPECT_FALSE(slotButton(2)->isActiveInUi());
    EXPECT_EQ(dialog.existingImbuement(), nullptr);
    // Only the end of the record is compared. It fixes the order: the combo boxes are updated
    // before the last slot change is announced.
    EXPECT_TRUE(calls().endsWith(QStringLiteral("slot;combo 0 0;slot;")));
}

TEST_F(ImbuingDialog, WithoutAnOfferThePlaceholderStandsInAndARefreshKeepsTheChosenImbuement)
{
    // An empty slot with nothing on offer still yields a current imbuement, the "-" placeholder.
    // This differs from an item with no slots, where there is none.
    serverOpens({ {} }, {});
    EXPECT_EQ(dialog.imbuementCategories(), QStringList { QStringLiteral("-") });
    ASSERT_NE(current(), nullptr);
    EXPECT_TRUE(current()->isDummyWhenNoImbuementAvailable());
    EXPECT_EQ(current()->name(), QStringLiteral("-"));

    serverOpens({ {} }, { imbuement(12, QStringLiteral("Grip")), imbuement(13, QStringLiteral("Grip")) });
    // The argument is a position in the current category, not an id: position 1 among ids 12 and
    // 13 is 13.
    dialog.requestSelectImbuement(1);
    EXPECT_EQ(current()->name(), QStringLiteral("Mossgrip 13"));
    // The spy is created after the first selection, so it counts only signals from repeating it.
    QSignalSpy changed(&dialog, &TImbuingDialogController::imbuingQmlDataChanged);
    dialog.requestSelectImbuement(1);
    EXPECT_EQ(changed.count(), 0) << "the current imbuement again changes nothing";

    // The refresh delivers newly built data with the same ids, and the choice must survive
    // although it is not the first entry.
    serverOpens({ {} }, { imbuement(12, QStringLiteral("Grip")), imbuement(13, QStringLiteral("Grip")) });
    EXPECT_EQ(current()->name(), QStringLiteral("Mossgrip 13"));
    // Id 13 is no longer offered, so the choice falls back. The categories are listed as Grip,
    // Ward although Ward was sent first, so the fallback is 12 and not 14.
    serverOpens({ {} }, { imbuement(14, QStringLiteral("Ward")), imbuement(12, QStringLiteral("Grip")) });
    EXPECT_EQ(current()->name(), QStringLiteral("Mossgrip 12")) << "the first of the first category";
    EXPECT_EQ(dialog.imbuementCategories(), (QStringList { QStringLiteral("Grip"), QStringLiteral("Ward") }));
}

TEST_F(ImbuingDialog, ImbuingAsksWithTheChanceAndPriceAndSendsOnlyWhenConfirmed)
{
    serverOpens({ {}, {} }, { imbuement(12, QStringLiteral("Grip")) });
    // Slot 1 is chosen so that the slot number in the sent message can be told apart from the
    // default of 0.
    dialog.requestSelectImbuementSlot(1);
    // With protection the chance reads 100 instead of 50, and the price is 20000 + 30000 = 50,000.
    dialog.requestImbue(true);
    ASSERT_NE(dialog.imbueConfirmation().getQmlItem(), nullptr);
    EXPECT_EQ(dialog.imbueConfirmation().getQmlItem()->property("message").toString(),
        QStringLiteral("imbuing_confirm_imbuing_text Mossgrip 12 100 50,000"));
    EXPECT_TRUE(applied.empty());
    // Asking again without protection replaces the open question: the chance 0.5 reads 50 and only
    // the base price of 20,000 remains. Accepting must then send this second request, not the
    // first.
    dialog.requestImbue(false);
    EXPECT_EQ(dialog.imbueConfirmation().getQmlItem()->property("message").toString(),
        QStringLiteral("imbuing_confirm_imbuing_text Mossgrip 12 50 20,000"));
    emit dialog.imbueConfirmation().acceptClicked(false);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].slot(), 1u);
    EXPECT_EQ(applied[0].imbuement_id(), 12u);
    EXPECT_FALSE(applied[0].use_protection_charm());
}

TEST_F(ImbuingDialog, AFilledSlotShowsItsRemainingTimeAsDaysAndShare)
{
    // 90060 seconds are 86400 + 3600 + 60, that is 1 day, 1 hour and 1 minute. The share is 90060
    // / 180000 = 0.50033, and the tolerance is tight enough to reject a plain 0.5. With no offers,
    // the category can only come from the slot's own imbuement.
    serverOpens({ filledSlot(90060) }, {});
    const auto* existing = qobject_cast<imbuing::TQmlExistingImbuement*>(dialog.existingImbuement());
    ASSERT_NE(existing, nullptr);
    EXPECT_EQ(existing->remainingDuration(), QStringLiteral("time_days_hours_and_minutes_short 1 1 1"));
    EXPECT_NEAR(existing->remainingDurationPercentage(), 0.5003, 0.00005);
    EXPECT_EQ(dialog.imbuementCategories(), QStringList { QStringLiteral("Grip") });
}

TEST_F(ImbuingDialog, AnItemWithoutSlotsOffersNothingToImbueOrClear)
{
    serverOpens({}, { imbuement(12, QStringLiteral("Grip")) });
    ASSERT_EQ(dialog.imbuementSlots().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(slotButton(i)->isAvailableForImbuement());
    EXPECT_EQ(dialog.currentImbuementData(), nullptr);
    EXPECT_EQ(dialog.existingImbuement(), nullptr);
    // With neither a current nor an existing imbuement, both requests must end quietly and open no
    // confirmation.
    dialog.requestImbue(false);
    dialog.requestClearImbuement();
    EXPECT_EQ(dialog.imbueConfirmation().getQmlItem(), nullptr);
    EXPECT_EQ(dialog.clearingConfirmation().getQmlItem(), nullptr);
}

TEST_F(ImbuingDialog, EveryCloseOfTheOpenDialogTellsTheServerOnce)
{
    serverOpens({ {} }, {});
    dialog.requestClose();
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.imbuementSlots().isEmpty());
    // The first close came from the user's side, this second one comes through the handler's
    // signal. Each adds one message, which makes two.
    serverOpens({ {} }, {});
    emit session->handler->requestCloseImbuingDialog();
    EXPECT_EQ(closeMessages, 2);
    dialog.setGameSession(nullptr);
    EXPECT_EQ(closeMessages, 2) << "a session change with the dialog closed tells the server nothing";
}

TEST_F(ImbuingDialog, AServerResultIsShownAsPlainText)
{
    // The result box appears although the imbuing dialog itself was never opened. The markup must
    // arrive unchanged and styled text must be off, so that the tags are shown as characters.
    emit session->handler->requestShowResultDialog(QStringLiteral("<b>Brannoc</b> failed"));
    QQuickItem* box = dialog.resultBox().getQmlItem();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->property("message").toString(), QStringLiteral("<b>Brannoc</b> failed"));
    EXPECT_FALSE(box->property("useStyledText").toBool());
}

TEST(ImbuingDialogDocument, TheRealDocumentLoadsWithoutWarnings)
{
    client::registerQmlComponentTypes();
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    shared::registerImageProviders(&engine);
    QStringList warnings;
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            warnings << error.toString();
    });
    QQuickWindow window;
    auto session = std::make_shared<TImbuingSession>();
    // The empty address makes createQmlItem() load the controller's own document.
    TRecordingImbuingDialogController dialog { &engine, window.contentItem(), {} };
    dialog.setGameSession(session);
    session->storage->setImbuingData(3301, { {}, filledSlot(3660) }, { imbuement(12, QStringLiteral("Grip")) }, {});
    emit session->handler->requestShowOrRefreshImbuingDialog();
    dialog.requestSelectImbuementSlot(1);
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    // Closing comes before the check, so warnings raised while the document is taken down count
    // too.
    dialog.requestClose();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow
