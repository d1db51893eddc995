/*
 * Stands in for the composer behind the instrument chooser. It stores the voice, the four voices'
 * programs and each program and voice click it receives. Its play button simulates playback that
 * ticks virtual time and pumps events, so a second click made from inside those events can stop
 * it.
 */
#pragma once

#include "dialogs/ChooserHosts.h"
#include "dialogs/frmStrum.h"
#include "support/TestContext.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The composer as far as the chooser sees it: it keeps what it is told and plays a melody
// of `playLength` seconds in ticks that let events run.
struct FakeComposer : ComposerForChooser {
    explicit FakeComposer(TestContext& t) : t(t) {}

    QString NoteAtValString() const override { return letters; }
    QString VoceAtt() const override { return voice; }
    void setVoceAtt(const QString& word) override { voice = word; }
    int StrumS() const override { return programs[0]; }
    int StrumC() const override { return programs[1]; }
    int StrumT() const override { return programs[2]; }
    int StrumB() const override { return programs[3]; }
    // Only voice index 1 has a caption; every other index gets an empty string.
    QString VoceAttivaCaption(int index) const override { return index == 1 ? secondVoiceLetter : QString(); }

    void SceltaStrum(int program) override
    {
        chosen.push_back(program);
        // The names are listed in the same order as programs[0..3], which StrumS to StrumB read. A
        // program chosen under any other voice name is still recorded in `chosen` but sets no
        // program.
        const int index = QStringList{"soprano", "contralto", "tenore", "basso"}.indexOf(voice);
        if (index >= 0)
            programs[index] = program;
    }
    void VoceAttiva_Click(int index) override { voicesClicked.push_back(index); }
    void cmdPlay_Click() override
    {
        ++playCalls;
        // Reached from a click nested inside the pumping loop below. It clears the flag, so the
        // outer loop stops at its next check.
        if (playing) {
            playing = false;
            return;
        }
        playing = true;
        const double end = t.clock.now() + playLength;
        // With playLength 2.0 and 0.1-second sleeps, this runs about 20 rounds unless stopped
        // earlier.
        while (playing && t.clock.now() < end) {
            t.clock.sleepFor(0.1);
            t.clock.pumpEvents();
        }
        playing = false;
        // The chooser hears that playback ended only when it is both open and attached.
        if (t.state.windows.InstrumentChooserOpen && chooser)
            chooser->ShowPlaybackEnded();
    }

    TestContext& t;
    QString letters;
    QString voice = "soprano";
    std::array<int, 4> programs{};
    QString secondVoiceLetter = "C";
    double playLength = 2.0;
    frmStrum* chooser = nullptr;

    bool playing = false;
    int playCalls = 0;
    std::vector<int> chosen;
    std::vector<int> voicesClicked;
};
