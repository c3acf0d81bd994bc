#pragma once
// Where the tutorial's marked keyword sits in a chat line's plain text, for the marker that the
// chat window draws over it.

#include <QObject>

namespace quarn::gamewindow {

class TChatTutorialMarkerRenderInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int tutorialMarkerID READ getTutorialMarkerID CONSTANT)
    Q_PROPERTY(int startIndex READ getStartIndex CONSTANT)
    Q_PROPERTY(int length READ getLength CONSTANT)

public:
    TChatTutorialMarkerRenderInfo(int tutorialMarkerID, int startIndex, int length, QObject* parent);

    int getTutorialMarkerID() const { return m_tutorialMarkerID; }
    int getStartIndex() const { return m_startIndex; }
    int getLength() const { return m_length; }

private:
    int m_tutorialMarkerID;
    int m_startIndex;
    int m_length;
};

} // namespace quarn::gamewindow
