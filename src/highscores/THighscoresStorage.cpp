/*
 * Defines the storage's constructor and destructor, both with default behaviour.
 */
#include "highscores/THighscoresStorage.h"

namespace quarn::highscores {

THighscoresStorage::THighscoresStorage() = default;

THighscoresStorage::~THighscoresStorage() = default;

} // namespace quarn::highscores
