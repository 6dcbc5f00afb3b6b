#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvaro {

// A small file that must be a regular file, read and replaced with plain
// system calls. Reading never opens anything else (a FIFO would block the
// program for ever, a device could be anything); replacing writes a new
// file beside the old one, checks that every byte reached it, and only then
// renames it over the old one, so a full disk or a crash leaves the old
// content whole. Paths are bytes, whatever their encoding.
class RegularFile {
public:
    enum class ReadStatus {
        Read,       // bytes holds the file's first bytes
        Missing,    // nothing at the path
        NotRegular, // a folder, FIFO, device, socket or a link to none of the files
        Failed      // a regular file that could not be read (permissions, I/O error)
    };
    struct ReadResult {
        ReadStatus status;
        std::string bytes;
        int error = 0; // errno of the failure, 0 when there is none
    };

    // At most maxBytes of the file at path; a symbolic link is followed to
    // a regular file only.
    static ReadResult read(const std::filesystem::path& path, std::size_t maxBytes);

    struct WriteResult {
        bool ok;
        std::string error; // why not, in words
    };

    // Makes the file at path hold exactly bytes, or leaves it as it was.
    // Only a regular file or nothing is replaced; a symbolic link to a
    // regular file has its target replaced and stays a link. The new file
    // keeps the old one's permissions.
    static WriteResult replace(const std::filesystem::path& path, std::string_view bytes);
};

} // namespace kelvaro
