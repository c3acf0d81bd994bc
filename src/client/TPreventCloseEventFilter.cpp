/*
 * Consumes close events while prevention is on by returning true from eventFilter, emitting
 * preventedClose for each; other events pass on.
 */
#include "client/TPreventCloseEventFilter.h"

#include <QEvent>

namespace quarn::client {

TPreventCloseEventFilter::TPreventCloseEventFilter(QObject* parent)
    : QObject(parent)
{
}

void TPreventCloseEventFilter::setPreventClose(bool preventClose)
{
    m_preventClose = preventClose;
}

bool TPreventCloseEventFilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Close || !m_preventClose)
        return false;
    emit preventedClose();
    return true;
}

} // namespace quarn::client
