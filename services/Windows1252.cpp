#include "services/Windows1252.h"

namespace {

// Bytes 0x80..0x9F: the only ones where code page 1252 differs from Latin-1. The five
// bytes the code page leaves unassigned keep their C1 control code, as Windows maps them.
constexpr char16_t HighControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte <= 0x9F) ? QChar(HighControlRange[byte - 0x80]) : QChar(byte);
    }
    return text;
}

std::optional<char> windows1252Byte(QChar c)
{
    const char16_t code = c.unicode();
    const auto byte = [](int value) { return static_cast<char>(value); };
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return byte(code);
    for (int i = 0; i < 32; ++i) {
        if (HighControlRange[i] == code)
            return byte(0x80 + i);
    }
    return std::nullopt;
}

std::optional<QByteArray> encodeWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const std::optional<char> byte = windows1252Byte(c);
        if (!byte)
            return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}
