#include "composer/files/MelodyFormat.h"

#include "support/MelodyFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

namespace {

// One random change of the kinds a damaged or hand-edited file shows.
QByteArray mutated(QByteArray bytes, std::mt19937& random)
{
    const auto pick = [&random](qsizetype below) {
        return below <= 0 ? qsizetype(0) : qsizetype(std::uniform_int_distribution<qsizetype>(0, below - 1)(random));
    };
    QList<QByteArray> lines = bytes.split('\n');
    switch (pick(9)) {
    case 0: // cut short
        bytes.truncate(pick(bytes.size() + 1));
        return bytes;
    case 1: // a flipped bit
        if (!bytes.isEmpty())
            bytes[pick(bytes.size())] ^= static_cast<char>(1 << pick(8));
        return bytes;
    case 2: // the separator or a lone CR dropped in
        bytes.insert(pick(bytes.size() + 1), pick(2) ? '\xf7' : '\r');
        return bytes;
    case 3: // a character of the format in the wrong place
        if (!bytes.isEmpty())
            bytes[pick(bytes.size())] = ";0 9,.\n"[pick(7)];
        return bytes;
    case 4: // a line dropped
        if (!lines.isEmpty())
            lines.removeAt(pick(lines.size()));
        break;
    case 5: // a line doubled
        if (!lines.isEmpty()) {
            const qsizetype at = pick(lines.size());
            lines.insert(at, lines[at]);
        }
        break;
    case 6: // two lines swapped
        if (lines.size() > 1)
            lines.swapItemsAt(pick(lines.size()), pick(lines.size()));
        break;
    case 7: // a line of another file's kind
        if (!lines.isEmpty())
            lines[pick(lines.size())] = QList<QByteArray>{"contralto;16", "basso;x", " 250 ", "16;4;4;1", ";;",
                "1 \xf7 2 \xf7 a;", ""}[pick(7)];
        break;
    default: // an item repeated
        if (!bytes.isEmpty()) {
            const qsizetype at = pick(bytes.size());
            bytes.insert(at, bytes.mid(at, pick(6)));
        }
        return bytes;
    }
    return lines.join('\n');
}

// What writing keeps of a melody: a lower voice without elements gets no block, so its program
// is not written.
Melody asWritten(Melody melody)
{
    for (const VoiceIndex voice : {Contralto, Tenore, Basso}) {
        if (melody.voices[voice].isEmpty())
            melody.programs[voice].reset();
    }
    return melody;
}

TEST(MelodyFuzzTest, MutantsAreReadOrReportedAndWhatIsReadRoundTrips)
{
    std::mt19937 random(20240611);
    int accepted = 0;
    int damaged = 0;
    QList<std::pair<std::string, QByteArray>> seeds;
    for (const char* name : {"four-voices.mel", "soprano-lf.mel", "blocks-any-order.mel"})
        seeds.append({name, MelodyFixture(name)});
    const QDir demos(QCoreApplication::applicationDirPath() + QStringLiteral("/Melodie/Demo"));
    for (const QString& demo : demos.entryList({QStringLiteral("*.mel")}, QDir::Files, QDir::Name)) {
        QFile file(demos.filePath(demo));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        seeds.append({demo.toStdString(), file.readAll()});
    }
    ASSERT_GT(seeds.size(), 3);
    for (const auto& [name, original] : seeds) {
        for (int i = 0; i < 2000; ++i) {
            QByteArray bytes = original;
            for (int changes = 1 + i % 3; changes > 0; --changes)
                bytes = mutated(bytes, random);
            const MelodyReading reading = ReadMelody(bytes);
            if (std::holds_alternative<MelodyDamage>(reading)) {
                EXPECT_GE(std::get<MelodyDamage>(reading).line, 1);
                ++damaged;
                continue;
            }
            ++accepted;
            const Melody& melody = std::get<Melody>(reading);
            const std::optional<QByteArray> written = MelodyBytes(melody);
            ASSERT_TRUE(written) << name << " mutant " << i;
            const MelodyReading again = ReadMelody(*written);
            ASSERT_TRUE(std::holds_alternative<Melody>(again)) << name << " mutant " << i << ": "
                                                               << written->toStdString();
            EXPECT_EQ(std::get<Melody>(again), asWritten(melody)) << name << " mutant " << i;
            EXPECT_EQ(MelodyBytes(std::get<Melody>(again)), written) << name << " mutant " << i;
        }
    }
    // Both outcomes must have been met for the test to mean anything.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(damaged, 100);
}

} // namespace
