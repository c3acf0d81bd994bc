#pragma once
// Keeps the lens-help items of the interface and the one lens-help switch:
// switching shows and enables, or hides and disables, every registered item,
// and a new item starts in the current state. While a lens-help manager exists,
// the items show and hide their help through the panel it installed here.

#include <QRectF>
#include <QString>

#include <functional>
#include <set>

class QQuickItem;

namespace quarn::qmlcomponents {

class TLenshelpRegistry {
public:
    // Gives the item the current state and keeps it.
    void registerItem(QQuickItem* item);
    // Returns how many entries were removed (0 or 1).
    size_t unregisterItem(QQuickItem* item);
    void setLenshelpEnabled(bool enabled);
    bool isLenshelpEnabled() const { return m_enabled; }

    // The panel's show (caption, content, scene rectangle) and hide; empty functions when no manager exists.
    using TShowHelp = std::function<void(const QString&, const QString&, const QRectF&)>;
    using THideHelp = std::function<void()>;
    void setHelpPanel(TShowHelp show, THideHelp hide);
    bool hasHelpPanel() const { return static_cast<bool>(m_showHelp); }
    void showHelp(const QString& caption, const QString& content, const QRectF& sceneRect) const;
    void hideHelp() const;

private:
    std::set<QQuickItem*> m_items;
    bool m_enabled = false;
    TShowHelp m_showHelp;
    THideHelp m_hideHelp;
};

// The process-wide registry, built before main with lens help off.
TLenshelpRegistry& lenshelpRegistry();

} // namespace quarn::qmlcomponents
