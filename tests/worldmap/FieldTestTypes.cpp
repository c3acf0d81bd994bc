/*
 * Builds one object type for each stack class, with ids 1 to 5, and wraps types and creatures in
 * shared pointers that tests can put into fields. Each type starts empty and gets only the flags
 * its lambda sets.
 */
#include "FieldTestTypes.h"

namespace quarn::worldmap::tests {

TFieldTestTypes::TFieldTestTypes()
    : ground(commonType(1, [](appearances::TAppearanceType& type) {
        type.isGround = true;
        type.groundWaypoints = 120;
    }))
    , clip(commonType(2, [](appearances::TAppearanceType& type) { type.clip = true; }))
    , bottom(commonType(3, [](appearances::TAppearanceType& type) { type.bottom = true; }))
    , top(commonType(4, [](appearances::TAppearanceType& type) { type.top = true; }))
    , common(commonType(5))
{
}

appearances::TAppearanceType commonType(uint16_t id)
{
    // The callback does nothing, so the type stays exactly as makeEmptyAppearanceType returned it.
    return commonType(id, [](appearances::TAppearanceType&) {});
}

std::shared_ptr<appearances::TObjectAppearanceInstance> instanceOf(const appearances::TAppearanceType& type)
{
    return std::make_shared<appearances::TObjectAppearanceInstance>(type, appearances::TAnimationInfo {});
}

std::shared_ptr<creatures::TCreature> makeCreature(uint32_t id)
{
    auto creature = creatures::TCreature::create();
    creature->setId(id);
    return creature;
}

} // namespace quarn::worldmap::tests
