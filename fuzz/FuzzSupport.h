#pragma once
// What every fuzz target shares: the libFuzzer entry points, a Qt application for the code under test, and
// a scratch directory for parsers that read files.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace quarn::fuzz {

// A directory of this process, emptied before each input.
QString emptiedScratchDirectory();
// Writes `bytes` to `fileName` inside the emptied scratch directory and returns the path.
QString writeScratchFile(const QString& fileName, const QByteArray& bytes);

} // namespace quarn::fuzz
