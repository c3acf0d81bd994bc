#pragma once
// Welcomes a returning player at login with a note about the returner reward.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QString>

namespace quarn::gamewindow {

class TReturnerRewardDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ getDialogText CONSTANT)

public:
    TReturnerRewardDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent);

    void createQmlItem() override;
    // Translated when read.
    QString getDialogText() const;

public slots:
    void onContinueClicked();
};

} // namespace quarn::gamewindow
