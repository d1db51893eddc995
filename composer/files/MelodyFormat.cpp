#include "composer/files/MelodyFormat.h"

#include "composer/model/Bookmarks.h"
#include "composer/model/DurationText.h"
#include "composer/model/ItemList.h"
#include "composer/model/WholeNumber.h"
#include "services/Windows1252.h"

#include <limits>

namespace {

const QString LineBreak = QStringLiteral("\r\n");
constexpr int LowerVoiceBlocks = 3;
constexpr int SlowestTempo = 20;
constexpr int FastestTempo = 250;
constexpr int HighestProgram = 127;
const QStringList BeatCounts = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
    QStringLiteral("8"), QStringLiteral("9")};
const QStringList BeatUnits = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
    QStringLiteral("8"), QStringLiteral("16")};
const QStringList Letters = {QStringLiteral("n"), QStringLiteral("s"), QStringLiteral("t"),
    QStringLiteral("a"), QStringLiteral("p")};
// A line 5 trimmed to more than this many characters holds the metronome's fields as well.
constexpr qsizetype LongestPlainInstrumentLine = 3;

QString paddedNumber(int value)
{
    return u' ' + QString::number(value) + u' ';
}

// Thrown inside the reader at the first damaged line and turned into its result.
struct DamagedLine {
    int line;
};

// Lines end in CR LF, LF or CR; a final break may be missing.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(begin, i - begin));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        begin = i + 1;
    }
    if (begin < text.size())
        lines.append(text.sliced(begin));
    return lines;
}

class LineReader {
public:
    explicit LineReader(QStringList lines) : lines_(std::move(lines)) {}

    bool atEnd() const { return read_ >= lines_.size(); }
    // The number of the line `next` returned last.
    int number() const { return static_cast<int>(read_); }
    // The next line; a line the file does not have is damage.
    QString next()
    {
        if (atEnd())
            throw DamagedLine{number() + 1};
        return lines_[read_++];
    }

private:
    QStringList lines_;
    qsizetype read_ = 0;
};

int numberIn(QStringView text, int lowest, int highest, int line)
{
    const std::optional<int> value = ReadWholeNumber(text.trimmed());
    if (!value || *value < lowest || *value > highest)
        throw DamagedLine{line};
    return *value;
}

// The items of a list line, each of which `valid` must accept.
template <typename Check>
int checkedItemCount(const QString& list, int line, Check valid)
{
    if (!list.isEmpty() && !list.endsWith(u';'))
        throw DamagedLine{line};
    const QStringList items = Items(list);
    for (const QString& item : items) {
        if (!valid(item))
            throw DamagedLine{line};
    }
    return static_cast<int>(items.size());
}

bool isNoteItem(const QString& item)
{
    if (item == u"00" || item == u"0")
        return true;
    const std::optional<int> note = ReadWholeNumber(item);
    return item.size() == 2 && note && *note >= LowestNote && *note <= HighestNote;
}

bool isDurationItem(const QString& item)
{
    const std::optional<double> length = ReadDuration(item);
    return length && *length >= 0;
}

// A voice's three list lines, equally long, each item of its kind.
Voice readVoice(LineReader& reader)
{
    Voice voice;
    voice.NoteString = reader.next();
    const int count = checkedItemCount(voice.NoteString, reader.number(), isNoteItem);
    voice.NoteRitString = reader.next();
    if (checkedItemCount(voice.NoteRitString, reader.number(), isDurationItem) != count)
        throw DamagedLine{reader.number()};
    voice.NoteAtValString = reader.next();
    const auto isLetter = [](const QString& item) { return Letters.contains(item); };
    if (checkedItemCount(voice.NoteAtValString, reader.number(), isLetter) != count)
        throw DamagedLine{reader.number()};
    SplitVoiceStrings(voice);
    return voice;
}

void readInstrumentLine(Melody& melody, const QString& text, int line)
{
    if (text.trimmed().size() <= LongestPlainInstrumentLine) {
        melody.programs[Soprano] = numberIn(text, 0, HighestProgram, line);
        return;
    }
    const QStringList fields = text.split(u';');
    if (fields.size() < 4)
        throw DamagedLine{line};
    melody.programs[Soprano] = numberIn(fields[0], 0, HighestProgram, line);
    // The bar's fields are the texts of the two lists they were chosen from.
    if (!BeatCounts.contains(fields[1]) || !BeatUnits.contains(fields[2]))
        throw DamagedLine{line};
    MelodyMetronome metronome;
    metronome.beats = fields[1].toInt();
    metronome.unit = fields[2].toInt();
    // A start beat beyond the bar could never be chosen and would never click: the bar's first.
    const int startBeat = numberIn(fields[3], 1, std::numeric_limits<int>::max(), line);
    metronome.startBeat = startBeat <= metronome.beats ? startBeat : 1;
    melody.metronome = metronome;
}

// Bookmark items each followed by ";"; stale numbers and names holding the separator are kept as
// they stand. A blank line holds none.
QStringList readBookmarks(const QStringList& fields, int line)
{
    if (!fields.last().trimmed().isEmpty())
        throw DamagedLine{line};
    const QStringList items = fields.first(fields.size() - 1);
    for (const QString& item : items) {
        if (!ParseBookmark(item))
            throw DamagedLine{line};
    }
    return items;
}

// One lower voice's block: its header and three lists. A header naming no lower voice is passed
// over alone.
void readBlock(Melody& melody, LineReader& reader, const QString& header)
{
    const QStringList fields = header.split(u';');
    const std::optional<VoiceIndex> voice = VoiceOfWord(fields[0]);
    if (!voice || *voice == Soprano)
        return;
    if (fields.size() < 2)
        throw DamagedLine{reader.number()};
    melody.programs[*voice] = numberIn(fields[1], 0, HighestProgram, reader.number());
    melody.voices[*voice] = readVoice(reader);
}

// Up to three blocks in any order, the first starting at `header`; lines after them are ignored.
void readLowerVoices(Melody& melody, LineReader& reader, std::optional<QString> header)
{
    for (int block = 0; header && block < LowerVoiceBlocks; ++block) {
        readBlock(melody, reader, *header);
        header.reset();
        if (!reader.atEnd())
            header = reader.next();
    }
}

Melody readMelody(LineReader& reader)
{
    Melody melody;
    melody.voices[Soprano] = readVoice(reader);
    const QString tempo = reader.next();
    melody.tempo = numberIn(tempo, SlowestTempo, FastestTempo, reader.number());
    const QString instrument = reader.next();
    readInstrumentLine(melody, instrument, reader.number());
    std::optional<QString> header;
    if (!reader.atEnd()) {
        const QString line = reader.next();
        const QStringList fields = line.split(u';');
        if (fields.size() == 2) {
            header = line;
        } else {
            melody.bookmarks = readBookmarks(fields, reader.number());
            if (!reader.atEnd())
                header = reader.next();
        }
    }
    readLowerVoices(melody, reader, header);
    return melody;
}

} // namespace

QString BuildBookmarkLine(const QStringList& items)
{
    return JoinItems(items);
}

std::optional<QByteArray> MelodyBytes(const Melody& melody)
{
    const Voice& soprano = melody.voices[Soprano];
    const int sopranoProgram = melody.programs[Soprano].value_or(0);
    QStringList lines = {soprano.NoteString, soprano.NoteRitString, soprano.NoteAtValString,
        paddedNumber(melody.tempo)};
    if (melody.metronome) {
        lines.append(QStringLiteral("%1;%2;%3;%4").arg(sopranoProgram).arg(melody.metronome->beats)
                         .arg(melody.metronome->unit).arg(melody.metronome->startBeat));
    } else {
        lines.append(paddedNumber(sopranoProgram));
    }
    if (!melody.bookmarks.isEmpty())
        lines.append(BuildBookmarkLine(melody.bookmarks));
    for (const VoiceIndex voice : {Contralto, Tenore, Basso}) {
        const Voice& lists = melody.voices[voice];
        if (lists.isEmpty())
            continue;
        lines.append(VoiceWord(voice) + u';' + QString::number(melody.programs[voice].value_or(0)));
        lines << lists.NoteString << lists.NoteRitString << lists.NoteAtValString;
    }
    return encodeWindows1252(lines.join(LineBreak) + LineBreak);
}

MelodyReading ReadMelody(const QByteArray& bytes)
{
    LineReader reader(splitLines(decodeWindows1252(bytes)));
    try {
        return readMelody(reader);
    } catch (const DamagedLine& damage) {
        return MelodyDamage{damage.line};
    }
}
