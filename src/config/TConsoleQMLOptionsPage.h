#pragma once
// Options page: which messages the console shows, and how.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TConsoleQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(bool showInfoMessages MEMBER m_showInfoMessages NOTIFY changed)
    Q_PROPERTY(bool showEventMessages MEMBER m_showEventMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessages MEMBER m_showStatusMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessagesOfOthers MEMBER m_showStatusMessagesOfOthers NOTIFY changed)
    Q_PROPERTY(bool showTimestamps MEMBER m_showTimestamps NOTIFY changed)
    Q_PROPERTY(bool showTimestampsSeconds MEMBER m_showTimestampsSeconds NOTIFY changed)
    Q_PROPERTY(bool showLevels MEMBER m_showLevels NOTIFY changed)
    Q_PROPERTY(bool openNewPrivateMessagesInNewTab MEMBER m_openNewPrivateMessagesInNewTab NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

signals:
    void changed();

private:
    bool m_showInfoMessages = false;
    bool m_showEventMessages = false;
    bool m_showStatusMessages = false;
    bool m_showStatusMessagesOfOthers = false;
    bool m_showTimestamps = false;
    bool m_showTimestampsSeconds = false;
    bool m_showLevels = false;
    bool m_openNewPrivateMessagesInNewTab = false;

    static const std::array<TOptionBinding<TConsoleQMLOptionsPage>, 8> bindings;
};

} // namespace quarn::config
