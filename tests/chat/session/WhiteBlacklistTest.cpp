/*
 * Tests the ignore and allow lists together with the client options that store their permanent
 * names. The fixture builds options on a temporary installation, puts a list on top of them and
 * counts the list's messageFiltered signals. Tests change the list or the options and then compare
 * the other side, and one goes through a save and reload. VIP cases use a small session that hands
 * out a VIP storage the test fills itself.
 */
#include "chat/session/TWhiteBlacklist.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TTemporaryInstallation.h"
#include "worldmap/actions/TVipStorage.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace quarn::chat::tests {

namespace {

class TVipSession : public game::IGameSession {
public:
    std::shared_ptr<creatures::TVipStorage> getVipStorage() const override { return vips; }
    std::shared_ptr<creatures::TVipStorage> vips = std::make_shared<creatures::TVipStorage>();
};

// Keeps the order of the entries, so comparisons made through it also check how the list is
// sorted.
std::vector<QString> names(const std::vector<TWhiteBlacklistEntry>& entries)
{
    std::vector<QString> result;
    for (const auto& entry : entries)
        result.push_back(entry.name);
    return result;
}

class TWhiteBlacklistTest : public ::testing::Test {
protected:
    TWhiteBlacklistTest()
    {
        // Runs after the member initialisers, so list already exists. Only this list is counted;
        // one returned by restart() does not add to filtered.
        QObject::connect(list.get(), &TWhiteBlacklist::messageFiltered, [this] { ++filtered; });
    }

    std::shared_ptr<config::TClientOptions> loadOptions() const
    {
        // Also serves as the initialiser of options, so it may use no member other than
        // installation, which is declared first and is already constructed at that point.
        return std::make_shared<config::TClientOptions>(std::make_shared<shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>()));
    }

    // As the client does at start-up: options from the file, then the lists from the options.
    std::shared_ptr<TWhiteBlacklist> restart()
    {
        // Must come before the reload, or names held only in memory would be lost. Afterwards
        // options refers to the reloaded object, while list was still built with the earlier one.
        options->saveToJsonFile();
        options = loadOptions();
        auto restarted = std::make_shared<TWhiteBlacklist>(options);
        restarted->loadFromClientOptions();
        return restarted;
    }

    testsupport::TTemporaryInstallation installation;
    std::shared_ptr<config::TClientOptions> options = loadOptions();
    std::shared_ptr<TWhiteBlacklist> list = std::make_shared<TWhiteBlacklist>(options);
    int filtered = 0;
};

TEST_F(TWhiteBlacklistTest, AnIgnoredNameIsIgnoredInAnyCaseAndOnlyPermanentNamesSurviveARestart)
{
    list->addBlacklistEntry("Grimble Tusk", false);
    EXPECT_TRUE(list->isSpeakerIgnored("GRIMBLE TUSK"));
    // The query itself emits the signal when it answers true, so asking about a speaker counts as
    // filtering a message.
    EXPECT_EQ(filtered, 1);
    list->addBlacklistEntry("Adda Quell", false);
    list->addBlacklistEntry("zephyr moss", true);
    // Differs from the first entry only in case, so it replaces that entry and takes over both the
    // new spelling and the permanent flag. Three entries remain, not four, and they are listed by
    // name rather than in the order they were added.
    list->addBlacklistEntry("grimble tusk", true);

    EXPECT_EQ(names(list->getBlacklist()), (std::vector<QString> { "Adda Quell", "grimble tusk", "zephyr moss" }));
    // Adding a permanent entry updates the options at once, with no separate call. "Adda Quell" is
    // missing because it was added as not permanent.
    EXPECT_EQ(
        options->getWhiteBlacklistOptions().blacklistedNames, (std::vector<QString> { "grimble tusk", "zephyr moss" }));

    const auto restarted = restart();
    EXPECT_EQ(names(restarted->getBlacklist()), (std::vector<QString> { "grimble tusk", "zephyr moss" }));
    // The options store bare names without a flag, so whatever is loaded from them has to be
    // marked permanent.
    EXPECT_TRUE(restarted->getBlacklist().front().permanently);
    EXPECT_FALSE(restarted->isBlacklisted("Adda Quell"));
    // Reads the file directly, so the key names and the array layout are checked without relying
    // on the code that loads them.
    const QJsonObject saved = QJsonDocument::fromJson(installation.readFile("conf/clientoptions.json"))
                                  .object()
                                  .value("whiteBlacklistOptions")
                                  .toObject();
    EXPECT_EQ(saved.value("blacklistedNames").toArray(), (QJsonArray { "grimble tusk", "zephyr moss" }));
    EXPECT_EQ(saved.value("whitelistedNames").toArray(), QJsonArray());
}

TEST_F(TWhiteBlacklistTest, LoadingKeepsTheLaterOfTwoNamesAndSkipsEmptyOnes)
{
    // The ignored names come first here and the allowed names second, the reverse of setEntries().
    options->setWhiteBlacklistOptions({ { "Brannoc", "", "BRANNOC" }, { "Ilse" } });
    list->loadFromClientOptions();
    EXPECT_EQ(names(list->getBlacklist()), (std::vector<QString> { "BRANNOC" }));
    EXPECT_TRUE(list->getBlacklist().front().permanently);
    EXPECT_EQ(names(list->getWhitelist()), (std::vector<QString> { "Ilse" }));
}

TEST_F(TWhiteBlacklistTest, TheFiltersFollowTheSwitchesTheAllowListAndTheVips)
{
    auto session = std::make_shared<TVipSession>();
    session->vips->addOrUpdateVip(4, "Vela Storn", "", 0, false, creatures::EVipState::Online, {});
    list->setGameSession(session);
    list->addBlacklistEntry("Vela Storn", false);
    list->addBlacklistEntry("Brannoc", false);
    list->addBlacklistEntry("Ilse", false);
    // "Ilse" is now on both lists, which lets the cases below show which list wins.
    list->addWhitelistEntry("Ilse", false);

    struct TSwitches {
        bool blacklistActive;
        bool whitelistActive;
        bool ignoreYelling;
        bool ignorePrivateMessages;
        bool allowVips;
    };
    struct TFilterCase {
        const char* description;
        TSwitches switches;
        QString name;
        bool speakerIgnored;
        bool yellIgnored;
        bool privateIgnored;
    };
    // The cases show how the switches depend on each other. With the ignore list off, "Brannoc"
    // passes all three checks even though yells and private messages are set to be ignored. The
    // VIP exemption needs the allow list on as well: "Vela Storn" is ignored when only VIPs are
    // allowed. Being on the ignore list does not by itself make isYellIgnored() or
    // isPrivateMessageIgnored() true, as the first case shows.
    const std::vector<TFilterCase> cases {
        { "an ignored name", { true, true, false, false, false }, "brannoc", true, false, false },
        { "ignore list off", { false, true, true, true, false }, "Brannoc", false, false, false },
        { "allowed beats ignored", { true, true, false, false, false }, "Ilse", false, false, false },
        { "allow list off", { true, false, false, false, false }, "Ilse", true, false, false },
        { "a VIP while VIPs are allowed", { true, true, true, true, true }, "vela storn", false, false, false },
        { "a VIP while VIPs are not allowed", { true, true, false, false, false }, "Vela Storn", true, false, false },
        { "VIPs allowed but the allow list off", { true, false, false, false, true }, "Vela Storn", true, false,
            false },
        { "yells and private messages of a stranger", { true, true, true, true, false }, "Odo Fenn", false, true,
            true },
        { "yells of an allowed name", { true, true, true, true, false }, "Ilse", false, false, false },
    };
    for (const TFilterCase& filterCase : cases) {
        SCOPED_TRACE(filterCase.description);
        list->setBlacklistActive(filterCase.switches.blacklistActive);
        list->setWhitelistActive(filterCase.switches.whitelistActive);
        list->setIgnoreYelling(filterCase.switches.ignoreYelling);
        list->setIgnorePrivateMessages(filterCase.switches.ignorePrivateMessages);
        list->setAllowVips(filterCase.switches.allowVips);
        // Reset for each case, since the count is compared with that case's three queries alone.
        filtered = 0;
        EXPECT_EQ(list->isSpeakerIgnored(filterCase.name), filterCase.speakerIgnored);
        EXPECT_EQ(list->isYellIgnored(filterCase.name), filterCase.yellIgnored);
        EXPECT_EQ(list->isPrivateMessageIgnored(filterCase.name), filterCase.privateIgnored);
        // One signal is due for each query that answers true: the stranger "Odo Fenn" gives 0 + 1
        // + 1 = 2, an allowed name gives 0.
        EXPECT_EQ(
            filtered, int(filterCase.speakerIgnored) + int(filterCase.yellIgnored) + int(filterCase.privateIgnored));
    }

    // With no session there is no VIP storage to look in, so the name must simply count as not
    // allowed. The last case left VIPs switched off, so they are switched on again; otherwise the
    // result would be false for that reason and prove nothing.
    list->setGameSession({});
    list->setWhitelistActive(true);
    list->setAllowVips(true);
    EXPECT_FALSE(list->isAllowed("Vela Storn"));
}

TEST_F(TWhiteBlacklistTest, OnlyNpcGamemasterAndBarkModesAreExempt)
{
    std::vector<int> exempt;
    for (int mode = 0; mode <= 54; ++mode)
        if (list->isModeExemptFromFiltering(static_cast<EChatmessageMode>(mode)))
            exempt.push_back(mode);
    // Modes 36, 37 and 53 are exempt but 52 is not, although all four have the Bark volume.
    EXPECT_EQ(exempt, (std::vector { 10, 11, 13, 14, 15, 36, 37, 53 }));
}

TEST_F(TWhiteBlacklistTest, SettingTheEntriesReplacesBothListsAndSavesOnlyPermanentNames)
{
    list->addBlacklistEntry("Old Name", true);
    // Allowed entries come first, ignored ones second. Of the two spellings of "Ilse" the later
    // one wins along with its flag, so the name ends up not permanent.
    list->setEntries({ { "Ilse", true }, { "ilse", false } }, { { "Odo Fenn", true }, { "Brannoc", false } });

    EXPECT_EQ(names(list->getWhitelist()), (std::vector<QString> { "ilse" }));
    EXPECT_FALSE(list->getWhitelist().front().permanently);
    EXPECT_EQ(names(list->getBlacklist()), (std::vector<QString> { "Brannoc", "Odo Fenn" }));
    // "Old Name" is gone although it was permanent, and the allowed names are empty because the
    // surviving "ilse" is not permanent.
    EXPECT_EQ(options->getWhiteBlacklistOptions(), (config::TWhiteBlacklistOptions { { "Odo Fenn" }, {} }));

    // Removal ignores case too and updates the options; "Brannoc" stays in the list but was never
    // stored there.
    list->removeBlacklistEntry("ODO FENN");
    EXPECT_EQ(names(list->getBlacklist()), (std::vector<QString> { "Brannoc" }));
    EXPECT_TRUE(options->getWhiteBlacklistOptions().blacklistedNames.empty());
}

} // namespace

} // namespace quarn::chat::tests
