/*
 * Runs start-up loading as a small state machine over file names. startLoadingAssets requests both
 * catalogues; once both are read, onCatalogLoaded requests the files they list and sends out the
 * spritesheet metadata. Answers from the loader come back through assetLoaded and assetLoadError,
 * which sort each name into the loaded, failed or missing-picture set. emitProgress and
 * checkCompletion derive their results by comparing m_queuedFiles with those sets, so a name has
 * to be recorded before either is called. A single failed name blocks completion for good, as
 * nothing removes it.
 */
#include "assets/TAssetManager.h"

#include "assets/TAssetAsyncLoader.h"
#include "assets/TContentCatalog.h"
#include "assets/TSoundCatalog.h"
#include "shared/TReadOnlyMemoryBlob.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

#include <stdexcept>

namespace quarn::assets {

namespace {
const QString ContentCatalogFileName = QStringLiteral("catalog-content.json");
const QString SoundCatalogFileName = QStringLiteral("catalog-sound.json");
// A catalogue lists a few thousand entries; anything near this is not a catalogue.
constexpr qint64 MaximumCatalogLength = 64 * 1024 * 1024;
} // namespace

// The content catalogue starts as an empty object, so getContentVersion works before anything is
// read. The sound catalogue starts as null, which is why onCatalogLoaded tests that pointer first.
TAssetManager::TAssetManager(std::shared_ptr<TAssetAsyncLoader> loader, QObject* parent)
    : QObject(parent)
    , m_loader(std::move(loader))
    , m_contentCatalog(std::make_shared<TContentCatalog>())
{
    registerAssetMetaTypes();
    qRegisterMetaType<::shared::NormalizedProgress>("::shared::NormalizedProgress");
    if (m_loader) {
        connect(m_loader.get(), &TAssetAsyncLoader::assetLoaded, this, &TAssetManager::assetLoaded);
        connect(m_loader.get(), &TAssetAsyncLoader::assetLoadError, this, &TAssetManager::assetLoadError);
    }
}

TAssetManager::~TAssetManager() = default;

TAssetManager::EAssetManagerState TAssetManager::getState() const
{
    return m_State;
}

int32_t TAssetManager::getContentVersion() const
{
    return m_contentCatalog->getAppearancesVersion();
}

void TAssetManager::startLoadingAssets()
{
    if (m_State != INITIAL)
        throw std::runtime_error("m_State != INITIAL");
    // The state has to change before the requests go out: assetLoaded drops whatever arrives in
    // INITIAL, a catalogue included. It is not set back on failure, so a failed start cannot be
    // repeated on this object.
    m_State = LOADING_CATALOGS;
    emitProgress();
    if (!m_loader) {
        reportError("Could not load the catalogues: Loader is already terminated");
        return;
    }
    const TAsset catalogs[] = { TAsset(ASSET_TYPE_CONTENT_CATALOG, ContentCatalogFileName),
        TAsset(ASSET_TYPE_SOUND_CATALOG, SoundCatalogFileName) };
    for (const TAsset& catalog : catalogs) {
        try {
            m_loader->enqueueAsset(catalog, true);
        } catch (const std::runtime_error& error) {
            reportDecodeError(catalog.fileName, error.what());
            return;
        }
    }
}

// Works in every state. A file requested after completion is loaded and passed on and raises the
// progress total, say from 10 of 10 to 10 of 11, but the state stays COMPLETE and assetsComplete
// is not sent again.
void TAssetManager::onNewAdditionalAssetToLoad(const quarn::assets::TAsset& AssetToLoad, bool Prioritized)
{
    if (!m_loader) {
        reportError(QString("Could not add asset '%1' to queue: Loader is already terminated").arg(AssetToLoad.fileName));
        return;
    }
    enqueue(AssetToLoad, Prioritized);
}

void TAssetManager::onAssetProcessingFailed(const quarn::assets::TAsset& Asset, const QString& Reason)
{
    // The name usually stands in m_loadedFiles already; the entry here outweighs it, because
    // checkCompletion stops at any failed file.
    m_failedFiles.insert(Asset.fileName);
    reportError(QString("Failed to process asset '%1': %2").arg(Asset.fileName, Reason));
}

void TAssetManager::assetLoaded(
    const quarn::assets::TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& ReadOnlyMemoryBlob)
{
    if (m_State == INITIAL)
        return;
    const bool catalog = Asset.type == ASSET_TYPE_CONTENT_CATALOG || Asset.type == ASSET_TYPE_SOUND_CATALOG;
    if (m_State == LOADING_CATALOGS && catalog) {
        onCatalogLoaded(Asset, ReadOnlyMemoryBlob);
        return;
    }
    // Every other asset is passed on, also one that a consumer requested before the catalogues were
    // read or after completion: it was counted when requested, so dropping it would stall start-up.
    m_loadedFiles.insert(Asset.fileName);
    // Sent before the completion check, so that a directly connected consumer that reports a
    // failure during this call still prevents assetsComplete.
    emit assetDataAccessible(Asset, ReadOnlyMemoryBlob);
    emitProgress();
    checkCompletion();
    // Comes after checkCompletion on purpose of order: if the appearances were the last file, the
    // state is now COMPLETE and this test leaves it alone. Setting it back would let
    // assetsComplete be sent twice.
    if (Asset.type == ASSET_TYPE_APPEARANCES && (m_State == LOADING_ASSETS || m_State == APPEARANCES_LOADED))
        m_State = APPEARANCES_LOADED;
}

void TAssetManager::assetLoadError(const quarn::assets::TAsset& Asset, const std::string& ErrorText)
{
    // A map picture (a satellite or minimap picture, a sub-area's mask) only adds to the cyclopedia map: without
    // it the map lacks that picture or the sub-area its shape, while the game itself is whole.
    if (Asset.type == ASSET_TYPE_MAP_RESOURCE_FILE) {
        qCritical().noquote() << QString("Map picture '%1' could not be loaded, the map is drawn without it: %2")
                                     .arg(Asset.fileName, QString::fromStdString(ErrorText));
        // A set of its own, because a name in m_failedFiles would block completion. The check
        // below is needed too, as a missing picture may be the last file waited for.
        m_missingMapPictures.insert(Asset.fileName);
        emitProgress();
        checkCompletion();
        return;
    }
    m_failedFiles.insert(Asset.fileName);
    reportError(QString("Failed to load asset '%1': %2").arg(Asset.fileName, QString::fromStdString(ErrorText)));
}

void TAssetManager::reportError(const QString& reason)
{
    qCritical() << reason;
    if (m_errorReported)
        return;
    // Set before the signal, so a slot that causes another problem while it runs does not trigger
    // a second one.
    m_errorReported = true;
    emit error(reason);
}

void TAssetManager::reportDecodeError(const QString& fileName, const char* reason)
{
    reportError("Failed to decode data from '" + fileName + "': " + QString::fromUtf8(reason));
}

void TAssetManager::readCatalog(const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& blob, TAssetCatalog& catalog)
{
    if (!blob)
        throw std::runtime_error("no data");
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(blob->boundedData(MaximumCatalogLength), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw std::runtime_error(parseError.errorString().toStdString());
    // A false result is turned into an exception, so that missing data, bad JSON and bad content
    // all end in the one catch of onCatalogLoaded.
    if (!catalog.readFromJson(document))
        throw std::runtime_error("Invalid catalog data.");
}

void TAssetManager::onCatalogLoaded(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& blob)
{
    try {
        if (asset.type == ASSET_TYPE_CONTENT_CATALOG) {
            // Read into a new object and put in place only on success, so a broken file leaves the
            // previous catalogue and its version untouched.
            auto catalog = std::make_shared<TContentCatalog>();
            readCatalog(blob, *catalog);
            m_contentCatalog = catalog;
        } else {
            auto catalog = std::make_shared<TSoundCatalog>();
            readCatalog(blob, *catalog);
            m_soundCatalog = catalog;
        }
    } catch (const std::exception& error) {
        m_failedFiles.insert(asset.fileName);
        reportDecodeError(asset.fileName, error.what());
        return;
    }

    // The catalogues may arrive in either order, so each arrival tests both. With only the content
    // catalogue read, m_soundCatalog is still null and the state stays LOADING_CATALOGS.
    if (m_contentCatalog->isValid() && m_soundCatalog && m_soundCatalog->isValid()) {
        m_State = LOADING_ASSETS;
        for (const TAsset& listed : m_contentCatalog->getAssets())
            enqueue(listed, listed.type == ASSET_TYPE_APPEARANCES);
        for (const TAsset& listed : m_soundCatalog->getAssets())
            enqueue(listed, listed.type == ASSET_TYPE_SOUNDS);
        emit spritesheetMetadataComplete(m_contentCatalog->getSpritesheetsMetadataManager());
    }
    emitProgress();
    checkCompletion();
}

void TAssetManager::enqueue(const TAsset& asset, bool prioritized)
{
    if (!m_loader)
        return;
    // A request whose failure is not reported may never arrive, so completion does not wait for it.
    if (asset.reportErrors)
        m_queuedFiles.insert(asset.fileName);
    // The name is recorded before the loader gets the request, so even an immediate answer finds
    // it counted.
    m_loader->enqueueAsset(asset, prioritized);
}

void TAssetManager::emitProgress()
{
    if (m_State == INITIAL || m_State == LOADING_CATALOGS) {
        emit normalizedProgress({ 0, 1 });
        return;
    }
    // Counts over the queued names, not over the result sets, so a file that was loaded and then
    // failed counts once and done cannot exceed the total. With 10 queued, 6 loaded and 1 picture
    // missing, it reports 7 of 10.
    int32_t done = 0;
    for (const QString& fileName : qAsConst(m_queuedFiles)) {
        if (m_loadedFiles.contains(fileName) || m_failedFiles.contains(fileName)
            || m_missingMapPictures.contains(fileName))
            ++done;
    }
    emit normalizedProgress({ done, static_cast<int32_t>(m_queuedFiles.size()) });
}

void TAssetManager::checkCompletion()
{
    // At least one file has to have arrived: missing pictures alone do not complete the loading.
    if (m_State == COMPLETE || m_State == LOADING_CATALOGS || m_State == INITIAL || m_loadedFiles.isEmpty()
        || !m_failedFiles.isEmpty())
        return;
    for (const QString& fileName : qAsConst(m_queuedFiles)) {
        if (!m_loadedFiles.contains(fileName) && !m_missingMapPictures.contains(fileName))
            return;
    }
    // Set before the signal, so a slot that requests more files or leads back here finds COMPLETE
    // and returns.
    m_State = COMPLETE;
    qDebug() << "Asset loading complete";
    emit assetsComplete();
}

} // namespace quarn::assets
