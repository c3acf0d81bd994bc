#pragma once
// The machine's total physical memory, which sizes memory-hungry caches.

#include <QtGlobal>

namespace shared {

// In bytes; 0 when the system cannot tell.
quint64 getTotalPhysicalMemory();

} // namespace shared
