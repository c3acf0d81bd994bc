#pragma once
// The cyclopedia's bosstiary tab: the session's bosses, eight a page, narrowed by a name search and eight switches
// kept in the bosstiary storage; it also announces a boss podium the server gave the player.

#include "gamewindow/cyclopediatab/ICyclopediaDialogTab.h"
#include "gamewindow/cyclopedia/TBossesModel.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QString>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::bossbestiary {
class TBosstiaryStorage;
struct TBosstiaryFilter;
} // namespace quarn::bossbestiary

namespace quarn::gamewindow {

class TMessageDialogController;

class TBosstiaryDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(int currentPage READ currentPage NOTIFY pagesChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY pagesChanged)
    Q_PROPERTY(QObject* bosses READ bosses CONSTANT)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString NOTIFY filterChanged)
    Q_PROPERTY(bool showBaneBosses READ showBaneBosses WRITE setShowBaneBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showArchfoeBosses READ showArchfoeBosses WRITE setShowArchfoeBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showNemesisBosses READ showNemesisBosses WRITE setShowNemesisBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showNoKillBosses READ showNoKillBosses WRITE setShowNoKillBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showFewKillsBosses READ showFewKillsBosses WRITE setShowFewKillsBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showProwessBosses READ showProwessBosses WRITE setShowProwessBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showExpertiseBosses READ showExpertiseBosses WRITE setShowExpertiseBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showMasteryBosses READ showMasteryBosses WRITE setShowMasteryBosses NOTIFY filterChanged)
    Q_PROPERTY(QString baneTooltip READ baneTooltip CONSTANT)
    Q_PROPERTY(QString archfoeTooltip READ archfoeTooltip CONSTANT)
    Q_PROPERTY(QString nemesisTooltip READ nemesisTooltip CONSTANT)

public:
    static constexpr int freePodiumActionType = 301;

    TBosstiaryDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    TCyclopediaDialogContext currentContext() const override;

    TBossesModel& model() { return m_model; }
    TMessageDialogController& messageDialog() const { return *m_messageDialog; }

    int currentPage() const { return m_currentPage; }
    int numberOfPages() const;
    QObject* bosses() { return &m_model; }
    QString searchString() const;
    void setSearchString(const QString& text);
    bool showBaneBosses() const;
    void setShowBaneBosses(bool show);
    bool showArchfoeBosses() const;
    void setShowArchfoeBosses(bool show);
    bool showNemesisBosses() const;
    void setShowNemesisBosses(bool show);
    bool showNoKillBosses() const;
    void setShowNoKillBosses(bool show);
    bool showFewKillsBosses() const;
    void setShowFewKillsBosses(bool show);
    bool showProwessBosses() const;
    void setShowProwessBosses(bool show);
    bool showExpertiseBosses() const;
    void setShowExpertiseBosses(bool show);
    bool showMasteryBosses() const;
    void setShowMasteryBosses(bool show);
    QString baneTooltip() const { return rarityTooltip(bossbestiary::EBossRarity::Bane); }
    QString archfoeTooltip() const { return rarityTooltip(bossbestiary::EBossRarity::Archfoe); }
    QString nemesisTooltip() const { return rarityTooltip(bossbestiary::EBossRarity::Nemesis); }

signals:
    void pagesChanged();
    void filterChanged();

public slots:
    // Shows the server's text of a received boss podium (action 301); ignores every other action.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showDialogTab() override;
    // Empties the page and the storage's entries and resets its filter: the next showing starts afresh.
    void hideDialogTab() override;
    // Only the bosstiary's own context; another alternative throws boost::bad_get.
    void restoreContext(quarn::gamewindow::TCyclopediaDialogContext context) override;
    // A page past the last shows an empty grid.
    Q_INVOKABLE void requestPreviousPage();
    Q_INVOKABLE void requestNextPage();

private slots:
    void onBosstiaryEntriesChanged();
    void onUnlockKillRequirementsChanged();
    void onBossPointsGrantedChanged();

private:
    std::shared_ptr<bossbestiary::TBosstiaryStorage> storage() const;
    // Fills the model with the accepted entries of that page.
    void goToPage(uint16_t page, uint8_t pageSize);
    void showFirstPage();
    QString rarityTooltip(bossbestiary::EBossRarity rarity) const;
    bool filterFlag(bool bossbestiary::TBosstiaryFilter::*flag) const;
    // Writes one member of a copy of the storage's filter back to the storage.
    template <class T> void changeFilter(T bossbestiary::TBosstiaryFilter::*member, const T& value);

    TMessageDialogController* m_messageDialog;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    TBossesModel m_model;
    uint16_t m_currentPage = 1;
    uint8_t m_pageSize = 8;
    // Mutes the storage's entries signal while a context is restored.
    bool m_restoring = false;
};

} // namespace quarn::gamewindow
