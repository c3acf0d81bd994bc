#pragma once
// The moment of the most recent daily server save, which turns collected daily rewards
// back into uncollected ones.

#include <QDateTime>

namespace quarn::gamewindow {

// 10:00 server time of the day of `now`, or of the day before while that moment still lies
// ahead; in the server's time zone.
QDateTime serverSaveDateTime(const QDateTime& now = QDateTime::currentDateTime());

} // namespace quarn::gamewindow
