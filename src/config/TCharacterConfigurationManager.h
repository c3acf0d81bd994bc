#pragma once
// Loads and saves the per-character configuration: one JSON file per storage
// section in the directory of the current character, written after any change.

#include "config/ICharacterConfigurationBase.h"

#include <QDir>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quarn::shared {
class TQuarnFileSystemHelper;
}
namespace quarn::input {
class IGameAction;
}
namespace quarn::config {

class TCharacterConfigurationManager : public QObject {
    Q_OBJECT

public:
    using TStoragePtr = std::shared_ptr<ICharacterConfigurationBase>;

    // Most storages live in subsystems above this one, so all are held through
    // their common interface; callers that need a storage's own type cast the
    // getter's result (std::dynamic_pointer_cast). A null storage is left out.
    TCharacterConfigurationManager(std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper,
        TStoragePtr itemPriceStorage, TStoragePtr itemTrackingStorage, TStoragePtr questLogStorage,
        TStoragePtr gainWasteStorage, TStoragePtr impactStorage, TStoragePtr damageInputStorage,
        TStoragePtr progressStorage, TStoragePtr huntingSessionStorage, TStoragePtr quickLootBlackWhitelistStorage,
        TStoragePtr sidebarOptions, TStoragePtr actionBarOptions, TStoragePtr statusbarStorage,
        TStoragePtr cyclopediaMapCharacterConfigurationStorage, TStoragePtr outfitDialogStorage,
        QObject* parent = nullptr);
    // Saves the last character's sections.
    ~TCharacterConfigurationManager() override;

    // Writes every section when anything changed since the last save and a character is loaded.
    virtual void saveCharacterConfiguration();
    // Character id 0 loads nothing. Sections without a usable file start from the storage's defaults.
    virtual void loadCharacterConfiguration(uint32_t characterId);
    virtual bool isCharacterConfigurationLoaded() const;
    // The character whose configuration is loaded; 0 before the first.
    uint32_t getCharacterId() const { return m_characterId; }

    virtual TStoragePtr getItemPriceStorage() const;
    virtual TStoragePtr getItemTrackingStorage() const;
    virtual TStoragePtr getGainWasteStorage() const;
    virtual TStoragePtr getImpactStorage() const;
    virtual TStoragePtr getDamageInputStorage() const;
    virtual TStoragePtr getProgressStorage() const;
    virtual TStoragePtr getHuntingSessionStorage() const;
    virtual TStoragePtr getQuickLootBlackWhitelistStorage() const;
    virtual TStoragePtr getSidebarOptions() const;
    virtual TStoragePtr getActionBarOptions() const;
    virtual TStoragePtr getStatusbarStorage() const;
    virtual TStoragePtr getCyclopediaMapCharacterConfigurationStorage() const;

    // The name a broken section file is moved to, so that the next save cannot overwrite it.
    static QString brokenSectionFileName(const QString& sectionName, const QString& timeStamp);

signals:
    void configurationLoadedForCharacter();
    void configurationChangedFromUserInput();
    // Forwards the game actions of the storages that publish some.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // A problem the player must learn about (the game session shows it as an error text message).
    void configurationErrorOccurred(const QString& text);

public slots:
    // Saves the current character, then loads the given one when it is another one. Takes the
    // player creature's id (its character id) because the creatures live above this module.
    virtual void onPlayerCreatureLoaded(uint32_t characterId);
    void onConfigurationChanged();

private slots:
    // Emits a storage's game action unless it comes from defaults that a section file replaces.
    void forwardGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void reportError(const QString& text);
    std::optional<QDir> characterDirectory(const QString& errorFormat);
    void loadStorage(const QDir& directory, size_t index);
    void restoreDefaults(size_t index);
    bool moveBrokenFileAside(const QString& path, const QString& sectionName);
    bool saveStorage(const QDir& directory, size_t index);

    std::shared_ptr<shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    // The 14 storages in member order; loading and saving use m_ioOrder.
    std::vector<TStoragePtr> m_storages;
    std::vector<size_t> m_ioOrder;
    // Each storage's state when the manager was made: what a character without that section starts from.
    std::vector<QJsonObject> m_defaultSections;
    // Sections whose broken file could not be moved aside: never written, so the file survives.
    std::set<QString> m_protectedSections;
    uint32_t m_characterId = 0;
    bool m_loaded = false;
    bool m_dirty = false;
    bool m_restoringDefaults = false;
    bool m_holdingBackGameActions = false;
};

} // namespace quarn::config
