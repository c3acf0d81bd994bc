/*
 * Edits a working copy of the hotkey options, showing the current preset's bindings for the
 * current chat mode as rows for QML. loadFromClientOptions() fills the copy, rebuildHotkeyModel()
 * turns it into rows and commitHotkeyModel() writes the rows back; a commit must precede a
 * rebuild, which discards the old rows. Dialogs answer later through signals, so the page
 * remembers which row or preset operation an answer belongs to. Custom rows without a key cannot
 * be stored as bindings and are kept beside them per preset and chat mode. The client's options
 * change only in saveToClientOptions().
 */
#include "gamewindow/options/THotkeysQMLOptionsPage.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "config/DefaultHotkeySets.h"
#include "config/HotkeyActionCatalogue.h"
#include "game/TSpellInfoStorage.h"
#include "gamewindow/actionassignment/TAssignObjectActionDialogController.h"
#include "gamewindow/actionassignment/TAssignSpellActionDialogController.h"
#include "gamewindow/actionassignment/TAssignTextActionDialogController.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/actionassignment/TRecordKeyboardShortcutDialogController.h"

#include <QQmlEngine>
#include <QtDebug>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace quarn::config {

namespace {

using gamewindow::TAssignActionDialogControllerBase;
using gamewindow::TMessageDialogButton;

// Preset names are at most this long.
constexpr int presetNameMaxLength = 29;

// Dialogs throw when their QML cannot be created; nothing may throw into the event loop.
template <class TShow> void showDialogSafely(const char* what, TShow&& show)
{
    try {
        // Runs before this function returns, so callers may let the lambda capture their locals by
        // reference.
        show();
    } catch (const std::exception& error) {
        qWarning() << "Hotkeys page: cannot show the" << what << "dialog:" << error.what();
    }
}

// Custom rows come first, then the action-button rows, then the other static rows.
enum class ERowKind { Custom = 0, ActionButton = 1, Static = 2 };

// Sorts a row by its action: no action means a custom row, and an action that the catalogue does
// not know counts as Static. The numeric order of the enum is the order of the groups in
// rowBefore().
ERowKind rowKind(const TQuarnHotkeyActionSetting& setting)
{
    if (setting.action.isEmpty())
        return ERowKind::Custom;
    const auto entry = findHotkeyAction(setting.action);
    return entry && entry->type == actionButtonTriggeredActionType ? ERowKind::ActionButton : ERowKind::Static;
}

// Shorter sequences first, then key by key by the key code with its modifiers.
bool keySequenceBefore(const QKeySequence& a, const QKeySequence& b)
{
    if (a.count() != b.count())
        return a.count() < b.count();
    for (int key = 0; key < a.count(); ++key) {
        // The integer holds the key code plus the modifier bits, so for single keys A (0x41) comes
        // before F1 (0x01000030), and both come before Ctrl+A (0x04000041).
        if (a[static_cast<uint>(key)] != b[static_cast<uint>(key)])
            return a[static_cast<uint>(key)] < b[static_cast<uint>(key)];
    }
    return false;
}

// Holds what the sort compares, worked out once per row, so that the catalogue lookup and the
// description text are not repeated at each comparison.
struct TRowSortKey {
    TQuarnHotkeyActionSettingQmlWrapper* row;
    ERowKind kind;
    QString description;
};

// Orders by group first. Static and action-button rows then go by description, compared by
// character code and not by the rules of the language; custom rows go by their keys. It has to
// remain a strict ordering, giving false for two equal rows, because std::stable_sort relies on
// that.
bool rowBefore(const TRowSortKey& a, const TRowSortKey& b)
{
    if (a.kind != b.kind)
        return a.kind < b.kind;
    if (a.kind != ERowKind::Custom)
        return a.description < b.description;
    const QKeySequence& firstA = a.row->firstKeySequence();
    const QKeySequence& firstB = b.row->firstKeySequence();
    if (firstA == firstB)
        return keySequenceBefore(a.row->secondKeySequence(), b.row->secondKeySequence());
    // Exactly one of the two is empty here, since equal sequences were dealt with above. The row
    // that has a first key goes first: with F5 against no key the result is true, the other way
    // round false.
    if (firstA.isEmpty() || firstB.isEmpty())
        return firstB.isEmpty();
    return keySequenceBefore(firstA, firstB);
}

// The vocation presets reset to their own defaults; every other preset to the global shortcuts.
const QString& defaultSetNameFor(const QString& preset)
{
    for (const QString* vocation : { &knightSetName, &paladinSetName, &sorcererSetName, &druidSetName }) {
        // The names must match exactly, including case, so a vocation preset that was renamed gets
        // the global shortcuts at a reset.
        if (preset == *vocation)
            return *vocation;
    }
    return globalShortcutsSetName;
}

// Changes one key slot of a row, index 0 being the first and any other value the second. The row's
// changed signal goes out only for a real change; for rows under watchRow() it leads straight to a
// commit.
void setKeySequence(TQuarnHotkeyActionSettingQmlWrapper& row, int keySequenceIndex, const QKeySequence& keySequence)
{
    const QKeySequence& old = keySequenceIndex == 0 ? row.firstKeySequence() : row.secondKeySequence();
    if (old == keySequence)
        return;
    if (keySequenceIndex == 0)
        row.setFirstKeySequence(keySequence);
    else
        row.setSecondKeySequence(keySequence);
    emit row.changed();
}

} // namespace

// Creates the dialogs once and keeps them for the life of the page. They report back through
// signals, and the connections are collected in m_connections so that the destructor can cut them
// together. The spell dialog gets a raw pointer taken from m_spellInfoStorage, because the
// parameter has been moved from by then; that member must therefore be initialised before the
// dialog.
THotkeysQMLOptionsPage::THotkeysQMLOptionsPage(QQmlEngine* engine, QQuickItem* dialogParentItem,
    std::shared_ptr<game::TSpellInfoStorage> spellInfoStorage,
    std::shared_ptr<input::TEventFilterManager> eventFilterManager,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory, QObject* parent)
    : TOptionPageQMLWrapperBase(parent)
    , m_spellInfoStorage(std::move(spellInfoStorage))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_presetNameDialog(std::make_unique<gamewindow::TGenericEnterTextDialogController>(engine, dialogParentItem))
    , m_messageDialog(std::make_unique<gamewindow::TMessageDialogController>(engine, dialogParentItem, nullptr))
    , m_spellDialog(std::make_unique<gamewindow::TAssignSpellActionDialogController>(
          TAssignActionDialogControllerBase::HotkeyActionBarId, m_spellInfoStorage.get(), engine, dialogParentItem))
    , m_objectDialog(std::make_unique<gamewindow::TAssignObjectActionDialogController>(
          TAssignActionDialogControllerBase::HotkeyActionBarId, engine, dialogParentItem))
    , m_textDialog(std::make_unique<gamewindow::TAssignTextActionDialogController>(
          TAssignActionDialogControllerBase::HotkeyActionBarId, engine, dialogParentItem))
    , m_recordKeyDialog(std::make_unique<gamewindow::TRecordKeyboardShortcutDialogController>(
          std::move(eventFilterManager), engine, dialogParentItem))
{
    m_objectDialog->setAppearanceInstanceFactory(m_appearanceInstanceFactory);
    // The dialog goes away by itself at a click, so onMessageDialogConfirmed() has only the
    // consequence of the answer to deal with.
    m_messageDialog->closeOnButtonClick = true;
    m_connections.addConnection(
        connect(m_presetNameDialog.get(), &gamewindow::TGenericEnterTextDialogController::textEntered, this,
            &THotkeysQMLOptionsPage::onPresetTextEntered));
    m_connections.addConnection(connect(m_messageDialog.get(), &gamewindow::TMessageDialogController::acceptClicked,
        this, &THotkeysQMLOptionsPage::onMessageDialogConfirmed));
    m_connections.addConnection(
        connect(m_objectDialog.get(), &gamewindow::TAssignObjectActionDialogController::publishGameAction, this,
            &THotkeysQMLOptionsPage::publishGameAction));
    m_connections.addConnection(
        connect(m_objectDialog.get(), &gamewindow::TAssignObjectActionDialogController::requestAssignObject, this,
            &THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction));
    m_connections.addConnection(
        connect(m_textDialog.get(), &gamewindow::TAssignTextActionDialogController::requestAssignText, this,
            &THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction));
    m_connections.addConnection(
        connect(m_spellDialog.get(), &gamewindow::TAssignSpellActionDialogController::requestAssignSpell, this,
            &THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction));
    m_connections.addConnection(
        connect(m_recordKeyDialog.get(), &gamewindow::TRecordKeyboardShortcutDialogController::keySequenceSelected,
            this, &THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting));
}

THotkeysQMLOptionsPage::~THotkeysQMLOptionsPage()
{
    // Cut before the members are destroyed, so that a dialog emitting while it is torn down cannot
    // call into a page that is half gone.
    m_connections.disconnectAll();
    // The rows have no parent and are kept from QML's ownership, so the page has to delete them
    // itself.
    qDeleteAll(m_rows);
}

// Starts over from the stored options, dropping edits that were not saved. The rebuild comes last
// because it reads the options, the chat mode, the filter and the unbound rows set before it.
void THotkeysQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    m_options = Options.getHotkeyOptions();
    m_chatModeOn = Options.getChatOptions().chatModeOn;
    m_rotateWithAlt = Options.getBoolOption(EClientOption::RotateWithAlt);
    m_rotateWithShift = Options.getBoolOption(EClientOption::RotateWithShift);
    m_rotateWithCtrl = Options.getBoolOption(EClientOption::RotateWithCtrl);
    m_nameFilter.clear();
    // With the recording row cleared, a key that still arrives from an earlier recording is
    // dropped in onNewKeySequenceSelectedForCurrentHotkeyActionSetting().
    m_recordingRow.clear();
    m_recordingKeySequence = QKeySequence();
    // These custom rows belong to the previous working copy; left in place, they would turn up
    // again in presets of the same name.
    m_unboundSettings.clear();
    m_objectDialog->setClientSettingSmoothFiltering(Options.getAntialiasingMode() == 1);
    // The presets, the current one, the chat mode and the switch all come new from the store.
    emit autoswitchHotkeyPresetChanged();
    emit hotkeySetsChanged();
    rebuildHotkeyModel();
}

// Writes the rows into a copy of the working options, as the method is const. The rows cover only
// the current preset and chat mode; the other lists come from m_options, where earlier commits put
// them. Custom rows without a key are left out, because a binding needs a key.
void THotkeysQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    THotkeyOptions saved = m_options;
    saved.replaceChatModeBindings(m_options.currentHotkeySetName, chatMode(), bindingsOfRows().first);
    Options.setHotkeyOptions(saved);
}

// The mode decides which group of rows is visible. The rebuild sets the visibility anew, while the
// bindings stay as they are.
void THotkeysQMLOptionsPage::setHotkeyMode(EHotkeyMode mode)
{
    if (mode == m_hotkeyMode)
        return;
    m_hotkeyMode = mode;
    emit hotkeyModeChanged();
    rebuildHotkeyModel();
}

void THotkeysQMLOptionsPage::setAutoSwitchHotkeyPreset(bool autoSwitch)
{
    if (autoSwitch == m_options.autoSwitchHotkeyPreset)
        return;
    m_options.autoSwitchHotkeyPreset = autoSwitch;
    emit autoswitchHotkeyPresetChanged();
}

void THotkeysQMLOptionsPage::setChatModeOn(bool chatModeOn)
{
    if (chatModeOn == m_chatModeOn)
        return;
    // From here until the rebuild, m_rows still holds the rows of the former mode while chatMode()
    // already gives the new one. A commitHotkeyModel() in that gap would store the rows in the
    // wrong list.
    m_chatModeOn = chatModeOn;
    emit hotkeySetsChanged();
    rebuildHotkeyModel();
}

QStringList THotkeysQMLOptionsPage::hotkeySetNamesModel() const
{
    return m_options.sortedSetNames();
}

int THotkeysQMLOptionsPage::hotkeySetNamesIndex() const
{
    return m_options.currentSetRow();
}

void THotkeysQMLOptionsPage::setHotkeySetNamesIndex(int index)
{
    if (index == hotkeySetNamesIndex())
        return;
    // An index outside the list is logged and leaves the selection as it was. With three presets,
    // 0 to 2 are accepted.
    if (index < 0 || index >= static_cast<int>(m_options.hotkeySets.size())) {
        qWarning() << "Hotkeys page: no preset at index" << index;
        return;
    }
    // No commit is needed before the switch: row edits were committed when they were made. The
    // rebuild must follow, since m_rows still shows the former preset.
    m_options.selectSetAt(index);
    emit hotkeySetsChanged();
    rebuildHotkeyModel();
}

// Gives QML the visible rows only, so an index coming back from QML counts visible rows and has to
// go through rowIndexOfVisibleIndex() before it is used on m_rows. The page remains the owner of
// the rows.
QList<QObject*> THotkeysQMLOptionsPage::hotkeyModel() const
{
    QList<QObject*> visibleRows;
    for (TRow* row : m_rows) {
        if (row->isVisible())
            visibleRows.append(row);
    }
    return visibleRows;
}

void THotkeysQMLOptionsPage::setNameFilter(const QString& filter)
{
    if (filter == m_nameFilter)
        return;
    m_nameFilter = filter;
    rebuildHotkeyModel();
}

// Resets the current chat mode of the preset and leaves the other mode alone. If the defaults have
// no list for this mode, it ends up with no bindings.
void THotkeysQMLOptionsPage::resetCurrentPresetToDefaults()
{
    const QString& preset = m_options.currentHotkeySetName;
    const THotkeyBindingLists defaults = getDefaultHotkeyBindings(defaultSetNameFor(preset));
    const auto list = defaults.find(chatMode());
    m_options.replaceChatModeBindings(preset, chatMode(), list != defaults.end() ? list->second : THotkeyBindingList());
    // Custom rows without a key are not part of the defaults; without this the rebuild would bring
    // them back.
    m_unboundSettings.erase({ preset, chatMode() });
    rebuildHotkeyModel();
}

// No rebuild follows, because the modifiers affect no row. They are read when a recording starts,
// to work out which keys are occupied.
void THotkeysQMLOptionsPage::setRotationModifiers(bool withAlt, bool withCtrl, bool withShift)
{
    m_rotateWithAlt = withAlt;
    m_rotateWithCtrl = withCtrl;
    m_rotateWithShift = withShift;
}

void THotkeysQMLOptionsPage::closeDialogs()
{
    m_presetNameDialog->close();
    m_messageDialog->close();
    m_spellDialog->close();
    m_objectDialog->close();
    m_textDialog->close();
    m_recordKeyDialog->close();
}

// The action-bar mappings sit in the preset beside the bindings, so the rows stay valid and no
// rebuild is needed. Nothing happens if the current name has no preset.
void THotkeysQMLOptionsPage::clearActionBarOfCurrentPreset(uint8_t actionBar)
{
    const auto preset = m_options.hotkeySets.find(m_options.currentHotkeySetName);
    if (preset != m_options.hotkeySets.end())
        preset->second.actionBarMappings.removeBar(actionBar);
}

// Opens the key recording for one of the two key slots of a visible row. The answer comes later by
// signal, so the row and the slot's present key are remembered here.
void THotkeysQMLOptionsPage::requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex)
{
    const int rowIndex = rowIndexOfVisibleIndex(HotkeyActionSettingIndex);
    if (rowIndex < 0 || (KeySequenceIndex != 0 && KeySequenceIndex != 1)) {
        qWarning() << "Hotkeys page: no key" << KeySequenceIndex << "of a row at" << HotkeyActionSettingIndex;
        return;
    }
    TRow* row = m_rows[static_cast<std::size_t>(rowIndex)];
    m_recordingRow = row;
    // The key itself is remembered, not the slot number; the answer finds the slot again by
    // comparing keys.
    m_recordingKeySequence = KeySequenceIndex == 0 ? row->firstKeySequence() : row->secondKeySequence();
    std::set<QKeySequence> occupied = m_options.occupiedKeySequences(
        m_options.currentHotkeySetName, chatMode(), m_rotateWithCtrl, m_rotateWithShift, m_rotateWithAlt);
    // The slot's own key must not count as occupied, or recording the same key again would be
    // treated as a conflict.
    occupied.erase(m_recordingKeySequence);
    showDialogSafely("key recording", [&] {
        m_recordKeyDialog->showDialog(m_chatModeOn, isMovementActionSetting(row->setting()), m_recordingKeySequence,
            row->descriptionText(), occupied);
    });
}

void THotkeysQMLOptionsPage::requestEditActionForHotkey(int HotkeyActionSettingIndex)
{
    const int rowIndex = rowIndexOfVisibleIndex(HotkeyActionSettingIndex);
    if (rowIndex < 0) {
        qWarning() << "Hotkeys page: no row at" << HotkeyActionSettingIndex << "to edit";
        return;
    }
    openActionMenu(rowIndex);
}

void THotkeysQMLOptionsPage::requestAddNewCustomHotkey()
{
    // -1 stands for a row that does not exist yet; assignSetting() creates it once a dialog has
    // delivered something to assign.
    openActionMenu(-1);
}

// Offers spell, object and text for a row, where rowIndex is a position in m_rows and not a
// visible index. What the row already holds decides between editing and assigning: for a row with
// a spell, the spell entry says edit and opens filled in, while the other two say assign and open
// empty.
void THotkeysQMLOptionsPage::openActionMenu(int rowIndex)
{
    const std::shared_ptr<gamewindow::TContextMenuController> menu = gamewindow::TContextMenuController::instance();
    if (!menu) {
        qWarning() << "Hotkeys page: there is no context menu";
        return;
    }
    // A QPointer turns null when a rebuild deletes the row, so the entries can notice that while
    // the menu is open.
    const QPointer<TRow> row = rowIndex >= 0 ? m_rows[static_cast<std::size_t>(rowIndex)] : nullptr;
    const QString chatText = row ? row->setting().chatText : QString();
    const game::TSpellFormulaMatch spell
        = chatText.isEmpty() ? game::TSpellFormulaMatch() : m_spellInfoStorage->getSpellForChatText(chatText);
    // Spells are stored as chat text, so a text that matches a spell formula is offered as a
    // spell, and as plain text only if no spell was found.
    const bool hasSpell = spell.spellId != 0;
    const bool hasText = !chatText.isEmpty() && !hasSpell;
    const bool hasObject = row && row->setting().objectType != 0;

    // The menu is shared, so entries left from its previous use have to go first.
    menu->clearEntries();
    // Each entry acts on the row it was offered for, and only while that row still exists.
    const auto addEntry = [&](bool assigned, const char* kindId, auto action) {
        // The ids are marked with QT_TRID_NOOP at the calls below, which lets the translation
        // tools find them although they reach qtTrId() through a variable.
        const QString caption
            = qtTrId(assigned ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(kindId));
        gamewindow::TContextMenuEntryItem* entry = menu->addEntry(caption, QString());
        connect(entry, &gamewindow::TContextMenuEntryItem::triggered, this, [this, rowIndex, row, action] {
            // The index alone is not enough: after a rebuild the same position can hold a
            // different row. A new row (-1) has nothing to compare.
            if (rowIndex >= 0 && !sameRowAt(rowIndex, row)) {
                qWarning() << "Hotkeys page: the row of the menu is gone";
                return;
            }
            // Kept for assignSetting(), which makes the same check again when the dialog answers.
            // They must be set before the dialog opens.
            m_assignedRow = row;
            m_assignedRowIndex = rowIndex;
            action();
        });
    };
    addEntry(hasSpell, QT_TRID_NOOP("actionbar_contextmenu_spell"), [this, rowIndex, spell, hasSpell] {
        showDialogSafely("spell", [&] {
            if (hasSpell)
                m_spellDialog->showDialog(rowIndex, spell.spellId, spell.parameter);
            else
                m_spellDialog->openForButton(rowIndex);
        });
    });
    addEntry(hasObject, QT_TRID_NOOP("actionbar_contextmenu_object"), [this, rowIndex, row, hasObject] {
        showDialogSafely("object", [&] {
            if (!hasObject) {
                m_objectDialog->openForButton(rowIndex);
                return;
            }
            // The row exists here: hasObject is true only for a row, and the triggered handler
            // checked it just before running this action.
            const TQuarnHotkeyActionSetting& setting = row->setting();
            appearances::TObjectAppearanceInstanceTypeID object;
            object.typeId = setting.objectType;
            // Liquid type and upgrade tier exclude each other in the type id; the liquid type goes
            // first if both are set.
            if (setting.hasLiquidType) {
                object.kind = appearances::TObjectAppearanceInstanceTypeID::KindLiquid;
                object.liquid = setting.liquidType;
            } else if (setting.hasUpgradeTier) {
                object.kind = appearances::TObjectAppearanceInstanceTypeID::KindUpgradeable;
                object.tier = setting.upgradeTier;
            }
            // The row's smart mode, so that confirming the dialog unchanged keeps it.
            m_objectDialog->showDialog(rowIndex, object, setting.useType, setting.useEquipSmartMode, false);
        });
    });
    addEntry(hasText, QT_TRID_NOOP("actionbar_contextmenu_text"), [this, rowIndex, row, hasText] {
        showDialogSafely("text", [&] {
            if (hasText)
                m_textDialog->showDialog(rowIndex, row->setting().chatText, row->setting().sendAutomatically);
            else
                m_textDialog->openForButton(rowIndex);
        });
    });
    // A new row has none of the three, so it gets no entry for clearing.
    if (hasSpell || hasObject || hasText) {
        menu->addSeparator();
        gamewindow::TContextMenuEntryItem* clear
            = menu->addEntry(qtTrId("actionbar_contextmenu_clear_action"), QString());
        connect(clear, &gamewindow::TContextMenuEntryItem::triggered, this, [this, rowIndex, row] {
            if (TRow* current = sameRowAt(rowIndex, row))
                clearRow(current);
            else
                qWarning() << "Hotkeys page: the row of the menu is gone";
        });
    }
    menu->showAtCursor();
}

// Returns the row only if it is still alive and still at the given position, otherwise null. Both
// tests count: the pointer catches a deleted row, the position one that was moved or taken out of
// the list.
THotkeysQMLOptionsPage::TRow* THotkeysQMLOptionsPage::sameRowAt(int rowIndex, const QPointer<TRow>& row) const
{
    if (!row || rowIndex < 0 || rowIndex >= static_cast<int>(m_rows.size()))
        return nullptr;
    TRow* current = m_rows[static_cast<std::size_t>(rowIndex)];
    return current == row.data() ? current : nullptr;
}

// Builds a fresh setting, which replaces the row's former one as a whole, so a chat text assigned
// earlier does not linger beside the object.
void THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction(int HotkeyActionSettingIndex,
    quarn::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
    quarn::config::EHotkeyUseType UseObjectType, bool UseEquipSmartMode)
{
    TQuarnHotkeyActionSetting setting;
    const auto& object = ObjectAppearanceInstanceTypeID;
    if (object.kind == appearances::TObjectAppearanceInstanceTypeID::KindLiquid)
        setting.setObjectWithLiquidType(object.typeId, object.liquid);
    else if (object.kind == appearances::TObjectAppearanceInstanceTypeID::KindUpgradeable)
        setting.setObjectWithUpgradeTier(object.typeId, object.tier);
    else
        setting.setObject(object.typeId);
    setting.useType = UseObjectType;
    setting.useEquipSmartMode = UseEquipSmartMode;
    assignSetting(HotkeyActionSettingIndex, setting);
}

void THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction(
    int HotkeyActionSettingIndex, QString Text, bool SendAutomatically)
{
    TQuarnHotkeyActionSetting setting;
    setting.chatText = Text;
    setting.sendAutomatically = SendAutomatically;
    assignSetting(HotkeyActionSettingIndex, setting);
}

// A spell is turned into its chat text and sent automatically. openActionMenu() looks the spell up
// again from that text, since the setting itself keeps no spell id.
void THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction(
    int HotkeyActionSettingIndex, quint16 Spell, QString Parameters)
{
    TQuarnHotkeyActionSetting setting;
    setting.chatText = m_spellInfoStorage->getChatTextForSpell(Spell, Parameters);
    setting.sendAutomatically = true;
    assignSetting(HotkeyActionSettingIndex, setting);
}

// Only the object dialog takes part in game actions: its own leave through publishGameAction(),
// and incoming ones are passed on to it here.
void THotkeysQMLOptionsPage::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    m_objectDialog->handleGameAction(std::move(pGameAction));
}

void THotkeysQMLOptionsPage::requestAddPreset()
{
    showPresetNameDialog(1, QT_TRID_NOOP("add_hokey_preset_caption"), QT_TRID_NOOP("new_hokey_preset_name"), QString());
}

void THotkeysQMLOptionsPage::requestRenameCurrentPreset()
{
    showPresetNameDialog(3, QT_TRID_NOOP("rename_hokey_preset_caption"), QT_TRID_NOOP("rename_hokey_preset_text"),
        m_options.currentHotkeySetName);
}

void THotkeysQMLOptionsPage::requestCloneCurrentPreset()
{
    showPresetNameDialog(
        2, QT_TRID_NOOP("copy_hokey_preset_caption"), QT_TRID_NOOP("new_hokey_preset_name"), QString());
}

// One dialog serves three tasks, so the purpose tells onPresetTextEntered() what the name is for:
// 1 adds a preset, 2 copies the current one, 3 renames it, and 0 means that no name is expected.
void THotkeysQMLOptionsPage::showPresetNameDialog(
    int purpose, const char* captionId, const char* descriptionId, const QString& text)
{
    m_textDialogPurpose = purpose;
    m_presetNameDialog->caption = qtTrId(captionId);
    m_presetNameDialog->description = qtTrId(descriptionId);
    m_presetNameDialog->maxInputLength = presetNameMaxLength;
    showDialogSafely("preset name", [&] { m_presetNameDialog->showWithText(text); });
}

void THotkeysQMLOptionsPage::requestRemoveCurrentPreset()
{
    // 1 marks the open message as the question about removal; onMessageDialogConfirmed() removes a
    // preset for this value alone.
    m_messageDialogPurpose = 1;
    const std::vector<TMessageDialogButton> buttons {
        { TMessageDialogButton::OK, qtTrId("ok"), TMessageDialogButton::returnKeys },
        { TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey },
    };
    showDialogSafely("message", [&] {
        m_messageDialog->showMessage(
            qtTrId("delete_hokey_caption"), qtTrId("delete_hokey_text").arg(m_options.currentHotkeySetName), buttons);
    });
}

void THotkeysQMLOptionsPage::showPresetNameTaken(const QString& name)
{
    // The same dialog also asks about removal. With purpose 0, an accept of this notice ends at
    // the check in onMessageDialogConfirmed() and removes nothing.
    m_messageDialogPurpose = 0;
    showDialogSafely("message", [&] {
        m_messageDialog->showMessage(qtTrId("hokey_preset_name_taken_caption"),
            qtTrId("hokey_preset_name_taken_text").arg(name), TMessageDialogButton::createOkButtons());
    });
}

// Puts the recorded key into the remembered slot. If F5 belongs to row A and is recorded for row B
// in place of F6, A loses F5 and B has F5 where F6 was. An empty sequence just takes the key off
// the slot.
void THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence NewKeySequence)
{
    const QPointer<TRow> row = m_recordingRow;
    // Cleared at once, so a further signal without a new recording finds no row and is dropped.
    m_recordingRow.clear();
    if (!row) {
        qWarning() << "Hotkeys page: the row of the recorded key is gone; the key is dropped";
        return;
    }
    // The slot is looked up before keys are taken away below, because that loop can empty a slot
    // of this very row, for instance when the same key is recorded again. If both slots hold the
    // remembered value, as when both are empty, the first one is used.
    const bool firstMatched = row->firstKeySequence() == m_recordingKeySequence;
    const bool secondMatched = !firstMatched && row->secondKeySequence() == m_recordingKeySequence;
    // A key is bound to one row at most: whoever had it loses it.
    if (!NewKeySequence.isEmpty()) {
        for (TRow* other : m_rows) {
            for (int keySequenceIndex : { 0, 1 }) {
                const QKeySequence& keySequence
                    = keySequenceIndex == 0 ? other->firstKeySequence() : other->secondKeySequence();
                // Emptying a slot emits changed and so commits, but a commit does not rebuild;
                // otherwise m_rows would be replaced in the middle of this loop.
                if (keySequence == NewKeySequence)
                    setKeySequence(*other, keySequenceIndex, QKeySequence());
            }
        }
    }
    if (!firstMatched && !secondMatched)
        return;
    setKeySequence(*row, firstMatched ? 0 : 1, NewKeySequence);
    commitHotkeyModel(true);
}

void THotkeysQMLOptionsPage::onPresetTextEntered(QString EnteredText)
{
    // Taking the purpose resets it, so a second answer to the same question cannot add or rename
    // again.
    const int purpose = std::exchange(m_textDialogPurpose, 0);
    if (EnteredText.isEmpty())
        return;
    // A copy, because the old name is still needed after m_options has been changed below.
    const QString current = m_options.currentHotkeySetName;
    // Renaming to the same name is no change; without this test the preset would collide with
    // itself and be reported as taken.
    if (purpose == 3 && EnteredText == current)
        return;
    if (purpose < 1 || purpose > 3) {
        qWarning() << "Hotkeys page: a preset name arrived that nobody asked for";
        return;
    }
    // Another preset of that name would be overwritten without a word.
    if (m_options.hotkeySets.count(EnteredText) != 0) {
        showPresetNameTaken(EnteredText);
        return;
    }
    switch (purpose) {
    case 1:
        m_options.replaceBindings(EnteredText, getDefaultHotkeyBindings(globalShortcutsSetName));
        break;
    case 2:
        // The whole preset is copied with both chat modes; its custom rows without keys live
        // outside m_options and are copied separately.
        m_options.hotkeySets[EnteredText] = m_options.hotkeySet(current);
        copyUnboundSettings(current, EnteredText);
        break;
    case 3:
        m_options.renameSet(current, EnteredText);
        renameUnboundSettings(current, EnteredText);
        break;
    }
    // All three cases end with the named preset as the current one, which the rebuild below then
    // shows.
    m_options.selectSet(EnteredText);
    emit hotkeySetsChanged();
    // A renamed preset keeps its rows.
    if (purpose != 3)
        rebuildHotkeyModel();
}

// Handles the accepted message box, which matters only when it asked about removing the current
// preset. The purpose is reset on the way, so one question removes one preset at most.
void THotkeysQMLOptionsPage::onMessageDialogConfirmed()
{
    if (std::exchange(m_messageDialogPurpose, 0) != 1)
        return;
    // A copy, since the name is used again after removeSet() and the selection of another preset
    // changes the current one.
    const QString removed = m_options.currentHotkeySetName;
    m_options.removeSet(removed);
    dropUnboundSettings(removed);
    // The first preset in the container's order becomes current; with none left there is nothing
    // to select.
    if (!m_options.hotkeySets.empty())
        m_options.selectSet(m_options.hotkeySets.begin()->first);
    emit hotkeySetsChanged();
    rebuildHotkeyModel();
}

EHotkeyChatMode THotkeysQMLOptionsPage::chatMode() const
{
    return m_chatModeOn ? HOTKEY_CHAT_MODE_ON : HOTKEY_CHAT_MODE_OFF;
}

// Builds the rows anew from m_options and m_unboundSettings. Changes that exist only in the old
// rows are lost, so they have to be committed before. Every catalogue action gets a row, then come
// the custom bindings and the custom rows without a key, and finally the sort.
void THotkeysQMLOptionsPage::rebuildHotkeyModel()
{
    const THotkeyBindingLists lists = m_options.bindingsOf(m_options.currentHotkeySetName);
    const auto found = lists.find(chatMode());
    const THotkeyBindingList bindings = found != lists.end() ? found->second : THotkeyBindingList();

    std::vector<TRow*> rows;
    for (const auto& [name, entry] : hotkeyActionCatalogue()) {
        auto* row = new TRow();
        // Without this QML could take over a row that has no parent and collect it while m_rows
        // still points to it.
        QQmlEngine::setObjectOwnership(row, QQmlEngine::CppOwnership);
        TQuarnHotkeyActionSetting setting;
        setting.action = name;
        row->setSetting(setting);
        for (const THotkeyBinding& binding : bindings) {
            if (binding.setting != setting)
                continue;
            // A row has two key slots, filled in the order of the bindings: with F1 and then F2
            // bound to the same action, F1 becomes the first key and F2 the second.
            if (row->firstKeySequence().isEmpty())
                row->setFirstKeySequence(binding.keySequence);
            else if (row->secondKeySequence().isEmpty())
                row->setSecondKeySequence(binding.keySequence);
        }
        const bool actionButton = entry.type == actionButtonTriggeredActionType;
        // Rows of other modes and rows refused by the filter are hidden, not left out.
        // bindingsOfRows() writes the whole list from m_rows, so a row missing here would lose its
        // keys at the next commit.
        row->setVisible(
            (actionButton ? m_hotkeyMode == ActionButtons : m_hotkeyMode == DefaultHotkeys) && acceptedByFilter(*row));
        rows.push_back(row);
    }

    const auto customRowWith = [&rows](const TQuarnHotkeyActionSetting& setting) -> TRow* {
        const auto row
            = std::find_if(rows.begin(), rows.end(), [&](const TRow* row) { return row->setting() == setting; });
        return row != rows.end() ? *row : nullptr;
    };
    for (const THotkeyBinding& binding : bindings) {
        if (!binding.setting.action.isEmpty())
            continue;
        // Two bindings with an equal setting share a row: a text bound to F5 and later in the list
        // to F6 becomes one row with F5 first and F6 second.
        if (TRow* row = customRowWith(binding.setting))
            row->setSecondKeySequence(binding.keySequence);
        else
            rows.push_back(makeCustomRow(binding.setting, binding.keySequence));
    }
    const auto unbound = m_unboundSettings.find({ m_options.currentHotkeySetName, chatMode() });
    if (unbound != m_unboundSettings.end()) {
        for (const TQuarnHotkeyActionSetting& setting : unbound->second) {
            // A setting that meanwhile has a key is already there as a row and must not appear
            // twice.
            if (!customRowWith(setting))
                rows.push_back(makeCustomRow(setting, QKeySequence()));
        }
    }

    std::vector<TRowSortKey> keys;
    keys.reserve(rows.size());
    for (TRow* row : rows)
        keys.push_back({ row, rowKind(row->setting()), row->descriptionText() });
    // Stable, so rows that compare equal stay in the order in which they were built and do not
    // jump about between rebuilds.
    std::stable_sort(keys.begin(), keys.end(), rowBefore);
    for (std::size_t position = 0; position < keys.size(); ++position) {
        rows[position] = keys[position].row;
        // Connected after the row has been filled, so that nothing done while building it can
        // trigger a commit.
        watchRow(rows[position]);
    }

    std::swap(m_rows, rows);
    emit hotkeyListModelChanged();
    // After the swap this holds the old rows. They are deleted after the signal, so that QML has
    // been told of the new list while the old objects still exist.
    qDeleteAll(rows);
}

// Makes a row for a custom setting; it is visible only in the custom mode and if the filter
// accepts it. The caller has to put it into the list, which owns it from then on.
THotkeysQMLOptionsPage::TRow* THotkeysQMLOptionsPage::makeCustomRow(
    const TQuarnHotkeyActionSetting& setting, const QKeySequence& keySequence)
{
    auto* row = new TRow(keySequence);
    QQmlEngine::setObjectOwnership(row, QQmlEngine::CppOwnership);
    row->setSetting(setting);
    row->setVisible(m_hotkeyMode == CustomHotkeys && acceptedByFilter(*row));
    setObjectPreviewOf(*row);
    return row;
}

// Gives a row the picture of its object, in the variant with liquid or upgrade tier where the
// setting has one. Rows without an object get none, nor do rows when there is no factory.
void THotkeysQMLOptionsPage::setObjectPreviewOf(TRow& row) const
{
    const TQuarnHotkeyActionSetting& setting = row.setting();
    if (setting.objectType == 0 || !m_appearanceInstanceFactory) {
        // A row whose object was replaced by a text must not go on showing the object.
        if (row.objectPreview())
            row.setObjectPreview(nullptr);
        return;
    }
    if (setting.hasLiquidType)
        row.setObjectPreview(m_appearanceInstanceFactory->createLiquidObjectInstance(
            setting.objectType, static_cast<appearances::ELiquidType>(setting.liquidType), {}));
    else if (setting.hasUpgradeTier)
        row.setObjectPreview(
            m_appearanceInstanceFactory->createUpgradeableObjectInstance(setting.objectType, setting.upgradeTier, {}));
    else
        row.setObjectPreview(m_appearanceInstanceFactory->createObjectInstance(setting.objectType, {}, {}));
}

void THotkeysQMLOptionsPage::watchRow(TRow* row)
{
    // QML edits a few fields of a row directly; they must reach the working copy before the
    // next rebuild replaces the row.
    connect(row, &TRow::changed, this, [this] { commitHotkeyModel(true); });
}

// A match in the description or in either key text is enough, regardless of case. A filter of f1
// therefore also finds a row whose key text contains F12.
bool THotkeysQMLOptionsPage::acceptedByFilter(const TRow& row) const
{
    if (m_nameFilter.isEmpty())
        return true;
    for (const QString& text : { row.descriptionText(), row.firstHotkeyText(), row.secondHotkeyText() }) {
        if (text.contains(m_nameFilter, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Reads the rows back into a binding list and, apart from it, the custom settings that have no
// key. Hidden rows are included, since they carry bindings of the same preset. Rows with an empty
// setting are left out of both.
std::pair<THotkeyBindingList, std::vector<TQuarnHotkeyActionSetting>> THotkeysQMLOptionsPage::bindingsOfRows() const
{
    THotkeyBindingList bindings;
    std::vector<TQuarnHotkeyActionSetting> unbound;
    const auto add = [&bindings](const QKeySequence& keySequence, const TQuarnHotkeyActionSetting& setting) {
        // Keeps a key unique in the list by removing an earlier binding of it: if rows 2 and 7
        // both had F1, the binding of row 7 would remain.
        bindings.get<THotkeyBindingsByKeySequence>().erase(keySequence);
        bindings.push_back({ keySequence, setting });
    };
    for (const TRow* row : m_rows) {
        const TQuarnHotkeyActionSetting& setting = row->setting();
        if (setting.isEmpty())
            continue;
        if (!row->firstKeySequence().isEmpty())
            add(row->firstKeySequence(), setting);
        if (!row->secondKeySequence().isEmpty())
            add(row->secondKeySequence(), setting);
        // A static row without keys comes back from the catalogue at every rebuild.
        if (row->firstKeySequence().isEmpty() && row->secondKeySequence().isEmpty() && setting.action.isEmpty())
            unbound.push_back(setting);
    }
    return { bindings, unbound };
}

// Stores the rows in the working copy under the current preset and chat mode, so both must still
// be the ones the rows were built for. It neither rebuilds nor notifies QML; callers that add or
// remove a row do the rebuild afterwards.
void THotkeysQMLOptionsPage::commitHotkeyModel(bool keepUnbound)
{
    auto [bindings, unbound] = bindingsOfRows();
    m_options.replaceChatModeBindings(m_options.currentHotkeySetName, chatMode(), bindings);
    const TUnboundKey key { m_options.currentHotkeySetName, chatMode() };
    // With nothing to keep, the old entry has to be erased, or a custom row that was cleared would
    // return at the next rebuild.
    if (keepUnbound && !unbound.empty())
        m_unboundSettings[key] = std::move(unbound);
    else
        m_unboundSettings.erase(key);
}

// Turns an index among the visible rows into a position in m_rows, or -1 if there is none. With
// rows hidden, visible, hidden, visible, the index 1 gives position 3.
int THotkeysQMLOptionsPage::rowIndexOfVisibleIndex(int visibleIndex) const
{
    if (visibleIndex < 0)
        return -1;
    int visibleRows = 0;
    for (std::size_t position = 0; position < m_rows.size(); ++position) {
        if (!m_rows[position]->isVisible())
            continue;
        if (visibleRows == visibleIndex)
            return static_cast<int>(position);
        ++visibleRows;
    }
    return -1;
}

// Replaces the setting of a row with what a dialog delivered, or appends a new row if the index is
// outside the list, as -1 is. The keys of an existing row stay as they are.
void THotkeysQMLOptionsPage::assignSetting(int rowIndex, const TQuarnHotkeyActionSetting& setting)
{
    // The dialog may have been open during a rebuild, after which another row can be at this
    // index. The assignment is then dropped rather than given to the wrong row.
    if (rowIndex >= 0 && rowIndex == m_assignedRowIndex && !sameRowAt(rowIndex, m_assignedRow)) {
        qWarning() << "Hotkeys page: the row of the assignment is gone; the assignment is dropped";
        return;
    }
    const bool newRow = rowIndex < 0 || rowIndex >= static_cast<int>(m_rows.size());
    TRow* row = nullptr;
    if (newRow) {
        row = new TRow();
        QQmlEngine::setObjectOwnership(row, QQmlEngine::CppOwnership);
        m_rows.push_back(row);
    } else {
        row = m_rows[static_cast<std::size_t>(rowIndex)];
    }
    row->setSetting(setting);
    setObjectPreviewOf(*row);
    if (newRow)
        watchRow(row);
    // The new row has no key yet, so the commit files it under the unbound settings. The rebuild
    // finds it there and puts it in its sorted place; without the commit it would vanish.
    commitHotkeyModel(true);
    // An existing row is updated in place and needs no rebuild. After a rebuild the row pointer is
    // no longer valid, because the object has been deleted and replaced.
    if (newRow)
        rebuildHotkeyModel();
}

void THotkeysQMLOptionsPage::clearRow(TRow* row)
{
    const auto position = std::find(m_rows.begin(), m_rows.end(), row);
    if (position == m_rows.end())
        return;
    // Taken out before the commit, so that neither its bindings nor its setting are written back.
    m_rows.erase(position);
    commitHotkeyModel(true);
    rebuildHotkeyModel();
    // The rebuild deletes the rows that were in m_rows, and this one no longer was. It is deleted
    // later, from the event loop, in case something still uses it during the current call.
    row->deleteLater();
}

// The two names must differ, or the settings just copied would be dropped with the old ones;
// onPresetTextEntered() turns back an unchanged name before it gets here.
void THotkeysQMLOptionsPage::renameUnboundSettings(const QString& from, const QString& to)
{
    copyUnboundSettings(from, to);
    dropUnboundSettings(from);
}

// Works through both chat modes, as a preset has separate rows for them. A mode without an entry
// is skipped, so no empty one is created.
void THotkeysQMLOptionsPage::copyUnboundSettings(const QString& from, const QString& to)
{
    for (EHotkeyChatMode mode : { HOTKEY_CHAT_MODE_OFF, HOTKEY_CHAT_MODE_ON }) {
        const auto unbound = m_unboundSettings.find({ from, mode });
        if (unbound != m_unboundSettings.end())
            m_unboundSettings[{ to, mode }] = unbound->second;
    }
}

// Without this, a later preset of the same name would inherit the custom rows of the one that was
// removed.
void THotkeysQMLOptionsPage::dropUnboundSettings(const QString& preset)
{
    for (EHotkeyChatMode mode : { HOTKEY_CHAT_MODE_OFF, HOTKEY_CHAT_MODE_ON })
        m_unboundSettings.erase({ preset, mode });
}

} // namespace quarn::config
