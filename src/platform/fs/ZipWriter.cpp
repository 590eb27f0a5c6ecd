/*
 * Builds a zip archive entirely in memory through a libzip buffer source, one addEntry call per
 * spec, and returns its bytes or writes them to a file. Each entry gets a Unix mode in its
 * attributes, which is how links and devices are marked. writeZip touches the path only after
 * zipToBytes has succeeded, so a refused entry leaves an existing file as it was.
 */
#include "platform/fs/ZipWriter.h"

#include <sys/stat.h>
#include <zip.h>

#include "platform/core/Paths.h"

namespace plat::fs {

namespace {
// Returns false so that a caller can report and leave in one statement; a null error drops the
// reason.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool addEntry(zip_t* za, const ZipEntrySpec& e, std::string* error) {
    if (e.kind == ZipEntrySpec::Kind::Directory) {
        const zip_int64_t index = zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        if (index < 0) return fail(error, e.name + ": " + zip_strerror(za));
        return zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                static_cast<zip_uint32_t>(S_IFDIR | 0755) << 16) == 0;
    }
    // The final 0 means that libzip neither copies nor frees the data. The spec must therefore
    // stay alive and unchanged until zip_close has read it.
    zip_source_t* source = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
    if (!source) return fail(error, e.name + ": " + zip_strerror(za));
    // With the overwrite flag a later file, link or device of the same name replaces the earlier
    // one.
    const zip_int64_t index = zip_file_add(za, e.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // libzip takes over the source only when the add succeeds.
        zip_source_free(source);
        return fail(error, e.name + ": " + zip_strerror(za));
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (e.store) zip_set_file_compression(za, at, ZIP_CM_STORE, 0);
    mode_t mode = S_IFREG | 0644;
    if (e.kind == ZipEntrySpec::Kind::Link) mode = S_IFLNK | 0777;
    if (e.kind == ZipEntrySpec::Kind::Device) mode = S_IFCHR | 0644;
    // The mode goes into the upper 16 bits, where kindFrom in ZipArchive.cpp looks for it.
    return zip_file_set_external_attributes(za, at, 0, ZIP_OPSYS_UNIX, static_cast<zip_uint32_t>(mode) << 16) == 0;
}
}  // namespace

std::optional<std::string> zipToBytes(const std::vector<ZipEntrySpec>& entries, std::string* error) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!buffer) {
        fail(error, zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return std::nullopt;
    }
    // zip_close gives up the archive's own reference to the buffer; this extra one keeps the
    // buffer alive to be read back afterwards.
    zip_source_keep(buffer);
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &ze);
    if (!za) {
        fail(error, zip_error_strerror(&ze));
        zip_error_fini(&ze);
        zip_source_free(buffer);
        return std::nullopt;
    }
    zip_error_fini(&ze);
    for (const auto& e : entries) {
        if (!addEntry(za, e, error)) {
            zip_discard(za);
            zip_source_free(buffer);
            return std::nullopt;
        }
    }
    // The compression and the writing into the buffer happen here. A failed close leaves the
    // archive open, hence the discard.
    if (zip_close(za) != 0) {
        fail(error, zip_strerror(za));
        zip_discard(za);
        zip_source_free(buffer);
        return std::nullopt;
    }
    std::string bytes;
    if (zip_source_open(buffer) == 0) {
        char chunk[64 * 1024];
        zip_int64_t n;
        while ((n = zip_source_read(buffer, chunk, sizeof chunk)) > 0) bytes.append(chunk, static_cast<size_t>(n));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

bool writeZip(const std::string& path, const std::vector<ZipEntrySpec>& entries, std::string* error,
              FileAccess access) {
    auto bytes = zipToBytes(entries, error);
    if (!bytes) return false;
    if (!writeFileAtomic(path, *bytes, access)) return fail(error, "cannot write " + path);
    return true;
}

}  // namespace plat::fs
