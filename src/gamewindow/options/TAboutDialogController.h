#pragma once
// The About dialog of the options: client kind, operating system, version and copyright years,
// with links to the home page and to the licence texts.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"

#include <QString>

#include <memory>

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::gamewindow {

class TEditTextController;

class TAboutDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString clientType READ clientType CONSTANT)
    Q_PROPERTY(QString operatingSystemName READ operatingSystemName CONSTANT)
    Q_PROPERTY(QString quarnVersion READ quarnVersion CONSTANT)
    Q_PROPERTY(QString copyrightPeriod READ copyrightPeriod CONSTANT)

public:
    TAboutDialogController(QQmlEngine* engine, QQuickItem* parentItem,
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper, QObject* parent = nullptr);
    ~TAboutDialogController() override;

    void createQmlItem() override;
    // Also closes the licence texts.
    void close() override;

    QString clientType() const;
    QString operatingSystemName() const;
    QString quarnVersion() const;
    QString copyrightPeriod() const;
    // The translated name of an operating-system kind (1 Windows, 2 macOS, 3 Linux); empty for any other.
    static QString operatingSystemNameOf(int kind);

    TEditTextController& licencesDialog() const { return *m_licencesDialog; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestOpenWebsite();
    Q_INVOKABLE void requestShowLicensesDialog();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void showDialog();

private:
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::unique_ptr<TEditTextController> m_licencesDialog;
};

} // namespace quarn::gamewindow
