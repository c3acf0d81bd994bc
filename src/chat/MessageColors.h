#pragma once
// The colours of chat lines and of on-map texts per message mode, and the
// other colours of the same palette (item value tiers, error and notice texts).

#include "chat/EChatmessageMode.h"

#include <QColor>

namespace quarn::chat {

const QColor messageColorYellow(240, 240, 0);
const QColor messageColorCyan(96, 248, 248);
const QColor messageColorLilac(160, 160, 255);
const QColor messageColorGreen(0, 240, 0);
const QColor messageColorOrange(240, 180, 0);
// Also the client's own error messages.
const QColor messageColorError(248, 96, 96);
const QColor messageColorBark(255, 102, 0);
// The colour of every chat line without a colour of its own, and of most game texts.
const QColor messageColorPlain(240, 240, 240);
const QColor messageColorGrey(170, 170, 170);
const QColor messageColorBlue(32, 160, 255);
const QColor messageColorPink(255, 104, 255);
// Notices such as "battlelist_need_premium" and the store's and tournament's texts.
const QColor messageColorNotice(24, 114, 195);

// Throws std::runtime_error "No text overlay color selected for EChatmessageMode %1!" for a mode without one.
QColor getTextOverlayColorForMessageMode(EChatmessageMode mode);
// Throws std::runtime_error "No chat channel color selected for EChatmessageMode %1!" for a mode without one.
QColor getChatChannelColorForMessageMode(EChatmessageMode mode);

} // namespace quarn::chat
