#pragma once
// An asset catalogue of the installation: the list of asset files that one JSON catalogue
// names, in the catalogue's order.

#include "assets/TAsset.h"

#include <QJsonDocument>

#include <vector>

namespace quarn::assets {

class TAssetCatalog {
public:
    TAssetCatalog();
    virtual ~TAssetCatalog();

    // Reads the whole catalogue: a non-empty array whose first element is an object, every entry
    // well-formed. Malformed entries are kept in the list but make the catalogue invalid.
    bool readFromJson(const QJsonDocument& document);

    const std::vector<TAsset>& getAssets() const;
    bool isValid() const;

protected:
    // Called for each valid entry while reading; returns false when the entry's content makes
    // the whole catalogue unusable.
    virtual bool processAssetEntry(const TAsset& asset, const QJsonObject& entry);

private:
    std::vector<TAsset> m_assets;
    bool m_valid = false;
};

} // namespace quarn::assets
