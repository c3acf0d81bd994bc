#pragma once
// Options page: volume and switches of interface and chat sounds.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TUISoundsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(unsigned uiVolume MEMBER m_uiVolume NOTIFY changed)
    Q_PROPERTY(bool uiInteractionsEnabled MEMBER m_uiInteractionsEnabled NOTIFY changed)
    Q_PROPERTY(bool partyEnabled MEMBER m_partyEnabled NOTIFY changed)
    Q_PROPERTY(bool vipEnabled MEMBER m_vipEnabled NOTIFY changed)
    Q_PROPERTY(bool chatEnabled MEMBER m_chatEnabled NOTIFY changed)
    Q_PROPERTY(bool partyMessagesEnabled MEMBER m_partyMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool guildMessagesEnabled MEMBER m_guildMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesWithoutTabEnabled MEMBER m_privateMessagesWithoutTabEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesEnabled MEMBER m_privateMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool npcMessageseEnabled MEMBER m_npcMessageseEnabled NOTIFY changed)
    Q_PROPERTY(bool globalMessagesEnabled MEMBER m_globalMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool teamFinderMessagesEnabled MEMBER m_teamFinderMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool raidMessagesEnabled MEMBER m_raidMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool systemMessagesEnabled MEMBER m_systemMessagesEnabled NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

signals:
    void changed();

private:
    unsigned m_uiVolume = 0;
    bool m_uiInteractionsEnabled = false;
    bool m_partyEnabled = false;
    bool m_vipEnabled = false;
    bool m_chatEnabled = false;
    bool m_partyMessagesEnabled = false;
    bool m_guildMessagesEnabled = false;
    bool m_privateMessagesWithoutTabEnabled = false;
    bool m_privateMessagesEnabled = false;
    bool m_npcMessageseEnabled = false;
    bool m_globalMessagesEnabled = false;
    bool m_teamFinderMessagesEnabled = false;
    bool m_raidMessagesEnabled = false;
    bool m_systemMessagesEnabled = false;

    static const std::array<TOptionBinding<TUISoundsQMLOptionsPage>, 14> bindings;
};

} // namespace quarn::config
