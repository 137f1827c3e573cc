#pragma once
// The store's files on disk: read one, write one atomically, move a damaged
// one aside, and the lock that keeps two processes from writing at once.
// QtCore only.
#include <optional>
#include <span>
#include <vector>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include "palette/palette.h"

namespace palette::files {

struct ReadResult {
    enum class Status { Missing, Read, Damaged };
    Status status = Status::Missing;
    std::vector<Palette> palettes;
    QString why;  // Damaged: why the file cannot be read, one line
};

// Reads the palettes in `path`. A file that is there but cannot be opened,
// read or decoded, or that a newer version wrote, is Damaged.
ReadResult Read(const QString& path);

// Writes `palettes` to `path` atomically (base/atomicfile.h). Returns why it
// failed, or an empty string.
QString Write(const QString& path, std::span<const Palette> palettes);

// Removes what an atomic write of `path` that was cut short (the program
// killed) left: the temporary file before its rename (base/atomicfile.h).
// Only under the folder's lock, when no write of another process runs.
void RemoveLeftovers(const QString& path);

// The name a damaged `path` is kept under: "<path>.bad-<yyyyMMdd-HHmmss>",
// with "-2", "-3", ... added while that name is taken.
QString AsideName(const QString& path, const QDateTime& when);

// The store folder's lock: "<folder>/.lock", taken on construction (the
// folder made first) within a bounded wait, released on destruction. A lock
// left by a process that died is taken over.
class FolderLock {
public:
    explicit FolderLock(const QString& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Locked() const { return why_.isEmpty(); }
    // Why the lock was not taken.
    const QString& Why() const { return why_; }

private:
    std::optional<QLockFile> lock_;
    QString why_;
};

}  // namespace palette::files
