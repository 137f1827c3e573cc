#include "cli/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

// A temporary file beside the target: closed and, unless kept, removed
// when it goes out of scope (also when an exception passes).
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target)
    {
        const std::size_t slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
        path_ = folder + "." + base + ".tmp-XXXXXX";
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
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Fd(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Reason();
        }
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

}  // namespace cli
