#pragma once
// The boss podium dialog: opened when the server offers a podium's configuration, it lets the player pick one of
// the offered boss skins, choose whether boss and podium socket show, turn the look direction and confirm; the
// choice leaves as a set-boss-configuration game action.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/cyclopedia/TBossSkinSortProxyModel.h"
#include "input/IGameAction.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
class TConfigureBossPodiumData;
class TOutfitDialogStorage;
struct TOutfitDescription;
} // namespace quarn::game
namespace quarn::qmlcomponents {
class TOutfitPresetQmlType;
}

namespace quarn::gamewindow {

class TConfigureBossPodiumDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showOutfit READ showOutfit WRITE setShowOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ showFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ showSocket WRITE setShowSocket NOTIFY showChanged)
    Q_PROPERTY(quarn::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection direction READ direction
            WRITE setDirection NOTIFY showChanged)
    Q_PROPERTY(QObject* bossSkinsModel READ bossSkinsModel CONSTANT)
    Q_PROPERTY(
        quarn::qmlcomponents::TOutfitPresetQmlType* outfitPreset READ outfitPreset NOTIFY selectedBossOutfitChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int chosenOutfit READ chosenOutfit NOTIFY chosenOutfitChanged)
    Q_PROPERTY(int chosenRace READ chosenRace WRITE setChosenRace NOTIFY chosenRaceChanged)

public:
    using ELookDirection = qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection;

    TConfigureBossPodiumDialogController(QQmlEngine* engine, QQuickItem* parentItem,
        std::shared_ptr<config::TClientOptions> clientOptions, QObject* parent = nullptr);
    ~TConfigureBossPodiumDialogController() override;

    void createQmlItem() override;
    virtual void setGameSession(std::shared_ptr<game::IGameSession> session);

    bool showOutfit() const { return m_showOutfit; }
    void setShowOutfit(bool show);
    bool showFloor() const { return m_showFloor; }
    void setShowFloor(bool show);
    bool showSocket() const { return m_showSocket; }
    void setShowSocket(bool show);
    ELookDirection direction() const { return m_direction; }
    void setDirection(ELookDirection direction);
    QObject* bossSkinsModel() { return &m_skins; }
    qmlcomponents::TOutfitPresetQmlType* outfitPreset() const { return m_outfitPreset; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    // The look type of the first skin of the chosen race, or 0.
    int chosenOutfit() const;
    int chosenRace() const { return m_chosenRace; }
    void setChosenRace(int race);

signals:
    void outfitSelected();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showChanged();
    void selectedIndexChanged();
    void selectedBossOutfitChanged();
    void chosenOutfitChanged();
    void chosenRaceChanged();

public slots:
    void onIndexChanged(int SelectedIndex, int ChosenRace);
    void onCancelClicked();
    // Sends when the socket shows, or a chosen boss shows; otherwise the dialog stays open.
    void onOkClicked();
    void onControllerFinished();
    // Starts from the server's latest podium data; without any, nothing opens.
    virtual void onShowConfigureBossPodiumDialog();

private:
    // Replaces the preview (deleting the previous one) with `outfit`, or an empty look.
    void replacePreview(const game::TOutfitDescription* outfit);
    const game::TConfigureBossPodiumBoss* firstSkinOfChosenRace() const;

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_sessionConnections;
    bool m_showOutfit = true;
    bool m_showFloor = true;
    bool m_showSocket = true;
    ELookDirection m_direction = ELookDirection::SOUTH;
    int m_selectedIndex = -1;
    int m_chosenRace = 0;
    TBossSkinSortProxyModel m_skins;
    std::shared_ptr<game::TOutfitDialogStorage> m_outfitDialogStorage;
    std::shared_ptr<game::TConfigureBossPodiumData> m_data;
    qmlcomponents::TOutfitPresetQmlType* m_outfitPreset;
};

} // namespace quarn::gamewindow
