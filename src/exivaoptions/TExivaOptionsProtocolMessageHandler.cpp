/*
 * Translates between the locate-spell options' protocol messages and the client's types. A request
 * goes out as a signal and leaves the storage alone; the storage is written only when the server's
 * update arrives. Both directions use the same options message, with six flags and four lists of
 * names.
 */
#include "exivaoptions/TExivaOptionsProtocolMessageHandler.h"

#include "config/TExivaOptionsStorage.h"
#include "input/TGameActionSimple.h"

namespace quarn::exivaoptions {

namespace pp = protobuf::protocol;

namespace {

constexpr int32_t exivaSuppressedActionType = 263;

// Converts from UTF-8; a name that is repeated in the message ends up in the set once.
std::set<QString> nameSet(const google::protobuf::RepeatedPtrField<std::string>& names)
{
    std::set<QString> set;
    for (const std::string& name : names)
        set.insert(QString::fromStdString(name));
    return set;
}

// Appends to the target without clearing it, so the caller passes the list of a new message.
void addNames(google::protobuf::RepeatedPtrField<std::string>* target, const QStringList& names)
{
    for (const QString& name : names)
        *target->Add() = name.toStdString();
}

} // namespace

TExivaOptionsProtocolMessageHandler::TExivaOptionsProtocolMessageHandler(std::shared_ptr<TExivaOptionsStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

void TExivaOptionsProtocolMessageHandler::setExivaOptions(const TExivaOptionsChange& change)
{
    pp::GameclientMessageUpdateExivaOptions message;
    // Creates the nested options, so they are present in the message even if every flag is false
    // and every list is empty.
    pp::ExivaOptionsUpdate* options = message.mutable_options();
    options->set_allow_everyone(change.allowEveryone);
    options->set_allow_guild(change.allowGuild);
    options->set_allow_party(change.allowParty);
    options->set_allow_vips(change.allowVIPs);
    options->set_allow_character_whitelist(change.allowCharacterWhitelist);
    options->set_allow_guild_whitelist(change.allowGuildWhitelist);
    addNames(options->mutable_added_characters(), change.charactersToAdd);
    addNames(options->mutable_removed_characters(), change.charactersToRemove);
    addNames(options->mutable_added_guilds(), change.guildsToAdd);
    addNames(options->mutable_removed_guilds(), change.guildsToRemove);
    emit sendSetExivaOptions(message);
}

void TExivaOptionsProtocolMessageHandler::handleExivaSuppressedMessage(const pp::GameserverMessageExivaSuppressed&)
{
    // The message's content is not used; the type number alone tells receivers what happened.
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(exivaSuppressedActionType));
}

void TExivaOptionsProtocolMessageHandler::handleUpdateExivaOptionsMessage(
    const pp::GameserverMessageUpdateExivaOptions& Message)
{
    const pp::ExivaOptionsUpdate& options = Message.options();
    m_pStorage->setAllowEveryone(options.allow_everyone());
    m_pStorage->setAllowedGroups(options.allow_guild(), options.allow_party(), options.allow_vips(),
        options.allow_character_whitelist(), options.allow_guild_whitelist());
    // Additions come before removals, so for a name in both lists the removal has the last word.
    m_pStorage->addToCharacterWhitelist(nameSet(options.added_characters()));
    m_pStorage->removeFromCharacterWhitelist(nameSet(options.removed_characters()));
    m_pStorage->addToGuildWhitelist(nameSet(options.added_guilds()));
    m_pStorage->removeFromGuildWhitelist(nameSet(options.removed_guilds()));
}

} // namespace quarn::exivaoptions
