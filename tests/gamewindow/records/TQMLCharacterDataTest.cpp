// The traded character as QML reads it: empty before the server's data, two announcements per update, and the
// previous outfit object alive while the second announcement runs.
#include "gamewindow/records/TQMLCharacterData.h"

#include "gamewindow/records/TOutfitQMLInformation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

// Checks what QML gets from a traded character: the values behind the property names, and the
// lifetime of the outfit object across updates. The helper builds a record with fixed vocation,
// world type, looks and second add-on, so that a test varies just name, level and outfit. The
// second test feeds two such records into one object and watches the change signal during the
// second update.
trade::TCharacterTradeBaseData character(const QString& name, int32_t level, uint16_t outfit)
{
    trade::TCharacterTradeBaseData data;
    data.characterName = name;
    data.vocation = "Wayward Druid";
    data.worldType = "Optional PvP";
    data.level = level;
    data.outfitId = outfit;
    data.head = 12;
    data.legs = 90;
    data.secondAddOn = true;
    return data;
}

TEST(QMLCharacterData, IsEmptyBeforeAnyData)
{
    TQMLCharacterData data;
    EXPECT_EQ(data.property("characterLevel").toInt(), 0);
    EXPECT_TRUE(data.property("characterName").toString().isEmpty());
    EXPECT_TRUE(data.property("characterVocation").toString().isEmpty());
    EXPECT_TRUE(data.property("characterWorldType").toString().isEmpty());
    EXPECT_EQ(data.property("outfitConfiguration").value<QObject*>(), nullptr);
}

TEST(QMLCharacterData, EachUpdateAnnouncesTwiceAndReplacesTheOutfitObject)
{
    TQMLCharacterData data;
    data.setCharacterData(character("Ilse Varrow", 1000, 140));
    EXPECT_EQ(data.property("characterName").toString(), "Ilse Varrow");
    EXPECT_EQ(data.property("characterVocation").toString(), "Wayward Druid");
    EXPECT_EQ(data.property("characterWorldType").toString(), "Optional PvP");
    EXPECT_EQ(data.property("characterLevel").toInt(), 1000);
    auto* first = qobject_cast<TOutfitQMLInformation*>(data.property("outfitConfiguration").value<QObject*>());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getId(), 140);
    EXPECT_EQ(first->parent(), &data);
    EXPECT_TRUE(first->getSecondAddOn());
    EXPECT_FALSE(first->getFirstAddOn());

    // A QPointer turns null when its object is destroyed, so the test can ask whether the old
    // outfit lives without dereferencing a dangling pointer.
    QPointer<QObject> previous = first;
    // What a QML binding sees at each announcement: the outfit object it reads and whether the old one still lives.
    std::vector<std::pair<QObject*, bool>> seen;
    // Connected after the first update, so the list holds just the announcements of the second
    // one.
    QObject::connect(&data, &TQMLCharacterData::characterDataChanged,
        [&] { seen.emplace_back(data.outfitConfiguration(), !previous.isNull()); });
    data.setCharacterData(character("Pim Odder", 65'000, 152));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, first) << "the first announcement still shows the old outfit";
    // Comparing addresses is sound here: the old object is still alive, so the new one cannot have
    // been given its address.
    EXPECT_NE(seen[1].first, first);
    EXPECT_TRUE(seen[1].second) << "bindings may still hold the old outfit while the second announcement runs";
    EXPECT_EQ(qobject_cast<TOutfitQMLInformation*>(data.outfitConfiguration())->getId(), 152);

    // No event loop runs in this test, so a deletion left to the loop would stay pending; this
    // delivers the deferred deletions by hand, for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(previous.isNull()) << "the old outfit object is gone afterwards";
    EXPECT_EQ(data.children().size(), 1) << "only the current outfit object remains";
}

} // namespace
} // namespace quarn::gamewindow::tests
