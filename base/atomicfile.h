#pragma once
// Writing a file so that it is never seen half written: the bytes go,
// unbuffered and counted, to a temporary file beside the target
// ("<path>.XXXXXX", six letters and digits), are synced to the disk, and the
// temporary file is renamed over the target in one step; then the folder is
// synced so that the rename lasts a power cut. The target keeps its mode (a
// new one gets 0666 less the umask). On any failure the temporary file is
// removed and the target is left as it was; only a process killed while
// writing can leave the temporary file behind. No Qt.
#include <string>
#include <string_view>

namespace base {

// Writes `bytes` to `path`. Returns an empty string on success, or why it
// failed ("No space left on device", "only 512 of 4096 bytes could be
// written (is the disk full?)").
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

// Whether `name` (a file name without folder) is what WriteFileAtomically
// names its temporary file for a target called `target`.
bool IsTemporaryName(std::string_view name, std::string_view target);

}  // namespace base
