// Zip archives read into memory (the options backup's container): every size and offset is the archive's.

#include "FuzzSupport.h"

#include "shared/BundleZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    shared::bundleArchive archive;
    shared::bundleReadZipArchive(archive, std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
