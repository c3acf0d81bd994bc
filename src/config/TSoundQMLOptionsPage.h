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
    Q_PROPERTY(unsigned masterVolume MEMBER m_masterVolume NOTIFY changed)
    Q_PROPERTY(unsigned musicVolume MEMBER m_musicVolume NOTIFY changed)
    Q_PROPERTY(bool anthemEnabled MEMBER m_anthemEnabled NOTIFY changed)
    Q_PROPERTY(unsigned ambienceVolume MEMBER m_ambienceVolume NOTIFY changed)
    Q_PROPERTY(unsigned itemsVolume MEMBER m_itemsVolume NOTIFY changed)
    Q_PROPERTY(bool eatingEnabled MEMBER m_eatingEnabled NOTIFY changed)
    Q_PROPERTY(bool moveItemEnabled MEMBER m_moveItemEnabled NOTIFY changed)
    Q_PROPERTY(unsigned eventsVolume MEMBER m_eventsVolume NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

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
    unsigned m_musicVolume = 0;
    bool m_anthemEnabled = false;
    unsigned m_ambienceVolume = 0;
    unsigned m_itemsVolume = 0;
    bool m_eatingEnabled = false;
    bool m_moveItemEnabled = false;
    unsigned m_eventsVolume = 0;

    static const std::array<TOptionBinding<TSoundQMLOptionsPage>, 7> bindings;
};

} // namespace quarn::config
