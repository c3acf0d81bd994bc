#pragma once
// Writes an options or minimap export: one zip archive holding the listed
// installation files under their paths relative to the base directory.

#include "config/ConfigBackupFiles.h"

#include <memory>

namespace shared {
class TFileSystemHelper;
}

namespace quarn::config {

class TConfigBackupWriter {
public:
    TConfigBackupWriter(std::shared_ptr<::shared::TFileSystemHelper> fileSystemHelper, TBackupFileList files);

    // The file system's std::runtime_error reaches the caller unchanged; a file that cannot be
    // read fails the export instead of being archived empty.
    void write(const QString& targetPath) const;

private:
    std::shared_ptr<::shared::TFileSystemHelper> m_fileSystemHelper;
    TBackupFileList m_files;
};

} // namespace quarn::config
