// The store with other processes: two writing at once, and one killed
// while it writes.
#include <signal.h>
#include <unistd.h>
#include <algorithm>
#include <random>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include "palette/storefiles.h"
#include "store_fixture.h"

namespace {

using palette::Store;
using tonegrid::TColorRGB;
using namespace storetest;

TEST(StoreProcesses, TwoWritingAtOnceLoseNothingOfEachOther)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    constexpr int Count = 50;
    std::string id;
    {
        Store store(folder);
        id = store.NewPalette("Both");
    }
    QProcess writers[2];
    for (int tag : {1, 2})
        writers[tag - 1].start(QStringLiteral(STORE_WRITER),
                               {folder, QStringLiteral("add"), QString::number(tag), QString::number(Count),
                                QString::fromStdString(id)});
    for (QProcess& writer : writers) {
        ASSERT_TRUE(writer.waitForFinished(60000));
        EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    }

    Store store(folder);
    // Each writer's colours in its own order, all of both.
    const auto& history = store.History();
    ASSERT_EQ(store.Palettes().size(), 1u);
    const auto& colours = store.Palettes()[0].colours;
    EXPECT_EQ(colours.size(), 2u * Count);
    for (int tag : {1, 2}) {
        int next = 0;
        for (const palette::Colour& colour : colours)
            if (colour.rgb.red == tag) {
                EXPECT_EQ(colour.name, std::to_string(tag) + "-" + std::to_string(next));
                ++next;
            }
        EXPECT_EQ(next, Count) << "writer " << tag;
        for (int i = 0; i < Count; ++i)
            EXPECT_NE(std::find(history.begin(), history.end(),
                                TColorRGB{static_cast<std::uint8_t>(tag), 0, static_cast<std::uint8_t>(i)}),
                      history.end())
                << "writer " << tag << " colour " << i;
    }
    EXPECT_EQ(store.History().size(), 2u * Count);
}

// A folder the program may read but not write: run as another user when the
// tests run as root (root writes to any folder whatever its mode).
TEST(StoreProcesses, AReadOnlyFolderKeepsTheChangeUntilItIsWritable)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("huebench"));
    {
        Store store(folder);
        store.Settle({1, 1, 1});
    }
    const QString history = folder + QStringLiteral("/history.json");
    const QByteArray before = Bytes(history);
    // A damaged file too, which may be neither written over nor moved.
    const QString palettes = folder + QStringLiteral("/palettes.json");
    const QByteArray torn = R"({"format": "huebench-palettes", "vers)";
    Put(palettes, torn);
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    // The file is the writer's to replace (the writer may be another user).
    ASSERT_TRUE(
        QFile::setPermissions(history, readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));

    QProcess writer;
    if (::geteuid() == 0)
        writer.start(QStringLiteral("setpriv"),
                     {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                      QStringLiteral("--clear-groups"), QStringLiteral(STORE_WRITER), folder,
                      QStringLiteral("settle")});
    else
        writer.start(QStringLiteral(STORE_WRITER), {folder, QStringLiteral("settle")});
    QByteArray said;
    for (QDeadlineTimer deadline(20000); !said.endsWith("saved\n") && !deadline.hasExpired();) {
        writer.waitForReadyRead(100);
        said += writer.readAllStandardOutput();
    }
    const QStringList lines = QString::fromUtf8(said).split(u'\n');
    ASSERT_EQ(lines.size(), 4) << said.toStdString();
    EXPECT_TRUE(
        lines[0].startsWith(QStringLiteral("notice: ") + palettes + QStringLiteral(" could not be read")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("; it is left as it is"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("notice: The history and palettes could not be saved: ")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("; kept in memory and saved when it can be")));
    EXPECT_EQ(lines[2], QStringLiteral("unsaved"));
    EXPECT_EQ(Bytes(history), before);
    EXPECT_EQ(Bytes(palettes), torn);

    ASSERT_TRUE(
        QFile::setPermissions(folder, readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    writer.write("again\n");
    ASSERT_TRUE(writer.waitForFinished(20000));
    said = writer.readAllStandardOutput();
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    const QRegularExpression kept(
        QStringLiteral("^notice: %1 could not be read \\(.*\\); it is kept as (%1\\.bad-.*)\n"
                       "notice: The history and palettes are saved in %2\nsaved\n$")
            .arg(QRegularExpression::escape(palettes), QRegularExpression::escape(folder)));
    const QRegularExpressionMatch match = kept.match(QString::fromUtf8(said));
    ASSERT_TRUE(match.hasMatch()) << said.toStdString();
    EXPECT_EQ(Bytes(match.captured(1)), torn);
    EXPECT_EQ(Store(folder).History(), (std::vector<TColorRGB>{{77, 77, 77}, {1, 1, 1}}));
}

// The colours of the palette "loop" in the file, if it reads whole: named
// "0", "1", ... as store_writer adds them.
std::size_t LoopColours(const QString& path)
{
    const auto read = palette::files::Read(path);
    EXPECT_EQ(read.status, palette::files::ReadResult::Status::Read) << read.why.toStdString();
    for (const palette::Palette& palette : read.palettes)
        if (palette.name == "loop") {
            for (std::size_t i = 0; i < palette.colours.size(); ++i)
                if (palette.colours[i].name != std::to_string(i)) {
                    ADD_FAILURE() << "colour " << i << " is named " << palette.colours[i].name;
                    break;
                }
            return palette.colours.size();
        }
    ADD_FAILURE() << "no palette \"loop\"";
    return 0;
}

TEST(StoreProcesses, AKillWhileSavingLeavesAWholeFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    {
        // Large enough that a write takes a while.
        std::vector<palette::Colour> colours;
        for (int i = 0; i < 3000; ++i) colours.push_back({std::to_string(i), Grey(i)});
        Store store(folder);
        store.NewPalette("loop", colours);
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::size_t last = 3000;
    for (int kill = 0; kill < 10; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(STORE_WRITER), {folder, QStringLiteral("loop")});
        // Up to the stale time of a lock left empty by the last kill.
        ASSERT_TRUE(writer.waitForReadyRead(30000)) << writer.readAllStandardError().toStdString();
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 40000)(random));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(20000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);

        const std::size_t now = LoopColours(folder + QStringLiteral("/palettes.json"));
        EXPECT_GT(now, last) << "after kill " << kill;
        last = now;
        Store store(folder);
        Recorder recorder(store);
        QCoreApplication::processEvents();
        EXPECT_TRUE(recorder.notices.isEmpty()) << recorder.notices.join(u'\n').toStdString();
        // A temporary file may be left behind, and nothing else.
        for (const QString& entry : Entries(folder))
            EXPECT_TRUE(
                entry == QLatin1String("palettes.json") ||
                QRegularExpression(QStringLiteral(R"(^palettes\.json\.\w{6}$)")).match(entry).hasMatch())
                << entry.toStdString() << " after kill " << kill;
        if (HasFailure()) break;
    }
    // The next write takes the temporary file away. (A kill between making
    // the lock file and writing the process id into it leaves a lock that
    // is taken over only when it is ten seconds old.)
    Store store(folder);
    store.Settle({1, 2, 3});
    store.RenamePalette(store.Palettes().at(0).id, "done");
    for (QDeadlineTimer deadline(20000); store.Unsaved() && !deadline.hasExpired(); QThread::msleep(100))
        store.Reload();
    EXPECT_EQ(Entries(folder),
              (QStringList{QStringLiteral("history.json"), QStringLiteral("palettes.json")}));
}

}  // namespace
