#pragma once
// Options page: volume and switches of interface and chat sounds.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

class TUISoundsQMLOptionsPage : public TOptionRowsPage<TUISoundsQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY(unsigned, uiVolume, SoundUiVolume)
    QUARN_OPTION_PROPERTY(bool, uiInteractionsEnabled, SoundUiInteractionsEnabled)
    QUARN_OPTION_PROPERTY(bool, partyEnabled, SoundPartyEnabled)
    QUARN_OPTION_PROPERTY(bool, vipEnabled, SoundVipEnabled)
    QUARN_OPTION_PROPERTY(bool, chatEnabled, SoundChatEnabled)
    QUARN_OPTION_PROPERTY(bool, partyMessagesEnabled, SoundPartyMessagesEnabled)
    QUARN_OPTION_PROPERTY(bool, guildMessagesEnabled, SoundGuildMessagesEnabled)
    QUARN_OPTION_PROPERTY(bool, privateMessagesWithoutTabEnabled, SoundPrivateMessagesWithoutTabEnabled)
    QUARN_OPTION_PROPERTY(bool, privateMessagesEnabled, SoundPrivateMessagesEnabled)
    QUARN_OPTION_PROPERTY(bool, npcMessageseEnabled, SoundNpcMessagesEnabled)
    QUARN_OPTION_PROPERTY(bool, globalMessagesEnabled, SoundGlobalMessagesEnabled)
    QUARN_OPTION_PROPERTY(bool, teamFinderMessagesEnabled, SoundTeamFinderMessagesEnabled)
    QUARN_OPTION_PROPERTY(bool, raidMessagesEnabled, SoundRaidMessagesEnabled)
    QUARN_OPTION_PROPERTY(bool, systemMessagesEnabled, SoundSystemMessagesEnabled)
signals:
    void changed();
};

} // namespace quarn::config
