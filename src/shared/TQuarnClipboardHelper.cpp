/*
 * Puts text into the clipboard through the shared helper, either passed through the URL tools'
 * sanitizeLinks first or exactly as given; the caller chooses by method.
 */
#include "shared/TQuarnClipboardHelper.h"

namespace quarn::shared {

TQuarnClipboardHelper::TQuarnClipboardHelper(
    std::shared_ptr<::shared::TClipboardHelper> clipboard, std::shared_ptr<TQuarnUrlTools> urlTools)
    : m_clipboard(std::move(clipboard))
    , m_urlTools(std::move(urlTools))
{
}

void TQuarnClipboardHelper::copySanitizedText(const QString& text)
{
    m_clipboard->setTextInClipboard(m_urlTools->sanitizeLinks(text));
}

void TQuarnClipboardHelper::copyText(const QString& text)
{
    m_clipboard->setTextInClipboard(text);
}

} // namespace quarn::shared
