/*
 * Declares the object that QML binds to for this tab. The properties are read through getters,
 * some answering from members and others defined out of line, and the slots take the user's
 * choices. The details belong to the one object type in m_selectedObjectTypeId, where 0 stands for
 * no selection. Several properties share one notify signal, so a single emit refreshes a whole
 * group of bindings. The session and the premium storage are not constructor arguments: they come
 * in through their setters, and both pointers are empty before that.
 */
#pragma once
// The cyclopedia's items tab: a list of the object types the cyclopedia knows, narrowed by category, name,
// filter buttons and classification, and the selected type's details: the server's inspection text, the
// NPCs that buy and sell it, its market, own and loot values, drop tracking and the quick-loot list.

#include "game/EInspectionListWindow.h"
#include "game/TInspectObjectData.h"
#include "gamewindow/cyclopediatab/ICyclopediaDialogTab.h"
#include "gamewindow/itemlists/TAppearanceTypeListFilter.h"
#include "gamewindow/itemlists/TAppearanceTypeListModelSortFilterProxy.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace quarn::appearances {
class TAppearancesManager;
struct TNpcTradeData;
} // namespace quarn::appearances
namespace quarn::config {
class TCharacterConfigurationManager;
class TClientOptions;
} // namespace quarn::config
namespace quarn::cyclopedia {
class TItemPriceStorage;
class TItemTrackingStorage;
} // namespace quarn::cyclopedia
namespace quarn::game {
class TPremiumTimeStorage;
}
namespace quarn::input {
class IGameAction;
}
namespace quarn::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace quarn::gamewindow {

// A forward declaration is enough for the pointers below. Turning such a pointer into a QObject*
// needs the full type, which is why inspectData() has no inline body here.
class TInspectObjectQMLData;

// Two properties are CONSTANT, so QML reads them once and expects no change notice. The category
// list and the model therefore have to stay the same for the controller's lifetime, and new list
// content has to reach the view through the model's own signals.
class TItemInfoDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categories READ categories CONSTANT)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(bool hasItemSelected READ hasItemSelected NOTIFY itemSelectedChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
            enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
            setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)
    Q_PROPERTY(int primaryLootValueSource READ primaryLootValueSource NOTIFY primaryLootValueSourceChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(QObject* inspectData READ inspectData NOTIFY inspectDataChanged)
    Q_PROPERTY(QStringList npcSellData READ npcSellData NOTIFY npcDataChanged)
    Q_PROPERTY(QStringList npcBuyData READ npcBuyData NOTIFY npcDataChanged)
    Q_PROPERTY(QString userDefinedValueString READ userDefinedValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString marketValueString READ marketValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueString READ lootValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueBackgroundUrlSource READ lootValueBackgroundUrlSource NOTIFY lootValueChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)
    Q_PROPERTY(bool canTrackAdditionalItems READ canTrackAdditionalItems NOTIFY trackingChanged)
    Q_PROPERTY(bool isLootBlackWhitelisted READ isLootBlackWhitelisted NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(
        bool canBlackWhitelistAdditionalItems READ canBlackWhitelistAdditionalItems NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged)

public:
    // Both delays are in milliseconds. They are public, so code outside the class can compare them
    // with what inspectionTimer() shows.
    static constexpr int firstInspectionDelayMs = 100;
    static constexpr int inspectionSpacingMs = 500;

    TItemInfoDialogController(std::shared_ptr<appearances::TAppearancesManager> appearancesManager,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<::shared::IClockService> clock,
        QObject* parent = nullptr);
    ~TItemInfoDialogController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> storage);
    TCyclopediaDialogContext currentContext() const override;
    // Narrows the list to one object type and selects it (links from other tabs and game actions).
    void showItemOnly(uint16_t objectTypeId);

    // Refers to the member itself, not to a copy, so changes made through it act on the list that
    // QML shows. The reference must not outlive the controller.
    TAppearanceTypeListModelSortFilterProxy& listModel() { return m_model; }
    uint16_t selectedObjectTypeId() const { return m_selectedObjectTypeId; }
    // The const reference lets a caller look at the timer's state and interval but not start or
    // stop it.
    const QTimer& inspectionTimer() const { return m_inspectionTimer; }

    // Copying the QList copies pointers only, so the caller gets the same category objects that
    // the controller holds.
    QList<QObject*> categories() const { return m_categories; }
    QVariant appearanceTypeListModel();
    // Because 0 means no selection, an object type with id 0 could never count as selected.
    bool hasItemSelected() const { return m_selectedObjectTypeId != 0; }
    bool enableTierAndClassificationSelection() const { return m_enableTierAndClassificationSelection; }
    int indexOfSelectedClassification() const { return m_indexOfSelectedClassification; }
    void setIndexOfSelectedClassification(int index);
    QStringList availableClassifications() const;
    int primaryLootValueSource() const { return m_primaryLootValueSource; }
    bool isPremium() const;
    QObject* inspectData() const;
    QStringList npcSellData() const { return m_npcSellData; }
    QStringList npcBuyData() const { return m_npcBuyData; }
    QString userDefinedValueString() const;
    QString marketValueString() const;
    QString lootValueString() const;
    QString lootValueBackgroundUrlSource() const;
    bool isTracked() const;
    bool canTrackAdditionalItems() const;
    bool isLootBlackWhitelisted() const;
    bool canBlackWhitelistAdditionalItems() const;
    int blackWhiteListType() const;

signals:
    // The type is written with its full namespace because moc records parameter types as spelled,
    // and string-based connections are matched against that text.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void itemSelectedChanged();
    void premiumTimeChanged();
    void primaryLootValueSourceChanged();
    void inspectDataChanged();
    // Notifies both NPC lists at once, so both have to be filled before it is emitted. Otherwise a
    // binding would read one new list beside an old one.
    void npcDataChanged();
    // Four properties depend on this: the user's value, the market value, the loot value and the
    // loot value's background picture.
    void lootValueChanged();
    void trackingChanged();
    void lootBlackWhitelistChanged();
    void disconnectFromControllerRequest();
    void categoryListSelectionRequest(int Index);
    void itemListSelectionRequest(int Index);
    // No member here holds the four button states. The view passes them along with each category,
    // name or classification request, and this signal carries states the other way, from the
    // controller to the buttons.
    void filterOptionsUpdateRequest(bool LevelFilterButtonShouldBeChecked, bool VocationFilterButtonShouldBeChecked,
        bool OneHandFilterButtonShouldBeChecked, bool TwoHandFilterButtonShouldBeChecked);
    void setNameFilterRequest(QString SearchString);
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedClassificationChanged();
    void availableClassificationsChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    // Counterpart of currentContext(): what that method puts into the context is all that this one
    // gets for bringing back an earlier view.
    void restoreContext(quarn::gamewindow::TCyclopediaDialogContext context) override;
    void requestCategorySelect(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons);
    void requestNameSelect(
        QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons);
    // QML passes an int, while the selection is stored in 16 bits. Ids therefore have to lie
    // between 1 and 65535 to name an object type; 65536 cut down to 16 bits would be 0, which
    // means no selection.
    void requestItemSelect(int AppearanceId);
    // Also carries ShowLockerOnly, which the category and name requests lack and for which
    // buildFilter() has no parameter.
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void requestPrimaryLootValueSelect(int PrimaryLootValueSource);
    void requestCustomSaleValue(QString CustomSaleValueText);
    void requestOpenStoreWithPremiumTime();
    void requestItemTracking(bool TrackItem);
    void requestItemBlackWhitelisting(bool BlackWhitelistItem);

private slots:
    void onInspectObjectDataReceived(std::vector<quarn::gamewindow::TInspectObjectData> InspectObjectList,
        quarn::game::EInspectionListWindow ClientWindow);
    void onCharacterConfigurationChanged();
    void onInspectRequestTimeoutReached();

private:
    void giveModelItsDataSources();
    // Const and returning by value: putting a filter together leaves the controller's own members
    // alone, and the result takes effect only where the caller applies it.
    TAppearanceTypeListFilter buildFilter(
        bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons, bool onlyTwoHandWeapons) const;
    TAppearanceTypeListFilterCriterion classificationFilter() const;
    void setClassificationSelection(bool enabled);
    void setClassificationIndex(int index);
    void selectItem(uint16_t objectTypeId);
    void setSelectedObjectTypeId(uint16_t objectTypeId);
    void clearItemData();
    void replaceInspectData(TInspectObjectQMLData* data);
    void fillNpcLists(const std::vector<appearances::TNpcTradeData>& trades);
    void readPrimaryLootValueSource();
    void sendPartyHuntPriceUpdate();

    // These stores have no members of their own in the class, so there are no cached pointers to
    // renew when the session changes. Each accessor returns a shared_ptr, which keeps the store
    // alive while the caller works with it.
    std::shared_ptr<config::TCharacterConfigurationManager> configuration() const;
    bool isConfigurationLoaded() const;
    std::shared_ptr<cyclopedia::TItemPriceStorage> itemPriceStorage() const;
    std::shared_ptr<cyclopedia::TItemTrackingStorage> itemTrackingStorage() const;
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> quickLootLists() const;

    std::shared_ptr<appearances::TAppearancesManager> m_appearancesManager;
    // Held by value and declared after m_appearancesManager. Members are destroyed in reverse
    // order, so the model is gone before the controller gives up its share of the manager.
    TAppearanceTypeListModelSortFilterProxy m_model;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    ::shared::TQtConnectionManager m_connections;
    QTimer m_inspectionTimer;
    QList<QObject*> m_categories;
    int32_t m_primaryLootValueSource = 0;
    uint16_t m_selectedObjectTypeId = 0;
    // Starts as null. A raw pointer does not show that its object was replaced, so QML depends on
    // inspectDataChanged to read it again.
    TInspectObjectQMLData* m_inspectData = nullptr;
    QStringList m_npcSellData;
    QStringList m_npcBuyData;
    std::shared_ptr<::shared::IClockService> m_clock;
    // Declared after m_clock, and members are initialised in declaration order, so an initialiser
    // for this one can already read the clock. It has no default here, so its first value has to
    // come from the constructor.
    int64_t m_lastInspectionRequestMs;
    // -1 lies outside any list index, so the start value cannot be mistaken for the first
    // classification, which would be 0.
    int32_t m_indexOfSelectedClassification = -1;
    bool m_enableTierAndClassificationSelection = false;
    int32_t m_lastCategory = -1;
    QString m_lastName;
};

} // namespace quarn::gamewindow
