#pragma once
// A dialog of the game server's own making as the dialog controller shows it: title, text, the
// choices and buttons with the server's ids, and the places in the row of the buttons that Enter and Escape press.

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace quarn::game {

struct TServerModalDialogData {
    uint32_t dialogId = 0;
    QString title;
    QString text;
    // (id, text) in the server's order; the ids need not be consecutive.
    std::vector<std::pair<uint32_t, QString>> choices;
    std::vector<std::pair<uint32_t, QString>> buttons;
    // The positions in `buttons` of the buttons that Return and Escape press, as the server sends them.
    int32_t defaultEnterButton = 0;
    int32_t defaultEscapeButton = 0;
    bool keepOpenWithoutSession = false;
};

} // namespace quarn::game

Q_DECLARE_METATYPE(quarn::game::TServerModalDialogData)
