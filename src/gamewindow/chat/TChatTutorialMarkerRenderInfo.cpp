/*
 * Fixes the marker's id and text range at construction; the class has no setters, so its
 * properties can be CONSTANT.
 */
#include "gamewindow/chat/TChatTutorialMarkerRenderInfo.h"

namespace quarn::gamewindow {

TChatTutorialMarkerRenderInfo::TChatTutorialMarkerRenderInfo(
    int tutorialMarkerID, int startIndex, int length, QObject* parent)
    : QObject(parent)
    , m_tutorialMarkerID(tutorialMarkerID)
    , m_startIndex(startIndex)
    , m_length(length)
{
}

} // namespace quarn::gamewindow
