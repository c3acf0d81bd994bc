#pragma once
// One event as the calendar and the start screen's event preview show it, and the order in which
// they list such entries.

#include "news/TEventInformation.h"

#include <QObject>

namespace quarn::news {

class TEventQMLEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ getTitle CONSTANT)
    Q_PROPERTY(QColor primaryColor READ getPrimaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor READ getSecondaryColor CONSTANT)
    Q_PROPERTY(bool startsOrEndsThatDay READ getStartsOrEndsThatDay CONSTANT)
public:
    TEventQMLEntry(const TEventInformation& event, bool startsOrEndsThatDay);

    QString getTitle() const { return m_title; }
    QString getDescription() const { return m_description; }
    QColor getPrimaryColor() const { return m_primaryColor; }
    QColor getSecondaryColor() const { return m_secondaryColor; }
    int32_t getDisplayPriority() const { return m_displayPriority; }
    bool getStartsOrEndsThatDay() const { return m_startsOrEndsThatDay; }

private:
    QString m_title;
    QString m_description;
    QColor m_primaryColor;
    QColor m_secondaryColor;
    int32_t m_displayPriority;
    bool m_startsOrEndsThatDay;
};

// By ascending display priority (as unsigned numbers), then by title.
bool lessCalendarEventEntry(const TEventQMLEntry* a, const TEventQMLEntry* b);
// The same order on the events the entries are made of.
bool lessCalendarEvent(const TEventInformation& a, const TEventInformation& b);

} // namespace quarn::news
