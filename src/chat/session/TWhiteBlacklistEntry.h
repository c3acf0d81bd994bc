#pragma once
// One name of the chat's ignore list or allow list; only permanent names are saved.

#include <QString>

namespace quarn::chat {

struct TWhiteBlacklistEntry {
    QString name;
    bool permanently = false;
};

} // namespace quarn::chat
