#pragma once
// One button of the message box: what it means, its (translated) label and the
// keys that press it. Handed around by value; the dialog keeps its own copies.

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <vector>

namespace quarn::gamewindow {

class TMessageDialogButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label READ getLabel CONSTANT)
    Q_PROPERTY(EMessageDialogButtonIdentifier identifier READ getIdentifier CONSTANT)
public:
    enum EMessageDialogButtonIdentifier { OK = 0, CANCEL = 1, YES = 2, NO = 3, USER_DEFINED = 4 };
    Q_ENUM(EMessageDialogButtonIdentifier)

    // Key flags: Return and Enter press the button; Esc presses it.
    static constexpr quint8 returnKeys = 1;
    static constexpr quint8 escapeKey = 2;

    TMessageDialogButton(EMessageDialogButtonIdentifier identifier, const QString& label, quint8 keyFlags);
    TMessageDialogButton(const TMessageDialogButton& other);

    // The standard sets; labels are translated.
    // "ok", pressed by Return, Enter and Esc.
    static std::vector<TMessageDialogButton> createOkButtons();
    // "cancel", pressed by Return, Enter and Esc.
    static std::vector<TMessageDialogButton> createCancelButtons();
    // "ok" by Return and Enter, then "cancel" by Esc.
    static std::vector<TMessageDialogButton> createOkCancelButtons();
    // "yes" by Return and Enter, then "no" by Esc.
    static std::vector<TMessageDialogButton> createYesNoButtons();

    EMessageDialogButtonIdentifier getIdentifier() const;
    QString getLabel() const;
    const std::vector<QKeySequence>& getKeySequences() const;

private:
    EMessageDialogButtonIdentifier m_identifier;
    QString m_label;
    std::vector<QKeySequence> m_keySequences;
};

} // namespace quarn::gamewindow

Q_DECLARE_METATYPE(quarn::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier)
