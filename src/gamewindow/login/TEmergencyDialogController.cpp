#include "gamewindow/login/TEmergencyDialogController.h"

#include "config/TClientOptions.h"

#include <QFile>
#include <QJsonObject>
#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl emergencyDialogUrl(QStringLiteral("qrc:/qml/ImportantBalancingMessageDialog.qml"));
}

TEmergencyDialogController::TEmergencyDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent,
    std::shared_ptr<config::TClientOptions> clientOptions)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_clientOptions(std::move(clientOptions))
{
    QFile resource(QString::fromLatin1(dialogDataResource));
    const QByteArray text = resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
    m_dialogData = QJsonDocument::fromJson(text);
    m_id = m_dialogData.object().value(QStringLiteral("id")).toInt();
}

void TEmergencyDialogController::createQmlItem() { createQmlItemFromUrl(emergencyDialogUrl); }

void TEmergencyDialogController::setShowAgain(bool showAgain)
{
    if (showAgain == m_showAgain)
        return;
    m_showAgain = showAgain;
    emit showAgainChanged();
}

QVariant TEmergencyDialogController::getDialogData() const { return m_dialogData.object().toVariantMap(); }

void TEmergencyDialogController::onOKClicked()
{
    // The acknowledgement is stored before close() announces dialogClosed, which the login flow
    // takes as its one step onwards: a second announcement would step it past the next notice.
    if (!m_showAgain && m_clientOptions)
        m_clientOptions->setIntOption(config::EClientOption::EmergencyDialogVersion, m_id);
    close();
}

} // namespace quarn::gamewindow
