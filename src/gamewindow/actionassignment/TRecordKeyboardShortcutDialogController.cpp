/*
 * Records a key combination while the keyboard event filters are switched to recording, and hands
 * the result out as a signal when the user confirms or clears. Showing stores the state, builds
 * the QML item and turns recording on; key presses then arrive from the event filter manager and
 * replace the edited combination. The OK, Clear, Cancel and close paths end in leaveRecording(),
 * which turns the filters back. In between, the dialog stack decides whether recording is active.
 */
#include "gamewindow/actionassignment/TRecordKeyboardShortcutDialogController.h"

#include "config/HotkeyActionCatalogue.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "input/keyboard/TEventFilterManager.h"

#include <QUrl>

#include <array>

namespace quarn::gamewindow {

namespace {

const std::array<const char*, 12> hardcodedKeySequenceTexts = { "Left", "Right", "Up", "Down", "Num+Left", "Num+Right",
    "Num+Up", "Num+Down", "Num+PgUp", "Num+PgDown", "Num+Home", "Num+End" };

const std::array<int, 4> modifierFlags = { Qt::MetaModifier, Qt::ShiftModifier, Qt::AltModifier, Qt::ControlModifier };

const int keyModifierMask = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

TRecordKeyboardShortcutDialogController::TRecordKeyboardShortcutDialogController(
    std::shared_ptr<input::TEventFilterManager> eventFilterManager, QQmlEngine* engine, QQuickItem* parentItem,
    QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_eventFilterManager(std::move(eventFilterManager))
{
    for (const char* text : hardcodedKeySequenceTexts)
        m_hardcodedKeySequences.append(QKeySequence::fromString(QLatin1String(text), QKeySequence::PortableText));
    // Every non-empty combination of the four modifiers: bit i of `combination` picks modifier i.
    for (unsigned combination = 1; combination < (1u << modifierFlags.size()); ++combination) {
        // With four modifiers the loop runs from 1 to 15. For example 5, binary 0101, picks
        // entries 0 and 2, which are Meta and Alt.
        int modifiers = 0;
        for (size_t i = 0; i < modifierFlags.size(); ++i) {
            if (combination & (1u << i))
                modifiers |= modifierFlags[i];
        }
        m_modifierOnlyKeySequences.append(QKeySequence(modifiers));
    }
    connect(m_eventFilterManager.get(), &input::TEventFilterManager::keyboardShortcutRecorded, this,
        &TRecordKeyboardShortcutDialogController::onKeySequenceEntered);
}

void TRecordKeyboardShortcutDialogController::showDialog(bool ChatModeOn, bool OnlySingleKey,
    QKeySequence CurrentKeySequence, QString ActionDescription, std::set<QKeySequence> OccupiedKeys)
{
    // The fields are set before the item is created, because the item reads them while it is being
    // built.
    m_chatModeOn = ChatModeOn;
    m_onlySingleKey = OnlySingleKey;
    m_keySequence = CurrentKeySequence;
    m_actionDescription = ActionDescription;
    m_occupiedKeySequences = std::move(OccupiedKeys);
    createQmlItem();
    // Recording starts after the item exists: if createQmlItem() throws, this call has not touched
    // the event filters.
    m_recording = true;
    m_eventFilterManager->shortcutRecordingActive = true;
    m_eventFilterManager->updateEventFilters();
    // The controller is reused for many showings, so the unique connection keeps
    // followDialogStack() from running several times for one signal. It is in place before show()
    // runs.
    if (const std::shared_ptr<TDialogStackController>& stack = TDialogStackController::instance())
        connect(stack.get(), &TDialogStackController::dialogVisible, this,
            &TRecordKeyboardShortcutDialogController::followDialogStack, Qt::UniqueConnection);
    show();
}

void TRecordKeyboardShortcutDialogController::onKeySequenceEntered(QKeySequence KeySequence)
{
    // Takes the last key of the sequence and strips its modifiers, so Ctrl+F1 is recorded as F1.
    if (!KeySequence.isEmpty() && m_onlySingleKey)
        KeySequence = QKeySequence(KeySequence[KeySequence.count() - 1] & ~keyModifierMask);
    // Pressing Ctrl alone clears the combination recorded so far, and the signal still goes out so
    // that the dialog shows this.
    m_keySequence = m_modifierOnlyKeySequences.contains(KeySequence) ? QKeySequence() : KeySequence;
    emit keySequenceChanged(m_keySequence);
}

void TRecordKeyboardShortcutDialogController::onOkButtonClicked()
{
    // Emitted before leaving, so a directly connected receiver handles the combination while the
    // dialog is still open.
    emit keySequenceSelected(m_keySequence);
    leaveRecording();
}

void TRecordKeyboardShortcutDialogController::onClearButtonClicked()
{
    emit keySequenceSelected(QKeySequence());
    leaveRecording();
}

void TRecordKeyboardShortcutDialogController::onCancelButtonClicked()
{
    leaveRecording();
}

void TRecordKeyboardShortcutDialogController::requestClose()
{
    leaveRecording();
}

QString TRecordKeyboardShortcutDialogController::keySequence() const
{
    return config::keySequenceDisplayText(m_keySequence.toString(QKeySequence::PortableText));
}

bool TRecordKeyboardShortcutDialogController::keySequenceOccupied() const
{
    return m_occupiedKeySequences.count(m_keySequence) > 0;
}

bool TRecordKeyboardShortcutDialogController::keySequenceHardcoded() const
{
    return m_hardcodedKeySequences.contains(m_keySequence);
}

QString TRecordKeyboardShortcutDialogController::actionDescription() const
{
    return m_actionDescription;
}

bool TRecordKeyboardShortcutDialogController::chatModeOn() const
{
    return m_chatModeOn;
}

bool TRecordKeyboardShortcutDialogController::onlySingleKey() const
{
    return m_onlySingleKey;
}

const QKeySequence& TRecordKeyboardShortcutDialogController::editedKeySequence() const
{
    return m_keySequence;
}

void TRecordKeyboardShortcutDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/RecordKeyboardShortcutDialog.qml")));
}

void TRecordKeyboardShortcutDialogController::followDialogStack()
{
    if (!m_recording)
        return;
    const std::shared_ptr<TDialogStackController>& stack = TDialogStackController::instance();
    // Without a stack, or with an empty one, the dialog does not count as on top and recording
    // pauses.
    const bool onTop = stack && !stack->getDialogs().empty() && stack->getDialogs().back() == this;
    // The filters are updated only when the state really changes.
    if (m_eventFilterManager->shortcutRecordingActive == onTop)
        return;
    m_eventFilterManager->shortcutRecordingActive = onTop;
    m_eventFilterManager->updateEventFilters();
}

void TRecordKeyboardShortcutDialogController::leaveRecording()
{
    // Cleared before close(), so that a stack signal raised by the closing is ignored by
    // followDialogStack() and cannot turn recording on again.
    m_recording = false;
    m_eventFilterManager->shortcutRecordingActive = false;
    m_eventFilterManager->updateEventFilters();
    close();
}

} // namespace quarn::gamewindow
