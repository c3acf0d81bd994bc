/*
 * Describes the quest tracker to the sidebar: its kind, its QML file, a function that creates its
 * controller and a per-frame step.
 */
#include "gamewindow/questlog/QuestLogWidgetKinds.h"

#include "gamewindow/questlog/TQuestTrackerWidgetController.h"

namespace quarn::gamewindow {

TSidebarWidgetKinds questLogWidgetKinds()
{
    using K = config::EWidgetType;
    TSidebarWidgetKind tracker { K::QUEST_TRACKER, "TQuestTrackerWidgetController", "qrc:/qml/questtrackerwidget.qml",
        [](const TSidebarWidgetInputs& inputs, const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
            return std::make_unique<TQuestTrackerWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
        },
        true, {} };
    // The quest tracker ends its highlights with the frames.
    tracker.advance = [](TSidebarWidgetControllerBase& widget, ::shared::TMilliseconds) {
        // The cast holds only because the create function above makes this very type; change both
        // together. The elapsed time is ignored, as the controller reads the session's clock
        // itself.
        static_cast<TQuestTrackerWidgetController&>(widget).triggerUpdate();
    };
    return {
        tracker,
    };
}

} // namespace quarn::gamewindow
