#pragma once
// The skill-wheel dialog: shows the wheel of the player's own character or of another one, lets the player spread
// the own character's skill points over the 36 tiles within the wheel's rules, and saves the new distribution.
// Everything it shows arrives as game actions; it never reads a storage of the wheel.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "shared/TQtConnectionManager.h"
#include "skillwheel/TGridState.h"

#include <QList>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::input {
class TGameActionOpenOrUpdateSkillWheelDialog;
}

namespace quarn::gamewindow {

class TLargePerkInformation;
class TMessageDialogController;
class TPerkInfoModel;
class TTileInformation;

class TSkillWheelDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(int totalSkillPoints READ getTotalSkillPoints NOTIFY dataChanged)
    Q_PROPERTY(int spentSkillPoints READ getSpentSkillPoints NOTIFY dataChanged)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::EVocation vocation READ getVocation NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> skillParameters READ getSkillParameters NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> largePerkParameters READ getLargePerkParameters NOTIFY dataChanged)
    Q_PROPERTY(QObject* selectedTileInformation READ getSelectedTileInformation CONSTANT)
    Q_PROPERTY(QObject* hoveredTileInformation READ getHoveredTileInformation CONSTANT)
    Q_PROPERTY(QObject* selectedLargePerkInformation READ getSelectedLargePerkInformation CONSTANT)
    Q_PROPERTY(QObject* hoveredLargePerkInformation READ getHoveredLargePerkInformation CONSTANT)
    Q_PROPERTY(bool isGridDirty READ isGridDirty NOTIFY dataChanged)
    Q_PROPERTY(bool canBeDecreased READ canBeDecreased NOTIFY dataChanged)
    Q_PROPERTY(bool canBeIncreased READ canBeIncreased NOTIFY dataChanged)
    Q_PROPERTY(bool isLocalPlayer READ isLocalPlayer NOTIFY dataChanged)
    Q_PROPERTY(QString playerName READ getPlayerName NOTIFY dataChanged)
    Q_PROPERTY(QObject* smallPerkSummeryModel READ getSmallPerkSummeryModel CONSTANT)
    Q_PROPERTY(QObject* largePerkSummeryModel READ getLargePerkSummeryModel CONSTANT)
    Q_PROPERTY(QObject* mediumPerkSummeryModel READ getMediumPerkSummeryModel CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ rendererSupportsGraphicEffects CONSTANT)

public:
    // The open modes of the server's wheel.
    enum EOpenMode : int32_t { OpenModeReadOnly = 0, OpenModeEdit = 1, OpenModeAddPoints = 2 };

    TSkillWheelDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TSkillWheelDialogController() override;

    void close() override;
    void createQmlItem() override;
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    // Its premium changes reach QML as premiumStatusChanged.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    int getTotalSkillPoints() const { return m_totalSkillPoints; }
    int getSpentSkillPoints() const;
    qmlcomponents::TQuarnEnumsQmlType::EVocation getVocation() const;
    QList<QObject*> getSkillParameters() const { return m_skillParameters; }
    QList<QObject*> getLargePerkParameters() const { return m_largePerkParameters; }
    QObject* getSelectedTileInformation() const;
    QObject* getHoveredTileInformation() const;
    QObject* getSelectedLargePerkInformation() const;
    QObject* getHoveredLargePerkInformation() const;
    bool isGridDirty() const;
    bool canBeDecreased() const { return m_openMode == OpenModeEdit; }
    bool canBeIncreased() const { return m_openMode == OpenModeEdit || m_openMode == OpenModeAddPoints; }
    bool isLocalPlayer() const { return m_localPlayer; }
    QString getPlayerName() const { return m_playerName; }
    QObject* getSmallPerkSummeryModel() const;
    QObject* getLargePerkSummeryModel() const;
    QObject* getMediumPerkSummeryModel() const;
    bool isPremium() const;
    bool rendererSupportsGraphicEffects() const;
    // The distribution being edited.
    const ::skillwheel::TGridState& getGridState() const { return m_gridState; }
    // The two message boxes: the closing question (also the notice that there is no wheel) and the preview offer.
    TMessageDialogController* getClosingConfirmation() const { return m_closingConfirmation; }
    TMessageDialogController* getPreviewOffer() const { return m_previewOffer; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void dataChanged();
    void premiumStatusChanged();

public slots:
    void requestClose();
    void onGridTileRightClicked(int GridTileQML);
    void fillSkill(int GridTileQML);
    void addOneToSkill(int GridTileQML);
    void clearSkill(int GridTileQML);
    void removeOneFromSkill(int GridTileQML);
    void onGridTileSelected(int GridTileQML);
    void onGridTileHovered(int GridTileQML);
    void onLargePerkSelected(int QuarterQML);
    void onLargePerkHovered(int QuarterQML);
    void onOkClicked();
    void onResetClicked();
    void getPremiumClicked();
    void showDialog();
    void closeDialog();
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void requestSkillWheelPreview();

private:
    // One of the four selections: a tile or quarter number when valid.
    struct TSelection {
        int number = 0;
        bool valid = false;
    };

    void receiveWheel(const input::TGameActionOpenOrUpdateSkillWheelDialog& wheel);
    void showNoSkillWheelNotice();
    void showPreviewOffer();
    void stopPendingSave();
    void resetDialogData();
    void refreshAll();
    void rebuildQmlParameters();
    void clearQmlParameters();
    void refreshSelections();
    void refreshTileSelection(const TSelection& selection, TTileInformation* information);
    void refreshQuarterSelection(const TSelection& selection, TLargePerkInformation* information);
    // The tile of a number from QML; numbers outside the board are logged and give none.
    std::optional<int> tileFromQml(int number, const char* operation) const;
    // The new state of a tile or quarter selection from QML: -1 clears it, numbers outside are logged and ignored.
    std::optional<TSelection> tileSelectionFromQml(int number, const char* operation) const;
    std::optional<TSelection> quarterSelectionFromQml(int number, const char* operation) const;
    int32_t unspentSkillPoints() const;
    // Saving and resetting belong to the player's own wheel opened for editing.
    bool canBeSaved() const;
    // Applies a change that the wheel's rules may refuse; a kept change refreshes everything.
    void changeTile(int tile, int32_t delta);

    TMessageDialogController* m_closingConfirmation;
    TMessageDialogController* m_previewOffer;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    ::shared::TQtConnectionManager m_premiumConnections;
    bool m_savePending = false;
    QTimer m_saveTimer;
    std::array<int32_t, 36> m_serverDistribution {};
    ::skillwheel::TGridState m_gridState;
    bool m_loaded = false;
    int32_t m_totalSkillPoints = 0;
    int32_t m_openMode = OpenModeReadOnly;
    QList<QObject*> m_skillParameters;
    QList<QObject*> m_largePerkParameters;
    TSelection m_selectedTile;
    TSelection m_hoveredTile;
    TSelection m_selectedQuarter;
    TSelection m_hoveredQuarter;
    TTileInformation* m_selectedTileInformation;
    TTileInformation* m_hoveredTileInformation;
    TLargePerkInformation* m_selectedLargePerkInformation;
    TLargePerkInformation* m_hoveredLargePerkInformation;
    bool m_localPlayer = false;
    QString m_playerName;
    TPerkInfoModel* m_smallPerkSummary;
    TPerkInfoModel* m_largePerkSummary;
    TPerkInfoModel* m_mediumPerkSummary;
};

} // namespace quarn::gamewindow
