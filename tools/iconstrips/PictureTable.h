#pragma once
// What every interface picture shows: for each picture a symbol per icon (a glyph of the icon font by its name,
// or one of the generator's own drawings, written "@name") in a colour, and how the picture is framed.

#include <QRgb>

#include <vector>

namespace iconstrips {

// What a picture is drawn on: nothing (an icon over the interface), a raised button face, or a recessed slot
// that shows its symbol faintly (the empty equipment slots).
enum class EPlate { None, Button, Slot };

struct TSymbol {
    const char* name;
    QRgb colour;
    // A smaller symbol at the lower right (a ban over a crosshair, a plus beside a person); none when empty.
    const char* badge = nullptr;
    QRgb badgeColour = 0;
};

// A strip an image provider serves: one symbol per tile, in tile order.
struct TStripPicture {
    const char* path;
    std::vector<TSymbol> tiles;
};

// A single picture, or a strip of square icons of the given side.
struct TIconPicture {
    const char* path;
    int width;
    int height;
    EPlate plate;
    std::vector<TSymbol> icons;
};

// A mouse cursor: still (no frames) or animated. A pointing cursor is the pointer with its action's symbol beside
// it, its hot spot the pointer's tip at the top left; the others show the symbol around their hot spot.
struct TCursorPicture {
    const char* name;
    int frames;
    bool pointing;
    // Where the mouse cursor's hot spot lies (the mouse cursor controller's table); a symbol that is not beside a
    // pointer is centred on it.
    int hotSpotX;
    int hotSpotY;
    TSymbol symbol;
};

const std::vector<TStripPicture>& stripPictures();
const std::vector<TIconPicture>& iconPictures();
const std::vector<TCursorPicture>& cursorPictures();

} // namespace iconstrips
