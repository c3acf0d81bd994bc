/*
 * Fills an asset from a catalogue entry, compares assets and makes the type known to Qt's
 * meta-type system, which queued signals need to copy their arguments.
 */
#include "assets/TAsset.h"

#include "sprites/SpritesheetMetaTypes.h"

#include <QJsonValue>

namespace quarn::assets {

TAsset::TAsset(EAssetType type, const QString& fileName, bool valid, bool reportErrors)
    : type(type)
    , fileName(fileName)
    , valid(valid)
    , reportErrors(reportErrors)
{
}

TAsset::~TAsset() = default;

bool TAsset::fromJson(const QJsonObject& entry)
{
    const QJsonValue file = entry.value("file");
    const QJsonValue typeString = entry.value("type");
    if (!file.isString() || !typeString.isString()) {
        valid = false;
        return valid;
    }
    fileName = file.toString();
    type = assetTypeFromCatalogString(typeString.toString());
    // The file name is kept even for an unknown type, so test this flag before using the entry.
    valid = type != ASSET_TYPE_UNKNOWN;
    return valid;
}

bool operator==(const TAsset& a, const TAsset& b)
{
    return a.type == b.type && a.fileName == b.fileName && a.valid == b.valid && a.reportErrors == b.reportErrors;
}

void registerAssetMetaTypes()
{
    sprites::registerSpritesheetMetaTypes();
    // The static initialiser runs once, even with several threads calling; both spellings are
    // registered because Qt looks types up by name.
    static const bool registered = [] {
        qRegisterMetaType<TAsset>("TAsset");
        qRegisterMetaType<TAsset>("quarn::assets::TAsset");
        return true;
    }();
    (void)registered;
}

} // namespace quarn::assets
