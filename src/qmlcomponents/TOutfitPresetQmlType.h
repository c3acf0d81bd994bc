#pragma once
// A named outfit preset as QML edits it: outfit with its colours and add-ons, mount with its
// colours, summon, and whether the outfit is an object outfit; exchanged as a JSON object.

#include "qmlcomponents/TOutfitColorQmlType.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::qmlcomponents {

class TOutfitPresetQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY presetChanged)
    Q_PROPERTY(quarn::qmlcomponents::TOutfitColorQmlType* outfitColor READ getOutfitColor NOTIFY presetChanged)
    Q_PROPERTY(quarn::qmlcomponents::TOutfitColorQmlType* mountColor READ getMountColor NOTIFY presetChanged)
    Q_PROPERTY(int outfitID READ getOutfitID WRITE setOutfitID NOTIFY presetChanged)
    Q_PROPERTY(int mountID READ getMountID WRITE setMountID NOTIFY presetChanged)
    Q_PROPERTY(int summonID READ getSummonID WRITE setSummonID NOTIFY presetChanged)
    Q_PROPERTY(bool outfitFirstAddOn READ getOutfitFirstAddOn WRITE setOutfitFirstAddOn NOTIFY presetChanged)
    Q_PROPERTY(bool outfitSecondAddOn READ getOutfitSecondAddOn WRITE setOutfitSecondAddOn NOTIFY presetChanged)
    Q_PROPERTY(bool isObjectOutfit READ getIsObjectOutfit WRITE setIsObjectOutfit NOTIFY presetChanged)
public:
    explicit TOutfitPresetQmlType(QObject* parent = nullptr);
    ~TOutfitPresetQmlType() override;

    QString getName() const;
    void setName(const QString& name);
    // Owned by the preset; their own changes do not count as changes of the preset.
    TOutfitColorQmlType* getOutfitColor() const;
    TOutfitColorQmlType* getMountColor() const;
    // Ids keep their low 16 bits.
    int getOutfitID() const;
    void setOutfitID(int id);
    int getMountID() const;
    void setMountID(int id);
    int getSummonID() const;
    void setSummonID(int id);
    bool getOutfitFirstAddOn() const;
    void setOutfitFirstAddOn(bool addOn);
    bool getOutfitSecondAddOn() const;
    void setOutfitSecondAddOn(bool addOn);
    bool getIsObjectOutfit() const;
    void setIsObjectOutfit(bool objectOutfit);

    // Without the object-outfit flag.
    Q_INVOKABLE QJsonObject toJsonObject() const;
    // Writes the members directly (no presetChanged); nothing unless canBeFilledFromJsonObject.
    Q_INVOKABLE void fromJsonObject(const QJsonObject& JsonObject);
    // Everything but the object-outfit flag, then one presetChanged; null does nothing.
    Q_INVOKABLE void copyFrom(quarn::qmlcomponents::TOutfitPresetQmlType* pOther);
    Q_INVOKABLE bool canBeFilledFromJsonObject(const QJsonObject& JsonObject) const;

signals:
    void presetChanged();

private:
    template <class T> void write(T& member, T value);

    QString m_name;
    TOutfitColorQmlType* m_pOutfitColor;
    TOutfitColorQmlType* m_pMountColor;
    uint16_t m_outfitID = 0;
    uint16_t m_mountID = 0;
    uint16_t m_summonID = 0;
    bool m_outfitFirstAddOn = false;
    bool m_outfitSecondAddOn = false;
    bool m_isObjectOutfit = false;
};

} // namespace quarn::qmlcomponents
