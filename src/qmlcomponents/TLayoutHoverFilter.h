#pragma once
// Tooltips are for what the player points at. When the layout moves a control under a pointer that rests there (the
// widget above it closes, a list re-sorts, a dialog opens over it), the window sends its last hover again, with
// timestamp 0, and the control takes it as the pointer's entering. This application-wide filter notes such an enter
// and holds every tooltip back until the pointer moves again in a window: the shared tooltip of Qt Quick Controls, by
// letting the ticks of its delay pass unheeded until then, and the tooltip areas, which ask here before they show.

#include <QObject>
#include <QPointer>

class QCoreApplication;

namespace quarn::qmlcomponents {

class TLayoutHoverFilter : public QObject {
    Q_OBJECT
public:
    // Filters the events of the application object that exists now; again for each new one, once for each.
    void install();
    // Whether the layout has put something under the pointer since the pointer last moved.
    bool isHoverFromLayout() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QCoreApplication> m_application;
    bool m_hoverFromLayout = false;
};

// The process-wide filter.
TLayoutHoverFilter& layoutHoverFilter();

} // namespace quarn::qmlcomponents
