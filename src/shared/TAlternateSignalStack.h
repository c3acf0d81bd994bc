#pragma once
// The signal stack the crash handler runs on after a stack overflow, when the thread's own stack has no room
// left. Signal stacks belong to one thread: every thread the program starts calls `ensureForCurrentThread`
// first thing (the crash handler does so for the thread that installs it).

#include <csignal>
#include <memory>

namespace shared {

class TAlternateSignalStack {
public:
    static constexpr std::size_t stackSize = 256 * 1024;

    // Gives the calling thread an alternate signal stack that lasts until the thread ends; once per thread.
    static void ensureForCurrentThread();

    // Installs the stack on the calling thread; the destructor, on the same thread, puts the previous one back.
    TAlternateSignalStack();
    ~TAlternateSignalStack();
    TAlternateSignalStack(const TAlternateSignalStack&) = delete;
    TAlternateSignalStack& operator=(const TAlternateSignalStack&) = delete;

private:
    std::unique_ptr<char[]> m_stack;
    stack_t m_previous {};
};

} // namespace shared
