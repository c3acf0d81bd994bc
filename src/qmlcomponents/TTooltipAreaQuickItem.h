#pragma once
// The QML item "TooltipArea": shows an instance of any QML component as a tooltip next to the
// cursor once the pointer has rested on the area, above everything in the window, and closes
// every other area's tooltip first, so at most one tooltip is open in the program.

#include "shared/TQtConnectionManager.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTimer>

namespace quarn::qmlcomponents {

class TTooltipAreaQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int delayInMs READ getDelayInMs WRITE setDelayInMs NOTIFY showTooltipDelayMsChanged)
    Q_PROPERTY(bool tooltipVisible READ isTooltipVisible NOTIFY tooltipVisibleChanged)
    Q_PROPERTY(bool autoShow READ getAutoShow WRITE setAutoShow NOTIFY autoShowChanged)
    Q_PROPERTY(QQmlComponent* delegate READ getDelegate WRITE setDelegate NOTIFY delegateChanged)
public:
    explicit TTooltipAreaQuickItem(QQuickItem* parent = nullptr);
    ~TTooltipAreaQuickItem() override;

    int getDelayInMs() const;
    void setDelayInMs(int delayInMs);
    bool isTooltipVisible() const;
    bool getAutoShow() const;
    // Automatic mode takes hover and all buttons; manual mode waits for showTooltip().
    void setAutoShow(bool autoShow);
    QQmlComponent* getDelegate() const;
    // Another component first hides a shown tooltip (without closing the others).
    void setDelegate(QQmlComponent* delegate);

    Q_INVOKABLE void showTooltip();
    Q_INVOKABLE void hideTooltip();

signals:
    void showTooltipDelayMsChanged();
    void tooltipVisibleChanged();
    void autoShowChanged();
    void delegateChanged();
    // The instance is begun but not completed: QML may fill in its content here.
    void beforeTooltipShow();
    void hoverEnter();
    void hoverLeave();

protected:
    bool event(QEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

    QQuickItem* getTooltipInstance() const;
    // While set, showTooltip() only closes the open tooltips.
    void setSuppressed(bool suppressed);

private slots:
    void onTimerTimeout();
    void onHideTooltipThroughSignal();
    void internalHideTooltip(bool ThroughGlobalSignal);
    // Places the instance with its lower left corner at the cursor, inside the window at the
    // left, top and right edges; true when the cursor lies strictly inside it.
    bool calculateTooltipPositionAndReturnsIfItContainsCursor();
    void onTooltipComponentResized();

private:
    void setAcceptingInput(bool accepting);
    void releaseInstance();
    void setCoversCursorAndGrab(bool covers);

    QQuickItem* m_tooltipInstance = nullptr;
    bool m_suppressed = false;
    ::shared::TQtConnectionManager m_connections;
    QTimer m_delayTimer;
    bool m_tooltipCoversCursor = false;
    bool m_autoShow = true;
    // Not owned: a component destroyed elsewhere leaves nothing to show.
    QPointer<QQmlComponent> m_delegate;
};

} // namespace quarn::qmlcomponents
