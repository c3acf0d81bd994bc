#pragma once
// Keeps the lens-help items of the interface and the one lens-help switch:
// switching shows and enables, or hides and disables, every registered item,
// and a new item starts in the current state.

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

private:
    std::set<QQuickItem*> m_items;
    bool m_enabled = false;
};

// The process-wide registry, built before main with lens help off.
TLenshelpRegistry& lenshelpRegistry();

} // namespace quarn::qmlcomponents
