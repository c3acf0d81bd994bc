#pragma once
// The titles a character has and the one it bears, as its character information tells them.

#include "protobuf/records_character.pb.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {

struct TCharacterTitle {
    uint8_t id = 0;
    QString name;
    QString description;
    bool permanent = false;
    bool unlocked = false;
};

class TCharacterTitlesInfoStorage {
public:
    explicit TCharacterTitlesInfoStorage(const protobuf::protocol::CharacterInfoTitles& record);

    uint8_t currentTitleID = 0;
    std::vector<TCharacterTitle> titles;
};

} // namespace quarn::cyclopedia
