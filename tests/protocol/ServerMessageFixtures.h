#pragma once
// Bytes of typical server messages, shared by the translator's tests and the benchmark that
// runs a stream of them through translation and dispatch.

#include <string>

namespace quarn::protocol::fixtures {

// A known creature (marker 98) 0x1000000A: health 100, facing south, outfit 128 with colours
// 1-4 and addons 3, no mount, light 5 in colour 215, speed 220, player icon 2 three times,
// skull 1, party 2, a player of vocation 13 % 10, speech 1, mark 255, inspection 0, unpassable.
inline const std::string KnownCreature
    = "0A000010 64 02 8000 01020304 03 0000 05 D7 DC00 01 02000300 01 02 00 0D 01 FF 00 01";

// A full map at (100, 100, 7) with one object on the first field of floors 7 and 0.
inline const std::string SurfaceFullMap = "64 6400 6400 07 B80B FFFF FFFF FFFF FFFF FFFF FFFF E3FF B80B FBFF";
// The left column after it, with nothing on it.
inline const std::string EmptyLeftColumn = "68 6FFF";
// A move of a creature from a field.
inline const std::string CreatureMove = "6D 6400 6400 07 02 6500 6400 07";
inline const std::string CreatureSpeed = "8F 0A000010 C800 DC00";
inline const std::string CreatureHealth = "8C 0A000010 32";
inline const std::string PlayerDataCurrent = "A0 64000000 C8000000 10270000 0100000000000000 0800 32 6400 3200 0000 "
                                             "9600 1E000000 28000000 64 E803 DC00 2C01 0000 0000 01 05000000 0A000000";
// Effects with a delay, a row move, missiles both ways and two sounds.
inline const std::string GraphicalEffects
    = "83 6400 6400 07 02F401 030A 030B 0112 026400 0405FF01 030C 05060200 06013412 07020378 56 08 00";

} // namespace quarn::protocol::fixtures
