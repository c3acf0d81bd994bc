#pragma once
// The one broadcaster through which tooltip areas close each other's tooltips,
// so at most one tooltip is open: an area emits `closeTooltips` before it shows
// its own and when it hides it.

#include <QObject>

namespace quarn::qmlcomponents {

class TTooltipAreaGlobal : public QObject {
    Q_OBJECT
signals:
    void closeTooltips();
};

// The process-wide broadcaster, built before main.
TTooltipAreaGlobal& tooltipAreaGlobal();

} // namespace quarn::qmlcomponents
