/*
 * Hands the collected samples to the uploader and then empties the shared history.
 */
#include "reporting/TFPSHistoryController.h"

#include "reporting/TFPSHistory.h"
#include "reporting/TFPSHistoryUploader.h"

namespace systemsurvey {

TFPSHistoryController::TFPSHistoryController(
    std::shared_ptr<TFPSHistoryUploader> uploader, std::shared_ptr<TFPSHistory> history, int rendererCode)
    : m_uploader(std::move(uploader))
    , m_history(std::move(history))
    , m_rendererCode(rendererCode)
{
}

void TFPSHistoryController::uploadHistoryAndClearIt()
{
    if (m_history->size() == 0)
        return;
    // The upload turns the samples into a separate document before it returns, so clearing the
    // history right afterwards takes nothing away from it.
    m_uploader->uploadHistory(*m_history, m_rendererCode);
    m_history->clear();
}

} // namespace systemsurvey
