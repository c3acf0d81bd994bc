/*
 * Builds lists of files for an archive, pairing each full path with its directory relative to a
 * base. No file is opened here: locations come from the file system helper, and a recursive walk
 * adds the files found below a directory.
 */
#include "config/ConfigBackupFiles.h"

#include "shared/QuarnInstallationNames.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QDirIterator>
#include <QFileInfo>

namespace quarn::config {

using quarn::shared::EDirectoryKind;

namespace {
void appendFilesBelow(TBackupFileList& files, const QString& directoryPath, const QDir& baseDirectory)
{
    // Hidden files are included and subdirectories are entered, but directories themselves get no
    // entry, so an empty one leaves no trace in the list.
    QDirIterator walk(directoryPath, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.push_back(makeBackupFileEntry(walk.next(), baseDirectory));
}
} // namespace

TBackupFileEntry makeBackupFileEntry(const QString& filePath, const QDir& baseDirectory)
{
    // absolutePath drops the file name: with base /data, /data/maps/a.bin gives "maps".
    return { filePath, baseDirectory.relativeFilePath(QFileInfo(filePath).absolutePath()) };
}

TBackupFileList collectOptionsBackupFiles(const quarn::shared::TQuarnFileSystemHelper& fileSystemHelper)
{
    const QDir baseDirectory(fileSystemHelper.getParentPath(EDirectoryKind::Conf));
    TBackupFileList files { makeBackupFileEntry(
        fileSystemHelper.getFilePath(EDirectoryKind::Conf, quarn::shared::clientOptionsFileName), baseDirectory) };
    // Relative to the parent of its own directory kind, which need not be the base used for Conf.
    appendFilesBelow(files, fileSystemHelper.getDirectoryPath(EDirectoryKind::CharacterData),
        QDir(fileSystemHelper.getParentPath(EDirectoryKind::CharacterData)));
    return files;
}

TBackupFileList collectMinimapBackupFiles(const quarn::shared::TQuarnFileSystemHelper& fileSystemHelper)
{
    TBackupFileList files;
    appendFilesBelow(files, fileSystemHelper.getDirectoryPath(EDirectoryKind::Minimap),
        QDir(fileSystemHelper.getParentPath(EDirectoryKind::Minimap)));
    return files;
}

} // namespace quarn::config
