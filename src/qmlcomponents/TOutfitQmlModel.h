#pragma once
// One creature outfit as QML shows it (the QML type "Outfit"): look type or object type, four colours,
// two add-ons and whether it is an object outfit, announced on every change of a part.

#include "qmlcomponents/TOutfitColorQmlType.h"

#include <QObject>

#include <cstdint>

namespace quarn::gamewindow {

class TOutfitQmlModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint outfitID READ outfitID WRITE setOutfitID NOTIFY outfitChanged)
    Q_PROPERTY(quarn::qmlcomponents::TOutfitColorQmlType* colors READ colors WRITE setColors NOTIFY outfitChanged)
    Q_PROPERTY(bool firstAddOn READ firstAddOn WRITE setFirstAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool secondAddOn READ secondAddOn WRITE setSecondAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool isObjectOutfit READ isObjectOutfit WRITE setIsObjectOutfit NOTIFY outfitChanged)

public:
    explicit TOutfitQmlModel(QObject* parent = nullptr);

    uint outfitID() const { return m_outfitID; }
    // Keeps the low 16 bits.
    void setOutfitID(uint id);
    // The embedded colours, which live as long as the model.
    qmlcomponents::TOutfitColorQmlType* colors() { return &m_colors; }
    // Copies the four indices when any differs; null changes nothing.
    void setColors(qmlcomponents::TOutfitColorQmlType* colors);
    bool firstAddOn() const { return m_firstAddOn; }
    void setFirstAddOn(bool addOn);
    bool secondAddOn() const { return m_secondAddOn; }
    void setSecondAddOn(bool addOn);
    bool isObjectOutfit() const { return m_isObjectOutfit; }
    void setIsObjectOutfit(bool objectOutfit);

    // Takes every part of `other`, announcing each part that changed.
    void assign(const TOutfitQmlModel& other);

signals:
    void outfitChanged();

private:
    void write(bool& member, bool value);

    uint16_t m_outfitID = 0;
    qmlcomponents::TOutfitColorQmlType m_colors;
    bool m_firstAddOn = false;
    bool m_secondAddOn = false;
    bool m_isObjectOutfit = false;
};

} // namespace quarn::gamewindow
