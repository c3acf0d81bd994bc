#pragma once
// The lists of installation files that an options or minimap export puts into
// its archive, each file with its directory relative to the base directory.

#include <QDir>
#include <QString>

#include <utility>
#include <vector>

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::config {

// (full path of the file, path of its directory relative to the base directory)
using TBackupFileEntry = std::pair<QString, QString>;
using TBackupFileList = std::vector<TBackupFileEntry>;

TBackupFileEntry makeBackupFileEntry(const QString& filePath, const QDir& baseDirectory);

// The client options file first, then every file below the character data directory.
TBackupFileList collectOptionsBackupFiles(const quarn::shared::TQuarnFileSystemHelper& fileSystemHelper);
// Every file below the minimap directory.
TBackupFileList collectMinimapBackupFiles(const quarn::shared::TQuarnFileSystemHelper& fileSystemHelper);

} // namespace quarn::config
