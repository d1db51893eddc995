/*
 * Runs the program's Main with a TestContext and a LockFileInstance in a temporary runtime folder,
 * then checks what startup leaves. It checks the table and help chosen by the Language setting,
 * the settings written on a first start, and the message and null window of a second copy. It also
 * checks recovery from a stale lock. A last test runs the built executable as separate processes,
 * with its config and runtime folders inside a temporary home.
 */
#include "app/Startup.h"
#include "platform/desktop/LockFileInstance.h"
#include "reading/TRmainF.h"
#include "support/BoxButtons.h"
#include "support/TestContext.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct StartupTest : ::testing::Test {
    TestContext t;
    QTemporaryDir runtime;
    // Declared after runtime, so the lock folder exists before the instance is built and outlives
    // it.
    LockFileInstance instance{runtime.path()};
};

struct LanguageCase {
    const char* stored; // nullptr: no value
    bool english;
    const char* table;
    const char* help;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << (c.stored ? '"' + std::string(c.stored) + '"' : std::string("no value"));
}

class StartupLanguageTest : public StartupTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StartupLanguageTest, LanguageValueChoosesTableHelpAndNoteNames)
{
    const LanguageCase c = GetParam();
    if (c.stored)
        t.writeSettings({{"Language", c.stored}, {"TrLastS", "43;53;0;30;n"}});
    else
        t.writeSettings({{"TrLastS", "43;53;0;30;n"}});

    const auto window = Main(t.ctx, instance);

    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(t.state.language.EnglishNoteNames, c.english);
    EXPECT_EQ(t.state.language.LanguageFilePath, t.ctx.programFolder + c.table);
    EXPECT_EQ(t.state.language.HelpFile, t.ctx.programFolder + c.help);
    EXPECT_EQ(BoxButtons(), c.english ? QStringLiteral("Yes|No|OK|Cancel") : QStringLiteral("Sì|No|OK|Annulla"));
    EXPECT_EQ(t.state.folders.SoundFolder, t.ctx.programFolder + "note/");
    // Only a missing Language value raises a box, the read error with code 2 for a key not found.
    // An empty value is read silently.
    const QStringList expectedBoxes = c.stored ? QStringList() : QStringList("Error2 Querying key: 2");
    EXPECT_EQ(t.dialogs.messages(), expectedBoxes);
}

// Only the exact lowercase "en" picks English. Upper case, a trailing space, a longer word, an
// empty string and no value all fall back to Italian.
INSTANTIATE_TEST_SUITE_P(Values, StartupLanguageTest,
    ::testing::Values(LanguageCase{"en", true, "langen.csv", "varimboen.html"},
        LanguageCase{"it", false, "langit.csv", "varimbo.html"},
        LanguageCase{"EN", false, "langit.csv", "varimbo.html"},
        LanguageCase{"en ", false, "langit.csv", "varimbo.html"},
        LanguageCase{"english", false, "langit.csv", "varimbo.html"},
        LanguageCase{"", false, "langit.csv", "varimbo.html"},
        LanguageCase{nullptr, false, "langit.csv", "varimbo.html"}));

TEST_F(StartupTest, FirstStartWritesTheDefaultSettings)
{
    ASSERT_FALSE(QFile::exists(t.settingsPath()));

    const auto window = Main(t.ctx, instance);

    ASSERT_NE(window, nullptr);
    // With no settings file yet, the program writes the defaults and shows nothing, not even the
    // read error.
    EXPECT_TRUE(t.dialogs.shown().empty());
    QSettings written(t.settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(written.value("Language").toString(), "it");
    EXPECT_EQ(written.value("TrLastS").toString(), "43;53;0;30;n");
    EXPECT_EQ(written.value("IntoLastS").toString(), "24;36;69;0;False;0");
    EXPECT_EQ(written.value("LastDir").toString(), t.ctx.programFolder + "Melodie/Demo/");
    EXPECT_EQ(t.state.language.LanguageFilePath, t.ctx.programFolder + "langit.csv");
}

TEST_F(StartupTest, SecondCopyShowsTheMessageAndLeavesTheFirstAlone)
{
    t.writeSettings({{"Language", "en"}, {"TrLastS", "43;53;0;30;n"}});
    const auto first = Main(t.ctx, instance);
    ASSERT_NE(first, nullptr);

    // A separate context that shares the runtime folder, so both instances contend for one lock
    // file.
    TestContext other;
    LockFileInstance secondInstance(runtime.path());
    const auto second = Main(other.ctx, secondInstance);

    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(other.dialogs.messages(), QStringList("The program is already running !!!"));
    EXPECT_TRUE(other.state.language.LanguageFilePath.isEmpty());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(t.dialogs.shown().empty());
}

// The pid of a process that has ended.
qint64 deadProcessId()
{
    QProcess gone;
    gone.start("true", {});
    gone.waitForFinished();
    // Once a QProcess has finished it reports pid 0, so the fallback number is what this usually
    // returns.
    return gone.processId() ? gone.processId() : 999999;
}

TEST_F(StartupTest, LockLeftByACrashedCopyDoesNotBlockANewStart)
{
    QFile stale(runtime.path() + "/varimbo.lock");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // Writes a lock in QLockFile's layout (pid, application name, host) naming a process that has
    // ended, so the lock reads as stale.
    stale.write(QByteArray::number(deadProcessId()) + "\nvarimbo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    const auto window = Main(t.ctx, instance);

    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

// The built program itself: a second copy does not take over, and a copy that dies
// leaves no lock that blocks the next start.
TEST(ProgramInstances, SecondRealCopyWaitsOnItsMessageWhileTheFirstRuns)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings and the lock go into the temporary home, and the lock lands at its top as
    // varimbo.lock. Offscreen lets the program run without a display.
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString lockPath = home.path() + "/varimbo.lock";
    auto start = [&](QProcess& p) {
        p.setProcessEnvironment(env);
        p.start(PROGRAM_EXE, {});
        return p.waitForStarted();
    };
    auto lockOwner = [&] {
        QFile f(lockPath);
        // The lock file's first line is the owner's pid; this reads 0 while the file is missing.
        return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed().toLongLong() : 0;
    };
    auto waitForLockOwner = [&](qint64 pid) {
        // Polls up to 100 times, 50 ms apart, about five seconds in all, until the lock names the
        // process.
        for (int i = 0; i < 100 && lockOwner() != pid; ++i)
            QThread::msleep(50);
        return lockOwner() == pid;
    };

    QProcess first;
    ASSERT_TRUE(start(first));
    ASSERT_TRUE(waitForLockOwner(first.processId()));

    QProcess second;
    ASSERT_TRUE(start(second));
    EXPECT_FALSE(second.waitForFinished(1000)); // its box waits for OK
    EXPECT_EQ(lockOwner(), first.processId());
    EXPECT_EQ(first.state(), QProcess::Running);
    second.kill();
    second.waitForFinished();

    first.kill(); // a crash: the lock file stays behind
    first.waitForFinished();
    ASSERT_TRUE(QFile::exists(lockPath));

    QProcess third;
    ASSERT_TRUE(start(third));
    // The third copy owning the lock shows that the stale lock, left by a dead pid, was taken
    // over.
    EXPECT_TRUE(waitForLockOwner(third.processId()));
    EXPECT_EQ(third.state(), QProcess::Running);
    third.kill();
    third.waitForFinished();
}

} // namespace
