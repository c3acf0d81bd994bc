#pragma once
// The important balancing message shown once after the web login: a message document compiled
// into the program, with a choice not to show this version again.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QJsonDocument>
#include <QVariant>

#include <memory>

namespace quarn::config {
class TClientOptions;
}

namespace quarn::gamewindow {

class TEmergencyDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showAgain READ getShowAgain WRITE setShowAgain NOTIFY showAgainChanged)
    Q_PROPERTY(QVariant dialogData READ getDialogData NOTIFY dialogDataChanged)

public:
    // The message document; its member "id" is the message's version. The program ships none.
    static constexpr const char* dialogDataResource = ":/data/ImportantBalancingMessageData.json";

    TEmergencyDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent,
        std::shared_ptr<config::TClientOptions> clientOptions);

    void createQmlItem() override;
    bool getShowAgain() const { return m_showAgain; }
    void setShowAgain(bool showAgain);
    // The document's top-level object.
    QVariant getDialogData() const;
    int getId() const { return m_id; }

signals:
    void showAgainChanged();
    void dialogDataChanged();

public slots:
    void onOKClicked();

private:
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    bool m_showAgain = true;
    QJsonDocument m_dialogData;
    int m_id = 0;
};

} // namespace quarn::gamewindow
