#pragma once
// Sets up the log file: every Qt message goes into it through easylogging++,
// and is also kept by the crash handler for crash reports.

#include <QString>

namespace quarn::logging {

// Configures the log file at `logFilePath` and installs the Qt message handler.
// Throws std::runtime_error when the handler is already installed; the file is still switched to the new path.
void initializeLogging(const QString& logFilePath);
// Restores Qt's default handler; a later set-up may install it again.
void restoreDefaultMessageHandler();

} // namespace quarn::logging
