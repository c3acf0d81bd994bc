#pragma once
// One asset file of the installation: its kind and its file name, which is also the key under
// which the loader and the spritesheet manager know it.

#include "assets/EAssetType.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace quarn::assets {

class TAsset {
public:
    TAsset() = default;
    TAsset(EAssetType type, const QString& fileName, bool valid = true, bool reportErrors = true);
    TAsset(const TAsset&) = default;
    TAsset& operator=(const TAsset&) = default;
    virtual ~TAsset();

    // Reads a catalogue entry: "file" and "type" must be strings. A malformed entry leaves type
    // and file name as they were and is invalid; an unknown type string is invalid too.
    bool fromJson(const QJsonObject& entry);

    EAssetType type = ASSET_TYPE_UNKNOWN;
    QString fileName;
    bool valid = false;
    // When clear, a failed load of this asset is dropped without a report.
    bool reportErrors = true;
};

bool operator==(const TAsset& a, const TAsset& b);

// Registers TAsset for queued signals; safe to call often.
void registerAssetMetaTypes();

} // namespace quarn::assets

Q_DECLARE_METATYPE(quarn::assets::TAsset)
