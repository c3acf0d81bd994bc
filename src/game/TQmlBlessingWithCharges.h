/*
 * Declares a read-only QML object whose properties are all CONSTANT: QML gets no change signal, so
 * a new charge count needs a new object.
 */
#pragma once
// One row of the blessings dialog's list of blessings: name, picture and charges.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::game {

class TQmlBlessingWithCharges : public QObject {
    Q_OBJECT
    Q_PROPERTY(int blessingId READ getBlessingId CONSTANT)
    Q_PROPERTY(QString blessingName READ getBlessingName CONSTANT)
    Q_PROPERTY(QString blessingImage READ getBlessingImage CONSTANT)
    Q_PROPERTY(int blessingCharges READ getBlessingCharges CONSTANT)
    Q_PROPERTY(int blessingChargesFromStore READ getBlessingChargesFromStore CONSTANT)

public:
    // A parent, if given, deletes this object with itself; without one the creator has to arrange
    // its lifetime.
    TQmlBlessingWithCharges(int32_t blessingId, uint8_t charges, uint8_t chargesFromStore, QObject* parent = nullptr);
    ~TQmlBlessingWithCharges() override;

    int getBlessingId() const { return m_blessingId; }
    QString getBlessingName() const;
    QString getBlessingImage() const;
    // The stored byte is widened to int, so QML sees a number from 0 to 255.
    int getBlessingCharges() const { return m_charges; }
    int getBlessingChargesFromStore() const { return m_chargesFromStore; }

private:
    int32_t m_blessingId;
    uint8_t m_charges;
    uint8_t m_chargesFromStore;
};

} // namespace quarn::game
