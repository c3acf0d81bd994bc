#pragma once
// One tab of the chat window: the channel it shows, its highlight and the timer that ends a
// flash.

#include "chat/TChatChannelIdentifierBase.h"
#include "gamewindow/chat/ETabHighlight.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace quarn::gamewindow {

class TChatChannelTabRenderInfo : public QObject {
    Q_OBJECT

public:
    static constexpr int flashDurationMs = 1000;

    explicit TChatChannelTabRenderInfo(std::shared_ptr<chat::TChatChannelIdentifierBase> identifier);

    const std::shared_ptr<chat::TChatChannelIdentifierBase>& getIdentifier() const { return m_identifier; }
    ETabHighlight getTabHighlight() const { return m_highlight; }
    // A current tab only leaves Current for Idle; an other tab never goes back to Idle this way.
    // Flashing (re)starts the flash timer even when it is not taken.
    void setTabHighlight(ETabHighlight highlight);
    // Bypasses the rules: for the tab whose channel the secondary view shows; a running flash
    // timer keeps running.
    void forceTabHighlight(ETabHighlight highlight);

signals:
    void tabHighlightChanged(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifiere);

private slots:
    void onFlashTimerTimeout();

private:
    void changeHighlight(ETabHighlight highlight);

    std::shared_ptr<chat::TChatChannelIdentifierBase> m_identifier;
    ETabHighlight m_highlight = ETabHighlight::Idle;
    QTimer m_flashTimer;
};

} // namespace quarn::gamewindow
