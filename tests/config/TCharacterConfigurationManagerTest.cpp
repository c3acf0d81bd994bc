/*
 * Drives the manager of per-character configuration against fourteen fake storages and real files
 * in a temporary installation. The fixture hands the storages to the manager in a fixed order; the
 * tests load or switch characters, change storage values and read back files such as
 * characterdata/7/sidebars.json. A storage's change signal marks the configuration as dirty, and
 * the next save, character switch or destruction of the manager then writes the sections. The
 * storages share one load log, which records the order in which the manager loads them.
 */
#include "config/TCharacterConfigurationManager.h"

#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/FileSizeLimit.h"
#include "support/TTemporaryInstallation.h"
#include "TUnmovableFileSystemHelper.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <unistd.h>

using namespace quarn::config;

namespace quarn::input {
// std::make_shared needs a complete type, so the interface is defined here with nothing but its
// destructor. The tests count published actions and never look inside one.
class IGameAction {
public:
    virtual ~IGameAction() = default;
};
} // namespace quarn::input

namespace {

// The order is that of the manager's constructor parameters, and storage(index) uses the same
// numbers: 9 is sidebars, 10 is actionbars, 12 is cyclopediaMapConfiguration. The load order
// differs in one place, as huntingsessionanalyser is loaded before xpanalyser.
const std::array<const char*, 14> sectionNames = { "itemprices", "itemtracking", "questtracking", "gainandwaste",
    "impactanalyser", "damageinputanalyser", "xpanalyser", "huntingsessionanalyser", "lootBlackWhitelist", "sidebars",
    "actionbars", "statusBarData", "cyclopediaMapConfiguration", "outfitdialog" };

// A section whose whole state is one JSON object; "value" defaults to 0.
class TFakeStorage : public ICharacterConfigurationBase {
    Q_OBJECT

public:
    TFakeStorage(QString name, std::vector<QString>* loadLog)
        : m_name(std::move(name))
        , m_loadLog(loadLog)
    {
    }
    QString getSectionName() const override { return m_name; }
    QJsonObject saveSection() const override { return { { "value", m_value } }; }
    // The value is set before either signal is emitted, so a slot that reads value() sees the
    // loaded state. An empty section gives 0, which is how a test recognises a reset to defaults.
    void loadSection(const QJsonObject& section) override
    {
        m_loadLog->push_back(m_name);
        m_value = section.value("value").toInt(0);
        // Like the status bar storage, this one reports loading a member as a change.
        if (section.contains("announce"))
            emit configurationChangedFromUserInput();
        // Like the sidebars, which apply the loaded stance to the game.
        if (m_publishesOnLoad)
            emit publishGameAction(std::make_shared<quarn::input::IGameAction>());
    }
    void publishOnLoad() { m_publishesOnLoad = true; }
    // Emits even when the value stays the same, so change(0) on a fresh storage also counts as
    // user input.
    void change(int value)
    {
        m_value = value;
        emit configurationChangedFromUserInput();
    }
    int value() const { return m_value; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    QString m_name;
    // Not owned: the log belongs to the fixture and has to outlive the storage.
    std::vector<QString>* m_loadLog;
    int m_value = 0;
    bool m_publishesOnLoad = false;
};

// Holds one installation directory, the storages and a manager over both. A test may replace the
// manager or the file system helper while the storages and the files stay, which imitates a new
// session.
class CharacterConfigurationManager : public ::testing::Test {
protected:
    CharacterConfigurationManager()
    {
        auto helper = std::make_shared<::shared::TFileSystemHelper>();
        m_fileSystem = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(QDir(m_installation.basePath()), helper);
        for (const char* name : sectionNames)
            m_storages.push_back(std::make_shared<TFakeStorage>(name, &m_loadLog));
        m_manager = makeManager();
    }

    // Reads m_fileSystem at the time of the call, so a test that needs another helper assigns it
    // first. The storages are shared with any earlier manager, not copied.
    std::unique_ptr<TCharacterConfigurationManager> makeManager()
    {
        const auto& s = m_storages;
        return std::make_unique<TCharacterConfigurationManager>(
            m_fileSystem, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], s[13]);
    }

    QString sectionPath(uint32_t character, const QString& section) const
    {
        return QString("characterdata/%1/%2.json").arg(character).arg(section);
    }
    void writeSection(uint32_t character, const QString& section, const QByteArray& bytes)
    {
        m_installation.writeFile(sectionPath(character, section), bytes);
    }
    // Text that is not a JSON object yields an empty object, whose "value" reads as 0.
    // Expectations for a written section therefore use a number other than 0.
    QJsonObject readSection(uint32_t character, const QString& section) const
    {
        return QJsonDocument::fromJson(m_installation.readFile(sectionPath(character, section))).object();
    }
    // Lists plain files only, so a directory that blocks a section's name is not counted. A
    // missing character directory gives an empty list.
    QStringList filesOf(uint32_t character) const
    {
        return QDir(m_installation.path(QString("characterdata/%1").arg(character))).entryList(QDir::Files);
    }
    TFakeStorage& storage(size_t index) { return *m_storages[index]; }

    quarn::testsupport::TTemporaryInstallation m_installation;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystem;
    // Declared before the storages, which hold a pointer to it, and so destroyed after them.
    std::vector<QString> m_loadLog;
    std::vector<std::shared_ptr<TFakeStorage>> m_storages;
    // Declared last and therefore destroyed first: its destruction can still write the current
    // character, which needs the storages and the directory above.
    std::unique_ptr<TCharacterConfigurationManager> m_manager;
};

// Id 0 ends in the loaded state and is announced like any other, but no storage is asked to load,
// and even a changed storage leaves no directory behind.
TEST_F(CharacterConfigurationManager, CharacterZeroLoadsAndSavesNothing)
{
    QSignalSpy loaded(m_manager.get(), &TCharacterConfigurationManager::configurationLoadedForCharacter);
    m_manager->loadCharacterConfiguration(0);
    EXPECT_TRUE(m_manager->isCharacterConfigurationLoaded());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(m_loadLog.empty());
    storage(0).change(3);
    m_manager->saveCharacterConfiguration();
    EXPECT_FALSE(QDir(m_installation.path("characterdata/0")).exists());
}

TEST_F(CharacterConfigurationManager, RoundTripOfEverySectionInLoadOrder)
{
    m_manager->onPlayerCreatureLoaded(7);
    EXPECT_EQ(m_loadLog,
        (std::vector<QString> { "itemprices", "itemtracking", "questtracking", "gainandwaste", "impactanalyser",
            "damageinputanalyser", "huntingsessionanalyser", "xpanalyser", "lootBlackWhitelist", "sidebars",
            "actionbars", "statusBarData", "cyclopediaMapConfiguration", "outfitdialog" }));
    // Each section gets its own number, 10 to 23, so two sections swapped in the files or in the
    // storages would show.
    for (size_t i = 0; i < m_storages.size(); ++i)
        storage(i).change(int(i) + 10);

    m_manager.reset(); // The game session ends: the last character is written.
    for (size_t i = 0; i < m_storages.size(); ++i) {
        EXPECT_EQ(readSection(7, sectionNames[i]).value("value").toInt(), int(i) + 10) << sectionNames[i];
        // No manager exists at this point, so the zeros are not saved. Whatever the storages hold
        // after the next load must come from the files.
        storage(i).change(0);
    }

    m_manager = makeManager();
    m_manager->onPlayerCreatureLoaded(7);
    for (size_t i = 0; i < m_storages.size(); ++i)
        EXPECT_EQ(storage(i).value(), int(i) + 10) << sectionNames[i];
}

TEST_F(CharacterConfigurationManager, WritesAllSectionsOnlyAfterAChange)
{
    writeSection(7, "itemprices", R"({"value": 4})");
    m_manager->onPlayerCreatureLoaded(7);
    m_manager->onPlayerCreatureLoaded(7); // The same character again: only saves.
    // Had the repeated load written anything, thirteen more files would be here, since a save
    // writes every section and not just the changed one.
    EXPECT_EQ(filesOf(7), QStringList { "itemprices.json" });

    QSignalSpy changed(m_manager.get(), &TCharacterConfigurationManager::configurationChangedFromUserInput);
    // One changed section is enough: the switch to character 8 writes all fourteen for character
    // 7, and itemprices keeps the 4 it was loaded with.
    storage(12).change(1);
    EXPECT_EQ(changed.count(), 1);
    m_manager->onPlayerCreatureLoaded(8);
    EXPECT_EQ(filesOf(7).size(), 14);
    EXPECT_EQ(readSection(7, "itemprices").value("value").toInt(), 4);
    // The directory of character 8 may exist or not; what counts is that no section was written
    // for it.
    EXPECT_FALSE(QDir(m_installation.path("characterdata/8")).exists() && !filesOf(8).isEmpty());
}

// A change signal during loading is not filtered out. The directory starts with one file, and the
// switch to character 8 fills it up to fourteen although no test code called change().
TEST_F(CharacterConfigurationManager, ASectionThatAnnouncesWhileLoadingMakesTheNextSaveWriteEverything)
{
    writeSection(7, "statusBarData", R"({"value": 2, "announce": true})");
    m_manager->onPlayerCreatureLoaded(7);
    m_manager->onPlayerCreatureLoaded(8);
    EXPECT_EQ(filesOf(7).size(), 14);
}

TEST_F(CharacterConfigurationManager, ASecondCharacterStartsFromDefaultsForSectionsItLacks)
{
    writeSection(7, "sidebars", R"({"value": 5})");
    writeSection(7, "actionbars", R"({"value": 6})");
    m_manager->onPlayerCreatureLoaded(7);
    // Makes character 7 dirty with a value that differs from its file (5) and from the default
    // (0), so the three possible outcomes can be told apart.
    storage(9).change(9);
    writeSection(8, "actionbars", R"({"value": 1})");

    m_manager->onPlayerCreatureLoaded(8);
    EXPECT_EQ(storage(9).value(), 0);
    EXPECT_EQ(storage(10).value(), 1);
    // Character 7 has to be saved before the storages are reset for character 8; in the other
    // order this file would hold 0 instead of 9.
    EXPECT_EQ(readSection(7, "sidebars").value("value").toInt(), 9);
    EXPECT_TRUE(filesOf(8) == QStringList { "actionbars.json" }) << "taking back defaults is not a change";
}

TEST_F(CharacterConfigurationManager, BrokenOrForeignSectionFilesAreKeptAsideAndDoNotStopTheOthers)
{
    struct TCase {
        const char* content;
    };
    // The first text breaks off and does not parse; the second is valid JSON but an array, where a
    // section has to be an object. Both are treated alike.
    for (const TCase& testCase : { TCase { "{\"value\": 3," }, TCase { "[1, 2]" } }) {
        SCOPED_TRACE(testCase.content);
        writeSection(7, "itemtracking", testCase.content);
        writeSection(7, "questtracking", R"({"value": 2})");
        storage(1).change(5); // Left over from a previous character.
        // Unlike onPlayerCreatureLoaded, this call does not save first. In the second round the
        // manager is dirty from change(5), and a save here would replace the broken file before it
        // was read.
        m_manager->loadCharacterConfiguration(7);
        EXPECT_EQ(storage(1).value(), 0);
        EXPECT_EQ(storage(2).value(), 2);

        storage(1).change(4);
        m_manager->saveCharacterConfiguration();
        const QStringList kept = QDir(m_installation.path("characterdata/7"))
                                     .entryList(QStringList { "itemtracking.broken-*.json" }, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(m_installation.readFile("characterdata/7/" + kept.first()), QByteArray(testCase.content));
        // Moving the broken file aside frees its name, so the new value can be saved under it.
        EXPECT_EQ(readSection(7, "itemtracking").value("value").toInt(), 4);
        // The next round expects exactly one kept file, so this one has to go.
        QFile::remove(m_installation.path("characterdata/7/" + kept.first()));
    }
}

TEST_F(CharacterConfigurationManager, ABrokenFileThatCannotBeMovedAsideIsNeverSavedOver)
{
    // With this helper a broken file cannot be renamed. The manager made by the fixture still has
    // the ordinary helper, so a new one is built after the assignment.
    m_fileSystem = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(m_installation.basePath()), std::make_shared<TUnmovableFileSystemHelper>());
    m_manager = makeManager();
    writeSection(7, "itemtracking", "{\"value\": 3,");
    QSignalSpy errors(m_manager.get(), &TCharacterConfigurationManager::configurationErrorOccurred);
    m_manager->loadCharacterConfiguration(7);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.first().first().toString().contains("could not be kept aside and will not be overwritten"));

    storage(1).change(4);
    storage(2).change(5);
    m_manager->saveCharacterConfiguration();
    // The section changed to 4, yet its file keeps the broken text. Only this section is held
    // back, as questtracking shows.
    EXPECT_EQ(m_installation.readFile(sectionPath(7, "itemtracking")), QByteArray("{\"value\": 3,"));
    EXPECT_EQ(readSection(7, "questtracking").value("value").toInt(), 5);
}

TEST_F(CharacterConfigurationManager, ASaveThatFailsPartWayKeepsTheSavedSections)
{
    m_manager->onPlayerCreatureLoaded(7);
    storage(0).change(1);
    m_manager->saveCharacterConfiguration();
    const QByteArray saved = m_installation.readFile(sectionPath(7, "itemprices"));
    ASSERT_FALSE(saved.isEmpty());
    // The statement runs in a child process, so neither the 1234567 nor the file size limit
    // reaches this one. The new number has six digits more than the saved 1, which pushes the file
    // past a limit set to the old size. Exit code 3 stands for exactly one reported error. _exit
    // skips destructors, so the child's manager does not save again.
    EXPECT_EXIT(
        {
            QSignalSpy errors(m_manager.get(), &TCharacterConfigurationManager::configurationErrorOccurred);
            storage(0).change(1234567);
            quarn::testsupport::limitFileSize(saved.size());
            m_manager->saveCharacterConfiguration();
            _exit(errors.count() == 1 ? 3 : 1);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(m_installation.readFile(sectionPath(7, "itemprices")), saved);
    m_manager->loadCharacterConfiguration(7);
    EXPECT_EQ(storage(0).value(), 1);
}

TEST_F(CharacterConfigurationManager, WriteFailuresAreReportedAndRetried)
{
    m_manager->onPlayerCreatureLoaded(7);
    // A directory in place of the section file makes its write fail.
    ASSERT_TRUE(QDir().mkpath(m_installation.path(sectionPath(7, "outfitdialog"))));
    QSignalSpy errors(m_manager.get(), &TCharacterConfigurationManager::configurationErrorOccurred);
    storage(0).change(1);
    m_manager->saveCharacterConfiguration();
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.first().first().toString().startsWith("Error while writing character configuration. "));
    // The blocked section is reported, but the others are still written in the same save.
    EXPECT_EQ(readSection(7, "itemprices").value("value").toInt(), 1);

    ASSERT_TRUE(QDir().rmdir(m_installation.path(sectionPath(7, "outfitdialog"))));
    m_manager->saveCharacterConfiguration(); // Still dirty after the failure.
    EXPECT_EQ(errors.count(), 1);
    // With the directory gone, the second save also writes outfitdialog.json. Nothing changed in
    // between, so the failed save must have left the manager dirty.
    EXPECT_EQ(filesOf(7).size(), 14);
}

TEST_F(CharacterConfigurationManager, AnUnusableCharacterDirectoryIsReported)
{
    // A plain file occupies the name of the character's directory, so no section can be read from
    // it.
    m_installation.writeFile("characterdata/9", "not a directory");
    QSignalSpy errors(m_manager.get(), &TCharacterConfigurationManager::configurationErrorOccurred);
    storage(3).change(8);
    m_manager->onPlayerCreatureLoaded(9);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.first().first().toString().startsWith("Error while reading character configuration. "));
    // The 8 does not leak into character 9: the storages are reset even though reading failed, and
    // the character still counts as loaded.
    EXPECT_EQ(storage(3).value(), 0);
    EXPECT_TRUE(m_manager->isCharacterConfigurationLoaded());
}

TEST_F(CharacterConfigurationManager, ForwardsGameActionsAndOffersItsStorages)
{
    QSignalSpy published(m_manager.get(), &TCharacterConfigurationManager::publishGameAction);
    emit storage(9).publishGameAction(std::make_shared<quarn::input::IGameAction>());
    EXPECT_EQ(published.count(), 1);
    // The getters hand out the very objects given to the constructor; the pointers are compared,
    // not their contents.
    EXPECT_EQ(m_manager->getSidebarOptions(), m_storages[9]);
    EXPECT_EQ(m_manager->getProgressStorage(), m_storages[6]);
    EXPECT_EQ(m_manager->getHuntingSessionStorage(), m_storages[7]);
    EXPECT_EQ(m_manager->getCyclopediaMapCharacterConfigurationStorage(), m_storages[12]);
}

TEST_F(CharacterConfigurationManager, ALoadedSectionPublishesItsGameActionsOnceWithTheCharactersValues)
{
    storage(9).publishOnLoad();
    writeSection(8, "sidebars", R"({"value": 5})");
    std::vector<int> publishedValues;
    // Records the storage's value at the moment of publishing, not only the number of signals.
    // Loading defaults first and the file second with a signal for each would give 0 and 5.
    QObject::connect(m_manager.get(), &TCharacterConfigurationManager::publishGameAction,
        [&] { publishedValues.push_back(storage(9).value()); });

    m_manager->onPlayerCreatureLoaded(7); // No file: the defaults are what the game gets.
    EXPECT_EQ(publishedValues, std::vector<int> { 0 });
    publishedValues.clear();
    m_manager->onPlayerCreatureLoaded(8); // Its file replaces the defaults before anything is published.
    EXPECT_EQ(publishedValues, std::vector<int> { 5 });
}

TEST_F(CharacterConfigurationManager, AMissingStorageDoesNotStopTheOthersFromBeingSaved)
{
    const auto& s = m_storages;
    // The fixture's manager listens to the same storages and would write the same files, so it is
    // removed first.
    m_manager.reset();
    TCharacterConfigurationManager incomplete(
        m_fileSystem, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], nullptr);
    QSignalSpy changed(&incomplete, &TCharacterConfigurationManager::configurationChangedFromUserInput);
    QSignalSpy published(&incomplete, &TCharacterConfigurationManager::publishGameAction);
    incomplete.onPlayerCreatureLoaded(7);
    storage(0).change(1);
    emit storage(9).publishGameAction(std::make_shared<quarn::input::IGameAction>());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(published.count(), 1);
    incomplete.saveCharacterConfiguration();
    EXPECT_EQ(readSection(7, "itemprices").value("value").toInt(), 1);
    // Thirteen of fourteen: only the section without a storage has no file.
    EXPECT_EQ(filesOf(7).size(), 13);
}

} // namespace

#include "TCharacterConfigurationManagerTest.moc"
