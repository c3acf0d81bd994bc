#include "shared/TAlternateSignalStack.h"

#include <cerrno>
#include <dlfcn.h>
#include <new>
#include <pthread.h>
#include <signal.h>

namespace {

struct TAlternateStackThreadStart {
    void* (*routine)(void*);
    void* argument;
};

void* runWithAlternateSignalStack(void* start)
{
    const TAlternateStackThreadStart threadStart = *static_cast<TAlternateStackThreadStart*>(start);
    delete static_cast<TAlternateStackThreadStart*>(start);
    shared::TAlternateSignalStack::ensureForCurrentThread();
    return threadStart.routine(threadStart.argument);
}

using TPthreadCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

} // namespace

// The thread-start hook: threads are started by Qt (QThread, thread pools, the scene graph's render thread),
// by libraries and by us, and a stack overflow on any of them must still reach the crash handler. The
// program's own pthread_create comes first in symbol look-up, so every thread start in the process passes
// here and goes on to the next definition (the C library's, or a sanitizer's in front of it).
extern "C" int pthread_create(
    pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*), void* argument) noexcept
{
    static const auto next = reinterpret_cast<TPthreadCreate>(::dlsym(RTLD_NEXT, "pthread_create"));
    if (!next)
        return EAGAIN;
    auto* start = new (std::nothrow) TAlternateStackThreadStart { routine, argument };
    if (!start)
        return EAGAIN;
    const int result = next(thread, attributes, &runWithAlternateSignalStack, start);
    if (result != 0)
        delete start;
    return result;
}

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
