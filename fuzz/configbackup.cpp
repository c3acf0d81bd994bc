// An options or minimap backup chosen by the player: the reader may refuse it only with its own exception,
// and restores nothing outside the allowed folders.

#include "FuzzSupport.h"

#include "config/TConfigBackupReader.h"
#include "shared/TFileSystemHelper.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString archive = quarn::fuzz::writeScratchFile(
        QStringLiteral("backup.zip"), QByteArray(reinterpret_cast<const char*>(data), int(size)));
    try {
        const quarn::config::TConfigBackupReader reader(std::make_shared<shared::TFileSystemHelper>(), archive,
            { QStringLiteral("conf"), QStringLiteral("characterdata"), QStringLiteral("minimap") });
        reader.containsConfiguration();
        QDir restored(QFileInfo(archive).dir().filePath(QStringLiteral("restored")));
        QDir().mkpath(restored.path());
        reader.restore(restored);
    } catch (const quarn::config::TConfigBackupReader::TConfigBackupException&) {
    }
    return 0;
}
