// The conversions and special behaviour of the individual options pages, as QML sees them.

#include "config/PlatformCapabilities.h"
#include "config/RendererChoice.h"
#include "config/SoundEngineState.h"
#include "config/TActionBarsQMLOptionsPage.h"
#include "config/TButtonBarQMLOptionsPage.h"
#include "config/TControlsQMLOptionsPage.h"
#include "config/TEffectsQMLOptionsPage.h"
#include "config/TGameWindowQMLOptionsPage.h"
#include "config/TGameplayQMLOptionsPage.h"
#include "config/TGraphicsQMLOptionsPage.h"
#include "config/THudQMLOptionsPage.h"
#include "config/TInterfaceQMLOptionsPage.h"
#include "config/TSoundQMLOptionsPage.h"

#include "support/TIdTranslator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn::config;

namespace {

// Restores the process-wide platform facts that a test changes.
class PlatformFacts : public ::testing::Test {
protected:
    // Runs after each test, failed ones included. These facts belong to the process, so without
    // the reset a test would pass its renderer or sound device on to the next one.
    void TearDown() override
    {
        setActiveRenderer(0);
        // Setting flags also replaces a probe that a test left behind, so none can run later with
        // references to that test's locals.
        setSupportedRenderers(0);
        setSoundEngineInitialized(false);
    }
};

TEST(InterfacePage, LootStyleIndexFollowsTheListAndFallsBackToNone)
{
    // Styles 0 to 2 are their own list index; 3 and -1 have no entry and show as none.
    const struct {
        int storedStyle;
        unsigned index;
    } reads[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 0 }, { -1, 0 } };
    for (const auto& c : reads) {
        TClientOptions options;
        options.setColorizeLootStyle(c.storedStyle);
        TInterfaceQMLOptionsPage page;
        page.loadFromClientOptions(options);
        EXPECT_EQ(page.property("colorizeLootStyleIndex").toUInt(), c.index) << c.storedStyle;
    }

    const struct {
        unsigned index;
        int savedStyle;
    } writes[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 0 }, { 100, 0 } };
    for (const auto& c : writes) {
        TClientOptions options;
        // Starts from 1 so that a stray index such as 100 is seen to store 0, and not to leave the
        // old style alone.
        options.setColorizeLootStyle(1);
        TInterfaceQMLOptionsPage page;
        page.loadFromClientOptions(options);
        page.setProperty("colorizeLootStyleIndex", c.index);
        page.saveToClientOptions(options);
        EXPECT_EQ(options.getColorizeLootStyle(), c.savedStyle) << c.index;
    }
    EXPECT_EQ(TInterfaceQMLOptionsPage().property("colorizeLootStyleListModel").toStringList(),
        (QStringList { "colorizelootstyle_none", "colorizelootstyle_normal", "colorizelootstyle_compact" }));
}

TEST(GameWindowPage, TargetFrameAndHighlightChangeTogetherWithOneAnnouncement)
{
    TClientOptions options;
    TGameWindowQMLOptionsPage page;
    page.loadFromClientOptions(options);
    QSignalSpy spy(&page, SIGNAL(changed()));
    const bool frame = page.property("showTargetFrame").toBool();
    const bool highlight = page.property("showTargetHighlight").toBool();

    QMetaObject::invokeMethod(&page, "setShowTargetFrameHighlight", Q_ARG(bool, frame), Q_ARG(bool, highlight));
    EXPECT_EQ(spy.count(), 0);
    // Only one of the two values differs, yet both go through one call, so QML gets a single
    // changed signal instead of one per property.
    QMetaObject::invokeMethod(&page, "setShowTargetFrameHighlight", Q_ARG(bool, !frame), Q_ARG(bool, highlight));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(page.property("showTargetFrame").toBool(), !frame);
    EXPECT_EQ(page.property("showTargetHighlight").toBool(), highlight);
}

TEST(HudPage, ArcValuesAreSavedAsTheNearestFloatAndReadBackWidened)
{
    TClientOptions options;
    THudQMLOptionsPage page;
    page.loadFromClientOptions(options);
    page.setProperty("playerHudArcOpacity", 0.1);
    page.saveToClientOptions(options);
    EXPECT_EQ(options.getFloatOption(EClientOption::PlayerHudArcOpacity), 0.1f);

    THudQMLOptionsPage reloaded;
    reloaded.loadFromClientOptions(options);
    // The float nearest to 0.1 widens to about 0.1000000015, so comparing with the double 0.1
    // would fail.
    EXPECT_EQ(reloaded.property("playerHudArcOpacity").toDouble(), static_cast<double>(0.1f));
}

TEST(GameplayAndControlsPages, NegatedOptionsReadAndWriteInverted)
{
    TClientOptions options;
    // The options start at opposite values, so both directions of the inversion are seen: stored
    // true reads as false, and stored false as true.
    options.setBoolOption(EClientOption::AutoChaseEnabled, true);
    options.setBoolOption(EClientOption::DragAndDropDefaultActionIsMoveAll, false);
    TGameplayQMLOptionsPage gameplay;
    TControlsQMLOptionsPage controls;
    gameplay.loadFromClientOptions(options);
    controls.loadFromClientOptions(options);
    EXPECT_FALSE(gameplay.property("autoChaseOff").toBool());
    EXPECT_TRUE(controls.property("ctrlToDragStacks").toBool());

    gameplay.setProperty("autoChaseOff", true);
    controls.setProperty("ctrlToDragStacks", false);
    // Both pages save into the same options, and the second save must not undo what the first
    // wrote.
    gameplay.saveToClientOptions(options);
    controls.saveToClientOptions(options);
    EXPECT_FALSE(options.getBoolOption(EClientOption::AutoChaseEnabled));
    EXPECT_TRUE(options.getBoolOption(EClientOption::DragAndDropDefaultActionIsMoveAll));
}

TEST(ControlsPage, SchemeIndexesMapToSchemesAndStrayIndexesAreIgnored)
{
    // Control schemes are stored as index + 1, while the loot index 2 is stored as 2. The stray
    // indexes 3 and 7 end in 2 and 1, the values of Legacy and ShiftRightClick that are set before
    // the load.
    const struct {
        const char* property;
        unsigned index;
        int savedScheme;
    } cases[] = {
        { "controlSchemeIndex", 0, 1 },
        { "controlSchemeIndex", 1, 2 },
        { "controlSchemeIndex", 2, 3 },
        { "controlSchemeIndex", 3, 2 },
        { "lootSchemeIndex", 2, 2 },
        { "lootSchemeIndex", 7, 1 },
    };
    for (const auto& c : cases) {
        TClientOptions options;
        options.setControlScheme(EControlScheme::Legacy);
        options.setLootScheme(ELootScheme::ShiftRightClick);
        TControlsQMLOptionsPage page;
        page.loadFromClientOptions(options);
        // A stray index from QML is logged and ignored: it neither throws nor changes the scheme.
        page.setProperty(c.property, c.index);
        page.saveToClientOptions(options);
        const int saved = QByteArray(c.property) == "controlSchemeIndex" ? static_cast<int>(options.getControlScheme())
                                                                         : static_cast<int>(options.getLootScheme());
        EXPECT_EQ(saved, c.savedScheme) << c.property << " " << c.index;
    }

    TClientOptions options;
    // The stored delay of 900 and the default of 250 are separate properties, and choosing a
    // scheme must not reset the first to the second.
    options.setIntOption(EClientOption::KeyboardDelayMs, 900);
    TControlsQMLOptionsPage page;
    page.loadFromClientOptions(options);
    page.setProperty("controlSchemeIndex", 2u);
    EXPECT_EQ(page.property("controlSchemeIndex").toUInt(), 2u);
    EXPECT_EQ(page.property("defaultKeyboardDelayMillis").toUInt(), 250u);
    EXPECT_EQ(page.property("keyboardDelayMillis").toUInt(), 900u);
}

using GraphicsPage = PlatformFacts;

// The suite name is an alias of PlatformFacts, so the flags set here are cleared again after the
// test.
TEST_F(GraphicsPage, RendererListOffersWhatThePlatformSupports)
{
    // In each case automatic comes first and software last. Either ANGLE flag brings both ANGLE
    // entries, version 2 ahead of version 1, and the emulator flag adds no entry of its own.
    const struct {
        unsigned flags;
        QStringList names;
    } cases[] = {
        { 0, { "renderer_auto", "renderer_software" } },
        { SUPPORTED_RENDERER_OPENGL, { "renderer_auto", "renderer_opengl", "renderer_software" } },
        { SUPPORTED_RENDERER_ANGLE_V1,
            { "renderer_auto", "renderer_anglev2", "renderer_anglev1", "renderer_software" } },
        { SUPPORTED_RENDERER_OPENGL | SUPPORTED_RENDERER_ANGLE_V2 | SUPPORTED_RENDERER_OPENGL_EMULATOR,
            { "renderer_auto", "renderer_opengl", "renderer_anglev2", "renderer_anglev1", "renderer_software" } },
    };
    for (const auto& c : cases) {
        setSupportedRenderers(c.flags);
        EXPECT_EQ(TGraphicsQMLOptionsPage().property("rendererListModel").toStringList(), c.names) << c.flags;
    }
}

TEST_F(GraphicsPage, FlagsLeftToAProbeComeFromItOnceWhenFirstRead)
{
    int runs = 0;
    // The probe is stored, not run; runs is captured by reference to count the calls.
    setSupportedRenderersProbe([&runs] {
        ++runs;
        return static_cast<unsigned>(SUPPORTED_RENDERER_OPENGL);
    });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(TGraphicsQMLOptionsPage().property("rendererListModel").toStringList(),
        (QStringList { "renderer_auto", "renderer_opengl", "renderer_software" }));
    EXPECT_EQ(supportedRenderers(), static_cast<unsigned>(SUPPORTED_RENDERER_OPENGL));
    // Two reads, one through the page and one direct, cost a single run because the result is
    // kept.
    EXPECT_EQ(runs, 1);

    // Flags set after a probe was left replace it; it never runs.
    setSupportedRenderersProbe([&runs] {
        ++runs;
        return 0u;
    });
    setSupportedRenderers(SUPPORTED_RENDERER_ANGLE_V1);
    EXPECT_EQ(supportedRenderers(), static_cast<unsigned>(SUPPORTED_RENDERER_ANGLE_V1));
    EXPECT_EQ(runs, 1);
}

TEST_F(GraphicsPage, RendererIndexMapsThroughTheShownList)
{
    // With no flags the list is automatic, software. Stored 3, software, is therefore index 1,
    // while 1 is OpenGL, which the list does not offer, and shows as automatic.
    setSupportedRenderers(0);
    const struct {
        int stored;
        unsigned index;
    } reads[] = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 1 }, { 5, 0 } };
    for (const auto& c : reads) {
        TClientOptions options;
        options.setRendererIndex(c.stored);
        TGraphicsQMLOptionsPage page;
        page.loadFromClientOptions(options);
        EXPECT_EQ(page.property("rendererIndex").toUInt(), c.index) << c.stored;
    }

    // Now the list is automatic, OpenGL, software, so index 2 stores 3. Index 3 is past the end
    // and stores 0, automatic.
    setSupportedRenderers(SUPPORTED_RENDERER_OPENGL);
    const struct {
        unsigned index;
        int saved;
    } writes[] = { { 0, 0 }, { 1, 1 }, { 2, 3 }, { 3, 0 } };
    for (const auto& c : writes) {
        TClientOptions options;
        options.setRendererIndex(1);
        TGraphicsQMLOptionsPage page;
        page.loadFromClientOptions(options);
        page.setProperty("rendererIndex", c.index);
        page.saveToClientOptions(options);
        EXPECT_EQ(options.getRendererIndex(), c.saved) << c.index;
    }
}

TEST_F(GraphicsPage, AntialiasingIndexOutsideTheListStoresNone)
{
    TClientOptions options;
    TGraphicsQMLOptionsPage page;
    page.loadFromClientOptions(options);
    // Starting from index 2 shows that the stray 7 does overwrite the mode, unlike the stray
    // scheme indexes on the controls page, which are ignored.
    EXPECT_EQ(page.property("antialiasingModeIndex").toUInt(), 2u);
    page.setProperty("antialiasingModeIndex", 7u);
    page.saveToClientOptions(options);
    EXPECT_EQ(options.getAntialiasingMode(), 0);
}

TEST_F(GraphicsPage, SoftwareRendererLocksVerticalSyncAndLightEffects)
{
    TClientOptions options;
    options.setBoolOption(EClientOption::VSyncEnabled, true);
    options.setBoolOption(EClientOption::LightEffectsEnabled, true);
    setActiveRenderer(static_cast<int>(EQtRenderer::Software));
    TGraphicsQMLOptionsPage graphics;
    TEffectsQMLOptionsPage effects;
    graphics.loadFromClientOptions(options);
    effects.loadFromClientOptions(options);
    EXPECT_TRUE(graphics.property("rendererLimitationsActive").toBool());
    EXPECT_TRUE(effects.property("rendererLimitationsActive").toBool());
    // Both options are stored as true; the pages show false because the active renderer is
    // software.
    EXPECT_FALSE(graphics.property("vSync").toBool());
    EXPECT_FALSE(effects.property("lightEffects").toBool());

    QSignalSpy spy(&graphics, SIGNAL(changed()));
    // The page shows false already, so this is no change. Taking it as one would store false over
    // the user's true.
    graphics.setProperty("vSync", false);
    effects.setProperty("lightEffects", false);
    EXPECT_EQ(spy.count(), 0);
    // The stored choices survive for when another renderer runs.
    graphics.saveToClientOptions(options);
    effects.saveToClientOptions(options);
    EXPECT_TRUE(options.getBoolOption(EClientOption::VSyncEnabled));
    EXPECT_TRUE(options.getBoolOption(EClientOption::LightEffectsEnabled));
}

TEST_F(GraphicsPage, TooltipNamesTheActiveRendererAndTheUnsupportedOnes)
{
    // qtTrId returns the bare id when no translator knows it, and arg() then has no placeholder to
    // fill, so the translator comes before the first text.
    quarn::testsupport::TIdTranslator translator;
    const QString help = qtTrId("optionsmenu_engine_tooltip_help");
    const QString disabledHeading = qtTrId("optionsmenu_engine_tooltip_disabled");
    const QString opengl = qtTrId("renderer_opengl");
    const QString angle2 = qtTrId("renderer_anglev2");
    const QString angle1 = qtTrId("renderer_anglev1");

    setActiveRenderer(static_cast<int>(EQtRenderer::Automatic));
    // The version 1 flag covers both ANGLE entries, so nothing counts as unsupported, and with the
    // automatic renderer active there is no line naming one. Only the help text is left.
    setSupportedRenderers(SUPPORTED_RENDERER_OPENGL | SUPPORTED_RENDERER_ANGLE_V1);
    TGraphicsQMLOptionsPage page;
    TClientOptions options;
    page.loadFromClientOptions(options);
    EXPECT_EQ(page.property("tooltipTextDisabledRenderers").toString(), help);

    // The page is already loaded: the tooltip must follow the platform facts at the time it is
    // read.
    setSupportedRenderers(0);
    setActiveRenderer(static_cast<int>(EQtRenderer::Software));
    // Active renderer, help, then the heading with the unsupported ones, set apart by blank lines;
    // the unsupported renderers themselves take one line each.
    const QString expected = qtTrId("optionsmenu_engine_tooltip_auto").arg(qtTrId("renderer_software")) + "\n\n" + help
        + "\n\n" + disabledHeading + "\n\n" + opengl + "\n" + angle2 + "\n" + angle1;
    EXPECT_EQ(page.property("tooltipTextDisabledRenderers").toString(), expected);
}

TEST(EffectsPage, LevelsConvertInSinglePrecisionAndReadBackWhatWasWritten)
{
    const struct {
        float level;
        unsigned percent;
    } percents[] = { { 0.25f, 25 }, { 0.0f, 0 }, { 1.0f, 100 }, { 0.3f, 30 }, { 0.8f, 80 } };
    for (const auto& c : percents)
        EXPECT_EQ(TEffectsQMLOptionsPage::percentOfLevel(c.level), c.percent) << c.level;
    // Attenuation runs against the slider: steps = 200 * (1 - attenuation), so 0.75 gives 50, 0
    // gives 200 and 1 gives 0.
    const struct {
        float attenuation;
        unsigned steps;
    } steps[] = { { 0.75f, 50 }, { 0.0f, 200 }, { 1.0f, 0 } };
    for (const auto& c : steps)
        EXPECT_EQ(TEffectsQMLOptionsPage::stepsOfAttenuation(c.attenuation), c.steps) << c.attenuation;
    EXPECT_EQ(TEffectsQMLOptionsPage::attenuationOfSteps(200), 0.0f);
    EXPECT_EQ(TEffectsQMLOptionsPage::attenuationOfSteps(0), 1.0f);

    // Every value the sliders can write reads back unchanged.
    for (unsigned percent = 0; percent <= 100; ++percent)
        EXPECT_EQ(TEffectsQMLOptionsPage::percentOfLevel(TEffectsQMLOptionsPage::levelOfPercent(percent)), percent);
    // Both ends count, so 201 positions are tried here and 101 above. A position that read back as
    // its neighbour would make the slider jump after a save and load.
    for (unsigned step = 0; step <= 200; ++step)
        EXPECT_EQ(TEffectsQMLOptionsPage::stepsOfAttenuation(TEffectsQMLOptionsPage::attenuationOfSteps(step)), step);
}

TEST(EffectsPage, WritingTheShownValueKeepsTheStoredLevel)
{
    TClientOptions options;
    options.setFloatOption(EClientOption::LightAmbientLevel, 0.2512f);
    TEffectsQMLOptionsPage page;
    page.loadFromClientOptions(options);
    QSignalSpy spy(&page, SIGNAL(changed()));
    // The stored 0.2512 is shown as 25. Writing 25 again must not round the level to 0.25, so it
    // counts as no change.
    page.setProperty("ambientLightLevel", 25u);
    EXPECT_EQ(spy.count(), 0);
    page.setProperty("ambientLightLevel", 30u);
    page.setProperty("lightAttenuationCloudsIndoor", 200u);
    page.saveToClientOptions(options);
    // Spelled as the product, since 0.3f may differ from it in the last bit.
    EXPECT_EQ(options.getFloatOption(EClientOption::LightAmbientLevel), 30.0f * 0.01f);
    EXPECT_EQ(options.getFloatOption(EClientOption::LightAttenuationCloudsIndoor), 0.0f);
}

TEST(ActionBarsPage, ClearRequestsToggleAreWithdrawnByLoadingAndAreNoOptions)
{
    TActionBarsQMLOptionsPage page;
    // Before any load the page holds the action bars' initial display settings.
    EXPECT_TRUE(page.property("showBottomActionBar1").toBool());
    EXPECT_FALSE(page.property("showLeftActionBar1").toBool());
    EXPECT_TRUE(page.property("allowTooltip").toBool());

    QSignalSpy spy(&page, SIGNAL(changed()));
    QMetaObject::invokeMethod(&page, "onClearLeftActionBar2Clicked");
    QMetaObject::invokeMethod(&page, "onClearBottomActionBar1Clicked");
    QMetaObject::invokeMethod(&page, "onClearRightActionBar3Clicked");
    // The second click takes the request back but still announces a change, hence four signals for
    // three bars.
    QMetaObject::invokeMethod(&page, "onClearRightActionBar3Clicked");
    EXPECT_EQ(spy.count(), 4);
    EXPECT_TRUE(page.property("clearLeftActionBar2").toBool());
    EXPECT_FALSE(page.property("clearRightActionBar3").toBool());
    // Bottom comes before left although left was clicked first: the result does not follow the
    // order of the clicks.
    EXPECT_EQ(page.actionBarsToClear(),
        (std::vector<EClientOption> { EClientOption::ActionBarShowBottom1, EClientOption::ActionBarShowLeft2 }));

    // Requests end in two ways, by this call once they have been carried out and by loading; the
    // click below sets up the second.
    page.clearRequestsApplied();
    EXPECT_TRUE(page.actionBarsToClear().empty());
    QMetaObject::invokeMethod(&page, "onClearBottomActionBar2Clicked");
    TClientOptions options;
    page.loadFromClientOptions(options);
    EXPECT_TRUE(page.actionBarsToClear().empty());
}

TEST(ActionBarsPage, SavingKeepsTheLocks)
{
    TClientOptions options;
    options.setBoolOption(EClientOption::ActionBarLeftLocked, true);
    TActionBarsQMLOptionsPage page;
    page.loadFromClientOptions(options);
    // A fresh object, so the lock can only have come from what the page remembered at load time.
    TClientOptions target;
    page.saveToClientOptions(target);
    EXPECT_TRUE(target.getBoolOption(EClientOption::ActionBarLeftLocked));
    EXPECT_FALSE(target.getBoolOption(EClientOption::ActionBarBottomLocked));
}

// Starts each test with buttons 3, 1 and 0 shown in that order and 5 and 2 hidden. The page's
// methods are called by name, as QML does.
class ButtonBarPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        TClientOptions options;
        options.setButtonBarOptions(TButtonBarOptions { { 3, 1, 0 }, { 5, 2 } });
        page.loadFromClientOptions(options);
    }
    static QString name(int type) { return TButtonBarQMLOptionsPage::buttonDisplayName(type); }
    QStringList enabled() const { return page.property("enabledButtons").toStringList(); }
    QStringList disabled() const { return page.property("disabledButtons").toStringList(); }
    void invoke(const char* method, const QString& buttonName)
    {
        // Fails on a wrong method name or signature, which would otherwise look like a call that
        // changed nothing.
        ASSERT_TRUE(QMetaObject::invokeMethod(&page, method, Q_ARG(QString, buttonName)));
    }

    TButtonBarQMLOptionsPage page;
};

TEST_F(ButtonBarPage, NamesAndTypesConvertBothWays)
{
    for (int type = 0; type < 25; ++type)
        EXPECT_EQ(TButtonBarQMLOptionsPage::buttonTypeOfName(name(type)), type);
    EXPECT_EQ(name(24), "optionsmenu_buttonbar_button_highscores");
    // The static conversions throw, while the page's invokable methods ignore a name they do not
    // know.
    EXPECT_THROW(TButtonBarQMLOptionsPage::buttonDisplayName(25), std::invalid_argument);
    EXPECT_THROW(TButtonBarQMLOptionsPage::buttonTypeOfName("nothing"), std::invalid_argument);
}

TEST_F(ButtonBarPage, EnablingDisablingAndMovingButtons)
{
    EXPECT_EQ(enabled(), (QStringList { name(3), name(1), name(0) }));
    // Hidden buttons are stored as 5, 2 but listed as 2, 5, while the shown ones keep their stored
    // order.
    EXPECT_EQ(disabled(), (QStringList { name(2), name(5) }));

    invoke("disableButton", name(1));
    // Button 2 is hidden already and must not be listed twice.
    invoke("disableButton", name(2));
    EXPECT_EQ(enabled(), (QStringList { name(3), name(0) }));
    EXPECT_EQ(disabled(), (QStringList { name(1), name(2), name(5) }));

    // An enabled button joins at the end of the shown list.
    invoke("enableButton", name(5));
    EXPECT_EQ(enabled(), (QStringList { name(3), name(0), name(5) }));
    // Enabling a shown button must not show it twice.
    invoke("enableButton", name(3));
    EXPECT_EQ(enabled(), (QStringList { name(3), name(0), name(5) }));

    // 3, 0, 5 becomes 0, 3, 5, and moving 5 up then gives 0, 5, 3.
    invoke("moveEnabledButtonDown", name(3));
    invoke("moveEnabledButtonUp", name(5));
    EXPECT_EQ(enabled(), (QStringList { name(0), name(5), name(3) }));

    TClientOptions options;
    page.saveToClientOptions(options);
    EXPECT_EQ(options.getButtonBarOptions(), (TButtonBarOptions { { 0, 5, 3 }, { 1, 2 } }));
}

TEST_F(ButtonBarPage, MovesPastTheEndsEmptyAndUnknownNamesChangeNothing)
{
    QSignalSpy spy(&page, SIGNAL(changed()));
    invoke("moveEnabledButtonUp", name(3));
    invoke("moveEnabledButtonDown", name(0));
    // Button 7 is on neither list, so it has a valid name but no place to move from.
    invoke("moveEnabledButtonUp", name(7));
    for (const char* method : { "enableButton", "disableButton", "moveEnabledButtonUp", "moveEnabledButtonDown" }) {
        invoke(method, QString());
        invoke(method, "no such button");
    }
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(enabled(), (QStringList { name(3), name(1), name(0) }));
}

TEST_F(ButtonBarPage, LoadingDropsShownButtonsThatAreAlsoHiddenAndUnknownTypes)
{
    TClientOptions options;
    // 2 and 6 stand on both lists and count as hidden; the second 2 on the hidden list is dropped.
    options.setButtonBarOptions(TButtonBarOptions { { 4, 2, 6 }, { 6, 2, 2 } });
    page.loadFromClientOptions(options);
    EXPECT_EQ(enabled(), (QStringList { name(4) }));
    EXPECT_EQ(disabled(), (QStringList { name(2), name(6) }));
}

using SoundPage = PlatformFacts;

TEST_F(SoundPage, SoundIsEnabledOnlyWithADeviceAndAnAudibleMasterVolume)
{
    // Device and volume are both needed: 100 without a device is as silent as 0 with one.
    const struct {
        bool device;
        int master;
        bool enabled;
    } cases[] = { { false, 100, false }, { false, 0, false }, { true, 0, false }, { true, 40, true } };
    for (const auto& c : cases) {
        setSoundEngineInitialized(c.device);
        TClientOptions options;
        options.setIntOption(EClientOption::SoundMasterVolume, c.master);
        TSoundQMLOptionsPage page;
        page.loadFromClientOptions(options);
        EXPECT_EQ(page.property("soundEngineInitialized").toBool(), c.device);
        EXPECT_EQ(page.property("soundEnabled").toBool(), c.enabled) << c.device << " " << c.master;
    }
}

TEST_F(SoundPage, TheLastAudibleMasterVolumeSurvivesMutingAndVolumesAreNotClamped)
{
    TClientOptions options;
    options.setIntOption(EClientOption::SoundMasterVolumeOld, 70);
    TSoundQMLOptionsPage page;
    page.loadFromClientOptions(options);
    // Muting must not overwrite the remembered 70, or the last audible volume would be lost.
    page.setProperty("masterVolume", 0u);
    // 150 goes through unchanged; the page sets no upper limit of 100.
    page.setProperty("musicVolume", 150u);
    page.saveToClientOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::SoundMasterVolumeOld), 70);
    EXPECT_EQ(options.getIntOption(EClientOption::SoundMusicVolume), 150);

    // An audible value replaces the remembered one as well, 70 with 40.
    page.setProperty("masterVolume", 40u);
    page.saveToClientOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::SoundMasterVolume), 40);
    EXPECT_EQ(options.getIntOption(EClientOption::SoundMasterVolumeOld), 40);
}

TEST(RendererProbe, OffersOnlyOpenGLOnThisPlatform)
{
    // Masks out the OpenGL bit and demands that nothing is left, so the test passes whether or not
    // the machine has OpenGL.
    EXPECT_EQ(probeSupportedRenderers() & ~static_cast<unsigned>(SUPPORTED_RENDERER_OPENGL), 0u);
}

} // namespace
