#pragma once
// The QML singleton "TextHelper": number, duration and date texts, capitalisation and colour
// codes turned into HTML, for QML, which lacks them. Numbers are always written the English
// way; the methods ending in MultiString give several variants, longest first.

#include <QObject>
#include <QString>

namespace quarn::qmlcomponents {

class TTextHelperQmlService : public QObject {
    Q_OBJECT
public:
    explicit TTextHelperQmlService(QObject* parent = nullptr);

    Q_INVOKABLE QString formatNumberWithThousandSeparators(qlonglong Number) const;
    // The full number, then for every thousand it reaches the shortened "1,234 k" and "1,234k" forms.
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        qlonglong Number, bool WithPlusForPositiveValues = false) const;
    // Always four variants: grouped, plain digits, thousands with "k", millions with "kk".
    Q_INVOKABLE QString formatNumberWithThousandShortcutsAsMultiString(qlonglong Number) const;
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsShortestShortcut(qlonglong Number) const;
    Q_INVOKABLE QString formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(int Seconds) const;
    // "hh:mm:ss"; more hours take more digits.
    Q_INVOKABLE QString formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong Seconds) const;
    // Whole minutes, rounded half up; a text of its own below one minute.
    Q_INVOKABLE QString formatSecondsToMinutesTimeString(qlonglong Seconds) const;
    Q_INVOKABLE QString capitalizeEachWordInString(const QString& Text) const;
    // "{#rrggbb|text}" becomes a font element of that colour around the text.
    Q_INVOKABLE QString replaceColorCodingsWithHtmlTags(const QString& TextWithColorCodings) const;
    // Local time "yyyy-MM-dd, HH:mm[:ss]" of a timestamp read as unsigned seconds since 1970.
    Q_INVOKABLE QString formatDateTime(int Timestamp, bool WithSeconds = true) const;
    // The same in the game server's time zone, labelled "CET" or "CEST".
    Q_INVOKABLE QString formatDateTimeWithTimeZoneBerlin(int Timestamp, bool WithSeconds = false) const;
};

} // namespace quarn::qmlcomponents
