#pragma once
// Turns the first emission of one or more source signals into one emission of
// its own `signal`, on the next turn of the event loop, so the owner reacts
// once and outside the emitter's call stack.

#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QTimer>

namespace shared {

class TQtConnectionWrapper : public QObject {
    Q_OBJECT
public:
    TQtConnectionWrapper();
    ~TQtConnectionWrapper() override;

    // `sourceSignal` as given by SIGNAL(...).
    void connectSignal(const QObject* source, const char* sourceSignal);
    // Stops following every signal connected so far; an emission of theirs still waiting for its turn is dropped,
    // so that it cannot reach whoever is followed next.
    void disconnectAll();
    // The next emission counts as the first again.
    void resetEmissionCount();

signals:
    void signal();

public slots:
    void onSignalEmitted();
    void onAsyncTimerTimeout();

private:
    QTimer* m_timer;
    int m_emissionCount = 0;
    bool m_onlyFirstEmission;
    TQtConnectionManager m_connections;
};

} // namespace shared
