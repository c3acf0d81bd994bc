// The player's "clientoptions.json" with its migration from older layouts: a damaged file is kept aside and
// read as defaults, and whatever was read saves and reads back the same.

#include "FuzzSupport.h"

#include "config/TClientOptions.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QDir>
#include <QJsonDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QDir installation(quarn::fuzz::emptiedScratchDirectory());
    auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        installation, std::make_shared<shared::TFileSystemHelper>());
    const QString path = files->getConfFilePath(quarn::shared::clientOptionsFileName);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    // Only a file that is no JSON at all may fail to load: one bad value costs that value, never every option.
    quarn::config::TClientOptions options(files);
    if (options.hasLoadingFailed()) {
        if (QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size))).isObject())
            std::abort();
        return 0;
    }
    options.saveToJsonFile();
    quarn::config::TClientOptions again(files);
    if (again.hasLoadingFailed() || !again.hasSameOptionValues(options))
        std::abort();
    return 0;
}
