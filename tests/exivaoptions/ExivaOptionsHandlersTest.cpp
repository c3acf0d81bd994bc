#include "config/TExivaOptionsStorage.h"
#include "exivaoptions/TExivaOptionsGameActionHandler.h"
#include "exivaoptions/TExivaOptionsProtocolMessageHandler.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionUpdateExivaOptions.h"
#include "input/TGameActionVip.h"
#include "support/TIdTranslator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::exivaoptions {
namespace {

namespace pp = protobuf::protocol;

std::vector<std::string> names(const google::protobuf::RepeatedPtrField<std::string>& list)
{
    return { list.begin(), list.end() };
}

class ExivaOptionsHandlers : public ::testing::Test {
protected:
    ExivaOptionsHandlers()
    {
        QObject::connect(protocolHandler.get(), &TExivaOptionsProtocolMessageHandler::sendSetExivaOptions,
            [this](const pp::GameclientMessageUpdateExivaOptions& message) { sent.push_back(message.options()); });
        QObject::connect(&actionHandler, &TExivaOptionsGameActionHandler::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
    }

    void serverSends(const pp::ExivaOptionsUpdate& options)
    {
        pp::GameserverMessageUpdateExivaOptions message;
        *message.mutable_options() = options;
        protocolHandler->handleUpdateExivaOptionsMessage(message);
    }

    pp::ExivaOptionsUpdate stored() const
    {
        pp::ExivaOptionsUpdate options;
        options.set_allow_everyone(storage->allowEveryone());
        options.set_allow_guild(storage->allowGuild());
        options.set_allow_party(storage->allowParty());
        options.set_allow_vips(storage->allowVIPs());
        options.set_allow_character_whitelist(storage->allowCharacterWhitelist());
        options.set_allow_guild_whitelist(storage->allowGuildWhitelist());
        return options;
    }

    std::shared_ptr<TExivaOptionsStorage> storage = std::make_shared<TExivaOptionsStorage>();
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> protocolHandler
        = std::make_shared<TExivaOptionsProtocolMessageHandler>(storage);
    TExivaOptionsGameActionHandler actionHandler { protocolHandler, storage };
    std::vector<pp::ExivaOptionsUpdate> sent;
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(ExivaOptionsHandlers, AServerUpdateChangesOnlyWhatDiffers)
{
    EXPECT_FALSE(storage->allowEveryone());
    EXPECT_TRUE(storage->allowGuild());
    EXPECT_TRUE(storage->allowParty());
    EXPECT_FALSE(storage->allowVIPs() || storage->allowCharacterWhitelist() || storage->allowGuildWhitelist());

    QSignalSpy everyone(storage.get(), &TExivaOptionsStorage::allowEveryoneChanged);
    QSignalSpy groups(storage.get(), &TExivaOptionsStorage::allowedGroupsChanged);
    QSignalSpy characters(storage.get(), &TExivaOptionsStorage::characterWhitelistChanged);
    QSignalSpy guilds(storage.get(), &TExivaOptionsStorage::guildWhitelistChanged);
    serverSends(stored());
    EXPECT_EQ(everyone.count() + groups.count() + characters.count() + guilds.count(), 0);

    pp::ExivaOptionsUpdate partyOff = stored();
    partyOff.set_allow_party(false);
    serverSends(partyOff);
    EXPECT_EQ(groups.count(), 1);
    EXPECT_EQ(everyone.count() + characters.count() + guilds.count(), 0);

    // The lists are changes: a name in neither stays.
    pp::ExivaOptionsUpdate lists = partyOff;
    lists.add_added_characters("Ilsabet");
    lists.add_added_characters("Rook");
    lists.add_added_guilds("Ember Wardens");
    serverSends(lists);
    pp::ExivaOptionsUpdate removal = partyOff;
    removal.add_removed_characters("Rook");
    serverSends(removal);
    EXPECT_EQ(storage->characterWhitelist(), (std::set<QString> { "Ilsabet" }));
    EXPECT_EQ(storage->guildWhitelist(), (std::set<QString> { "Ember Wardens" }));
}

TEST_F(ExivaOptionsHandlers, TheToggleSendsTheInvertedFlagAndLeavesTheStorageToTheServer)
{
    testsupport::TIdTranslator translator;
    actionHandler.handleGameAction(std::make_shared<input::TGameActionSimple>(261));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].allow_everyone());
    EXPECT_TRUE(sent[0].allow_guild() && sent[0].allow_party());
    EXPECT_EQ(sent[0].added_characters_size() + sent[0].removed_characters_size() + sent[0].added_guilds_size()
            + sent[0].removed_guilds_size(),
        0);
    EXPECT_FALSE(storage->allowEveryone());
    ASSERT_EQ(published.size(), 1u);
    const auto status = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(published[0]);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->getText().startsWith("exivaoptions_toggle_allow_everyone_to_true"));
    EXPECT_EQ(status->getColour(), QColor(240, 240, 240));
}

TEST_F(ExivaOptionsHandlers, ApplyingSendsTheDifferenceOfTheWhitelists)
{
    storage->addToCharacterWhitelist({ "Rook", "Tamsin" });
    storage->addToGuildWhitelist({ "Ember Wardens" });
    actionHandler.handleGameAction(std::make_shared<input::TGameActionUpdateExivaOptions>(false, true, false, true,
        true, false, std::set<QString> { "Ilsabet", "Rook" }, std::set<QString> { "Ember Wardens" }));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].allow_party());
    EXPECT_TRUE(sent[0].allow_vips() && sent[0].allow_character_whitelist());
    EXPECT_EQ(names(sent[0].added_characters()), std::vector<std::string> { "Ilsabet" });
    EXPECT_EQ(names(sent[0].removed_characters()), std::vector<std::string> { "Tamsin" });
    EXPECT_TRUE(sent[0].added_guilds().empty() && sent[0].removed_guilds().empty());
    EXPECT_EQ(storage->characterWhitelist(), (std::set<QString> { "Rook", "Tamsin" }));
}

TEST_F(ExivaOptionsHandlers, TheVipMenuAddsAndRemovesOneName)
{
    actionHandler.handleGameAction(std::make_shared<input::TGameActionVip>("Ilsabet", 264));
    actionHandler.handleGameAction(std::make_shared<input::TGameActionVip>("Rook", 265));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(names(sent[0].added_characters()), std::vector<std::string> { "Ilsabet" });
    EXPECT_TRUE(sent[0].removed_characters().empty());
    EXPECT_TRUE(sent[0].allow_guild());
    EXPECT_EQ(names(sent[1].removed_characters()), std::vector<std::string> { "Rook" });
    EXPECT_TRUE(sent[1].added_characters().empty());
}

TEST_F(ExivaOptionsHandlers, ASuppressedLocateFlashesTheOptionsButton)
{
    std::vector<int32_t> types;
    QObject::connect(protocolHandler.get(), &TExivaOptionsProtocolMessageHandler::publishGameAction,
        [&types](std::shared_ptr<input::IGameAction> action) { types.push_back(action->getType()); });
    protocolHandler->handleExivaSuppressedMessage({});
    EXPECT_EQ(types, std::vector<int32_t> { 263 });
}

} // namespace
} // namespace quarn::exivaoptions
