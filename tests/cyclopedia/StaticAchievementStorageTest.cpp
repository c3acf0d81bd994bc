// The static achievement table as the character information sees it: looked up by id among records installed out
// of order, and always the table installed last, since the storage keeps nothing of its own.
#include "cyclopedia/TAchievementStorage.h"
#include "cyclopedia/TStaticAchievementStorage.h"

#include <gtest/gtest.h>

using namespace quarn::cyclopedia;

namespace {

class StaticAchievementStorage : public ::testing::Test {
protected:
    StaticAchievementStorage()
        : m_saved(staticAchievementTable())
    {
    }
    ~StaticAchievementStorage() override { staticAchievementTable() = m_saved; }

    static void install(std::vector<TStaticAchievement> achievements)
    {
        TStaticContentInformation content;
        content.achievements = std::move(achievements);
        installStaticContent(std::move(content));
    }

private:
    std::vector<TStaticAchievement> m_saved;
};

std::vector<uint16_t> idsOf(const std::vector<TStaticAchievement>& achievements)
{
    std::vector<uint16_t> ids;
    for (const TStaticAchievement& achievement : achievements)
        ids.push_back(achievement.id);
    return ids;
}

} // namespace

TEST_F(StaticAchievementStorage, FindsAnAchievementByItsIdAndNoneForAnIdTheTableLacks)
{
    const TStaticAchievementStorage storage;
    install({ { 40, 2, "Salt Sifter", "Sifted the salt." }, { 7, 1, "Reed Cutter", "Cut the reeds." },
        { 65535, 4, "Last Lamp", "Lit the last lamp." }, { 12, 3, "Tide Reader", "Read the tides." } });
    EXPECT_EQ(idsOf(storage.getAchievements()), (std::vector<uint16_t> { 7, 12, 40, 65535 }));

    struct TCase {
        uint16_t id;
        const char* name; // null: not found
    };
    const TCase cases[] = {
        { 7, "Reed Cutter" }, // the first
        { 12, "Tide Reader" },
        { 40, "Salt Sifter" },
        { 65535, "Last Lamp" }, // the last, at the end of the id range
        { 0, nullptr }, // below the first
        { 6, nullptr },
        { 13, nullptr }, // in a gap
        { 41, nullptr },
        { 65534, nullptr },
    };
    for (const TCase& c : cases) {
        const TStaticAchievement* found = storage.findAchievement(c.id);
        if (!c.name) {
            EXPECT_EQ(found, nullptr) << c.id;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.id;
        EXPECT_EQ(found->id, c.id);
        EXPECT_EQ(found->name, QString::fromUtf8(c.name));
    }
    EXPECT_EQ(storage.findAchievement(12)->grade, 3);
    EXPECT_EQ(storage.findAchievement(12)->description, "Read the tides.");
}

TEST_F(StaticAchievementStorage, SeesTheTableInstalledLastAndAnAchievementStorageHoldsOneFromTheStart)
{
    install({ { 3, 1, "Moss Gatherer", "Gathered moss." } });
    const TAchievementStorage achievements;
    const std::shared_ptr<TStaticAchievementStorage> table = achievements.getStaticAchievementStorage();
    ASSERT_TRUE(table);
    ASSERT_NE(table->findAchievement(3), nullptr);

    // A new static data set replaces the table as a whole, for storages made before it too.
    install({ { 9, 2, "Fog Walker", "Walked through the fog." }, { 4, 1, "Bell Ringer", "Rang the bell." } });
    EXPECT_EQ(table->findAchievement(3), nullptr);
    ASSERT_NE(table->findAchievement(9), nullptr);
    EXPECT_EQ(table->findAchievement(9)->name, "Fog Walker");
    EXPECT_EQ(idsOf(table->getAchievements()), (std::vector<uint16_t> { 4, 9 }));

    install({});
    EXPECT_TRUE(table->getAchievements().empty());
    EXPECT_EQ(table->findAchievement(4), nullptr);
}
