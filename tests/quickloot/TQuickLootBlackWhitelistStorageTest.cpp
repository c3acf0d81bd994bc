/*
 * Checks the store of two object type id lists, one black and one white, first by itself and then
 * as the character configuration manager saves and loads it. A list type selects the list that
 * adding, asking and erasing work on, so the tests switch the type to reach the other list and
 * read both together from the saved JSON section. In the disk fixture the manager and the test
 * share one store, and announcing another character writes the old one's lists before the new
 * one's are loaded.
 */
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "config/TCharacterConfigurationManager.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TTemporaryInstallation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace quarn::quickloot {
namespace {

using TStorage = TQuickLootBlackWhitelistStorage;

// Fills the list in use with the ids 1 to count.
void fillLootList(TStorage& storage, int count)
{
    // The ids must be new and within the limit, or the add returns false. A failed ASSERT here
    // leaves this helper and not the calling test.
    for (int id = 1; id <= count; ++id)
        ASSERT_TRUE(storage.addObjectTypeToLootList(uint16_t(id)));
}

std::vector<int> sortedIds(const QJsonValue& array)
{
    // Sorting makes the comparison independent of the order in which ids are saved. A key that is
    // missing gives an empty result, the same as an empty array.
    std::vector<int> ids;
    for (const QJsonValue id : array.toArray())
        ids.push_back(id.toInt());
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(QuickLootLists, TheListInUseTakesAtMost500Ids)
{
    for (int32_t listType : { TStorage::blacklistType, TStorage::whitelistType }) {
        SCOPED_TRACE(listType);
        TStorage storage;
        storage.setListType(listType);
        fillLootList(storage, 499);
        QSignalSpy changed(&storage, &TStorage::configurationChangedFromUserInput);

        EXPECT_TRUE(storage.addObjectTypeToLootList(3000)) << "the 500th";
        EXPECT_EQ(changed.count(), 1);
        EXPECT_FALSE(storage.addObjectTypeToLootList(3001)) << "the 501st";
        EXPECT_FALSE(storage.isObjectTypeInLootList(3001));
        EXPECT_EQ(changed.count(), 1) << "a refusal is silent";
        EXPECT_EQ(storage.getActiveList().size(), 500);
    }
}

TEST(QuickLootLists, AnIdAlreadyInUseIsRefusedSilently)
{
    TStorage storage;
    ASSERT_TRUE(storage.addObjectTypeToLootList(77));
    QSignalSpy changed(&storage, &TStorage::configurationChangedFromUserInput);
    EXPECT_FALSE(storage.addObjectTypeToLootList(77));
    EXPECT_EQ(changed.count(), 0);
}

TEST(QuickLootLists, OnlyTheListTheTypeSelectsIsReadAndChanged)
{
    TStorage storage;
    ASSERT_TRUE(storage.addObjectTypeToLootList(10));
    storage.setListType(TStorage::whitelistType);
    EXPECT_FALSE(storage.isObjectTypeInLootList(10)) << "10 is on the black list only";

    EXPECT_TRUE(storage.addObjectTypeToLootList(10));
    EXPECT_TRUE(storage.addObjectTypeToLootList(11));
    storage.setListType(TStorage::blacklistType);
    EXPECT_TRUE(storage.isObjectTypeInLootList(10));
    EXPECT_FALSE(storage.isObjectTypeInLootList(11)) << "the black list kept its own ids";
    EXPECT_EQ(sortedIds(storage.saveSection().value("whitelistTypes")), (std::vector<int> { 10, 11 }));
}

TEST(QuickLootLists, ErasingTouchesOnlyTheListInUseAndIsAnnouncedWhenItRemoved)
{
    TStorage storage;
    ASSERT_TRUE(storage.addObjectTypeToLootList(5));
    storage.setListType(TStorage::whitelistType);
    ASSERT_TRUE(storage.addObjectTypeToLootList(6));
    QSignalSpy changed(&storage, &TStorage::configurationChangedFromUserInput);

    // 5 is on the black list while the white list is in use, so nothing is removed, nothing is
    // announced and the last check still finds it.
    storage.eraseFromActiveQuickLootList(5);
    EXPECT_EQ(changed.count(), 0) << "5 is not in the white list";
    storage.eraseFromActiveQuickLootList(6);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(storage.isObjectTypeInLootList(6));
    storage.setListType(TStorage::blacklistType);
    EXPECT_TRUE(storage.isObjectTypeInLootList(5));
}

TEST(QuickLootLists, SavesTheTypeAsTextAndTheListsAsNumbers)
{
    TStorage storage;
    EXPECT_EQ(storage.getSectionName(), "lootBlackWhitelist");
    EXPECT_EQ(storage.saveSection(),
        (QJsonObject {
            { "listType", "blacklist" }, { "blacklistTypes", QJsonArray() }, { "whitelistTypes", QJsonArray() } }));
    // 65535 and 0 are the two ends of the 16-bit range, and both are ordinary ids; 0 does not
    // stand for an absent one.
    ASSERT_TRUE(storage.addObjectTypeToLootList(65535));
    storage.setListType(TStorage::whitelistType);
    ASSERT_TRUE(storage.addObjectTypeToLootList(0));
    const QJsonObject saved = storage.saveSection();
    EXPECT_EQ(saved.value("listType"), "whitelist");
    EXPECT_EQ(sortedIds(saved.value("blacklistTypes")), (std::vector<int> { 65535 }));
    EXPECT_EQ(sortedIds(saved.value("whitelistTypes")), (std::vector<int> { 0 }));

    // Setting the type accepts a number outside the two known ones without throwing; the error
    // comes when saving has to turn it into text.
    for (int32_t unhandled : { 2, -1 }) {
        storage.setListType(unhandled);
        // The inner catch checks the message, which EXPECT_THROW cannot do, and rethrows so that
        // the outer check still sees the exception. If nothing is thrown, the outer check fails.
        EXPECT_THROW(
            try { storage.saveSection(); } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Unhandled enum value");
                throw;
            },
            std::runtime_error);
    }
}

TEST(QuickLootLists, LoadingReadsTheTypeAndReplacesTheListsItNames)
{
    // Each row is loaded over 1 on the black list, 2 on the white list and the black list in use.
    // When a key is missing, the list that is in use once the type has been read is emptied and
    // the other one is kept: an empty section gives {} and {2}, while the type "whitelist" without
    // white ids empties the white list instead.
    const struct {
        const char* name;
        QJsonObject section;
        int32_t listType;
        std::vector<int> blacklist;
        std::vector<int> whitelist;
    } cases[] = {
        { "both lists",
            { { "listType", "whitelist" }, { "blacklistTypes", QJsonArray { 3, 4 } },
                { "whitelistTypes", QJsonArray { 8 } } },
            1, { 3, 4 }, { 8 } },
        { "other letter case reads as black list", { { "listType", "Whitelist" } }, 0, {}, { 2 } },
        { "no type keeps it and empties the list in use", QJsonObject {}, 0, {}, { 2 } },
        { "a missing list is kept", { { "listType", "whitelist" }, { "blacklistTypes", QJsonArray { 9 } } }, 1, { 9 },
            {} },
        { "elements that are no object type id are skipped",
            { { "blacklistTypes", QJsonArray { 1, "2", 3.5, -1, 65536, 65535, true } } }, 0, { 1, 65535 }, { 2 } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TStorage storage;
        ASSERT_TRUE(storage.addObjectTypeToLootList(1));
        storage.setListType(TStorage::whitelistType);
        ASSERT_TRUE(storage.addObjectTypeToLootList(2));
        storage.setListType(TStorage::blacklistType);
        QSignalSpy changed(&storage, &TStorage::configurationChangedFromUserInput);

        storage.loadSection(testCase.section);

        // A load counts once even when it replaces the type and both lists, as in the first row.
        EXPECT_EQ(changed.count(), 1) << "every load is announced";
        EXPECT_EQ(storage.getListType(), testCase.listType);
        const QJsonObject saved = storage.saveSection();
        EXPECT_EQ(sortedIds(saved.value("blacklistTypes")), testCase.blacklist);
        EXPECT_EQ(sortedIds(saved.value("whitelistTypes")), testCase.whitelist);
    }
}

TEST(QuickLootLists, LoadingKeepsTheFirst500Ids)
{
    QJsonArray ids;
    for (int id = 1; id <= 600; ++id)
        ids.append(id);
    TStorage storage;
    // The type stays black here, so the limit also holds for the list not in use; 500 distinct ids
    // with 500 as the largest can only be 1 to 500.
    storage.loadSection({ { "whitelistTypes", ids } });
    const std::vector<int> loaded = sortedIds(storage.saveSection().value("whitelistTypes"));
    ASSERT_EQ(loaded.size(), 500u);
    EXPECT_EQ(loaded.back(), 500);
}

// The lists as the character configuration manager keeps them on disk, one file per character.
class QuickLootListsOnDisk : public ::testing::Test {
protected:
    QuickLootListsOnDisk() { manager = makeManager(); }

    std::unique_ptr<config::TCharacterConfigurationManager> makeManager()
    {
        auto fileSystem = std::make_shared<shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
        return std::make_unique<config::TCharacterConfigurationManager>(fileSystem, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, lists, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    QJsonObject savedSection(uint32_t character) const
    {
        return QJsonDocument::fromJson(
            installation.readFile(QString("characterdata/%1/lootBlackWhitelist.json").arg(character)))
            .object();
    }

    testsupport::TTemporaryInstallation installation;
    std::shared_ptr<TStorage> lists = std::make_shared<TStorage>();
    std::unique_ptr<config::TCharacterConfigurationManager> manager;
};

TEST_F(QuickLootListsOnDisk, SaveLoadAndEraseThroughTheManager)
{
    manager->onPlayerCreatureLoaded(31);
    ASSERT_TRUE(lists->addObjectTypeToLootList(100));
    lists->setListType(TStorage::whitelistType);
    ASSERT_TRUE(lists->addObjectTypeToLootList(200));
    ASSERT_TRUE(lists->addObjectTypeToLootList(201));
    // There is no save call before this: switching to 32 has to write the lists of 31 and then
    // reset the shared store to the black type and empty lists.
    manager->onPlayerCreatureLoaded(32);

    const QJsonObject saved = savedSection(31);
    EXPECT_EQ(saved.value("listType"), "whitelist");
    EXPECT_EQ(sortedIds(saved.value("blacklistTypes")), (std::vector<int> { 100 }));
    EXPECT_EQ(sortedIds(saved.value("whitelistTypes")), (std::vector<int> { 200, 201 }));
    EXPECT_EQ(lists->getListType(), TStorage::blacklistType) << "character 32 has no file";
    EXPECT_FALSE(lists->isObjectTypeInLootList(100));
    lists->setListType(TStorage::whitelistType);
    EXPECT_FALSE(lists->isObjectTypeInLootList(200)) << "no id of character 31 reaches character 32";

    manager->onPlayerCreatureLoaded(31);
    EXPECT_EQ(lists->getListType(), TStorage::whitelistType);
    EXPECT_TRUE(lists->isObjectTypeInLootList(201));
    // The load has put the white list back in use, so this removes 201 from it; the save goes to
    // character 31, the one loaded last.
    lists->eraseFromActiveQuickLootList(201);
    manager->saveCharacterConfiguration();
    EXPECT_EQ(sortedIds(savedSection(31).value("whitelistTypes")), (std::vector<int> { 200 }));
}

TEST_F(QuickLootListsOnDisk, AnUnhandledTypeIsReportedAndTheOldFileKept)
{
    manager->onPlayerCreatureLoaded(31);
    ASSERT_TRUE(lists->addObjectTypeToLootList(100));
    manager->saveCharacterConfiguration();
    QSignalSpy errors(manager.get(), &config::TCharacterConfigurationManager::configurationErrorOccurred);
    lists->setListType(7);
    // The add succeeds even under type 7, so the store now differs from the file, and finding just
    // 100 on disk shows that the failed save left the file alone.
    ASSERT_TRUE(lists->addObjectTypeToLootList(101));

    manager->saveCharacterConfiguration();

    // The exception from saving the section does not leave the manager; its text arrives in the
    // signal's first argument.
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.at(0).at(0).toString().contains("Unhandled enum value"));
    EXPECT_EQ(sortedIds(savedSection(31).value("blacklistTypes")), (std::vector<int> { 100 }));
}

} // namespace
} // namespace quarn::quickloot
