#pragma once
// Opens a sidebar widget of a kind when it is closed and closes it when it is open, in a
// given sidebar (255 for none).

#include "config/OptionFileEnumerations.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionToggleWidget : public TGameActionSimple {
public:
    TGameActionToggleWidget(int32_t widgetKind, uint8_t targetSidebarId)
        : TGameActionSimple(72)
        , m_widgetKind(widgetKind)
        , m_targetSidebarId(targetSidebarId)
    {
    }
    int32_t getWidgetKind() const { return m_widgetKind; }
    uint8_t getTargetSidebarId() const { return m_targetSidebarId; }

private:
    int32_t m_widgetKind;
    uint8_t m_targetSidebarId;
};

// Toggles the widget kind in whichever sidebar the widgets manager chooses (255).
std::shared_ptr<TGameActionToggleWidget> makeToggleWidgetGameAction(config::EWidgetType widgetKind);

} // namespace quarn::input
