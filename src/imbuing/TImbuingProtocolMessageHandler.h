#pragma once
// Turns the server's imbuing messages into the session's two imbuing storages, tells the imbuing
// dialog when to open, close or show a result, and builds the imbuing requests. One per game session.

#include "protobuf/client_progression.pb.h"
#include "protobuf/client_stash_tracking.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_imbuing.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_skillwheel.pb.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
} // namespace shared

namespace quarn::appearances {
class TAppearanceInstanceFactory;
} // namespace quarn::appearances

namespace quarn::imbuing {

class TImbuementDurationsStorage;
class TImbuingStorage;

class TImbuingProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pImbuingStorage,
        std::shared_ptr<TImbuementDurationsStorage> pDurationsStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClock);

    virtual void applyImbuement(uint8_t slot, uint32_t imbuementId, bool useProtectionCharm);
    virtual void applyClearingCharm(uint8_t slot);
    virtual void closeImbuingDialog();
    // On while the imbuement tracker is shown: only then does the server report the durations.
    virtual void trackImbuements(bool track);

signals:
    void requestShowOrRefreshImbuingDialog();
    void requestCloseImbuingDialog();
    void requestShowResultDialog(const QString& ResultMessage);
    void sendApplyImbuement(const quarn::protobuf::protocol::GameclientMessageApplyImbuement& ApplyImbuementMessage);
    void sendApplyClearingCharm(
        const quarn::protobuf::protocol::GameclientMessageApplyClearingCharm& ApplyClearingCharmMessage);
    void sendCloseImbuingDialog(
        const quarn::protobuf::protocol::GameclientMessageCloseImbuingDialog& CloseImbuingDialogMessage);
    void sendTrackImbuementsMessage(const quarn::protobuf::protocol::GameclientMessageTrackImbuements& Message);

public slots:
    void handleImbuingDialogRefreshMessage(
        const quarn::protobuf::protocol::GameserverMessageImbuingDialogRefresh& Message);
    void handleShowMessageDialogMessage(const quarn::protobuf::protocol::GameserverMessageShowMessageDialog& Message);
    void handleCloseImbuingDialogMessage(const quarn::protobuf::protocol::GameserverMessageCloseImbuingDialog& Message);
    void handleDeadMessage(const quarn::protobuf::protocol::GameserverMessageDead& Message);
    // A worn position outside 1 to 13 throws std::runtime_error and keeps the previous list.
    void handleImbuementDurationsMessage(const quarn::protobuf::protocol::GameserverMessageImbuementDurations& Message);

private:
    std::shared_ptr<TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<TImbuementDurationsStorage> m_pDurationsStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace quarn::imbuing
