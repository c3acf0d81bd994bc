#pragma once
// Handles the server messages about the game session as a whole (the login reply with the world's
// settings, the end of the session, the pending state, death, inspection lists, the outfit memorial,
// spell changes) and sends the requests to enter the world and to inspect an object.

#include "game/EDeathType.h"
#include "game/EInspectionListWindow.h"
#include "game/ESessionEndInformation.h"
#include "game/EWorldTournamentType.h"
#include "game/EWorldType.h"
#include "game/TFairFightFactor.h"
#include "game/TInspectObjectData.h"
#include "game/TOutfitMemorialData.h"
#include "protobuf/client_object.pb.h"
#include "protobuf/client_session.pb.h"
#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_outfits.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_session.pb.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace quarn::appearances {
class TAppearanceInstanceFactory;
}
namespace quarn::creatures {
class TCreatureMovementSpeedCalculator;
}
namespace quarn::input {
class IGameActionContext;
}

namespace quarn::game {

class TSpellInfoStorage;

class TGameProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // `spellInfoStorage` belongs to the client and must outlive the handler.
    TGameProtocolMessageHandler(std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> speedCalculator,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> clock, TSpellInfoStorage* spellInfoStorage);
    ~TGameProtocolMessageHandler() override;

    // Asks the server to describe the object the context names.
    void requestObjectInspection(const std::shared_ptr<input::IGameActionContext>& context);

signals:
    void sendEnterWorldMessage(const quarn::protobuf::protocol::GameclientMessageEnterWorld& EnterWorldMessage);
    void sendInspectObject(const quarn::protobuf::protocol::GameclientMessageInspectObject& InspectObjectMessage);
    void loginSuccess();
    void sessionEndInformation(quarn::game::ESessionEndInformation Reason);
    void requestOpenDeathDialog(quarn::game::EDeathType DeathType, quarn::game::TFairFightFactor FairFightFactor,
        bool ApplicableForSubsequentBlessing);
    void deadMessage();
    void settingHintsFromServer(bool CanChangePvPFrameSetting);
    void worldTypeReceived(quarn::game::EWorldType WorldType);
    // The name is spelled so by everything that connects to it.
    void worldTournamentTypeRecieved(quarn::game::EWorldTournamentType TournamentType);
    void canReportBugsSettingReceived(bool CanReportBugs);
    void inspectObjectDataReceived(std::vector<quarn::gamewindow::TInspectObjectData> InspectObjectList,
        quarn::game::EInspectionListWindow ClientWindow);
    // The id is all bits set when the server named no player.
    void requestOpenInspectPlayerDialog(
        std::vector<quarn::gamewindow::TInspectObjectData> InspectObjectList, uint32_t InspectedPlayerID);
    void requestOpenOutfitMemorialDialog(quarn::game::TOutfitMemorialData OutfitMemorialData);

public slots:
    // Values outside their enumerations throw (world type std::invalid_argument, the others
    // std::runtime_error); what was emitted before the bad value stays emitted.
    virtual void handleLoginSuccessMessage(const quarn::protobuf::protocol::GameserverMessageLoginSuccess& message);
    virtual void handleSessionEndInformationMessage(
        const quarn::protobuf::protocol::GameserverMessageSessionEndInformation& message);
    virtual void handleSessionDumpStartMessage(
        const quarn::protobuf::protocol::GameserverMessageSessionDumpStart& message);
    // Asks to enter the world unless a death is waiting for its dialog.
    virtual void handlePendingStateEnteredMessage(
        const quarn::protobuf::protocol::GameserverMessagePendingStateEntered& message);
    virtual void handleDeadMessage(const quarn::protobuf::protocol::GameserverMessageDead& message);
    virtual void handleInspectionListMessage(const quarn::protobuf::protocol::GameserverMessageInspectionList& message);
    virtual void handleOutfitMemorialMessage(const quarn::protobuf::protocol::GameserverMessageOutfitMemorial& message);
    // The storage gets the new modifications only when every entry could be read.
    virtual void handleSpellDataModificationMessage(
        const quarn::protobuf::protocol::GameserverMessageSpellDataModification& message);
    // Asks to enter the world, and lets later pending states do so by themselves again.
    virtual void emitSendEnterWorldMessage();

private:
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_speedCalculator;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_clock;
    TSpellInfoStorage* m_spellInfoStorage;
    bool m_enterWorldWhenPending = true;
};

} // namespace quarn::game
