#pragma once
// What QML sees of one prey slot: its state as flags, its times, bonus and monster as texts and pictures, the
// monsters of its grid and the races of its bestiary selection; and the slot view's clicks as requests and game
// actions. The prey page makes one per slot and confirms its requests; the sidebar widget only shows them.

#include "input/IGameAction.h"
#include "prey/TPreyData.h"
#include "shared/TQtConnectionManager.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::gamewindow {

class TPreyBestiarySelectionSortProxyModel;

class TPreyRenderInfo : public QObject {
    Q_OBJECT

public:
    enum EQmlPreyUnlockOption { UNLOCK_OPTION_PREMIUM_OR_STORE = 0, UNLOCK_OPTION_STORE = 1, UNLOCK_OPTION_NONE = 2 };
    Q_ENUM(EQmlPreyUnlockOption)
    // A fixed underlying type: QML hands any number to an enum parameter, and every int must be a value of it.
    enum EQMLPreyAutomaticExtendType : int { NOT_EXTENDING = 0, BONUS_REROLL = 1, LOCK_PREY = 2 };
    Q_ENUM(EQMLPreyAutomaticExtendType)

private:
    Q_PROPERTY(uint preyId READ preyId CONSTANT)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY stateChanged)
    Q_PROPERTY(bool isInactive READ isInactive NOTIFY stateChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isGridSelecting READ isGridSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isBestiarySelecting READ isBestiarySelecting NOTIFY stateChanged)
    Q_PROPERTY(EQmlPreyUnlockOption unlockOption READ unlockOption NOTIFY unlockOptionChanged)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY timeLeftChanged)
    Q_PROPERTY(double timeLeftProgress READ timeLeftProgress NOTIFY timeLeftChanged)
    Q_PROPERTY(QString bonusIcon READ bonusIcon NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusIconSmall READ bonusIconSmall NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusValueText READ bonusValueText NOTIFY bonusChanged)
    Q_PROPERTY(uint bonusGrade READ bonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(uint maximumBonusGrade READ maximumBonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusGradeText READ bonusGradeText NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusTypeText READ bonusTypeText NOTIFY bonusChanged)
    Q_PROPERTY(QString preyDescription READ preyDescription NOTIFY bonusChanged)
    Q_PROPERTY(QString monsterName READ monsterName NOTIFY monsterChanged)
    Q_PROPERTY(uint monsterOutfitId READ monsterOutfitId NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterHeadColor READ monsterHeadColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterTorsoColor READ monsterTorsoColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterLegsColor READ monsterLegsColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterDetailColor READ monsterDetailColor NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterFirstAddOn READ monsterFirstAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterSecondAddOn READ monsterSecondAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool hasFreeListReroll READ hasFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(
        double timeToFreeListRerollProgress READ timeToFreeListRerollProgress NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QList<QObject*> listRerollData READ listRerollData NOTIFY listRerollDataChanged)
    Q_PROPERTY(EQMLPreyAutomaticExtendType automaticPreyExtendType READ automaticPreyExtendType NOTIFY
            automaticExtendTypeChanged)
    Q_PROPERTY(QString automaticExtendTypeText READ automaticExtendTypeText NOTIFY automaticExtendTypeChanged)
    Q_PROPERTY(QObject* bestiarySelectionModel READ bestiarySelectionModel NOTIFY bestiarySelectionDataChanged)

public:
    // QML's own object shows an empty slot 0.
    explicit TPreyRenderInfo(QObject* parent = nullptr);
    // std::invalid_argument for a null slot. Without a clock the free reroll is counted on the system's time.
    explicit TPreyRenderInfo(
        std::shared_ptr<prey::TPreyData> preyData, std::shared_ptr<::shared::IClockService> clockService = {});
    ~TPreyRenderInfo() override;

    uint preyId() const;
    bool isLocked() const;
    bool isInactive() const;
    bool isActive() const;
    bool isSelecting() const;
    bool isGridSelecting() const;
    bool isBestiarySelecting() const;
    EQmlPreyUnlockOption unlockOption() const;
    QString timeLeft() const;
    double timeLeftProgress() const;
    QString bonusIcon() const;
    QString bonusIconSmall() const;
    QString bonusValueText() const;
    uint bonusGrade() const;
    uint maximumBonusGrade() const { return 10; }
    QString bonusGradeText() const;
    QString bonusTypeText() const;
    QString preyDescription() const;
    QString monsterName() const;
    uint monsterOutfitId() const;
    QColor monsterHeadColor() const;
    QColor monsterTorsoColor() const;
    QColor monsterLegsColor() const;
    QColor monsterDetailColor() const;
    bool monsterFirstAddOn() const;
    bool monsterSecondAddOn() const;
    bool hasFreeListReroll() const;
    QString timeToFreeListReroll() const;
    double timeToFreeListRerollProgress() const;
    QList<QObject*> listRerollData() const { return m_listRerollData; }
    EQMLPreyAutomaticExtendType automaticPreyExtendType() const;
    QString automaticExtendTypeText() const;
    QObject* bestiarySelectionModel() const;
    const std::shared_ptr<prey::TPreyData>& preyData() const { return m_preyData; }

signals:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    void bonusChanged();
    void monsterChanged();
    void listRerollDataChanged();
    void bestiarySelectionDataChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void requestBonusReroll(quarn::prey::TPreyId PreyId);
    void requestListReroll(quarn::prey::TPreyId PreyId);
    void requestChoosePrey(quarn::prey::TPreyId PreyId);
    void requestChangeAutoExtendType(quarn::prey::TPreyId PreyId, quarn::prey::EPreyAutomaticExtendType AutoExtendType);

public slots:
    void rerollPreyBonusClicked();
    void listRerollClicked();
    void choosePreyClicked();
    // Publishes nothing for an index that names no monster of the grid.
    void confirmGridPreyCreatureClicked(int Index);
    // Publishes nothing for a race the bestiary selection does not offer.
    void confirmBestiaryPreyCreatureClicked(int MonsterRaceID);
    void unlockPermanentlyClicked();
    void unlockWithPermiumClicked();
    void autoExtendPreydClicked(quarn::gamewindow::TPreyRenderInfo::EQMLPreyAutomaticExtendType QMLAutoExtendType);
    void setMonsterRacesFilter(const QString& NameFilter);
    void onMonsterListChanged();
    void onMonsterRaceListChanged();

private:
    // Seconds until the free list reroll, 0 once it is available.
    uint32_t secondsToFreeListReroll() const;
    void clearListRerollData();

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<prey::TPreyData> m_preyData;
    std::shared_ptr<::shared::IClockService> m_clockService;
    QList<QObject*> m_listRerollData;
    TPreyBestiarySelectionSortProxyModel* m_bestiarySelectionModel;
    QString m_monsterRacesFilter;
};

} // namespace quarn::gamewindow
