/*
 * Prepares the process once for a fuzz target and gives parsers that need real files a scratch
 * directory. Writing a scratch file empties that directory first, so files of earlier inputs are
 * gone.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

// The parsers log every bad input; printing it all would slow the fuzzer down to a crawl.
void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) { }

QTemporaryDir& scratchRoot()
{
    // Made at first use and removed with its contents when the process exits normally.
    static QTemporaryDir directory;
    return directory;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QUARN_FUZZ_LOG"))
        qInstallMessageHandler(&discardMessage);
    // Static, so that it outlives this call and serves the inputs that follow; it keeps a
    // reference to `argc`, which must live as long.
    static std::unique_ptr<QCoreApplication> application = std::make_unique<QCoreApplication>(*argc, *argv);
    return 0;
}

namespace quarn::fuzz {

QString emptiedScratchDirectory()
{
    QDir directory(scratchRoot().filePath(QStringLiteral("input")));
    directory.removeRecursively();
    QDir().mkpath(directory.path());
    return directory.path();
}

QString writeScratchFile(const QString& fileName, const QByteArray& bytes)
{
    const QString path = QDir(emptiedScratchDirectory()).filePath(fileName);
    // `fileName` may contain folders, so its parent is created too.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

} // namespace quarn::fuzz
