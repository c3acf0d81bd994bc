/*
 * Lowers this process's file size limit, so that oversized writes fail with an error code.
 */
#include "support/FileSizeLimit.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace quarn::testsupport {

void limitFileSize(qint64 bytes)
{
    // Ignored before the limit applies, since the signal's default action ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit { static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes) };
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        ADD_FAILURE() << "setrlimit(RLIMIT_FSIZE) failed";
}

} // namespace quarn::testsupport
