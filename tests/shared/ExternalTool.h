#pragma once
// Runs one of the installed compression tools (lzip, xz, zip) so that tests
// decode fixtures made independently of our own code.

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace testcodecs {

// The tool's standard output for `input` on its standard input; fails the test when it cannot run.
inline QByteArray runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {},
    const QString& workingDirectory = {})
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted()) << program.toStdString() << " is not installed (scripts/setup)";
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

inline std::string toStd(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace testcodecs
