/*
 * Checks that file names read as raw bytes survive the trip into a QString and back.
 * FileNameFromBytes must keep every byte, even bytes that are not valid UTF-8, so that
 * FileNameBytes gives the same bytes again. ShownFileName shows each such byte as U+FFFD. Typed
 * text joined to a decoded name keeps its own UTF-8 bytes.
 */
#include "composer/files/FileNames.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The character ShownFileName puts in place of each byte it cannot show.
const QString Replacement = QString(QChar(0xFFFD));

TEST(FileNamesTest, EveryNameComesBackAsTheBytesItWas)
{
    const struct {
        QByteArray bytes;
        const char* shown;
    } cases[] = {
        {"tema.mel", "tema.mel"},
        {"caf\xc3\xa9.mel", "café.mel"},             // UTF-8
        {"caf\xe9.mel", "caf\xef\xbf\xbd.mel"},      // Latin-1
        {"\xe0\xe8\xec", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xf0\x9f\x8e\xb5\xff", "\xf0\x9f\x8e\xb5\xef\xbf\xbd"}, // a valid pair, then a bad byte
        {"\xe2\x82", "\xef\xbf\xbd\xef\xbf\xbd"},     // cut short
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},     // overlong "/"
        {"\xed\xb3\xa9", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // an encoded surrogate
        {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // above U+10FFFF
        {"/home/pupil/vecchi\xe0/caf\xe9.mel", "/home/pupil/vecchi\xef\xbf\xbd/caf\xef\xbf\xbd.mel"},
    };
    // Each row is checked both ways, and the failure is labelled with the bytes in hex.
    for (const auto& c : cases) {
        const QString name = FileNameFromBytes(c.bytes);
        EXPECT_EQ(FileNameBytes(name), c.bytes) << c.bytes.toHex().toStdString();
        EXPECT_EQ(ShownFileName(name), QString::fromUtf8(c.shown)) << c.bytes.toHex().toStdString();
    }

    // Bytes 1 to 255, with byte zero left out.
    QByteArray everyByte;
    for (int byte = 1; byte < 256; ++byte)
        everyByte += char(byte);
    EXPECT_EQ(FileNameBytes(FileNameFromBytes(everyByte)), everyByte);
    // The run is repeated twice in a row, so each byte is also checked when it follows the whole
    // set.
    EXPECT_EQ(FileNameBytes(FileNameFromBytes(everyByte + everyByte)), everyByte + everyByte);
}

TEST(FileNamesTest, NamesTypedOrJoinedKeepTheirBytes)
{
    const QString folder = FileNameFromBytes("/home/vecchi\xe0/");
    EXPECT_EQ(FileNameBytes(folder + QStringLiteral("nuova") + u'/'), QByteArray("/home/vecchi\xe0/nuova/"));
    // The folder's undecodable byte stays raw while the typed "è" is written as its UTF-8 bytes,
    // so one path can mix both.
    EXPECT_EQ(FileNameBytes(folder + QString::fromUtf8("è")), QByteArray("/home/vecchi\xe0/\xc3\xa8"));
    EXPECT_EQ(ShownFileName(folder + QString::fromUtf8("è")), "/home/vecchi" + Replacement + QString::fromUtf8("/è"));
    EXPECT_EQ(FileNameBytes(QString::fromUtf8("😀")), QByteArray("\xf0\x9f\x98\x80"));
}

} // namespace
