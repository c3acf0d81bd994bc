#pragma once
// What a store purchase sends: the protocol's purchase types, the same numbers.

#include <cstdint>

namespace quarn::store {

enum class EBuyStoreOfferType : int32_t {
    RegularOffer = 0,
    CharacterNameChange = 1,
    CharacterWorldChange = 2,
    Hireling = 3,
    MainCharacterChange = 4,
    TournamentTicket = 5,
    ConfirmationNeeded = 6,
};

} // namespace quarn::store
