/*
 * Builds message box buttons, turning key flags into the key sequences a dialog later compares
 * with pressed keys, and offers ready-made sets with translated labels.
 */
#include "gamewindow/dialogframework/TMessageDialogButton.h"

namespace quarn::gamewindow {

TMessageDialogButton::TMessageDialogButton(
    EMessageDialogButtonIdentifier identifier, const QString& label, quint8 keyFlags)
    : m_identifier(identifier)
    , m_label(label)
{
    // Registers the enum under the short name that the identifier property uses for its type;
    // doing it again for each button is harmless.
    qRegisterMetaType<EMessageDialogButtonIdentifier>("EMessageDialogButtonIdentifier");
    // The flags are bits and can be combined: returnKeys | escapeKey is 3, which passes both tests
    // and gives Return, Enter and Esc.
    if (keyFlags & returnKeys) {
        m_keySequences.emplace_back(QStringLiteral("Return"));
        m_keySequences.emplace_back(QStringLiteral("Enter"));
    }
    if (keyFlags & escapeKey)
        m_keySequences.emplace_back(QStringLiteral("Esc"));
}

// QObject cannot be copied, so this starts a new object under the same parent and copies only the
// button's own data; signal connections do not come along. std::vector needs it, for example when
// a second emplace_back makes the storage grow.
TMessageDialogButton::TMessageDialogButton(const TMessageDialogButton& other)
    : QObject(other.parent())
    , m_identifier(other.m_identifier)
    , m_label(other.m_label)
    , m_keySequences(other.m_keySequences)
{
}

std::vector<TMessageDialogButton> TMessageDialogButton::createOkButtons()
{
    std::vector<TMessageDialogButton> buttons;
    // A single button takes both flags, so either key answers the box.
    buttons.emplace_back(OK, qtTrId("ok"), returnKeys | escapeKey);
    return buttons;
}

std::vector<TMessageDialogButton> TMessageDialogButton::createCancelButtons()
{
    std::vector<TMessageDialogButton> buttons;
    buttons.emplace_back(CANCEL, qtTrId("cancel"), returnKeys | escapeKey);
    return buttons;
}

std::vector<TMessageDialogButton> TMessageDialogButton::createOkCancelButtons()
{
    std::vector<TMessageDialogButton> buttons;
    buttons.emplace_back(OK, qtTrId("ok"), returnKeys);
    buttons.emplace_back(CANCEL, qtTrId("cancel"), escapeKey);
    return buttons;
}

std::vector<TMessageDialogButton> TMessageDialogButton::createYesNoButtons()
{
    std::vector<TMessageDialogButton> buttons;
    buttons.emplace_back(YES, qtTrId("yes"), returnKeys);
    buttons.emplace_back(NO, qtTrId("no"), escapeKey);
    return buttons;
}

TMessageDialogButton::EMessageDialogButtonIdentifier TMessageDialogButton::getIdentifier() const
{
    return m_identifier;
}

QString TMessageDialogButton::getLabel() const
{
    return m_label;
}

const std::vector<QKeySequence>& TMessageDialogButton::getKeySequences() const
{
    return m_keySequences;
}

} // namespace quarn::gamewindow
