#pragma once
// Sends the collected frame-rate samples and empties the history: on the
// upload timer, when the game session disconnects and when the client is
// about to close. Samples of a failed upload are not kept.

#include <QObject>
#include <memory>

namespace systemsurvey {

class TFPSHistory;
class TFPSHistoryUploader;

class TFPSHistoryController : public QObject {
    Q_OBJECT
public:
    // `rendererCode` is the chosen renderer's value, fixed for the controller's life.
    TFPSHistoryController(
        std::shared_ptr<TFPSHistoryUploader> uploader, std::shared_ptr<TFPSHistory> history, int rendererCode);

public slots:
    // Does nothing while the history is empty.
    void uploadHistoryAndClearIt();

private:
    std::shared_ptr<TFPSHistoryUploader> m_uploader;
    std::shared_ptr<TFPSHistory> m_history;
    int m_rendererCode;
};

} // namespace systemsurvey
