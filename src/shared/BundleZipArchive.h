#pragma once
// Zip archives held in memory as a list of entries, each a map of text keys to
// byte strings; the configuration backup writes and reads its archive this way.

#include <map>
#include <string>
#include <vector>

namespace shared {

// One entry: "name" and "data"; "/**/" (its comment); from the reader also "size" and "zlen"
// (decimal text) and "type" ("ZIP", once the data was extracted).
using bundleArchiveEntry = std::map<std::string, std::string>;
using bundleArchive = std::vector<bundleArchiveEntry>;

// Reads a zip file's bytes into `archive`; stops at the first bad entry with false, keeping the
// entries read so far. An empty input is an empty archive.
bool bundleReadZipArchive(bundleArchive& archive, const std::string& zipBytes);

// The zip file's bytes of `archive` (deflate level 9; entries without "name" or "data" are
// skipped, backslashes in names become slashes), or an empty string on failure.
std::string bundleWriteZipArchive(const bundleArchive& archive);

} // namespace shared
