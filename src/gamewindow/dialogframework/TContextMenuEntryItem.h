#pragma once
// One line of the context menu: a caption with an optional hint and check box, or a separator.
// The QML menu emits its signals when the line is clicked.

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TContextMenuEntryItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(QString shortcutString READ getShortcutString CONSTANT)
    Q_PROPERTY(bool isSeparator READ isSeparator CONSTANT)
    Q_PROPERTY(bool checkable READ isCheckable CONSTANT)
    Q_PROPERTY(bool checked READ isChecked CONSTANT)
public:
    // `shortcutString` is shown at the right of the caption, for example which modifier-click
    // performs the entry.
    TContextMenuEntryItem(const QString& text, const QString& shortcutString, bool isSeparator);

    QString getText() const;
    QString getShortcutString() const;
    bool isSeparator() const;
    bool isCheckable() const;
    bool isChecked() const;
    // Callers set these right after adding the entry, before the menu is shown.
    void setCheckable(bool checkable);
    void setChecked(bool checked);

signals:
    void triggered();
    void toggled(bool Checked);

private:
    QString m_text;
    QString m_shortcutString;
    bool m_isSeparator;
    bool m_checkable = false;
    bool m_checked = false;
};

} // namespace quarn::gamewindow
