/*
 * Routes Qt's messages into an easylogging++ file logger. Set-up configures the logger first, then
 * claims the handler slot and installs the handler, so the first message already finds a
 * configured file. From then on each message goes to the crash handler, then to the log if its
 * type has a library level, and a fatal one ends the process.
 */
#include "logging/Logging.h"

#include "shared/TCrashHandler.h"

#include <QtGlobal>
#include <atomic>
#include <cstdlib>
#include <easylogging++.h>
#include <stdexcept>

namespace quarn::logging {

namespace {
// Configuration and message handler must use the same id, or lines would miss the configured file.
const char* const loggerId = "EASY_LOGGING_FILE_LOGGER";
// The log file is cut off when it reaches this size and starts again empty.
const char* const maximumLogFileSize = "1048576";

// Non-null while the handler is installed.
std::atomic<QtMessageHandler> currentQtMessageHandler { nullptr };

void configureLogger(const QString& logFilePath)
{
    el::Configurations configuration;
    configuration.setToDefault();
    configuration.setGlobally(el::ConfigurationType::Format, "[ %datetime{%Y-%M-%d %H:%m:%s,%g} ] %msg");
    configuration.setGlobally(el::ConfigurationType::Filename, logFilePath.toLocal8Bit().toStdString());
    configuration.setGlobally(el::ConfigurationType::ToStandardOutput, "true");
    configuration.setGlobally(el::ConfigurationType::ToFile, "true");
    configuration.setGlobally(el::ConfigurationType::MaxLogFileSize, maximumLogFileSize);
    el::Loggers::addFlag(el::LoggingFlag::ColoredTerminalOutput);
    // Without it the size is checked only when the library is asked to, not on every line.
    el::Loggers::addFlag(el::LoggingFlag::StrictLogFileSizeCheck);
    // Fatal messages abort through the handler, after the line is written.
    el::Loggers::addFlag(el::LoggingFlag::DisableApplicationAbortOnFatalLog);
    el::Logger* logger = el::Loggers::getLogger(loggerId, true);
    el::Loggers::reconfigureLogger(logger, configuration);
}

// Returns false for a type outside the five known ones and leaves `level` untouched; the message
// then reaches only the crash handler.
bool libraryLevel(QtMsgType type, el::Level& level)
{
    switch (type) {
    case QtDebugMsg:
        level = el::Level::Debug;
        return true;
    case QtWarningMsg:
        level = el::Level::Warning;
        return true;
    case QtCriticalMsg:
        level = el::Level::Error;
        return true;
    case QtFatalMsg:
        level = el::Level::Fatal;
        return true;
    case QtInfoMsg:
        level = el::Level::Info;
        return true;
    }
    return false;
}

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray text = message.toLocal8Bit();
    shared::getCrashHandler().addLogMessage(message);
    el::Level level = el::Level::Unknown;
    if (libraryLevel(type, level)) {
        // Qt leaves file and function null when no context was recorded, so they become empty
        // strings. The temporary writer emits the line when this statement ends.
        el::base::Writer(level, context.file ? context.file : "", static_cast<el::base::type::LineNumber>(context.line),
            context.function ? context.function : "")
                .construct(1, loggerId)
            << text.constData();
    }
    // The library's own abort is switched off, so the process has to be ended here.
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

void initializeLogging(const QString& logFilePath)
{
    configureLogger(logFilePath);
    QtMessageHandler expected = nullptr;
    // Checks and claims the slot in one atomic step, so of two simultaneous calls only one
    // installs the handler.
    if (!currentQtMessageHandler.compare_exchange_strong(expected, &messageHandler))
        throw std::runtime_error("CurrentQtMessageHandler != nullptr");
    qInstallMessageHandler(&messageHandler);
}

void restoreDefaultMessageHandler()
{
    // Qt is reset before the slot is freed; in reverse order, a set-up running in between could
    // lose its new handler.
    qInstallMessageHandler(nullptr);
    currentQtMessageHandler.store(nullptr);
}

} // namespace quarn::logging
