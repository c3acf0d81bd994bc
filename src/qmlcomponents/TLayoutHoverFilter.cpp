#include "qmlcomponents/TLayoutHoverFilter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHoverEvent>
#include <QVariant>

namespace quarn::qmlcomponents {

void TLayoutHoverFilter::install()
{
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application || application == m_application)
        return;
    m_application = application;
    m_hoverFromLayout = false;
    application->installEventFilter(this);
}

bool TLayoutHoverFilter::isHoverFromLayout() const
{
    return m_hoverFromLayout;
}

bool TLayoutHoverFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        // The window's own repeat of the last hover, sent when items have changed; a move carries its time.
        if (static_cast<QHoverEvent*>(event)->timestamp() == 0)
            m_hoverFromLayout = true;
        break;
    case QEvent::MouseMove:
        // The window hears of the move before it hovers the items with it.
        if (watched->isWindowType())
            m_hoverFromLayout = false;
        break;
    case QEvent::Timer:
        // A tooltip waiting for its delay is shown by its timer's tick; its next tick after a move shows it.
        return m_hoverFromLayout && watched->inherits("QQuickToolTip") && !watched->property("visible").toBool();
    default:
        break;
    }
    return false;
}

TLayoutHoverFilter& layoutHoverFilter()
{
    static TLayoutHoverFilter filter;
    return filter;
}

} // namespace quarn::qmlcomponents
