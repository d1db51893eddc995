/*
 * Checks the demo melodies installed in "Melodie/Demo" beside the test binary. Each must read as a
 * whole Melody, and MelodyBytes must write it back byte for byte under the number locale that its
 * own durations use. The chorale's four voices must last the same number of ticks, and together
 * the demos must hold every feature that the last test lists.
 */
#include "composer/files/MelodyFormat.h"

#include "composer/model/DurationText.h"
#include "music/Ticks.h"
#include "support/ScopedNumberLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString demoFolder()
{
    // The path is relative to the running binary, so without the installed demos no names are
    // found and the first test's count check fails.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Melodie/Demo/");
}

QStringList demoNames()
{
    return QDir(demoFolder()).entryList({QStringLiteral("*.mel")}, QDir::Files, QDir::Name);
}

QByteArray bytesOf(const QString& name)
{
    QFile file(demoFolder() + name);
    // An unreadable file gives empty bytes rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::int64_t voiceTicks(const Voice& voice)
{
    const std::vector<double> durations = VoiceDurations(voice);
    // Each voice is measured by TicksUpToNote at its last index, and the chorale test compares
    // these values across voices.
    return TicksUpToNote(durations, int(durations.size()) - 1);
}

TEST(DemoMelodies, EachIsWholeAndJustAsTheComposerWritesIt)
{
    const QStringList names = demoNames();
    EXPECT_GE(names.size(), 4);
    bool comma = false;
    bool point = false;
    for (const QString& name : names) {
        const QByteArray bytes = bytesOf(name);
        const MelodyReading reading = ReadMelody(bytes);
        ASSERT_TRUE(std::holds_alternative<Melody>(reading)) << name.toStdString();
        // Written under the number format of its own durations.
        const bool usesComma = bytes.contains(',');
        comma = comma || usesComma;
        point = point || bytes.contains('.');
        // The locale is set for this file only, so a comma file and a point file can each be
        // written back under the format they were read in.
        const ScopedNumberLocale locale(usesComma ? CommaLocale() : PointLocale());
        EXPECT_EQ(MelodyBytes(std::get<Melody>(reading)), bytes) << name.toStdString();
    }
    // The demos must cover both number formats between them.
    EXPECT_TRUE(comma && point);
}

TEST(DemoMelodies, TheChoralesFourVoicesEndTogether)
{
    const MelodyReading reading = ReadMelody(bytesOf(QStringLiteral("Corale Old Hundredth.mel")));
    ASSERT_TRUE(std::holds_alternative<Melody>(reading));
    const Melody& chorale = std::get<Melody>(reading);
    const std::int64_t soprano = voiceTicks(chorale.voices[Soprano]);
    EXPECT_GT(soprano, 0);
    // Contralto, tenor and bass are each compared with the soprano's length.
    for (const VoiceIndex voice : {Contralto, Tenore, Basso})
        EXPECT_EQ(voiceTicks(chorale.voices[voice]), soprano) << voice;
}

TEST(DemoMelodies, BetweenThemTheyShowWhatAMelodyFileCanHold)
{
    QStringList letters;
    // Each flag becomes true once any demo shows the feature.
    bool rests = false, bookmarks = false, metronome = false, plain = false, fourVoices = false, triplets = false;
    for (const QString& name : demoNames()) {
        // A demo that failed to read makes std::get throw here; the first test reports which file
        // it was.
        const Melody melody = std::get<Melody>(ReadMelody(bytesOf(name)));
        bookmarks = bookmarks || !melody.bookmarks.isEmpty();
        metronome = metronome || melody.metronome.has_value();
        // At least one demo must have no metronome.
        plain = plain || !melody.metronome;
        // At least one demo must have no empty voice.
        fourVoices = fourVoices || std::ranges::none_of(melody.voices, &Voice::isEmpty);
        for (const Voice& voice : melody.voices) {
            letters += voice.NoteAtValString.split(u';', Qt::SkipEmptyParts);
            // A rest shows up as "00;" in a voice's note string.
            rests = rests || voice.NoteString.contains(QStringLiteral("00;"));
            for (const double length : VoiceDurations(voice))
                triplets = triplets || IsTripletDuration(length);
        }
    }
    for (const char* letter : {"n", "s", "t", "a", "p"})
        EXPECT_TRUE(letters.contains(letter)) << letter;
    EXPECT_TRUE(rests && bookmarks && metronome && plain && fourVoices && triplets);
}

} // namespace
