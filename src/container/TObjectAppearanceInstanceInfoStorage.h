#pragma once
// What the client knows of each object kind: how many the player carries (from the server's
// inventory summary), its name and its value. Announces changes once per event-loop turn, so
// that a summary of many kinds refreshes NPC trade, action bars and analysers once.

#include "appearances/TObjectAppearanceInstanceTypeID.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <map>

namespace quarn::container {

class TObjectAppearanceInstanceInfoStorage : public QObject {
    Q_OBJECT

public:
    TObjectAppearanceInstanceInfoStorage();
    ~TObjectAppearanceInstanceInfoStorage() override;

    // Every count becomes 0; kinds without name and value are forgotten. Announces nothing.
    virtual void resetCounts();
    virtual void setCount(const appearances::TObjectAppearanceInstanceTypeID& key, uint32_t count);
    // 0 for a kind never seen; a lookup adds no entry.
    virtual uint32_t getCount(const appearances::TObjectAppearanceInstanceTypeID& key) const;
    virtual void setName(const appearances::TObjectAppearanceInstanceTypeID& key, const QString& name);
    virtual QString getName(const appearances::TObjectAppearanceInstanceTypeID& key) const;
    virtual void setValue(const appearances::TObjectAppearanceInstanceTypeID& key, int32_t value);
    virtual int32_t getValue(const appearances::TObjectAppearanceInstanceTypeID& key) const;

signals:
    void objectInfosChanged();

public slots:
    void onAsyncEmitObjectInfosChanged();

private:
    struct TEntry {
        uint32_t count = 0;
        QString name;
        int32_t value = 0;
    };

    // Stores `value` into the kind's entry (made when missing) and schedules the announcement when it changed.
    template <typename TField, typename TValue>
    void setField(const appearances::TObjectAppearanceInstanceTypeID& key, TField TEntry::*field, const TValue& value);
    const TEntry* findEntry(const appearances::TObjectAppearanceInstanceTypeID& key) const;

    QTimer m_announcementTimer;
    std::map<appearances::TObjectAppearanceInstanceTypeID, TEntry, appearances::TCompareWithoutCount> m_entries;
};

} // namespace quarn::container
