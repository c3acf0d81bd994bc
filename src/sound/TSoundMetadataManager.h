#pragma once
// Reads the sound catalogue into lookup tables, gives each sound the form its data is kept and played in, and asks
// the asset loader for the sound files to hold in memory.

#include "assets/TAsset.h"
#include "sound/TSoundMetadata.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <optional>

namespace quarn::sound {

class TSoundMetadataManager : public QObject {
    Q_OBJECT
public:
    explicit TSoundMetadataManager(float delayMultiplier);
    ~TSoundMetadataManager() override;

    // The ids of every sound of the catalogue.
    QList<uint16_t> soundIds() const { return m_sounds.keys(); }
    void setMemoryPriority(uint16_t soundId, ESoundMemoryPriority priority);
    // "Unknown", or the original or plain file name with the id, as every sound log line names a sound.
    QString describeSound(uint16_t soundId) const;
    QString describeNumericSoundEffect(uint16_t effectId) const;

signals:
    void newAssetDataToLoad(const quarn::assets::TAsset& asset, bool priority);
    void metadataChanged();

public slots:
    // A damaged catalogue gives empty or partial tables; a catalogue that cannot be read at all is logged.
    virtual void loadSoundsAsset(const QByteArray& data);
    virtual void assignDataTypes();
    virtual uint16_t soundIdForFilename(const QString& filename) const;
    virtual QString originalFilenameForFilename(const QString& filename) const;
    virtual std::optional<TSoundMetadata> findSoundByFilename(const QString& filename) const;
    virtual std::optional<TSoundMetadata> sound(uint16_t id) const;
    virtual std::optional<TNumericSoundEffectMetadata> numericSoundEffect(uint16_t id) const;
    virtual std::optional<TAmbienceStreamMetadata> ambienceStream(uint16_t id) const;
    virtual std::optional<TMusicTemplateMetadata> musicTemplate(uint16_t id) const;
    virtual std::optional<TMusicTemplateMetadata> titleMusicTemplate() const;
    virtual std::optional<TAmbienceObjectStreamMetadata> ambienceObjectStream(uint16_t id) const;
    virtual QList<TAmbienceObjectStreamMetadata> ambienceObjectStreams() const
    {
        return m_ambienceObjectStreams.values();
    }

private:
    void setEffectSoundsPriority(const TNumericSoundEffectMetadata& effect, ESoundMemoryPriority priority);

    const float m_delayMultiplier;
    QHash<uint16_t, TSoundMetadata> m_sounds;
    QHash<uint16_t, TNumericSoundEffectMetadata> m_numericSoundEffects;
    QHash<uint16_t, TAmbienceStreamMetadata> m_ambienceStreams;
    QHash<uint16_t, TMusicTemplateMetadata> m_musicTemplates;
    QHash<uint16_t, TAmbienceObjectStreamMetadata> m_ambienceObjectStreams;
};

} // namespace quarn::sound
