#pragma once
// Writing a file so that it is never seen half written: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and the
// temporary file is renamed over the target in one step. On any failure
// the temporary file is removed and the target is left as it was.
#include <string>
#include <string_view>

namespace cli {

// Writes `bytes` to `path`. Returns an empty string on success, or why it
// failed ("No space left on device").
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace cli
