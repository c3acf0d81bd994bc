/*
 * Edits two lists of button types, shown and hidden, on behalf of QML, which knows the buttons
 * only by translated name. Loading drops types without a name and normalises the lists. Each edit
 * then turns the name into a type, changes the lists and emits changed, upon which QML reads the
 * lists as names again. Nothing reaches the client options until saveToClientOptions is called.
 */
#include "config/TButtonBarQMLOptionsPage.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quarn::config {

namespace {
// By button type.
constexpr std::array<const char*, 25> buttonTranslationIds = {
    QT_TRID_NOOP("optionsmenu_buttonbar_button_skills"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_battle"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_party"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_vip"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_spells"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_skill_wheel_dialog"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_quests"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_questtracker"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_unjustified"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_prey"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_preywidget"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_dailyreward"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_analytics"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_compendium"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_cyclopedia"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_bosstiary_dialog"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_bossslots_dialog"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_bestiarytracker"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_imbuement_tracker_widget"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_exaltation_forge_dialog"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_social"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_tournament_leaderboard"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_tournament"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_lenshelp"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_highscores"),
};

// Throws for a type outside 0 to 24, so both lists may hold only known types; loading filters them
// and edits take types from buttonTypeOfName.
QStringList namesOf(const std::vector<int>& ButtonTypes)
{
    QStringList names;
    for (int type : ButtonTypes)
        names.append(TButtonBarQMLOptionsPage::buttonDisplayName(type));
    return names;
}

void removeAll(std::vector<int>& ButtonTypes, int Type)
{
    ButtonTypes.erase(std::remove(ButtonTypes.begin(), ButtonTypes.end(), Type), ButtonTypes.end());
}

// Buttons without a name could not be shown and would make every read of the lists throw.
std::vector<int> withoutUnknownTypes(std::vector<int> ButtonTypes)
{
    const auto unknown = [](int type) { return type < 0 || type >= static_cast<int>(buttonTranslationIds.size()); };
    // Logged before the erase, because the dropped values can no longer be read afterwards.
    for (int type : ButtonTypes) {
        if (unknown(type))
            qWarning() << "Ignoring unknown button type in the button bar options:" << type;
    }
    ButtonTypes.erase(std::remove_if(ButtonTypes.begin(), ButtonTypes.end(), unknown), ButtonTypes.end());
    return ButtonTypes;
}
} // namespace

void TButtonBarQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    const TButtonBarOptions buttonBar = Options.getButtonBarOptions();
    m_enabledButtons = withoutUnknownTypes(buttonBar.enabledButtons);
    m_disabledButtons = withoutUnknownTypes(buttonBar.disabledButtons);
    // Stored lists may overlap or repeat hidden buttons; a button found in both ends up hidden.
    normalise();
    emit changed();
}

void TButtonBarQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    // The order matters: both lists have the same type, so exchanging them would compile and hide
    // the shown buttons.
    Options.setButtonBarOptions(TButtonBarOptions { m_enabledButtons, m_disabledButtons });
}

QString TButtonBarQMLOptionsPage::buttonDisplayName(int ButtonType)
{
    if (ButtonType < 0 || ButtonType >= static_cast<int>(buttonTranslationIds.size()))
        throw std::invalid_argument("Invalid button type");
    // qtTrId returns the id itself when no translation is loaded, so a button still has a distinct
    // name then.
    return qtTrId(buttonTranslationIds[static_cast<std::size_t>(ButtonType)]);
}

// Compares with the translations of the moment, so the name has to come from the language now in
// use. If two buttons shared a name, the lower type would be found.
int TButtonBarQMLOptionsPage::buttonTypeOfName(const QString& ButtonName)
{
    for (std::size_t type = 0; type < buttonTranslationIds.size(); ++type) {
        if (qtTrId(buttonTranslationIds[type]) == ButtonName)
            return static_cast<int>(type);
    }
    throw std::invalid_argument("Invalid button type");
}

QStringList TButtonBarQMLOptionsPage::enabledButtons() const
{
    return namesOf(m_enabledButtons);
}

QStringList TButtonBarQMLOptionsPage::disabledButtons() const
{
    return namesOf(m_disabledButtons);
}

std::optional<int> TButtonBarQMLOptionsPage::buttonTypeFromQml(const QString& ButtonName)
{
    if (ButtonName.isEmpty())
        return std::nullopt;
    // The exception ends here, so a bad name from QML becomes a logged no-op and does not leave an
    // invokable method.
    try {
        return buttonTypeOfName(ButtonName);
    } catch (const std::invalid_argument& error) {
        qWarning() << "Ignoring button bar request for" << ButtonName << ":" << error.what();
        return std::nullopt;
    }
}

void TButtonBarQMLOptionsPage::enableButton(const QString& ButtonName)
{
    const std::optional<int> type = buttonTypeFromQml(ButtonName);
    if (!type)
        return;
    // Erasing keeps the remaining hidden buttons sorted, so normalise is not needed here.
    removeAll(m_disabledButtons, *type);
    // A second entry would show the button twice in the bar.
    if (std::find(m_enabledButtons.begin(), m_enabledButtons.end(), *type) == m_enabledButtons.end())
        m_enabledButtons.push_back(*type);
    emit changed();
}

void TButtonBarQMLOptionsPage::disableButton(const QString& ButtonName)
{
    const std::optional<int> type = buttonTypeFromQml(ButtonName);
    if (!type)
        return;
    removeAll(m_enabledButtons, *type);
    // May add a second entry if the button was hidden already; normalise removes it and puts the
    // new one in its sorted place.
    m_disabledButtons.push_back(*type);
    normalise();
    emit changed();
}

void TButtonBarQMLOptionsPage::moveEnabledButtonUp(const QString& ButtonName)
{
    const std::optional<int> type = buttonTypeFromQml(ButtonName);
    if (!type)
        return;
    const auto found = std::find(m_enabledButtons.begin(), m_enabledButtons.end(), *type);
    // The first button has no predecessor to swap with, and a hidden one has no place in the bar.
    // With 4, 7, 2 shown, moving 7 up gives 7, 4, 2.
    if (found == m_enabledButtons.end() || found == m_enabledButtons.begin())
        return;
    std::iter_swap(found, found - 1);
    emit changed();
}

void TButtonBarQMLOptionsPage::moveEnabledButtonDown(const QString& ButtonName)
{
    const std::optional<int> type = buttonTypeFromQml(ButtonName);
    if (!type)
        return;
    const auto found = std::find(m_enabledButtons.begin(), m_enabledButtons.end(), *type);
    // The end test has to come first, since found + 1 is not valid for the end iterator.
    if (found == m_enabledButtons.end() || found + 1 == m_enabledButtons.end())
        return;
    std::iter_swap(found, found + 1);
    emit changed();
}

void TButtonBarQMLOptionsPage::normalise()
{
    // Sorting comes first because unique removes only neighbouring duplicates and binary_search
    // needs a sorted range. Hidden 7, 2, 7 with shown 2, 5 becomes hidden 2, 7 and shown 5; the
    // shown buttons keep their order.
    std::sort(m_disabledButtons.begin(), m_disabledButtons.end());
    m_disabledButtons.erase(std::unique(m_disabledButtons.begin(), m_disabledButtons.end()), m_disabledButtons.end());
    m_enabledButtons.erase(
        std::remove_if(m_enabledButtons.begin(), m_enabledButtons.end(),
            [this](int type) { return std::binary_search(m_disabledButtons.begin(), m_disabledButtons.end(), type); }),
        m_enabledButtons.end());
}

} // namespace quarn::config
