#pragma once
// The last highscore list the server sent in a game session, with the filters it offers and the ones that made
// the list. The highscores dialog reads the fields directly; an error reply changes only `error`.

#include "highscores/THighscoreEntry.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace quarn::highscores {

class THighscoresStorage : public QObject {
    Q_OBJECT

public:
    // A filter choice the server offers: its id and its display name.
    using TFilterChoice = std::pair<int32_t, QString>;

    THighscoresStorage();
    ~THighscoresStorage() override;

    int32_t error = 0;
    std::vector<QString> worlds;
    // Empty for the list of all worlds.
    QString selectedWorld;
    std::vector<int32_t> worldTypes;
    std::vector<TFilterChoice> vocations;
    int32_t selectedVocation = -1;
    std::vector<TFilterChoice> categories;
    int32_t selectedCategory = 0;
    std::vector<THighscoreEntry> entries;
    // Counted from 1; 0 before the first list.
    uint32_t page = 0;
    uint32_t totalPages = 0;
    // The row the server names (the own character's, for instance); -1 names none.
    int32_t selectedIndex = 0;
    bool showLoyaltyTitle = false;
    int32_t valueType = 0;
    // Seconds since the epoch of the list's computation on the server.
    uint32_t lastUpdate = 0;

signals:
    void highScoresError();
    void highScoresUpdated();
};

} // namespace quarn::highscores
