#pragma once
// Names a rectangle of an image file or resource (for example a cursor below ":/cursors/").

#include "sprites/IResourceSpriteIdentifier.h"

#include <QRect>
#include <QString>

namespace quarn::sprites {

class TImageResourceSpriteIdentifier : public IResourceSpriteIdentifier {
public:
    TImageResourceSpriteIdentifier(const QString& imageName, const QRect& sourceRectangle);

    int32_t getKind() const override { return KindImageResource; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    uint32_t hash() const override;
    int32_t getResourceKind() const override { return ResourceKindImage; }

    const QString& getImageName() const { return m_imageName; }
    const QRect& getSourceRectangle() const { return m_sourceRectangle; }

private:
    QString m_imageName;
    QRect m_sourceRectangle;
};

} // namespace quarn::sprites
