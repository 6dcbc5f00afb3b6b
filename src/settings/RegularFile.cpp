#include "settings/RegularFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro {

namespace {

std::string words(int error) {
    return std::generic_category().message(error);
}

RegularFile::WriteResult failed(std::string why) {
    return {false, std::move(why)};
}

// Where the bytes go: the path itself, or the regular file a link at the
// path leads to. Anything else is refused before a byte is written, so
// that a FIFO, a device or a folder at the path is never replaced.
struct Target {
    std::filesystem::path path;
    bool exists = false;
    mode_t mode = 0;
    std::string refusal; // set when there is no target to write
};

Target findTarget(const std::filesystem::path& path) {
    Target target;
    target.path = path;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            target.refusal = words(errno);
        return target;
    }
    if (S_ISLNK(status.st_mode)) {
        if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            target.refusal = "it is a link to something other than a regular file";
            return target;
        }
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) {
            target.refusal = words(errno);
            return target;
        }
        target.path = real;
        std::free(real);
    } else if (!S_ISREG(status.st_mode)) {
        target.refusal = "it is not a regular file";
        return target;
    }
    target.exists = true;
    target.mode = status.st_mode & 07777;
    return target;
}

// A name beside the target that nothing else uses; O_EXCL makes sure.
std::filesystem::path temporaryName(const std::filesystem::path& target, int attempt) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%d-%u-%llx-%d", static_cast<int>(::getpid()),
                  counter.fetch_add(1), static_cast<unsigned long long>(ticks), attempt);
    std::filesystem::path name = target;
    name += suffix;
    return name;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is on disk only once the folder is; a failure here cannot
// undo the rename, and the new content is whole either way.
void syncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

RegularFile::ReadResult RegularFile::read(const std::filesystem::path& path, std::size_t maxBytes) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        const int error = errno;
        if (error != ENOENT)
            return {ReadStatus::Failed, {}, error};
        // A link that leads nowhere is there all the same.
        const bool dangling = ::lstat(path.c_str(), &status) == 0;
        return {dangling ? ReadStatus::NotRegular : ReadStatus::Missing, {}, error};
    }
    if (!S_ISREG(status.st_mode))
        return {ReadStatus::NotRegular, {}, 0};
    // Non-blocking: should a FIFO take the file's place after the check,
    // opening it must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        return {error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed, {}, error};
    }
    ReadResult result{ReadStatus::Read, {}, 0};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {ReadStatus::NotRegular, {}, 0};
    }
    char buffer[4096];
    while (result.bytes.size() < maxBytes) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes - result.bytes.size());
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result = {ReadStatus::Failed, {}, errno};
            break;
        }
        if (got == 0)
            break;
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return result;
}

RegularFile::WriteResult RegularFile::replace(const std::filesystem::path& path,
                                              std::string_view bytes) {
    const Target target = findTarget(path);
    if (!target.refusal.empty())
        return failed(target.refusal);

    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = temporaryName(target.path, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return failed(words(errno));
    }
    if (fd < 0)
        return failed(words(EEXIST));

    // The user may have made the file private; the new one stays so, and
    // stays readable and writable for its owner.
    if (target.exists)
        ::fchmod(fd, target.mode | S_IRUSR | S_IWUSR);

    // Every step is checked before the rename: a full disk shows in write()
    // on most file systems, in fsync() or close() on others, and a short
    // file must never take the place of a whole one.
    int error = 0;
    struct stat written {};
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0 || ::fstat(fd, &written) != 0)
        error = errno;
    else if (written.st_size != static_cast<off_t>(bytes.size()))
        error = EIO;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failed(words(error));
    }
    syncFolder(target.path.parent_path());
    return {true, {}};
}

} // namespace kelvaro
