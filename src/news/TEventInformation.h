#pragma once
// One scheduled event of the game (a seasonal event, a special weekend) as the event schedule gives
// it, and the schedule itself in document order.

#include <QColor>
#include <QDate>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::news {

struct TEventInformation {
    // Inclusive calendar days in the time zone Europe/Berlin.
    QDate startDate;
    QDate endDate;
    QString name;
    QString description;
    QColor primaryColor;
    QColor secondaryColor;
    int32_t displayPriority = 0;
    bool isSeasonal = false;
    // 0 for none; 1 and 2 mark tournaments.
    int32_t specialEvent = 0;
};

using EventList = std::vector<TEventInformation>;

} // namespace quarn::news

Q_DECLARE_METATYPE(quarn::news::EventList)
