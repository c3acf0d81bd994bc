/*
 * Supplies the asset schema tests with bytes from three sources: files of the synthetic set,
 * protoc run as a child process, and small encoders for single wire fields. The file and protoc
 * helpers throw std::runtime_error when they cannot deliver, which Google Test reports as a
 * failure of the calling test. The field encoders build on varint and return plain strings, so
 * calls can be nested and joined to form whole messages.
 */
#include "AssetSchemaTest.h"

#include "syntheticassets/TSyntheticAssetSet.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>
#include "QuarnBuildPaths.h"

namespace quarn::protobuf::tests {

namespace {

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace

std::string AssetSchemaTest::generatedFile(const char* fileName)
{
    static QTemporaryDir directory;
    // The initializer runs on the first call and writes the whole set, while later calls only read
    // from it. If it throws, the static stays uninitialized and the next call tries again. The
    // directory is declared first because the lambda uses it, and it is removed at program exit.
    static const bool written = [] {
        if (!directory.isValid())
            throw std::runtime_error("no temporary directory for the synthetic asset set");
        syntheticassets::TSyntheticAssetSet::writeTo(directory.path().toStdString());
        return true;
    }();
    (void)written;
    return readWholeFile(directory.filePath(QString::fromUtf8(fileName))).toStdString();
}

std::string AssetSchemaTest::protocEncoded(const char* protoFile, const char* typeName, const char* fixtureName)
{
    const QString protoc = QStandardPaths::findExecutable(QStringLiteral("protoc"));
    if (protoc.isEmpty())
        throw std::runtime_error("protoc is not on the PATH");
    QProcess process;
    // The -I. argument and the relative proto path are resolved against this directory.
    process.setWorkingDirectory(QStringLiteral(QUARN_SOURCE_DIR "/src"));
    process.setStandardInputFile(QStringLiteral(QUARN_SOURCE_DIR "/tests/protobuf/fixtures/") + fixtureName);
    process.start(
        protoc, { QStringLiteral("--encode=") + typeName, QStringLiteral("-I."), QString::fromUtf8(protoFile) });
    // The -1 waits without a time limit. A process that did not start, crashed or returned a
    // nonzero code ends in the exception, with protoc's own error text.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(
            "protoc failed on " + std::string(fixtureName) + ": " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput().toStdString();
}

// Emits seven bits per byte, lowest group first, with the high bit set on each byte but the last.
// For example, 300 gives AC 02, and 0 gives a single zero byte.
std::string AssetSchemaTest::varint(uint64_t value)
{
    std::string bytes;
    while (value >= 0x80) {
        bytes.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<char>(value));
    return bytes;
}

std::string AssetSchemaTest::varintField(uint32_t number, uint64_t value)
{
    // The tag is the field number shifted left by three, with wire type 0 in the low bits: field 2
    // with value 5 gives 10 05.
    return varint(uint64_t(number) << 3) + varint(value);
}

std::string AssetSchemaTest::lengthDelimitedField(uint32_t number, const std::string& payload)
{
    // Wire type 2 is followed by the payload size in bytes. Field 5 holding 08 03 gives 2A 02 08
    // 03.
    return varint((uint64_t(number) << 3) | 2) + varint(payload.size()) + payload;
}

} // namespace quarn::protobuf::tests
