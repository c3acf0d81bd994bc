#pragma once
// Base of every dialog controller: owns the dialog's mouse shield and the dialog's own QML
// item inside it, and shows and hides them through the process-wide dialog stack.

#include <QObject>
#include <QPointer>

class QQmlEngine;
class QQuickItem;
class QUrl;

namespace quarn::gamewindow {

class TDialogControllerBase : public QObject {
    Q_OBJECT
public:
    // The shield is made under `parentItem`; `parent` is the controller's QObject parent.
    TDialogControllerBase(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent);
    ~TDialogControllerBase() override;

    // Puts the dialog on top of the dialog stack (without a stack, makes the items visible).
    virtual void show();
    // Makes the items invisible and takes the dialog off the stack; the items stay alive.
    virtual void hide();
    // Deletes the items and emits dialogClosed.
    virtual void close();
    // Darkens the view behind the dialog, or stops doing so.
    virtual void setMouseShieldVisible(bool visible);
    // Whether the dialog is on the dialog stack.
    virtual bool isShown() const;
    // While this dialog is the top one, the logout and quit hotkeys still work (a notice that must not keep the
    // player in the game); other dialogs hold every hotkey but the screenshot.
    void setLeavingGameAllowed(bool allowed) { m_leavingGameAllowed = allowed; }
    bool isLeavingGameAllowed() const { return m_leavingGameAllowed; }
    // Creates the shield and the dialog's item, unless the item exists.
    // Throws std::runtime_error when the dialog's QML cannot be created.
    virtual void createQmlItem() = 0;
    // Hides the dialog and deletes both items on a later turn of the event loop.
    virtual void destroyQmlItem();
    // Called just before the dialog's item is made visible as the top dialog.
    virtual void onBecameTopDialog();

    QQuickItem* getQmlItem() const;
    QQuickItem* getShieldItem() const;

signals:
    // The dialog was left without a result.
    void abort();
    void dialogClosed();

protected:
    // The common steps of createQmlItem: unless the item exists, makes the shield when there is
    // none, creates the document at `url` in the shield's placeholder and sets the item's
    // "controller" to this controller. Returns whether a new item was made.
    bool createQmlItemFromUrl(const QUrl& url);

private:
    QQmlEngine* m_engine;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_parentItem;
    QPointer<QQuickItem> m_shieldItem;
    bool m_mouseShieldVisible = false;
    bool m_leavingGameAllowed = false;
};

} // namespace quarn::gamewindow
