#pragma once
// Reads an options or minimap export and restores its files into the
// installation. The archive is untrusted: every entry name is checked before
// anything is written, and one bad name refuses the whole archive.

#include <QDir>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace shared {
class TFileSystemHelper;
}

namespace quarn::config {

class TConfigBackupReader {
public:
    // what() is the translated message shown to the player.
    class TConfigBackupException : public std::runtime_error {
    public:
        explicit TConfigBackupException(const QString& message);
    };

    // Reads and checks the whole archive; throws TConfigBackupException.
    TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> fileSystemHelper, const QString& archivePath,
        QStringList allowedTopDirectories);

    // Writes the entries below the allowed top directories, all or none: when one cannot be written the
    // installation's files stay as they were. Throws TConfigBackupException.
    void restore(const QDir& baseDirectory) const;
    bool containsConfiguration() const;
    // The entry names in archive order.
    QStringList entryNames() const;

private:
    struct TEntry {
        QString name;
        QByteArray data;
    };

    std::shared_ptr<::shared::TFileSystemHelper> m_fileSystemHelper;
    std::vector<TEntry> m_entries;
    QStringList m_allowedTopDirectories;
};

} // namespace quarn::config
