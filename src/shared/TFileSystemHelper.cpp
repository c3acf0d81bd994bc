/*
 * Reads and writes whole files, lists and creates directories and joins paths, keeping no state
 * between calls. Whole-file writes, text and images included, end in replaceFile(), which swaps in
 * a finished temporary file; appending works on the file itself. JSON and images are read through
 * readFile(), so a file that cannot be opened reaches them as empty bytes, not as an exception.
 * I/O errors that carry a path and a reason are thrown by throwIoError() as std::runtime_error.
 */
#include "shared/TFileSystemHelper.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"

#include "shared/TReadOnlyMemoryBlob.h"

#include <QBuffer>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonParseError>
#include <QSaveFile>
#include <QTextStream>
#include <stdexcept>

namespace shared {

namespace {
const QString packedSuffix = QStringLiteral(".lzma");

[[noreturn]] void throwIoError(const QString& path, const QString& reason)
{
    throw std::runtime_error(QString("I/O error on file '%1': %2").arg(path, reason).toStdString());
}

void throwOnFileError(const QFileDevice& file)
{
    if (file.error() != QFileDevice::NoError)
        throwIoError(file.fileName(), file.errorString());
}

void writeTextStream(QFileDevice& file, const QString& text)
{
    // The stream buffers its text, so it is flushed before the checks; otherwise a failed write
    // could go unnoticed.
    QTextStream stream(&file);
    // The same bytes whatever the system's locale: texts may hold names from the game server.
    stream.setCodec("UTF-8");
    stream << text;
    stream.flush();
    if (stream.status() != QTextStream::Ok)
        throwIoError(file.fileName(), "Could not write all data to disk.");
    throwOnFileError(file);
}

// Writes into a temporary file beside the target and renames it over the target only when every byte
// was written: a crash, a kill or a full disk leaves either the old file or the new one, never a part.
void replaceFile(const QString& path, const std::function<void(QSaveFile&)>& write, QIODevice::OpenMode mode)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | mode))
        throwIoError(path, "Could not open file.");
    // When the callback throws, the QSaveFile is destroyed without commit(), which discards the
    // temporary file and leaves the target as it was.
    write(file);
    // Bytes still buffered are written here: commit() would rename the file even when this last write fails.
    if (!file.flush())
        throwIoError(path, file.errorString());
    if (!file.commit())
        throwIoError(path, file.errorString());
}
} // namespace

TFileSystemHelper::~TFileSystemHelper() = default;

std::shared_ptr<TReadOnlyMemoryBlob> TFileSystemHelper::readFileAsBlob(const QString& path) const
{
    QString blobPath = path;
    bool packed = false;
    // The exact path wins over its packed variant. With only "a.dat.lzma" on disk, asking for
    // "a.dat" gives a blob that unpacks it. When neither exists, the result is a plain blob on the
    // given path, and nothing fails here.
    if (QFileInfo::exists(path)) {
        packed = path.endsWith(packedSuffix);
    } else if (QFileInfo::exists(path + packedSuffix)) {
        blobPath = path + packedSuffix;
        packed = true;
    }
    if (packed)
        return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(blobPath);
    return std::make_shared<TReadOnlyMemoryBlob>(blobPath);
}

QByteArray TFileSystemHelper::readFileStrict(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throwIoError(path, file.errorString());
    QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before an error, so the error state is checked to keep a
    // partial file from passing as a whole one.
    throwOnFileError(file);
    return bytes;
}

QByteArray TFileSystemHelper::readFile(const QString& path) const
{
    QFile file(path);
    // Only a failed open gives empty bytes, so callers cannot tell a missing file from an empty
    // one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    throwOnFileError(file);
    return bytes;
}

void TFileSystemHelper::writeFile(const QString& path, const QByteArray& bytes) const
{
    replaceFile(
        path,
        [&bytes](QSaveFile& file) {
            // NotOpen, passed below as the mode, adds no flag, so the bytes reach the disk without
            // the line end conversion that text files get.
            const qint64 written = file.write(bytes);
            throwOnFileError(file);
            if (written != bytes.size())
                throwIoError(file.fileName(), "Could not write all data to disk.");
        },
        QIODevice::NotOpen);
}

void TFileSystemHelper::writeTextFile(const QString& path, const QString& text) const
{
    replaceFile(path, [&text](QSaveFile& file) { writeTextStream(file, text); }, QIODevice::Text);
}

void TFileSystemHelper::appendTextFile(const QString& path, const QString& text) const
{
    QFile file(path);
    // There is no temporary file here, so a failure midway can leave part of the text at the end
    // of the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throwIoError(path, file.errorString());
    writeTextStream(file, text);
    file.close();
    throwOnFileError(file);
}

void TFileSystemHelper::removeFile(const QString& path) const
{
    // A file that does not exist counts as a failure too and throws.
    if (!QFile::remove(path))
        throw std::runtime_error(("Failed to delete file " + path).toStdString());
}

bool TFileSystemHelper::renameFile(const QString& path, const QString& newPath) const
{
    return QFile::rename(path, newPath);
}

QDir TFileSystemHelper::makeDirectory(const QString& path) const
{
    QDir directory(path);
    if (!directory.exists()) {
        // mkpath() also creates missing parent directories.
        if (!directory.mkpath("."))
            throw std::runtime_error(QString("Failed to create folder: '%1'.")
                                         .arg(QDir::toNativeSeparators(directory.path()))
                                         .toStdString());
        // QDir may keep what it learned about the directory before it existed, so that is dropped
        // before the object is handed out.
        directory.refresh();
    }
    return directory;
}

QString TFileSystemHelper::getContainedPath(const QDir& directory, const QString& name) const
{
    const QString base = QDir::cleanPath(directory.absolutePath());
    // Cleaning resolves ".." before the comparison. In "/data/maps", the name "a/../b" becomes
    // "/data/maps/b" and is accepted, while "../../etc/x" becomes "/etc/x" and is cut down to
    // "/data/maps/x" below.
    const QString candidate = QDir::cleanPath(joinPath({ base, name }));
    // A sibling such as "/a/bc" shares the prefix of "/a/b" without lying inside it.
    const QString inside = base.endsWith('/') ? base : base + '/';
    if (candidate == base || candidate.startsWith(inside))
        return candidate;

    const QString cleanedName = QDir::cleanPath(QDir::fromNativeSeparators(name));
    QString component = QFileInfo(cleanedName).fileName();
    if (component.isEmpty())
        component = QDir(cleanedName).dirName();
    // A name such as ".." has no usable last component, so the directory itself is returned.
    // Callers that need a file must expect that.
    if (component.isEmpty() || component == "." || component == "..")
        return base;
    return QDir::cleanPath(joinPath({ base, component }));
}

void TFileSystemHelper::forEachLocalFile(
    const QString& directoryPath, const std::function<void(const TLocalFileInfo&)>& function) const
{
    // The listing is complete before the first call, so the function may create or remove files in
    // the directory.
    for (const TLocalFileInfo& info : listLocalFiles(directoryPath))
        function(info);
}

std::vector<TLocalFileInfo> TFileSystemHelper::listLocalFiles(const QString& directoryPath) const
{
    std::vector<TLocalFileInfo> files;
    // Hidden and system files are included; subdirectories are neither listed nor entered.
    QDirIterator iterator(directoryPath, QDir::Files | QDir::Hidden | QDir::System);
    while (iterator.hasNext()) {
        iterator.next();
        const QFileInfo info = iterator.fileInfo();
        TLocalFileInfo entry;
        entry.absoluteFilePath = info.absoluteFilePath();
        // Keeps the low 32 bits, read as signed: sizes up to 2147483647 stay as they are, while 3
        // GiB gives -1073741824.
        entry.size = static_cast<qint32>(static_cast<quint32>(info.size() & 0xFFFFFFFF));
        files.push_back(entry);
    }
    return files;
}

bool TFileSystemHelper::fileExists(const QString& path) const
{
    return QFileInfo::exists(path);
}

bool TFileSystemHelper::directoryExists(const QString& path) const
{
    return QFileInfo(path).isDir();
}

QString TFileSystemHelper::joinPath(const std::vector<QString>& parts) const
{
    QString joined;
    for (const QString& part : parts)
        joined += '/' + part;
    // Each part got a slash in front, and mid(1) drops the first: "a" and "b" give "a/b". An
    // absolute first part keeps its own leading slash, and an empty list gives an empty path.
    return QDir::toNativeSeparators(joined.mid(1));
}

QDir TFileSystemHelper::getSubdirectory(const QString& directoryPath, const QString& name) const
{
    QDir directory(directoryPath);
    if (!directory.exists())
        throw std::runtime_error("Directory doesn't exist");
    // Enters the directory when it exists, else creates and enters it. mkdir() makes a single
    // level, so a nested name needs its parents to exist.
    if (!directory.cd(name) && !(directory.mkdir(name) && directory.cd(name)))
        throw std::runtime_error("Failed to create subdirectory.");
    return directory;
}

std::shared_ptr<QSettings> TFileSystemHelper::openSettings(const QString& path) const
{
    return std::make_shared<QSettings>(path, QSettings::IniFormat);
}

QJsonDocument TFileSystemHelper::readJsonFileAsQJsonDocument(const QString& path, bool& error) const
{
    const QByteArray bytes = readFile(path);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Empty bytes are a parse error to Qt, yet a missing or empty file is no error here, so they
    // are let through as an empty document.
    if (!bytes.isEmpty() && parseError.error != QJsonParseError::NoError) {
        qWarning() << "Json parse error in file" << path << ":" << parseError.errorString() << "at offset"
                   << parseError.offset;
        error = true;
        return QJsonDocument();
    }
    error = false;
    return document;
}

std::shared_ptr<QImage> TFileSystemHelper::readImage(
    const QString& path, const char* format, const QSize& requiredSize) const
{
    // Image files also come from imported backups: a few bytes may declare a picture of gigabytes.
    constexpr qint64 maximumImageBytes = 128 * 1024 * 1024;
    QByteArray bytes = readFile(path);
    if (bytes.isEmpty())
        return nullptr;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Only the named format reads the bytes: left to guess from the content, Qt would also read, say, a GIF whose
    // first frame is small but whose canvas, allocated whole, is a gigabyte.
    reader.setAutoDetectImageFormat(format == nullptr);
    // Taken from the header, before any pixel is decoded. At 4 bytes a pixel, 8192 x 4096 needs
    // exactly 134217728 bytes and still passes; one more row is refused. The product is computed
    // in 64 bits, since large dimensions would overflow an int.
    const QSize size = reader.size();
    if (!size.isValid() || (requiredSize.isValid() && size != requiredSize)
        || qint64(size.width()) * qint64(size.height()) * 4 > maximumImageBytes)
        return nullptr;
    auto image = std::make_shared<QImage>();
    if (!reader.read(image.get()))
        return nullptr;
    return image;
}

void TFileSystemHelper::writeImage(const QImage& image, const QString& path, const char* format) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means that an image that cannot be encoded never touches the
    // existing file. The -1 selects the format's default quality.
    if (!image.save(&buffer, format, -1))
        throwIoError(path, "Could not encode image.");
    writeFile(path, bytes);
}

} // namespace shared
