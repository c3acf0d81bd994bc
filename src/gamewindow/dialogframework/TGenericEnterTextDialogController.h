#pragma once
// Asks the player for one line of text (a name, a short text): caption, description, an input
// field of limited length, optionally digits only, and the buttons "ok" and "cancel".

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QString>

namespace quarn::gamewindow {

class TGenericEnterTextDialogController : public TDialogControllerBase {
    Q_OBJECT
public:
    TGenericEnterTextDialogController(const QString& caption, const QString& description, int maxInputLength,
        QQmlEngine* engine, QQuickItem* parentItem, QObject* parent);
    // Empty texts; the owner sets the members before the first showing.
    TGenericEnterTextDialogController(QQmlEngine* engine, QQuickItem* parentItem);

    // Shows the dialog with `text` in the field (only a newly created item takes it).
    virtual void showWithText(const QString& text);
    // Deletes the items without emitting dialogClosed.
    virtual void finish();
    void createQmlItem() override;

    // Owners set these before showing; they reach the next item created.
    QString caption;
    QString description;
    int maxInputLength = 32767;
    // The field's first text; after OK, the accepted text.
    QString enteredText;
    bool intOnly = false;
    bool allowEmptyText = false;

signals:
    void textEntered(QString EnteredText);

public slots:
    void onCancelClicked();
    void onOkClicked(QString EnteredText);
    void onControllerFinished();
};

} // namespace quarn::gamewindow
