#pragma once
// The outfit dialog: the player picks an outfit with add-ons and colours, a mount and a summon skin, keeps
// named presets per character, copies colours or presets to the clipboard, and confirms for himself, a
// hireling or a show-off socket; trying outfits or mounts and a character's shown selection use it too.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/outfits/TCustomizeCharacterSortProxyModel.h"
#include "gamewindow/outfits/TOutfitPresetsModel.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "shared/TClipboardHelper.h"
#include "shared/TQtConnectionManager.h"

#include <QJsonObject>
#include <QVariantList>

#include <memory>
#include <unordered_set>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
class TOutfitDialogStorage;
class TSelectOutfitDialogData;
} // namespace quarn::game
namespace quarn::input {
class IGameAction;
}
namespace quarn::qmlcomponents {
class TOutfitPresetQmlType;
}

namespace quarn::gamewindow {

class TSelectOutfitDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(EDialogMode dialogMode READ dialogMode NOTIFY dialogModeChanged)
    Q_PROPERTY(bool showMovement READ showMovement WRITE setShowMovement NOTIFY showChanged)
    Q_PROPERTY(bool showOutfit READ showOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showSummon READ showSummon WRITE setShowSummon NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ showFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnOutfits READ showOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnMounts READ showOnlyOwnMounts WRITE setShowOnlyOwnMounts NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ showSocket NOTIFY showChanged)
    Q_PROPERTY(bool randomMount READ randomMount WRITE setRandomMount NOTIFY showChanged)
    Q_PROPERTY(quarn::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection direction READ direction
            NOTIFY showChanged)
    Q_PROPERTY(QObject* outfitsModel READ outfitsModel CONSTANT)
    Q_PROPERTY(QObject* mountsModel READ mountsModel CONSTANT)
    Q_PROPERTY(QObject* summonsModel READ summonsModel CONSTANT)
    Q_PROPERTY(QObject* presetsModel READ presetsModel CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TOutfitPresetQmlType* selectedOutfitPreset READ selectedOutfitPreset CONSTANT)
    Q_PROPERTY(QVariantList hsvColors READ hsvColors CONSTANT)
    Q_PROPERTY(bool isMounted READ isMounted CONSTANT)

public:
    enum class EDialogMode : int32_t {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };
    Q_ENUM(EDialogMode)
    enum class EOutfitGender : int32_t { OutfitGenderMale = 0, OutfitGenderFemale = 1, OutfitGenderUnknown = 2 };
    Q_ENUM(EOutfitGender)

    TSelectOutfitDialogController(std::shared_ptr<appearances::TAppearanceInstanceFactory> instanceFactory,
        QQmlEngine* engine, QQuickItem* parentItem, QObject* parent, std::shared_ptr<config::TClientOptions> options);
    ~TSelectOutfitDialogController() override;

    void createQmlItem() override;

    EDialogMode dialogMode() const;
    bool showMovement() const { return m_showMovement; }
    void setShowMovement(bool show);
    bool showOutfit() const;
    bool showSummon() const { return m_showSummon; }
    void setShowSummon(bool show);
    bool showFloor() const { return m_showFloor; }
    void setShowFloor(bool show);
    bool showOnlyOwnOutfits() const { return m_showOnlyOwnOutfits; }
    void setShowOnlyOwnOutfits(bool onlyOwn);
    bool showOnlyOwnMounts() const { return m_showOnlyOwnMounts; }
    void setShowOnlyOwnMounts(bool onlyOwn);
    bool showSocket() const;
    bool randomMount() const { return m_randomMount; }
    void setRandomMount(bool random);
    qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection direction() const;
    QObject* outfitsModel() { return &m_outfits; }
    QObject* mountsModel() { return &m_mounts; }
    QObject* summonsModel() { return &m_summons; }
    QObject* presetsModel() { return &m_presets; }
    // A new preset of the shown outfit, mount and summon each time, owned by QML's JavaScript side.
    qmlcomponents::TOutfitPresetQmlType* selectedOutfitPreset() const;
    QVariantList hsvColors() const;
    bool isMounted() const;

    TCustomizeCharacterSortProxyModel& outfits() { return m_outfits; }
    TCustomizeCharacterSortProxyModel& mounts() { return m_mounts; }
    TCustomizeCharacterSortProxyModel& summons() { return m_summons; }
    TOutfitPresetsModel& presets() { return m_presets; }
    TGenericEnterTextDialogController& renameDialog() { return m_renameDialog; }
    // Outfits (with their twins of the other gender), mounts and summon skins the player owns.
    const std::unordered_set<uint16_t>& ownedIds() const { return m_owned; }

    // Confirms the choice: publishes what the mode asks for, then closes.
    Q_INVOKABLE void setCharacterConfiguration(
        quarn::qmlcomponents::TOutfitPresetQmlType* preset, int lookDirectionRaw, bool showSocket);
    // Index -1 appends; an index inside the list replaces that preset.
    Q_INVOKABLE void outfitPresetsSaveIndex(const QJsonObject& preset, int index);
    Q_INVOKABLE void outfitPresetsDeleteIndex(int index);
    Q_INVOKABLE void outfitPresetsRenameIndex(int index);
    // A colour or a preset, in the form a player can paste into a chat.
    Q_INVOKABLE void copyToClipboard(QObject* data);
    // A new colour or preset from the clipboard text, or null; owned by QML's JavaScript side.
    Q_INVOKABLE QObject* createFromClipboard();

    virtual void setGameSession(std::shared_ptr<game::IGameSession> session);
    virtual void onShowSelectOutfitDialog();

signals:
    void outfitSelected();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void dialogModeChanged();
    void showChanged();

public slots:
    void onPresetNameEntered(QString name);
    void onCancelClicked();
    void onClickedOpenStoreOffer(int offerID);
    virtual void onControllerFinished();
    void onCharacterPresetsChanged();

private:
    // The storage's list the mode edits (customise or show-off socket presets), or null in other modes.
    std::vector<QJsonObject>* editedPresets() const;
    void announcePresetsChanged();
    bool isOwnedOrNone(int id) const;
    bool canBeColorized(uint16_t outfitId) const;
    void writeFlag(bool& member, bool value);

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_instanceFactory;
    std::shared_ptr<config::TClientOptions> m_options;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_sessionConnections;
    bool m_showMovement = false;
    bool m_showOutfit = true;
    bool m_showSummon = true;
    bool m_showFloor = true;
    bool m_showOnlyOwnOutfits = false;
    bool m_showOnlyOwnMounts = false;
    bool m_randomMount = false;
    int m_renameIndex = -1;
    std::unordered_set<uint16_t> m_owned;
    TCustomizeCharacterSortProxyModel m_outfits;
    TCustomizeCharacterSortProxyModel m_mounts;
    TCustomizeCharacterSortProxyModel m_summons;
    TOutfitPresetsModel m_presets;
    std::shared_ptr<game::TSelectOutfitDialogData> m_data;
    std::shared_ptr<game::TOutfitDialogStorage> m_storage;
    TGenericEnterTextDialogController m_renameDialog;
    ::shared::TClipboardHelper m_clipboard;
};

} // namespace quarn::gamewindow
