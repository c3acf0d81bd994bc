/*
 * Builds the list of achievements for QML from the character's unlocked ones and the static list
 * of known ones, by the chosen filter and order, and counts them by kind and grade. All data is
 * fetched through achievementsOf, so without a session the list is empty and the counts are 0.
 * Setting a session only stores it; the list and the counts change when rebuildAchievementList and
 * updateAchievementCounts are called. The list holds raw pointers owned here, and replaceList is
 * the one place that exchanges them.
 */
#include "gamewindow/charinfo/TAchievementInfoController.h"

#include "cyclopedia/TCharacterInfoStorage.h"
#include "cyclopedia/TStaticAchievementStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/charinfo/TQmlAchievement.h"

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// The session and each storage on the way may be missing, which gives null. The returned pointer
// shares ownership, so the storage stays alive while a caller reads it.
std::shared_ptr<cyclopedia::TAchievementStorage> achievementsOf(const std::shared_ptr<game::IGameSession>& session)
{
    const auto storage = session ? session->getCharacterInfoStorage() : nullptr;
    return storage ? storage->getAchievements() : nullptr;
}

} // namespace

TAchievementInfoController::TAchievementInfoController(QObject* parent)
    : QObject(parent)
{
}

TAchievementInfoController::~TAchievementInfoController()
{
    qDeleteAll(m_achievementList);
}

void TAchievementInfoController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_session = std::move(session);
}

int TAchievementInfoController::totalSecretAchievements() const
{
    const auto achievements = achievementsOf(m_session);
    return achievements ? achievements->totalSecretAchievements : 0;
}

int TAchievementInfoController::achievementPointsSum() const
{
    const auto achievements = achievementsOf(m_session);
    return achievements ? achievements->achievementPointsSum : 0;
}

void TAchievementInfoController::setSortingCriterion(EAchievmentSortingCriteria criterion)
{
    // Setting the same criterion again does not refresh the list; new data needs a direct call of
    // rebuildAchievementList.
    if (criterion == m_sortingCriterion)
        return;
    m_sortingCriterion = criterion;
    // Rebuilt before the signal, so whoever reacts to the new criterion already finds the matching
    // list.
    rebuildAchievementList();
    emit sortingCriterionChanged();
}

void TAchievementInfoController::setFilterCriterion(EAchievmentFilterCriteria criterion)
{
    if (criterion == m_filterCriterion)
        return;
    m_filterCriterion = criterion;
    rebuildAchievementList();
    emit filterCriterionChanged();
}

void TAchievementInfoController::rebuildAchievementList()
{
    std::vector<cyclopedia::TCharacterInfoAchievement> rows;
    if (const auto achievements = achievementsOf(m_session)) {
        const auto& unlocked = achievements->getAchievements();
        // Discovered takes only the unlocked ones, Locked only the rest, any other value both.
        // With 10 known and 4 of them unlocked, that makes 4, 6 or 10 rows.
        if (m_filterCriterion != Locked)
            rows = unlocked;
        if (m_filterCriterion != Discovered) {
            for (const auto& known : achievements->getStaticAchievementStorage()->getAchievements()) {
                if (achievements->hasAchievement(known.id))
                    continue;
                // Only these four fields are filled; the others, unlockTime among them, keep their
                // defaults.
                cyclopedia::TCharacterInfoAchievement row;
                row.id = known.id;
                row.name = known.name;
                row.description = known.description;
                row.grade = known.grade;
                rows.push_back(row);
            }
        }
    }
    using TRow = cyclopedia::TCharacterInfoAchievement;
    switch (m_sortingCriterion) {
    case Name:
        // Compares by character code, so capitals come before small letters: "Zeal" stands before
        // "apple".
        std::sort(rows.begin(), rows.end(),
            [](const TRow& a, const TRow& b) { return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0; });
        break;
    case UnlockDate:
        // Latest first. std::sort is not stable, so rows with the same time come in no fixed
        // order.
        std::sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) { return a.unlockTime > b.unlockTime; });
        break;
    case Grade:
        // Highest grade first, and by name within a grade.
        std::sort(rows.begin(), rows.end(),
            [](const TRow& a, const TRow& b) { return a.grade != b.grade ? a.grade > b.grade : a.name < b.name; });
        break;
    }
    QList<QObject*> list;
    for (const TRow& row : rows)
        list.append(new TQmlAchievement(row, this));
    replaceList(std::move(list));
}

void TAchievementInfoController::replaceList(QList<QObject*> list)
{
    // The old objects outlive the signal, so bindings can move to the new list before their former
    // objects are deleted.
    const QList<QObject*> old = std::exchange(m_achievementList, std::move(list));
    emit achievementListChanged();
    qDeleteAll(old);
}

void TAchievementInfoController::updateAchievementCounts()
{
    // Everything starts at 0, so without achievement data zeros are published and old counts do
    // not linger.
    int regular = 0;
    int secret = 0;
    int grades[4] = { 0, 0, 0, 0 };
    int total = 0;
    if (const auto achievements = achievementsOf(m_session)) {
        total = static_cast<int>(achievements->getStaticAchievementStorage()->getAchievements().size());
        for (const auto& achievement : achievements->getAchievements()) {
            ++(achievement.secret ? secret : regular);
            // Grade 3 counts in grades[2]. A grade outside 1 to 4 still counts as regular or
            // secret but is left out here, where it would index past the array.
            if (achievement.grade >= 1 && achievement.grade <= 4)
                ++grades[achievement.grade - 1];
        }
    }
    // Each signal directly follows its own field, so a handler that reads one of the later counts
    // may still see the old number until that count is announced.
    m_totalRegularAchievements = total;
    emit totalRegularAchievementsChanged();
    m_unlockedRegularAchievements = regular;
    emit unlockedRegularAchievementsChanged();
    m_unlockedSecretAchievements = secret;
    emit unlockedSecretAchievementsChanged();
    std::copy(std::begin(grades), std::end(grades), std::begin(m_unlockedGradeAchievements));
    emit unlockedGrade1AchievementsChanged();
    emit unlockedGrade2AchievementsChanged();
    emit unlockedGrade3AchievementsChanged();
    emit unlockedGrade4AchievementsChanged();
}

void TAchievementInfoController::reset()
{
    // The criteria are set directly, not through their setters, which would rebuild the list. It
    // stays empty until the next rebuild, and the counts are not touched.
    replaceList({});
    m_sortingCriterion = Name;
    emit sortingCriterionChanged();
    m_filterCriterion = Discovered;
    emit filterCriterionChanged();
}

} // namespace quarn::gamewindow
