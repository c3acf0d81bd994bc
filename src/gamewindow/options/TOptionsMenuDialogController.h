/*
 * Declares the controller that QML binds to for the options dialog. QML reads state through
 * properties without a WRITE part and changes it by calling slots; the NOTIFY signals tell the
 * bindings to read again. An import of all options takes two steps, with the file name kept here
 * until the player confirms. Game actions arrive and leave as shared pointers, and the session
 * held here decides whether the dialog counts as in game.
 */
#pragma once
// The options dialog: a menu of option categories beside the page of the chosen one. The pages
// copy their values out of the client options when the dialog opens and write them back on
// apply; the dialog also resets pages to the defaults, exports and imports the player's
// options and minimap as archives, and runs the buttons of the help page.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace systemsurvey {
class TSlidingFPSCounter;
}

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}

namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::minimap {
class TMinimapDiskIO;
class TMinimapTileStorage;
} // namespace quarn::minimap

namespace quarn::game {
class IGameSession;
class TSpellInfoStorage;
} // namespace quarn::game

namespace quarn::config {
class TActionBarsQMLOptionsPage;
class TBattleSoundsQMLOptionsPage;
class TButtonBarQMLOptionsPage;
class TClientOptions;
class TConsoleQMLOptionsPage;
class TControlsQMLOptionsPage;
class TEffectsQMLOptionsPage;
class TGameWindowQMLOptionsPage;
class TGameplayQMLOptionsPage;
class TGraphicsQMLOptionsPage;
class THotkeysQMLOptionsPage;
class THudQMLOptionsPage;
class TInterfaceQMLOptionsPage;
class TMiscQMLOptionsPage;
class TOptionPageQMLWrapperBase;
class TScreenshotsQMLOptionsPage;
class TSoundQMLOptionsPage;
class TTournamentQMLOptionsPage;
class TUISoundsQMLOptionsPage;
} // namespace quarn::config

namespace quarn::gamewindow {

class TAboutDialogController;
class TMessageDialogController;

// Q_OBJECT makes moc generate the tables in which QML looks up members by name at run time.
// Renaming a property, slot or enum value therefore still compiles, while QML that uses the old
// name stops working.
class TOptionsMenuDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showAdvancedOptions READ showAdvancedOptions NOTIFY showAdvancedOptionsChanged)
    Q_PROPERTY(bool isInGame READ isInGame NOTIFY gameSessionChanged)
    Q_PROPERTY(EDialogCategories dialogCategory READ dialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(QObject* actionBarsOptions READ actionBarsOptions CONSTANT)
    Q_PROPERTY(QObject* buttonBarOptions READ buttonBarOptions CONSTANT)
    Q_PROPERTY(QObject* consoleOptions READ consoleOptions CONSTANT)
    Q_PROPERTY(QObject* interfaceOptions READ interfaceOptions CONSTANT)
    Q_PROPERTY(QObject* gameWindowOptions READ gameWindowOptions CONSTANT)
    Q_PROPERTY(QObject* hudOptions READ hudOptions CONSTANT)
    Q_PROPERTY(QObject* miscOptions READ miscOptions CONSTANT)
    Q_PROPERTY(QObject* gameplayOptions READ gameplayOptions CONSTANT)
    Q_PROPERTY(QObject* graphicsOptions READ graphicsOptions CONSTANT)
    Q_PROPERTY(QObject* effectsOptions READ effectsOptions CONSTANT)
    Q_PROPERTY(QObject* hotkeyOptions READ hotkeyOptions CONSTANT)
    Q_PROPERTY(QObject* controlsOptions READ controlsOptions CONSTANT)
    Q_PROPERTY(QObject* screenshotsOptions READ screenshotsOptions CONSTANT)
    Q_PROPERTY(QObject* tournamentOptions READ tournamentOptions CONSTANT)
    Q_PROPERTY(QObject* soundOptions READ soundOptions CONSTANT)
    Q_PROPERTY(QObject* battleSoundsOptions READ battleSoundsOptions CONSTANT)
    Q_PROPERTY(QObject* uiSoundsOptions READ uiSoundsOptions CONSTANT)

public:
    // The numbers are fixed, so adding a category at the end leaves the others unchanged for code
    // that passes them as int. 0 means that no category has been chosen yet; the categories proper
    // run from 1 to 21.
    enum EDialogCategories {
        NoCategoryInitialState = 0,
        Basic = 1,
        Controls = 2,
        DefaultHotkeys = 3,
        ActionButtonsHotkeys = 4,
        CustomHotkeys = 5,
        Interface = 6,
        HUD = 7,
        Console = 8,
        GameWindow = 9,
        ActionBars = 10,
        Graphics = 11,
        Effects = 12,
        Misc = 13,
        Gameplay = 14,
        Help = 15,
        Screenshots = 16,
        Tournament = 17,
        ButtonBar = 18,
        Sound = 19,
        BattleSounds = 20,
        UISounds = 21,
    };
    Q_ENUM(EDialogCategories)

    // The spell storage is not owned and must outlive the controller.
    TOptionsMenuDialogController(std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<::systemsurvey::TSlidingFPSCounter> frameRateCounter,
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
        std::shared_ptr<minimap::TMinimapDiskIO> minimapDiskIO,
        std::shared_ptr<minimap::TMinimapTileStorage> minimapTileStorage, game::TSpellInfoStorage* spellInfoStorage,
        QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    // Has to be defined where the page and dialog types are complete: a unique_ptr cannot delete
    // an object whose class is only forward declared, as they are in this header.
    ~TOptionsMenuDialogController() override;

    // The action bar that a bar's show option shows, from the action bars' own table; the apply clears the bars the
    // player marked through it.
    void setActionBarOfShowOption(std::function<uint8_t(int optionId)> actionBarOfShowOption);

    void createQmlItem() override;
    // Also closes the dialog's own message boxes (the notices of an "ok" stay) and saves the options file.
    void close() override;

    bool showAdvancedOptions() const;
    // Derived from the session pointer instead of a separate flag, so the two cannot disagree:
    // null reads false, anything else true. The property's NOTIFY signal is gameSessionChanged, so
    // a session change without that signal leaves QML with the old answer.
    bool isInGame() const { return m_gameSession != nullptr; }
    EDialogCategories dialogCategory() const { return m_dialogCategory; }
    QString currentFrameRate() const;

    // The page properties are CONSTANT, so QML does not expect the pointer to change. A page may
    // change its contents but must not be replaced by a new object while QML is bound to it. The
    // controller keeps ownership, so callers must not delete the result.
    QObject* actionBarsOptions() const;
    QObject* buttonBarOptions() const;
    QObject* consoleOptions() const;
    QObject* interfaceOptions() const;
    QObject* gameWindowOptions() const;
    QObject* hudOptions() const;
    QObject* miscOptions() const;
    QObject* gameplayOptions() const;
    QObject* graphicsOptions() const;
    QObject* effectsOptions() const;
    QObject* hotkeyOptions() const;
    QObject* controlsOptions() const;
    QObject* screenshotsOptions() const;
    QObject* tournamentOptions() const;
    QObject* soundOptions() const;
    QObject* battleSoundsOptions() const;
    QObject* uiSoundsOptions() const;

    // Called with every frame.
    void updateCurrentFrameRate();
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    // These getters dereference a unique_ptr, so the dialog must exist before the call, and the
    // reference is valid only while the controller keeps that dialog. They are const yet give a
    // changeable dialog, because a const unique_ptr does not make its target const.
    TAboutDialogController& aboutDialog() const { return *m_aboutDialog; }
    TMessageDialogController& ruleViolationHelpDialog() const { return *m_ruleViolationHelpDialog; }
    TMessageDialogController& restartRequiredDialog() const { return *m_restartRequiredDialog; }
    TMessageDialogController& rotationKeyWarningDialog() const { return *m_rotationKeyWarningDialog; }
    TMessageDialogController& resetPageConfirmationDialog() const { return *m_resetPageConfirmationDialog; }
    TMessageDialogController& resetAllConfirmationDialog() const { return *m_resetAllConfirmationDialog; }
    TMessageDialogController& fileResultDialog() const { return *m_fileResultDialog; }
    TMessageDialogController& importConfirmationDialog() const { return *m_importConfirmationDialog; }

signals:
    void showAdvancedOptionsChanged();
    void gameSessionChanged();
    void dialogCategoryChanged();
    void frameRateChanged();
    // moc records the parameter type as written, so string-based connections have to use the same
    // full quarn::input spelling. The shared pointer keeps the action alive for a receiver that
    // takes its own copy.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void standAloneClientConfigImportRequest(QString ConfigFile);
    void standAloneClientMinimapImportRequest(QString AutomapDirectory);
    void flashClientMinimapImportRequest(QString MinimapExportFile);

public slots:
    // The property has no WRITE part, so QML calls this slot instead of assigning to
    // dialogCategory.
    void setDialogCategory(quarn::gamewindow::TOptionsMenuDialogController::EDialogCategories category);
    void setShowAdvancedOptions(bool show);
    void requestResetCurrentPageToDefault();
    void requestResetAllOptionsToDefault();
    void cancelButtonClicked();
    void applyButtonClicked();
    void okButtonClicked();
    void activateLensehelp();
    void openHelpChannel();
    void showRuleViolationsText();
    void showAboutDialog();
    void openManuelUrl();
    void openFaqUrl();
    void showCompendium();
    void showImportStandaloneConfigDialog();
    void showImportStandaloneMinimapDialog();
    void showImportFlashMinimapDialog();
    void requestExportAllOptions(QString OutputFilename);
    void requestImportAllOptions(QString InputFilename);
    void requestExportMinimap(QString OutputFilename);
    void openScreenshotDirectory();
    void resetCurrentPageToDefault();
    void resetAllOptionsToDefault();
    // Runs the confirmed import of the pending archive.
    void importAllOptions();
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private slots:
    void processAndPublishGameActions(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onControlOptionsChanged();

private:
    // The pages in page order.
    std::vector<config::TOptionPageQMLWrapperBase*> pages() const;
    // The pages hold copies, so loading again replaces edits that have not been applied yet.
    void loadPagesFromClientOptions();
    void exportArchive(const QString& url, bool allOptions);
    void showFileResult(const char* captionId, const QString& text);
    // The type is a plain int, so the compiler does not check that the number names a known
    // action.
    void publishSimple(int type);

    // Fields are created in this order and destroyed in reverse. The shared services come first,
    // so they are in place before the dialogs and pages are made and are released after them. Keep
    // that order when adding a field that depends on one of them.
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<::systemsurvey::TSlidingFPSCounter> m_frameRateCounter;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<minimap::TMinimapDiskIO> m_minimapDiskIO;
    std::shared_ptr<minimap::TMinimapTileStorage> m_minimapTileStorage;
    // The unique_ptr is the owner, even if a dialog also has this controller as its Qt parent.
    // Fields are destroyed before the QObject base, and a deleted child leaves its parent's list,
    // so the base does not delete it a second time.
    std::unique_ptr<TMessageDialogController> m_ruleViolationHelpDialog;
    std::unique_ptr<TMessageDialogController> m_restartRequiredDialog;
    std::unique_ptr<TMessageDialogController> m_rotationKeyWarningDialog;
    std::unique_ptr<TMessageDialogController> m_resetPageConfirmationDialog;
    std::unique_ptr<TMessageDialogController> m_resetAllConfirmationDialog;
    std::unique_ptr<TMessageDialogController> m_fileResultDialog;
    std::unique_ptr<TMessageDialogController> m_importConfirmationDialog;
    std::unique_ptr<TAboutDialogController> m_aboutDialog;
    std::unique_ptr<config::TActionBarsQMLOptionsPage> m_actionBarsOptions;
    std::unique_ptr<config::TButtonBarQMLOptionsPage> m_buttonBarOptions;
    std::unique_ptr<config::TConsoleQMLOptionsPage> m_consoleOptions;
    std::unique_ptr<config::TInterfaceQMLOptionsPage> m_interfaceOptions;
    std::unique_ptr<config::TGameWindowQMLOptionsPage> m_gameWindowOptions;
    std::unique_ptr<config::THudQMLOptionsPage> m_hudOptions;
    std::unique_ptr<config::TMiscQMLOptionsPage> m_miscOptions;
    std::unique_ptr<config::TGameplayQMLOptionsPage> m_gameplayOptions;
    std::unique_ptr<config::TGraphicsQMLOptionsPage> m_graphicsOptions;
    std::unique_ptr<config::TEffectsQMLOptionsPage> m_effectsOptions;
    std::unique_ptr<config::THotkeysQMLOptionsPage> m_hotkeyOptions;
    // Empty until setActionBarOfShowOption supplies it. Calling an empty std::function throws
    // std::bad_function_call, so it has to be set or tested before use.
    std::function<uint8_t(int optionId)> m_actionBarOfShowOption;
    std::unique_ptr<config::TControlsQMLOptionsPage> m_controlsOptions;
    std::unique_ptr<config::TScreenshotsQMLOptionsPage> m_screenshotsOptions;
    std::unique_ptr<config::TTournamentQMLOptionsPage> m_tournamentOptions;
    std::unique_ptr<config::TSoundQMLOptionsPage> m_soundOptions;
    std::unique_ptr<config::TBattleSoundsQMLOptionsPage> m_battleSoundsOptions;
    std::unique_ptr<config::TUISoundsQMLOptionsPage> m_uiSoundsOptions;
    EDialogCategories m_dialogCategory = NoCategoryInitialState;
    // Kept as a number, while the property hands QML a text; 0.0 until the first update.
    double m_currentFrameRate = 0.0;
    bool m_hiddenForObjectPicking = false;
    // Links the two steps of an import: requestImportAllOptions receives the file name, but
    // importAllOptions runs after the confirmation and takes no argument, so the name has to stay
    // here in between.
    QString m_pendingImportFile;
    // The shared pointer keeps the session alive, so it has to be set back to null when the game
    // ends; otherwise isInGame stays true.
    std::shared_ptr<game::IGameSession> m_gameSession;
};

} // namespace quarn::gamewindow
