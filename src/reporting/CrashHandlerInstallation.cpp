/*
 * Installs the handler first and attaches the metadata to it afterwards; the numeric engine id is
 * turned into text on the way, so 2 is stored as "2".
 */
#include "reporting/CrashHandlerInstallation.h"

#include "shared/QuarnInstallationNames.h"

#include <QSysInfo>

namespace quarn::reporting {

void installCrashHandler(const QString& crashDumpDirectoryPath, int engineId, ::shared::TCrashHandler& handler)
{
    handler.install(quarn::shared::clientVersion, crashDumpDirectoryPath);
    handler.setMetadata("HardwareID", ::shared::getMachineId());
    handler.setMetadata("OperatingSystem", QSysInfo::prettyProductName());
    handler.setMetadata("EngineID", QString::number(engineId));
}

} // namespace quarn::reporting
