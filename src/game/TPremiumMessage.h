#pragma once
// One advertised premium feature as the character selection screen and the premium panel show
// it: the translated text and the address of its icon.

#include "game/EPremiumFeature.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

namespace quarn::game {

class TPremiumMessage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString message READ getMessage CONSTANT)
    Q_PROPERTY(QString imageUrl READ getImageUrl CONSTANT)

public:
    // The text is translated once here; a value outside the feature table has none.
    TPremiumMessage(const EPremiumFeature& feature, bool largeIcons);
    ~TPremiumMessage() override;

public slots:
    virtual quarn::game::EPremiumFeature getPremiumFeature() const { return m_premiumFeature; }
    virtual QString getMessage() const { return m_message; }
    virtual QString getImageUrl() const { return m_imageUrl; }

private:
    EPremiumFeature m_premiumFeature;
    QString m_message;
    QString m_imageUrl;
};

// One message per feature except the renewal, whose text its owner makes.
std::map<EPremiumFeature, std::shared_ptr<TPremiumMessage>> buildPremiumMessages(bool largeIcons);

} // namespace quarn::game
