/*
 * Stores one state icon's texts and priority; the strings are moved in, not copied again.
 */
#include "gamewindow/hud/TStateQMLInfo.h"

namespace quarn::gamewindow {

TStateQMLInfo::TStateQMLInfo(QString imageSource, QString tooltip, int32_t priority)
    : QObject(nullptr)
    , m_imageSource(std::move(imageSource))
    , m_tooltip(std::move(tooltip))
    , m_priority(priority)
{
}

} // namespace quarn::gamewindow
