#include "gamewindow/dialogframework/TContextMenuEntryItem.h"

namespace quarn::gamewindow {

TContextMenuEntryItem::TContextMenuEntryItem(const QString& text, const QString& shortcutString, bool isSeparator)
    : m_text(text)
    , m_shortcutString(shortcutString)
    , m_isSeparator(isSeparator)
{
}

QString TContextMenuEntryItem::getText() const
{
    return m_text;
}

QString TContextMenuEntryItem::getShortcutString() const
{
    return m_shortcutString;
}

bool TContextMenuEntryItem::isSeparator() const
{
    return m_isSeparator;
}

bool TContextMenuEntryItem::isCheckable() const
{
    return m_checkable;
}

bool TContextMenuEntryItem::isChecked() const
{
    return m_checked;
}

void TContextMenuEntryItem::setCheckable(bool checkable)
{
    m_checkable = checkable;
}

void TContextMenuEntryItem::setChecked(bool checked)
{
    m_checked = checked;
}

} // namespace quarn::gamewindow
