// The tournament ticket dialog with its real QML on a real information storage, tournament handler and store
// handler: when an opening request is refused, what an opening offers and preselects, and what an accepted choice
// sends (a ticket action or a store purchase) before the dialog closes.
#include "gamewindow/tournament/TTournamentTicketConfigurationDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "input/TGameActionOpenTournamentTicketConfigurationDialog.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include "../DialogTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;
using EServerType = TTournamentTicketConfigurationDialogController::ETournamentServerType;
using EConfiguration = TTournamentTicketConfigurationDialogController::ETournamentTicketConfigurationState;

// Offers the three objects the dialog needs: the information it reads when opening, and the two
// handlers through which an accepted choice leaves. The handler works on the same information
// object that the getter returns, so it must stay declared after it.
class TTicketDialogTestSession : public game::IGameSession {
public:
    std::shared_ptr<tournament::TTournamentInformationStorage> getTournamentInformationStorage() const override
    {
        return information;
    }
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override
    {
        return store;
    }

    std::shared_ptr<tournament::TTournamentInformationStorage> information
        = std::make_shared<tournament::TTournamentInformationStorage>(
            std::make_shared<testsupport::TFakeClockService>());
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> handler
        = std::make_shared<tournament::TTournamentProtocolMessageHandler>(information,
            std::make_shared<tournament::TTournamentLeaderboardStorage>(),
            std::make_shared<tournament::TTournamentLeaderboardWidgetStorage>());
    std::shared_ptr<store::TStoreProtocolMessageHandler> store
        = std::make_shared<store::TStoreProtocolMessageHandler>(std::make_shared<store::TStoreStorage>(), nullptr);
};

// The choices of the cycle: every set given out of order, so that the dialog's sorting shows.
store::TTournamentInfoTicketConfigurationData ticketChoices()
{
    // Sorted, the regular regions are Eastwold, Northmarch, Saltmere, the restricted ones
    // Brindlecoast, Vellan Reach, and the locations Aldwater, Thornby. The indices and the first
    // choices expected in the tests refer to this order.
    store::TTournamentInfoTicketConfigurationData data;
    data.regularRegions = { "Saltmere", "Eastwold", "Northmarch" };
    data.restrictedRegions = { "Vellan Reach", "Brindlecoast" };
    data.vocations = { 1, 2, 3, 4 };
    data.startingLocations = { "Thornby", "Aldwater" };
    return data;
}

tournament::TTournamentInfoCharacterData ticketCharacter(const QString& name)
{
    // The name is the one field the dialog tests look at; the others keep their defaults.
    tournament::TTournamentInfoCharacterData character;
    character.name = name;
    return character;
}

// The translated vocation names in the dialog's order: by name, not by value.
const QStringList sortedVocationNames { "druid %1 %2 %3", "knight %1 %2 %3", "paladin %1 %2 %3",
    "sorcerer %1 %2 %3" };

// Runs the dialog with its QML in a window. Everything it emits is recorded: published takes the
// types of its game actions, sent the messages to the server, and qmlWarnings the engine's
// complaints, which most tests expect to be empty at their end.
class TournamentTicketConfigurationDialog : public ::testing::Test {
protected:
    TournamentTicketConfigurationDialog()
    {
        client::registerQmlComponentTypes();
        window.resize(900, 700);
        // Connected before a dialog is opened, so that warnings from loading its document are
        // caught as well.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                qmlWarnings << error.toString();
        });
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        QObject::connect(dialog.get(), &TTournamentTicketConfigurationDialogController::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) { published << action->getType(); });
        // This and the connection below belong to the handlers of the session made with the
        // fixture. A test that puts another session in its place gets no entries in sent unless it
        // connects the new handlers too.
        QObject::connect(session->handler.get(),
            &tournament::TTournamentProtocolMessageHandler::sendTournamentTicketAction,
            [this](const pp::GameclientMessageTournamentTicketAction& message) {
                sent << QStringLiteral("ticket %1 %2 %3 %4")
                            .arg(message.action())
                            .arg(QString::fromStdString(message.region_name()))
                            .arg(message.vocation())
                            .arg(QString::fromStdString(message.starting_location_name()));
            });
        // Goes into the same list as the ticket actions under a different first word. Comparing
        // the whole list thus proves both that the right message went out and that the other kind
        // did not.
        QObject::connect(session->store.get(), &store::TStoreProtocolMessageHandler::sendBuyStoreOffer,
            [this](const pp::GameclientMessageBuyStoreOffer& message) {
                sent << QStringLiteral("store %1 %2 %3 %4")
                            .arg(message.offer_id())
                            .arg(QString::fromStdString(message.region_name()))
                            .arg(message.vocation())
                            .arg(QString::fromStdString(message.starting_location_name()));
            });
        dialog->setGameSession(session);
    }
    ~TournamentTicketConfigurationDialog() override
    {
        // The dialog goes first, while the dialog stack still exists and before the engine and
        // window members are destroyed.
        dialog.reset();
        TDialogStackController::instance().reset();
    }

    // The storage as the information page leaves it after a full answer of a running cycle.
    void fillInformation(int32_t vouchers)
    {
        session->information->setTicketConfigurationData(ticketChoices());
        tournament::TTournamentInfoPhaseData phase;
        // A running phase makes the ticket a late registration, which the accepting test expects.
        // A default phase, as in the opening test, does not.
        phase.currentTournamentPhase = tournament::ETournamentPhase::TournamentPhaseRunning;
        session->information->setPhaseData(phase);
        session->information->setRegularCharacterData(ticketCharacter("Wenna Corlis"));
        session->information->setRestrictedCharacterData(ticketCharacter("Odo Marrowfield"));
        // The balance decides between buying and redeeming: for the regular type 0 vouchers means
        // a purchase and a positive number a redemption.
        session->information->setTicketVoucherBalance(vouchers);
    }

    void open(int32_t serverType, bool configure)
    {
        // Takes the same way as a request from the user interface: a game action with the server
        // type and the wish to reconfigure. The dialog may refuse it, so callers check isShown()
        // themselves.
        dialog->handleGameAction(
            std::make_shared<input::TGameActionOpenTournamentTicketConfigurationDialog>(serverType, configure));
    }

    // The dialog's item once shown, with the combo box of that name inside it.
    QQuickItem* choice(const char* name) const
    {
        // Returns null both for a closed dialog and for a name that is not found, so callers
        // should check before using the item.
        if (!dialog->getQmlItem())
            return nullptr;
        const auto found = dialogtest::findItems(dialog->getQmlItem(), QString::fromLatin1(name));
        return found.isEmpty() ? nullptr : found.front();
    }

    // Accepts through the dialog's QML, with the choices its combo boxes hold.
    void acceptInQml()
    {
        // A fatal assertion in a helper leaves the helper only, not the test that called it.
        // Callers therefore wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(dialog->getQmlItem());
        ASSERT_TRUE(QMetaObject::invokeMethod(dialog->getQmlItem(), "accept"));
    }

    // Checks that no choice or character survives a closing, as it could otherwise turn up in the
    // next opening.
    void expectClosedAndReset()
    {
        EXPECT_FALSE(dialog->isShown());
        EXPECT_FALSE(dialog->getQmlItem());
        EXPECT_EQ(dialog->serverTournamentType(), EServerType::TournamentServerTypeUnknown);
        // Reconfigure is also the resting value, so it does not tell a closed dialog from one open
        // for reconfiguring; the server type and isShown() do.
        EXPECT_EQ(dialog->configurationType(), EConfiguration::Reconfigure);
        EXPECT_TRUE(dialog->regions().isEmpty());
        EXPECT_TRUE(dialog->vocations().isEmpty());
        EXPECT_TRUE(dialog->characterName().isEmpty());
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList qmlWarnings;
    std::shared_ptr<TTicketDialogTestSession> session = std::make_shared<TTicketDialogTestSession>();
    std::shared_ptr<TTournamentTicketConfigurationDialogController> dialog
        = std::make_shared<TTournamentTicketConfigurationDialogController>(&engine, window.contentItem());
    QList<int32_t> published;
    QStringList sent;
};

// One row of the opening table. The without flags each leave out one piece of the storage, so a
// refused row differs from a complete one in a single known respect.
struct TTicketOpeningCase {
    const char* name;
    int32_t serverType;
    bool configure;
    int32_t vouchers;
    // What the storage lacks.
    bool withoutChoices;
    // Means that no phase was ever stored. A default phase that was stored counts as present.
    bool withoutPhase;
    bool withoutRegularCharacter;
    bool withoutRestrictedCharacter;
    // Empty when the dialog stays closed.
    std::optional<EConfiguration> configuration;
    EServerType shownServerType;
    const char* characterName;
};

TEST_F(TournamentTicketConfigurationDialog, OpensOnlyWithTheDataItsTicketNeedsAndForTheRightPurpose)
{
    const EServerType none = EServerType::TournamentServerTypeUnknown;
    const EServerType regular = EServerType::TournamentServerTypeRegular;
    const EServerType restricted = EServerType::TournamentServerTypeRestrictedStore;
    // A refused row has no configuration. Without vouchers a regular ticket can be bought, but a
    // restricted one is refused unless it is to be reconfigured. Just the character of the
    // ticket's own type is needed: the regular purchase opens without the restricted character,
    // and the restricted voucher without the regular one.
    const TTicketOpeningCase cases[] = {
        { "no tournament world", 0, false, 1, false, false, false, false, std::nullopt, none, "" },
        { "restricted store, nothing to redeem", 2, false, 0, false, false, false, false, std::nullopt, none, "" },
        { "no ticket choices", 1, false, 0, true, false, false, false, std::nullopt, none, "" },
        { "no phase", 1, true, 0, false, true, false, false, std::nullopt, none, "" },
        { "no regular character", 1, false, 0, false, false, true, false, std::nullopt, none, "" },
        { "no restricted character", 2, true, 3, false, false, false, true, std::nullopt, none, "" },
        { "regular purchase", 1, false, 0, false, false, false, true, EConfiguration::BuyRegular, regular,
            "Wenna Corlis" },
        { "regular voucher", 1, false, 2, false, false, false, false, EConfiguration::RedeemVoucher, regular,
            "Wenna Corlis" },
        { "restricted voucher", 2, false, 1, false, false, true, false, EConfiguration::RedeemVoucher, restricted,
            "Odo Marrowfield" },
        { "restricted reconfiguration", 2, true, 0, false, false, false, false, EConfiguration::Reconfigure,
            restricted, "Odo Marrowfield" },
        { "unknown type counts as restricted", 3, false, 1, false, false, false, false,
            EConfiguration::RedeemVoucher, restricted, "Odo Marrowfield" },
    };
    for (const TTicketOpeningCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh session for each row, because data stored for an earlier row would hide what
        // this one is meant to lack.
        session = std::make_shared<TTicketDialogTestSession>();
        dialog->setGameSession(session);
        if (!row.withoutChoices)
            session->information->setTicketConfigurationData(ticketChoices());
        // Stores a default phase, which satisfies the dialog's need for one without being a
        // running cycle.
        if (!row.withoutPhase)
            session->information->setPhaseData({});
        if (!row.withoutRegularCharacter)
            session->information->setRegularCharacterData(ticketCharacter("Wenna Corlis"));
        if (!row.withoutRestrictedCharacter)
            session->information->setRestrictedCharacterData(ticketCharacter("Odo Marrowfield"));
        session->information->setTicketVoucherBalance(row.vouchers);

        open(row.serverType, row.configure);
        EXPECT_EQ(dialog->isShown(), row.configuration.has_value());
        EXPECT_EQ(dialog->getQmlItem() != nullptr, row.configuration.has_value());
        EXPECT_EQ(dialog->serverTournamentType(), row.shownServerType);
        // For a refused row the resting value is expected, which is the same as that of a
        // reconfiguration; the other checks tell the two apart.
        EXPECT_EQ(dialog->configurationType(), row.configuration.value_or(EConfiguration::Reconfigure));
        EXPECT_EQ(dialog->characterName(), QString::fromLatin1(row.characterName));
        if (row.configuration) {
            const QStringList regions = row.shownServerType == regular
                ? QStringList { "Eastwold", "Northmarch", "Saltmere" }
                : QStringList { "Brindlecoast", "Vellan Reach" };
            EXPECT_EQ(dialog->regions(), regions);
            EXPECT_EQ(dialog->startingLocations(), (QStringList { "Aldwater", "Thornby" }));
            // The phase of these cases is the registration: no late ticket.
            EXPECT_FALSE(dialog->isLateRegistrationTicket());
        }
        // Returns to the closed state, so that the next row cannot pass on a dialog left open by
        // this one.
        dialog->closeDialog();
    }
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(TournamentTicketConfigurationDialog, AnAcceptedChoiceSendsTheTicketActionOfItsPurposeAndCloses)
{
    // The expected text is the action number, region, vocation value and starting location. The
    // numbers 0 to 3 separate a regular purchase, a regular voucher, a restricted voucher and a
    // reconfiguration. The last row has 4 vouchers and still reconfigures, so the wish to
    // configure outranks the balance.
    struct TAcceptCase {
        const char* name;
        int32_t serverType;
        bool configure;
        int32_t vouchers;
        QString expected;
    };
    // Region and starting location are the first in sorted order; vocation index 1 is the knight (1).
    const TAcceptCase cases[] = {
        { "buy regular", 1, false, 0, "ticket 0 Eastwold 1 Aldwater" },
        { "regular voucher", 1, false, 4, "ticket 1 Eastwold 1 Aldwater" },
        { "restricted voucher", 2, false, 1, "ticket 2 Brindlecoast 1 Aldwater" },
        { "reconfigure", 1, true, 4, "ticket 3 Eastwold 1 Aldwater" },
    };
    fillInformation(0);
    for (const TAcceptCase& row : cases) {
        SCOPED_TRACE(row.name);
        sent.clear();
        session->information->setTicketVoucherBalance(row.vouchers);
        open(row.serverType, row.configure);
        ASSERT_TRUE(dialog->isShown());
        EXPECT_TRUE(dialog->isLateRegistrationTicket());
        QQuickItem* vocation = choice("tournamentTicketVocationChoice");
        ASSERT_NE(vocation, nullptr);
        // Moves away from the preselected first entry, the druid with value 4, so the sent 1
        // proves that the choice in the combo box was used.
        vocation->setProperty("currentIndex", 1);
        ASSERT_NO_FATAL_FAILURE(acceptInQml());
        EXPECT_EQ(sent, QStringList { row.expected });
        expectClosedAndReset();
    }
    // Opening through a game action must not publish another one; that happens when the order
    // comes from the store.
    EXPECT_TRUE(published.isEmpty());
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(TournamentTicketConfigurationDialog, ReconfiguringPreselectsThePresentChoicesAndTheFirstForOneNotOffered)
{
    struct TPreselectionCase {
        const char* name;
        QString currentRegion;
        uint8_t currentVocation;
        QString currentStartingLocation;
        uint region;
        uint vocation;
        uint startingLocation;
    };
    // In the first row Saltmere is third among the sorted regions, vocation 2 is the paladin at
    // index 2, and Thornby is the second location, giving 2, 2, 1. In the second row nothing
    // matches, and vocation 0 is not among the offered 1 to 4, so each choice falls back to index
    // 0.
    const TPreselectionCase cases[] = {
        { "all offered", "Saltmere", 2, "Thornby", 2, 2, 1 },
        { "region and location gone, no vocation", "Farholt", 0, "Duskwell", 0, 0, 0 },
    };
    fillInformation(0);
    for (const TPreselectionCase& row : cases) {
        SCOPED_TRACE(row.name);
        store::TTournamentInfoTicketConfigurationData choices = ticketChoices();
        choices.currentRegion = row.currentRegion;
        choices.currentVocation = row.currentVocation;
        choices.currentStartingLocation = row.currentStartingLocation;
        session->information->setTicketConfigurationData(choices);
        open(1, true);
        ASSERT_TRUE(dialog->isShown());
        EXPECT_EQ(dialog->configurationType(), EConfiguration::Reconfigure);
        EXPECT_EQ(dialog->initialRegionId(), row.region);
        EXPECT_EQ(dialog->initialVocationId(), row.vocation);
        EXPECT_EQ(dialog->initialStartingLocationId(), row.startingLocation);
        // The combo boxes start at these places.
        const std::pair<const char*, uint> shown[] = { { "tournamentTicketRegionChoice", row.region },
            { "tournamentTicketVocationChoice", row.vocation },
            { "tournamentTicketStartingLocationChoice", row.startingLocation } };
        for (const auto& [name, index] : shown) {
            // The controller's initial indices were checked above; this makes sure that the QML
            // takes them over as well.
            QQuickItem* box = choice(name);
            ASSERT_NE(box, nullptr) << name;
            EXPECT_EQ(box->property("currentIndex").toUInt(), index) << name;
        }
        dialog->closeDialog();
    }
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(TournamentTicketConfigurationDialog, VocationsAreOfferedByNameAndAnIndexOutsideThemSendsNothing)
{
    fillInformation(0);
    // Index into the sorted names: druid 4, knight 1, paladin 2, sorcerer 3.
    const std::pair<int, QStringList> cases[] = {
        { 0, { "ticket 0 Eastwold 4 Aldwater" } },
        { 3, { "ticket 0 Eastwold 3 Aldwater" } },
        { 4, {} },
        { -1, {} },
    };
    for (const auto& [index, expected] : cases) {
        SCOPED_TRACE(index);
        sent.clear();
        open(1, false);
        ASSERT_TRUE(dialog->isShown());
        EXPECT_EQ(dialog->vocations(), sortedVocationNames);
        // Calls the controller directly, since the combo boxes would not offer an index outside
        // their list.
        dialog->acceptConfigClicked("Eastwold", index, "Aldwater");
        EXPECT_EQ(sent, expected);
        expectClosedAndReset();
    }
}

TEST_F(TournamentTicketConfigurationDialog, TheStoresRestrictedTicketOrderIsBoughtInTheStoreAndClosesEvenWithoutSession)
{
    store::TTournamentInfoTicketConfigurationData choices = ticketChoices();
    // Given in descending order and with two missing, so that an index can be mistaken neither for
    // a value nor for a position in the input. Sorted by name, index 0 is the knight (1) and index
    // 1 the sorcerer (3).
    choices.vocations = { 3, 1 };
    // The signal reaches the dialog because setGameSession() connected it to the store handler.
    // Offer, character and choices all come with the signal; the information storage was never
    // filled in this test.
    emit session->store->requestTournamentTicketConfigurationDialog(77, "Odo Marrowfield", choices, true);
    ASSERT_TRUE(dialog->isShown());
    EXPECT_EQ(published, QList<int32_t> { 224 }) << "the store dialog hands the order over";
    EXPECT_EQ(dialog->serverTournamentType(), EServerType::TournamentServerTypeRestrictedStore);
    EXPECT_EQ(dialog->configurationType(), EConfiguration::BuyRestrictedStore);
    EXPECT_EQ(dialog->characterName(), "Odo Marrowfield");
    EXPECT_EQ(dialog->regions(), (QStringList { "Brindlecoast", "Vellan Reach" }));
    EXPECT_EQ(dialog->vocations(), (QStringList { "knight %1 %2 %3", "sorcerer %1 %2 %3" }));
    // Taken from the signal's last argument, as no phase has been stored here.
    EXPECT_TRUE(dialog->isLateRegistrationTicket());
    QQuickItem* region = choice("tournamentTicketRegionChoice");
    ASSERT_NE(region, nullptr);
    region->setProperty("currentIndex", 1);
    choice("tournamentTicketVocationChoice")->setProperty("currentIndex", 1);
    ASSERT_NO_FATAL_FAILURE(acceptInQml());
    // Offer 77, the second region and the value 3 of the second vocation, with the untouched
    // starting location at the first in sorted order.
    EXPECT_EQ(sent, QStringList { "store 77 Vellan Reach 3 Aldwater" }) << "no ticket action besides";
    expectClosedAndReset();

    // A new session closes an open dialog; without one, accepting still closes it.
    emit session->store->requestTournamentTicketConfigurationDialog(78, "Odo Marrowfield", choices, false);
    ASSERT_TRUE(dialog->isShown());
    dialog->setGameSession(nullptr);
    EXPECT_FALSE(dialog->isShown());
    // Called directly, because with no session there is no store handler left whose signal could
    // open the dialog.
    dialog->onRequestRestrictedTournamentTicketConfigurationDialog(79, "Odo Marrowfield", choices, false);
    ASSERT_TRUE(dialog->isShown());
    sent.clear();
    // The choice itself is valid, so the missing session is the one reason that nothing is sent.
    dialog->acceptConfigClicked("Brindlecoast", 0, "Aldwater");
    EXPECT_TRUE(sent.isEmpty());
    expectClosedAndReset();
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::tests
