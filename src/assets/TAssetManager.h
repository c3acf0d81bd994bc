#pragma once
// Drives the loading of every asset file at start-up: first the content and sound catalogues,
// then every file they list, passing each loaded asset on and announcing when all have arrived.

#include "assets/TAsset.h"
#include "shared/NormalizedProgress.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QObject>
#include <QSet>

#include <memory>
#include <string>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace quarn::assets {

class TAssetAsyncLoader;
class TAssetCatalog;
class TContentCatalog;
class TSoundCatalog;

using TSpritesMetadataManagerPointer = std::shared_ptr<sprites::TSpritesheetsMetadataManager>;

class TAssetManager : public QObject {
    Q_OBJECT
public:
    enum EAssetManagerState {
        INITIAL = 0,
        LOADING_CATALOGS = 1,
        APPEARANCES_LOADED = 2,
        LOADING_ASSETS = 3,
        COMPLETE = 4,
    };

    TAssetManager(std::shared_ptr<TAssetAsyncLoader> loader, QObject* parent = nullptr);
    ~TAssetManager() override;

    // Throws std::runtime_error "m_State != INITIAL" when called a second time.
    void startLoadingAssets();
    EAssetManagerState getState() const;
    // The appearances version of the content catalogue read; 0 before it was read. The game login sends it.
    int32_t getContentVersion() const;

signals:
    // A loading problem, already logged as critical. Start-up ends with it: no assetsComplete follows,
    // and later problems are only logged.
    void error(const QString& reason);
    void normalizedProgress(const ::shared::NormalizedProgress& Progress);
    void spritesheetMetadataComplete(const quarn::assets::TSpritesMetadataManagerPointer& pSpritesheetsMetadataManager);
    void assetDataAccessible(
        const quarn::assets::TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);
    // Every requested file has arrived and none failed; emitted once.
    void assetsComplete();

public slots:
    void onNewAdditionalAssetToLoad(const quarn::assets::TAsset& AssetToLoad, bool Prioritized);
    // A consumer could not use an asset it was given: the asset counts as failed.
    void onAssetProcessingFailed(const quarn::assets::TAsset& Asset, const QString& Reason);

private slots:
    void assetLoaded(const quarn::assets::TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& ReadOnlyMemoryBlob);
    void assetLoadError(const quarn::assets::TAsset& Asset, const std::string& ErrorText);

private:
    void reportError(const QString& reason);
    void reportDecodeError(const QString& fileName, const char* reason);
    // Reads the catalogue of the asset into `catalog`; throws std::runtime_error when it is unusable.
    static void readCatalog(const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& blob, TAssetCatalog& catalog);
    void onCatalogLoaded(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& blob);
    void enqueue(const TAsset& asset, bool prioritized);
    void emitProgress();
    void checkCompletion();

    EAssetManagerState m_State = INITIAL;
    std::shared_ptr<TAssetAsyncLoader> m_loader;
    std::shared_ptr<TContentCatalog> m_contentCatalog;
    std::shared_ptr<TSoundCatalog> m_soundCatalog;
    // Distinct names of the files whose arrival completion waits for.
    QSet<QString> m_queuedFiles;
    QSet<QString> m_loadedFiles;
    QSet<QString> m_failedFiles;
    // Map pictures that could not be loaded: logged, and the map is drawn without them.
    QSet<QString> m_missingMapPictures;
    // Only the first problem is sent with `error`: it already ends start-up; later ones are logged.
    bool m_errorReported = false;
};

} // namespace quarn::assets
