/*
 * Runs the options dialog around one shared client options object and a set of pages that hold
 * editable copies of its values. Opening the dialog loads the pages from the options, the player
 * edits the pages, and applying copies them back into the options. Closing writes the options to
 * their JSON file, so an apply must come before the close for edits to last. Resets change the
 * pages and wait for an apply like any other edit, while export and import work on the files on
 * disk and therefore have to bring memory and disk into step first. Game actions enter through
 * handleGameAction and leave through the publishGameAction signal, some of them hiding the dialog
 * on the way.
 */
#include "gamewindow/options/TOptionsMenuDialogController.h"

#include "chat/TGameActionChatChannel.h"
#include "chat/THelpChannelIdentifier.h"
#include "config/ConfigBackupFiles.h"
#include "config/TActionBarsQMLOptionsPage.h"
#include "config/TBattleSoundsQMLOptionsPage.h"
#include "config/TButtonBarQMLOptionsPage.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "config/TConfigBackupReader.h"
#include "config/TConfigBackupWriter.h"
#include "config/TConsoleQMLOptionsPage.h"
#include "config/TControlsQMLOptionsPage.h"
#include "config/TEffectsQMLOptionsPage.h"
#include "config/TGameWindowQMLOptionsPage.h"
#include "config/TGameplayQMLOptionsPage.h"
#include "config/TGraphicsQMLOptionsPage.h"
#include "config/THudQMLOptionsPage.h"
#include "config/TInterfaceQMLOptionsPage.h"
#include "config/TMiscQMLOptionsPage.h"
#include "config/TScreenshotsQMLOptionsPage.h"
#include "config/TSoundQMLOptionsPage.h"
#include "config/TTournamentQMLOptionsPage.h"
#include "config/TUISoundsQMLOptionsPage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/options/TAboutDialogController.h"
#include "gamewindow/options/THotkeysQMLOptionsPage.h"
#include "input/TGameActionOpenNewsDialog.h"
#include "input/TGameActionOpenOptionsMenuDialog.h"
#include "input/TGameActionSimple.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapTileStorage.h"
#include "reporting/TSlidingFPSCounter.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QFileDialog>
#include <QQuickItem>
#include <QScopeGuard>
#include <QUrl>

#include <initializer_list>

namespace quarn::gamewindow {

namespace {
const QUrl optionsDialogUrl(QStringLiteral("qrc:/qml/OptionsMenuDialog.qml"));
const QStringList archiveTopDirectories { QStringLiteral("conf"), QStringLiteral("characterdata"),
    QStringLiteral("minimap") };

using EOption = config::EClientOption;

QString localPathOf(const QString& fileUrl)
{
    return QUrl(fileUrl, QUrl::TolerantMode).toLocalFile();
}

std::unique_ptr<TMessageDialogController> makeMessageDialog(QQmlEngine* engine, QQuickItem* parentItem)
{
    // None of the slots connected to acceptClicked closes its message box, so closeOnButtonClick
    // has to do it.
    auto dialog = std::make_unique<TMessageDialogController>(engine, parentItem, nullptr);
    dialog->closeOnButtonClick = true;
    return dialog;
}

// Sets the named properties of `page` to their values in the default options, leaving the page's other values.
template <class Page> void resetPropertiesToDefault(Page& page, std::initializer_list<const char*> names)
{
    // A temporary page of the same type is loaded with the defaults and serves as the source of
    // the values, so Page has to be default constructible. The values travel through Qt's property
    // system, where a name that matches no declared property fails at run time without a compile
    // error. Keep the strings in step with the page's Q_PROPERTY names.
    Page defaults;
    defaults.loadFromClientOptions(config::getDefaultClientOptions());
    for (const char* name : names)
        page.setProperty(name, defaults.property(name));
    // Announces the whole batch once more at the end; for the controls page this signal also runs
    // onControlOptionsChanged.
    emit page.changed();
}
} // namespace

// The spell storage arrives as a raw pointer that nobody here deletes, so it must not be null and
// has to outlive the controller. The about dialog takes the file system helper from the member
// because the parameter has already been moved from; for this the member must be declared before
// the dialog in the class, since members are initialized in declaration order.
TOptionsMenuDialogController::TOptionsMenuDialogController(std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<::systemsurvey::TSlidingFPSCounter> frameRateCounter,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<input::TEventFilterManager> eventFilterManager,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    std::shared_ptr<minimap::TMinimapDiskIO> minimapDiskIO,
    std::shared_ptr<minimap::TMinimapTileStorage> minimapTileStorage, game::TSpellInfoStorage* spellInfoStorage,
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_clientOptions(std::move(clientOptions))
    , m_frameRateCounter(std::move(frameRateCounter))
    , m_fileSystemHelper(std::move(fileSystemHelper))
    , m_minimapDiskIO(std::move(minimapDiskIO))
    , m_minimapTileStorage(std::move(minimapTileStorage))
    , m_ruleViolationHelpDialog(makeMessageDialog(engine, parentItem))
    , m_restartRequiredDialog(makeMessageDialog(engine, parentItem))
    , m_rotationKeyWarningDialog(makeMessageDialog(engine, parentItem))
    , m_resetPageConfirmationDialog(makeMessageDialog(engine, parentItem))
    , m_resetAllConfirmationDialog(makeMessageDialog(engine, parentItem))
    , m_fileResultDialog(makeMessageDialog(engine, parentItem))
    , m_importConfirmationDialog(makeMessageDialog(engine, parentItem))
    , m_aboutDialog(std::make_unique<TAboutDialogController>(engine, parentItem, m_fileSystemHelper))
    , m_actionBarsOptions(std::make_unique<config::TActionBarsQMLOptionsPage>())
    , m_buttonBarOptions(std::make_unique<config::TButtonBarQMLOptionsPage>())
    , m_consoleOptions(std::make_unique<config::TConsoleQMLOptionsPage>())
    , m_interfaceOptions(std::make_unique<config::TInterfaceQMLOptionsPage>())
    , m_gameWindowOptions(std::make_unique<config::TGameWindowQMLOptionsPage>())
    , m_hudOptions(std::make_unique<config::THudQMLOptionsPage>())
    , m_miscOptions(std::make_unique<config::TMiscQMLOptionsPage>())
    , m_gameplayOptions(std::make_unique<config::TGameplayQMLOptionsPage>())
    , m_graphicsOptions(std::make_unique<config::TGraphicsQMLOptionsPage>())
    , m_effectsOptions(std::make_unique<config::TEffectsQMLOptionsPage>())
    // The page keeps the spell storage without owning it.
    , m_hotkeyOptions(std::make_unique<config::THotkeysQMLOptionsPage>(engine, parentItem,
          std::shared_ptr<game::TSpellInfoStorage>(std::shared_ptr<game::TSpellInfoStorage>(), spellInfoStorage),
          std::move(eventFilterManager), std::move(appearanceInstanceFactory)))
    , m_controlsOptions(std::make_unique<config::TControlsQMLOptionsPage>())
    , m_screenshotsOptions(std::make_unique<config::TScreenshotsQMLOptionsPage>())
    , m_tournamentOptions(std::make_unique<config::TTournamentQMLOptionsPage>())
    , m_soundOptions(std::make_unique<config::TSoundQMLOptionsPage>())
    , m_battleSoundsOptions(std::make_unique<config::TBattleSoundsQMLOptionsPage>())
    , m_uiSoundsOptions(std::make_unique<config::TUISoundsQMLOptionsPage>())
{
    // The reset and import slots run from these confirmations, not from the request methods, which
    // merely show the question. Dismissing a question without accepting it changes no option.
    connect(m_resetPageConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TOptionsMenuDialogController::resetCurrentPageToDefault);
    connect(m_resetAllConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TOptionsMenuDialogController::resetAllOptionsToDefault);
    connect(m_importConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TOptionsMenuDialogController::importAllOptions);
    connect(m_aboutDialog.get(), &TAboutDialogController::publishGameAction, this,
        &TOptionsMenuDialogController::publishGameAction);
    // Unlike the about dialog's actions, those of the hotkeys page take a detour through
    // processAndPublishGameActions, which may have to hide this dialog before the action goes out.
    connect(m_hotkeyOptions.get(), &config::THotkeysQMLOptionsPage::publishGameAction, this,
        &TOptionsMenuDialogController::processAndPublishGameActions);
    // Keeps the hotkeys page informed while the player is still editing the controls page, without
    // waiting for an apply.
    connect(m_controlsOptions.get(), &config::TControlsQMLOptionsPage::changed, this,
        &TOptionsMenuDialogController::onControlOptionsChanged);
}

// Defined here because destroying the page and dialog pointers needs the complete types that the
// includes above provide.
TOptionsMenuDialogController::~TOptionsMenuDialogController() = default;

// Supplies the translation from the option that shows an action bar to the number the hotkeys page
// knows that bar by. Until it is set, applyButtonClicked removes no bar's assignments.
void TOptionsMenuDialogController::setActionBarOfShowOption(std::function<uint8_t(int optionId)> actionBarOfShowOption)
{
    m_actionBarOfShowOption = std::move(actionBarOfShowOption);
}

void TOptionsMenuDialogController::createQmlItem()
{
    createQmlItemFromUrl(optionsDialogUrl);
}

// Shared end of ok, cancel and a session change. Apart from a full export, this is where the
// options reach the disk: applyButtonClicked changes them in memory only. After a cancel the file
// is written too, but the unapplied edits are still confined to the pages and so do not get into
// it.
void TOptionsMenuDialogController::close()
{
    TDialogControllerBase::close();
    // The restart notice and the rotation warning stay: they tell what an "ok" did after the dialog has gone.
    for (TMessageDialogController* dialog : { m_ruleViolationHelpDialog.get(), m_resetPageConfirmationDialog.get(),
             m_resetAllConfirmationDialog.get(), m_fileResultDialog.get(), m_importConfirmationDialog.get() })
        dialog->close();
    m_aboutDialog->close();
    m_hotkeyOptions->closeDialogs();
    if (m_clientOptions)
        m_clientOptions->saveToJsonFile();
}

// Reads the option itself rather than a copy, and counts as off when there are no client options.
bool TOptionsMenuDialogController::showAdvancedOptions() const
{
    return m_clientOptions && m_clientOptions->getBoolOption(EOption::OptionsShowAdvanced);
}

QString TOptionsMenuDialogController::currentFrameRate() const
{
    // Fixed notation with two decimals: 59.987 is shown as "59.99".
    return QString::number(m_currentFrameRate, 'f', 2);
}

// This getter and the ones after it hand out the page as a plain QObject; the page still belongs
// to the controller and lives as long as it does.
QObject* TOptionsMenuDialogController::actionBarsOptions() const
{
    return m_actionBarsOptions.get();
}
QObject* TOptionsMenuDialogController::buttonBarOptions() const
{
    return m_buttonBarOptions.get();
}
QObject* TOptionsMenuDialogController::consoleOptions() const
{
    return m_consoleOptions.get();
}
QObject* TOptionsMenuDialogController::interfaceOptions() const
{
    return m_interfaceOptions.get();
}
QObject* TOptionsMenuDialogController::gameWindowOptions() const
{
    return m_gameWindowOptions.get();
}
QObject* TOptionsMenuDialogController::hudOptions() const
{
    return m_hudOptions.get();
}
QObject* TOptionsMenuDialogController::miscOptions() const
{
    return m_miscOptions.get();
}
QObject* TOptionsMenuDialogController::gameplayOptions() const
{
    return m_gameplayOptions.get();
}
QObject* TOptionsMenuDialogController::graphicsOptions() const
{
    return m_graphicsOptions.get();
}
QObject* TOptionsMenuDialogController::effectsOptions() const
{
    return m_effectsOptions.get();
}
QObject* TOptionsMenuDialogController::hotkeyOptions() const
{
    return m_hotkeyOptions.get();
}
QObject* TOptionsMenuDialogController::controlsOptions() const
{
    return m_controlsOptions.get();
}
QObject* TOptionsMenuDialogController::screenshotsOptions() const
{
    return m_screenshotsOptions.get();
}
QObject* TOptionsMenuDialogController::tournamentOptions() const
{
    return m_tournamentOptions.get();
}
QObject* TOptionsMenuDialogController::soundOptions() const
{
    return m_soundOptions.get();
}
QObject* TOptionsMenuDialogController::battleSoundsOptions() const
{
    return m_battleSoundsOptions.get();
}
QObject* TOptionsMenuDialogController::uiSoundsOptions() const
{
    return m_uiSoundsOptions.get();
}

// The one list that loading and applying walk through. A new page has to be added here, or it
// would neither receive the stored values nor write its own back. Pages save in this order, so if
// two of them write the same option, the later one wins.
std::vector<config::TOptionPageQMLWrapperBase*> TOptionsMenuDialogController::pages() const
{
    return { m_actionBarsOptions.get(), m_buttonBarOptions.get(), m_consoleOptions.get(), m_interfaceOptions.get(),
        m_gameWindowOptions.get(), m_hudOptions.get(), m_miscOptions.get(), m_gameplayOptions.get(),
        m_graphicsOptions.get(), m_effectsOptions.get(), m_hotkeyOptions.get(), m_controlsOptions.get(),
        m_screenshotsOptions.get(), m_tournamentOptions.get(), m_soundOptions.get(), m_battleSoundsOptions.get(),
        m_uiSoundsOptions.get() };
}

// Overwrites whatever the pages hold, including edits that were not applied. This is how edits
// left over from a cancelled dialog disappear at the next opening.
void TOptionsMenuDialogController::loadPagesFromClientOptions()
{
    if (!m_clientOptions)
        return;
    for (config::TOptionPageQMLWrapperBase* page : pages())
        page->loadFromClientOptions(*m_clientOptions);
}

void TOptionsMenuDialogController::updateCurrentFrameRate()
{
    if (!m_frameRateCounter)
        return;
    const double frameRate = m_frameRateCounter->framesPerSecond();
    // The unrounded rates are compared, so the signal is sent for a real change only and an
    // unchanged rate causes no update of the bindings.
    if (frameRate == m_currentFrameRate)
        return;
    m_currentFrameRate = frameRate;
    emit frameRateChanged();
}

// Closes first, so the dialog and its message boxes do not carry over into another session. A null
// session is accepted; the methods that use it check for that.
void TOptionsMenuDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    close();
    m_gameSession = std::move(session);
    emit gameSessionChanged();
}

void TOptionsMenuDialogController::setDialogCategory(EDialogCategories category)
{
    // Choosing the current category again does nothing at all, so the hotkeys page is not told its
    // mode a second time either.
    if (category == m_dialogCategory)
        return;
    m_dialogCategory = category;
    // The three hotkey categories share one page that differs by mode. The subtraction relies on
    // them being consecutive and in the order of EHotkeyMode: DefaultHotkeys gives 0, the next one
    // 1 and CustomHotkeys 2. Inserting a category between them would select wrong modes.
    if (category >= DefaultHotkeys && category <= CustomHotkeys)
        m_hotkeyOptions->setHotkeyMode(
            static_cast<config::THotkeysQMLOptionsPage::EHotkeyMode>(category - DefaultHotkeys));
    emit dialogCategoryChanged();
}

// Goes straight into the client options instead of through a page, so it takes effect without an
// apply and a cancel does not undo it. The dialog then jumps to the first category of the chosen
// view, as the one shown before may not belong to it.
void TOptionsMenuDialogController::setShowAdvancedOptions(bool show)
{
    if (!m_clientOptions || show == m_clientOptions->getBoolOption(EOption::OptionsShowAdvanced))
        return;
    m_clientOptions->setBoolOption(EOption::OptionsShowAdvanced, show);
    setDialogCategory(m_clientOptions->getBoolOption(EOption::OptionsShowAdvanced) ? Controls : Basic);
    emit showAdvancedOptionsChanged();
}

void TOptionsMenuDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // Brings back the dialog that processAndPublishGameActions hid. The flag and the visibility
    // are both checked, so this action does not open a dialog that was closed in the ordinary way.
    if (pGameAction->getType() == 79 && m_hiddenForObjectPicking && getQmlItem() && !getQmlItem()->isVisible()) {
        show();
        m_hiddenForObjectPicking = false;
    } else if (pGameAction->getType() == 81) {
        // If the action is of another class the cast gives null, and the dialog opens as if the
        // hotkeys had not been asked for.
        const auto* open = dynamic_cast<const input::TGameActionOpenOptionsMenuDialog*>(pGameAction.get());
        const bool hotkeys = open && open->getShowHotkeys();
        const bool advanced = showAdvancedOptions();
        // The view decides where the dialog starts: asked for hotkeys, the advanced view opens
        // CustomHotkeys and the basic view DefaultHotkeys; otherwise it is Controls or Basic.
        setDialogCategory(hotkeys ? (advanced ? CustomHotkeys : DefaultHotkeys) : (advanced ? Controls : Basic));
        // The pages are filled before the item is created and shown, so the player sees the stored
        // values from the start.
        loadPagesFromClientOptions();
        createQmlItem();
        show();
    }
    // The hotkeys page gets the action in each case, also after one of the branches above has
    // handled it, because its object dialog may be waiting for it.
    m_hotkeyOptions->handleGameAction(pGameAction);
}

void TOptionsMenuDialogController::processAndPublishGameActions(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The dialog hides before the action is published, so it is already out of the way when the
    // receivers react. The flag records that this was a temporary hide, which handleGameAction
    // later reverses.
    if (pGameAction && pGameAction->getType() == 77) {
        hide();
        m_hiddenForObjectPicking = true;
    }
    emit publishGameAction(pGameAction);
}

void TOptionsMenuDialogController::onControlOptionsChanged()
{
    // The three arguments are plain bools in the order alt, ctrl, shift; the compiler would not
    // notice a swap.
    m_hotkeyOptions->setRotationModifiers(
        m_controlsOptions->rotateWithAlt(), m_controlsOptions->rotateWithCtrl(), m_controlsOptions->rotateWithShift());
}

// Works in two halves: first the pages are compared with the options still in force, then the
// pages are saved over them. Any check that needs the old value must stay above the final loop,
// because afterwards both sides would be equal. The dialog stays open, and nothing is written to
// disk here.
void TOptionsMenuDialogController::applyButtonClicked()
{
    const bool allowInspection = m_gameplayOptions->allowAllToInspectPlayer();
    // Published on a change only: with false stored and true on the page, 18 goes out; with equal
    // values nothing does.
    if (m_clientOptions && allowInspection != m_clientOptions->getBoolOption(EOption::InspectPlayerAllowAllEnabled))
        publishSimple(allowInspection ? 18 : 19);

    // Merely a warning. The settings are applied all the same, even with no modifier left for
    // rotation.
    if (!m_controlsOptions->rotateWithAlt() && !m_controlsOptions->rotateWithCtrl()
        && !m_controlsOptions->rotateWithShift())
        m_rotationKeyWarningDialog->showMessage(qtTrId("warning"),
            qtTrId("optionsmenu_keys_for_rotation_no_key_warning"), TMessageDialogButton::createOkButtons());

    if (m_clientOptions) {
        const bool rendererChanged
            = m_graphicsOptions->selectedRenderer() != m_clientOptions->getIntOption(EOption::RendererIndex);
        const bool vSyncChanged
            = m_graphicsOptions->selectedVSync() != m_clientOptions->getBoolOption(EOption::VSyncEnabled);
        // A new renderer also has to be confirmed, a new vertical sync setting does not; the
        // restart notice covers both and appears once even if both changed.
        if (rendererChanged)
            m_clientOptions->setRendererChangeConfirmationRequired(true);
        if (rendererChanged || vSyncChanged)
            m_restartRequiredDialog->showMessage(qtTrId("graphics_setting_requires_restart_caption"),
                qtTrId("graphics_setting_requires_restart_text"), TMessageDialogButton::createOkButtons());
    }

    // Edits the hotkeys page's working copy, so it has to come before the save loop; after it, the
    // cleared assignments would miss this apply.
    if (m_actionBarOfShowOption)
        for (const EOption bar : m_actionBarsOptions->actionBarsToClear())
            m_hotkeyOptions->clearActionBarOfCurrentPreset(m_actionBarOfShowOption(static_cast<int>(bar)));
    // Drops the handled requests, so the next apply does not clear the same bars again, including
    // assignments made in between.
    m_actionBarsOptions->clearRequestsApplied();

    if (m_clientOptions)
        for (config::TOptionPageQMLWrapperBase* page : pages())
            page->saveToClientOptions(*m_clientOptions);
}

void TOptionsMenuDialogController::okButtonClicked()
{
    // Must precede the close, which writes the file: the other way round, the edits would change
    // the options in memory but be absent from the file just written.
    applyButtonClicked();
    close();
}

void TOptionsMenuDialogController::cancelButtonClicked()
{
    close();
}

void TOptionsMenuDialogController::requestResetCurrentPageToDefault()
{
    QString text;
    // All three hotkey categories lead to the same reset of the current preset, so the warning
    // names all three and not just the visible one. The texts are inserted by one arg call, in the
    // order %1, %2, %3.
    if (m_dialogCategory >= DefaultHotkeys && m_dialogCategory <= CustomHotkeys)
        text = qtTrId("optionsmenu_reset_hotkeys_page_warning")
                   .arg(qtTrId("optionsmenu_individual_hotkeys"), qtTrId("optionsmenu_default_hotkeys"),
                       qtTrId("optionsmenu_action_buttons_hotkeys"));
    else
        text = qtTrId("optionsmenu_reset_current_page_warning");
    text += QStringLiteral("\n\n") + qtTrId("optionsmenu_reset_confirmation");
    m_resetPageConfirmationDialog->showMessage(
        qtTrId("optionsmenu_reset_current_page_caption"), text, TMessageDialogButton::createOkCancelButtons());
}

void TOptionsMenuDialogController::requestResetAllOptionsToDefault()
{
    m_resetAllConfirmationDialog->showMessage(qtTrId("optionsmenu_reset_all_options"),
        qtTrId("optionsmenu_reset_all_options_warning") + QStringLiteral("\n\n")
            + qtTrId("optionsmenu_reset_confirmation"),
        TMessageDialogButton::createOkCancelButtons());
}

// Changes the pages only. The client options keep their values until the next apply, so the player
// can still cancel after a reset.
void TOptionsMenuDialogController::resetCurrentPageToDefault()
{
    const config::TClientOptions& defaults = config::getDefaultClientOptions();
    switch (m_dialogCategory) {
    // The basic category gathers single settings from several pages. Loading those pages whole
    // would also reset settings the player does not see here, hence the lists of property names.
    case Basic:
        resetPropertiesToDefault(*m_controlsOptions, { "controlSchemeIndex", "lootSchemeIndex" });
        resetPropertiesToDefault(
            *m_gameplayOptions, { "allowAllToInspectPlayer", "autoChaseOff", "quickLootAllCorpsesOnCoordinate" });
        resetPropertiesToDefault(*m_hudOptions, { "playerHudShowBars", "playerHudShowArcs" });
        resetPropertiesToDefault(*m_actionBarsOptions,
            { "showBottomActionBar1", "showBottomActionBar2", "showBottomActionBar3", "showBottomActionBars",
                "showLeftActionBar1", "showLeftActionBar2", "showLeftActionBar3", "showLeftActionBars",
                "showRightActionBar1", "showRightActionBar2", "showRightActionBar3", "showRightActionBars" });
        resetPropertiesToDefault(*m_graphicsOptions, { "borderlessWindow", "antialiasingModeIndex" });
        resetPropertiesToDefault(*m_soundOptions, { "masterVolume" });
        break;
    case Controls:
        m_controlsOptions->loadFromClientOptions(defaults);
        break;
    case Interface:
        m_interfaceOptions->loadFromClientOptions(defaults);
        break;
    case HUD:
        m_hudOptions->loadFromClientOptions(defaults);
        break;
    case Console:
        m_consoleOptions->loadFromClientOptions(defaults);
        break;
    case GameWindow:
        m_gameWindowOptions->loadFromClientOptions(defaults);
        break;
    case ActionBars:
        m_actionBarsOptions->loadFromClientOptions(defaults);
        break;
    case Graphics:
        m_graphicsOptions->loadFromClientOptions(defaults);
        break;
    case Effects:
        m_effectsOptions->loadFromClientOptions(defaults);
        break;
    case Misc:
        m_miscOptions->loadFromClientOptions(defaults);
        break;
    case Gameplay:
        m_gameplayOptions->loadFromClientOptions(defaults);
        break;
    case Screenshots:
        m_screenshotsOptions->loadFromClientOptions(defaults);
        break;
    case Tournament:
        m_tournamentOptions->loadFromClientOptions(defaults);
        break;
    case ButtonBar:
        m_buttonBarOptions->loadFromClientOptions(defaults);
        break;
    case Sound:
        m_soundOptions->loadFromClientOptions(defaults);
        break;
    case BattleSounds:
        m_battleSoundsOptions->loadFromClientOptions(defaults);
        break;
    case UISounds:
        m_uiSoundsOptions->loadFromClientOptions(defaults);
        break;
    // The page works on its current preset and shown chat mode, so loading the defaults into it as
    // for the other pages would also replace the remaining presets.
    case DefaultHotkeys:
    case ActionButtonsHotkeys:
    case CustomHotkeys:
        m_hotkeyOptions->resetCurrentPresetToDefaults();
        break;
    // Nothing to reset. Both are listed instead of using a default label, so compilers that check
    // switches over enums can point out a category added later.
    case Help:
    case NoCategoryInitialState:
        break;
    }
}

void TOptionsMenuDialogController::resetAllOptionsToDefault()
{
    const config::TClientOptions& defaults = config::getDefaultClientOptions();
    // The element type is spelled out because the pointers have different page types, from which
    // the compiler could not deduce a common one. As with a single page, the values take effect
    // with the next apply.
    for (config::TOptionPageQMLWrapperBase* page : std::initializer_list<config::TOptionPageQMLWrapperBase*> {
             m_controlsOptions.get(), m_interfaceOptions.get(), m_hudOptions.get(), m_consoleOptions.get(),
             m_gameWindowOptions.get(), m_actionBarsOptions.get(), m_buttonBarOptions.get(), m_graphicsOptions.get(),
             m_effectsOptions.get(), m_miscOptions.get(), m_gameplayOptions.get(), m_screenshotsOptions.get() })
        page->loadFromClientOptions(defaults);
}

void TOptionsMenuDialogController::publishSimple(int type)
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(type));
}

// Applies and closes like the ok button before publishing, so edits are kept and the dialog is
// gone when the receivers get the action.
void TOptionsMenuDialogController::activateLensehelp()
{
    applyButtonClicked();
    close();
    publishSimple(194);
}

// Same order as in activateLensehelp: edits are kept and the dialog is closed before the channel
// action goes out.
void TOptionsMenuDialogController::openHelpChannel()
{
    applyButtonClicked();
    close();
    emit publishGameAction(
        std::make_shared<input::TGameActionChatChannel>(43, std::make_shared<chat::THelpChannelIdentifier>()));
}

void TOptionsMenuDialogController::showRuleViolationsText()
{
    m_ruleViolationHelpDialog->showMessage(qtTrId("howtoruleviolationreport_caption"),
        qtTrId("howtoruleviolationreport_text"), TMessageDialogButton::createOkButtons());
}

void TOptionsMenuDialogController::showAboutDialog()
{
    m_aboutDialog->showDialog();
}
void TOptionsMenuDialogController::openManuelUrl()
{
    publishSimple(179);
}
void TOptionsMenuDialogController::openFaqUrl()
{
    publishSimple(180);
}

void TOptionsMenuDialogController::showCompendium()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenNewsDialog>(0));
}

void TOptionsMenuDialogController::openScreenshotDirectory()
{
    m_fileSystemHelper->openDirectoryInDesktop(m_fileSystemHelper->getScreenshotsDirectory());
}

// The file dialog blocks until the player is done, and the signal follows either way. A cancelled
// dialog returns an empty string, so receivers of this signal and of the two minimap import
// signals below must cope with an empty path.
void TOptionsMenuDialogController::showImportStandaloneConfigDialog()
{
    emit standAloneClientConfigImportRequest(
        QFileDialog::getOpenFileName(nullptr, qtTrId("optionsmenu_import_standalone_config_caption"), QString(),
            qtTrId("optionsmenu_import_standalone_config_filter")));
}

void TOptionsMenuDialogController::showImportStandaloneMinimapDialog()
{
    emit standAloneClientMinimapImportRequest(QFileDialog::getExistingDirectory(
        nullptr, qtTrId("optionsmenu_import_standalone_minimap_caption"), QString(), QFileDialog::ShowDirsOnly));
}

void TOptionsMenuDialogController::showImportFlashMinimapDialog()
{
    emit flashClientMinimapImportRequest(
        QFileDialog::getOpenFileName(nullptr, qtTrId("optionsmenu_import_flash_minimap_caption"), QString(),
            qtTrId("optionsmenu_import_flash_minimap_filter")));
}

// The caption comes as a translation id and is translated here, the text comes ready to show.
// Callers wrap the id in QT_TRID_NOOP so the translation tools still find it.
void TOptionsMenuDialogController::showFileResult(const char* captionId, const QString& text)
{
    m_fileResultDialog->showMessage(qtTrId(captionId), text, TMessageDialogButton::createOkButtons());
}

// Collects files from disk, so what lives in memory has to be written first or the archive would
// hold an older state. Runtime errors from saving, collecting or writing end up in the same result
// dialog as the success message.
void TOptionsMenuDialogController::exportArchive(const QString& url, bool allOptions)
{
    try {
        config::TBackupFileList files;
        if (allOptions) {
            m_clientOptions->saveToJsonFile();
            // A session may exist without a character configuration manager, for which there is
            // then nothing to save.
            if (m_gameSession && m_gameSession->getCharacterConfigurationManager())
                m_gameSession->getCharacterConfigurationManager()->saveCharacterConfiguration();
            files = config::collectOptionsBackupFiles(*m_fileSystemHelper);
        } else {
            // Tiles changed since they were last stored would otherwise be absent from the
            // archive.
            if (m_minimapTileStorage)
                m_minimapTileStorage->saveAllTilesToDisk();
            files = config::collectMinimapBackupFiles(*m_fileSystemHelper);
        }
        config::TConfigBackupWriter(m_fileSystemHelper->getFileSystemHelper(), std::move(files))
            .write(localPathOf(url));
        showFileResult(
            QT_TRID_NOOP("optionsmenu_file_export_success_caption"), qtTrId("optionsmenu_file_export_success_text"));
    } catch (const std::runtime_error& error) {
        showFileResult(QT_TRID_NOOP("optionsmenu_file_export_error_caption"), QString::fromStdString(error.what()));
    }
}

void TOptionsMenuDialogController::requestExportAllOptions(QString OutputFilename)
{
    if (!m_clientOptions)
        return;
    // The archive and the options file written for it never hold the login address; whatever the export
    // meets on its way, the address the player typed is back in memory afterwards.
    const QString loginEmailAddress = m_clientOptions->getStringOption(EOption::LoginEmailAddress);
    // Has to happen before exportArchive, which saves the options file that goes into the archive.
    // The file on disk stays without the address until the options are saved again, for example
    // when the dialog closes.
    m_clientOptions->setStringOption(EOption::LoginEmailAddress, QString());
    // The guard captures by reference, which works because the saved address is declared before it
    // and is therefore destroyed after it.
    const auto restoreAddress
        = qScopeGuard([&] { m_clientOptions->setStringOption(EOption::LoginEmailAddress, loginEmailAddress); });
    exportArchive(OutputFilename, true);
}

// Does not touch the client options, so it needs neither their presence nor the handling of the
// address.
void TOptionsMenuDialogController::requestExportMinimap(QString OutputFilename)
{
    exportArchive(OutputFilename, false);
}

void TOptionsMenuDialogController::requestImportAllOptions(QString InputFilename)
{
    // The confirmation's signal carries no file name, so it is remembered here for
    // importAllOptions. A later request replaces an earlier one.
    m_pendingImportFile = InputFilename;
    m_importConfirmationDialog->showMessage(qtTrId("optionsmenu_confirm_options_import_caption"),
        qtTrId("optionsmenu_confirm_options_import_text"), TMessageDialogButton::createOkCancelButtons());
}

// Puts the archive's files on disk first, then makes memory follow them: minimap, client options,
// pages and finally the character configuration. A runtime error in the archive part ends the
// import with a message before any option in memory is replaced.
void TOptionsMenuDialogController::importAllOptions()
{
    // Declared outside the try block because the reader exists only inside it, while the answer is
    // needed afterwards.
    bool containsConfiguration = false;
    try {
        const config::TConfigBackupReader reader(
            m_fileSystemHelper->getFileSystemHelper(), localPathOf(m_pendingImportFile), archiveTopDirectories);
        reader.restore(QDir(m_fileSystemHelper->getParentPath(quarn::shared::EDirectoryKind::Minimap)));
        const QStringList names = reader.entryNames();
        // Looks for the word anywhere in an entry name, case-sensitively: "minimap/a" matches,
        // "conf/a" does not. Without a match the loaded map is left alone.
        if (std::any_of(names.begin(), names.end(), [](const QString& name) { return name.contains("minimap"); })) {
            if (m_minimapDiskIO)
                m_minimapDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
            // Sends the storage's own signal from outside, so the visible part of the map is read
            // again from the restored files.
            if (m_minimapTileStorage)
                emit m_minimapTileStorage->reloadVisibleMinimap();
        }
        containsConfiguration = reader.containsConfiguration();
    } catch (const std::runtime_error& error) {
        showFileResult(QT_TRID_NOOP("optionsmenu_file_import_error_caption"), QString::fromStdString(error.what()));
        return;
    }
    if (!containsConfiguration || !m_clientOptions)
        return;

    // Remembered before loadFromJsonFile overwrites them; the comparison at the end needs the
    // values that were in force before the import.
    const bool vSync = m_clientOptions->getBoolOption(EOption::VSyncEnabled);
    const int renderer = m_clientOptions->getIntOption(EOption::RendererIndex);
    m_clientOptions->loadFromJsonFile();
    // Without this the pages would still show the old values, and the next apply would write them
    // over the imported ones.
    loadPagesFromClientOptions();
    // Loads the configuration again for the same character, and only if one was loaded before;
    // with no session or no loaded character there is nothing in memory to bring up to date.
    if (const auto manager = m_gameSession ? m_gameSession->getCharacterConfigurationManager() : nullptr;
        manager && manager->isCharacterConfigurationLoaded())
        manager->loadCharacterConfiguration(manager->getCharacterId());
    // Plain success is reported only if both graphics settings survived unchanged. If vertical
    // sync was on and the imported file turns it off, or the renderer differs, the player gets the
    // info text instead.
    if (vSync == m_clientOptions->getBoolOption(EOption::VSyncEnabled)
        && renderer == m_clientOptions->getIntOption(EOption::RendererIndex))
        showFileResult(
            QT_TRID_NOOP("optionsmenu_file_import_success_caption"), qtTrId("optionsmenu_file_import_success_text"));
    else
        showFileResult(
            QT_TRID_NOOP("optionsmenu_file_import_info_caption"), qtTrId("optionsmenu_file_import_info_text"));
}

} // namespace quarn::gamewindow
