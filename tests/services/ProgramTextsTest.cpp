#include "services/ProgramTexts.h"

#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A synthesizer that opens on no sound card and says which outputs it tried.
class SilentDevices : public MidiRecorder {
public:
    using MidiRecorder::MidiRecorder;
    Opened open(int id) override
    {
        Opened opened = MidiRecorder::open(id);
        opened.silentAfterTrying = QStringLiteral("PulseAudio, ALSA");
        return opened;
    }
};

struct TextCase {
    bool englishTable;
    // in the notice of a silent output
    const char* silentWords;
    const char* triedWords;
    const char* line5;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << (c.englishTable ? "English" : "Italian");
}

class ProgramTextsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ProgramTextsTest, TheProgramsOwnTextsFollowTheTableInUse)
{
    const TextCase c = GetParam();
    TestContext t;
    t.state.language.EnglishTable = c.englishTable;
    // The note names are a choice apart and never pick the language.
    t.state.language.EnglishNoteNames = !c.englishTable;
    SilentDevices devices(t.clock);
    MidiOut midi(t.state.midi, t.state.language, t.dialogs, devices);

    ASSERT_TRUE(midi.OpenMidiOut(-1));

    ASSERT_EQ(t.dialogs.messages().size(), 1);
    const QString notice = t.dialogs.messages()[0];
    EXPECT_TRUE(notice.contains(QString::fromUtf8(c.silentWords))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QString::fromUtf8(c.triedWords))) << notice.toStdString();
    EXPECT_EQ(FileLineText(t.state.language, 5), QString::fromLatin1(c.line5));
}

INSTANTIATE_TEST_SUITE_P(Tables, ProgramTextsTest,
    ::testing::Values(TextCase{false, "il programma funziona senza suono", "(provate: PulseAudio, ALSA)", "riga 5"},
        TextCase{true, "the program runs silently", "(tried PulseAudio, ALSA)", "line 5"}));

} // namespace
