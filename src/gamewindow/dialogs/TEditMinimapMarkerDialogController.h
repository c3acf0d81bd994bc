#pragma once
// Creates or edits the minimap marker of one field: a description and one of the marker symbols.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"
#include "shared/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::minimap {
class TMinimapMarkerStorage;
}

namespace quarn::gamewindow {

class TEditMinimapMarkerDialogController : public TDialogControllerBase {
    Q_OBJECT
public:
    // The clock dates new markers; an edited marker keeps its date.
    TEditMinimapMarkerDialogController(std::shared_ptr<minimap::TMinimapMarkerStorage> markerStorage,
        std::shared_ptr<::shared::IClockService> clock, QQmlEngine* engine, QQuickItem* parentItem,
        QObject* parent = nullptr);
    ~TEditMinimapMarkerDialogController() override;

    void createQmlItem() override;
    virtual void showDialog(const QString& text, int symbol);
    virtual void destroyDialogItem();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void onCancelClicked();
    void onOkClicked(QString Text, int SymbolID);
    void onControllerFinished();
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_markerStorage;
    std::shared_ptr<::shared::IClockService> m_clock;
    worldmap::TWorldMapCoordinate m_coordinate;
    // The date of the marker being edited; invalid while a new one is made.
    QDateTime m_editedMarkerTime;
};

} // namespace quarn::gamewindow
