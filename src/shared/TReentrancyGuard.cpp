/*
 * Holds the flag for one scope; a nested guard finds it set and leaves it alone on destruction.
 */
#include "shared/TReentrancyGuard.h"

namespace shared {

TReentrancyGuard::TReentrancyGuard(uint8_t& flag)
    : m_flag(&flag)
    , m_acquired(flag == 0)
{
    if (m_acquired)
        *m_flag = 1;
}

TReentrancyGuard::~TReentrancyGuard()
{
    if (m_acquired)
        *m_flag = 0;
}

} // namespace shared
