/*
 * Exposes the tab to QML as read-only properties with change signals, and takes input through
 * public slots. Some slots are called by the view, others by storage signals or the confirmation
 * box, and the private fields carry the selection between them. Getters return stored cells or ask
 * the session's storages on the spot, so a notify signal has to follow a change before QML sees
 * it. A session may be absent at any time, in which case requests do nothing and lists become
 * empty.
 */
#pragma once
// The cyclopedia's bestiary tab: the classifications with their counts, the races of one classification or of a
// name search, and a single race with its kill progress, figures, sensitivities, locations, loot and charm. The
// races and the single race come only from the server's answers to the tab's requests.

#include "cyclopedia/TMonsterRaceStorage.h"
#include "gamewindow/cyclopediatab/ICyclopediaDialogTab.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::config {
class TClientOptions;
}
namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TMessageDialogController;
class TQmlMonsterRace;

class TMonsterDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(DialogState dialogState READ dialogState NOTIFY qmlDialogStateChanged)
    Q_PROPERTY(int monsterClassificationCurrentPage READ monsterClassificationCurrentPage NOTIFY
            qmlMonsterClassificationPageChanged)
    Q_PROPERTY(int monsterClassificationTotalPages READ monsterClassificationTotalPages NOTIFY
            qmlMonsterClassificationPageChanged)
    Q_PROPERTY(QList<QObject*> monsterClassificationSummary READ monsterClassificationSummary NOTIFY
            qmlMonsterClassificationSummaryChanged)
    Q_PROPERTY(int monsterRacesCurrentPage READ monsterRacesCurrentPage NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(int monsterRacesTotalPages READ monsterRacesTotalPages NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(QList<QObject*> monsterRaceSummary READ monsterRaceSummary NOTIFY qmlMonsterRaceSummaryChanged)
    Q_PROPERTY(QObject* singleMonster READ singleMonster NOTIFY qmlSingleMonsterChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool isMonsterTracked READ isMonsterTracked NOTIFY qmlIsMonsterTrackedChanged)
    Q_PROPERTY(bool canTrackMoreMonsters READ canTrackMoreMonsters NOTIFY qmlCanTrackMoreMonstersChanged)

public:
    // The numbers are saved in the dialog context and compared as plain integers on restoring, so
    // they must keep their values.
    enum DialogState {
        MonsterClassification = 0,
        MonsterRaces = 1,
        SingleMonster = 2,
    };
    Q_ENUM(DialogState)

    // Cells per classification page and per races page.
    static constexpr int MONSTER_PAGE_SIZE = 15;

    // The confirmation box is made on `dialogParentItem`.
    TMonsterDialogController(std::shared_ptr<config::TClientOptions> clientOptions, QQmlEngine* engine,
        QQuickItem* dialogParentItem, QObject* parent = nullptr);
    ~TMonsterDialogController() override;

    // Replaces the session and its signal connections; null detaches the tab.
    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    TCyclopediaDialogContext currentContext() const override;

    // Never null: the constructor makes the box and it is not replaced afterwards.
    TMessageDialogController& confirmationBox() const { return *m_confirmationBox; }
    uint8_t selectedBonusEffect() const { return m_selectedBonusEffect; }

    DialogState dialogState() const { return m_dialogState; }
    int monsterClassificationCurrentPage() const { return m_classificationCurrentPage; }
    int monsterClassificationTotalPages() const { return m_classificationTotalPages; }
    // The cells belong to the controller and are deleted at the next page switch, so a caller must
    // not keep or delete them.
    QList<QObject*> monsterClassificationSummary() const { return m_classificationSummary; }
    int monsterRacesCurrentPage() const { return m_racesCurrentPage; }
    int monsterRacesTotalPages() const { return m_racesTotalPages; }
    QList<QObject*> monsterRaceSummary() const { return m_raceSummary; }
    // Null until details have arrived. The object is replaced with each new details answer.
    QObject* singleMonster() const;
    bool clientSettingSmoothFiltering() const;
    bool isMonsterTracked() const;
    bool canTrackMoreMonsters() const;

signals:
    // Carries the id to open in the item tab, which can differ from the id that was clicked when
    // the market shows the item as another object.
    void itemInfoDialogRequested(uint16_t AppearanceTypeID);
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void qmlDialogStateChanged();
    void qmlMonsterClassificationSummaryChanged();
    void qmlMonsterClassificationPageChanged();
    void qmlMonsterRacesPageChanged();
    void qmlMonsterRaceSummaryChanged();
    void qmlSingleMonsterChanged();
    void qmlIsMonsterTrackedChanged();
    void qmlCanTrackMoreMonstersChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    // Throws std::invalid_argument if the context belongs to another tab.
    void restoreContext(quarn::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void requestClassificationSelection(QString ClassificationID);
    void requestMonsterSearch(QString SearchString);
    // Pages count from 1. Asking for the current page or one out of range empties the list.
    void requestClassificationPageSwitch(int NewPage);
    void requestMonsterPageSwitch(int NewPage);
    void onMonsterRaceClicked(uint MonsterRaceID);
    void requestSwitchBackToClassificationSummary();
    void requestSwitchBackToRaceSummary();
    void requestSwitchToItemInfo(int AppearanceTypeID);
    void requestContextMenuForItem(int AppearanceTypeID);
    // The index refers to the unlocked effects not yet assigned, in the storage's order.
    void requestBonusEffectSwitch(int BonusEffectIndex);
    void requestAssignBonusEffect();
    void requestUnassignBonusEffect();
    void requestOpenBestiaryTrackerWidget();
    void requestToggleBestiaryTracking();
    void onMonsterClassificationSummaryChanged();
    void onMonsterRacesChanged(quarn::cyclopedia::TMonsterClassificationID MonsterClassificationID);
    void onMonsterRaceDetailsChanged(quarn::cyclopedia::TMonsterRace MonsterRace);
    void onConfirmDialogAccepted();

private:
    // Tells which question the shared confirmation box is asking.
    enum class EPendingConfirmation { Assign = 0, Unassign = 1 };

    void setDialogState(DialogState state);
    // A pending restored page limited to `totalPages` (0 below 1), else `fallback`; clears the pending page.
    static int takeRestoredPage(int& restoredPage, int totalPages, int fallback);
    // Whether the single monster's race has a charm assigned.
    bool singleMonsterHasBonusEffect() const;
    // The player's gold, with 0 for a negative amount or no player.
    uint64_t totalGold() const;
    void fillLootValuePictures(TQmlMonsterRace& race) const;

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    // Null while no game is attached, so methods test it before use.
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<TMessageDialogController> m_confirmationBox;
    EPendingConfirmation m_pendingConfirmation = EPendingConfirmation::Assign;
    // The classification last requested or reported. It is the key for finding the page on the way
    // back, and it is replaced by a race's own classification when details arrive.
    QString m_classification;
    // Set on a click and again from the answer; 0 after the tab is hidden.
    cyclopedia::TMonsterRaceID m_currentRace = 0;
    // An effect id, not an index: the race's charm if it has one, otherwise the one picked for
    // assignment, or 0 before a pick.
    uint8_t m_selectedBonusEffect = 0;
    // Kept while a found race is open, so a saved context can repeat the search; choosing a
    // classification clears it.
    QString m_searchText;
    // This and the next field hold a page from a restored context until a rebuild takes it; 0
    // means none is waiting.
    int m_restoredClassificationPage = 0;
    int m_restoredRacesPage = 0;
    DialogState m_dialogState = MonsterClassification;
    // 1-based, with 0 meaning that no page has been built; the races page below follows the same
    // rule.
    int m_classificationCurrentPage = 0;
    int m_classificationTotalPages = 0;
    int m_racesCurrentPage = 0;
    int m_racesTotalPages = 0;
    // Owned cells of the current page only, not of the whole summary.
    QList<QObject*> m_classificationSummary;
    QList<QObject*> m_raceSummary;
    // Owned, and deleted by hand after its replacement has been announced.
    TQmlMonsterRace* m_singleMonster = nullptr;
};

} // namespace quarn::gamewindow
