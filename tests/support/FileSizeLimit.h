#pragma once
// Makes writes of this process fail beyond a file size, as a full disk would: for tests that show
// what a write failing part-way leaves behind. Meant for a child process (a death test).

#include <QtGlobal>

namespace quarn::testsupport {

// Writes past `bytes` in any file fail with EFBIG from now on, instead of raising SIGXFSZ.
void limitFileSize(qint64 bytes);

} // namespace quarn::testsupport
