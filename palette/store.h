#pragma once
// The store: the colour history and the user's palettes, kept in files in
// the XDG data folder ($XDG_DATA_HOME/huebench, ~/.local/share/huebench by
// default). Every change is applied under a lock file to what is on disk
// at that moment (re-read, apply, write atomically), so two running windows
// lose nothing of each other's. A file that cannot be read is moved aside
// ("<name>.bad-<time>") and reported, never written over. When a write
// fails (full disk, read-only folder) what is in memory stays, a notice says
// so, and the changes are written with the next one that succeeds.
// QtCore only.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>
#include <QObject>
#include <QString>
#include "palette/palette.h"
#include "palette/storeops.h"

namespace palette {

class Store : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t HistoryLength = 100;

    // The folder the store lives in: $XDG_DATA_HOME/huebench, or
    // ~/.local/share/huebench when XDG_DATA_HOME is unset or not absolute.
    static QString DefaultFolder();

    // Reads the store in `folder` (created when first written). Notices
    // raised while reading (a damaged file moved aside) are emitted once
    // the event loop runs, so that a receiver connected after construction
    // gets them.
    explicit Store(QString folder = DefaultFolder(), QObject* parent = nullptr);
    ~Store() override;

    QString Folder() const;

    // The history, the most recent colour first (at most HistoryLength).
    const std::vector<tonegrid::TColorRGB>& History() const;
    const std::vector<Palette>& Palettes() const;

    // A colour the user settled on goes to the front of the history (one
    // already there moves to the front).
    void Settle(tonegrid::TColorRGB colour);
    void RemoveFromHistory(tonegrid::TColorRGB colour);
    void ClearHistory();

    // Palettes, named by id. NewPalette returns the new palette's id.
    std::string NewPalette(const std::string& name, std::vector<Colour> colours = {});
    void RenamePalette(const std::string& id, const std::string& name);
    void DeletePalette(const std::string& id);
    // Puts a palette back with its id at `index` (the end when out of
    // range), to undo a delete; nothing when the palette is there.
    void RestorePalette(const Palette& palette, std::size_t index);
    void AddColour(const std::string& id, Colour colour);
    // A colour added at `index` (the end when out of range), to undo a
    // remove.
    void InsertColour(const std::string& id, std::size_t index, Colour colour);
    // The colour operations take indexes into Palettes(); an index out of
    // range changes nothing. Applied to the files, they follow the colour
    // that was at the index if another window has moved it since.
    void RenameColour(const std::string& id, std::size_t index, const std::string& name);
    void MoveColour(const std::string& id, std::size_t from, std::size_t to);
    void RemoveColour(const std::string& id, std::size_t index);

    // Reads the files again (another window may have changed them), and
    // tries once more to write changes a failed write left waiting (which
    // is also tried with every change and every few seconds while it lasts).
    void Reload();
    // Whether changes wait to be written (the last write failed).
    bool Unsaved() const;
    // How often a failed write is tried again while changes wait (by
    // default every few seconds).
    void SetRetryInterval(int milliseconds);

signals:
    // History or palettes changed (here or, after Reload, elsewhere).
    void Changed();
    // A one-line message for the user: a file moved aside, a write that
    // failed, the changes written after all.
    void Notice(const QString& message);

private:
    void Do(ops::Operation operation);
    void Sync();
    void Say(const QString& message);
    void Tell(const std::vector<tonegrid::TColorRGB>& history, const std::vector<Palette>& palettes);
    const Colour* ColourAt(const std::string& id, std::size_t index) const;

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace palette
