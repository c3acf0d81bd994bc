#pragma once
// Installs the crash handler at start-up together with the facts about this
// machine and run that every crash report carries.

#include "shared/TCrashHandler.h"

#include <QString>

namespace quarn::reporting {

// Installs `handler` for the dump directory with the client's version, then sets the crash
// metadata "HardwareID" (the machine id), "OperatingSystem" and "EngineID" (`engineId`, the
// chosen renderer's value, in decimal).
void installCrashHandler(const QString& crashDumpDirectoryPath, int engineId,
    ::shared::TCrashHandler& handler = ::shared::getCrashHandler());

} // namespace quarn::reporting
