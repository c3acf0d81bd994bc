#pragma once
// A picture of the store's image server in one size: what an image item asks the image manager for and how it
// recognises the answer meant for it.

#include <QMetaType>
#include <QString>

namespace quarn::store {

struct TImageRequest {
    QString imageIdentifier;
    int width = -1;
    int height = -1;

    bool operator==(const TImageRequest& other) const
    {
        return imageIdentifier == other.imageIdentifier && width == other.width && height == other.height;
    }
    bool operator!=(const TImageRequest& other) const { return !(*this == other); }
};

} // namespace quarn::store

Q_DECLARE_METATYPE(quarn::store::TImageRequest)
