// The atomic file writer: a full disk, a read-only folder and a kill while
// writing leave the old file whole; the temporary file's name is the one
// the store clears away.
#include <string>
#include <gtest/gtest.h>
#include "base/atomicfile.h"
#include "tests/base/atomicwrite_checks.h"

namespace {

std::string Write(const std::string& path)
{
    return base::WriteFileAtomically(path, std::string(64 * 1024, 'x'));
}

TEST(AtomicFile, AFullDiskLeavesTheOldFile) { atomicwrite::CheckFullDisk(Write, "file.txt"); }
TEST(AtomicFile, AReadOnlyFolderLeavesTheOldFile) { atomicwrite::CheckReadOnlyFolder(Write, "file.txt"); }
TEST(AtomicFile, AKillLeavesTheOldFileOrTheNewOneWhole) { atomicwrite::CheckKill(Write, "file.txt"); }

TEST(AtomicFile, TemporaryNamesAreTheTargetsWithSixLettersOrDigits)
{
    struct Case {
        const char* name;
        bool temporary;
    };
    const Case cases[] = {
        {"palettes.json.Ab3xY9", true},   {"palettes.json.ab", false},     {"palettes.json.abc-ef", false},
        {"palettes.json.Ab3xY9x", false}, {"palettes.jsonXAb3xY9", false}, {"history.json.Ab3xY9", false},
        {"palettes.json", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::IsTemporaryName(c.name, "palettes.json"), c.temporary) << c.name;
}

}  // namespace
