#pragma once
// Copies texts from chat, selections and names to the system clipboard; a text with a link
// is first confirmed by the player when the account's options ask for that. One per client.

#include "input/IGameAction.h"
#include "input/TGameActionCopyTextToClipboard.h"

#include <QObject>

#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::shared {
class TQuarnClipboardHelper;
class TQuarnUrlTools;
} // namespace quarn::shared

namespace quarn::input {

class TClipboardGameActionHandler : public QObject {
    Q_OBJECT

public:
    TClipboardGameActionHandler(std::shared_ptr<shared::TQuarnClipboardHelper> clipboardHelper,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<shared::TQuarnUrlTools> urlTools);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> action);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> action);
    // Chat lines and selections: asks first (code 143) when the text holds a link and the option says so.
    void handleCopyTextToClipboardGameAction(std::shared_ptr<quarn::input::TGameActionCopyTextToClipboard> action);
    // Creature names and texts of the client's own: copied as they are.
    void handleCopyTrustedTextToClipboardGameAction(
        std::shared_ptr<quarn::input::TGameActionCopyTextToClipboard> action);

private:
    std::shared_ptr<shared::TQuarnClipboardHelper> m_clipboardHelper;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<shared::TQuarnUrlTools> m_urlTools;
};

} // namespace quarn::input
