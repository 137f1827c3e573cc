#include "base/atomicfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

// A temporary file beside the target: closed and, unless kept, removed
// when it goes out of scope (also when an exception passes).
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target)
    {
        path_ = target + ".XXXXXX";
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        if (fd_ < 0) path_.clear();
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    // Closes the file; false (errno set) when the close reports an error.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    // The file is now the target: nothing to remove.
    void Keep() { path_.clear(); }

private:
    std::string path_;
    int fd_ = -1;
};

std::string Reason() { return std::strerror(errno); }

// The mode a new file gets (0666 less the umask), or the target's own.
mode_t ModeFor(const std::string& path)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Flushes the folder's entry of the renamed file too, so that after a power
// cut the name leads to the new contents. Best effort: the file is written.
void SyncFolder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    TemporaryFile file(path);
    if (file.Fd() < 0) return Reason();
    const std::size_t total = bytes.size();
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Fd(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Reason();
        }
        // A write that makes no progress sets no error of its own.
        if (written == 0)
            return "only " + std::to_string(total - bytes.size()) + " of " + std::to_string(total) +
                   " bytes could be written (is the disk full?)";
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fchmod(file.Fd(), ModeFor(path)) != 0) return Reason();
    if (::fsync(file.Fd()) != 0) return Reason();
    if (!file.Close()) return Reason();
    if (::rename(file.Path().c_str(), path.c_str()) != 0) return Reason();
    file.Keep();
    SyncFolder(path);
    return {};
}

bool IsTemporaryName(std::string_view name, std::string_view target)
{
    if (name.size() != target.size() + 7 || !name.starts_with(target) || name[target.size()] != '.')
        return false;
    const std::string_view suffix = name.substr(target.size() + 1);
    return std::all_of(suffix.begin(), suffix.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace base
