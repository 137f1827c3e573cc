/*
 * Takes the parent folder of the executable link's target.
 */
#include "base/programfolder.h"

#include <filesystem>
#include <system_error>

std::string ProgramFolder()
{
    // Makes read_symlink report failure here instead of throwing.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}
