#include "palette/storefiles.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include "palette/formats.h"

namespace palette::files {

namespace {

constexpr int LockWait = 3000;  // milliseconds; a write holds the lock for a few
// A live process holds the lock for milliseconds; one that died is seen by
// the process id in the lock at once, so this only matters for a lock from
// another host or one whose process died before writing its id.
constexpr int StaleAfter = 10000;  // milliseconds

// Syncs the folder's entry list, so that a rename in it is on disk.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReadResult Read(const QString& path)
{
    ReadResult result;
    QFile file(path);
    if (!file.exists()) return result;
    result.status = ReadResult::Status::Damaged;
    if (QFileInfo(path).isDir()) {
        result.why = QStringLiteral("it is a folder");
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.why = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.why = file.errorString();
        return result;
    }
    try {
        result.palettes = palette::Read(Format::Json, std::string_view(bytes.constData(), bytes.size()));
        result.status = ReadResult::Status::Read;
    } catch (const std::exception& error) {
        // FormatError says where and why; anything else is damage too.
        result.why = QString::fromStdString(error.what());
    }
    return result;
}

QString Write(const QString& path, std::span<const Palette> palettes)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows here: written
    // through QFileDevice's buffer, Qt 6.4's commit() links a file cut at
    // the short write and reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    const std::string bytes = palette::Write(Format::Json, palettes);
    if (const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        written != static_cast<qint64>(bytes.size())) {
        // A short write sets no error of its own.
        const QString why = written < 0
                                ? file.errorString()
                                : QStringLiteral("only %1 of %2 bytes could be written (is the disk full?)")
                                      .arg(written)
                                      .arg(bytes.size());
        file.cancelWriting();
        return why;
    }
    // commit() flushes, syncs the temporary file to disk and renames it.
    if (!file.commit()) return file.errorString();
    SyncFolder(QFileInfo(path).absolutePath());
    return {};
}

void RemoveLeftovers(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    for (const QString& name :
         folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
        const QStringView suffix = QStringView(name).mid(prefix.size());
        if (std::all_of(suffix.begin(), suffix.end(),
                        [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }))
            QFile::remove(folder.filePath(name));
    }
}

QString AsideName(const QString& path, const QDateTime& when)
{
    const QString base = path + QStringLiteral(".bad-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n) name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

FolderLock::FolderLock(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        why_ = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return;
    }
    lock_.emplace(folder + QStringLiteral("/.lock"));
    lock_->setStaleLockTime(StaleAfter);
    if (lock_->tryLock(LockWait)) return;
    switch (lock_->error()) {
    case QLockFile::LockFailedError:
        why_ = QStringLiteral("another program holds the lock %1").arg(folder + QStringLiteral("/.lock"));
        break;
    case QLockFile::PermissionError:
        // The lock file cannot be made: the folder is read-only to us.
        why_ = QStringLiteral("the folder %1 cannot be written").arg(folder);
        break;
    default:
        why_ = QStringLiteral("the lock %1 cannot be taken").arg(folder + QStringLiteral("/.lock"));
        break;
    }
    lock_.reset();
}

}  // namespace palette::files
