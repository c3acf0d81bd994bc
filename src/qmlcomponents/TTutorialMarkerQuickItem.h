#pragma once
// The QML item "QuarnTutorialMarker": an invisible anchor with an id that the tutorial points
// at; the tutorial overlay finds every marker of the window and picks the one a hint names.

#include <QQuickItem>

namespace quarn::qmlcomponents {

class TTutorialMarkerQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int markerID READ getMarkerID WRITE setMarkerID NOTIFY markerIDChanged)
public:
    explicit TTutorialMarkerQuickItem(QQuickItem* parent = nullptr);

    int getMarkerID() const;
    void setMarkerID(int markerID);

signals:
    void markerIDChanged();

protected:
    // Draws nothing.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    int m_markerID = 0;
};

} // namespace quarn::qmlcomponents
