/*
 * Supplies the inputs of the parameterised page tests. A table pairs each page name with a
 * function that creates the page behind its base class, and the test suite is instantiated from
 * that table, so a new row runs every test on another page type. The store changer walks the
 * option catalogue, altering values by type, and then sets by hand the options that need
 * particular values or have a structure of their own.
 */
#include "OptionPagesTestHelpers.h"

#include "config/ClientOptionCatalogue.h"
#include "config/RendererChoice.h"
#include "config/TActionBarsQMLOptionsPage.h"
#include "config/TBattleSoundsQMLOptionsPage.h"
#include "config/TButtonBarQMLOptionsPage.h"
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

namespace quarn::config::testing {

namespace {
// Page must derive from the wrapper base and be default-constructible. The name pointer is kept as
// it is, so pass a string literal.
template <class Page> TPageFactory factory(const char* name)
{
    return { name, [] { return std::make_unique<Page>(); } };
}
} // namespace

const std::vector<TPageFactory>& allPageFactories()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TPageFactory> factories = {
        factory<TActionBarsQMLOptionsPage>("actionBars"),
        factory<TButtonBarQMLOptionsPage>("buttonBar"),
        factory<TConsoleQMLOptionsPage>("console"),
        factory<TInterfaceQMLOptionsPage>("interface"),
        factory<TGameWindowQMLOptionsPage>("gameWindow"),
        factory<THudQMLOptionsPage>("hud"),
        factory<TMiscQMLOptionsPage>("misc"),
        factory<TGameplayQMLOptionsPage>("gameplay"),
        factory<TGraphicsQMLOptionsPage>("graphics"),
        factory<TEffectsQMLOptionsPage>("effects"),
        factory<TControlsQMLOptionsPage>("controls"),
        factory<TScreenshotsQMLOptionsPage>("screenshots"),
        factory<TTournamentQMLOptionsPage>("tournament"),
        factory<TSoundQMLOptionsPage>("sound"),
        factory<TBattleSoundsQMLOptionsPage>("battleSounds"),
        factory<TUISoundsQMLOptionsPage>("uiSounds"),
    };
    return factories;
}

// Expects a store that still holds the defaults. The changes are relative, so a second call would
// flip the bool options back.
void changeEveryOption(TClientOptions& Options)
{
    for (const TClientOptionDefinition& definition : clientOptionDefinitions) {
        switch (definition.type) {
        case EClientOptionType::Bool:
            Options.setBoolOption(definition.id, !Options.getBoolOption(definition.id));
            break;
        case EClientOptionType::Int:
            Options.setIntOption(definition.id, Options.getIntOption(definition.id) + 7);
            break;
        case EClientOptionType::Float:
            // Moves 1.0 to 0.625 and 0 to 0.125. Only 0.25 stays where it is, so an option with
            // that default would not change.
            Options.setFloatOption(definition.id, Options.getFloatOption(definition.id) * 0.5f + 0.125f);
            break;
        default:
            break;
        }
    }
    // Options whose values must stay inside their lists.
    Options.setControlScheme(EControlScheme::Classic);
    // These setters must follow the loop, which would otherwise alter their values again. Each
    // fixed value has to differ from its option's default, or the tests could not tell the two
    // apart.
    Options.setLootScheme(ELootScheme::LeftClick);
    Options.setColorizeLootStyle(2);
    Options.setAntialiasingMode(static_cast<int>(EAntialiasingMode::Antialiasing));
    Options.setRendererIndex(static_cast<int>(EQtRenderer::Software));

    TClientWindowOptions window = Options.getClientWindowOptions();
    window.borderless = !window.borderless;
    Options.setClientWindowOptions(window);
    TButtonBarOptions buttons = Options.getButtonBarOptions();
    // Needs at least one button enabled by default, as erasing from an empty list is undefined.
    buttons.enabledButtons.erase(buttons.enabledButtons.begin());
    buttons.disabledButtons = { 0 };
    Options.setButtonBarOptions(buttons);
}

} // namespace quarn::config::testing
