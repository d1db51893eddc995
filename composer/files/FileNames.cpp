/*
 * Converts between a name's raw bytes and the QString the program keeps. Valid UTF-8 is decoded,
 * and every other byte is kept as a lone low surrogate, so converting back restores exactly the
 * same bytes.
 */
#include "composer/files/FileNames.h"

namespace {

constexpr char16_t KeptByteBase = 0xDC00;
constexpr char16_t FirstKeptByte = KeptByteBase + 0x80;
constexpr char16_t LastKeptByte = KeptByteBase + 0xFF;
constexpr char16_t Replacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when the byte there
// starts none (overlong forms, surrogates and code points above U+10FFFF are not valid).
int sequenceAt(QByteArrayView bytes, qsizetype at, char32_t& code)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // `lowest` and `highest` bound the second byte only, and they rule out overlong forms (E0,
    // F0), surrogates (ED) and code points above U+10FFFF (F4). E9 followed by "A" gives length 3,
    // but the second byte is below 0x80, so the answer is 0 and E9 is kept as U+DCE9.
    int length = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = lead == 0xE0 ? 0xA0 : 0x80;
        highest = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = lead == 0xF0 ? 0x90 : 0x80;
        highest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(1) < lowest || byte(1) > highest)
        return 0;
    // The lead keeps its low 7 - length bits. For C3 A9 that is 0x03, and (0x03 << 6) | 0x29 then
    // gives U+00E9.
    code = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return length;
}

bool isKeptByte(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    // A character in U+DC80..U+DCFF right after a high surrogate is the low half of a real pair,
    // not a kept byte: D800 DC80 is U+10080.
    return c >= FirstKeptByte && c <= LastKeptByte && (i == 0 || !text[i - 1].isHighSurrogate());
}

} // namespace

QString FileNameFromBytes(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t code = 0;
        const int length = sequenceAt(bytes, at, code);
        if (length == 0) {
            // Bytes below 0x80 always decode, so kept characters range only over U+DC80..U+DCFF.
            name += QChar(char16_t(KeptByteBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        name += QString::fromUcs4(&code, 1);
        at += length;
    }
    return name;
}

QByteArray FileNameBytes(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isKeptByte(name, i))
            continue;
        bytes += name.sliced(plainStart, i - plainStart).toUtf8();
        bytes += char(name[i].unicode() - KeptByteBase);
        plainStart = i + 1;
    }
    bytes += name.sliced(plainStart).toUtf8();
    return bytes;
}

QString ShownFileName(QStringView name)
{
    QString shown = name.toString();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isKeptByte(name, i))
            shown[i] = QChar(Replacement);
    }
    return shown;
}
