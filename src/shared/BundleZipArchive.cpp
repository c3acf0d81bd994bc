/*
 * Converts between zip bytes and the entry list entirely in memory through libzip. Reading opens
 * the bytes as a read-only source and walks the directory in order, adding each entry to the list
 * before its contents are extracted. Writing collects the entries in an archive over an empty
 * memory source; libzip produces the file only at zip_close, so the bytes are fetched after that.
 * Both directions depend on who owns the source: a successful open hands it to the archive handle,
 * a failed one leaves it with the caller.
 */
#include "shared/BundleZipArchive.h"

#include <algorithm>
#include <zip.h>

namespace shared {

namespace {
const std::string NameKey = "name";
const std::string DataKey = "data";
const std::string CommentKey = "/**/";
const std::string SizeKey = "size";
const std::string CompressedSizeKey = "zlen";
const std::string TypeKey = "type";

// The archives hold a player's configuration files; an entry claiming more is damaged or hostile.
constexpr zip_uint64_t LargestEntrySize = zip_uint64_t(256) << 20;
constexpr zip_uint64_t ReadPiece = 65536;

// Reads the entry in pieces, so memory follows the bytes that really arrive, not the size the
// directory claims; the entry is whole only when exactly the claimed size arrived.
bool extractEntry(zip_t* zip, zip_uint64_t index, const zip_stat_t& stat, std::string& data)
{
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > LargestEntrySize)
        return false;
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file)
        return false;
    data.clear();
    bool failed = false;
    // With 100 bytes claimed, the first pass asks for 101 and gets 100; the second asks for 1 and
    // gets 0, which ends the loop with a matching size. The subtraction cannot wrap, because data
    // longer than claimed has already left the loop.
    for (;;) {
        const size_t at = data.size();
        // One byte more than is left shows an entry longer than claimed.
        const auto wanted = static_cast<size_t>(std::min<zip_uint64_t>(ReadPiece, stat.size - at + 1));
        data.resize(at + wanted);
        const zip_int64_t read = zip_fread(file, &data[at], wanted);
        failed = read < 0;
        // Cuts the buffer back to what arrived; a read error counts as zero bytes.
        data.resize(at + static_cast<size_t>(std::max<zip_int64_t>(read, 0)));
        if (read <= 0 || data.size() > stat.size)
            break;
    }
    zip_fclose(file);
    return !failed && data.size() == stat.size;
}

// The finished archive's bytes, read back from the memory source libzip wrote into.
std::string sourceBytes(zip_source_t* source)
{
    std::string bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(source) != 0)
        return bytes;
    bytes.assign(stat.size, '\0');
    const zip_int64_t read = bytes.empty() ? 0 : zip_source_read(source, &bytes[0], bytes.size());
    zip_source_close(source);
    // A short or failed read returns nothing rather than a truncated archive.
    if (read != static_cast<zip_int64_t>(stat.size))
        bytes.clear();
    return bytes;
}

bool addEntry(zip_t* zip, const bundleArchiveEntry& entry)
{
    std::string name = entry.at(NameKey);
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::string& data = entry.at(DataKey);
    // libzip does not copy the data here but reads it at zip_close, so the caller's entry must
    // stay alive and unchanged until then. The final 0 keeps libzip from freeing the string's
    // memory.
    zip_source_t* source = zip_source_buffer(zip, data.data(), data.size(), 0);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes over the source only when the add succeeds, so it is freed here and
        // not on the later failures.
        zip_source_free(source);
        return false;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(zip, at, ZIP_CM_DEFLATE, 9) != 0)
        return false;
    const auto comment = entry.find(CommentKey);
    return comment == entry.end()
        || zip_file_set_comment(
               zip, at, comment->second.data(), static_cast<zip_uint16_t>(comment->second.size()), ZIP_FL_ENC_UTF_8)
        == 0;
}
} // namespace

bool bundleReadZipArchive(bundleArchive& archive, const std::string& zipBytes)
{
    archive.clear();
    if (zipBytes.empty())
        return true;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        // libzip accepts null here, which is what it gets when creating the source itself failed.
        zip_source_free(source);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    bool complete = true;
    for (zip_int64_t i = 0; i < count && complete; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !stat.name) {
            complete = false;
            break;
        }
        bundleArchiveEntry entry;
        zip_uint32_t commentLength = 0;
        const char* comment = zip_file_get_comment(zip, static_cast<zip_uint64_t>(i), &commentLength, 0);
        entry[CommentKey] = comment ? std::string(comment, commentLength) : std::string();
        entry[NameKey] = stat.name;
        entry[SizeKey] = std::to_string(stat.size);
        entry[CompressedSizeKey] = std::to_string(stat.comp_size);
        // Added before extraction, so an entry whose data fails stays in the list, without a
        // "type" and possibly with partial data.
        archive.push_back(entry);
        complete = extractEntry(zip, static_cast<zip_uint64_t>(i), stat, archive.back()[DataKey]);
        if (complete)
            archive.back()[TypeKey] = "ZIP";
    }
    // Nothing was changed, so the archive is dropped rather than written; this also releases the
    // source.
    zip_discard(zip);
    return complete;
}

std::string bundleWriteZipArchive(const bundleArchive& archive)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return std::string();
    }
    // Takes a second reference, because closing or discarding the archive releases its own while
    // the finished bytes still have to be read from this source. Each exit below therefore frees
    // it once.
    zip_source_keep(source);
    for (const bundleArchiveEntry& entry : archive) {
        if (!entry.count(NameKey) || !entry.count(DataKey))
            continue;
        if (!addEntry(zip, entry)) {
            zip_discard(zip);
            zip_source_free(source);
            return std::string();
        }
    }
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        zip_source_free(source);
        return std::string();
    }
    std::string bytes = sourceBytes(source);
    zip_source_free(source);
    return bytes;
}

} // namespace shared
