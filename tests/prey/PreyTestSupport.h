#pragma once
// What the prey tests share: a recorder of every signal of the prey storages and slots, in the order they come,
// and the static monster table the race names come from (restored after each case).

#include "shared/RaceTables.h"

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace quarn::prey::tests {

class TSignalRecorder : public QObject {
    Q_OBJECT

public:
    // Records each own signal of `sender` as "<prefix>:<signal>".
    void watch(QObject* sender, const QString& prefix)
    {
        const QMetaObject* meta = sender->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("record()"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(sender, meta->method(i), this, slot);
        }
        m_prefixes.insert(sender, prefix);
    }

    QStringList take() { return std::exchange(m_signals, {}); }

public slots:
    void record()
    {
        m_signals << m_prefixes.value(sender()) + ":" + sender()->metaObject()->method(senderSignalIndex()).name();
    }

private:
    QHash<QObject*, QString> m_prefixes;
    QStringList m_signals;
};

class PreyRaceTableFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = ::shared::monsterRaceTable();
        ::shared::monsterRaceTable() = { race(2, "mireback"), race(5, "quillhog"), race(9, "vexling"),
            race(11, "ash drifter"), race(12, "Quillhog") };
    }
    void TearDown() override { ::shared::monsterRaceTable() = m_saved; }

private:
    static ::shared::TRaceEntry race(uint16_t id, const QString& name)
    {
        ::shared::TRaceEntry entry;
        entry.raceId = id;
        entry.name = name;
        return entry;
    }

    std::vector<::shared::TRaceEntry> m_saved;
};

} // namespace quarn::prey::tests
