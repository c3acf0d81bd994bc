#include "shared/TAlternateSignalStack.h"

#include <signal.h>

namespace shared {

void TAlternateSignalStack::ensureForCurrentThread()
{
    // Destroyed when the thread ends, on that thread, before the thread's other clean-up.
    thread_local TAlternateSignalStack stack;
}

TAlternateSignalStack::TAlternateSignalStack()
    : m_stack(new char[stackSize])
{
    stack_t stack {};
    stack.ss_sp = m_stack.get();
    stack.ss_size = stackSize;
    if (::sigaltstack(&stack, &m_previous) != 0)
        m_previous.ss_flags = SS_DISABLE;
}

TAlternateSignalStack::~TAlternateSignalStack()
{
    stack_t current {};
    if (::sigaltstack(nullptr, &current) != 0 || current.ss_sp != m_stack.get())
        return;
    if (m_previous.ss_flags & SS_DISABLE) {
        stack_t disabled {};
        disabled.ss_flags = SS_DISABLE;
        ::sigaltstack(&disabled, nullptr);
    } else {
        m_previous.ss_flags = 0;
        ::sigaltstack(&m_previous, nullptr);
    }
}

} // namespace shared
