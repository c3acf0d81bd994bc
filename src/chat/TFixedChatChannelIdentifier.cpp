/*
 * Maps channel kinds to translation ids and makes the shared identifiers of the fixed channels.
 * The identifier template asks fixedChatChannelName for its name, so no identifier keeps a
 * translated text. The factories return a new object on each call, which is enough to find a
 * channel because these identifiers compare by kind and not by address.
 */
#include "chat/TFixedChatChannelIdentifier.h"

#include <algorithm>
#include <iterator>

namespace quarn::chat {

namespace {

struct TFixedChannelName {
    EChatChannelIdentifierKind kind;
    const char* translationId;
};

// QT_TRID_NOOP only marks the ids for the translation tools; the text is fetched later. A fixed
// kind without a row here would show an empty name.
const TFixedChannelName fixedChannelNames[] = {
    { EChatChannelIdentifierKind::Local, QT_TRID_NOOP("chat_channel_name_local_chat") },
    { EChatChannelIdentifierKind::ServerLog, QT_TRID_NOOP("chat_channel_name_server_log") },
    { EChatChannelIdentifierKind::Npc, QT_TRID_NOOP("chat_channel_name_npcs") },
    { EChatChannelIdentifierKind::Loot, QT_TRID_NOOP("chat_channel_name_loot") },
    { EChatChannelIdentifierKind::CharacterTracking, QT_TRID_NOOP("chat_channel_name_character_tracking") },
};

} // namespace

QString fixedChatChannelName(EChatChannelIdentifierKind Kind)
{
    const auto row = std::find_if(std::begin(fixedChannelNames), std::end(fixedChannelNames),
        [Kind](const TFixedChannelName& name) { return name.kind == Kind; });
    return row == std::end(fixedChannelNames) ? QString() : qtTrId(row->translationId);
}

std::shared_ptr<TChatChannelIdentifierBase> makeSharedLocalChatChannelIdentifier()
{
    return std::make_shared<TLocalChatChannelIdentifier>();
}

std::shared_ptr<TChatChannelIdentifierBase> makeSharedServerLogChannelIdentifier()
{
    return std::make_shared<TServerLogChannelIdentifier>();
}

std::shared_ptr<TChatChannelIdentifierBase> makeSharedNpcChatChannelIdentifier()
{
    return std::make_shared<TNpcChatChannelIdentifier>();
}

std::shared_ptr<TChatChannelIdentifierBase> makeSharedLootChannelIdentifier()
{
    return std::make_shared<TLootChannelIdentifier>();
}

std::shared_ptr<TChatChannelIdentifierBase> makeSharedCharacterTrackingChannelIdentifier()
{
    return std::make_shared<TCharacterTrackingChannelIdentifier>();
}

} // namespace quarn::chat
