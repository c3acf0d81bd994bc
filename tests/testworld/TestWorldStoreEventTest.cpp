// The store uses the client reports (an offer viewed, a filter or a sort order used, the store closed): the test world
// reads each whole, logs it by what it reports and answers nothing, as no message answers them.
#include "TTestWorldDescription.h"
#include "TTestWorldStore.h"

#include "support/peers/PeerServerMessages.h"
#include "support/peers/TPeerFieldReader.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using quarn::testsupport::peers::TPeerBlessingsDialog;
using quarn::testsupport::peers::TPeerFieldReader;
using quarn::testsupport::peers::TPeerMessageBytes;
using quarn::testworld::TStoreDescription;
using quarn::testworld::TTestWorldStore;

// The opcode the client writes a store event with.
constexpr uint8_t StoreEventOpcode = 0xE9;

TEST(TestWorldStoreEvent, EachKindIsReadWholeLoggedByNameAndAnsweredWithNothing)
{
    struct Case {
        QByteArray body;
        const char* logged;
    };
    const Case cases[] = {
        { TPeerMessageBytes().u8(0).u32(7101), "store event: offer 7101 viewed" },
        { TPeerMessageBytes().u8(1).string("mounts"), "store event: filter mounts used" },
        { TPeerMessageBytes().u8(2).u8(2), "store event: sort order 2 used" },
        { TPeerMessageBytes().u8(3).u32(95), "store event: store closed after 95 s" },
    };
    for (const Case& test : cases) {
        QStringList log;
        TPeerBlessingsDialog blessings;
        TTestWorldStore store(TStoreDescription {}, blessings, [&log](const QString& line) { log.append(line); });
        TPeerFieldReader reader(test.body);
        QByteArray answer;
        EXPECT_TRUE(store.handle(StoreEventOpcode, reader, answer)) << test.logged;
        EXPECT_TRUE(reader.ok()) << test.logged;
        EXPECT_EQ(reader.remaining(), 0) << test.logged;
        EXPECT_TRUE(answer.isEmpty()) << test.logged;
        EXPECT_EQ(log.join('\n').toStdString(), test.logged);
    }
}

TEST(TestWorldStoreEvent, OneCutShortIsNotLogged)
{
    QStringList log;
    TPeerBlessingsDialog blessings;
    TTestWorldStore store(TStoreDescription {}, blessings, [&log](const QString& line) { log.append(line); });
    const QByteArray body = TPeerMessageBytes().u8(0).u16(7101);
    TPeerFieldReader reader(body);
    QByteArray answer;
    EXPECT_TRUE(store.handle(StoreEventOpcode, reader, answer));
    EXPECT_FALSE(reader.ok());
    EXPECT_TRUE(answer.isEmpty());
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

} // namespace
