#pragma once
// The four colours of an outfit or mount (head, torso, legs, detail) as QML edits them: each an
// index into the outfit colour table, readable and writable as index and as colour, and
// exchanged as a JSON object.

#include <QColor>
#include <QJsonObject>
#include <QObject>

#include <cstdint>

namespace quarn::qmlcomponents {

class TOutfitColorQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ getHeadColor WRITE setHeadColor NOTIFY colorChanged)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor WRITE setTorsoColor NOTIFY colorChanged)
    Q_PROPERTY(QColor legsColor READ getLegsColor WRITE setLegsColor NOTIFY colorChanged)
    Q_PROPERTY(QColor detailColor READ getDetailColor WRITE setDetailColor NOTIFY colorChanged)
    Q_PROPERTY(int headColorIndex READ getHeadColorIndex WRITE setHeadColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int torsoColorIndex READ getTorsoColorIndex WRITE setTorsoColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int legsColorIndex READ getLegsColorIndex WRITE setLegsColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int detailColorIndex READ getDetailColorIndex WRITE setDetailColorIndex NOTIFY colorChanged)
public:
    // The highest index of the table; writes are clamped to it.
    static constexpr uint8_t highestColorIndex = 133;

    explicit TOutfitColorQmlType(QObject* parent = nullptr);

    // An index as stored: its low 8 bits, at most the highest index.
    static uint8_t toStoredIndex(int index);

    QColor getHeadColor() const;
    void setHeadColor(const QColor& color);
    QColor getTorsoColor() const;
    void setTorsoColor(const QColor& color);
    QColor getLegsColor() const;
    void setLegsColor(const QColor& color);
    QColor getDetailColor() const;
    void setDetailColor(const QColor& color);

    int getHeadColorIndex() const;
    void setHeadColorIndex(int index);
    int getTorsoColorIndex() const;
    void setTorsoColorIndex(int index);
    int getLegsColorIndex() const;
    void setLegsColorIndex(int index);
    int getDetailColorIndex() const;
    void setDetailColorIndex(int index);

    // Also emits colorChanged when nothing changed; null does nothing.
    Q_INVOKABLE void copyFrom(quarn::qmlcomponents::TOutfitColorQmlType* pOther);
    Q_INVOKABLE QJsonObject toJsonObject() const;
    // Leaves everything as it is unless canBeFilledFromJsonObject.
    Q_INVOKABLE void fromJsonObject(const QJsonObject& JsonObject);
    // All four keys present, each a whole number.
    Q_INVOKABLE bool canBeFilledFromJsonObject(const QJsonObject& JsonObject) const;

signals:
    void colorChanged();

private:
    void writeIndex(uint8_t& stored, int index);

    uint8_t m_head = 0;
    uint8_t m_torso = 0;
    uint8_t m_legs = 0;
    uint8_t m_detail = 0;
};

} // namespace quarn::qmlcomponents
