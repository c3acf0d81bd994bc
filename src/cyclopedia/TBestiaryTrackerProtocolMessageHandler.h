#pragma once
// Writes the server's bestiary tracker list into the tracker storage and asks the server to start or stop
// tracking a race; the list itself changes only with the server's answer.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/client_stash_tracking.pb.h"
#include "protobuf/server_bestiary.pb.h"

#include <QObject>

#include <memory>

namespace quarn::cyclopedia {

class TBestiaryTrackerStorage;

class TBestiaryTrackerProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TBestiaryTrackerProtocolMessageHandler(std::shared_ptr<TBestiaryTrackerStorage> storage);

    // Sent as asked: the client does not filter requests for races already (not) tracked.
    void trackBestiaryRace(TMonsterRaceID raceID, bool track);

signals:
    void sendTrackBestiaryRace(quarn::protobuf::protocol::GameclientMessageTrackBestiaryRace TrackBestiaryRaceMessage);

public slots:
    void handleBestiaryTrackerMessage(
        const quarn::protobuf::protocol::GameserverMessageBestiaryTracker& BestiaryTrackerMessage);

private:
    std::shared_ptr<TBestiaryTrackerStorage> m_storage;
};

} // namespace quarn::cyclopedia
