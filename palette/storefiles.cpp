#include "palette/storefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "base/atomicfile.h"
#include "palette/formats.h"

namespace palette::files {

namespace {

constexpr int LockWait = 3000;  // milliseconds; a write holds the lock for a few
// A live process holds the lock for milliseconds; one that died is seen by
// the process id in the lock at once, so this only matters for a lock from
// another host or one whose process died before writing its id.
constexpr int StaleAfter = 10000;  // milliseconds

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
    const std::string bytes = palette::Write(Format::Json, palettes);
    return QString::fromStdString(base::WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes));
}

void RemoveLeftovers(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const std::string target = QFile::encodeName(info.fileName()).toStdString();
    for (const QString& name :
         folder.entryList({info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden))
        if (base::IsTemporaryName(QFile::encodeName(name).toStdString(), target))
            QFile::remove(folder.filePath(name));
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
