#pragma once
// The skills widget: the player's level, experience, points, capacity, speed, times, magic level, fighting
// skills and combat chances, one row each in a fixed order. The rows are made once; every change of the
// player's data, the premium state or a tooltip about to show refreshes their values. Which progress bars
// show is kept in the character's sidebar options.

#include "game/TSkillsWidgetEntryData.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "gamewindow/records/TSkillsWidgetEntryUpdater.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QUrl>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace quarn::cyclopedia {
class TProgressStorage;
}
namespace quarn::game {
class TPremiumTimeStorage;
}

namespace quarn::gamewindow {

class TSkillsWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> skillsModel READ skillsModel NOTIFY skillsModelChanged)

public:
    struct TRow {
        game::EPlayerEntryKind kind;
        game::TSkillsWidgetEntryData::ESeparatorType separator;
    };
    // Every row in display order.
    static const std::vector<TRow>& rowTable();

    static const QUrl defaultQmlFile;

    TSkillsWidgetController(QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TSkillsWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    QList<QObject*> skillsModel() const { return m_skillsModel; }
    // Null for a kind without a value row.
    game::TSkillsWidgetEntryData* valueRow(game::EPlayerEntryKind kind) const;

    void updateEntries();
    void setProgressBarVisible(game::EPlayerEntryKind kind, bool visible);
    void setAllProgressBarsVisible(bool visible);

signals:
    void skillsModelChanged();

public slots:
    void onPlayerDataChanged();
    void onBeforeTooltipShow();
    void onRequestContextMenu();
    void onStoreXpBoostButtonClicked();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    // The bound character's experience figures; null without a session.
    std::shared_ptr<cyclopedia::TProgressStorage> progressStorage() const;
    bool isTournamentWorld() const;
    void applyTournamentVisibility();
    void updateSpecialRows();

    ::shared::TQtConnectionManager m_connections;
    ::shared::TQtConnectionManager m_premiumConnections;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    std::vector<std::shared_ptr<game::TSkillsWidgetEntryData>> m_rows;
    QList<QObject*> m_skillsModel;
    std::map<game::EPlayerEntryKind, std::shared_ptr<game::TSkillsWidgetEntryData>> m_valueRows;
    std::vector<std::shared_ptr<game::TSkillsWidgetEntryData>> m_specialRows;
    std::set<int> m_hiddenProgressBars;
    TSkillsWidgetEntryUpdater m_updater;
};

} // namespace quarn::gamewindow
