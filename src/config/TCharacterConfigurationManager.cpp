/*
 * Loads and saves the sections of one character, each as a JSON file of its own in that
 * character's directory. The storages sit in a fixed order that the getters and the I/O order
 * refer to by index. A change signal from a storage marks the whole configuration dirty, and the
 * next save, on a player creature load or on destruction, writes it. Loading first puts a storage
 * back to the defaults recorded at construction and then applies its file. A broken file is
 * renamed, or else its section is protected from being overwritten.
 */
#include "config/TCharacterConfigurationManager.h"

#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QtDebug>

#include <stdexcept>

namespace quarn::config {

namespace {

const QString readErrorFormat = QStringLiteral("Error while reading character configuration. %1");
const QString writeErrorFormat = QStringLiteral("Error while writing character configuration. %1");

// The hunting session analyser must know its session before the experience analyser reads its own.
const std::vector<size_t> storageIoOrder = { 0, 1, 2, 3, 4, 5, 7, 6, 8, 9, 10, 11, 12, 13 };

// The section name is also the file name, so two storages with the same name would share one file,
// and changing a name would leave the old file unread.
QString sectionFileName(const ICharacterConfigurationBase& storage)
{
    return storage.getSectionName() + QStringLiteral(".json");
}

} // namespace

// The order of the initialiser list fixes the indices, from 0 for item prices to 13 for the outfit
// dialog. The getters and storageIoOrder depend on them, so a new storage needs changes in all
// three places. A storage may be null.
TCharacterConfigurationManager::TCharacterConfigurationManager(
    std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper, TStoragePtr itemPriceStorage,
    TStoragePtr itemTrackingStorage, TStoragePtr questLogStorage, TStoragePtr gainWasteStorage,
    TStoragePtr impactStorage, TStoragePtr damageInputStorage, TStoragePtr progressStorage,
    TStoragePtr huntingSessionStorage, TStoragePtr quickLootBlackWhitelistStorage, TStoragePtr sidebarOptions,
    TStoragePtr actionBarOptions, TStoragePtr statusbarStorage, TStoragePtr cyclopediaMapCharacterConfigurationStorage,
    TStoragePtr outfitDialogStorage, QObject* parent)
    : QObject(parent)
    , m_fileSystemHelper(std::move(fileSystemHelper))
    , m_storages { std::move(itemPriceStorage), std::move(itemTrackingStorage), std::move(questLogStorage),
        std::move(gainWasteStorage), std::move(impactStorage), std::move(damageInputStorage),
        std::move(progressStorage), std::move(huntingSessionStorage), std::move(quickLootBlackWhitelistStorage),
        std::move(sidebarOptions), std::move(actionBarOptions), std::move(statusbarStorage),
        std::move(cyclopediaMapCharacterConfigurationStorage), std::move(outfitDialogStorage) }
    , m_ioOrder(storageIoOrder)
{
    // The defaults are whatever the storages hold now, so they have to be passed in before
    // anything is loaded into them. A null storage gets an empty section to keep both lists at the
    // same indices.
    for (const TStoragePtr& storage : m_storages)
        m_defaultSections.push_back(storage ? storage->saveSection() : QJsonObject());

    // Every section given is connected, so that one missing section does not stop the others' saving.
    const QMetaObject& ownMetaObject = TCharacterConfigurationManager::staticMetaObject;
    // The signature has to name the type with its namespaces, as the slot declares it; otherwise
    // indexOfSlot gives -1 and the connections below fail.
    const QMetaMethod forwardingSlot = ownMetaObject.method(ownMetaObject.indexOfSlot(
        QMetaObject::normalizedSignature("forwardGameAction(std::shared_ptr<quarn::input::IGameAction>)")));
    for (const TStoragePtr& storage : m_storages) {
        if (!storage)
            continue;
        // UniqueConnection keeps a storage that was passed in twice from reporting each change
        // twice.
        connect(storage.get(), &ICharacterConfigurationBase::configurationChangedFromUserInput, this,
            &TCharacterConfigurationManager::onConfigurationChanged, Qt::UniqueConnection);
        // Only some storages publish game actions; their types live above this module, so the
        // signal is found by name.
        const QMetaObject* metaObject = storage->metaObject();
        // Starting at methodOffset leaves out inherited methods, so a storage has to declare
        // publishGameAction in its own class to be forwarded.
        for (int i = metaObject->methodOffset(); i < metaObject->methodCount(); ++i) {
            const QMetaMethod method = metaObject->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() == "publishGameAction")
                connect(storage.get(), method, this, forwardingSlot);
        }
    }
}

TCharacterConfigurationManager::~TCharacterConfigurationManager()
{
    // The storages are members and still alive in the destructor body, so this is the last moment
    // to write unsaved changes.
    saveCharacterConfiguration();
}

QString TCharacterConfigurationManager::brokenSectionFileName(const QString& sectionName, const QString& timeStamp)
{
    // Differs from the name built by sectionFileName, so a file kept aside is not read as the
    // section again.
    return QStringLiteral("%1.broken-%2.json").arg(sectionName, timeStamp);
}

void TCharacterConfigurationManager::reportError(const QString& text)
{
    qCritical().noquote() << text;
    emit configurationErrorOccurred(text);
}

// Turns a runtime_error into an empty result after reporting it in the caller's wording, for
// reading or for writing.
std::optional<QDir> TCharacterConfigurationManager::characterDirectory(const QString& errorFormat)
{
    try {
        return m_fileSystemHelper->getCharacterDirectory(QString::number(m_characterId));
    } catch (const std::runtime_error& error) {
        reportError(errorFormat.arg(QString::fromStdString(error.what())));
        return std::nullopt;
    }
}

// For id 0 the storages are left untouched, yet the configuration still counts as loaded and the
// signal is sent. If the directory cannot be had, every storage goes back to its defaults, so the
// previous character's values do not stay.
void TCharacterConfigurationManager::loadCharacterConfiguration(uint32_t characterId)
{
    m_characterId = characterId;
    if (characterId != 0 && m_fileSystemHelper) {
        const std::optional<QDir> directory = characterDirectory(readErrorFormat);
        for (size_t index : m_ioOrder) {
            if (!m_storages[index])
                continue;
            if (directory)
                loadStorage(*directory, index);
            else
                restoreDefaults(index);
        }
    }
    m_loaded = true;
    emit configurationLoadedForCharacter();
}

void TCharacterConfigurationManager::loadStorage(const QDir& directory, size_t index)
{
    ICharacterConfigurationBase& storage = *m_storages[index];
    const QString path = m_fileSystemHelper->getFilePathInDirectory(directory, sectionFileName(storage));
    QJsonDocument document;
    bool broken = false;
    try {
        document = m_fileSystemHelper->readJsonFileStrict(path);
        // A missing or empty file reads as an empty document; anything else must be an object.
        broken = !document.isNull() && !document.isObject();
    } catch (const std::runtime_error&) {
        broken = true;
    }
    // The rename is tried only for a broken file. If it fails, the file is still at its path, and
    // protecting the section makes saveCharacterConfiguration skip it.
    if (broken && !moveBrokenFileAside(path, storage.getSectionName()))
        m_protectedSections.insert(storage.getSectionName());
    // Sections keep members that their file lacks: starting from the defaults keeps the previous
    // character's values out of this one's. What the defaults would apply to the game (the sidebar's
    // stance) is held back when the file follows, so the world hears the character's own once.
    m_holdingBackGameActions = document.isObject();
    restoreDefaults(index);
    m_holdingBackGameActions = false;
    // A file that is missing, empty or broken leaves the defaults in place. One that holds the
    // array [1], for example, parses but is no object, so it is moved aside.
    if (document.isObject())
        storage.loadSection(document.object());
}

bool TCharacterConfigurationManager::moveBrokenFileAside(const QString& path, const QString& sectionName)
{
    // UTC with milliseconds, so that files set aside one after the other get different names and
    // clock changes do not repeat one.
    const QString timeStamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    const QString asidePath = QFileInfo(path).dir().filePath(brokenSectionFileName(sectionName, timeStamp));
    // After the rename the path is free, and the next save creates a new file there. This case is
    // only logged; a failed rename is also signalled.
    if (m_fileSystemHelper->getFileSystemHelper()->renameFile(path, asidePath)) {
        qCritical().noquote() << QStringLiteral("The character configuration file '%1' is broken and was kept as '%2'.")
                                     .arg(path, asidePath);
        return true;
    }
    reportError(readErrorFormat.arg(
        QStringLiteral("The broken file '%1' could not be kept aside and will not be overwritten.").arg(path)));
    return false;
}

void TCharacterConfigurationManager::restoreDefaults(size_t index)
{
    // Taking back the defaults is no change of the player's, so it does not make the configuration dirty.
    m_restoringDefaults = true;
    // The flag covers just this call, which suffices because a direct connection runs
    // onConfigurationChanged before loadSection returns.
    m_storages[index]->loadSection(m_defaultSections[index]);
    m_restoringDefaults = false;
}

void TCharacterConfigurationManager::saveCharacterConfiguration()
{
    // Without a change, a character or a file helper there is nothing to write or nowhere to write
    // it.
    if (!m_dirty || m_characterId == 0 || !m_fileSystemHelper)
        return;
    const std::optional<QDir> directory = characterDirectory(writeErrorFormat);
    if (!directory)
        return; // Stays dirty: the next save tries again.
    bool allWritten = true;
    for (size_t index : m_ioOrder) {
        // saveStorage stands to the left of && so that it runs even after an earlier failure: one
        // section that cannot be written does not stop the others. A protected section is passed
        // over and does not count as a failure.
        if (m_storages[index] && !m_protectedSections.count(m_storages[index]->getSectionName()))
            allWritten = saveStorage(*directory, index) && allWritten;
    }
    // One failed write keeps everything dirty, so the next save writes all unprotected sections
    // again, including those that succeeded.
    m_dirty = !allWritten;
}

bool TCharacterConfigurationManager::saveStorage(const QDir& directory, size_t index)
{
    const ICharacterConfigurationBase& storage = *m_storages[index];
    try {
        const QString path = m_fileSystemHelper->getFilePathInDirectory(directory, sectionFileName(storage));
        m_fileSystemHelper->writeJsonFile(path, QJsonDocument(storage.saveSection()));
        return true;
    } catch (const std::runtime_error& error) {
        reportError(writeErrorFormat.arg(QString::fromStdString(error.what())));
        return false;
    }
}

bool TCharacterConfigurationManager::isCharacterConfigurationLoaded() const
{
    return m_loaded;
}

void TCharacterConfigurationManager::onPlayerCreatureLoaded(uint32_t characterId)
{
    // Has to come before the load, which changes m_characterId and the storages; afterwards the
    // old character's values would be gone. For the same character only this save happens.
    saveCharacterConfiguration();
    if (characterId != m_characterId) {
        // Protection belongs to the previous character's files; loading then fills the set anew
        // for this one.
        m_protectedSections.clear();
        loadCharacterConfiguration(characterId);
    }
}

void TCharacterConfigurationManager::forwardGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    // An action that arrives while they are held back is dropped, not sent later.
    if (!m_holdingBackGameActions)
        emit publishGameAction(std::move(pGameAction));
}

void TCharacterConfigurationManager::onConfigurationChanged()
{
    if (m_restoringDefaults)
        return;
    // One flag serves all sections, so a change in a single storage leads to a save of all of
    // them.
    m_dirty = true;
    emit configurationChangedFromUserInput();
}

// This getter and those below use the constructor's indices, and the result is null if no storage
// was given for that place.
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getItemPriceStorage() const
{
    return m_storages[0];
}
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getItemTrackingStorage() const
{
    return m_storages[1];
}
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getGainWasteStorage() const
{
    // Index 2 is the quest log storage, which is why this continues with 3.
    return m_storages[3];
}
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getImpactStorage() const
{
    return m_storages[4];
}
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getDamageInputStorage() const
{
    return m_storages[5];
}
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getProgressStorage() const
{
    return m_storages[6];
}
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getHuntingSessionStorage() const
{
    // storageIoOrder handles 7 before 6, but that affects only reading and writing, not the place
    // in m_storages.
    return m_storages[7];
}
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getQuickLootBlackWhitelistStorage() const
{
    return m_storages[8];
}
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getSidebarOptions() const
{
    return m_storages[9];
}
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getActionBarOptions() const
{
    return m_storages[10];
}
TCharacterConfigurationManager::TStoragePtr TCharacterConfigurationManager::getStatusbarStorage() const
{
    return m_storages[11];
}
TCharacterConfigurationManager::TStoragePtr
TCharacterConfigurationManager::getCyclopediaMapCharacterConfigurationStorage() const
{
    // The cyclopedia map comes after the status bar at 11; the last place, 13, belongs to the
    // outfit dialog.
    return m_storages[12];
}

} // namespace quarn::config
