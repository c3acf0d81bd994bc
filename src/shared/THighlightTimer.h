#pragma once
// Keeps an interface element (a button-bar button, say) highlighted for a fixed
// time. A protected highlight survives ordinary stops until it expires or is
// stopped by force.

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace shared {

class THighlightTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)
public:
    explicit THighlightTimer(int64_t intervalMilliseconds);

    bool isHighlighted() const { return m_timer.isActive(); }

    // Starts, or restarts from the full interval; a protected highlight stays protected.
    Q_INVOKABLE void start(bool protect);
    // Ends the highlight unless it is protected and `force` is false.
    Q_INVOKABLE void stop(bool force);

signals:
    void changed();
    // At expiry; carries whether the highlight was protected.
    void timeout(bool Protected);

private:
    QTimer m_timer;
    bool m_protected = false;
};

} // namespace shared
