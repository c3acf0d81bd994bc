#include "protocol/ServerMessageReaders.h"

#include "protocol/CharacterMessageReaders.h"
#include "protocol/ChatMessageReaders.h"
#include "protocol/ContainerMessageReaders.h"
#include "protocol/CyclopediaMessageReaders.h"
#include "protocol/PlayerMessageReaders.h"
#include "protocol/ProgressionMessageReaders.h"
#include "protocol/QuestMessageReaders.h"
#include "protocol/SessionMessageReaders.h"
#include "protocol/SocialMessageReaders.h"
#include "protocol/StoreMessageReaders.h"
#include "protocol/TradeMessageReaders.h"
#include "protocol/WorldMessageReaders.h"

namespace quarn::protocol {

std::vector<TServerMessageReader> serverMessageReaders()
{
    std::vector<TServerMessageReader> all;
    for (const auto& group : { sessionMessageReaders(), worldMessageReaders(), playerMessageReaders(),
             containerMessageReaders(), chatMessageReaders(), tradeMessageReaders(), storeMessageReaders(),
             cyclopediaMessageReaders(), progressionMessageReaders(), socialMessageReaders(), questMessageReaders(),
             characterMessageReaders() })
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

} // namespace quarn::protocol
