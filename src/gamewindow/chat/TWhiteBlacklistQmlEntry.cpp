/*
 * Keeps the state of one row and signals QML only on a real change; name and permanence share
 * `changed`, while the edit mode has a signal of its own.
 */
#include "gamewindow/chat/TWhiteBlacklistQmlEntry.h"

namespace quarn::gamewindow {

TWhiteBlacklistQmlEntry::TWhiteBlacklistQmlEntry(const QString& name, bool permanently, bool editmodeEnabled)
    : m_name(name)
    , m_permanently(permanently)
    , m_editmodeEnabled(editmodeEnabled)
{
}

void TWhiteBlacklistQmlEntry::setName(const QString& name)
{
    // Writing back an equal name stops here, which keeps two-way QML bindings from looping.
    if (name == m_name)
        return;
    m_name = name;
    emit changed();
}

void TWhiteBlacklistQmlEntry::setPermanently(bool permanently)
{
    if (permanently == m_permanently)
        return;
    m_permanently = permanently;
    emit changed();
}

void TWhiteBlacklistQmlEntry::setEditmodeEnabled(bool enabled)
{
    if (enabled == m_editmodeEnabled)
        return;
    m_editmodeEnabled = enabled;
    emit edditmodeEnabledChanged();
}

} // namespace quarn::gamewindow
