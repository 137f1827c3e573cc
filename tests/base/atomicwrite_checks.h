#pragma once
// What holds for every file the programs write atomically, as checks to run
// against each writer (the writer itself, the store, the Palette tab's
// Export, tonegrid palette convert): a full disk, a folder that may not be
// written, and the writing process killed at any moment each leave the old
// file whole, and only a kill may leave a temporary file beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include "base/atomicfile.h"

namespace atomicwrite {

namespace fs = std::filesystem;

// Writes the writer's contents (always the same, well over 300 bytes) to
// `path`; returns why it could not, or an empty string.
using Writer = std::function<std::string(const std::string& path)>;

inline const std::string OldContents = "the file as it was\n";

// A fresh folder holding `name` with OldContents; removed with what is in it.
class Folder {
public:
    explicit Folder(const std::string& name)
    {
        std::string pattern = (fs::temp_directory_path() / "atomicwrite-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        target_ = (path_ / name).string();
        std::ofstream(target_, std::ios::binary) << OldContents;
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const fs::path& Path() const { return path_; }
    const std::string& Target() const { return target_; }
    std::string Contents() const
    {
        std::ifstream file(target_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // The names in the folder other than the target, each a temporary file
    // of the writer or not.
    std::vector<std::string> Others(bool* allTemporary) const
    {
        std::vector<std::string> names;
        const std::string target = fs::path(target_).filename().string();
        *allTemporary = true;
        for (const auto& entry : fs::directory_iterator(path_)) {
            const std::string name = entry.path().filename().string();
            if (name == target) continue;
            names.push_back(name);
            *allTemporary = *allTemporary && base::IsTemporaryName(name, target);
        }
        return names;
    }

private:
    fs::path path_;
    std::string target_;
};

// The disk is full after 300 bytes of any file: the write fails and says
// why, the old file is whole and no temporary file is left.
inline void CheckFullDisk(const Writer& write, const std::string& name)
{
    Folder folder(name);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 300;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string why = write(folder.Target());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(why.empty()) << "a write beyond the disk's room succeeded";
    EXPECT_EQ(folder.Contents(), OldContents);
    bool allTemporary = false;
    EXPECT_TRUE(folder.Others(&allTemporary).empty());
    // With room again the same write succeeds.
    EXPECT_EQ(write(folder.Target()), "");
    EXPECT_NE(folder.Contents(), OldContents);
}

// Runs `write` in a child process as a user who may not write to the folder
// (root writes anywhere, so a child of root gives up its rights first) and
// returns whether the child's write failed.
inline bool FailsAsAnotherUser(const Writer& write, const std::string& target)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
            ::_exit(3);
        ::_exit(write(target).empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_NE(WEXITSTATUS(status), 3) << "the child could not give up root";
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

// A folder that may be read but not written: the write fails and the old
// file stays; once the folder is writable the same write succeeds.
inline void CheckReadOnlyFolder(const Writer& write, const std::string& name)
{
    Folder folder(name);
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder.Path(), readOnly);
    // The file itself may be written: only the folder refuses the temporary file.
    fs::permissions(folder.Target(), fs::perms::all);
    EXPECT_TRUE(FailsAsAnotherUser(write, folder.Target()));
    EXPECT_EQ(folder.Contents(), OldContents);
    bool allTemporary = false;
    EXPECT_TRUE(folder.Others(&allTemporary).empty());

    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(write(folder.Target()), "");
    EXPECT_NE(folder.Contents(), OldContents);
}

// A child process writes the file over and over and is killed at a random
// moment, ten times: the file is always the old one or the new one whole;
// beside it there may be temporary files and nothing else.
inline void CheckKill(const Writer& write, const std::string& name)
{
    // What a whole write leaves, written once in a folder of its own.
    const Folder reference(name);
    ASSERT_EQ(write(reference.Target()), "");
    const std::string written = reference.Contents();
    Folder folder(name);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int kill = 0; kill < 10; ++kill) {
        const pid_t child = ::fork();
        if (child == 0)
            for (;;) write(folder.Target());
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "after kill " << kill;

        const std::string now = folder.Contents();
        EXPECT_TRUE(now == OldContents || now == written)
            << "after kill " << kill << ": " << now.size() << " of " << written.size() << " bytes";
        bool allTemporary = false;
        const std::vector<std::string> others = folder.Others(&allTemporary);
        EXPECT_TRUE(allTemporary) << "after kill " << kill << ": " << testing::PrintToString(others);
        if (testing::Test::HasFailure()) break;
    }
}

}  // namespace atomicwrite
