// A second process for the store's tests: changes a store folder the way a
// running window does, while the test (or another writer) does too.
//   store_writer FOLDER add TAG COUNT PALETTE_ID
//     settles COUNT colours {TAG, i / 256, i % 256} and adds each to the
//     palette, then makes sure all is written; exit status 0 when it is.
//   store_writer FOLDER loop
//     adds colours named "0", "1", ... to a palette named "loop" (made
//     first) for ever, one write each; prints "ready" once one is written.
//   store_writer FOLDER settle
//     settles grey 77, prints each notice and "saved" or "unsaved"; reads
//     a line from standard input, reloads and prints the same again.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <QCoreApplication>
#include <QThread>
#include "palette/store.h"

namespace {

tonegrid::TColorRGB Numbered(int tag, int i)
{
    return {static_cast<std::uint8_t>(tag), static_cast<std::uint8_t>(i / 256),
            static_cast<std::uint8_t>(i % 256)};
}

int Add(palette::Store& store, int tag, int count, const std::string& id)
{
    for (int i = 0; i < count; ++i) {
        store.Settle(Numbered(tag, i));
        store.AddColour(id, {std::to_string(tag) + "-" + std::to_string(i), Numbered(tag, i)});
    }
    for (int tries = 0; store.Unsaved() && tries < 100; ++tries) {
        QThread::msleep(50);
        store.Reload();
    }
    return store.Unsaved() ? 1 : 0;
}

int Loop(palette::Store& store)
{
    std::string id;
    for (const palette::Palette& palette : store.Palettes())
        if (palette.name == "loop") id = palette.id;
    if (id.empty()) id = store.NewPalette("loop");
    for (bool ready = false;;) {
        const auto& palettes = store.Palettes();
        std::size_t size = 0;
        for (const palette::Palette& palette : palettes)
            if (palette.id == id) size = palette.colours.size();
        store.AddColour(id, {std::to_string(size), Numbered(1, static_cast<int>(size % 65536))});
        if (!ready && !store.Unsaved()) {
            std::puts("ready");
            std::fflush(stdout);
            ready = true;
        }
    }
}

void Report(palette::Store& store, const QStringList& notices)
{
    for (const QString& notice : notices) std::printf("notice: %s\n", qPrintable(notice));
    std::puts(store.Unsaved() ? "unsaved" : "saved");
    std::fflush(stdout);
}

int SettleAndRetry(palette::Store& store)
{
    QStringList notices;
    QObject::connect(&store, &palette::Store::Notice, [&](const QString& notice) { notices << notice; });
    store.Settle({77, 77, 77});
    Report(store, std::exchange(notices, {}));
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) return 2;
    store.Reload();
    Report(store, notices);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args[2] == QLatin1String("add")) {
        palette::Store store(args[1]);
        return Add(store, args[3].toInt(), args[4].toInt(), args[5].toStdString());
    }
    if (args.size() == 3 && args[2] == QLatin1String("loop")) {
        palette::Store store(args[1]);
        return Loop(store);
    }
    if (args.size() == 3 && args[2] == QLatin1String("settle")) {
        palette::Store store(args[1]);
        return SettleAndRetry(store);
    }
    std::fputs("usage: store_writer FOLDER add TAG COUNT PALETTE_ID | store_writer FOLDER loop | "
               "store_writer FOLDER settle\n",
               stderr);
    return 2;
}
