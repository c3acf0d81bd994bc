#pragma once
// Shows one of the tutorial's fixed hint pictures with its caption.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <memory>

namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TTutorialHintDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY displayDataChanged)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath NOTIFY displayDataChanged)

public:
    TTutorialHintDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);

    void createQmlItem() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QString imagePath() const { return m_imagePath; }
    void setImagePath(const QString& imagePath);

    Q_INVOKABLE void requestClose();

signals:
    void displayDataChanged();

public slots:
    // A tutorial hint shows its picture; an unknown hint shows nothing.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    QString m_caption;
    QString m_imagePath;
};

} // namespace quarn::gamewindow
