#pragma once
// The signal stack the crash handler runs on after a stack overflow, when the thread's own stack has no room
// left. Signal stacks belong to one thread: every thread started in the process (ours, Qt's and the libraries')
// gets one at its start through the thread-start hook beside this class; the main thread gets its own when the
// crash handler is installed.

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
