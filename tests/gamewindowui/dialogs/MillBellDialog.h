#pragma once
// The server dialog that the dialog window tests show: a question with two choices and two buttons, Enter and Escape
// each bound to one of them.

#include "game/TServerModalDialogData.h"

namespace quarn::gamewindowtest {

inline game::TServerModalDialogData millBellDialog()
{
    game::TServerModalDialogData data;
    data.dialogId = 4071;
    data.title = QStringLiteral("The mill bell");
    data.text = QStringLiteral("Will you help the millers carry the flour?");
    data.choices = { { 5, "Carry sacks" }, { 3, "Drive the cart" } };
    data.buttons = { { 2, "Gladly" }, { 9, "Not now" } };
    // Positions in the button row: Return says "Gladly" (id 2), Escape "Not now" (id 9).
    data.defaultEnterButton = 0;
    data.defaultEscapeButton = 1;
    return data;
}

} // namespace quarn::gamewindowtest
