#pragma once
// The outfit of one character selection row, as the row's outfit renderer reads it: the
// outfit id, its four colours and the two add-ons.

#include <QColor>
#include <QObject>

#include <cstdint>

namespace quarn::gamewindow {

class TOutfitQMLInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ getId CONSTANT)
    Q_PROPERTY(QColor headColor READ getHeadColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ getLegsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ getDetailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ getFirstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ getSecondAddOn CONSTANT)

public:
    explicit TOutfitQMLInformation(QObject* parent = nullptr);
    // The colours are indices into the outfit colour table.
    TOutfitQMLInformation(uint16_t id, uint8_t head, uint8_t torso, uint8_t legs, uint8_t detail, bool firstAddOn,
        bool secondAddOn, QObject* parent);

    int getId() const { return m_id; }
    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    bool getFirstAddOn() const { return m_firstAddOn; }
    bool getSecondAddOn() const { return m_secondAddOn; }

private:
    uint16_t m_id = 0;
    uint8_t m_head = 0;
    uint8_t m_torso = 0;
    uint8_t m_legs = 0;
    uint8_t m_detail = 0;
    bool m_firstAddOn = false;
    bool m_secondAddOn = false;
};

} // namespace quarn::gamewindow
