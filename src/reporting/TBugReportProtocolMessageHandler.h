#pragma once
// Turns the player's bug reports (a map spot, a typo, a technical or another problem) into
// bug-report requests to the game server; one per game session.

#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/client_social.pb.h"
#include "reporting/EBugReportClassification.h"
#include "shared/TWorldMapCoordinate.h"

#include <QObject>
#include <QString>

namespace quarn::reporting {

class TBugReportProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    void reportMapBug(const QString& comment, const worldmap::TWorldMapCoordinate& coordinate);
    void reportTypo(const QString& comment, const QString& speakerName, const QString& text);
    void reportTechnicalBug(const QString& comment);
    void reportOtherBug(const QString& comment);

signals:
    void sendBugReport(quarn::protobuf::protocol::GameclientMessageBugReport BugReportMessage);

private:
    // Sets the classification and the comment; std::invalid_argument "Invalid enum value" for
    // a classification the protocol does not know.
    static void fillBugReport(quarn::protobuf::protocol::GameclientMessageBugReport& message,
        EBugReportClassification classification, const QString& comment);
};

} // namespace quarn::reporting
