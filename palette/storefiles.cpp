#include "palette/storefiles.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include "palette/formats.h"

namespace palette::files {

namespace {

constexpr int LockWait = 3000;  // milliseconds; a write holds the lock for a few
// A live process holds the lock for milliseconds; one that died is seen by
// its process id at once, so this only matters for a lock from another host.
constexpr int StaleAfter = 10000;  // milliseconds

// The file's bytes and back: the JSON palette format.
// Interim codec until the JSON palette format lands; same shape.
constexpr int JsonVersion = 1;

std::vector<Palette> Decode(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw FormatError("byte " + std::to_string(error.offset + 1) + ": " +
                          error.errorString().toStdString());
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("version")).toInt() > JsonVersion)
        throw FormatError("written by a newer version");
    std::vector<Palette> palettes;
    for (const QJsonValue& p : root.value(QStringLiteral("palettes")).toArray()) {
        Palette palette;
        palette.id = p[QStringLiteral("id")].toString().toStdString();
        palette.name = p[QStringLiteral("name")].toString().toStdString();
        for (const QJsonValue& c : p[QStringLiteral("colours")].toArray()) {
            const QString hex = c[QStringLiteral("hex")].toString();
            bool ok = hex.size() == 7 && hex.startsWith(u'#');
            const uint value = ok ? hex.mid(1).toUInt(&ok, 16) : 0;
            if (!ok) throw FormatError("a colour without a hex value");
            palette.colours.push_back(
                {c[QStringLiteral("name")].toString().toStdString(),
                 {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value)}});
        }
        palettes.push_back(std::move(palette));
    }
    return palettes;
}

QByteArray Encode(std::span<const Palette> palettes)
{
    QJsonArray list;
    for (const Palette& palette : palettes) {
        QJsonArray colours;
        for (const Colour& colour : palette.colours)
            colours.append(QJsonObject{
                {QStringLiteral("name"), QString::fromStdString(colour.name)},
                {QStringLiteral("hex"),
                 QStringLiteral("#%1").arg((colour.rgb.red << 16) | (colour.rgb.green << 8) | colour.rgb.blue,
                                           6, 16, QLatin1Char('0'))}});
        list.append(QJsonObject{{QStringLiteral("id"), QString::fromStdString(palette.id)},
                                {QStringLiteral("name"), QString::fromStdString(palette.name)},
                                {QStringLiteral("colours"), colours}});
    }
    return QJsonDocument(
               QJsonObject{{QStringLiteral("version"), JsonVersion}, {QStringLiteral("palettes"), list}})
        .toJson();
}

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
        result.palettes = Decode(bytes);
        result.status = ReadResult::Status::Read;
    } catch (const FormatError& error) {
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
    const QByteArray bytes = Encode(palettes);
    if (const qint64 written = file.write(bytes); written != bytes.size()) {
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
        why_ = QStringLiteral("the lock %1 cannot be written").arg(folder + QStringLiteral("/.lock"));
        break;
    default:
        why_ = QStringLiteral("the lock %1 cannot be taken").arg(folder + QStringLiteral("/.lock"));
        break;
    }
    lock_.reset();
}

}  // namespace palette::files
