#pragma once
// The character that the character trade dialog offers, as QML shows it: name, vocation, level, world
// type and outfit, refreshed whenever the server describes the character anew.

#include "trade/TCharacterTradeBaseData.h"

#include <QObject>
#include <QPointer>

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

    QString characterName() const { return m_data.characterName; }
    QString characterVocation() const { return m_data.vocation; }
    int characterLevel() const { return m_data.level; }
    QString characterWorldType() const { return m_data.worldType; }
    // Null until the first data arrive.
    QObject* outfitConfiguration() const;

    // Takes the character, announces it, then replaces the outfit object and announces again. The previous outfit
    // object is deleted on a later turn of the event loop, after QML has let go of it.
    void setCharacterData(const trade::TCharacterTradeBaseData& data);

signals:
    void characterDataChanged();

private:
    trade::TCharacterTradeBaseData m_data;
    QPointer<TOutfitQMLInformation> m_outfit;
};

} // namespace quarn::gamewindow
