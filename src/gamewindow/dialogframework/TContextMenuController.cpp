/*
 * Builds and shows the one context menu from a list of game actions or from the state of a text
 * field. Each builder empties the old entries, adds lines and separators, and ends in
 * showAtCursor, which announces the list, places the menu, turns on the keyboard filters and shows
 * the shield one turn of the event loop later. A triggered line first closes the menu through
 * onRequestClose and then does its own work, for game actions by emitting publishGameAction. The
 * keyboard state is shared with the event filter manager, so showing and closing must set and undo
 * the same things there.
 */
#include "gamewindow/dialogframework/TContextMenuController.h"

#include "chat/TGameActionChatChannel.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TTextCopyController.h"
#include "input/IGameActionContext.h"
#include "input/TGameActionChangeContextMenuEnabled.h"
#include "input/TGameActionCopyTextToClipboard.h"
#include "input/TGameActionCreatureWithName.h"
#include "input/TGameActionIgnoreName.h"
#include "input/TGameActionQuickLoot.h"
#include "input/TGameActionSetSharedExperience.h"
#include "input/TGameActionUnignoreName.h"
#include "input/TGameActionVip.h"
#include "input/TGameActionVipGroup.h"
#include "input/keyboard/TEventFilterManager.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "renderer/QmlContextProperties.h"

#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// Made during static initialisation, so it is released after main returns.
std::shared_ptr<TContextMenuController> contextMenuController;

const QUrl menuUrl(QStringLiteral("qrc:/qmlcomponents/ContextMenuTemplate.qml"));

// An action of this type is a placeholder in the action list: showForGameActions turns it into a
// separator line and never asks for its caption, which is why the table below has no row for it.
constexpr int separatorActionType = 1;

// What a caption puts in place of its "%1".
enum class ECaptionName { None, Carried };

// One row of the caption table. To offer a new game action, add a row for its type, and if its
// text has a "%1", make sure that carriedName knows the class of the action.
struct TCaption {
    int type;
    // Holds the translation id, not the text. QT_TRID_NOOP only marks the id for the translation
    // tools; the lookup happens in captionOf each time a menu is built, so a new menu uses the
    // translation loaded at that moment.
    const char* id;
    // Must agree with the translated text: with None a "%1" would stay visible in the menu, and
    // with Carried an action whose class carriedName does not know gets an empty name in its
    // place.
    ECaptionName name;
};

// The caption of each game action a menu can offer; quick loot (12) and shared experience
// (115) choose between two ids and are handled in captionOf.
const TCaption captions[] = {
    { 3, QT_TRID_NOOP("context_use"), ECaptionName::None },
    { 4, QT_TRID_NOOP("context_use_with"), ECaptionName::None },
    { 9, QT_TRID_NOOP("context_look"), ECaptionName::None },
    { 10, QT_TRID_NOOP("context_look"), ECaptionName::None },
    { 11, QT_TRID_NOOP("context_inspect_object"), ECaptionName::None },
    { 13, QT_TRID_NOOP("context_invite_to_inspect_player"), ECaptionName::Carried },
    { 14, QT_TRID_NOOP("context_ask_to_inspect"), ECaptionName::Carried },
    { 15, QT_TRID_NOOP("context_allow_inspect_player"), ECaptionName::Carried },
    { 16, QT_TRID_NOOP("context_inspect_player"), ECaptionName::Carried },
    { 17, QT_TRID_NOOP("context_revoke_inspect_player"), ECaptionName::Carried },
    { 20, QT_TRID_NOOP("context_wrap"), ECaptionName::None },
    { 21, QT_TRID_NOOP("context_unwrap"), ECaptionName::None },
    { 22, QT_TRID_NOOP("context_rotate"), ECaptionName::None },
    { 23, QT_TRID_NOOP("context_configure_show_off_socket"), ECaptionName::None },
    { 25, QT_TRID_NOOP("context_browsefield"), ECaptionName::None },
    { 26, QT_TRID_NOOP("context_open"), ECaptionName::None },
    { 27, QT_TRID_NOOP("context_open_new_window"), ECaptionName::None },
    { 28, QT_TRID_NOOP("context_open_parent_container"), ECaptionName::None },
    { 29, QT_TRID_NOOP("context_move_up"), ECaptionName::None },
    { 33, QT_TRID_NOOP("context_attack"), ECaptionName::None },
    { 34, QT_TRID_NOOP("context_stop_attack"), ECaptionName::None },
    { 35, QT_TRID_NOOP("context_follow"), ECaptionName::None },
    { 36, QT_TRID_NOOP("context_stop_follow"), ECaptionName::None },
    { 38, QT_TRID_NOOP("context_copy_name"), ECaptionName::None },
    { 44, QT_TRID_NOOP("context_message_to"), ECaptionName::Carried },
    { 45, QT_TRID_NOOP("context_close_chat"), ECaptionName::None },
    { 47, QT_TRID_NOOP("context_clear_chat"), ECaptionName::None },
    { 48, QT_TRID_NOOP("context_show_server_messages"), ECaptionName::None },
    { 49, QT_TRID_NOOP("context_hide_server_messages"), ECaptionName::None },
    { 50, QT_TRID_NOOP("context_mute_chat_channel"), ECaptionName::None },
    { 51, QT_TRID_NOOP("context_unmute_chat_channel"), ECaptionName::None },
    { 52, QT_TRID_NOOP("context_show_as_secondary_chat"), ECaptionName::None },
    { 53, QT_TRID_NOOP("context_select_as_secondary_chat"), ECaptionName::Carried },
    { 54, QT_TRID_NOOP("context_hide_as_secondary_chat"), ECaptionName::None },
    { 56, QT_TRID_NOOP("context_save_channel"), ECaptionName::None },
    { 57, QT_TRID_NOOP("context_select_all"), ECaptionName::None },
    { 58, QT_TRID_NOOP("context_copy_message"), ECaptionName::None },
    { 59, QT_TRID_NOOP("context_copy_name"), ECaptionName::None },
    { 61, QT_TRID_NOOP("context_invite_to_channel"), ECaptionName::None },
    { 64, QT_TRID_NOOP("context_mount"), ECaptionName::None },
    { 65, QT_TRID_NOOP("context_dismount"), ECaptionName::None },
    { 70, QT_TRID_NOOP("context_talk"), ECaptionName::None },
    { 82, QT_TRID_NOOP("context_open_prey_dialog"), ECaptionName::None },
    { 83, QT_TRID_NOOP("context_invite"), ECaptionName::None },
    { 84, QT_TRID_NOOP("context_exclude"), ECaptionName::None },
    { 86, QT_TRID_NOOP("context_create_mark"), ECaptionName::None },
    { 87, QT_TRID_NOOP("context_edit_mark"), ECaptionName::None },
    { 89, QT_TRID_NOOP("context_delete_mark"), ECaptionName::None },
    { 102, QT_TRID_NOOP("context_select_outfit"), ECaptionName::None },
    { 109, QT_TRID_NOOP("context_join_aggression"), ECaptionName::Carried },
    { 110, QT_TRID_NOOP("context_invite_to_party"), ECaptionName::Carried },
    { 111, QT_TRID_NOOP("context_join_party"), ECaptionName::Carried },
    { 112, QT_TRID_NOOP("context_revoke_party_invitation"), ECaptionName::Carried },
    { 113, QT_TRID_NOOP("context_pass_party_leadership"), ECaptionName::Carried },
    { 114, QT_TRID_NOOP("context_leave_party"), ECaptionName::None },
    { 122, QT_TRID_NOOP("context_add_vip"), ECaptionName::None },
    { 123, QT_TRID_NOOP("context_add_player_to_vip"), ECaptionName::Carried },
    { 124, QT_TRID_NOOP("context_remove_vip"), ECaptionName::Carried },
    { 125, QT_TRID_NOOP("context_edit_vip"), ECaptionName::Carried },
    { 127, QT_TRID_NOOP("context_add_vip_group"), ECaptionName::None },
    { 129, QT_TRID_NOOP("context_remove_vip_group"), ECaptionName::Carried },
    { 130, QT_TRID_NOOP("context_edit_vip_group"), ECaptionName::Carried },
    { 132, QT_TRID_NOOP("context_sort_vip_by_name"), ECaptionName::None },
    { 133, QT_TRID_NOOP("context_sort_vip_by_icon"), ECaptionName::None },
    { 134, QT_TRID_NOOP("context_sort_vip_by_status"), ECaptionName::None },
    { 135, QT_TRID_NOOP("context_hide_offline_vips"), ECaptionName::None },
    { 136, QT_TRID_NOOP("context_show_offline_vips"), ECaptionName::None },
    { 137, QT_TRID_NOOP("context_show_vip_groups"), ECaptionName::None },
    { 138, QT_TRID_NOOP("context_hide_vip_groups"), ECaptionName::None },
    { 141, QT_TRID_NOOP("context_copy_selection"), ECaptionName::None },
    { 144, QT_TRID_NOOP("context_trade"), ECaptionName::None },
    { 148, QT_TRID_NOOP("context_report_statement"), ECaptionName::None },
    { 149, QT_TRID_NOOP("context_report_name"), ECaptionName::None },
    { 150, QT_TRID_NOOP("context_report_bot"), ECaptionName::None },
    { 151, QT_TRID_NOOP("context_report_hireling_name"), ECaptionName::None },
    { 153, QT_TRID_NOOP("context_report_text"), ECaptionName::None },
    { 156, QT_TRID_NOOP("context_thank_player"), ECaptionName::None },
    { 161, QT_TRID_NOOP("context_ignore"), ECaptionName::Carried },
    { 162, QT_TRID_NOOP("context_unignore"), ECaptionName::Carried },
    { 163, QT_TRID_NOOP("context_recently_traded"), ECaptionName::None },
    { 167, QT_TRID_NOOP("context_edit_guild_message"), ECaptionName::None },
    { 168, QT_TRID_NOOP("context_show_join_leave_messages"), ECaptionName::None },
    { 169, QT_TRID_NOOP("context_hide_join_leave_messages"), ECaptionName::None },
    { 171, QT_TRID_NOOP("context_report_coordinate"), ECaptionName::None },
    { 172, QT_TRID_NOOP("context_report_typo"), ECaptionName::None },
    { 225, QT_TRID_NOOP("context_buy_hireling_name_or_sex_change"), ECaptionName::None },
    { 246, QT_TRID_NOOP("context_open_in_cyclopedia"), ECaptionName::None },
    { 253, QT_TRID_NOOP("managelootcontainer_caption"), ECaptionName::None },
    { 259, QT_TRID_NOOP("context_add_to_loot_blackwhitelist"), ECaptionName::None },
    { 260, QT_TRID_NOOP("context_remove_from_loot_blackwhitelist"), ECaptionName::None },
    { 264, QT_TRID_NOOP("context_add_vip_to_exiva_whitelist"), ECaptionName::Carried },
    { 265, QT_TRID_NOOP("context_remove_vip_from_exiva_whitelist"), ECaptionName::Carried },
    { 268, QT_TRID_NOOP("context_stash_stow_type"), ECaptionName::None },
    { 269, QT_TRID_NOOP("context_stash_stow_container_content"), ECaptionName::None },
    { 271, QT_TRID_NOOP("context_stash_open_stow_stack_dialog"), ECaptionName::None },
    { 273, QT_TRID_NOOP("context_stash_open_retrieve_dialog"), ECaptionName::None },
    { 275, QT_TRID_NOOP("context_trade_via_market"), ECaptionName::None },
    { 304, QT_TRID_NOOP("context_gather_all_coop_loot"), ECaptionName::None },
};

// The one action whose line also carries a hint of its own.
constexpr int hirelingStoreActionType = 225;

// The player, VIP, group or channel name an action carries; empty when it carries none.
QString carriedName(const input::IGameAction& action)
{
    // The casts are tried in turn and the first class that fits decides. They test the class of
    // the action and not its type number, so several types that share a class need only one test.
    if (const auto* creature = dynamic_cast<const input::TGameActionCreatureWithName*>(&action))
        return creature->getName();
    if (const auto* vip = dynamic_cast<const input::TGameActionVip*>(&action))
        return vip->getName();
    if (const auto* group = dynamic_cast<const input::TGameActionVipGroup*>(&action))
        return group->getGroupName();
    if (const auto* ignore = dynamic_cast<const input::TGameActionIgnoreName*>(&action))
        return ignore->getName();
    if (const auto* unignore = dynamic_cast<const input::TGameActionUnignoreName*>(&action))
        return unignore->getName();
    // The channel's shown name, which for a private conversation is the player's name.
    if (const auto* channel = dynamic_cast<const input::TGameActionChatChannel*>(&action))
        return channel->getChatChannelIdentifier() ? channel->getChatChannelIdentifier()->getChannelName() : QString();
    return {};
}

// Finds the text of a menu line. Quick loot and shared experience are recognised by class before
// the table is searched; they have no rows there, so without these checks they would end up as
// unknown actions.
QString captionOf(const input::IGameAction& action)
{
    const int type = action.getType();
    if (const auto* quickLoot = dynamic_cast<const input::TGameActionQuickLoot*>(&action)) {
        // The context may be null. Only a quick loot aimed at a map field gets the "loot all"
        // text; a null context or one of another kind gets the plain one.
        const auto& context = quickLoot->getObjectContext();
        const bool onMapField
            = context && context->getKind() == input::GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE_WITH_STACK_POSITION;
        return qtTrId(onMapField ? "context_loot_all" : "context_loot");
    }
    if (const auto* sharedExperience = dynamic_cast<const input::TGameActionSetSharedExperience*>(&action))
        return qtTrId(sharedExperience->getEnabled() ? "context_shared_exp_on" : "context_shared_exp_off");
    const auto caption = std::find_if(
        std::begin(captions), std::end(captions), [type](const TCaption& entry) { return entry.type == type; });
    // A type without a row still gets a readable, untranslated line that can be clicked: type 999
    // would show as "Unknown Game Action (999)".
    if (caption == std::end(captions))
        return QStringLiteral("Unknown Game Action (%1)").arg(type);
    if (caption->name == ECaptionName::Carried)
        return qtTrId(caption->id).arg(carriedName(action));
    return qtTrId(caption->id);
}

// The first type of `types` that one of `actions` has; 0 when none is offered.
int firstOfferedType(const std::vector<int>& types, const std::vector<std::shared_ptr<input::IGameAction>>& actions)
{
    // The order of the types decides, not the order of the actions: for types 12, 26 and a menu
    // that offers 26 and then 12, the result is 12. The pointers in the action list must not be
    // null.
    for (int type : types)
        if (std::any_of(actions.begin(), actions.end(),
                [type](const std::shared_ptr<input::IGameAction>& action) { return action->getType() == type; }))
            return type;
    return 0;
}

// Removes a text field's selection as its own cut would.
void removeSelection(QObject* textInput)
{
    // Both ends are read before the call, since removing text changes the selection. The end is
    // exclusive: with "hello" and a selection from 1 to 3, the field keeps "hlo".
    QMetaObject::invokeMethod(textInput, "remove", Q_ARG(int, textInput->property("selectionStart").toInt()),
        Q_ARG(int, textInput->property("selectionEnd").toInt()));
    QMetaObject::invokeMethod(textInput, "deselect");
}

} // namespace

// Returns the shared pointer itself by reference, so a caller can assign or reset the controller
// through it. It is null until someone has assigned one, so test it before use.
std::shared_ptr<TContextMenuController>& TContextMenuController::instance()
{
    return contextMenuController;
}

TContextMenuController::TContextMenuController(
    QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<input::TEventFilterManager> eventFilterManager)
    : m_parentItem(parentItem)
    , m_eventFilterManager(std::move(eventFilterManager))
{
    // A single shot with interval 0 fires once when control is back in the event loop, so the menu
    // appears after the event that asked for it has been handled.
    m_asyncShowTimer.setSingleShot(true);
    m_asyncShowTimer.setInterval(0);

    m_shieldItem = qmlcomponents::createMouseShieldItem(engine, m_parentItem, this);
    // A click beside the menu closes it: the pointer there is not held.
    m_shieldItem->setProperty("holdsPointer", false);
    m_shieldItem->setVisible(false);
    // Lifts the shield one step above the height it was created with, so that siblings left at
    // that height do not cover the menu.
    m_shieldItem->setZ(m_shieldItem->z() + 1);
    // The menu hangs below the shield, in its placeholder. Visibility passes from a parent item to
    // its children, so the code switches only the shield, and the menu appears and disappears with
    // it.
    m_menuItem = qmlcomponents::createQmlComponentItem(
        menuUrl, engine, qmlcomponents::findPlaceholderItem(m_shieldItem), this);
    m_menuItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    // The old string form of connect is needed because the signal is found by name on the QML
    // item; there is no C++ member function to point to.
    connect(m_shieldItem, SIGNAL(anyButtonClicked()), this, SLOT(onRequestClose()));
    engine->rootContext()->setContextProperty(qmlcomponents::contextMenuControllerProperty, this);
    connect(&m_asyncShowTimer, &QTimer::timeout, this, &TContextMenuController::onAsyncShow);
}

TContextMenuController::~TContextMenuController()
{
    if (m_menuItem) {
        // The lines let go of their entries before the entries go.
        m_menuItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
        // The items are deleted only when the event loop runs again, while the entries below go at
        // once. For that time the menu item still exists, and its cleared controller property
        // keeps it from reaching deleted entries.
        m_menuItem->deleteLater();
    }
    if (m_shieldItem)
        m_shieldItem->deleteLater();
    qDeleteAll(m_entries);
}

// The controller owns the entries. A pointer taken from this list is valid only until the next
// menu is built, because clearEntries schedules all of them for deletion.
const QList<QObject*>& TContextMenuController::getEntries() const
{
    return m_entries;
}

bool TContextMenuController::isEnabled() const
{
    return m_enabled;
}

QQuickItem* TContextMenuController::getMenuItem() const
{
    return m_menuItem;
}

QQuickItem* TContextMenuController::getShieldItem() const
{
    return m_shieldItem;
}

// Every builder must call this first, as addEntry and addSeparator only append; otherwise the new
// lines would follow those of the previous menu. Closing the menu does not call it, so the entries
// stay in the list until the next one is built.
void TContextMenuController::clearEntries()
{
    // Later: the entry being clicked may be what rebuilds the menu, and the QML lines still
    // show the old entries until they are told of the new list.
    for (QObject* entry : m_entries)
        entry->deleteLater();
    m_entries.clear();
    emit entriesChanged();
}

// Appends a line and returns it, so the caller can connect what the line does. The screen learns
// of it only when showAtCursor emits entriesChanged.
TContextMenuEntryItem* TContextMenuController::addEntry(const QString& text, const QString& shortcutString)
{
    auto* entry = new TContextMenuEntryItem(text, shortcutString, false);
    // Qt calls slots in the order they were connected. Connecting the close here, before the
    // caller adds its own slot, closes the menu before the action runs; the other way round, an
    // action that opens a new menu would see that one closed again.
    connect(entry, &TContextMenuEntryItem::triggered, this, &TContextMenuController::onRequestClose);
    m_entries << entry;
    return entry;
}

void TContextMenuController::addSeparator()
{
    // A separator has neither text nor a connection to onRequestClose, so it does not close the
    // menu.
    m_entries << new TContextMenuEntryItem(QString(), QString(), true);
}

void TContextMenuController::showAtCursor()
{
    // A disabled controller stops here, before the filters are changed, so the keyboard keeps
    // working as if no menu had been asked for.
    if (!m_enabled || !m_menuItem)
        return;
    // Announced before the size is read below, so that QML bindings on the list have been told of
    // the new lines when the menu is measured.
    emit entriesChanged();

    // The cursor position is global. Mapping it into the window gives the same coordinates as the
    // scene rectangle of the parent, and only then can the two be compared.
    QPoint position = QCursor::pos();
    if (QQuickWindow* window = m_menuItem->window())
        position = window->mapFromGlobal(position);
    const QRect bounds = m_parentItem ? m_parentItem->mapRectToScene(m_parentItem->boundingRect()).toRect() : QRect();
    const QSize size = m_menuItem->boundingRect().size().toSize();
    int x = position.x();
    int y = position.y();
    // A menu that would stick out is flipped to the other side of the cursor. With a parent 800
    // wide, bounds.right() is 799; a menu 150 wide at x 700 would reach 850, so it moves to 550.
    if (x + size.width() > bounds.right())
        x -= size.width();
    if (y + size.height() > bounds.bottom())
        y -= size.height();
    // The flip can overshoot when there is little room on both sides: at x 100 with width 150 and
    // a parent 200 wide it gives -50. The left and top edges win, so the first lines stay visible.
    x = std::max(x, bounds.left());
    y = std::max(y, bounds.top());
    m_menuItem->setPosition(QPointF(x, y));

    if (m_eventFilterManager) {
        // The flag has to be set before updateEventFilters, which gets no argument and finds the
        // new state in the manager. The keyboard side is switched at once, although the shield
        // appears only with the timer.
        m_eventFilterManager->contextMenuOpen = true;
        m_eventFilterManager->updateEventFilters();
        // A menu shown again while open replaces its connection instead of adding a second one.
        disconnect(m_eventFilterManager->escapeConnection);
        m_eventFilterManager->escapeConnection = connect(m_eventFilterManager->getDiscardAllKeyboardInputEventFilter(),
            &input::TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed, this,
            &TContextMenuController::onRequestClose);
    }
    m_asyncShowTimer.start();
}

void TContextMenuController::showForGameActions(const std::vector<std::shared_ptr<input::IGameAction>>& actions,
    const std::vector<int>& shiftTypes, const std::vector<int>& ctrlTypes, const std::vector<int>& altTypes)
{
    clearEntries();
    // Picks one type per modifier key, the first in its list that this menu offers. A result of 0
    // means that no line gets the hint of that key.
    const int shiftType = firstOfferedType(shiftTypes, actions);
    const int ctrlType = firstOfferedType(ctrlTypes, actions);
    const int altType = firstOfferedType(altTypes, actions);
    for (const std::shared_ptr<input::IGameAction>& action : actions) {
        const int type = action->getType();
        if (type == separatorActionType) {
            addSeparator();
            continue;
        }
        QString hint;
        // Later checks overwrite earlier ones, since a line has room for one hint: Alt wins over
        // Ctrl, Ctrl over Shift, and each of them over the store hint. A type picked for both
        // Shift and Alt shows only Alt. Two actions of the same type both get the hint.
        if (type == hirelingStoreActionType)
            hint = qtTrId("context_store_dialog");
        if (type == shiftType)
            hint = qtTrId("context_keymodifier_shift");
        if (type == ctrlType)
            hint = qtTrId("context_keymodifier_ctrl");
        if (type == altType)
            hint = qtTrId("context_keymodifier_alt");
        TContextMenuEntryItem* entry = addEntry(captionOf(*action), hint);
        // The lambda holds its own shared pointer, so the action lives as long as the entry's
        // connection, even after the caller's vector is gone.
        connect(entry, &TContextMenuEntryItem::triggered, this, [this, action] { emit publishGameAction(action); });
    }
    showAtCursor();
}

// Looks up what a left click with each modifier key does for this kind of mouse control, so that
// the hints match the configured controls.
void TContextMenuController::showForGameActionsWithModifierHints(
    const std::vector<std::shared_ptr<input::IGameAction>>& actions, int mouseControlKind,
    const input::TMouseControlTable& mouseControlTable)
{
    const auto typesFor = [&](Qt::KeyboardModifier modifier) {
        return input::findMouseControlActions(mouseControlTable, mouseControlKind, Qt::LeftButton, modifier);
    };
    const std::vector<int> altTypes = typesFor(Qt::AltModifier);
    const std::vector<int> ctrlTypes = typesFor(Qt::ControlModifier);
    const std::vector<int> shiftTypes = typesFor(Qt::ShiftModifier);
    // The three lists have the same type, so the compiler would not notice a swap: the order must
    // be Shift, Ctrl, Alt.
    showForGameActions(actions, shiftTypes, ctrlTypes, altTypes);
}

// Offers only what the field allows right now; "select all" is there in every case. An editable
// password field with a selection and text to paste gets paste, separator, delete, separator,
// select all. A read-only plain field with a selection gets copy, separator, select all.
void TContextMenuController::showContextMenuForTextInputQmlItem(QObject* pTextInput)
{
    if (!pTextInput)
        return;
    clearEntries();
    const bool hasSelection = pTextInput->property("hasSelection").toBool();
    // Echo mode 0 is the normal, readable one; any other hides the text in some way. A field
    // without this property also yields 0 and counts as readable.
    const bool isPassword = pTextInput->property("echoMode").toInt() != 0;
    const bool readOnly = pTextInput->property("readOnly").toBool();
    // The field may be gone by the time an entry is clicked.
    const QPointer<QObject> textInput(pTextInput);

    // Cut and copy follow the rules of the fields' own Ctrl+X and Ctrl+C: the text copy controller's.
    if (hasSelection && !isPassword && !readOnly) {
        connect(addEntry(qtTrId("cut_text"), QString()), &TContextMenuEntryItem::triggered, this, [textInput] {
            // The copy controller is looked up at the time of the click and not stored, so an
            // instance that has gone in the meantime is simply skipped.
            if (const auto& copier = TTextCopyController::instance(); copier && textInput)
                copier->cutFromTextInputQmlItemIfPossible(textInput);
        });
    }
    const bool copyAdded = hasSelection && !isPassword;
    if (copyAdded) {
        connect(addEntry(qtTrId("copy_text"), QString()), &TContextMenuEntryItem::triggered, this, [textInput] {
            if (const auto& copier = TTextCopyController::instance(); copier && textInput)
                copier->copyFromTextInputQmlItemIfPossible(textInput);
        });
    }
    // There is no read-only check here because Qt's canPaste is already false for a field that
    // cannot be written to.
    const bool pasteAdded = pTextInput->property("canPaste").toBool();
    if (pasteAdded) {
        connect(addEntry(qtTrId("paste_text"), QString()), &TContextMenuEntryItem::triggered, this, [textInput] {
            if (!textInput)
                return;
            QMetaObject::invokeMethod(textInput, "paste");
            QMetaObject::invokeMethod(textInput, "deselect");
        });
    }
    // Cut needs no mention: whenever it is offered, copy is offered as well, as its conditions are
    // a subset of cut's.
    if (pasteAdded || copyAdded)
        addSeparator();
    // Delete is also offered for password fields, unlike cut and copy, since it puts nothing on
    // the clipboard.
    if (hasSelection && !readOnly) {
        connect(addEntry(qtTrId("delete_text"), QString()), &TContextMenuEntryItem::triggered, this, [textInput] {
            if (textInput)
                removeSelection(textInput);
        });
        addSeparator();
    }
    connect(addEntry(qtTrId("select_all_text"), QString()), &TContextMenuEntryItem::triggered, this, [textInput] {
        if (textInput)
            QMetaObject::invokeMethod(textInput, "selectAll");
    });
    showAtCursor();
}

// The common way out for a click on the shield, the Escape key and a triggered line. It undoes
// what showAtCursor did, and calling it with no menu open is harmless except that
// contextMenuClosed is emitted again. It leaves the entries alone, because one of them may be the
// sender.
void TContextMenuController::onRequestClose()
{
    // A close that comes before the deferred show must not let the menu appear afterwards.
    m_asyncShowTimer.stop();
    if (m_shieldItem)
        m_shieldItem->setVisible(false);
    if (m_eventFilterManager) {
        m_eventFilterManager->contextMenuOpen = false;
        m_eventFilterManager->updateEventFilters();
        disconnect(m_eventFilterManager->escapeConnection);
        // Resetting the handle leaves no trace of the old connection; the next showAtCursor can
        // disconnect an empty handle without effect.
        m_eventFilterManager->escapeConnection = QMetaObject::Connection();
    }
    emit contextMenuClosed();
}

void TContextMenuController::onAsyncShow()
{
    if (m_shieldItem)
        m_shieldItem->setVisible(true);
}

// Reacts to one kind of action and ignores others, including null, for which the cast gives null.
// Disabling takes effect at the next showAtCursor; a menu that is already open stays.
void TContextMenuController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (const auto change = std::dynamic_pointer_cast<input::TGameActionChangeContextMenuEnabled>(pGameAction))
        m_enabled = change->getEnabled();
}

} // namespace quarn::gamewindow
