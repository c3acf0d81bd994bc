#pragma once
// The highscores' contact with the game server: asks for one page of a ranking list and writes each reply into
// the session's highscores storage. One per game session.

#include "protobuf/client_cyclopedia.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::highscores {

class THighscoresStorage;

class THighscoresProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    static constexpr uint32_t entriesPerPage = 20;

    explicit THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pStorage);
    ~THighscoresProtocolMessageHandler() override;

    // Sends one request for `page` (from 1), 20 entries a page. `world` "OWN" asks for the player's own world,
    // an empty one for all worlds. Throws std::invalid_argument for a world type outside 0 to 4 and
    // std::runtime_error "unhandled enum value" for a request type or vocation filter the protocol lacks; then
    // nothing is sent.
    void requestHighscores(int32_t type, uint32_t page, int32_t category, const QString& world, int32_t vocation,
        const std::vector<int32_t>& worldTypes);

signals:
    void sendHighscoresMessage(const quarn::protobuf::protocol::GameclientMessageHighscores& HighscoresMessage);

public slots:
    // An error reply sets only the storage's error; a value outside its table throws with the fields before it
    // already replaced.
    void handleHighscoresMessage(const quarn::protobuf::protocol::GameserverMessageHighscores& HighscoresMessage);

private:
    std::shared_ptr<THighscoresStorage> m_pStorage;
};

} // namespace quarn::highscores
