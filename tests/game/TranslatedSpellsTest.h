#pragma once
// Spell names are translated once, when the spell table is first built; every test that may
// build it does so under the id translator, so the names are the same whichever test runs first.

#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

#include <optional>

namespace quarn::game {

class TranslatedSpellsTest : public ::testing::Test {
protected:
    std::optional<testsupport::TIdTranslator> translator { std::in_place };
};

} // namespace quarn::game
