#pragma once
// The process-wide crash handler: on a fatal signal it writes a dump (signal,
// faulting address, stack trace of the crashing thread) with its ".dmp.json"
// metadata and ".dmp.session" recording beside it. Everything the signal
// handler writes is prepared before the crash, so the handler itself makes
// only async-signal-safe calls and never waits on a lock.

#include "shared/TCrashReportData.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <csignal>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace shared {

class TCrashHandler {
public:
    // Recent log messages are kept for this long, and at most this many.
    static constexpr quint32 logMessageWindowSeconds = 60;
    static constexpr std::size_t maximumLogMessages = 128;

    TCrashHandler();
    virtual ~TCrashHandler();
    TCrashHandler(const TCrashHandler&) = delete;
    TCrashHandler& operator=(const TCrashHandler&) = delete;

    // Installs the signal handlers writing into `dumpDirectory`, and gives the calling thread an alternate signal
    // stack. A crash handler installed before is replaced; another program's handler installed before is called
    // after the files are written when crashes are passed on.
    void install(const QString& version, const QString& dumpDirectory);
    bool isInstalled() const;

    void setMetadata(const QString& key, const QString& value);
    void removeMetadata(const QString& key);
    // The metadata as a dump would carry it now, "LogMessages" included.
    TCrashReportData getMetadata() const;

    // Keeps the message for crash reports, with the messages of the last minute.
    void addLogMessage(const QString& message);
    void addLogMessage(const QString& message, quint32 nowSeconds);

    // Called after a crash for the ".dmp.session" bytes. The provider must not outlive what it
    // reads: bind it weakly, or set an empty provider when its source goes away.
    void setSessionDumpProvider(std::function<QByteArray()> provider);
    // While set, a crash goes on after the files are written: to the handler installed before this one, else to
    // the system's handling.
    void setPassExceptionsOn(bool passOn);

    // The base name (without directory) that this process's dump files get.
    QString getDumpId() const;

private:
    struct TLogEntry {
        quint32 time;
        QString message;
    };
    struct TPreparedFiles;
    struct TPreparedDocument;
    struct TLogSlot;

    static void onSignal(int signalNumber, siginfo_t* signalInfo, void* context);
    bool writeCrashFiles(int signalNumber, const void* faultAddress) const;
    bool writeDump(int signalNumber, const void* faultAddress, quint64 crashTime) const;
    bool writeMetadata(quint64 crashTime) const;
    void requestSessionDump() const;
    void runSessionDumpWriter();
    void uninstall();
    // Rebuilds what the signal handler writes for the metadata; the caller holds m_mutex.
    void prepareDocumentLocked();
    QString logMessagesJsonLocked() const;

    mutable std::mutex m_mutex;
    TCrashReportData m_metadata;
    std::deque<TLogEntry> m_logMessages;
    std::atomic<bool> m_passExceptionsOn { true };

    std::timed_mutex m_providerMutex;
    std::function<QByteArray()> m_sessionDumpProvider;

    QString m_dumpId;
    std::unique_ptr<TPreparedFiles> m_files;
    std::atomic<const TPreparedFiles*> m_currentFiles { nullptr };
    std::unique_ptr<TPreparedDocument> m_document;
    std::unique_ptr<TPreparedDocument> m_previousDocument;
    std::atomic<const TPreparedDocument*> m_currentDocument { nullptr };
    std::unique_ptr<TLogSlot[]> m_logSlots;
    std::atomic<quint64> m_logSlotCount { 0 };

    int m_requestPipe[2] = { -1, -1 };
    int m_replyPipe[2] = { -1, -1 };
    std::thread m_sessionDumpWriter;
};

// The process-wide handler, made on first use.
TCrashHandler& getCrashHandler();

// A hash over the network interfaces' hardware addresses: 40 lower-case hexadecimal characters, fixed per process.
QString getMachineId();
// 1 Windows, 2 macOS, 3 Linux, else 0.
int getOperatingSystemType();

} // namespace shared
