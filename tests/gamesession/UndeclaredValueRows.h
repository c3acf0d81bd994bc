#pragma once
// Server messages that each carry an enum value this client does not declare, with what the session makes of
// them: the rows of the tests of a packet that holds one and of a recording that holds them.

#include <functional>
#include <vector>

namespace quarn::game {
class IGameSession;
} // namespace quarn::game

namespace quarn::game::tests {

struct TUndeclaredValueRow {
    const char* name;
    const char* hex;
    // Whether a handler must refuse the message (it converts the value and cannot).
    bool refused = false;
    // What the session shows of the message, when it keeps it.
    std::function<void(const IGameSession&)> expect = nullptr;
    // Why the reader cannot go on after the value, when it decides what follows: the figures are lost
    // with the rest of the packet.
    const char* unreadable = nullptr;
    // Whether the refusal leaves the session nothing to go on with: what follows in the packet is not acted on.
    bool endsTheSession = false;
};

const std::vector<TUndeclaredValueRow>& undeclaredValueRows();

} // namespace quarn::game::tests
