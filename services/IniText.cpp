#include "services/IniText.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace ini_text {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octalValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One logical line: a section header or a name=value entry. A quoted value may run over
// several lines of the file; an unquoted ';' starts a comment that ends the line.
struct Line {
    qsizetype begin; // its first byte that is not blank
    qsizetype end;   // just after its last byte, before the comment or line break
    qsizetype equals; // its first '=' outside quotes, or -1
};

std::vector<Line> SplitLines(const QByteArray& text)
{
    std::vector<Line> lines;
    const qsizetype size = text.size();
    qsizetype i = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        while (i < size && (isBlank(text[i]) || isLineEnd(text[i])))
            ++i;
        if (i == size)
            return lines;
        Line line{i, i, -1};
        bool quoted = false;
        while (i < size && (quoted || !(isLineEnd(text[i]) || text[i] == ';'))) {
            const char c = text[i++];
            if (c == '"') {
                quoted = !quoted;
            } else if (c == '=' && !quoted && line.equals < 0) {
                line.equals = i - 1;
            } else if (c == '\\' && i < size) {
                // The escaped byte belongs to the line, a line break too (both bytes of a pair).
                const char escaped = text[i++];
                if (isLineEnd(escaped) && i < size && isLineEnd(text[i]) && text[i] != escaped)
                    ++i;
            }
        }
        line.end = i;
        while (i < size && !isLineEnd(text[i]))
            ++i;
        if (line.end > line.begin)
            lines.push_back(line);
    }
}

bool IsSection(const QByteArray& text, const Line& line)
{
    return text[line.begin] == '[';
}

// The section's name, or nothing when its "]" is missing.
std::optional<QByteArray> SectionName(const QByteArray& text, const Line& line)
{
    const qsizetype close = text.indexOf(']', line.begin);
    if (close < 0 || close >= line.end)
        return std::nullopt;
    return text.mid(line.begin + 1, close - line.begin - 1).trimmed();
}

bool IsGeneral(const QByteArray& sectionName)
{
    return sectionName.compare("general", Qt::CaseInsensitive) == 0;
}

// Names keep letters, digits and "_-." as they are; "/" is written "\", any other character
// as %XX or %UXXXX.
QString DecodedName(QByteArrayView raw)
{
    const QString text = QString::fromUtf8(raw);
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            name += u'/';
            continue;
        }
        if (c == u'%') {
            const qsizetype first = i + 1 < text.size() && text[i + 1] == u'U' ? i + 2 : i + 1;
            const qsizetype digits = first == i + 2 ? 4 : 2;
            bool ok = false;
            const ushort code = first + digits <= text.size() ? text.mid(first, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                name += QChar(code);
                i = first + digits - 1;
                continue;
            }
        }
        name += c;
    }
    return name;
}

QString EntryName(const QByteArray& text, const Line& line)
{
    qsizetype end = line.equals;
    while (end > line.begin && isBlank(text[end - 1]))
        --end;
    return DecodedName(QByteArrayView(text).sliced(line.begin, end - line.begin));
}

QByteArray EncodedName(const QString& name)
{
    QByteArray raw;
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code == '/')
            raw += '\\';
        else if ((code < 0x80 && c.isLetterOrNumber()) || code == '_' || code == '-' || code == '.')
            raw += char(code);
        else if (code <= 0xFF)
            raw += '%' + QByteArray::number(code, 16).toUpper().rightJustified(2, '0');
        else
            raw += "%U" + QByteArray::number(code, 16).toUpper().rightJustified(4, '0');
    }
    return raw;
}

constexpr char NamedEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
    {'v', '\v'}, {'"', '"'}, {'?', '?'}, {'\'', '\''}, {'\\', '\\'}};

// A value's text: blanks around it dropped, quotes and backslash escapes undone; unquoted
// commas part the items of a list.
QString DecodedValue(QByteArrayView raw)
{
    const qsizetype size = raw.size();
    QStringList items;
    QString item;
    bool itemQuoted = false;
    bool inQuotes = false;
    // Blanks at the item's end are dropped, but not those an escape or a quote gave.
    qsizetype keep = 0;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < size && isBlank(raw[i]))
            ++i;
    };
    const auto endItem = [&] {
        if (!itemQuoted)
            while (item.size() > keep && (item.back() == u' ' || item.back() == u'\t'))
                item.chop(1);
        items << item;
        item.clear();
        itemQuoted = false;
        keep = 0;
    };
    skipBlanks();
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i == size)
                break;
            const char escaped = raw[i++];
            bool named = false;
            for (const auto& escape : NamedEscapes)
                if (escaped == escape[0]) {
                    item += QLatin1Char(escape[1]);
                    named = true;
                }
            if (!named && (escaped == 'x' || octalValue(escaped) >= 0)) {
                const bool hex = escaped == 'x';
                char16_t code = hex ? 0 : char16_t(octalValue(escaped));
                bool any = !hex;
                for (int digit; i < size && (digit = hex ? hexValue(raw[i]) : octalValue(raw[i])) >= 0; ++i) {
                    code = char16_t(code * (hex ? 16 : 8) + digit);
                    any = true;
                }
                if (any)
                    item += QChar(code);
            } else if (!named && isLineEnd(escaped) && i < size && isLineEnd(raw[i]) && raw[i] != escaped) {
                ++i;
            }
            keep = item.size();
        } else if (c == '"') {
            ++i;
            itemQuoted = true;
            inQuotes = !inQuotes;
            keep = item.size();
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            ++i;
            endItem();
            skipBlanks();
        } else {
            qsizetype run = i + 1;
            while (run < size && raw[run] != '\\' && raw[run] != '"' && raw[run] != ',')
                ++run;
            item += QString::fromUtf8(raw.sliced(i, run - i));
            i = run;
        }
    }
    endItem();
    const QString text = items.join(QLatin1Char(','));
    if (items.size() > 1 || !text.startsWith(u'@'))
        return text;
    // Texts that begin with "@" are written with a second one; "@" alone marks other kinds of value.
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text == QLatin1String("@Invalid()"))
        return {};
    for (const QLatin1String wrapped : {QLatin1String("@ByteArray("), QLatin1String("@String(")})
        if (text.startsWith(wrapped) && text.endsWith(u')'))
            return text.mid(wrapped.size(), text.size() - wrapped.size() - 1);
    return text;
}

bool isLoneSurrogate(const QString& text, qsizetype i)
{
    if (text[i].isHighSurrogate())
        return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    if (text[i].isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

QByteArray EncodedValue(const QString& value)
{
    QByteArray raw;
    QString plain;
    bool quote = false;
    // After a numeric escape a hex digit would be read as part of it, so it is escaped too.
    bool escapeHexDigit = false;
    const auto escape = [&](const QByteArray& escaped) {
        raw += plain.toUtf8();
        plain.clear();
        raw += escaped;
    };
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t code = c.unicode();
        if (code == ';' || code == ',' || code == '=')
            quote = true;
        if (escapeHexDigit && code < 0x80 && hexValue(code) >= 0) {
            escape("\\x" + QByteArray::number(code, 16));
            continue;
        }
        escapeHexDigit = false;
        const auto named = std::find_if(std::begin(NamedEscapes), std::end(NamedEscapes),
            [code](const auto& e) { return e[1] == code && e[0] != '?' && e[0] != '\''; });
        if (named != std::end(NamedEscapes)) {
            escape(QByteArray("\\") + (*named)[0]);
        } else if (code < 0x20) {
            escape(code == 0 ? QByteArray("\\0") : "\\x" + QByteArray::number(code, 16));
            escapeHexDigit = true;
        } else if (isLoneSurrogate(text, i)) {
            // UTF-8 cannot carry it (a folder name keeps a byte that is no UTF-8 so): the
            // escape brings the very code back.
            escape("\\x" + QByteArray::number(code, 16));
            escapeHexDigit = true;
        } else {
            plain += c;
        }
    }
    raw += plain.toUtf8();
    if (quote || raw.startsWith(' ') || raw.endsWith(' '))
        raw = '"' + raw + '"';
    return raw;
}

// Just after the line break that ends this line, or the text's end.
qsizetype NextLineStart(const QByteArray& text, const Line& line)
{
    qsizetype i = line.end;
    while (i < text.size() && !isLineEnd(text[i]))
        ++i;
    if (i < text.size())
        i += text.mid(i, 2) == "\r\n" ? 2 : 1;
    return i;
}

} // namespace

std::optional<QMap<QString, QString>> ReadGeneralValues(const QByteArray& text)
{
    QMap<QString, QString> values;
    bool general = true;
    for (const Line& line : SplitLines(text)) {
        if (IsSection(text, line)) {
            const auto name = SectionName(text, line);
            if (!name)
                return std::nullopt;
            general = IsGeneral(*name);
            continue;
        }
        if (line.equals < 0)
            return std::nullopt;
        if (!general)
            continue;
        values.insert(EntryName(text, line), DecodedValue(QByteArrayView(text).sliced(line.equals + 1, line.end - line.equals - 1)));
    }
    return values;
}

QByteArray WithGeneralValue(const QByteArray& text, const QString& name, const QString& value)
{
    const QByteArray entry = EncodedName(name) + '=' + EncodedValue(value);
    bool general = true;
    // Where a new entry goes: after the last entry or the header of the general section.
    qsizetype insertAt = -1;
    for (const Line& line : SplitLines(text)) {
        if (IsSection(text, line)) {
            general = IsGeneral(SectionName(text, line).value_or(QByteArray()));
            if (general && insertAt < 0)
                insertAt = NextLineStart(text, line);
            continue;
        }
        if (!general || line.equals < 0)
            continue;
        if (EntryName(text, line) == name) {
            qsizetype end = line.end;
            while (isBlank(text[end - 1]))
                --end;
            return text.left(line.begin) + entry + text.mid(end);
        }
        insertAt = NextLineStart(text, line);
    }
    if (insertAt < 0)
        return "[General]\n" + entry + '\n' + (text.isEmpty() ? QByteArray() : '\n' + text);
    const bool needsBreak = insertAt > 0 && !isLineEnd(text[insertAt - 1]);
    return text.left(insertAt) + (needsBreak ? "\n" : "") + entry + '\n' + text.mid(insertAt);
}

} // namespace ini_text
