#pragma once
// The one place where the client touches the file system: whole-file reads and
// writes, text files, directories, listings, path joining, INI settings, JSON
// documents and images. Stateless; every operation is virtual so tests and
// services can substitute their own.

#include "shared/TLocalFileInfo.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace shared {

class TReadOnlyMemoryBlob;

class TFileSystemHelper {
public:
    virtual ~TFileSystemHelper();

    // A blob on the file (or on its ".lzma" packed variant); the file is read when the data is requested.
    virtual std::shared_ptr<TReadOnlyMemoryBlob> readFileAsBlob(const QString& path) const;
    // Throws the I/O error on every failure, a failed open included.
    virtual QByteArray readFileStrict(const QString& path) const;
    // An empty array when the file cannot be opened; other errors throw.
    virtual QByteArray readFile(const QString& path) const;
    // Whole-file writes replace the file only once every byte is on disk: after a failure (a crash, a full disk)
    // the previous content is still there. They throw the I/O error when the file cannot be opened or written.
    virtual void writeFile(const QString& path, const QByteArray& bytes) const;
    // Texts are written as UTF-8, with the system's line ends.
    virtual void writeTextFile(const QString& path, const QString& text) const;
    virtual void appendTextFile(const QString& path, const QString& text) const;
    virtual void removeFile(const QString& path) const;
    // Moves the file to the new path; false when it cannot (an existing target included).
    virtual bool renameFile(const QString& path, const QString& newPath) const;
    virtual QDir makeDirectory(const QString& path) const;
    // The path of `name` inside `directory`; a name that would leave the directory keeps only its last component.
    virtual QString getContainedPath(const QDir& directory, const QString& name) const;
    virtual void forEachLocalFile(
        const QString& directoryPath, const std::function<void(const TLocalFileInfo&)>& function) const;
    virtual std::vector<TLocalFileInfo> listLocalFiles(const QString& directoryPath) const;
    virtual bool fileExists(const QString& path) const;
    virtual bool directoryExists(const QString& path) const;
    virtual QString joinPath(const std::vector<QString>& parts) const;
    virtual QDir getSubdirectory(const QString& directoryPath, const QString& name) const;
    virtual std::shared_ptr<QSettings> openSettings(const QString& path) const;
    // An empty document for a missing or empty file; a parse error is logged and sets `error`.
    virtual QJsonDocument readJsonFileAsQJsonDocument(const QString& path, bool& error) const;
    // Null for a missing, unreadable or too large image, and for one not of `requiredSize` when that is
    // valid; the size comes from the file's header, so nothing is decoded that would be refused.
    virtual std::shared_ptr<QImage> readImage(
        const QString& path, const char* format, const QSize& requiredSize = QSize()) const;
    virtual void writeImage(const QImage& image, const QString& path, const char* format) const;
};

} // namespace shared
