#pragma once
// A throw-away installation directory: a base directory with the program's
// directory "bin" beside the data directories, removed when the test ends.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quarn::testsupport {

class TTemporaryInstallation {
public:
    TTemporaryInstallation();

    QString basePath() const;
    // The directory that stands for the executable's directory ("<base>/bin").
    QString applicationPath() const;
    // Absolute path of `relativePath` below the base directory.
    QString path(const QString& relativePath) const;
    // Writes `bytes` to `relativePath`, creating its directories; returns the absolute path.
    QString writeFile(const QString& relativePath, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relativePath) const;

private:
    QTemporaryDir m_dir;
};

} // namespace quarn::testsupport
