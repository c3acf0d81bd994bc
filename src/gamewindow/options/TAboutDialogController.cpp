/*
 * Supplies QML with the About dialog's texts and carries out its button clicks. The dialog owns a
 * second dialog for the licence texts, which opens on request and closes together with it. Leaving
 * for the website is not done here but published as a game action.
 */
#include "gamewindow/options/TAboutDialogController.h"

#include "gamewindow/dialogframework/TEditTextController.h"
#include "input/TGameActionSimple.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TCrashHandler.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl aboutDialogUrl(QStringLiteral("qrc:/qml/AboutDialog.qml"));
const QString copyrightYears = QStringLiteral("2024-2026");
} // namespace

TAboutDialogController::TAboutDialogController(QQmlEngine* engine, QQuickItem* parentItem,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_fileSystemHelper(std::move(fileSystemHelper))
    , m_licencesDialog(std::make_unique<TEditTextController>(engine, parentItem))
{
}

// Defined here, where TEditTextController is a complete type: the header only declares it, and the
// unique_ptr needs the full class to delete it.
TAboutDialogController::~TAboutDialogController() = default;

void TAboutDialogController::createQmlItem()
{
    createQmlItemFromUrl(aboutDialogUrl);
}

void TAboutDialogController::close()
{
    TDialogControllerBase::close();
    m_licencesDialog->close();
}

QString TAboutDialogController::clientType() const
{
    return qtTrId("aboutdialog_clientype_regular");
}

QString TAboutDialogController::operatingSystemNameOf(int kind)
{
    switch (kind) {
    case 1:
        return qtTrId("aboutdialog_windows");
    case 2:
        return qtTrId("aboutdialog_macosx");
    case 3:
        return qtTrId("aboutdialog_linux");
    default:
        return QString();
    }
}

QString TAboutDialogController::operatingSystemName() const
{
    return operatingSystemNameOf(::shared::getOperatingSystemType());
}

QString TAboutDialogController::quarnVersion() const
{
    return quarn::shared::fullVersionText();
}

QString TAboutDialogController::copyrightPeriod() const
{
    return copyrightYears;
}

void TAboutDialogController::showDialog()
{
    // close() covers both dialogs, so licence texts left open from an earlier showing go away
    // before the About dialog appears again.
    close();
    createQmlItem();
    show();
}

void TAboutDialogController::requestClose()
{
    close();
}

void TAboutDialogController::requestOpenWebsite()
{
    // The signal hands the action to whoever is connected; without a connection the click has no
    // effect.
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(175));
}

void TAboutDialogController::requestShowLicensesDialog()
{
    // The texts are fetched at the click, not when the dialog is built.
    m_licencesDialog->showReadOnlyText(qtTrId("aboutdialog_licenses"), m_fileSystemHelper->getAllLicenseTexts());
}

} // namespace quarn::gamewindow
