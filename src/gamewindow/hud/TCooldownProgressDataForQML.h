#pragma once
// One icon of the cooldown bar as QML reads it: the picture, the time left when the list was built,
// the full length and the hover text. QML animates the progress itself. The bar's controller owns it
// and fills it again for a later list, never while a list the bar shows holds it.

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TCooldownProgressDataForQML : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sourceURL MEMBER m_sourceURL CONSTANT)
    Q_PROPERTY(int remainingDurationMilliseconds MEMBER m_remainingDurationMilliseconds CONSTANT)
    Q_PROPERTY(int totalDurationMilliseconds MEMBER m_totalDurationMilliseconds CONSTANT)
    Q_PROPERTY(QString tooltip MEMBER m_tooltip CONSTANT)
public:
    TCooldownProgressDataForQML() = default;

    void setValues(const QString& sourceURL, int remainingDurationMilliseconds, int totalDurationMilliseconds,
        const QString& tooltip);

    const QString& sourceURL() const { return m_sourceURL; }
    int remainingDurationMilliseconds() const { return m_remainingDurationMilliseconds; }
    int totalDurationMilliseconds() const { return m_totalDurationMilliseconds; }
    const QString& tooltip() const { return m_tooltip; }

private:
    QString m_sourceURL;
    int m_remainingDurationMilliseconds = 0;
    int m_totalDurationMilliseconds = 0;
    QString m_tooltip;
};

} // namespace quarn::gamewindow
