/*
 * Moves the given rows into the owned model once, at construction.
 */
#include "highscores/THighscoresData.h"

namespace quarn::highscores {

THighscoresData::THighscoresData(std::vector<THighscoreEntry> entries, QObject* parent)
    : QObject(parent)
{
    m_model.setElements(std::move(entries));
}

THighscoresData::~THighscoresData() = default;

} // namespace quarn::highscores
