#pragma once
// Appearance types of each stack class made by hand, and creatures with their placeholders,
// for the tests of map fields and the map storage.

#include "appearances/TAppearanceType.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "creatures/TCreature.h"

#include <memory>

namespace quarn::worldmap::tests {

struct TFieldTestTypes {
    TFieldTestTypes();

    appearances::TAppearanceType ground;
    appearances::TAppearanceType clip;
    appearances::TAppearanceType bottom;
    appearances::TAppearanceType top;
    appearances::TAppearanceType common;
};

// A type of the common class with the changes `configure` makes.
template <typename TConfigure> appearances::TAppearanceType commonType(uint16_t id, TConfigure configure);
appearances::TAppearanceType commonType(uint16_t id);

std::shared_ptr<appearances::TObjectAppearanceInstance> instanceOf(const appearances::TAppearanceType& type);
std::shared_ptr<creatures::TCreature> makeCreature(uint32_t id);

} // namespace quarn::worldmap::tests

#include "appearances/EmptyAppearanceTypes.h"

template <typename TConfigure>
quarn::appearances::TAppearanceType quarn::worldmap::tests::commonType(uint16_t id, TConfigure configure)
{
    auto type = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, id);
    configure(type);
    return type;
}
