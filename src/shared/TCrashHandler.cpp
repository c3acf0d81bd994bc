#include "shared/TCrashHandler.h"

#include "shared/QuarnInstallationNames.h"
#include "shared/TAlternateSignalStack.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QUuid>
#include <chrono>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace shared {

namespace {
constexpr std::size_t logSlotCapacity = 8192;
constexpr int sessionDumpWaitMs = 5000;
const QString logMessagesKey = QStringLiteral("LogMessages");
const QString timestampKey = QStringLiteral("Timestamp");
const QString logToken = QStringLiteral("@@QUARN_LOG_MESSAGES@@");
const QString timeToken = QStringLiteral("@@QUARN_CRASH_TIME@@");
// Fixed part of the machine id hash, so the id is ours and not a bare hash of addresses.
const QByteArray machineIdSalt = QByteArrayLiteral("6f1c2a9e-3b7d-4e58-9a41-c0d2e7f35b86");

struct TSignalName {
    int number;
    const char* name;
};
constexpr TSignalName handledSignals[] = {
    { SIGSEGV, "SIGSEGV" },
    { SIGBUS, "SIGBUS" },
    { SIGFPE, "SIGFPE" },
    { SIGILL, "SIGILL" },
    { SIGABRT, "SIGABRT" },
};
constexpr std::size_t handledSignalCount = sizeof(handledSignals) / sizeof(handledSignals[0]);
struct sigaction previousActions[handledSignalCount];

std::atomic<TCrashHandler*> installedHandler { nullptr };
// The thread writing the crash files; 0 while none is.
std::atomic<long> crashingThread { 0 };

// Async-signal-safe output helpers: no allocation, no locks.
void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void writeText(int fd, const char* text)
{
    writeAll(fd, text, std::strlen(text));
}

void writeString(int fd, const std::string& text)
{
    writeAll(fd, text.data(), text.size());
}

void writeNumber(int fd, unsigned long long value, unsigned base)
{
    char digits[32];
    std::size_t position = sizeof(digits);
    do {
        digits[--position] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0);
    writeAll(fd, digits + position, sizeof(digits) - position);
}

const char* signalName(int signalNumber)
{
    for (const TSignalName& entry : handledSignals)
        if (entry.number == signalNumber)
            return entry.name;
    return "unknown";
}

// Runs the handler that was installed before ours, as if ours were not there; false when that is the
// system's default action (or ignoring, which cannot stop a fault either).
bool callPreviousAction(int signalNumber, siginfo_t* signalInfo, void* context)
{
    for (std::size_t i = 0; i < handledSignalCount; ++i) {
        if (handledSignals[i].number != signalNumber)
            continue;
        const struct sigaction& previous = previousActions[i];
        if (previous.sa_flags & SA_SIGINFO) {
            if (!previous.sa_sigaction)
                return false;
            previous.sa_sigaction(signalNumber, signalInfo, context);
            return true;
        }
        if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN)
            return false;
        previous.sa_handler(signalNumber);
        return true;
    }
    return false;
}

std::string toLocalPath(const QString& path)
{
    return QDir::toNativeSeparators(path).toLocal8Bit().toStdString();
}
} // namespace

struct TCrashHandler::TPreparedFiles {
    std::string dumpPath;
    std::string metadataPath;
    std::string sessionPath;
};

// The metadata document split around the two parts known only at the crash: the
// "LogMessages" line (left out when there are no messages) and the crash time.
struct TCrashHandler::TPreparedDocument {
    std::string head;
    std::string logPrefix;
    std::string logSuffix;
    std::string middle;
    std::string tail;
};

struct TCrashHandler::TLogSlot {
    std::atomic<quint32> sequence { 0 }; // odd while the slot is being rewritten
    quint32 time = 0;
    std::size_t length = 0;
    char text[logSlotCapacity];
};

TCrashHandler::TCrashHandler()
    : m_logSlots(new TLogSlot[maximumLogMessages])
{
    std::lock_guard<std::mutex> lock(m_mutex);
    prepareDocumentLocked();
}

TCrashHandler::~TCrashHandler()
{
    uninstall();
    if (m_requestPipe[1] >= 0)
        ::close(m_requestPipe[1]); // ends the session-dump writer
    if (m_sessionDumpWriter.joinable())
        m_sessionDumpWriter.join();
    for (int fd : { m_requestPipe[0], m_replyPipe[0], m_replyPipe[1] })
        if (fd >= 0)
            ::close(fd);
}

void TCrashHandler::install(const QString& version, const QString& dumpDirectory)
{
    TCrashHandler* previous = installedHandler.load();
    if (previous)
        previous->uninstall();

    QDir().mkpath(dumpDirectory);
    m_dumpId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString base = QDir(dumpDirectory).absoluteFilePath(m_dumpId + ".dmp");
    auto files = std::make_unique<TPreparedFiles>();
    files->dumpPath = toLocalPath(base);
    files->metadataPath = toLocalPath(base + ".json");
    files->sessionPath = toLocalPath(base + ".session");
    m_currentFiles.store(files.get());
    m_files = std::move(files);

    setMetadata("ProductName", quarn::shared::productCaption);
    setMetadata("Version", quarn::shared::crashReportVersionText(version));

    if (!m_sessionDumpWriter.joinable() && ::pipe2(m_requestPipe, O_CLOEXEC) == 0
        && ::pipe2(m_replyPipe, O_CLOEXEC) == 0)
        m_sessionDumpWriter = std::thread([this] { runSessionDumpWriter(); });

    // A stack overflow leaves no room for the handler on the crashed stack.
    TAlternateSignalStack::ensureForCurrentThread();

    // The first backtrace loads the unwinder, which must not happen inside the handler.
    void* frames[4];
    ::backtrace(frames, 4);

    struct sigaction action { };
    action.sa_sigaction = &TCrashHandler::onSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < handledSignalCount; ++i)
        ::sigaction(handledSignals[i].number, &action, &previousActions[i]);
    installedHandler.store(this);
}

bool TCrashHandler::isInstalled() const
{
    return installedHandler.load() == this;
}

void TCrashHandler::uninstall()
{
    TCrashHandler* expected = this;
    if (!installedHandler.compare_exchange_strong(expected, nullptr))
        return;
    for (std::size_t i = 0; i < handledSignalCount; ++i)
        ::sigaction(handledSignals[i].number, &previousActions[i], nullptr);
}

void TCrashHandler::setMetadata(const QString& key, const QString& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_metadata[key] = value;
    prepareDocumentLocked();
}

void TCrashHandler::removeMetadata(const QString& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_metadata.erase(key);
    prepareDocumentLocked();
}

TCrashReportData TCrashHandler::getMetadata() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TCrashReportData data = m_metadata;
    if (!m_logMessages.empty())
        data[logMessagesKey] = logMessagesJsonLocked();
    return data;
}

QString TCrashHandler::logMessagesJsonLocked() const
{
    QJsonArray entries;
    for (const TLogEntry& entry : m_logMessages)
        entries.append(QJsonObject { { "Message", entry.message }, { "Timestamp", double(entry.time) } });
    return QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

void TCrashHandler::addLogMessage(const QString& message)
{
    addLogMessage(message, static_cast<quint32>(std::time(nullptr)));
}

void TCrashHandler::addLogMessage(const QString& message, quint32 nowSeconds)
{
    // The entry as the dump file carries it: compact JSON, escaped once more as a JSON string.
    const auto escapedEntry = [nowSeconds](const QString& text) {
        const QByteArray entry = QJsonDocument(QJsonObject { { "Message", text }, { "Timestamp", double(nowSeconds) } })
                                     .toJson(QJsonDocument::Compact);
        const QByteArray quoted
            = QJsonDocument(QJsonArray { QString::fromUtf8(entry) }).toJson(QJsonDocument::Compact); // ["..."]
        return quoted.mid(2, quoted.size() - 4);
    };
    QByteArray escaped = escapedEntry(message);
    if (static_cast<std::size_t>(escaped.size()) > logSlotCapacity)
        escaped = escapedEntry(message.left(256));

    std::lock_guard<std::mutex> lock(m_mutex);
    while (!m_logMessages.empty()
        && static_cast<quint32>(nowSeconds - m_logMessages.front().time) > logMessageWindowSeconds)
        m_logMessages.pop_front();
    m_logMessages.push_back({ nowSeconds, message });
    if (m_logMessages.size() > maximumLogMessages)
        m_logMessages.pop_front();

    const quint64 count = m_logSlotCount.load(std::memory_order_relaxed);
    TLogSlot& slot = m_logSlots[count % maximumLogMessages];
    slot.sequence.fetch_add(1, std::memory_order_acq_rel);
    slot.time = nowSeconds;
    slot.length = static_cast<std::size_t>(escaped.size());
    std::memcpy(slot.text, escaped.constData(), slot.length);
    slot.sequence.fetch_add(1, std::memory_order_acq_rel);
    m_logSlotCount.store(count + 1, std::memory_order_release);
}

void TCrashHandler::setSessionDumpProvider(std::function<QByteArray()> provider)
{
    std::lock_guard<std::timed_mutex> lock(m_providerMutex);
    m_sessionDumpProvider = std::move(provider);
}

void TCrashHandler::setPassExceptionsOn(bool passOn)
{
    m_passExceptionsOn.store(passOn);
}

QString TCrashHandler::getDumpId() const
{
    return m_dumpId;
}

void TCrashHandler::prepareDocumentLocked()
{
    TCrashReportData data = m_metadata;
    data[logMessagesKey] = logToken;
    data[timestampKey] = timeToken;
    const std::string text = data.toJsonDocument().toJson(QJsonDocument::Indented).toStdString();
    const std::string log = logToken.toStdString();
    const std::string time = timeToken.toStdString();

    auto document = std::make_unique<TPreparedDocument>();
    const std::size_t logAt = text.find(log);
    const std::size_t lineStart = text.rfind('\n', logAt) + 1;
    const std::size_t lineEnd = text.find('\n', logAt) + 1;
    const std::size_t timeAt = text.find(time, lineEnd);
    document->head = text.substr(0, lineStart);
    document->logPrefix = text.substr(lineStart, logAt - lineStart);
    document->logSuffix = text.substr(logAt + log.size(), lineEnd - logAt - log.size());
    document->middle = text.substr(lineEnd, timeAt - lineEnd);
    document->tail = text.substr(timeAt + time.size());

    // The previous document stays alive for a signal handler that may just be reading it.
    m_currentDocument.store(document.get());
    m_previousDocument = std::move(m_document);
    m_document = std::move(document);
}

void TCrashHandler::onSignal(int signalNumber, siginfo_t* signalInfo, void* context)
{
    TCrashHandler* handler = installedHandler.load();
    const long thread = ::syscall(SYS_gettid);
    long expected = 0;
    if (handler && crashingThread.compare_exchange_strong(expected, thread)) {
        if (handler->writeCrashFiles(signalNumber, signalInfo->si_addr) && !handler->m_passExceptionsOn.load())
            ::_exit(128 + signalNumber);
        // When the previous handler returns from a fault, the fault repeats and comes back here on this thread:
        // then the system's handling below ends the process.
        if (callPreviousAction(signalNumber, signalInfo, context))
            return;
    } else if (handler && expected != thread) {
        // Another thread is writing the files of the first crash and ends the process when done.
        for (;;)
            ::pause();
    }
    // Hand the signal on to the system: with the default action restored it ends the process.
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

bool TCrashHandler::writeCrashFiles(int signalNumber, const void* faultAddress) const
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const quint64 crashTime = static_cast<quint64>(now.tv_sec);
    const bool dumpWritten = writeDump(signalNumber, faultAddress, crashTime);
    writeMetadata(crashTime);
    requestSessionDump();
    return dumpWritten;
}

bool TCrashHandler::writeDump(int signalNumber, const void* faultAddress, quint64 crashTime) const
{
    const TPreparedFiles* files = m_currentFiles.load();
    if (!files)
        return false;
    const int fd = ::open(files->dumpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    writeText(fd, "Quarn crash dump\nSignal: ");
    writeNumber(fd, static_cast<unsigned long long>(signalNumber), 10);
    writeText(fd, " (");
    writeText(fd, signalName(signalNumber));
    writeText(fd, ")\nFault address: 0x");
    writeNumber(fd, reinterpret_cast<std::uintptr_t>(faultAddress), 16);
    writeText(fd, "\nProcess: ");
    writeNumber(fd, static_cast<unsigned long long>(::getpid()), 10);
    writeText(fd, "\nThread: ");
    writeNumber(fd, static_cast<unsigned long long>(::syscall(SYS_gettid)), 10);
    writeText(fd, "\nTime: ");
    writeNumber(fd, crashTime, 10);
    writeText(fd, "\nStack trace:\n");
    void* frames[128];
    const int frameCount = ::backtrace(frames, 128);
    ::backtrace_symbols_fd(frames, frameCount, fd);
    return ::close(fd) == 0;
}

bool TCrashHandler::writeMetadata(quint64 crashTime) const
{
    const TPreparedFiles* files = m_currentFiles.load();
    const TPreparedDocument* document = m_currentDocument.load();
    if (!files || !document)
        return false;
    const int fd = ::open(files->metadataPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    writeString(fd, document->head);

    // The messages of the last minute before the newest one, skipping a slot caught mid-write.
    const quint64 count = m_logSlotCount.load(std::memory_order_acquire);
    const quint64 first = count > maximumLogMessages ? count - maximumLogMessages : 0;
    const quint32 newest = count > 0 ? m_logSlots[(count - 1) % maximumLogMessages].time : 0;
    const auto usable = [&](const TLogSlot& slot) {
        return slot.sequence.load(std::memory_order_acquire) % 2 == 0
            && static_cast<quint32>(newest - slot.time) <= logMessageWindowSeconds;
    };
    bool anyMessage = false;
    for (quint64 i = first; i < count && !anyMessage; ++i)
        anyMessage = usable(m_logSlots[i % maximumLogMessages]);
    if (anyMessage) {
        writeString(fd, document->logPrefix);
        writeText(fd, "[");
        bool separator = false;
        for (quint64 i = first; i < count; ++i) {
            const TLogSlot& slot = m_logSlots[i % maximumLogMessages];
            if (!usable(slot))
                continue;
            if (separator)
                writeText(fd, ",");
            writeAll(fd, slot.text, slot.length);
            separator = true;
        }
        writeText(fd, "]");
        writeString(fd, document->logSuffix);
    }
    writeString(fd, document->middle);
    writeNumber(fd, crashTime, 10);
    writeString(fd, document->tail);
    return ::close(fd) == 0;
}

void TCrashHandler::requestSessionDump() const
{
    if (m_requestPipe[1] < 0)
        return;
    // The provider runs on the writer thread; the crashed thread only waits, and not for ever.
    writeText(m_requestPipe[1], "s");
    pollfd reply { m_replyPipe[0], POLLIN, 0 };
    ::poll(&reply, 1, sessionDumpWaitMs);
}

void TCrashHandler::runSessionDumpWriter()
{
    TAlternateSignalStack::ensureForCurrentThread();
    char request = 0;
    while (::read(m_requestPipe[0], &request, 1) == 1) {
        std::function<QByteArray()> provider;
        if (m_providerMutex.try_lock_for(std::chrono::seconds(1))) {
            provider = m_sessionDumpProvider;
            m_providerMutex.unlock();
        }
        const QByteArray bytes = provider ? provider() : QByteArray();
        const TPreparedFiles* files = m_currentFiles.load();
        if (!bytes.isEmpty() && files) {
            const int fd = ::open(files->sessionPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd >= 0) {
                writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
                ::close(fd);
            }
        }
        writeText(m_replyPipe[1], "d");
    }
}

TCrashHandler& getCrashHandler()
{
    static TCrashHandler handler;
    return handler;
}

QString getMachineId()
{
    static const QString id = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(QString::fromLatin1(machineIdSalt).toLocal8Bit());
        for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces())
            hash.addData(networkInterface.hardwareAddress().toLocal8Bit());
        return QString::fromLatin1(hash.result().toHex());
    }();
    return id;
}

int getOperatingSystemType()
{
    const QString product = QSysInfo::productType();
    if (product == "windows")
        return 1;
    if (product == "osx" || product == "darwin")
        return 2;
    if (QSysInfo::kernelType() == "linux")
        return 3;
    return 0;
}

} // namespace shared
