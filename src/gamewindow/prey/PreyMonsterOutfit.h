#pragma once
// What the prey views show of a monster's appearance: its type id, and the colours and add-ons of a tinted outfit
// (black and none for anything else, and for no appearance at all).

#include <QColor>

namespace quarn::appearances {
class TAppearanceInstance;
}

namespace quarn::gamewindow {

struct TPreyMonsterOutfit {
    uint outfitId = 0;
    QColor headColor = Qt::black;
    QColor torsoColor = Qt::black;
    QColor legsColor = Qt::black;
    QColor detailColor = Qt::black;
    bool firstAddOn = false;
    bool secondAddOn = false;
};

TPreyMonsterOutfit preyMonsterOutfitOf(const appearances::TAppearanceInstance* appearance);

} // namespace quarn::gamewindow
