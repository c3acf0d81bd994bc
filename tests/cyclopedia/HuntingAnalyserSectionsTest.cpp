/*
 * Runs the analyser storages of a hunting session together with a real configuration manager that
 * keeps its files in a temporary installation. Loading a character through the manager switches
 * the storages to that character's sections, and the tests end the manager before they read the
 * JSON files directly. One test follows values through character switches and a restart; the other
 * records the order in which a reset clears the storages. The hunting session and the manager
 * share one progress storage, so a reset of the session reaches it too.
 */
#include "config/TCharacterConfigurationManager.h"
#include "cyclopedia/HuntingSessionReset.h"
#include "cyclopedia/TDamageInputStorage.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/TGainWasteStorage.h"
#include "cyclopedia/THuntingSessionStorage.h"
#include "cyclopedia/TImpactStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/TProgressStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TTemporaryInstallation.h"

#include <QDir>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace quarn::cyclopedia::tests {
namespace analysersections {

// Milliseconds, the unit the storages take for hits and frames.
constexpr int64_t start = 1'700'000'000'000;

// The analyser storages of one session in a real configuration manager over a throw-away installation.
class HuntingAnalyserSections : public ::testing::Test {
protected:
    HuntingAnalyserSections()
        : m_fileSystem(std::make_shared<shared::TQuarnFileSystemHelper>(
            QDir(m_installation.basePath()), std::make_shared<::shared::TFileSystemHelper>()))
    {
        makeSession();
    }

    // Replaces the storages and the manager but keeps the installation, so calling it again in a
    // test acts like a restart over the files already written.
    void makeSession()
    {
        // The old manager has to go first. Plain assignment further down would build the new one
        // while the old one still existed over the same files.
        m_manager.reset();
        m_itemTracking = std::make_shared<TItemTrackingStorage>(nullptr, nullptr, nullptr, nullptr, nullptr);
        m_gainWaste = std::make_shared<TGainWasteStorage>(nullptr, nullptr);
        m_impact = std::make_shared<TImpactStorage>();
        m_damageInput = std::make_shared<TDamageInputStorage>();
        m_progress = std::make_shared<TProgressStorage>();
        // Must follow the progress storage, since the session is given that same object and the
        // manager receives it as well.
        m_huntingSession = std::make_shared<THuntingSessionStorage>(m_progress);
        // Only the file system and the six analyser storages are real; the null arguments are
        // parts these tests do not touch.
        m_manager = std::make_unique<config::TCharacterConfigurationManager>(m_fileSystem, nullptr, m_itemTracking,
            nullptr, m_gainWaste, m_impact, m_damageInput, m_progress, m_huntingSession, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr);
    }

    // Reads a section from disk, past the manager. A missing or malformed file gives an empty
    // object, whose values then read as 0 or false.
    QJsonObject readSection(uint32_t character, const QString& section) const
    {
        return QJsonDocument::fromJson(
            m_installation.readFile(QString("characterdata/%1/%2.json").arg(character).arg(section)))
            .object();
    }

    // Declared before the file system because the constructor takes the base path from it. Members
    // are destroyed in reverse order, so the directory is also the last to go.
    testsupport::TTemporaryInstallation m_installation;
    std::shared_ptr<shared::TQuarnFileSystemHelper> m_fileSystem;
    std::shared_ptr<TItemTrackingStorage> m_itemTracking;
    std::shared_ptr<TGainWasteStorage> m_gainWaste;
    std::shared_ptr<TImpactStorage> m_impact;
    std::shared_ptr<TDamageInputStorage> m_damageInput;
    std::shared_ptr<TProgressStorage> m_progress;
    std::shared_ptr<THuntingSessionStorage> m_huntingSession;
    // Declared last and so destroyed first, while the storages and the installation still exist.
    std::unique_ptr<config::TCharacterConfigurationManager> m_manager;
};

TEST_F(HuntingAnalyserSections, EachCharacterKeepsItsOwnSections)
{
    // The setters must come after this call, so that the values belong to character 11.
    m_manager->onPlayerCreatureLoaded(11);
    m_progress->setExperienceGaugeTarget(42.0);
    m_gainWaste->setWasteGaugeTarget(3.0);
    m_itemTracking->setAutoTrackThreshold(900);
    m_damageInput->setShowSessionValues(true);
    m_huntingSession->setShowBaseExperience(true);
    m_impact->addDamage(900, 1, start); // a new highest is saved without any option changing
    m_manager->onPlayerCreatureLoaded(12);
    EXPECT_NE(m_progress->getExperienceGaugeTarget(), 42.0) << "a character without a file starts from the defaults";
    EXPECT_EQ(m_impact->getHighestDamage(), 0);
    // Set for character 12 only. Back on 11 the target reads 0.1, so the 7.0 has not carried over.
    m_impact->setDamageGaugeTarget(7.0);
    m_manager->onPlayerCreatureLoaded(11);
    EXPECT_EQ(m_impact->getHighestDamage(), 900);
    EXPECT_EQ(m_impact->getDamageGaugeTarget(), 0.1) << "the saved 0 is read back clamped";
    // The files are read only once the manager is gone, so that they hold the final values.
    m_manager.reset();

    EXPECT_EQ(readSection(11, "xpanalyser").value("experienceGaugeTargetValue").toDouble(), 42.0);
    EXPECT_TRUE(readSection(11, "damageinputanalyser").value("showSessionValues").toBool());
    EXPECT_TRUE(readSection(11, "huntingsessionanalyser").value("showBaseXp").toBool());
    EXPECT_EQ(readSection(11, "impactanalyser").value("maxDamageImpact").toInt(), 900);
    EXPECT_EQ(readSection(12, "impactanalyser").value("dpsGaugeTargetValue").toDouble(), 7.0);

    // The new storages have seen none of the setters, so the values below can come only from the
    // files.
    makeSession();
    m_manager->onPlayerCreatureLoaded(11);
    EXPECT_EQ(m_progress->getExperienceGaugeTarget(), 42.0);
    EXPECT_EQ(m_gainWaste->getWasteGaugeTarget(), 3.0);
    EXPECT_EQ(m_itemTracking->getAutoTrackThreshold(), 900u);
    EXPECT_TRUE(m_damageInput->getShowSessionValues());
    EXPECT_EQ(m_impact->getHighestDamage(), 900);
}

TEST_F(HuntingAnalyserSections, ResettingTheHuntingSessionClearsTheAnalysersInOrder)
{
    m_manager->onPlayerCreatureLoaded(11);
    // Gives the storages something to lose, so that the zeros after the reset mean something.
    m_impact->addDamage(900, 1, start);
    m_damageInput->addDamageTaken({ 70, 1, "Ash Hound", start });
    m_huntingSession->update(start);
    m_huntingSession->addKilledMonster("Ash Hound");
    m_progress->onExperienceGained(5, 10, ::shared::TMilliseconds(start));

    std::vector<QString> order;
    // Appends the name whenever the signal fires. The name is captured by value because the
    // parameter is gone by then, and the slot takes no arguments, so signals of any signature fit.
    // All objects live in one thread, so the slots run at once and the list shows the true order
    // of emission.
    const auto record = [&order](auto* sender, auto signal, const QString& name) {
        QObject::connect(sender, signal, sender, [&order, name] { order.push_back(name); });
    };
    // Connected only after the data was added, so the list holds nothing but the signals of the
    // reset.
    record(m_gainWaste.get(), &TGainWasteStorage::lootedItemsChanged, "looted");
    record(m_gainWaste.get(), &TGainWasteStorage::wastedItemsChanged, "wasted");
    record(m_impact.get(), &TImpactStorage::damageDataChanged, "impact");
    record(m_damageInput.get(), &TDamageInputStorage::damageTakenGraphChanged, "damage input");
    record(m_huntingSession.get(), &THuntingSessionStorage::killedMonstersChanged, "hunting session");
    record(m_progress.get(), &TProgressStorage::experienceDataReset, "experience");
    record(m_itemTracking.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved, "recent drops");
    resetHuntingSession(*m_manager);

    // "experience" is expected twice: resetting the hunting session also resets the progress
    // storage it shares, in addition to that storage's own turn.
    const std::vector<QString> expected { "looted", "wasted", "impact", "damage input", "experience", "hunting session",
        "experience", "recent drops" };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(m_impact->getDamageRecord().session.total, 0);
    EXPECT_EQ(m_impact->getHighestDamage(), 900) << "the all-time highest survives";
    EXPECT_EQ(m_damageInput->getSessionTotal(), 0);
    EXPECT_TRUE(m_huntingSession->getKilledMonsters().empty());
    EXPECT_EQ(m_progress->getExperienceTracker()->getTotalExperience(), 0);
    // Ending the manager before reading shows that the reset did not overwrite the saved highest
    // with 0.
    m_manager.reset();
    EXPECT_EQ(readSection(11, "impactanalyser").value("maxDamageImpact").toInt(), 900);
}

} // namespace analysersections
} // namespace quarn::cyclopedia::tests
