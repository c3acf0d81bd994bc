#pragma once
// The game's copy-to-clipboard, with or without neutralising look-alike
// characters in dotted names.

#include "shared/TClipboardHelper.h"
#include "shared/TQuarnUrlTools.h"

#include <memory>

namespace quarn::shared {

class TQuarnClipboardHelper {
public:
    TQuarnClipboardHelper(
        std::shared_ptr<::shared::TClipboardHelper> clipboard, std::shared_ptr<TQuarnUrlTools> urlTools);
    virtual ~TQuarnClipboardHelper() = default;

    virtual void copySanitizedText(const QString& text);
    virtual void copyText(const QString& text);

private:
    const std::shared_ptr<::shared::TClipboardHelper> m_clipboard;
    const std::shared_ptr<TQuarnUrlTools> m_urlTools;
};

} // namespace quarn::shared
