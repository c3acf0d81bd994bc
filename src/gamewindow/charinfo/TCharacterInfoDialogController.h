/*
 * Gives QML a single object to bind the page to and sits between that page and the character
 * information storage. A choice of category or page enters through the invokables and slots, and
 * m_currentDataType with m_characterId records what is shown and for whom. Answers come back
 * through onCharacterInfoUpdated or onErrorReceived, each naming its data type, and the build
 * methods fill the data objects and lists that the property getters hand out. Most of the
 * properties share dataModelChanged, so one emission refreshes nearly the whole page.
 */
#pragma once
// The character information page: one character's base data, statistics, deaths and kills, achievements, items,
// outfits, store purchases, equipment and titles, each category asked from the server when it is shown and built
// into QML data objects and models from the session's character information storage. The cyclopedia hosts it as a
// tab; other pages embed it to show a character of their choosing.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/cyclopediatab/ICyclopediaDialogTab.h"
#include "gamewindow/records/TSkillsWidgetEntryUpdater.h"
#include "shared/TQtConnectionManager.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <set>

class QQmlEngine;
class QQuickItem;

namespace quarn::config {
class TClientOptions;
}
namespace quarn::cyclopedia {
class TCharacterInfoStorage;
}
namespace quarn::game {
class IPremiumStatusProvider;
}
namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TAccountInfoQmlData;
class TAchievementInfoController;
class TCharacterBaseQmlInfo;
class TCharacterTitlesInfoQmlData;
class TCombatStatsQmlData;
class TItemSummaryModelSortFilterProxy;
class TOutfitMountSummonSkinsListDataModelSortFilterProxy;
class TStorePurchasesQmlData;

class TCharacterInfoDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(EDialogCategory dialogCategory READ dialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(bool dataIsLoading READ dataIsLoading NOTIFY dataIsLoadingChanged)
    Q_PROPERTY(QObject* characterBaseInfo READ characterBaseInfo NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterStatsFirstBlock READ characterStatsFirstBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterStatsSecondBlock READ characterStatsSecondBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterConcoctionsBlock READ characterConcoctionsBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* accountInfos READ accountInfos NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* combatStats READ combatStats NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterDeaths READ characterDeaths NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterKills READ characterKills NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* achievementsController READ achievementsController CONSTANT)
    Q_PROPERTY(QObject* itemSummary READ itemSummary NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* outfitMountModel READ outfitMountModel NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* storePurchases READ storePurchases NOTIFY dataModelChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY dataModelChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> inspectPlayerList READ inspectPlayerList NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* titlesInfo READ titlesInfo NOTIFY dataModelChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    // The QML side's numbering of the categories. The storage signals use ECharacterInfoDataType,
    // a separate enum, so a value must be translated between the two and never cast.
    enum EDialogCategory {
        StatsMainMenu = 0,
        BattleMainMenu = 1,
        GeneralStats = 2,
        CombatStats = 3,
        Deaths = 4,
        Kills = 5,
        Achievements = 6,
        Items = 7,
        OutfitsMountsSummonSkins = 8,
        StorePurchases = 9,
        InspectCharacter = 10,
        Titles = 11,
    };
    Q_ENUM(EDialogCategory)

    // Deaths and kills come in pages of this many.
    static constexpr uint32_t entriesPerPage = 23;

    TCharacterInfoDialogController(
        QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<config::TClientOptions> clientOptions);
    // Defined in the source file because m_achievements is a unique_ptr to a class only forward
    // declared here, and deleting it needs the full type.
    ~TCharacterInfoDialogController() override;

    // Requests nothing; the page starts at the equipment again.
    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    TCyclopediaDialogContext currentContext() const override;
    // The session's premium time, which the statistics rows read.
    void setPremiumStatusProvider(std::shared_ptr<const game::IPremiumStatusProvider> provider);
    // 0 shows the player's own character; a host sets another one before showing the tab.
    void setCharacterId(uint32_t characterId) { m_characterId = characterId; }
    uint32_t characterId() const { return m_characterId; }
    cyclopedia::ECharacterInfoDataType currentDataType() const { return m_currentDataType; }
    TMessageDialogController& messageBox() { return m_messageBox; }

    // No field holds an EDialogCategory; the stored choice is m_currentDataType.
    EDialogCategory dialogCategory() const;
    // No flag stores this either, so a change in the loading state must be followed by
    // dataIsLoadingChanged, or QML keeps the value it read last.
    bool dataIsLoading() const;
    QObject* characterBaseInfo() const;
    // The caller gets a copy of the list, but the pointers in it still refer to the same row
    // objects, so a row must not be deleted while QML can still use it.
    QList<QObject*> characterStatsFirstBlock() const { return m_characterStatsFirstBlock; }
    QList<QObject*> characterStatsSecondBlock() const { return m_characterStatsSecondBlock; }
    QList<QObject*> characterConcoctionsBlock() const { return m_characterConcoctionsBlock; }
    QObject* accountInfos() const;
    QObject* combatStats() const;
    QList<QObject*> characterDeaths() const { return m_characterDeaths; }
    QList<QObject*> characterKills() const { return m_characterKills; }
    QObject* achievementsController() const;
    // Dereferences without a null check, so m_achievements must exist before the first call.
    TAchievementInfoController& achievements() { return *m_achievements; }
    QObject* itemSummary() const;
    QObject* outfitMountModel() const;
    QObject* storePurchases() const;
    // For deaths and kills the storage's page, else 1.
    int currentPage() const;
    int numberOfPages() const;
    QList<QObject*> inspectPlayerList() const { return m_inspectPlayerList; }
    QObject* titlesInfo() const;
    bool clientSettingSmoothFiltering() const;

    // The enum is spelled with its full namespace because moc records type names as written, and
    // QML and string-based connections look them up by that text.
    Q_INVOKABLE void setDialogCategory(quarn::gamewindow::TCharacterInfoDialogController::EDialogCategory category);
    Q_INVOKABLE void openStoreWithXpBoostCategory();
    Q_INVOKABLE void openBlessingsDialog();
    Q_INVOKABLE void openItemInformation(int TypeID);
    Q_INVOKABLE void previousPaginatedPage();
    Q_INVOKABLE void nextPaginatedPage();
    // The number alone does not tell an outfit from a mount or a summon skin, so the flags say
    // which it is. Three bools in a row can be swapped without the compiler noticing.
    Q_INVOKABLE void openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin);
    Q_INVOKABLE void resetCharacterTitle();
    Q_INVOKABLE void showContextMenuForCharacterTitleID(uint CharacerTitleId);
    Q_INVOKABLE void openSkillWheelDialog();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> GameAction);
    void dialogCategoryChanged();
    void dataIsLoadingChanged();
    // Serves the page numbers as well as the data objects. New objects have to be in place before
    // it is emitted, since QML reads the getters again at once.
    void dataModelChanged();
    // Neither this signal nor the two after it carries an argument; a receiver that needs the
    // character reads characterId().
    void errorLoadingCharacter();
    void noPermissionsToViewCharacter();
    void noPermissionsToInspectCharacter();

public slots:
    // Shares its name with the override below, so a connection by member pointer has to pick one
    // with qOverload.
    void showDialogTab(quarn::cyclopedia::ECharacterInfoDataType Category);
    void showDialogTab() override;
    void hideDialogTab() override;
    // Another tab's context is logged and ignored.
    void restoreContext(quarn::gamewindow::TCyclopediaDialogContext context) override;

private slots:
    // DataType need not equal m_currentDataType, because the player can change category before an
    // answer arrives.
    void onCharacterInfoUpdated(quarn::cyclopedia::ECharacterInfoDataType DataType);
    void onErrorReceived(
        quarn::cyclopedia::ECharacterInfoDataType DataType, quarn::cyclopedia::ECharacterInfoErrorType ErrorType);
    void onErrorMessageOkClicked();

private:
    // Returned by value, so a caller that keeps the result keeps the storage alive even if the
    // session is replaced meanwhile.
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> storage() const;
    void switchToDataType(cyclopedia::ECharacterInfoDataType type, bool force);
    // At entriesPerPage of 23, 50 deaths take three pages, the last holding 4.
    void requestPage(cyclopedia::ECharacterInfoDataType type, int page);
    void clearDataOfTypes(const std::set<cyclopedia::ECharacterInfoDataType>& types);
    void buildBaseInformation();
    void buildGeneralStatistics();
    void buildAccountInformation();
    void buildCombatStatistics();
    void buildDeaths();
    void buildKills();
    void buildItemSummary();
    void buildOutfits();
    void buildStorePurchases();
    void buildInspection();
    void buildTitles();
    // Takes the block by reference so that either statistics list can be filled by the same code;
    // the order of the calls is the order of the rows.
    void appendValueRow(QList<QObject*>& block, int kind);
    void hideStaminaRowOfTournamentCharacter();
    // The id must fit in eight bits, while the context menu call takes a uint: 256 would arrive as
    // 0, which the titles page treats as no title.
    void setCharacterTitle(uint8_t titleId);
    void showError(const char* messageId);

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    // The page shown first is the menu's first, the general statistics: the menu offers no inspection, and a server
    // that keeps a character's equipment to itself would greet the page with an error it never asked for.
    static constexpr cyclopedia::ECharacterInfoDataType firstDataType
        = cyclopedia::ECharacterInfoDataType::GENERAL_STATS;
    cyclopedia::ECharacterInfoDataType m_currentDataType = firstDataType;
    TSkillsWidgetEntryUpdater m_rowUpdater;
    // Exposed through a CONSTANT property that QML does not watch for changes, so the object must
    // stay the same for the controller's whole life.
    std::unique_ptr<TAchievementInfoController> m_achievements;
    TMessageDialogController m_messageBox;
    // onErrorMessageOkClicked takes no argument, so this is where it can learn which error the box
    // reported.
    cyclopedia::ECharacterInfoErrorType m_lastError = cyclopedia::ECharacterInfoErrorType::NO_ERROR;
    // setCharacterId only stores the number; it neither requests data nor emits a signal, so a
    // page already open does not follow by itself.
    uint32_t m_characterId = 0;
    // This and the raw pointers below start null, so QML bindings must cope with null. A pointer
    // has to be reset when its object is deleted, or its getter hands out a dead object.
    TCharacterBaseQmlInfo* m_characterBaseInfo = nullptr;
    TAccountInfoQmlData* m_accountInfos = nullptr;
    TCombatStatsQmlData* m_combatStats = nullptr;
    TItemSummaryModelSortFilterProxy* m_itemSummary = nullptr;
    TOutfitMountSummonSkinsListDataModelSortFilterProxy* m_outfitMountModel = nullptr;
    TStorePurchasesQmlData* m_storePurchases = nullptr;
    TCharacterTitlesInfoQmlData* m_titlesInfo = nullptr;
    // Clearing one of these lists drops only the pointers; the objects need deleting separately or
    // through their parent.
    QList<QObject*> m_characterStatsFirstBlock;
    QList<QObject*> m_characterStatsSecondBlock;
    QList<QObject*> m_characterConcoctionsBlock;
    QList<QObject*> m_characterDeaths;
    QList<QObject*> m_characterKills;
    QList<QObject*> m_inspectPlayerList;
};

} // namespace quarn::gamewindow
