// The options dialog with its real pages over a temporary installation.
#include "gamewindow/options/TOptionsMenuDialogController.h"

#include "../DialogTestSupport.h"
#include "QuarnBuildPaths.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "client/QmlModuleRegistration.h"
#include "config/TActionBarsQMLOptionsPage.h"
#include "config/TClientOptions.h"
#include "config/TConfigBackupWriter.h"
#include "config/TControlsQMLOptionsPage.h"
#include "config/TGameplayQMLOptionsPage.h"
#include "config/TGraphicsQMLOptionsPage.h"
#include "gamewindow/actionbars/TActionBarManager.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/options/THotkeysQMLOptionsPage.h"
#include "input/TGameActionOpenOptionsMenuDialog.h"
#include "input/TGameActionSimple.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace quarn;
using config::EClientOption;
using gamewindow::TOptionsMenuDialogController;
using Category = TOptionsMenuDialogController::EDialogCategories;

namespace {

// What the test translation makes of an id.
QString shownId(const char* id)
{
    // The placeholders stay in the expected text because the captions compared with it are shown
    // without arguments filled in.
    return QString::fromLatin1(id) + QStringLiteral(" %1 %2 %3");
}

// A file system that fails archive writes with an error the export does not expect.
class TArchiveWriteFailure : public ::shared::TFileSystemHelper {
public:
    // Other files are still written, so the export gets as far as its archive. A std::logic_error
    // is not a std::runtime_error, so a handler for the latter does not take it.
    void writeFile(const QString& path, const QByteArray& bytes) const override
    {
        if (path.endsWith(QLatin1String(".zip")))
            throw std::logic_error("no archive");
        ::shared::TFileSystemHelper::writeFile(path, bytes);
    }
};

// Gives the controller real options, pages and files in a temporary directory. The controllers are
// local to the test bodies, so they are gone before the engine, the parent item and the spell
// storage whose addresses they hold.
class OptionsMenuDialogTest : public ::testing::Test {
protected:
    OptionsMenuDialogTest() { client::registerQmlComponentTypes(); }

    // Over the test's installation, or another one.
    std::unique_ptr<TOptionsMenuDialogController> makeController(
        std::shared_ptr<::shared::TFileSystemHelper> files = std::make_shared<::shared::TFileSystemHelper>(),
        const testsupport::TTemporaryInstallation* other = nullptr)
    {
        // Each call replaces the fixture's file system, options and disk access. After a second
        // call `options` means the new controller's options, while the earlier controller keeps
        // its own through its shared pointers.
        fileSystem = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir((other ? *other : installation).basePath()), files);
        options = std::make_shared<config::TClientOptions>(fileSystem);
        diskIO = std::make_shared<minimap::TMinimapDiskIOAsync>(fileSystem);
        auto controller = std::make_unique<TOptionsMenuDialogController>(
            options, nullptr, fileSystem, filters.manager, factory, diskIO, tiles, &spells, &engine, &parent);
        // Tells the controller which action bar belongs to a "show" option. Clearing bars on apply
        // needs this mapping.
        controller->setActionBarOfShowOption(&gamewindow::TActionBarManager::actionBarIdForOption);
        // Keeps the type numbers only, in the order of publishing, which is enough to tell which
        // actions went out.
        QObject::connect(controller.get(), &TOptionsMenuDialogController::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action->getType()); });
        return controller;
    }

    // Opens through the game action, so that the choice of the category and the loading of the
    // pages from the options run as part of it.
    static void open(TOptionsMenuDialogController& controller, bool hotkeys = false)
    {
        controller.handleGameAction(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(hotkeys));
    }

    // Two conditions are needed: a closed dialog has no item, while a dialog hidden for picking an
    // object keeps its item and is only invisible.
    static bool isShowing(const gamewindow::TDialogControllerBase& dialog)
    {
        return dialog.getQmlItem() && dialog.getQmlItem()->isVisible();
    }

    // Every file of the installation by relative path, and its bytes.
    std::map<QString, QByteArray> installedFiles() const
    {
        // Comparing two such maps finds added, missing and changed files alike.
        std::map<QString, QByteArray> files;
        QDirIterator walk(installation.basePath(), QDir::Files, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = QDir(installation.basePath()).relativeFilePath(walk.next());
            files[path] = installation.readFile(path);
        }
        return files;
    }

    // Lays the entries out in a temporary installation of their own, so the test's installation
    // gains nothing but the archive. The archive has to be written before `source` goes out of
    // scope and takes its files along. Returns a file URL, the form that the import request
    // expects.
    QString writeArchive(const QString& name, const std::map<QString, QByteArray>& entries) const
    {
        testsupport::TTemporaryInstallation source;
        config::TBackupFileList list;
        for (const auto& [path, bytes] : entries) {
            source.writeFile(path, bytes);
            list.push_back(config::makeBackupFileEntry(source.path(path), QDir(source.basePath())));
        }
        config::TConfigBackupWriter(std::make_shared<::shared::TFileSystemHelper>(), list)
            .write(installation.path(name));
        return QUrl::fromLocalFile(installation.path(name)).toString();
    }

    // Declared first, so it is in place before the other members are built and goes last.
    testsupport::TIdTranslator translator;
    testsupport::TTemporaryInstallation installation;
    dialogtest::TEventFilterManagerFixture filters;
    game::TSpellInfoStorage spells;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(
            std::make_shared<appearances::TAppearancesManager>());
    std::shared_ptr<minimap::TMinimapTileStorage> tiles = std::make_shared<minimap::TMinimapTileStorage>();
    // This and the next two are null until makeController is called, so a test sets options only
    // after that.
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystem;
    std::shared_ptr<config::TClientOptions> options;
    std::shared_ptr<minimap::TMinimapDiskIOAsync> diskIO;
    QQmlEngine engine;
    QQuickItem parent;
    std::vector<int> published;
};

} // namespace

TEST_F(OptionsMenuDialogTest, EveryCategoryShowsItsPageWithoutAWarning)
{
    const auto controller = makeController();
    // Starts after the controller is built and before the dialog opens, so it collects what
    // loading the pages reports.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    open(*controller);
    ASSERT_TRUE(isShowing(*controller));
    // Counts through the enumeration, which therefore has to be contiguous from Basic to UISounds.
    // A category added outside that range would not be visited.
    for (int category = Category::Basic; category <= Category::UISounds; ++category) {
        controller->setDialogCategory(static_cast<Category>(category));
        QCoreApplication::processEvents();
        const auto loaders = dialogtest::findItems(controller->getQmlItem(), QStringLiteral("optionsPageLoader"));
        ASSERT_EQ(loaders.size(), 1);
        // The loader holds the current category's page, and a document that fails to load leaves
        // it without an item.
        const auto* page = loaders.front()->property("item").value<QQuickItem*>();
        ASSERT_NE(page, nullptr) << "category " << category;
        EXPECT_EQ(page->property("controller").value<QObject*>(), controller.get()) << "category " << category;
    }
    controller->setShowAdvancedOptions(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings.text(), QString());
}

namespace {

// The controls of a page under `item` that show one property of a page object: those with an "option" and a "page".
void collectOptionControls(QQuickItem* item, std::vector<QQuickItem*>& controls)
{
    // Walks the visual children and goes on below a control that was found, so nested controls are
    // counted too.
    for (QQuickItem* child : item->childItems()) {
        const QMetaObject* type = child->metaObject();
        if (type->indexOfProperty("option") >= 0 && type->indexOfProperty("page") >= 0)
            controls.push_back(child);
        collectOptionControls(child, controls);
    }
}

// The "option:" lines of a page document in the source tree.
int optionLinesOf(const QString& document)
{
    QFile file(QStringLiteral(QUARN_SOURCE_DIR "/qml/options/") + document);
    // -1 can equal no number of controls, so an unreadable document fails the comparison instead
    // of passing as one without options.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Counts only lines consisting of a quoted name, such as option: "showLevels". An option given
    // by an expression, or followed by more on its line, is not counted and would make the two
    // numbers differ.
    return static_cast<int>(QString::fromUtf8(file.readAll())
                                .count(QRegularExpression(QStringLiteral("^\\s*option:\\s*\"\\w+\"\\s*$"),
                                    QRegularExpression::MultilineOption)));
}

} // namespace

// Each control of every options page names a property of the page object it edits: a name that no property has
// would show nothing and save nothing, with no message. Every "option:" of a page document is one of the controls
// found, so that none is left unchecked.
TEST_F(OptionsMenuDialogTest, EveryOptionOfAPageNamesAPropertyOfItsPageObject)
{
    const auto controller = makeController();
    open(*controller);
    ASSERT_TRUE(isShowing(*controller));
    std::set<QString> documents;
    int checked = 0;
    for (int category = Category::Basic; category <= Category::UISounds; ++category) {
        controller->setDialogCategory(static_cast<Category>(category));
        QCoreApplication::processEvents();
        const auto loaders = dialogtest::findItems(controller->getQmlItem(), QStringLiteral("optionsPageLoader"));
        ASSERT_EQ(loaders.size(), 1);
        auto* page = loaders.front()->property("item").value<QQuickItem*>();
        ASSERT_NE(page, nullptr) << "category " << category;
        const QString document = QFileInfo(loaders.front()->property("source").toUrl().path()).fileName();
        // Several categories can share one document, and insert reports false for a name already
        // seen. Each document is therefore checked once.
        if (!documents.insert(document).second)
            continue;
        std::vector<QQuickItem*> controls;
        collectOptionControls(page, controls);
        for (QQuickItem* control : controls) {
            const QString option = control->property("option").toString();
            const auto* pageObject = control->property("page").value<QObject*>();
            ASSERT_NE(pageObject, nullptr) << document.toStdString() << ": " << option.toStdString();
            // indexOfProperty gives -1 for an unknown name, and 0 is a valid index.
            EXPECT_GE(pageObject->metaObject()->indexOfProperty(option.toLatin1().constData()), 0)
                << document.toStdString() << " names \"" << option.toStdString() << "\", which "
                << pageObject->metaObject()->className() << " does not have";
        }
        // Compares the controls created at run time with the lines in the source. A control that a
        // page creates later, or several times from one line, breaks the equality, so either
        // change to a page needs this count adapted.
        EXPECT_EQ(static_cast<int>(controls.size()), optionLinesOf(document)) << document.toStdString();
        checked += static_cast<int>(controls.size());
    }
    // Without this the test would also pass if no page had any control, with 0 equal to 0 for each
    // document.
    EXPECT_GT(checked, 0);
}

TEST_F(OptionsMenuDialogTest, OpeningChoosesTheCategoryByTheHotkeysFlagAndTheAdvancedOption)
{
    const struct {
        bool hotkeys;
        bool advanced;
        Category expected;
    } cases[] = {
        { true, true, Category::CustomHotkeys },
        { true, false, Category::DefaultHotkeys },
        { false, true, Category::Controls },
        { false, false, Category::Basic },
    };
    const auto controller = makeController();
    for (const auto& testCase : cases) {
        // Set before opening, because the category is chosen at that moment.
        options->setBoolOption(EClientOption::OptionsShowAdvanced, testCase.advanced);
        open(*controller, testCase.hotkeys);
        EXPECT_EQ(controller->dialogCategory(), testCase.expected) << testCase.hotkeys << testCase.advanced;
        // The hotkey mode is the category's distance from DefaultHotkeys: the default category
        // gives 0. The modes and the hotkey categories therefore have to keep the same order.
        const auto mode = static_cast<config::THotkeysQMLOptionsPage*>(controller->hotkeyOptions())->hotkeyMode();
        if (testCase.hotkeys) {
            EXPECT_EQ(int(mode), int(testCase.expected) - int(Category::DefaultHotkeys));
        }
        // Closes the dialog so that the next case starts with a fresh opening.
        controller->cancelButtonClicked();
    }
}

// The custom hotkeys page belongs to the advanced view, so the dialog cannot stay on it. Switching
// back on leads to Controls and does not return to the page that was left.
TEST_F(OptionsMenuDialogTest, SwitchingAdvancedOptionsOffOnAHotkeysPageLeadsToBasic)
{
    const auto controller = makeController();
    options->setBoolOption(EClientOption::OptionsShowAdvanced, true);
    open(*controller, true);
    ASSERT_EQ(controller->dialogCategory(), Category::CustomHotkeys);
    controller->setShowAdvancedOptions(false);
    EXPECT_EQ(controller->dialogCategory(), Category::Basic);
    // This switch is stored at once; no apply is needed, unlike for the values edited on the
    // pages.
    EXPECT_FALSE(options->getBoolOption(EClientOption::OptionsShowAdvanced));
    controller->setShowAdvancedOptions(true);
    EXPECT_EQ(controller->dialogCategory(), Category::Controls);
}

TEST_F(OptionsMenuDialogTest, ApplyPublishesTheInspectionSettingOnlyWhenItChanged)
{
    const auto controller = makeController();
    for (const bool allowed : { true, false }) {
        // Starts from the opposite value, so the edit below is a real change in both rounds.
        options->setBoolOption(EClientOption::InspectPlayerAllowAllEnabled, !allowed);
        open(*controller);
        // Cleared after the opening, so only what apply publishes is compared.
        published.clear();
        controller->gameplayOptions()->setProperty("allowAllToInspectPlayer", allowed);
        controller->applyButtonClicked();
        EXPECT_EQ(published, std::vector<int> { allowed ? 18 : 19 });
        EXPECT_EQ(options->getBoolOption(EClientOption::InspectPlayerAllowAllEnabled), allowed);
        published.clear();
        // The first apply stored the value, so page and options now agree and a second one has
        // nothing to tell.
        controller->applyButtonClicked();
        EXPECT_TRUE(published.empty()) << "unchanged";
        controller->cancelButtonClicked();
    }
}

TEST_F(OptionsMenuDialogTest, OkLeavesTheRotationWarningAndTheRestartNoticeShowing)
{
    const auto controller = makeController();
    // The warning is due only when no key is left for rotating, so all three have to be off.
    options->setBoolOption(EClientOption::RotateWithAlt, false);
    options->setBoolOption(EClientOption::RotateWithCtrl, false);
    options->setBoolOption(EClientOption::RotateWithShift, false);
    open(*controller);
    auto* graphics = static_cast<config::TGraphicsQMLOptionsPage*>(controller->graphicsOptions());
    // Picks the last renderer of the list; the check below makes sure that it differs from the
    // stored one, since otherwise there would be no change and no notice.
    graphics->setRendererIndex(graphics->rendererListModel().size() - 1);
    ASSERT_NE(graphics->selectedRenderer(), options->getIntOption(EClientOption::RendererIndex));
    controller->okButtonClicked();

    // The options dialog itself is gone, but the warning and the notice are dialogs of their own
    // and have to outlast it.
    EXPECT_FALSE(controller->getQmlItem());
    EXPECT_TRUE(isShowing(controller->rotationKeyWarningDialog()));
    EXPECT_TRUE(isShowing(controller->restartRequiredDialog()));
    EXPECT_TRUE(options->isRendererChangeConfirmationRequired());
    EXPECT_EQ(options->getIntOption(EClientOption::RendererIndex), graphics->selectedRenderer()) << "applied";
}

TEST_F(OptionsMenuDialogTest, ApplyWithoutGraphicsChangesShowsNoRestartNotice)
{
    const auto controller = makeController();
    // One key for rotating is enough to keep the warning away, whatever the other two are set to.
    options->setBoolOption(EClientOption::RotateWithCtrl, true);
    open(*controller);
    controller->applyButtonClicked();
    EXPECT_FALSE(isShowing(controller->restartRequiredDialog()));
    EXPECT_FALSE(isShowing(controller->rotationKeyWarningDialog()));
    EXPECT_FALSE(options->isRendererChangeConfirmationRequired());
}

TEST_F(OptionsMenuDialogTest, ApplyClearsEachFlaggedActionBarOfTheCurrentPreset)
{
    // The position ties this list to the slots below: entry 0 is the first bottom bar in both,
    // entry 8 the third right one. A new bar has to be added at the same place in each.
    const EClientOption bars[] = { EClientOption::ActionBarShowBottom1, EClientOption::ActionBarShowBottom2,
        EClientOption::ActionBarShowBottom3, EClientOption::ActionBarShowLeft1, EClientOption::ActionBarShowLeft2,
        EClientOption::ActionBarShowLeft3, EClientOption::ActionBarShowRight1, EClientOption::ActionBarShowRight2,
        EClientOption::ActionBarShowRight3 };
    const char* const clicks[]
        = { "onClearBottomActionBar1Clicked", "onClearBottomActionBar2Clicked", "onClearBottomActionBar3Clicked",
              "onClearLeftActionBar1Clicked", "onClearLeftActionBar2Clicked", "onClearLeftActionBar3Clicked",
              "onClearRightActionBar1Clicked", "onClearRightActionBar2Clicked", "onClearRightActionBar3Clicked" };
    const auto controller = makeController();
    for (std::size_t bar = 0; bar < std::size(bars); ++bar) {
        config::THotkeyActionBarMappings mappings;
        // Each of the nine bars gets a button, so that clearing a wrong bar or one too many shows
        // up in the comparison.
        for (const EClientOption option : bars)
            mappings.assignChatText(gamewindow::TActionBarManager::actionBarIdForOption(int(option)), 1, "hi");
        options->setCurrentHotkeySetActionBarMappings(mappings);
        open(*controller);
        // Only flags the bar on the page; the mappings change at the apply that follows.
        QMetaObject::invokeMethod(controller->actionBarsOptions(), clicks[bar]);
        controller->applyButtonClicked();

        const uint8_t cleared = gamewindow::TActionBarManager::actionBarIdForOption(int(bars[bar]));
        config::THotkeyActionBarMappings expected = mappings;
        // The expected result is the full set without the one flagged bar, so the other eight have
        // to come through untouched.
        expected.removeBar(cleared);
        EXPECT_EQ(options->getCurrentHotkeySetActionBarMappings(), expected) << "bar " << bar;
        // Apply also has to empty the flags. One left over would clear its bar again at the next
        // apply, when the bar may hold new buttons.
        EXPECT_TRUE(static_cast<config::TActionBarsQMLOptionsPage*>(controller->actionBarsOptions())
                        ->actionBarsToClear()
                        .empty());
        controller->cancelButtonClicked();
    }
}

TEST_F(OptionsMenuDialogTest, CancelledEditsAreGoneAtTheNextOpening)
{
    const auto controller = makeController();
    options->setBoolOption(EClientOption::AutoChaseEnabled, true);
    open(*controller);
    // Taken from the page after opening, as the value that a later opening has to show again.
    const QVariant stored = controller->gameplayOptions()->property("autoChaseOff");
    controller->gameplayOptions()->setProperty("autoChaseOff", !stored.toBool());
    controller->cancelButtonClicked();
    EXPECT_TRUE(options->getBoolOption(EClientOption::AutoChaseEnabled));
    // Opening loads the pages from the options anew, which is what discards the cancelled edit.
    open(*controller);
    EXPECT_EQ(controller->gameplayOptions()->property("autoChaseOff"), stored);
}

// The table's last column says whether the reset touches the page. Console and gameplay stand for
// the pages it resets, the other four for those it spares.
TEST_F(OptionsMenuDialogTest, ResettingAllPagesSparesHotkeysTournamentAndSoundPages)
{
    const auto controller = makeController();
    const config::TClientOptions& defaults = config::getDefaultClientOptions();
    const struct {
        QObject* page;
        const char* property;
        EClientOption option;
        bool reset;
    } cases[] = {
        { controller->consoleOptions(), "showLevels", EClientOption::ConsoleShowLevels, true },
        { controller->gameplayOptions(), "allowAllToInspectPlayer", EClientOption::InspectPlayerAllowAllEnabled, true },
        { controller->tournamentOptions(), "openCharacterTrackingChannelOnLogin",
            EClientOption::OpenCharacterTrackingChannelOnLogin, false },
        { controller->soundOptions(), "anthemEnabled", EClientOption::SoundAnthemEnabled, false },
        { controller->battleSoundsOptions(), "ownSpellsEnabled", EClientOption::SoundBattleOwnSpellsEnabled, false },
        { controller->uiSoundsOptions(), "vipEnabled", EClientOption::SoundVipEnabled, false },
    };
    // Each option starts at the opposite of its default. Otherwise a page that was reset could not
    // be told from one that was left alone.
    for (const auto& testCase : cases)
        options->setBoolOption(testCase.option, !defaults.getBoolOption(testCase.option));
    open(*controller);
    controller->resetAllOptionsToDefault();
    for (const auto& testCase : cases) {
        // With a default of true the changed value is false: a page that was reset shows true
        // again, a spared one still shows false.
        const bool changed = !defaults.getBoolOption(testCase.option);
        EXPECT_EQ(testCase.page->property(testCase.property).toBool(), testCase.reset ? !changed : changed)
            << testCase.property;
    }
    // The reset works on the pages alone, so the stored option keeps the changed value for now.
    EXPECT_EQ(options->getBoolOption(cases[0].option), !defaults.getBoolOption(cases[0].option))
        << "the options change only at the next apply";
}

// Action 77 from the hotkeys page hides the dialog and action 79 ends the picking. In the second
// round the dialog is closed in between, and the end of the picking must not bring it back.
TEST_F(OptionsMenuDialogTest, PickingAnObjectHidesTheDialogAndShowsItAgainUnlessItWasClosed)
{
    const auto controller = makeController();
    for (const bool closedMeanwhile : { false, true }) {
        open(*controller);
        // Emitted from outside in the page's place; the controller has to both hide itself and
        // pass the action on to its own listeners.
        emit static_cast<config::THotkeysQMLOptionsPage*>(controller->hotkeyOptions())
            ->publishGameAction(std::make_shared<input::TGameActionSimple>(77));
        EXPECT_FALSE(isShowing(*controller));
        EXPECT_EQ(published.back(), 77) << "passed on";
        if (closedMeanwhile)
            controller->cancelButtonClicked();
        controller->handleGameAction(std::make_shared<input::TGameActionSimple>(79));
        EXPECT_EQ(isShowing(*controller), !closedMeanwhile);
        // In the second round the dialog is closed already, so cancelling twice has to be without
        // effect.
        controller->cancelButtonClicked();
    }
}

TEST_F(OptionsMenuDialogTest, TheExportLeavesOutTheLoginAddressAndKeepsItInMemory)
{
    const auto controller = makeController();
    options->setStringOption(EClientOption::LoginEmailAddress, QStringLiteral("player@example.org"));
    controller->requestExportAllOptions(QUrl::fromLocalFile(installation.path("export.zip")).toString());

    EXPECT_EQ(options->getStringOption(EClientOption::LoginEmailAddress), QStringLiteral("player@example.org"));
    const QByteArray archive = installation.readFile("export.zip");
    // An empty archive would meet the next check trivially, so its content is made sure of first.
    ASSERT_FALSE(archive.isEmpty());
    EXPECT_FALSE(archive.contains("player@example.org"));
    // The options file on disk must not hold the address either, although the options in memory
    // still do.
    EXPECT_FALSE(installation.readFile("conf/clientoptions.json").contains("player@example.org"));
    EXPECT_EQ(controller->fileResultDialog().getQmlItem()->property("caption").toString(),
        shownId("optionsmenu_file_export_success_caption"));
}

TEST_F(OptionsMenuDialogTest, TheLoginAddressComesBackWhenTheArchiveWriteFailsUnexpectedly)
{
    const auto controller = makeController(std::make_shared<TArchiveWriteFailure>());
    options->setStringOption(EClientOption::LoginEmailAddress, QStringLiteral("player@example.org"));
    // The unexpected error is passed on to the caller and not turned into a result dialog.
    EXPECT_THROW(controller->requestExportAllOptions(QUrl::fromLocalFile(installation.path("export.zip")).toString()),
        std::logic_error);
    // The address is taken out of the options for the export, so it has to be put back on the way
    // out through an exception as well, or the player's login would lose it.
    EXPECT_EQ(options->getStringOption(EClientOption::LoginEmailAddress), QStringLiteral("player@example.org"));
}

TEST_F(OptionsMenuDialogTest, AnExportedArchiveImportsBackOnAFreshInstallation)
{
    const auto exporter = makeController();
    options->setBoolOption(EClientOption::ConsoleShowLevels, !options->getBoolOption(EClientOption::ConsoleShowLevels));
    // Kept in a variable because the second makeController points `options` at the fresh
    // installation's options.
    const bool exported = options->getBoolOption(EClientOption::ConsoleShowLevels);
    options->saveToJsonFile();
    const QString archive = installation.path("export.zip");
    exporter->requestExportAllOptions(QUrl::fromLocalFile(archive).toString());
    const QByteArray bytes = installation.readFile("export.zip");

    testsupport::TTemporaryInstallation fresh;
    fresh.writeFile("export.zip", bytes);
    const auto importer = makeController(std::make_shared<::shared::TFileSystemHelper>(), &fresh);
    // The fresh options have to differ first; only then does the later equality prove that the
    // import brought the value over.
    ASSERT_NE(options->getBoolOption(EClientOption::ConsoleShowLevels), exported);
    importer->requestImportAllOptions(QUrl::fromLocalFile(fresh.path("export.zip")).toString());
    // The request only asks for confirmation. Emitting the dialog's signal takes the place of the
    // click that starts the import.
    emit importer->importConfirmationDialog().acceptClicked(false);

    EXPECT_EQ(options->getBoolOption(EClientOption::ConsoleShowLevels), exported);
    EXPECT_EQ(importer->consoleOptions()->property("showLevels").toBool(), exported) << "the pages reloaded";
    EXPECT_EQ(importer->fileResultDialog().getQmlItem()->property("caption").toString(),
        shownId("optionsmenu_file_import_success_caption"));
}

TEST_F(OptionsMenuDialogTest, TheImportReloadsTheMinimapOnlyForMinimapEntriesAndTellsOfGraphicsChanges)
{
    const auto controller = makeController();
    config::TClientOptions otherRenderer;
    // One above the current index, so that this archive changes a graphics setting and the result
    // dialog shows the info caption instead of plain success.
    otherRenderer.setIntOption(EClientOption::RendererIndex, options->getIntOption(EClientOption::RendererIndex) + 1);
    const struct {
        const char* what;
        std::map<QString, QByteArray> entries;
        int reloads;
        const char* caption;
    } cases[] = {
        { "options only", { { "conf/clientoptions.json", options->toJson().toJson() } }, 0,
            "optionsmenu_file_import_success_caption" },
        { "another renderer", { { "conf/clientoptions.json", otherRenderer.toJson().toJson() } }, 0,
            "optionsmenu_file_import_info_caption" },
        { "minimap only", { { "minimap/minimapmarkers.bin", QByteArray() } }, 1, "" },
    };
    for (const auto& testCase : cases) {
        // Closes the previous case's result, so that an item found below belongs to this import.
        controller->fileResultDialog().close();
        // Created anew for each case, so the count starts at 0.
        QSignalSpy reloads(tiles.get(), &minimap::TMinimapTileStorage::reloadVisibleMinimap);
        controller->requestImportAllOptions(writeArchive("in.zip", testCase.entries));
        // Called directly, which skips the confirmation but uses the archive named by the request
        // before.
        controller->importAllOptions();
        EXPECT_EQ(reloads.count(), testCase.reloads) << testCase.what;
        const QQuickItem* result = controller->fileResultDialog().getQmlItem();
        EXPECT_EQ(result ? result->property("caption").toString() : QString(),
            *testCase.caption ? shownId(testCase.caption) : QString())
            << testCase.what;
        // A reload may still have disk work running; it has to end before the next case, or the
        // teardown, touches the same files.
        diskIO->waitForDone();
    }
}

TEST_F(OptionsMenuDialogTest, ABrokenOrUnwritableImportChangesNoFileAndReloadsNothing)
{
    const auto controller = makeController();
    installation.writeFile("conf/clientoptions.json", options->toJson().toJson());
    // The archive below has an entry beneath characterdata/blocked. As that is a file here, no
    // directory can be made there and the entry cannot be written.
    installation.writeFile("characterdata/blocked", "a file where the archive needs a directory");
    // The options entry could be written on its own. It has to stay unwritten as well, because the
    // import takes over either the whole archive or nothing.
    const QString unwritable = writeArchive(
        "unwritable.zip", { { "conf/clientoptions.json", "{}" }, { "characterdata/blocked/sidebars.json", "{}" } });
    QByteArray truncated = installation.readFile("unwritable.zip");
    // A zip archive ends with a record of at least 22 bytes that leads to its directory. Cutting
    // 20 bytes destroys it, so the archive cannot be read.
    truncated.chop(20);
    installation.writeFile("truncated.zip", truncated);
    // Taken after both archives are written, since they lie in the same installation and would
    // otherwise count as a difference.
    const auto before = installedFiles();
    // Changed in memory and not saved. A reload from the file would bring the old value back,
    // which is how the check below notices one.
    options->setBoolOption(EClientOption::ConsoleShowLevels, !options->getBoolOption(EClientOption::ConsoleShowLevels));
    const bool inMemory = options->getBoolOption(EClientOption::ConsoleShowLevels);

    for (const char* archive : { "unwritable.zip", "truncated.zip" }) {
        controller->requestImportAllOptions(QUrl::fromLocalFile(installation.path(archive)).toString());
        controller->importAllOptions();
        EXPECT_EQ(installedFiles(), before) << archive;
        EXPECT_EQ(options->getBoolOption(EClientOption::ConsoleShowLevels), inMemory) << archive << ": no reload";
        EXPECT_EQ(controller->fileResultDialog().getQmlItem()->property("caption").toString(),
            shownId("optionsmenu_file_import_error_caption"));
    }
}
