// The store's folder holds:
//   history.json   the history: one palette named "History", most recent
//                  colour first, colours without names
//   palettes.json  the user's palettes, each with its id
//   .lock          the lock file taken around each read-change-write
//   <name>.bad-<yyyyMMdd-HHmmss>  a file that could not be read, kept
// Both files are in the JSON palette format.
//
// Every change is an operation (storeops.h) queued for its file. Writing
// (Sync) takes the lock, reads both files again, applies the queued
// operations to what was read, writes each changed file atomically and
// empties its queue. What the store shows is the last read plus the queue.
// A write that fails leaves the queue as it is; it is tried again with the
// next change, on Reload, and by a timer every few seconds while it lasts.
#include "palette/store.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUuid>
#include "palette/storefiles.h"
#include "palette/storeops.h"

namespace palette {

namespace {

constexpr int RetryInterval = 5000;  // milliseconds

struct FileSpec {
    ops::File file;
    const char* name;
};
constexpr FileSpec Files[] = {{ops::File::History, "history.json"}, {ops::File::Palettes, "palettes.json"}};

const std::string HistoryName = "History";

}  // namespace

struct Store::State {
    QString folder;
    // As last read from the files.
    std::vector<tonegrid::TColorRGB> readHistory;
    std::vector<Palette> readPalettes;
    // What the store shows: the last read with the queues applied.
    std::vector<tonegrid::TColorRGB> history;
    std::vector<Palette> palettes;
    std::vector<ops::Operation> queue[2];
    bool failing = false;  // a failed write was told and changes wait
    QStringList blocked;  // damaged files that could not be moved aside, as told
    QStringList notices;  // to be told when the change is done
    QTimer retry;

    QString Path(const FileSpec& spec) const { return folder + QLatin1Char('/') + QLatin1String(spec.name); }

    std::vector<ops::Operation>& Queue(ops::File file) { return queue[static_cast<int>(file)]; }

    void Show()
    {
        history = readHistory;
        for (const auto& operation : Queue(ops::File::History)) ops::Apply(operation, history, HistoryLength);
        palettes = readPalettes;
        for (const auto& operation : Queue(ops::File::Palettes)) ops::Apply(operation, palettes);
    }

    // What a file holds, as read or as written.
    void Take(ops::File file, std::vector<Palette> read)
    {
        if (file == ops::File::Palettes) {
            readPalettes = std::move(read);
            return;
        }
        readHistory.clear();
        if (!read.empty())
            for (const Colour& colour : read.front().colours) {
                if (readHistory.size() == HistoryLength) break;
                readHistory.push_back(colour.rgb);
            }
    }

    // What a file held when last read or written, as its palettes.
    std::vector<Palette> ReadContents(ops::File file) const
    {
        if (file == ops::File::Palettes) return readPalettes;
        if (readHistory.empty()) return {};
        Palette palette{{}, HistoryName, {}};
        for (const auto rgb : readHistory) palette.colours.push_back({{}, rgb});
        return {palette};
    }

    // What a file is to hold, as shown.
    std::vector<Palette> Contents(ops::File file) const
    {
        if (file == ops::File::Palettes) return palettes;
        Palette palette{{}, HistoryName, {}};
        for (const auto rgb : history) palette.colours.push_back({{}, rgb});
        return {palette};
    }
};

QString Store::DefaultFolder()
{
    // The XDG base directory rule: $XDG_DATA_HOME when it is set and
    // absolute, else ~/.local/share.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString base =
        QDir::isAbsolutePath(data) ? data : QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/huebench"));
}

Store::Store(QString folder, QObject* parent) : QObject(parent), state_(std::make_unique<State>())
{
    state_->folder = QDir::cleanPath(folder);
    state_->retry.setInterval(RetryInterval);
    connect(&state_->retry, &QTimer::timeout, this, &Store::Reload);
    Sync();
    // Notices of the first read wait for the event loop: no receiver is
    // connected yet.
    if (!state_->notices.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (const QString& message : std::exchange(state_->notices, {})) emit Notice(message);
            },
            Qt::QueuedConnection);
}

Store::~Store() = default;

QString Store::Folder() const { return state_->folder; }
const std::vector<tonegrid::TColorRGB>& Store::History() const { return state_->history; }
const std::vector<Palette>& Store::Palettes() const { return state_->palettes; }
bool Store::Unsaved() const { return !state_->queue[0].empty() || !state_->queue[1].empty(); }

void Store::Sync()
{
    State& s = *state_;
    const auto anyQueued = [&] {
        return !s.Queue(ops::File::History).empty() || !s.Queue(ops::File::Palettes).empty();
    };
    const auto readAll = [&] {
        std::array<files::ReadResult, 2> reads;
        for (const FileSpec& spec : Files) reads[static_cast<int>(spec.file)] = files::Read(s.Path(spec));
        return reads;
    };
    const auto damaged = [](const std::array<files::ReadResult, 2>& reads) {
        return std::any_of(reads.begin(), reads.end(), [](const files::ReadResult& read) {
            return read.status == files::ReadResult::Status::Damaged;
        });
    };
    // The files are only ever replaced whole, so they are read without the
    // lock; it is taken to write, or to move a damaged file aside, and then
    // the files are read again under it.
    std::array<files::ReadResult, 2> reads = readAll();
    std::optional<files::FolderLock> lock;
    if (anyQueued() || damaged(reads)) {
        lock.emplace(s.folder);
        if (lock->Locked()) reads = readAll();
    }
    const bool locked = lock && lock->Locked();
    QStringList failures;
    if (lock && !locked) failures << lock->Why();
    QStringList blocked;  // damaged files left where they are
    std::vector<ops::File> rewrites;  // damaged files moved aside, to be written anew

    for (const FileSpec& spec : Files) {
        files::ReadResult& read = reads[static_cast<int>(spec.file)];
        const QString path = s.Path(spec);
        if (read.status == files::ReadResult::Status::Damaged) {
            // Never written over: moved aside under the lock, else left
            // alone, the last read standing and nothing written to it.
            const QString aside = locked ? files::AsideName(path, QDateTime::currentDateTime()) : QString();
            if (!locked || !QFile::rename(path, aside)) {
                const QString why = QStringLiteral("%1 could not be read (%2)").arg(path, read.why);
                if (locked) failures << why;  // else the lock says why nothing is written
                if (!s.blocked.contains(why)) Say(why + QStringLiteral("; it is left as it is"));
                blocked << why;
                continue;
            }
            // What the window last read whole is the newest whole copy:
            // it (with the queued changes) becomes the new file.
            read.palettes = s.ReadContents(spec.file);
            const bool rewrite = !read.palettes.empty() || !s.Queue(spec.file).empty();
            Say(QStringLiteral("%1 could not be read (%2); it is kept as %3%4")
                    .arg(path, read.why, aside,
                         rewrite ? QStringLiteral(", and what this window holds is written in its place")
                                 : QString()));
            if (rewrite) rewrites.push_back(spec.file);
        }
        s.Take(spec.file, std::move(read.palettes));
        auto& queue = s.Queue(spec.file);
        const bool rewrite = std::find(rewrites.begin(), rewrites.end(), spec.file) != rewrites.end();
        if (!locked || (queue.empty() && !rewrite)) continue;
        files::RemoveLeftovers(path);
        s.Show();
        const auto contents = s.Contents(spec.file);
        const QString why = files::Write(path, contents);
        if (!why.isEmpty()) {
            failures << QStringLiteral("%1: %2").arg(path, why);
            continue;
        }
        s.Take(spec.file, contents);
        queue.clear();
    }
    s.Show();
    s.blocked = blocked;

    if (!anyQueued()) {
        s.retry.stop();
        if (std::exchange(s.failing, false))
            Say(QStringLiteral("The history and palettes are saved in %1").arg(s.folder));
        return;
    }
    // Said once while the changes wait, not once a change.
    if (!std::exchange(s.failing, true))
        Say(QStringLiteral("The history and palettes could not be saved: %1; "
                           "kept in memory and saved when it can be")
                .arg(failures.join(QStringLiteral("; "))));
    s.retry.start();
}

void Store::Say(const QString& message) { state_->notices << message; }

void Store::Tell(const std::vector<tonegrid::TColorRGB>& history, const std::vector<Palette>& palettes)
{
    // After the change is complete, so that a receiver may use the store.
    const QStringList notices = std::exchange(state_->notices, {});
    for (const QString& message : notices) emit Notice(message);
    if (state_->history != history || state_->palettes != palettes) emit Changed();
}

void Store::SetRetryInterval(int milliseconds) { state_->retry.setInterval(milliseconds); }

void Store::Do(ops::Operation operation)
{
    const auto history = state_->history;
    const auto palettes = state_->palettes;
    state_->Queue(ops::Target(operation)).push_back(std::move(operation));
    Sync();
    Tell(history, palettes);
}

void Store::Reload()
{
    const auto history = state_->history;
    const auto palettes = state_->palettes;
    Sync();
    Tell(history, palettes);
}

void Store::Settle(tonegrid::TColorRGB colour) { Do(ops::Settle{colour}); }
void Store::RemoveFromHistory(tonegrid::TColorRGB colour) { Do(ops::Forget{colour}); }
void Store::ClearHistory() { Do(ops::ClearHistory{}); }

std::string Store::NewPalette(const std::string& name, std::vector<Colour> colours)
{
    std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    Do(ops::InsertPalette{{id, name, std::move(colours)}, state_->palettes.size()});
    return id;
}

void Store::RestorePalette(const Palette& palette, std::size_t index)
{
    Do(ops::InsertPalette{palette, index});
}

void Store::RenamePalette(const std::string& id, const std::string& name)
{
    Do(ops::RenamePalette{id, name});
}
void Store::DeletePalette(const std::string& id) { Do(ops::DeletePalette{id}); }

void Store::AddColour(const std::string& id, Colour colour)
{
    Do(ops::InsertColour{id, static_cast<std::size_t>(-1), std::move(colour)});
}

void Store::InsertColour(const std::string& id, std::size_t index, Colour colour)
{
    Do(ops::InsertColour{id, index, std::move(colour)});
}

const Colour* Store::ColourAt(const std::string& id, std::size_t index) const
{
    for (const Palette& palette : state_->palettes)
        if (palette.id == id) return index < palette.colours.size() ? &palette.colours[index] : nullptr;
    return nullptr;
}

void Store::RenameColour(const std::string& id, std::size_t index, const std::string& name)
{
    if (const Colour* seen = ColourAt(id, index)) Do(ops::RenameColour{id, index, *seen, name});
}

void Store::MoveColour(const std::string& id, std::size_t from, std::size_t to)
{
    const Colour* seen = ColourAt(id, from);
    if (seen && ColourAt(id, to)) Do(ops::MoveColour{id, from, *seen, to});
}

void Store::RemoveColour(const std::string& id, std::size_t index)
{
    if (const Colour* seen = ColourAt(id, index)) Do(ops::RemoveColour{id, index, *seen});
}

}  // namespace palette
