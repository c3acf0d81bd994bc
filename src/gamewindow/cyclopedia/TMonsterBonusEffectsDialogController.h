/*
 * Declares the QObject behind the tab, with its QML properties, the calls QML can make and the
 * slots the stores' signals reach. The selected charm is held as an id but shown to QML as a
 * position in the sorted list, so the two must not be mixed. The picked race is held as an id
 * together with its appearance, which can be missing. The session and premium storage are set
 * after construction and may be replaced later.
 */
#pragma once
// The cyclopedia's charms tab: every charm with its cost and whether the player can pay it, the fully unlocked
// races without a charm (narrowed by a name filter) with the picked race's outfit, and the store button that
// explains the assignment limit. Unlocking, assigning and clearing ask first, then send the request; the lists
// change only with the server's answer.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "gamewindow/cyclopediatab/ICyclopediaDialogTab.h"
#include "shared/TQtConnectionManager.h"

#include <QColor>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::appearances {
class TAppearanceInstance;
}
namespace quarn::game {
class TPremiumTimeStorage;
}
namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

// The incomplete type suffices here: the shared_ptr gets its deleter where the box is created, and
// confirmationBox() merely forms a reference.
class TMessageDialogController;

// The picked race's id, its appearance flag, outfit, colours and add-ons all notify through one
// signal, so a single emit refreshes the whole picture. canAssignMoreBonusEffects shares the charm
// list's signal, which is why that signal is also emitted when only the number of free assignments
// changes.
class TMonsterBonusEffectsDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> monsterBonusEffects READ monsterBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QList<QObject*> monsterInfos READ monsterInfos NOTIFY qmlMonsterInfosChanged)
    Q_PROPERTY(int temporarySelectedMonsterRaceID READ temporarySelectedMonsterRaceID WRITE
            setTemporarySelectedMonsterRaceID NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool hasTemporarySelectedMonsterAppearanceInstance READ hasTemporarySelectedMonsterAppearanceInstance
            NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(int temporarySelectedMonsterIndex READ temporarySelectedMonsterIndex WRITE
            setTemporarySelectedMonsterIndex NOTIFY qmlTemporarySelectedMonsterIndexChanged)
    Q_PROPERTY(bool canAssignMoreBonusEffects READ canAssignMoreBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QString unassignedMonstersNameFilter READ unassignedMonstersNameFilter WRITE
            setUnassignedMonstersNameFilter NOTIFY qmlUnassignedMonstersNameFilterChanged)
    Q_PROPERTY(QString storeButtonTooltip READ storeButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(bool showStoreButtonTooltip READ showStoreButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(int selectedBonusEffectId READ selectedBonusEffectId WRITE setSelectedBonusEffectId NOTIFY
            qmlSelectedBonusEffectIdChanged)
    Q_PROPERTY(uint temporarySelectedMonsterOutfitId READ temporarySelectedMonsterOutfitId NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    // The picked race is pictured by an object, not an outfit.
    Q_PROPERTY(bool temporarySelectedMonsterOutfitIsObject READ temporarySelectedMonsterOutfitIsObject NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterHeadColor READ temporarySelectedMonsterHeadColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterTorsoColor READ temporarySelectedMonsterTorsoColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterLegsColor READ temporarySelectedMonsterLegsColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterDetailColor READ temporarySelectedMonsterDetailColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterFirstAddOn READ temporarySelectedMonsterFirstAddOn NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterSecondAddOn READ temporarySelectedMonsterSecondAddOn NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)

public:
    // No charm selected.
    static constexpr uint8_t noBonusEffect = 255;

    // The confirmation box is made on `dialogParentItem`.
    TMonsterBonusEffectsDialogController(QQmlEngine* engine, QQuickItem* dialogParentItem, QObject* parent = nullptr);
    // Deletes the objects of both lists, so pointers taken from them must not be used after the
    // controller is gone.
    ~TMonsterBonusEffectsDialogController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> storage);
    TCyclopediaDialogContext currentContext() const override;

    // The box is made in the constructor, so the reference is valid as long as the controller
    // lives.
    TMessageDialogController& confirmationBox() const { return *m_confirmationBox; }
    // The charm's id, or noBonusEffect. QML's selectedBonusEffectId gives the row instead.
    uint8_t selectedBonusEffect() const { return m_selectedBonusEffect; }

    // The caller gets a copy of the pointers, not of the objects. They stay valid until the next
    // rebuild, which deletes them after emitting qmlMonsterBonusEffectsChanged, so a caller should
    // fetch the list again on that signal.
    QList<QObject*> monsterBonusEffects() const { return m_monsterBonusEffects; }
    QList<QObject*> monsterInfos() const { return m_monsterInfos; }
    int temporarySelectedMonsterRaceID() const { return m_temporarySelectedMonsterRaceID; }
    void setTemporarySelectedMonsterRaceID(int MonsterRaceID);
    // Can be false although a race id is set, namely when the race store has no fully unlocked
    // appearance for it.
    bool hasTemporarySelectedMonsterAppearanceInstance() const { return m_temporarySelectedMonster != nullptr; }
    int temporarySelectedMonsterIndex() const { return m_temporarySelectedMonsterIndex; }
    void setTemporarySelectedMonsterIndex(int Index);
    bool canAssignMoreBonusEffects() const;
    QString unassignedMonstersNameFilter() const { return m_unassignedMonstersNameFilter; }
    void setUnassignedMonstersNameFilter(QString Value);
    QString storeButtonTooltip() const;
    bool showStoreButtonTooltip() const { return storeState() != EStoreState::Unlimited; }
    int selectedBonusEffectId() const;
    // BonusEffectID is a row here, from 0 to the list size minus 1. In the three invokable methods
    // below that take the same name, it is the charm's id.
    void setSelectedBonusEffectId(int BonusEffectID);
    uint temporarySelectedMonsterOutfitId() const;
    bool temporarySelectedMonsterOutfitIsObject() const;
    QColor temporarySelectedMonsterHeadColor() const;
    QColor temporarySelectedMonsterTorsoColor() const;
    QColor temporarySelectedMonsterLegsColor() const;
    QColor temporarySelectedMonsterDetailColor() const;
    bool temporarySelectedMonsterFirstAddOn() const;
    bool temporarySelectedMonsterSecondAddOn() const;

    // Ids are cut down to 8 bits, so they have to fit 0 to 254; 255 is taken by noBonusEffect, and
    // 256 would wrap to 0.
    Q_INVOKABLE void unlockBonusEffect(int BonusEffectID);
    Q_INVOKABLE void clearBonusEffect(int BonusEffectID);
    Q_INVOKABLE void assignBonusEffectToMonster(int BonusEffectID, int monsterRaceID);
    Q_INVOKABLE QString findMonsterNameByRaceID(int RaceID) const;
    Q_INVOKABLE void onStoreButtonClicked();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void qmlMonsterBonusEffectsChanged();
    void qmlUnassignedMonstersNameFilterChanged();
    void qmlMonsterInfosChanged();
    void qmlTemporarySelectedMonsterOutfitChanged();
    void qmlTemporarySelectedMonsterIndexChanged();
    void qmlStoreButtonTooltipChanged();
    void qmlSelectedBonusEffectIdChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(quarn::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    // Replaces every charm object, even when a single value changed. The gold and points slots
    // call it too, but only if their number differs from the last build.
    void onMonsterBonusEffectsChanged();
    void onFullyUnlockedMonsterRaceInformationChanged();
    void onConfirmDialogAccepted();
    void onPlayerDataChanged();
    void onPlayerBonusPointsChanged();
    void onRemainingNumberOfAssignableBonusEffectsChanged();

private:
    // Names the request that a yes will send. There is no value for an idle box.
    enum class EPendingConfirmation { Unlock = 0, Assign = 1, Clear = 2 };
    // 0 a free account, 1 a premium one, 2 no limit on assignments.
    enum class EStoreState { Free = 0, Premium = 1, Unlimited = 2 };

    // Works the state out on each call instead of storing it, so a change in the store or the
    // premium time needs a signal but no update here.
    EStoreState storeState() const;
    std::shared_ptr<appearances::TAppearanceInstance> fullyUnlockedRace(cyclopedia::TMonsterRaceID raceId) const;
    // Never negative: a missing player counts as 0, and so does a total below zero.
    uint64_t totalGold() const;

    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    QMetaObject::Connection m_premiumTimeConnection;
    // Held as QObject pointers because QML can use a QList of that type as a model. The source
    // file casts the elements back, so nothing but TQmlMonsterBonusEffect may go in here, and
    // nothing but TQmlMonsterInfo into the next list.
    QList<QObject*> m_monsterBonusEffects;
    QList<QObject*> m_monsterInfos;
    ::shared::TQtConnectionManager m_connections;
    // 0 means no race is picked; the race rebuild then skips the outfit lookup.
    int32_t m_temporarySelectedMonsterRaceID = 0;
    // Belongs to the id above and is looked up again whenever the race store reports a change.
    // Null if there is no appearance to show.
    std::shared_ptr<appearances::TAppearanceInstance> m_temporarySelectedMonster;
    int32_t m_temporarySelectedMonsterIndex = 0;
    std::shared_ptr<TMessageDialogController> m_confirmationBox;
    // The start value has no meaning of its own, as the field is set by each question before its
    // box appears.
    EPendingConfirmation m_pendingConfirmation = EPendingConfirmation::Unlock;
    // Written with an assignment question and read only when that question is accepted; the other
    // two actions leave it alone.
    cyclopedia::TMonsterRaceID m_raceToAssignTo = 0;
    uint8_t m_selectedBonusEffect = noBonusEffect;
    QString m_unassignedMonstersNameFilter;
    // The points and gold used for the last charm list, not live values. Both start at 0, so a
    // first player update with 0 gold causes no rebuild.
    int32_t m_bonusPoints = 0;
    uint64_t m_totalGold = 0;
};

} // namespace quarn::gamewindow
