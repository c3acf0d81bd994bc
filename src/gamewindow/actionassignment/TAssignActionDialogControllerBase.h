#pragma once
// What the dialogs that choose the action of an action-bar button or of a hotkey share:
// the bar and the button the choice is for, and how that button is named in the caption.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QString>

namespace quarn::gamewindow {

class TAssignActionDialogControllerBase : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(int actionBarId READ actionBarId CONSTANT)
    // The dialog's item is made anew for every showing, so it reads the button once.
    Q_PROPERTY(int buttonId READ buttonId CONSTANT)
    Q_PROPERTY(QString buttonName READ buttonName CONSTANT)
    Q_PROPERTY(bool showActionBarTarget READ showActionBarTarget NOTIFY showActionBarTargetChanged)

public:
    // The action bar id the hotkeys page opens the dialogs with: the choice is for a hotkey.
    static constexpr int HotkeyActionBarId = 255;

    TAssignActionDialogControllerBase(
        int actionBarId, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);

    // Where the openers start a new assignment for a button.
    virtual void openForButton(int ButtonId) = 0;
    virtual int actionBarId() const;
    virtual int buttonId() const;
    // The translated "actionbar_button_identifier" with the bar id and the two-digit button id.
    virtual QString buttonName() const;
    virtual bool showActionBarTarget() const;
    virtual void setShowActionBarTarget(bool ShowActionBarTarget);
    Q_INVOKABLE virtual void onCloseClicked();

signals:
    void showActionBarTargetChanged();

protected:
    void setButtonId(int buttonId);

private:
    int m_actionBarId;
    int m_buttonId = 0;
    bool m_showActionBarTarget = false;
};

} // namespace quarn::gamewindow
