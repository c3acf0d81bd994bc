// The important balancing message without a message document (the program ships none).
#include "gamewindow/login/TEmergencyDialogController.h"

#include "config/TClientOptions.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <vector>

using namespace quarn;
using gamewindow::TEmergencyDialogController;

// With no document the dialog has id 0 and empty data, but it can still be shown and closed. OK
// signals once, and the stored version 5 must not be overwritten by that id.
TEST(EmergencyDialog, WithoutTheDocumentItShowsNothingAndKeepsTheVersion)
{
    auto options = std::make_shared<config::TClientOptions>();
    options->setIntOption(config::EClientOption::EmergencyDialogVersion, 5);
    QQmlEngine engine;
    QQuickWindow window;
    TEmergencyDialogController dialog(&engine, window.contentItem(), nullptr, options);
    EXPECT_EQ(dialog.getId(), 0);
    EXPECT_TRUE(dialog.getDialogData().toMap().isEmpty());
    int closed = 0;
    QObject::connect(&dialog, &TEmergencyDialogController::dialogClosed, [&closed] { ++closed; });

    dialog.createQmlItem();
    dialog.show();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(), "");
    // Show again was not switched off, so OK closes without writing the version.
    dialog.onOKClicked();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(options->getIntOption(config::EClientOption::EmergencyDialogVersion), 5);
}

// Switching off show again makes OK store the dialog's id, here in place of 5, and this must
// happen before listeners hear of the closing.
TEST(EmergencyDialog, ConfirmingNotToShowAgainStoresTheVersionBeforeTheOneClosedSignal)
{
    auto options = std::make_shared<config::TClientOptions>();
    options->setIntOption(config::EClientOption::EmergencyDialogVersion, 5);
    QQmlEngine engine;
    QQuickWindow window;
    TEmergencyDialogController dialog(&engine, window.contentItem(), nullptr, options);
    std::vector<int> storedAtClose;
    // Reads the option inside the handler, which captures its value at the moment of the signal
    // and not after OK has returned.
    QObject::connect(&dialog, &TEmergencyDialogController::dialogClosed, [&] {
        storedAtClose.push_back(options->getIntOption(config::EClientOption::EmergencyDialogVersion));
    });
    dialog.createQmlItem();
    dialog.show();
    dialog.setShowAgain(false);
    dialog.onOKClicked();
    // One comparison checks both the stored value and that the signal came exactly once.
    EXPECT_EQ(storedAtClose, std::vector<int> { dialog.getId() });
}
