#pragma once
// Opens the news dialog on a news category.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenNewsDialogWithCategory : public TGameActionSimple {
public:
    explicit TGameActionOpenNewsDialogWithCategory(int32_t category)
        : TGameActionSimple(227)
        , m_category(category)
    {
    }
    int32_t getCategory() const { return m_category; }

private:
    int32_t m_category;
};

} // namespace quarn::input
