#pragma once
// One entry of an inspection list as the inspect dialogs show it: name, picture, details as
// rich text and as plain text for the clipboard, imbuement icons and the slot's empty picture.

#include "appearances/TOutfitConfiguration.h"
#include "game/TInspectObjectData.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include <QColor>
#include <QObject>
#include <QStringList>

#include <optional>

namespace quarn::gamewindow {

class TInspectObjectQMLData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString objectName READ getObjectName CONSTANT)
    Q_PROPERTY(QString objectInformation READ getObjectInformation CONSTANT)
    Q_PROPERTY(QString textOnSprite READ getTextOnSprite CONSTANT)
    Q_PROPERTY(QStringList imbumentIcons READ getImbuementIcons CONSTANT)
    Q_PROPERTY(QString backgroundImageUrl READ getBackgroundImageUrl CONSTANT)
    Q_PROPERTY(QString clipboardReadyText READ getClipboardReadyText CONSTANT)
    Q_PROPERTY(uint appearanceID READ getAppearanceID CONSTANT)
    Q_PROPERTY(uint objectCount READ getObjectCount CONSTANT)
    Q_PROPERTY(uint objectUpgradeTier READ getObjectUpgradeTier CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
            CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            getHookDirection CONSTANT)
    Q_PROPERTY(QColor headColor READ getHeadColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ getLegsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ getDetailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ hasFirstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ hasSecondAddOn CONSTANT)

public:
    using TObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

    // An empty entry for an equipment slot (1 to 11), or for no slot (any other value).
    explicit TInspectObjectQMLData(int32_t slot, QObject* parent = nullptr);
    explicit TInspectObjectQMLData(const TInspectObjectData& data, QObject* parent = nullptr);

    // Takes over name, picture, text, slot, details and imbuements of `data`.
    void fill(const TInspectObjectData& data);

    QString getObjectName() const { return m_data.name; }
    QString getObjectInformation() const;
    QString getTextOnSprite() const { return m_data.textOnPicture; }
    QStringList getImbuementIcons() const;
    QString getBackgroundImageUrl() const;
    QString getClipboardReadyText() const;
    uint getAppearanceID() const;
    uint getObjectCount() const;
    uint getObjectUpgradeTier() const;
    TObjectInfo::ELiquidType getLiquidType() const;
    TObjectInfo::EHookDirection getHookDirection() const;
    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    bool hasFirstAddOn() const;
    bool hasSecondAddOn() const;

private:
    // The colours and add-ons of a customisable outfit; none for any other picture.
    std::optional<appearances::TOutfitConfiguration> outfitConfiguration() const;
    QColor outfitColor(uint8_t appearances::TOutfitConfiguration::*part) const;

    TInspectObjectData m_data;
};

} // namespace quarn::gamewindow
