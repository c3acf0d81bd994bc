// What the generic handler sends and changes for each action it serves.
#include "input/gameplay/TGenericGameActionHandler.h"
#include "config/TClientOptions.h"
#include "container/TContainerStorage.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionBrowseField.h"
#include "input/TGameActionChangeCharacter.h"
#include "input/TGameActionConfigureShowOffSocket.h"
#include "input/TGameActionLook.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionMoveUp.h"
#include "input/TGameActionOpen.h"
#include "input/TGameActionOpenInNewWindow.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "input/TGameActionRotate.h"
#include "input/TGameActionSaveJsonDocumentToFile.h"
#include "input/TGameActionSaveTextToFile.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionTeleportToCoordinate.h"
#include "input/TGameActionThankYou.h"
#include "input/TGameActionUnwrap.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionWrap.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::input;
using config::EClientOption;
namespace pb = quarn::protobuf::protocol;

namespace {

// The three coordinates differ from each other, so a message with swapped axes would be noticed.
const worldmap::TWorldMapCoordinate genericField { 32369, 32241, 7 };

// Each test passes actions to one handler and reads the effects where they appear: a list for each
// kind of message, `published` for actions handed on to others, counters for quitting and
// character selection, and the client options for the toggles. gtest builds a new fixture for each
// test, so no option, window or message carries over.
class GenericHandlerTest : public ::testing::Test {
protected:
    // The connections are made in the constructor body, when the handler and the lists they fill
    // already exist. Each message is copied into its list, so it can be read after the emit has
    // ended.
    GenericHandlerTest()
    {
        QObject::connect(&handler, &TGenericGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction>& action) { published.push_back(action); });
        QObject::connect(&handler, &TGenericGameActionHandler::sendUseObject,
            [this](const pb::GameclientMessageUseObject& message) { uses.push_back(message); });
        QObject::connect(&handler, &TGenericGameActionHandler::sendLook,
            [this](const pb::GameclientMessageLook& message) { looks.push_back(message); });
        QObject::connect(&handler, &TGenericGameActionHandler::sendToggleWrapState,
            [this](const pb::GameclientMessageToggleWrapState& message) { wraps.push_back(message); });
        QObject::connect(&handler, &TGenericGameActionHandler::sendTurnObject,
            [this](const pb::GameclientMessageTurnObject& message) { turns.push_back(message); });
        QObject::connect(&handler, &TGenericGameActionHandler::sendConfigureShowOffSocket,
            [this](const pb::GameclientMessageConfigureShowOffSocket& message) { sockets.push_back(message); });
        QObject::connect(&handler, &TGenericGameActionHandler::sendBrowseField,
            [this](const pb::GameclientMessageBrowseField& message) { browses.push_back(message); });
        QObject::connect(&handler, &TGenericGameActionHandler::sendTeleport,
            [this](const pb::GameclientMessageTeleport& message) { teleports.push_back(message); });
        QObject::connect(&handler, &TGenericGameActionHandler::sendThankYou,
            [this](const pb::GameclientMessageThankYou& message) { thanks.push_back(message); });
        QObject::connect(&handler, &TGenericGameActionHandler::sendRequestResourceBalance,
            [this](const pb::GameclientMessageRequestResourceBalance& message) { balances.push_back(message); });
        // Only the number of quit messages matters to the tests, so the content is not kept.
        QObject::connect(&handler, &TGenericGameActionHandler::sendQuitGame,
            [this](const pb::GameclientMessageQuitGame&) { ++quits; });
        QObject::connect(
            &handler, &TGenericGameActionHandler::showCharacterSelectionDialog, [this] { ++characterSelections; });
    }

    static std::shared_ptr<IGameActionContext> slot(uint8_t container, int32_t index)
    {
        return std::make_shared<TLocationContainerWithSlotGameActionContext>(container, index, 0, 0);
    }
    static std::shared_ptr<IGameActionContext> mapObject()
    {
        return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(genericField, 2);
    }
    static std::shared_ptr<IGameActionContext> object(uint16_t typeId)
    {
        return std::make_shared<TObjectApperanceTypeGameActionContext>(typeId);
    }

    void setBools(std::initializer_list<EClientOption> ids, bool value)
    {
        for (const EClientOption id : ids)
            options->setBoolOption(id, value);
    }
    // The player HUD comes first and the creature HUD second, the order in which the expected
    // pairs are written.
    std::pair<bool, bool> huds() const
    {
        return { options->getBoolOption(EClientOption::PlayerHudEnabled),
            options->getBoolOption(EClientOption::CreatureHudEnabled) };
    }

    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<container::TContainerStorage> containers = std::make_shared<container::TContainerStorage>();
    // Removed with its files when the fixture is destroyed, so the save tests leave nothing
    // behind.
    QTemporaryDir directory;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>());
    // Members are initialised in the order of their declaration, so the options, containers,
    // directory and file helper must stay above the handler that is built from them. In reverse,
    // the handler is destroyed before the directory.
    TGenericGameActionHandler handler { std::make_shared<protocol::TGameActionContextHelper>(), options, containers,
        files };
    // Actions are kept as shared pointers, so a test can check that the very same object was
    // handed on.
    std::vector<std::shared_ptr<IGameAction>> published;
    std::vector<pb::GameclientMessageUseObject> uses;
    std::vector<pb::GameclientMessageLook> looks;
    std::vector<pb::GameclientMessageToggleWrapState> wraps;
    std::vector<pb::GameclientMessageTurnObject> turns;
    std::vector<pb::GameclientMessageConfigureShowOffSocket> sockets;
    std::vector<pb::GameclientMessageBrowseField> browses;
    std::vector<pb::GameclientMessageTeleport> teleports;
    std::vector<pb::GameclientMessageThankYou> thanks;
    std::vector<pb::GameclientMessageRequestResourceBalance> balances;
    int quits = 0;
    int characterSelections = 0;
};

} // namespace

TEST_F(GenericHandlerTest, UseAndOpenNameTheirContainerWindow)
{
    // The same object in the same slot is first used and then opened, so the window index is what
    // tells the first two messages apart: 255 for use, 4 for open.
    handler.handleGameAction(std::make_shared<TGameActionUse>(slot(4, 7), object(2853)));
    handler.handleGameAction(std::make_shared<TGameActionOpen>(slot(4, 7), object(2853)));
    handler.handleGameAction(std::make_shared<TGameActionOpen>(mapObject(), object(2853)));
    ASSERT_EQ(uses.size(), 3u);
    // Use: no window (255).
    EXPECT_EQ(uses[0].container_index(), 255u);
    EXPECT_EQ(uses[0].position().container().container_id(), 4u);
    EXPECT_EQ(uses[0].position().container().slot(), 7u);
    EXPECT_EQ(uses[0].object().type_id(), 2853u);
    // Open in a container: that container's window.
    EXPECT_EQ(uses[1].container_index(), 4u);
    // Open elsewhere: the field's default.
    EXPECT_FALSE(uses[2].has_container_index());
    // The object on the map is described by its coordinate and stack position in place of
    // container and slot.
    EXPECT_EQ(uses[2].position().worldmap().coordinate().x(), 32369u);
    EXPECT_EQ(uses[2].position().worldmap().stack_position(), 2u);
}

TEST_F(GenericHandlerTest, OpenInANewWindowTakesTheLowestFreeWindowId)
{
    // Windows 0, 1 and 3 are taken, which leaves 2 as the lowest gap, below the highest open
    // window.
    for (const uint8_t id : { 0, 1, 3 })
        containers->addContainer(std::make_shared<container::TContainer>(
            id, nullptr, QStringLiteral("reed basket"), 8, false, false, false, false, 0, 0, container::TContainerObjects {}));
    handler.handleGameAction(std::make_shared<TGameActionOpenInNewWindow>(slot(3, 1), object(2853)));
    // The request does not reserve its window id. The storage is unchanged between the two
    // actions, so the second one names 2 again.
    handler.handleGameAction(std::make_shared<TGameActionOpenInNewWindow>(mapObject(), object(2853)));
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].container_index(), 2u) << "not the window the object lies in";
    EXPECT_EQ(uses[1].container_index(), 2u);
}

TEST_F(GenericHandlerTest, ObjectMessagesCarryPlaceAndObject)
{
    // The object types differ between the kinds of message, so an object that ends up in the wrong
    // message shows. Wrap and unwrap share one on purpose, to be compared below.
    handler.handleGameAction(std::make_shared<TGameActionLook>(mapObject(), object(3031)));
    handler.handleGameAction(std::make_shared<TGameActionWrap>(slot(1, 0), object(26054)));
    handler.handleGameAction(std::make_shared<TGameActionUnwrap>(slot(1, 0), object(26054)));
    handler.handleGameAction(std::make_shared<TGameActionRotate>(mapObject(), object(2432)));
    handler.handleGameAction(std::make_shared<TGameActionConfigureShowOffSocket>(mapObject(), object(36001)));
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].object().type_id(), 3031u);
    EXPECT_EQ(looks[0].position().worldmap().coordinate().z(), 7u);
    // Wrap and unwrap send the same message; the server decides by the object's state.
    ASSERT_EQ(wraps.size(), 2u);
    // Comparing the serialised bytes covers all fields at once, including those the test does not
    // name.
    EXPECT_EQ(wraps[0].SerializeAsString(), wraps[1].SerializeAsString());
    EXPECT_EQ(wraps[0].object().type_id(), 26054u);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].object().type_id(), 2432u);
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets[0].object().type_id(), 36001u);
}

TEST_F(GenericHandlerTest, BrowseFieldNeedsAFieldAndTeleportTakesTheCoordinate)
{
    // A map place with a stack position is not accepted here, although it contains the same
    // coordinate. The plain coordinate context below is.
    handler.handleGameAction(std::make_shared<TGameActionBrowseField>(mapObject()));
    EXPECT_TRUE(browses.empty());
    handler.handleGameAction(
        std::make_shared<TGameActionBrowseField>(std::make_shared<TLocationWorldMapCoordinateContext>(genericField)));
    ASSERT_EQ(browses.size(), 1u);
    EXPECT_EQ(browses[0].coordinate().x(), 32369u);
    EXPECT_EQ(browses[0].coordinate().y(), 32241u);
    EXPECT_EQ(browses[0].coordinate().z(), 7u);

    // Three small, different values show that x, y and z each reach their own field.
    handler.handleGameAction(
        std::make_shared<TGameActionTeleportToCoordinate>(worldmap::TWorldMapCoordinate { 1, 2, 15 }));
    ASSERT_EQ(teleports.size(), 1u);
    EXPECT_EQ(teleports[0].coordinate().x(), 1u);
    EXPECT_EQ(teleports[0].coordinate().y(), 2u);
    EXPECT_EQ(teleports[0].coordinate().z(), 15u);
}

TEST_F(GenericHandlerTest, MoveUpMovesTheWholeStackToSlot254)
{
    const auto source = slot(9, 3);
    const auto what = object(3035);
    // Moving up sends no message itself; it is turned into a move action and published for whoever
    // handles moves.
    handler.handleGameAction(std::make_shared<TGameActionMoveUp>(source, what));
    ASSERT_EQ(published.size(), 1u);
    // The cast yields null for another action class, so the assertion must come before the getters
    // are used.
    const auto move = std::dynamic_pointer_cast<TGameActionMoveObject>(published[0]);
    ASSERT_TRUE(move);
    // Source and object are compared as pointers: the contexts of the original action are passed
    // on, not rebuilt.
    EXPECT_EQ(move->getSourceLocationContext(), source);
    EXPECT_EQ(move->getObjectContext(), what);
    // 255 stands for the whole stack, so the action needs no knowledge of how many objects lie
    // there.
    EXPECT_EQ(move->getCount(), 255);
    EXPECT_EQ(move->getFlag(), 0);
    const auto destination
        = std::dynamic_pointer_cast<TLocationContainerWithSlotGameActionContext>(move->getDestinationLocationContext());
    ASSERT_TRUE(destination);
    // The target stays in container 9, the one the object lies in; only the slot changes, from 3
    // to 254.
    EXPECT_EQ(destination->getContainerId(), 9);
    EXPECT_EQ(destination->getSlot(), 254);
    EXPECT_EQ(destination->getFirstFlag(), 0);
    EXPECT_EQ(destination->getSecondFlag(), 0);
}

TEST_F(GenericHandlerTest, HudToggleRunsThroughItsFourStates)
{
    // At least one part of each HUD has to be shown for the toggle to run through all four states.
    setBools({ EClientOption::PlayerShowName, EClientOption::CreatureShowHealth }, true);
    setBools({ EClientOption::PlayerHudEnabled, EClientOption::CreatureHudEnabled }, true);
    // Pairs are player, creature. Starting from both on, the presses give creature only, player
    // only, none, both; the fifth press begins the round again.
    const std::vector<std::pair<bool, bool>> expected { { false, true }, { true, false }, { false, false },
        { true, true }, { false, true } };
    for (const auto& state : expected) {
        handler.handleGameAction(std::make_shared<TGameActionSimple>(101));
        EXPECT_EQ(huds(), state);
    }

    // Only player parts shown: the player HUD alone flips.
    setBools({ EClientOption::CreatureShowName, EClientOption::CreatureShowHealth, EClientOption::CreatureShowMarks,
                 EClientOption::CreatureShowNpcIcon },
        false);
    // The loop ended with the player HUD off and the creature HUD on. With no creature part left
    // to show, the press turns the player HUD on and leaves the creature flag as it was.
    handler.handleGameAction(std::make_shared<TGameActionSimple>(101));
    EXPECT_EQ(huds(), (std::pair<bool, bool> { true, true }));

    // Nothing shown at all: nothing changes.
    setBools({ EClientOption::PlayerShowName, EClientOption::PlayerShowHealth, EClientOption::PlayerShowMana,
                 EClientOption::PlayerShowMarks },
        false);
    // With no part of either HUD left, the toggle has nothing to switch, so both flags keep their
    // last values.
    handler.handleGameAction(std::make_shared<TGameActionSimple>(101));
    EXPECT_EQ(huds(), (std::pair<bool, bool> { true, true }));
}

TEST_F(GenericHandlerTest, SoundToggleRemembersTheVolume)
{
    // The remembered 75 differs from the current 40, to show that muting overwrites it: 40 moves
    // to the old volume and the current one becomes 0.
    options->setIntOption(EClientOption::SoundMasterVolume, 40);
    options->setIntOption(EClientOption::SoundMasterVolumeOld, 75);
    handler.handleGameAction(std::make_shared<TGameActionSimple>(303));
    EXPECT_EQ(options->getIntOption(EClientOption::SoundMasterVolume), 0);
    EXPECT_EQ(options->getIntOption(EClientOption::SoundMasterVolumeOld), 40);
    // From 0 the second press restores the remembered 40.
    handler.handleGameAction(std::make_shared<TGameActionSimple>(303));
    EXPECT_EQ(options->getIntOption(EClientOption::SoundMasterVolume), 40);

    // When both values are 0 there is no volume to return to, and the toggle leaves the sound
    // silent.
    options->setIntOption(EClientOption::SoundMasterVolume, 0);
    options->setIntOption(EClientOption::SoundMasterVolumeOld, 0);
    handler.handleGameAction(std::make_shared<TGameActionSimple>(303));
    EXPECT_EQ(options->getIntOption(EClientOption::SoundMasterVolume), 0);
}

TEST_F(GenericHandlerTest, IndicatorAndFullScreenToggles)
{
    // Set explicitly, so the expected value after the press does not depend on the option's
    // default.
    options->setBoolOption(EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator, false);
    handler.handleGameAction(std::make_shared<TGameActionSimple>(165));
    EXPECT_TRUE(options->getBoolOption(EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator));

    // The starting value is read and not assumed, so the test holds for either default; two
    // presses must lead back to it.
    const bool fullScreen = options->getClientWindowOptions().borderless;
    handler.handleGameAction(std::make_shared<TGameActionSimple>(193));
    EXPECT_EQ(options->getClientWindowOptions().borderless, !fullScreen);
    handler.handleGameAction(std::make_shared<TGameActionSimple>(193));
    EXPECT_EQ(options->getClientWindowOptions().borderless, fullScreen);
}

TEST_F(GenericHandlerTest, ResettingTheHuntingSessionRunsWhatTheSessionInstalled)
{
    handler.handleGameAction(std::make_shared<TGameActionSimple>(252)); // nothing installed yet
    int resets = 0;
    // The handler knows nothing of the session and calls whatever function was installed. Of the
    // two actions that follow, 252 runs it and 251 does not, hence one reset in total.
    handler.setResetHuntingSession([&resets] { ++resets; });
    handler.handleGameAction(std::make_shared<TGameActionSimple>(252));
    handler.handleGameAction(std::make_shared<TGameActionSimple>(251));
    EXPECT_EQ(resets, 1);
}

TEST_F(GenericHandlerTest, SavedFilesAreConfirmedOnlyOnceWritten)
{
    testsupport::TIdTranslator translator;
    // Both saves share one confirmation object, so the pointer checks below prove that it is
    // published unchanged.
    const auto confirmation = makeAddTextMessageAction(157, QStringLiteral("saved"), Qt::white);
    // Whatever the system's locale, the text file is UTF-8.
    QTextCodec* const locale = QTextCodec::codecForLocale();
    // This encoding has single bytes for both special characters of the text, so a file written in
    // the locale's encoding would differ from the expected UTF-8 bytes.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO 8859-15"));
    const QString textPath = directory.filePath("session.txt");
    handler.handleGameAction(
        std::make_shared<TGameActionSaveTextToFile>(QString::fromUtf8("Gr\u00fcnling \u20ac"), textPath, confirmation));
    // The codec is a setting of the whole process and is put back right after the write, before
    // anything else can depend on it.
    QTextCodec::setCodecForLocale(locale);
    const QString jsonPath = directory.filePath("session.json");
    handler.handleGameAction(std::make_shared<TGameActionSaveJsonDocumentToFile>(
        QJsonDocument(QJsonObject { { "a", 1 } }), jsonPath, confirmation));
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0], confirmation);
    EXPECT_EQ(published[1], confirmation);
    QFile text(textPath);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // In UTF-8 the u with dots takes two bytes, c3 bc, and the euro sign three, e2 82 ac.
    EXPECT_EQ(text.readAll(), QByteArray("Gr\xc3\xbcnling \xe2\x82\xac"));
    QFile json(jsonPath);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    // The document is written in the indented form, with four spaces and a closing line break.
    EXPECT_EQ(json.readAll(), QByteArray("{\n    \"a\": 1\n}\n"));

    // A file where the directory should be: neither write can open its file, even for root.
    QFile blocker(directory.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Drops the two confirmations, so that the count below speaks of the failed writes alone.
    published.clear();
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    // A failed write must not leave the handler as an exception; it comes back as a text message
    // to the player.
    EXPECT_NO_THROW(handler.handleGameAction(std::make_shared<TGameActionSaveTextToFile>(
        QStringLiteral("x"), directory.filePath("blocked/session.txt"), confirmation)));
    EXPECT_NO_THROW(handler.handleGameAction(std::make_shared<TGameActionSaveJsonDocumentToFile>(
        QJsonDocument(QJsonObject {}), directory.filePath("blocked/session.json"), confirmation)));
    // One message for each failed write, which leaves no room for a confirmation beside the error.
    ASSERT_EQ(published.size(), 2u);
    for (const auto& action : published) {
        const auto error = std::dynamic_pointer_cast<TGameActionAddTextMessage>(action);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->getColour(), errorTextColour);
        // The path is compared up to the dot, so the same check fits both the text and the JSON
        // file.
        EXPECT_TRUE(error->getText().contains(directory.filePath("blocked/session.")))
            << error->getText().toStdString();
        EXPECT_TRUE(error->getText().contains("Could not open file.")) << error->getText().toStdString();
    }
}

TEST_F(GenericHandlerTest, ThankYouSendsTheStatementAndShowsTheTextTwice)
{
    // The id is larger than a signed 32-bit number can hold, so it must stay unsigned all the way
    // into the message.
    handler.handleGameAction(std::make_shared<TGameActionThankYou>(0xCAFE0001u));
    ASSERT_EQ(thanks.size(), 1u);
    EXPECT_EQ(thanks[0].statement_id(), 0xCAFE0001u);
    // The one action leads to a message for the server and two text actions for the client,
    // published in the fixed order 157, 158.
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0]->getType(), 157);
    EXPECT_EQ(published[1]->getType(), 158);
    const auto text = std::dynamic_pointer_cast<TGameActionAddTextMessage>(published[1]);
    ASSERT_TRUE(text);
    // The expected text goes through the same translation lookup as the handler's, so the check
    // holds with or without a loaded translation.
    EXPECT_EQ(text->getText(), qtTrId("thank_you_for_your_feedback"));
    EXPECT_EQ(text->getColour(), QColor(240, 240, 240));
}

TEST_F(GenericHandlerTest, ResourceKindWithoutProtocolTypeIsDropped)
{
    // Kind 71 has a counterpart in the protocol; the number in the action is translated to that
    // type and not sent as it is.
    handler.handleGameAction(std::make_shared<TGameActionRequestResourceBalance>(71));
    ASSERT_EQ(balances.size(), 1u);
    EXPECT_EQ(balances[0].resource_type(), pb::RESOURCE_EXALTED_SLIVERS);

    // The collector must exist before the action is handled, since the warning is logged during
    // the call.
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    handler.handleGameAction(std::make_shared<TGameActionRequestResourceBalance>(5));
    EXPECT_EQ(balances.size(), 1u);
    // The warning names the kind, as it is the one trace a dropped request leaves.
    EXPECT_TRUE(warnings.text().contains("resource kind 5")) << warnings.text().toStdString();
}

TEST_F(GenericHandlerTest, SmartClickQuitAndCharacterChange)
{
    // The smart click hands on the action it carries, the same object, and does not carry it out:
    // no look message is sent here.
    const auto wrapped = std::make_shared<TGameActionLook>(mapObject(), object(1));
    handler.handleGameAction(std::make_shared<TGameActionSmartClick>(wrapped));
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], wrapped);
    EXPECT_TRUE(looks.empty());

    // Quitting sends a message, while changing the character asks for the selection dialog and
    // sends no quit of its own, so both counters stand at 1.
    handler.handleGameAction(std::make_shared<TGameActionQuitGame>(true));
    handler.handleGameAction(std::make_shared<TGameActionChangeCharacter>());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(characterSelections, 1);

    // Codes served here, carried by other classes, are ignored.
    for (const int32_t code : { 3, 9, 22, 29, 68, 156, 198, 231 })
        handler.handleGameAction(std::make_shared<TGameActionSimple>(code));
    // The one published action is still that of the smart click, and the single quit below is the
    // earlier one, so these codes have added nothing.
    EXPECT_EQ(published.size(), 1u);
    EXPECT_TRUE(uses.empty() && turns.empty() && thanks.empty() && balances.empty());
    EXPECT_EQ(quits, 1);
}
