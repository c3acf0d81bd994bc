#include "config/TCharacterConfigurationManager.h"
#include "game/TConfigureBossPodiumData.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TSelectOutfitDialogData.h"
#include "game/TStatusbarStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TTemporaryInstallation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::game {
namespace {

// The status bar and outfit sections, kept and saved by a real configuration manager.
class CharacterSections : public ::testing::Test {
protected:
    CharacterSections() { manager = makeManager(); }

    std::unique_ptr<config::TCharacterConfigurationManager> makeManager()
    {
        auto fileSystem = std::make_shared<shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
        return std::make_unique<config::TCharacterConfigurationManager>(fileSystem, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, statusBar, nullptr, outfitDialog);
    }
    QJsonObject readFile(uint32_t character, const char* name) const
    {
        return QJsonDocument::fromJson(installation.readFile(QString("characterdata/%1/%2").arg(character).arg(name)))
            .object();
    }
    void writeFile(uint32_t character, const char* name, const QByteArray& content) const
    {
        installation.writeFile(QString("characterdata/%1/%2").arg(character).arg(name), content);
    }

    testsupport::TTemporaryInstallation installation;
    std::shared_ptr<TStatusbarStorage> statusBar = std::make_shared<TStatusbarStorage>();
    std::shared_ptr<TOutfitDialogStorage> outfitDialog = std::make_shared<TOutfitDialogStorage>();
    std::unique_ptr<config::TCharacterConfigurationManager> manager;
};

const QJsonObject freshStatusBar { { "position", "off" }, { "style", "default" }, { "showExperience", true },
    { "showMagicLevel", false }, { "showAxeFighting", false }, { "showClubFighting", false },
    { "showFistFighting", false }, { "showSwordFighting", false }, { "showShielding", false },
    { "showDistanceFighting", false }, { "showFishing", false } };

TEST_F(CharacterSections, FreshSectionsSaveTheirDefaults)
{
    EXPECT_EQ(statusBar->saveSection(), freshStatusBar);
    EXPECT_EQ(outfitDialog->saveSection(),
        (QJsonObject { { "customiseCharacterPresets", QJsonArray() }, { "configureShowOffSocketPresets", QJsonArray() } }));
    EXPECT_EQ(statusBar->getSectionName(), "statusBarData");
    EXPECT_EQ(outfitDialog->getSectionName(), "outfitdialog");
}

TEST_F(CharacterSections, RoundTripOnDiskForEachCharacter)
{
    manager->onPlayerCreatureLoaded(7);
    statusBar->setPosition(TStatusbarStorage::POSITION_RIGHT);
    statusBar->setStyle(TStatusbarStorage::STYLE_PARALLEL);
    statusBar->setShown(TStatusbarStorage::SHOW_FISHING, true);
    outfitDialog->customiseCharacterPresets = { QJsonObject { { "name", "Mossvale Ranger" } } };
    outfitDialog->configureShowOffSocketPresets = { QJsonObject { { "name", "a" } }, QJsonObject { { "name", "b" } } };
    emit statusBar->configurationChangedFromUserInput();
    manager->onPlayerCreatureLoaded(8);

    const QJsonObject savedStatusBar = readFile(7, "statusBarData.json");
    EXPECT_EQ(savedStatusBar.value("position"), "right");
    EXPECT_EQ(savedStatusBar.value("style"), "parallel");
    EXPECT_EQ(savedStatusBar.value("showFishing"), true);
    EXPECT_EQ(readFile(7, "outfitdialog.json").value("configureShowOffSocketPresets").toArray().size(), 2);
    EXPECT_EQ(statusBar->saveSection(), freshStatusBar) << "character 8 has no file";
    EXPECT_TRUE(outfitDialog->configureShowOffSocketPresets.empty());

    manager.reset();
    manager = makeManager();
    manager->onPlayerCreatureLoaded(7);
    EXPECT_EQ(statusBar->saveSection(), savedStatusBar);
    ASSERT_EQ(outfitDialog->customiseCharacterPresets.size(), 1u);
    EXPECT_EQ(outfitDialog->customiseCharacterPresets[0].value("name"), "Mossvale Ranger");
}

TEST_F(CharacterSections, AFileLackingMembersDoesNotKeepTheLastCharactersValues)
{
    writeFile(7, "statusBarData.json", R"({"position": "left", "showExperience": false, "showShielding": true})");
    writeFile(8, "statusBarData.json", R"({"style": "compact"})");
    manager->onPlayerCreatureLoaded(7);
    EXPECT_EQ(statusBar->getPosition(), TStatusbarStorage::POSITION_LEFT);
    manager->onPlayerCreatureLoaded(8);
    EXPECT_EQ(statusBar->getPosition(), TStatusbarStorage::POSITION_OFF);
    EXPECT_EQ(statusBar->getStyle(), TStatusbarStorage::STYLE_COMPACT);
    EXPECT_TRUE(statusBar->isShown(TStatusbarStorage::SHOW_EXPERIENCE));
    EXPECT_FALSE(statusBar->isShown(TStatusbarStorage::SHOW_SHIELDING));
}

TEST(StatusbarStorage, LoadingTakesOnlyValidMembersAndAnnouncesEach)
{
    struct Case {
        const char* name;
        QJsonObject section;
        int announcements;
        TStatusbarStorage::EPosition position;
        TStatusbarStorage::EStyle style;
        bool showFishing;
    };
    const std::vector<Case> cases = {
        { "empty", {}, 0, TStatusbarStorage::POSITION_BOTTOM, TStatusbarStorage::STYLE_LARGE, true },
        { "wrong case reads as off", { { "position", "LEFT" } }, 1, TStatusbarStorage::POSITION_OFF,
            TStatusbarStorage::STYLE_LARGE, true },
        { "unknown style reads as default", { { "style", "wide" } }, 1, TStatusbarStorage::POSITION_BOTTOM,
            TStatusbarStorage::STYLE_DEFAULT, true },
        { "a string is no bool", { { "showFishing", "true" } }, 0, TStatusbarStorage::POSITION_BOTTOM,
            TStatusbarStorage::STYLE_LARGE, true },
        { "a number is no position", { { "position", 3 } }, 0, TStatusbarStorage::POSITION_BOTTOM,
            TStatusbarStorage::STYLE_LARGE, true },
        { "every member", freshStatusBar, 11, TStatusbarStorage::POSITION_OFF, TStatusbarStorage::STYLE_DEFAULT,
            false },
    };
    for (const Case& c : cases) {
        TStatusbarStorage storage;
        storage.setPosition(TStatusbarStorage::POSITION_BOTTOM);
        storage.setStyle(TStatusbarStorage::STYLE_LARGE);
        storage.setShown(TStatusbarStorage::SHOW_FISHING, true);
        QSignalSpy announced(&storage, &TStatusbarStorage::configurationChangedFromUserInput);
        storage.loadSection(c.section);
        EXPECT_EQ(announced.count(), c.announcements) << c.name;
        EXPECT_EQ(storage.getPosition(), c.position) << c.name;
        EXPECT_EQ(storage.getStyle(), c.style) << c.name;
        EXPECT_EQ(storage.isShown(TStatusbarStorage::SHOW_FISHING), c.showFishing) << c.name;
    }
}

TEST(StatusbarStorage, SavingAValueOutsideItsRangeThrows)
{
    TStatusbarStorage storage;
    storage.setStyle(static_cast<TStatusbarStorage::EStyle>(4));
    try {
        storage.saveSection();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unhandled enum value");
    }
}

TEST(OutfitDialogStorage, LoadingKeepsOnlyPresetObjectsAndAnnouncesBothLists)
{
    TOutfitDialogStorage storage;
    storage.configureShowOffSocketPresets = { QJsonObject { { "old", true } } };
    storage.selectOutfitDialogData
        = std::make_shared<TSelectOutfitDialogData>(protobuf::protocol::GameserverMessageOutfit());
    const auto dialogData = storage.selectOutfitDialogData;
    std::vector<QString> announced;
    QObject::connect(&storage, &TOutfitDialogStorage::customizeCharacterPresetsChanged,
        [&] { announced.push_back("customise"); });
    QObject::connect(&storage, &TOutfitDialogStorage::configureShowOffSocketPresetsChanged,
        [&] { announced.push_back("socket"); });

    const QJsonObject section = QJsonDocument::fromJson(R"({"customiseCharacterPresets": [{"a": 1}, 5, {"b": 2}],
        "configureShowOffSocketPresets": {"c": 3}})")
                                    .object();
    storage.loadSection(section);
    EXPECT_EQ(announced, (std::vector<QString> { "customise", "socket" }));
    EXPECT_EQ(storage.customiseCharacterPresets,
        (std::vector<QJsonObject> { QJsonObject { { "a", 1 } }, QJsonObject { { "b", 2 } } }));
    EXPECT_TRUE(storage.configureShowOffSocketPresets.empty()) << "not an array";
    EXPECT_EQ(storage.selectOutfitDialogData, dialogData);

    storage.loadSection({});
    EXPECT_EQ(announced.size(), 4u);
    EXPECT_TRUE(storage.customiseCharacterPresets.empty());
}

} // namespace
} // namespace quarn::game
