#pragma once
// The cyclopedia button of the button bar: opens the cyclopedia and lights up for ten minutes when the
// server reports new bestiary details or a raid; a click then opens the cyclopedia at the last of them.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "cyclopedia/TGenericWorldMapAreaData.h"
#include "shared/THighlightTimer.h"
#include "shared/TQtConnectionManager.h"
#include "shared/TWorldMapCoordinate.h"

#include <QObject>

#include <boost/variant.hpp>

#include <memory>

namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TCyclopediaButtonController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    static constexpr int64_t highlightMs = 600000;

    struct TActiveRaid {
        worldmap::TWorldMapCoordinate coordinate;
    };
    struct TImminentRaid {
        worldmap::TWorldMapCoordinate coordinate;
        cyclopedia::TMapScaleFactor scaleFactor;
    };
    // What the next click opens: the items (nothing to show), a bestiary race, or the map at a raid.
    using TCyclopediaButtonHighlightReason
        = boost::variant<boost::blank, cyclopedia::TMonsterRaceID, TActiveRaid, TImminentRaid>;

    // Tests shorten the highlight.
    explicit TCyclopediaButtonController(int64_t highlightMilliseconds = highlightMs);

    bool isHighlighted() const { return m_highlight.isHighlighted(); }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void changed();

public slots:
    void onCyclopediaButtonClicked();
    void connectToGameSession(std::shared_ptr<quarn::game::IGameSession> pGameSession);
    void onMonsterCyclopediaNewDetailsMessage(quarn::cyclopedia::TMonsterRaceID RaceId);
    void onCyclopediaMapActiveRaidAdded(quarn::worldmap::TWorldMapCoordinate Coordinate);
    void onCyclopediaMapImminentRaidsChanged(
        quarn::worldmap::TWorldMapCoordinate Coordinate, quarn::cyclopedia::TMapScaleFactor ScaleFactor);
    void onHighlightCyclopediaButtonEnds();

private:
    void highlightFor(TCyclopediaButtonHighlightReason reason);
    void endHighlight();

    ::shared::THighlightTimer m_highlight;
    TCyclopediaButtonHighlightReason m_reason;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_sessionConnections;
};

} // namespace quarn::gamewindow
