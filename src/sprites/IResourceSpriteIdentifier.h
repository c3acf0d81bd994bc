#pragma once
// A sprite identifier of a picture that the program carries itself (an image resource),
// telling which kind of resource it is.

#include "sprites/ISpriteIdentifier.h"

namespace quarn::sprites {

class IResourceSpriteIdentifier : public ISpriteIdentifier {
public:
    static constexpr int32_t ResourceKindImage = 1;

    virtual int32_t getResourceKind() const = 0;
};

} // namespace quarn::sprites
