/*
 * Registers the spritesheet types with Qt's meta-type system, so that queued signals can carry
 * them.
 */
#include "sprites/SpritesheetMetaTypes.h"

namespace quarn::sprites {

void registerSpritesheetMetaTypes()
{
    // The initialiser of a local static runs once, so later calls do nothing.
    static const bool registered = [] {
        // Qt looks a type up by the name written in the signal, so the short and the qualified
        // spelling are both registered.
        qRegisterMetaType<TSpritesheetID>("TSpritesheetID");
        qRegisterMetaType<TSpritesheetID>("quarn::sprites::TSpritesheetID");
        qRegisterMetaType<TSpritesheetPointer>("TSpritesheetPointer");
        qRegisterMetaType<TSpritesheetPointer>("quarn::sprites::TSpritesheetPointer");
        qRegisterMetaType<TCompressedSpritesheetPointer>("TCompressedSpritesheetPointer");
        qRegisterMetaType<TCompressedSpritesheetPointer>("quarn::sprites::TCompressedSpritesheetPointer");
        return true;
    }();
    (void)registered;
}

} // namespace quarn::sprites
