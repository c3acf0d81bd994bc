#pragma once
// The character put up for auction, as the character trade dialog shows it: name, vocation, level, world type and
// outfit.

#include "trade/TCharacterTradeBaseData.h"

#include <QObject>

namespace quarn::gamewindow {

class TOutfitQMLInformation;

class TQMLCharacterData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterVocation READ characterVocation NOTIFY characterDataChanged)
    Q_PROPERTY(int characterLevel READ characterLevel NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterWorldType READ characterWorldType NOTIFY characterDataChanged)
    Q_PROPERTY(QObject* outfitConfiguration READ outfitConfiguration NOTIFY characterDataChanged)

public:
    explicit TQMLCharacterData(QObject* parent = nullptr);
    ~TQMLCharacterData() override;

    // Takes the data and makes a new outfit of it (the old one is deleted); announces both.
    void setBaseData(const trade::TCharacterTradeBaseData& data);

    QString characterName() const { return m_data.characterName; }
    QString characterVocation() const { return m_data.vocation; }
    int characterLevel() const { return m_data.level; }
    QString characterWorldType() const { return m_data.worldType; }
    QObject* outfitConfiguration() const;

signals:
    void characterDataChanged();

private:
    trade::TCharacterTradeBaseData m_data;
    TOutfitQMLInformation* m_outfit;
};

} // namespace quarn::gamewindow
