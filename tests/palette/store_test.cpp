/*
 * Runs palette::Store against real files in a temporary folder. Most tests share one pattern:
 * change a store, look at what it shows and which signals a Recorder counted, then open a second
 * Store on the same folder to see what reached the disk. The damage tests overwrite or cut a file
 * before or after a store has loaded it, and look for the old bytes under an aside name. The
 * failure tests make writing impossible for a while, through a blocked folder or a file size
 * limit, and check that waiting changes survive in memory until a later change, the retry timer or
 * a reload writes them.
 */
#include "palette/store.h"

#include <signal.h>
#include <sys/resource.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QThread>
#include <QRegularExpression>
#include "palette/storefiles.h"
#include "store_fixture.h"

namespace {

using palette::Colour;
using palette::Palette;
using palette::Store;
using tonegrid::TColorRGB;
using namespace storetest;

constexpr TColorRGB Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

class StoreTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts in a fresh folder, which
    // is deleted with the fixture.
    QTemporaryDir dir;
    // A subfolder that nobody has made yet: the store has to create it, and the first test checks
    // that merely opening a store does not.
    QString Folder() const { return dir.path() + QStringLiteral("/huebench"); }
    QString File(const char* name) const { return Folder() + QLatin1Char('/') + QLatin1String(name); }
};

TEST_F(StoreTest, HistoryAndPalettesOutliveTheStore)
{
    // Declared outside the block so that they outlive the first store and can be compared with
    // what the second one reads from disk.
    std::string id;
    std::vector<Palette> palettes;
    {
        Store store(Folder());
        Recorder recorder(store);
        EXPECT_TRUE(store.History().empty());
        EXPECT_FALSE(QFileInfo::exists(Folder())) << "made before anything was written";
        for (const TColorRGB colour : {Red, Green, Blue, Red}) store.Settle(colour);
        // Red was settled twice but is listed once, at the front: Red, Green, Blue, Red gives Red,
        // Blue, Green.
        EXPECT_EQ(store.History(), (std::vector{Red, Blue, Green}));

        // Names keep any UTF-8 text.
        id = store.NewPalette("Ünïcode ✓", {{"名前 🎨", Blue}, {"", Green}});
        const std::string other = store.NewPalette("Second");
        EXPECT_NE(id, other);
        store.RenamePalette(id, "Renamed \"quoted\" \\ name");
        store.AddColour(id, {"tab\there", Red});
        store.RenameColour(id, 1, "green");
        store.MoveColour(id, 2, 0);
        store.RemoveColour(id, 1);
        // Four settles, two new palettes and five edits make 11 changes, one signal for each call.
        EXPECT_EQ(recorder.changed, 11);
        EXPECT_TRUE(recorder.notices.isEmpty()) << recorder.notices.join(u'\n').toStdString();
        EXPECT_FALSE(store.Unsaved());
        palettes = store.Palettes();
    }
    ASSERT_EQ(palettes.size(), 2u);
    // The edits traced: the palette starts as Blue, Green; adding gives Blue, Green, Red; index 1
    // (Green) is renamed; moving 2 to 0 gives Red, Blue, Green; removing index 1 drops Blue and
    // leaves Red, Green.
    EXPECT_EQ(palettes[0],
              (Palette{id, "Renamed \"quoted\" \\ name", {{"tab\there", Red}, {"green", Green}}}));
    EXPECT_EQ(Entries(Folder()),
              (QStringList{QStringLiteral("history.json"), QStringLiteral("palettes.json")}));

    Store again(Folder());
    EXPECT_EQ(again.History(), (std::vector{Red, Blue, Green}));
    EXPECT_EQ(again.Palettes(), palettes);
}

TEST_F(StoreTest, TwoStoresOnOneFolderApplyTheirChangesToWhatTheOtherWrote)
{
    // Both stores are opened while the folder is still empty, so whatever one knows of the other's
    // changes has to come through the files.
    Store a(Folder());
    Store b(Folder());
    Recorder recordA(a);
    const std::string id = a.NewPalette("Shared");
    a.Settle(Red);
    // b has not seen a's palette nor a's colour; its changes go to the files
    // as they are now.
    b.Settle(Green);
    b.AddColour(id, {"from b", Blue});
    EXPECT_EQ(b.History(), (std::vector{Green, Red}));
    ASSERT_EQ(b.Palettes().size(), 1u);
    EXPECT_EQ(b.Palettes()[0].colours, (std::vector<Colour>{{"from b", Blue}}));

    // Each write reads first: a's shows b's changes.
    a.Settle(Blue);
    EXPECT_EQ(a.History(), (std::vector{Blue, Green, Red}));
    // Settling a colour touches the history, yet it also brings a's palettes up to date with what
    // b wrote.
    EXPECT_EQ(a.Palettes(), b.Palettes());
    // A reload shows what b wrote since.
    b.RenamePalette(id, "Renamed by b");
    // Taken as a baseline because the earlier calls have already raised the count; the checks
    // below look at the difference.
    const int changed = recordA.changed;
    a.Reload();
    EXPECT_EQ(recordA.changed, changed + 1);
    EXPECT_EQ(a.Palettes()[0].name, "Renamed by b");
    a.Reload();
    EXPECT_EQ(recordA.changed, changed + 1) << "nothing changed, nothing said";

    // a deletes the palette that b still shows; b's change to it is dropped.
    a.DeletePalette(id);
    // Made after the earlier traffic, so its notices can come only from b's changes to the deleted
    // palette. Those are dropped silently: they neither bring the palette back nor stay behind as
    // unsaved.
    Recorder recordB(b);
    b.RenameColour(id, 0, "lost");
    b.AddColour(id, {"lost too", Red});
    EXPECT_TRUE(b.Palettes().empty());
    EXPECT_FALSE(b.Unsaved());
    EXPECT_TRUE(recordB.notices.isEmpty());
    // Blue was settled through a, so b can have it only from reading the files.
    EXPECT_EQ(b.History(), (std::vector{Blue, Green, Red}));
}

// The palette has two colours, so 0 and 1 are the valid indexes. Refused calls must raise no
// signal and leave the file byte for byte as it was.
TEST_F(StoreTest, IndexesOutOfRangeChangeNothing)
{
    Store store(Folder());
    const std::string id = store.NewPalette("P", {{"a", Red}, {"b", Green}});
    const QByteArray before = Bytes(File("palettes.json"));
    Recorder recorder(store);
    store.RenameColour(id, 2, "x");
    store.RenameColour("no such id", 0, "x");
    // The target is checked as strictly as the source: 2 equals the size and is refused here,
    // although ops::MoveColour taken alone puts a colour with too large a target last.
    store.MoveColour(id, 0, 2);
    store.MoveColour(id, 5, 0);
    // The cast wraps to the largest std::size_t, which a check written as index + 1 > size would
    // let through, since the sum overflows to 0.
    store.RemoveColour(id, static_cast<std::size_t>(-1));
    store.RemoveFromHistory(Blue);
    EXPECT_EQ(recorder.changed, 0);
    EXPECT_EQ(Bytes(File("palettes.json")), before);
    EXPECT_EQ(store.Palettes()[0].colours, (std::vector<Colour>{{"a", Red}, {"b", Green}}));
}

struct DamageCase {
    const char* name;
    const char* file;
    // Holds its own length, as one case contains zero bytes at which a C string would end.
    QByteArray bytes;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }


// StoreTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in that base a second time.
class StoreDamage : public StoreTest, public testing::WithParamInterface<DamageCase> {};

// The store as the case finds it: a colour in the history, a palette.
void Fill(const QString& folder)
{
    // Gone when the function returns, so a test that damages the files afterwards does so with no
    // store running on them.
    Store store(folder);
    store.Settle(Red);
    store.NewPalette("Kept", {{"a", Green}});
}

TEST_P(StoreDamage, AFileThatCannotBeReadIsKeptAsideAndSaid)
{
    const DamageCase& damage = GetParam();
    Fill(Folder());
    const QString path = File(damage.file);
    Put(path, damage.bytes);

    Store store(Folder());
    Recorder recorder(store);
    // The file is loaded before a recorder can be connected, so the event loop gets a turn to
    // deliver a notice left for later; the count below depends on it.
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.notices.size(), 1);
    const QString notice = recorder.notices[0];
    // The path is escaped because its dots would otherwise match any character. The suffix is a
    // date of eight digits and a time of six.
    const QRegularExpression aside(QRegularExpression::escape(path) + QStringLiteral(R"(\.bad-\d{8}-\d{6})"));
    const QRegularExpressionMatch match = aside.match(notice);
    ASSERT_TRUE(match.hasMatch()) << notice.toStdString();
    EXPECT_EQ(notice.count(QLatin1Char('\n')), 0);
    // The name is taken from the notice itself, so the next check also proves that the notice
    // points to where the damaged bytes really are.
    const QString keptAt = match.captured();
    EXPECT_EQ(Bytes(keptAt), damage.bytes);
    EXPECT_FALSE(QFileInfo::exists(path));

    // The other file is read as ever; the damaged one reads as empty.
    const bool history = QLatin1String(damage.file) == QLatin1String("history.json");
    EXPECT_EQ(store.History(), (history ? std::vector<TColorRGB>{} : std::vector{Red}));
    EXPECT_EQ(store.Palettes().size(), history ? 1u : 0u);

    // Writing again makes a new file and leaves the kept one alone.
    store.Settle(Blue);
    store.NewPalette("New");
    EXPECT_EQ(Bytes(keptAt), damage.bytes);
    EXPECT_EQ(recorder.notices.size(), 1);
    Store again(Folder());
    // With the history damaged, Red is lost and only the new Blue is found; with the palettes
    // damaged, Blue goes in front of the surviving Red. The palette count mirrors this: "Kept" and
    // "New", or just "New".
    EXPECT_EQ(again.History(), (history ? std::vector{Blue} : std::vector{Blue, Red}));
    EXPECT_EQ(again.Palettes().size(), history ? 2u : 1u);
    // The two JSON files and the one kept aside.
    EXPECT_EQ(Entries(Folder()).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreDamage,
    testing::Values(
        DamageCase{"torn_palettes", "palettes.json",
                   R"({"format": "huebench-palettes", "version": 1, "palettes": [{"id": "p", "na)"},
        DamageCase{"binary_history", "history.json", QByteArray("\x00\x01\xff\xfe garbage", 13)},
        DamageCase{"newer_palettes", "palettes.json",
                   R"({"format": "huebench-palettes", "version": 2, "palettes": []})"},
        DamageCase{"invalid_utf8_name", "palettes.json",
                   "{\"format\": \"huebench-palettes\", \"version\": 1, \"palettes\": [{\"id\": \"p\", "
                   "\"name\": \"\xc3\x28\", "
                   "\"colours\": []}]}"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A file damaged under a running store (another program cut it short): the
// store's copy is the newest whole one. The damaged file is kept aside and
// the store's copy, with the change that found the damage, is written whole.
struct LiveDamageCase {
    const char* name;
    const char* file;
    // A plain function pointer, which a lambda converts to only while it captures nothing; the
    // palette's id exists only at run time and is therefore passed in.
    void (*change)(Store& store, const std::string& id);
    // The history expected after the change, whichever of the two files was damaged.
    std::vector<TColorRGB> history;
    std::vector<Colour> colours;  // of the palette "Kept"
};

class StoreLiveDamage : public StoreTest, public testing::WithParamInterface<LiveDamageCase> {};

TEST_P(StoreLiveDamage, TheStoresCopyIsWrittenWholeAfterTheDamagedFileIsKeptAside)
{
    const LiveDamageCase& damage = GetParam();
    Fill(Folder());
    // Opened while the files are still whole, unlike in StoreDamage: its copy in memory is what
    // the damaged file is replaced from.
    Store store(Folder());
    Recorder recorder(store);
    ASSERT_EQ(store.Palettes().size(), 1u);
    const std::string id = store.Palettes()[0].id;
    const QByteArray whole = Bytes(File(damage.file));
    // The first half of a JSON object lacks its closing brace, so it cannot parse, whatever the
    // file's exact length.
    const QByteArray torn = whole.left(whole.size() / 2);
    Put(File(damage.file), torn);

    damage.change(store, id);

    ASSERT_EQ(recorder.notices.size(), 1);
    const QString notice = recorder.notices[0];
    EXPECT_TRUE(notice.contains(QStringLiteral("what this window holds is written in its place")))
        << notice.toStdString();
    const QRegularExpression aside(QRegularExpression::escape(File(damage.file)) +
                                   QStringLiteral(R"(\.bad-\d{8}-\d{6})"));
    const QRegularExpressionMatch match = aside.match(notice);
    ASSERT_TRUE(match.hasMatch()) << notice.toStdString();
    EXPECT_EQ(Bytes(match.captured()), torn);

    // What the store shows and what a new reader finds agree.
    const Store again(Folder());
    // The cast gives both pointers the same type, const Store*, without which the braced list has
    // no single element type to deduce.
    for (const Store* reader : {static_cast<const Store*>(&store), &again}) {
        EXPECT_EQ(reader->History(), damage.history);
        ASSERT_EQ(reader->Palettes().size(), 1u);
        EXPECT_EQ(reader->Palettes()[0].id, id);
        EXPECT_EQ(reader->Palettes()[0].colours, damage.colours);
    }
    // Checked once more now that a second store has opened the folder, which must not touch the
    // kept file either.
    EXPECT_EQ(Bytes(match.captured()), torn);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreLiveDamage,
    testing::Values(LiveDamageCase{"palettes_add_colour",
                                   "palettes.json",
                                   [](Store& store, const std::string& id) {
                                       store.AddColour(id, {"b", Blue});
                                   },
                                   {Red},
                                   {{"a", Green}, {"b", Blue}}},
                    LiveDamageCase{"palettes_reload",
                                   "palettes.json",
                                   [](Store& store, const std::string&) { store.Reload(); },
                                   {Red},
                                   {{"a", Green}}},
                    LiveDamageCase{"history_settle",
                                   "history.json",
                                   [](Store& store, const std::string&) { store.Settle(Blue); },
                                   {Blue, Red},
                                   {{"a", Green}}},
                    LiveDamageCase{"history_reload",
                                   "history.json",
                                   [](Store& store, const std::string&) { store.Reload(); },
                                   {Red},
                                   {{"a", Green}}}),
    [](const testing::TestParamInfo<LiveDamageCase>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AWriteRemovesTheTemporaryFileOfAWriteCutShort)
{
    Fill(Folder());
    // Near misses that must stay: an aside file, an ending too short, one of six characters with a
    // hyphen among them, and a file that is not the store's.
    const QStringList others{QStringLiteral("palettes.json.bad-20260101-000000"),
                             QStringLiteral("palettes.json.ab"), QStringLiteral("palettes.json.abc-ef"),
                             QStringLiteral("notes.txt")};
    for (const QString& name : others) Put(Folder() + QLatin1Char('/') + name, "kept");
    // A leftover of the kind that is cleaned up: the target's name, a dot and six letters or
    // digits.
    Put(File("palettes.json.Ab3xY9"), "{\"version\": 1, \"pal");
    Store store(Folder());
    store.Settle(Blue);
    EXPECT_TRUE(QFileInfo::exists(File("palettes.json.Ab3xY9"))) << "the history's write leaves it";
    store.NewPalette("Another");
    QStringList expected = others;
    expected << QStringLiteral("history.json") << QStringLiteral("palettes.json");
    // String lists compare in order, so the expected names are sorted before they are compared
    // with the folder's.
    expected.sort();
    EXPECT_EQ(Entries(Folder()), expected);
}

TEST(StoreFiles, AsideNamesNeverTakeAnExistingName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("palettes.json"));
    // A fixed time makes the names predictable and forces the clash that a real clock gives only
    // within one second.
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString first = palette::files::AsideName(path, when);
    EXPECT_EQ(first, path + QStringLiteral(".bad-20260304-050607"));
    // AsideName only proposes a name; the file has to be put there for the next call to find it
    // taken and go on to "-2", then "-3".
    Put(first, "one");
    const QString second = palette::files::AsideName(path, when);
    EXPECT_EQ(second, first + QStringLiteral("-2"));
    Put(second, "two");
    EXPECT_EQ(palette::files::AsideName(path, when), first + QStringLiteral("-3"));
}

// The tests run as root, which writes to any folder whatever its mode; a
// folder under a regular file cannot be made by anyone.
TEST_F(StoreTest, AFolderThatCannotBeMadeKeepsChangesInMemoryUntilItCan)
{
    // A regular file stands where the store's folder needs a parent directory, so creating the
    // folder fails until the file is removed.
    const QString blocker = dir.filePath(QStringLiteral("data"));
    Put(blocker, "a file where the folder's parent should be");
    const QString folder = blocker + QStringLiteral("/huebench");
    Store store(folder);
    Recorder recorder(store);
    store.Settle(Red);
    const std::string id = store.NewPalette("Waiting", {{"a", Green}});
    store.Settle(Blue);
    EXPECT_TRUE(store.Unsaved());
    ASSERT_EQ(recorder.notices.size(), 1) << "said once, not once a change";
    EXPECT_TRUE(recorder.notices[0].contains(QStringLiteral("could not be saved")))
        << recorder.notices[0].toStdString();
    EXPECT_TRUE(recorder.notices[0].contains(QStringLiteral("kept in memory")));
    EXPECT_EQ(store.History(), (std::vector{Blue, Red}));
    ASSERT_EQ(store.Palettes().size(), 1u);

    // The next change writes all of them.
    ASSERT_TRUE(QFile::remove(blocker));
    // Changes a palette only, yet the history that was waiting is written with it, as the second
    // store shows below.
    store.AddColour(id, {"b", Blue});
    EXPECT_FALSE(store.Unsaved());
    ASSERT_EQ(recorder.notices.size(), 2);
    EXPECT_TRUE(recorder.notices[1].contains(QStringLiteral("saved"))) << recorder.notices[1].toStdString();
    Store again(folder);
    EXPECT_EQ(again.History(), (std::vector{Blue, Red}));
    EXPECT_EQ(again.Palettes(), store.Palettes());
    EXPECT_EQ(again.Palettes()[0].colours, (std::vector<Colour>{{"a", Green}, {"b", Blue}}));
}

TEST_F(StoreTest, ChangesThatWaitAreSavedByTheTimerOnceTheyCanBe)
{
    const QString blocker = dir.filePath(QStringLiteral("data"));
    Put(blocker, "a file");
    Store store(blocker + QStringLiteral("/huebench"));
    // Shortened so that several retries fit well inside the deadline of the loop below.
    store.SetRetryInterval(20);
    Recorder recorder(store);
    store.Settle(Red);
    ASSERT_TRUE(store.Unsaved());
    ASSERT_TRUE(QFile::remove(blocker));
    QDeadlineTimer deadline(5000);
    // The retry timer fires only while events are processed. processEvents returns at once when
    // nothing is pending, so the sleep keeps the loop from spinning, and the deadline ends it if
    // the save never comes.
    while (store.Unsaved() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    EXPECT_FALSE(store.Unsaved());
    // One notice for the failure and one for the save that followed.
    EXPECT_EQ(recorder.notices.size(), 2);
    EXPECT_EQ(Store(store.Folder()).History(), std::vector{Red});
}

// A full disk, for root too: the process may write no file beyond a few
// hundred bytes (the lock file fits, the palettes do not).
class FileSizeLimit {
public:
    // The limit holds for the whole process, so an instance should live no longer than the writes
    // that are meant to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ kills the process that exceeds the limit; ignored, it lets the write
        // fail with an error the store can handle. It is set before the limit is lowered, and the
        // destructor undoes both in reverse order.
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit changes. The hard one stays as it was, so the destructor may raise
        // the soft limit again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    sighandler_t previous_{};
};

TEST_F(StoreTest, AFullDiskLeavesTheFileAsItWasAndSavesOnReload)
{
    Store store(Folder());
    std::vector<Colour> colours;
    // Forty colours make the file larger than the 300 bytes allowed later, which the size check
    // below confirms.
    for (int i = 0; i < 40; ++i) colours.push_back({"colour " + std::to_string(i), Grey(i)});
    const std::string id = store.NewPalette("Big", colours);
    const QByteArray before = Bytes(File("palettes.json"));
    ASSERT_GT(before.size(), 1000);
    Recorder recorder(store);
    {
        FileSizeLimit full(300);
        store.AddColour(id, {"more", Red});
        store.RenamePalette(id, "Bigger");
    }
    EXPECT_TRUE(store.Unsaved()) << recorder.notices.join(u'\n').toStdString();
    ASSERT_EQ(recorder.notices.size(), 1);
    EXPECT_TRUE(recorder.notices[0].contains(File("palettes.json"))) << recorder.notices[0].toStdString();
    // The failed writes left the old file complete, neither cut short nor emptied.
    EXPECT_EQ(Bytes(File("palettes.json")), before);
    EXPECT_EQ(store.Palettes()[0].name, "Bigger");
    EXPECT_EQ(store.Palettes()[0].colours.size(), 41u);

    // No events are processed in this test, so the retry timer cannot have saved anything; it is
    // the reload that writes the waiting changes.
    store.Reload();
    EXPECT_FALSE(store.Unsaved());
    EXPECT_EQ(recorder.notices.size(), 2);
    Store again(Folder());
    EXPECT_EQ(again.Palettes(), store.Palettes());
}

struct FolderCase {
    const char* name;
    const char* xdgDataHome;  // nullptr: unset
    QString expected;
};
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }


class StoreDefaultFolder : public testing::TestWithParam<FolderCase> {};

// XDG_DATA_HOME counts only when it holds an absolute path; unset, empty or relative values fall
// back to .local/share in the home directory. A trailing slash is not doubled.
TEST_P(StoreDefaultFolder, FollowsTheXdgRule)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // qgetenv returns an empty array both for an unset variable and for an empty one, so this flag
    // is needed to restore the right state.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    if (GetParam().xdgDataHome)
        qputenv("XDG_DATA_HOME", GetParam().xdgDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
    // Read while the variable is changed; the check waits until the environment is restored, so
    // other tests do not see this case's value.
    const QString folder = Store::DefaultFolder();
    if (wasSet)
        qputenv("XDG_DATA_HOME", saved);
    else
        qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreDefaultFolder,
    testing::Values(
        FolderCase{"absolute", "/srv/data/", QStringLiteral("/srv/data/huebench")},
        FolderCase{"relative", "data", QDir::homePath() + QStringLiteral("/.local/share/huebench")},
        FolderCase{"empty", "", QDir::homePath() + QStringLiteral("/.local/share/huebench")},
        FolderCase{"unset", nullptr, QDir::homePath() + QStringLiteral("/.local/share/huebench")}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
