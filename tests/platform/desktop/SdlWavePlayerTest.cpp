/*
 * Checks what SdlWavePlayer::play returns and how often it raises an alert, for each kind of file
 * under each play flag. It also checks that sounds play one after another, that the SDL mixer
 * device closes by itself once nothing plays and reopens for the next sound, that SIGTERM and
 * SIGINT keep their default handlers after a sound, and that an audio driver that cannot open
 * gives silence. Each test builds its own player, whose alert callback counts into the fixture's
 * alerts, and pathOf turns a File into a path.
 */
#include "platform/desktop/SdlWavePlayer.h"

#include "support/TestContext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ostream>

namespace {

using Outcome = WavePlayer::Outcome;

// PrintTo indexes its names array with int(file), so this order must match that array's order.
enum class File { Missing, NotASound, RightAnswer, WrongAnswer };

// One table row: the flags passed to play, the outcome expected, and how many times the alert
// callback must run.
struct WaveCase {
    File file;
    int flags;
    Outcome outcome;
    int alerts;
};

void PrintTo(const WaveCase& c, std::ostream* os)
{
    // Entries follow File's order: Missing, NotASound, RightAnswer, WrongAnswer.
    static const char* const names[] = {"missing", "not a sound", "rok", "rko"};
    *os << names[int(c.file)] << " flags " << std::hex << c.flags;
}

class WavePlayerTest : public ::testing::TestWithParam<WaveCase> {
protected:
    QString pathOf(File file)
    {
        switch (file) {
        case File::Missing:
            return folder.filePath("gone.wav");
        // Writes plain text under a .wav name, so the player finds a file that exists but cannot
        // be decoded.
        case File::NotASound: {
            QFile text(folder.filePath("text.wav"));
            text.open(QIODevice::WriteOnly);
            text.write("this is no wave file");
            return text.fileName();
        }
        case File::RightAnswer:
            return t.ctx.programPath("note/rok.wav");
        case File::WrongAnswer:
            return t.ctx.programPath("note/rko.wav");
        }
        // Reached only if file holds a value outside the four enumerators.
        return {};
    }

    TestContext t;
    // Each fixture gets a fresh temporary folder, so "gone.wav" never exists and "text.wav" is
    // written anew.
    QTemporaryDir folder;
    int alerts = 0;
};

TEST_P(WavePlayerTest, FlagsDecideWhatAnUnplayableFileGives)
{
    const WaveCase c = GetParam();
    SdlWavePlayer player([this] { ++alerts; });

    EXPECT_EQ(player.play(pathOf(c.file), c.flags), c.outcome);
    EXPECT_EQ(alerts, c.alerts);
}

// For a missing or undecodable file, AnswerSound gives DefaultSound with one alert, while
// NoteSound gives Silent with none. Either real sound plays with no alert.
INSTANTIATE_TEST_SUITE_P(Files, WavePlayerTest,
    ::testing::Values(WaveCase{File::Missing, WavePlayer::AnswerSound, Outcome::DefaultSound, 1},
        WaveCase{File::Missing, WavePlayer::NoteSound, Outcome::Silent, 0},
        WaveCase{File::NotASound, WavePlayer::AnswerSound, Outcome::DefaultSound, 1},
        WaveCase{File::NotASound, WavePlayer::NoteSound, Outcome::Silent, 0},
        WaveCase{File::RightAnswer, WavePlayer::AnswerSound, Outcome::Played, 0},
        WaveCase{File::WrongAnswer, WavePlayer::NoteSound, Outcome::Played, 0}));

TEST_F(WavePlayerTest, SoundsFollowOneAnother)
{
    SdlWavePlayer player([this] { ++alerts; });

    EXPECT_EQ(player.play(pathOf(File::RightAnswer), WavePlayer::AnswerSound), Outcome::Played);
    EXPECT_EQ(player.play(pathOf(File::WrongAnswer), WavePlayer::AnswerSound), Outcome::Played);
    EXPECT_EQ(player.play(pathOf(File::RightAnswer), WavePlayer::NoteSound), Outcome::Played);
    EXPECT_EQ(alerts, 0);
}

// Mix_QuerySpec returns zero while the mixer has no audio device open.
bool deviceOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// An open device keeps the sound server busy with silence; it opens again for the next sound.
TEST_F(WavePlayerTest, TheDeviceClosesOnceNoSoundPlaysAndOpensForTheNext)
{
    SdlWavePlayer player([this] { ++alerts; }, 10);

    ASSERT_EQ(player.play(pathOf(File::RightAnswer), WavePlayer::AnswerSound), Outcome::Played);
    EXPECT_TRUE(deviceOpen());
    // qWaitFor processes events and polls, for at most 20000 ms, until the device reports closed.
    EXPECT_TRUE(QTest::qWaitFor([] { return !deviceOpen(); }, 20000));

    EXPECT_EQ(player.play(pathOf(File::WrongAnswer), WavePlayer::AnswerSound), Outcome::Played);
    EXPECT_TRUE(deviceOpen());
    EXPECT_EQ(alerts, 0);
}

// A session that ends, or `kill`, must end the program; SDL would turn the signal into an
// event that nobody reads.
TEST_F(WavePlayerTest, TheTerminationSignalsStayTheProgramsOwn)
{
    SdlWavePlayer player([this] { ++alerts; });
    ASSERT_EQ(player.play(pathOf(File::RightAnswer), WavePlayer::AnswerSound), Outcome::Played);

    for (int signal : {SIGTERM, SIGINT}) {
        // Passing a null new action only reads the current handler; it changes nothing.
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST_F(WavePlayerTest, NoAudioDeviceIsSilent)
{
    // The old value is kept and written back after both plays. It must be set before the player is
    // built, because that is when the driver is chosen.
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    SdlWavePlayer player([this] { ++alerts; });

    // Both plays must be Silent with no alert: a device that fails to open neither falls back to
    // the default sound nor alerts, even on the second try.
    const Outcome first = player.play(pathOf(File::RightAnswer), WavePlayer::AnswerSound);
    const Outcome again = player.play(pathOf(File::WrongAnswer), WavePlayer::AnswerSound);
    setenv("SDL_AUDIODRIVER", driver.constData(), 1);

    EXPECT_EQ(first, Outcome::Silent);
    EXPECT_EQ(again, Outcome::Silent);
    EXPECT_EQ(alerts, 0);
}

} // namespace
