/*
 * Turns a JSON array into a list of assets and a verdict on the whole; derived classes can reject
 * entries through processAssetEntry.
 */
#include "assets/TAssetCatalog.h"

#include <QJsonArray>

namespace quarn::assets {

TAssetCatalog::TAssetCatalog() = default;

TAssetCatalog::~TAssetCatalog() = default;

bool TAssetCatalog::readFromJson(const QJsonDocument& document)
{
    const QJsonArray entries = document.array();
    if (entries.isEmpty() || !entries.first().isObject()) {
        m_valid = false;
        return m_valid;
    }
    m_valid = true;
    for (const QJsonValue& value : entries) {
        // A value that is not an object becomes an empty one, which fromJson then rejects.
        const QJsonObject entry = value.toObject();
        TAsset asset;
        asset.fromJson(entry);
        if (asset.valid && !processAssetEntry(asset, entry))
            m_valid = false;
        // One bad entry settles it: of three with a bad second, all three are listed and the
        // result is false.
        m_valid = m_valid && asset.valid;
        m_assets.push_back(asset);
    }
    return m_valid;
}

const std::vector<TAsset>& TAssetCatalog::getAssets() const
{
    return m_assets;
}

bool TAssetCatalog::isValid() const
{
    return m_valid;
}

bool TAssetCatalog::processAssetEntry(const TAsset&, const QJsonObject&)
{
    return true;
}

} // namespace quarn::assets
