#pragma once
// The QML item "QuarnTargetSelection": marks a place that a running target selection can pick
// (the map, the battle list, container slots). It has no behaviour of its own: the game window's
// target-selection filter finds it under the pointer and emits its signal.

#include <QQuickItem>

namespace quarn::qmlcomponents {

class TTargetSelectionQuickItem : public QQuickItem {
    Q_OBJECT
public:
    explicit TTargetSelectionQuickItem(QQuickItem* parent = nullptr);

signals:
    // The pick position in this item's coordinates.
    void targetSelected(int MouseX, int MouseY);
};

} // namespace quarn::qmlcomponents
