#pragma once
// What the outfit dialog offers when the server opens it: the current outfit, mount and summon,
// the lists to choose from, the dialog's mode and, for a show-off socket, the socket.

#include "appearances/TOutfitConfiguration.h"
#include "game/TSelectOutfitDialogEntry.h"
#include "game/TSelectOutfitDialogOutfit.h"
#include "protobuf/server_outfits.pb.h"
#include "shared/TWorldMapCoordinate.h"

#include <QMetaType>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quarn::game {

class TSelectOutfitDialogData {
public:
    // 0 regular selection, 1 try outfit, 2 try mount, 3 hireling select outfit, 4 hireling try
    // outfit, 6 configure show-off socket.
    enum EMode : int32_t {
        MODE_REGULAR_SELECTION = 0,
        MODE_TRY_OUTFIT = 1,
        MODE_TRY_MOUNT = 2,
        MODE_HIRELING_SELECT_OUTFIT = 3,
        MODE_HIRELING_TRY_OUTFIT = 4,
        MODE_CONFIGURE_SHOW_OFF_SOCKET = 6,
    };

    // Throws std::runtime_error "unhandled enum value" for an availability or mode without
    // counterpart.
    explicit TSelectOutfitDialogData(const protobuf::protocol::GameserverMessageOutfit& message);

    // The current outfit's colours, each normalised to the first index of its colour, and add-ons.
    appearances::TOutfitConfiguration getCurrentOutfitColorsAndAddons() const;

    uint16_t outfitId = 0;
    uint8_t outfitHead = 0;
    uint8_t outfitTorso = 0;
    uint8_t outfitLegs = 0;
    uint8_t outfitDetail = 0;
    uint8_t outfitAddons = 0;
    uint16_t mountId = 0;
    uint8_t mountHead = 0;
    uint8_t mountTorso = 0;
    uint8_t mountLegs = 0;
    uint8_t mountDetail = 0;
    uint16_t summonId = 0;
    int32_t mode = MODE_REGULAR_SELECTION;
    bool flag8 = true;
    bool flag12 = false;
    int32_t value9 = 0;
    // The look types of one outfit for both genders.
    std::vector<std::pair<uint16_t, uint16_t>> outfitsForBothGenders;
    std::vector<TSelectOutfitDialogOutfit> outfits;
    std::vector<TSelectOutfitDialogEntry> mounts;
    std::vector<TSelectOutfitDialogEntry> summons;
    // The show-off socket, only in MODE_CONFIGURE_SHOW_OFF_SOCKET.
    worldmap::TWorldMapCoordinate socketPosition;
    uint8_t socketStackPosition = 0;
    uint16_t socketTypeId = 0;
    bool showSocket = false;
    bool showOutfit = false;
    uint8_t lookDirection = 2;
};

} // namespace quarn::game

Q_DECLARE_METATYPE(std::shared_ptr<quarn::game::TSelectOutfitDialogData>)
