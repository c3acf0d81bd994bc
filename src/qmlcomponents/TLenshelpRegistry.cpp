/*
 * Fans the one switch out to the items and passes help requests to the installed panel functions.
 */
#include "qmlcomponents/TLenshelpRegistry.h"

#include <QQuickItem>

namespace quarn::qmlcomponents {

namespace {
// Initialising this reference runs the accessor during static initialisation, which builds the
// instance early.
TLenshelpRegistry& registry = lenshelpRegistry();

void applyState(QQuickItem* item, bool enabled)
{
    item->setEnabled(enabled);
    item->setVisible(enabled);
}
} // namespace

void TLenshelpRegistry::registerItem(QQuickItem* item)
{
    applyState(item, m_enabled);
    m_items.insert(item);
}

size_t TLenshelpRegistry::unregisterItem(QQuickItem* item)
{
    // Erases by pointer value without touching the item, so an item may call this from its
    // destructor.
    return m_items.erase(item);
}

void TLenshelpRegistry::setLenshelpEnabled(bool enabled)
{
    for (QQuickItem* item : m_items)
        applyState(item, enabled);
    m_enabled = enabled;
}

void TLenshelpRegistry::setHelpPanel(TShowHelp show, THideHelp hide)
{
    m_showHelp = std::move(show);
    m_hideHelp = std::move(hide);
}

void TLenshelpRegistry::showHelp(const QString& caption, const QString& content, const QRectF& sceneRect) const
{
    // Calling an empty std::function throws, so without a panel the request is dropped.
    if (m_showHelp)
        m_showHelp(caption, content, sceneRect);
}

void TLenshelpRegistry::hideHelp() const
{
    if (m_hideHelp)
        m_hideHelp();
}

TLenshelpRegistry& lenshelpRegistry()
{
    static TLenshelpRegistry instance;
    return instance;
}

} // namespace quarn::qmlcomponents
