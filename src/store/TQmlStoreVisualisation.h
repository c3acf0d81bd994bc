/*
 * Holds its own copy of a picture record and exposes it as QML properties. Just the gender to show
 * can be written, and the appearance id that depends on it shares its notify signal, so a binding
 * to either is read again after a change. The other properties are CONSTANT.
 */
#pragma once
// How an offer or a product is pictured, for QML: a picture of the store's image server, or a mount, outfit or
// object appearance; an offer of both outfits shows one sex at a time. QML knows the class as
// "TOfferVisualisation" for its enumerations.

#include "store/StoreRecords.h"

#include <QColor>
#include <QObject>

namespace quarn::store {

class TQmlStoreVisualisation : public QObject {
    Q_OBJECT
    Q_PROPERTY(EQmlVisualisationType visualisationType READ visualisationType CONSTANT)
    Q_PROPERTY(QString imageIdentifier READ imageIdentifier CONSTANT)
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool hasAddon1 READ hasAddon1 CONSTANT)
    Q_PROPERTY(bool hasAddon2 READ hasAddon2 CONSTANT)
    Q_PROPERTY(int femaleAppearanceTypeID READ femaleAppearanceTypeID CONSTANT)
    Q_PROPERTY(int maleAppearanceTypeID READ maleAppearanceTypeID CONSTANT)
    Q_PROPERTY(EQmlGender genderToShow READ genderToShow WRITE setGenderToShow NOTIFY genderToShowChanged)
    Q_PROPERTY(int appearanceTypeForGenderToShow READ appearanceTypeForGenderToShow NOTIFY genderToShowChanged)

public:
    // visualisationType() maps to these values case by case, so they need not match the numbers of
    // the record's enumeration.
    enum EQmlVisualisationType {
        VISUALISATION_IMAGE_IDENTIFIER = 0,
        VISUALISATION_MOUNT = 1,
        VISUALISATION_OUTFIT = 2,
        VISUALISATION_OBJECT = 3,
        VISUALISATION_BOTH_GENDER_OUTFITS = 4
    };
    Q_ENUM(EQmlVisualisationType)
    enum EQmlGender { MALE = 0, FEMALE = 1 };
    // Registers the enumerators with Qt's meta-object system, so that QML can use them by name.
    Q_ENUM(EQmlGender)

    explicit TQmlStoreVisualisation(const TStoreVisualisation& visualisation = {});

    EQmlVisualisationType visualisationType() const;
    QString imageIdentifier() const { return m_visualisation.imageIdentifier; }
    int appearanceTypeID() const { return m_visualisation.appearanceTypeId; }
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool hasAddon1() const { return m_visualisation.addon1; }
    bool hasAddon2() const { return m_visualisation.addon2; }
    int femaleAppearanceTypeID() const { return m_visualisation.femaleAppearanceTypeId; }
    int maleAppearanceTypeID() const { return m_visualisation.maleAppearanceTypeId; }
    // The record and this enumeration count differently, so a plain cast would be wrong: 1 becomes
    // MALE (0), and 2 becomes FEMALE (1), as does an unset 0.
    EQmlGender genderToShow() const { return m_visualisation.sexToShow == 1 ? MALE : FEMALE; }
    int appearanceTypeForGenderToShow() const;
    // 1 male, 2 female.
    int32_t sexToShow() const { return m_visualisation.sexToShow; }

signals:
    // Announces both genderToShow and appearanceTypeForGenderToShow.
    void genderToShowChanged();

public slots:
    void setGenderToShow(quarn::store::TQmlStoreVisualisation::EQmlGender Gender);

private:
    // Not const, as setGenderToShow() changes sexToShow. The change stays in this copy and does
    // not reach the record the object was made from.
    TStoreVisualisation m_visualisation;
};

} // namespace quarn::store
