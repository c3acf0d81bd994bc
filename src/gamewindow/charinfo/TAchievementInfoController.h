/*
 * Gives QML a single bindable object for the achievements. The dialog controller hands over the
 * session and, when achievement data arrives, calls reset, the list rebuild and the counter
 * update, then emits achievementsChanged itself. The list, both criteria and the regular, secret
 * and grade counters of unlocked achievements are members read by inline getters, so QML picks up
 * a new value when the matching signal follows the change. The secret total and the points sum
 * have no member and hang on achievementsChanged.
 */
#pragma once
// The achievements of the character information: the list by filter and order, the points and the counters of
// unlocked achievements by kind and grade.

#include <QList>
#include <QObject>

#include <memory>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TAchievementInfoController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int totalSecretAchievements READ totalSecretAchievements NOTIFY achievementsChanged)
    Q_PROPERTY(int achievementPointsSum READ achievementPointsSum NOTIFY achievementsChanged)
    Q_PROPERTY(QList<QObject*> achievementList READ achievementList NOTIFY achievementListChanged)
    Q_PROPERTY(EAchievmentSortingCriteria sortingCriterion READ sortingCriterion WRITE setSortingCriterion NOTIFY
            sortingCriterionChanged)
    Q_PROPERTY(EAchievmentFilterCriteria filterCriterion READ filterCriterion WRITE setFilterCriterion NOTIFY
            filterCriterionChanged)
    Q_PROPERTY(int totalRegularAchievements READ totalRegularAchievements NOTIFY totalRegularAchievementsChanged)
    Q_PROPERTY(
        int unlockedRegularAchievements READ unlockedRegularAchievements NOTIFY unlockedRegularAchievementsChanged)
    Q_PROPERTY(int unlockedSecretAchievements READ unlockedSecretAchievements NOTIFY unlockedSecretAchievementsChanged)
    Q_PROPERTY(int unlockedGrade1Achievements READ unlockedGrade1Achievements NOTIFY unlockedGrade1AchievementsChanged)
    Q_PROPERTY(int unlockedGrade2Achievements READ unlockedGrade2Achievements NOTIFY unlockedGrade2AchievementsChanged)
    Q_PROPERTY(int unlockedGrade3Achievements READ unlockedGrade3Achievements NOTIFY unlockedGrade3AchievementsChanged)
    Q_PROPERTY(int unlockedGrade4Achievements READ unlockedGrade4Achievements NOTIFY unlockedGrade4AchievementsChanged)

public:
    // The enumerators are unscoped and so live in the class scope, which both enums share: a new
    // entry in one may not reuse a name from the other.
    enum EAchievmentSortingCriteria { Name = 0, UnlockDate = 1, Grade = 2 };
    Q_ENUM(EAchievmentSortingCriteria)
    enum EAchievmentFilterCriteria { All = 0, Locked = 1, Discovered = 2 };
    Q_ENUM(EAchievmentFilterCriteria)

    explicit TAchievementInfoController(QObject* parent = nullptr);
    ~TAchievementInfoController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session);

    int totalSecretAchievements() const;
    int achievementPointsSum() const;
    // Copies the list but not the objects behind it, so a holder of an earlier copy must drop it
    // at achievementListChanged.
    QList<QObject*> achievementList() const { return m_achievementList; }
    EAchievmentSortingCriteria sortingCriterion() const { return m_sortingCriterion; }
    EAchievmentFilterCriteria filterCriterion() const { return m_filterCriterion; }
    // An equal value changes nothing; another one rebuilds the list.
    void setSortingCriterion(EAchievmentSortingCriteria criterion);
    void setFilterCriterion(EAchievmentFilterCriteria criterion);
    int totalRegularAchievements() const { return m_totalRegularAchievements; }
    int unlockedRegularAchievements() const { return m_unlockedRegularAchievements; }
    int unlockedSecretAchievements() const { return m_unlockedSecretAchievements; }
    // Grades count from 1 and the array from 0, so grade 3 reads index 2. A fifth grade would need
    // a larger array as well as its own property and signal.
    int unlockedGrade1Achievements() const { return m_unlockedGradeAchievements[0]; }
    int unlockedGrade2Achievements() const { return m_unlockedGradeAchievements[1]; }
    int unlockedGrade3Achievements() const { return m_unlockedGradeAchievements[2]; }
    int unlockedGrade4Achievements() const { return m_unlockedGradeAchievements[3]; }

    // The session's achievements by the present filter and order.
    void rebuildAchievementList();
    // Every counter is announced, also when it kept its value.
    void updateAchievementCounts();
    // An empty list, ordered by name and showing the discovered ones, each announced.
    void reset();

signals:
    // Also emitted from outside: TCharacterInfoDialogController raises it once the list and the
    // counters are up to date.
    void achievementsChanged();
    void achievementListChanged();
    void sortingCriterionChanged();
    void filterCriterionChanged();
    void totalRegularAchievementsChanged();
    void unlockedRegularAchievementsChanged();
    void unlockedSecretAchievementsChanged();
    void unlockedGrade1AchievementsChanged();
    void unlockedGrade2AchievementsChanged();
    void unlockedGrade3AchievementsChanged();
    void unlockedGrade4AchievementsChanged();

private:
    void replaceList(QList<QObject*> list);

    // Null until setGameSession is called, and null again when the dialog controller passes on a
    // null session.
    std::shared_ptr<game::IGameSession> m_session;
    EAchievmentSortingCriteria m_sortingCriterion = Name;
    // Together with Name above this is the same state that reset goes back to.
    EAchievmentFilterCriteria m_filterCriterion = Discovered;
    QList<QObject*> m_achievementList;
    int m_totalRegularAchievements = 0;
    int m_unlockedRegularAchievements = 0;
    int m_unlockedSecretAchievements = 0;
    int m_unlockedGradeAchievements[4] = { 0, 0, 0, 0 };
};

} // namespace quarn::gamewindow
