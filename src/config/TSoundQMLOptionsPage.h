#pragma once
// Options page: the general sound volumes and switches.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TSoundQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    // Whether sound can play at all: an audio device is there and the master volume is not 0.
    Q_PROPERTY(bool soundEnabled READ soundEnabled NOTIFY changed)
    Q_PROPERTY(bool soundEngineInitialized READ soundEngineInitialized NOTIFY changed)
    // Loaded and saved ahead of the rows, see saveToClientOptions.
    Q_PROPERTY(unsigned masterVolume MEMBER m_masterVolume NOTIFY changed)
    QUARN_OPTION_PROPERTY(unsigned, musicVolume, SoundMusicVolume)
    QUARN_OPTION_PROPERTY(bool, anthemEnabled, SoundAnthemEnabled)
    QUARN_OPTION_PROPERTY(unsigned, ambienceVolume, SoundAmbienceVolume)
    QUARN_OPTION_PROPERTY(unsigned, itemsVolume, SoundItemsVolume)
    QUARN_OPTION_PROPERTY(bool, eatingEnabled, SoundEatingEnabled)
    QUARN_OPTION_PROPERTY(bool, moveItemEnabled, SoundMoveItemEnabled)
    QUARN_OPTION_PROPERTY(unsigned, eventsVolume, SoundEventsVolume)
public:
    void loadFromClientOptions(const TClientOptions& Options) override;
    // Also remembers a master volume other than 0 as the last audible one, so that it
    // survives muting.
    void saveToClientOptions(TClientOptions& Options) const override;

    bool soundEnabled() const;
    bool soundEngineInitialized() const;

signals:
    void changed();

private:
    unsigned m_masterVolume = 0;
};

} // namespace quarn::config
