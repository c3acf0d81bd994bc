#pragma once
// The rising numbers of one map field as its QML item reads them: the item's place on the
// overlay and, per index, the text, colour and progress of each number.

#include "renderer/TNumericalEffectOverlayEntry.h"

#include <QObject>
#include <QPoint>

#include <memory>
#include <vector>

class QQmlIncubator;
class QQuickItem;

namespace quarn::worldmap {

class TNumericEffecstItemController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(int itemCount READ getItemCount NOTIFY itemsChanged)

public:
    TNumericEffecstItemController(std::unique_ptr<QQmlIncubator> incubator, QQuickItem* overlayItem);
    // Hides the item and deletes it later.
    ~TNumericEffecstItemController() override;

    QString getText() const { return {}; }
    int getItemCount() const { return static_cast<int>(m_entries.size()); }
    Q_INVOKABLE QString getTextForIndex(int index) const;
    Q_INVOKABLE QColor getColorForIndex(int index) const;
    Q_INVOKABLE double getEffectPercentForIndex(int index) const;

    // Moves the item and announces the numbers, each only when it changed.
    void setPositionAndEntries(
        const QPoint& position, const std::vector<effects::TNumericalEffectOverlayEntry>& entries);
    // Takes the item once its creation has finished; a failed creation is logged and not retried.
    void tryTakeItem();
    QQuickItem* getItem() const { return m_item; }
    QPoint getPosition() const { return m_position; }

signals:
    void itemsChanged();

private:
    QPoint m_position { 0, 0 };
    std::unique_ptr<QQmlIncubator> m_incubator;
    QQuickItem* m_overlayItem;
    QQuickItem* m_item = nullptr;
    std::vector<effects::TNumericalEffectOverlayEntry> m_entries;
};

} // namespace quarn::worldmap
