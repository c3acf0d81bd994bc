#pragma once
// A countdown dialog: a caption, a text and a bar that fills while a wait of whole seconds runs
// down, with the time left below it and one button that aborts the wait.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "shared/Durations.h"

#include <QString>
#include <QTimer>

#include <cstdint>

namespace quarn::gamewindow {

class TWaitDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ getText CONSTANT)
    Q_PROPERTY(QString dialogCaption READ getCaption CONSTANT)
    Q_PROPERTY(double fillPercentage READ getFillPercentage NOTIFY remainingWaitDurationChanged)
    Q_PROPERTY(QString waitTextWithRemainingDuration READ getWaitTextWithRemainingDuration NOTIFY
            remainingWaitDurationChanged)

public:
    static constexpr int tickIntervalMs = 100;

    TWaitDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent);

    // Fills the dialog, shows it and starts counting down `duration`.
    void startWait(const QString& caption, const QString& text, const QString& remainingTimeText,
        ::shared::TSeconds duration);
    void createQmlItem() override;
    // Deletes the items, emits dialogClosed and stops the countdown.
    void close() override;
    Q_INVOKABLE void abortWait();

    const QString& getText() const { return m_text; }
    const QString& getCaption() const { return m_caption; }
    // The part of the wait that has passed, from 0 to 1.
    double getFillPercentage() const;
    QString getWaitTextWithRemainingDuration() const;
    int64_t getRemainingMilliseconds() const { return m_remainingMs; }

signals:
    void waitTimeElapsed();
    void waitAborted();
    void remainingWaitDurationChanged();

protected slots:
    void reduceRemainingWaitDurationByOneSecond();

private:
    QString m_caption;
    QString m_text;
    QString m_remainingTimeText;
    int64_t m_totalMs = 0;
    int64_t m_remainingMs = 0;
    QTimer m_tickTimer;
};

} // namespace quarn::gamewindow
