/*
 * Checks the two ways a FileError becomes a message. The plain form is the error's number, a CRLF
 * and the system's text. The floppy form starts with "Errore: " and turns full-disk and
 * missing-disk errors into fixed codes, shown with texts from MessageTexts.
 */
#include "composer/files/FileErrorText.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(FileErrorText, NumberLineBreakDescription)
{
    EXPECT_EQ(FileErrorText(FileErrorOf(ENOENT)), "2\r\n" + FileErrorOf(ENOENT).text);
}

TEST(FileErrorText, FloppyErrorsTellAFullDiskAndAMissingOneApart)
{
    MessageTexts texts;
    texts.MsgDiskFull = "Disco pieno";
    texts.MsgDiskNotReady = "Unità non pronta";
    const struct {
        int error;
        QString shown;
    } cases[] = {
        {ENOSPC, "Errore: 61\r\n\r\nDisco pieno"},
        {EDQUOT, "Errore: 61\r\n\r\nDisco pieno"},
        {ENOMEDIUM, "Errore: 71\r\n\r\nUnità non pronta"},
        {ENODEV, "Errore: 71\r\n\r\nUnità non pronta"},
        {ENXIO, "Errore: 71\r\n\r\nUnità non pronta"},
        {EROFS, "Errore: 30\r\n\r\n" + FileErrorOf(EROFS).text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloppyErrorText(FileErrorOf(c.error), texts), c.shown) << c.error;
    // FloppyNotReady shows the same message as a missing disk.
    EXPECT_EQ(FloppyErrorText(FloppyNotReady(), texts), "Errore: 71\r\n\r\nUnità non pronta");
}

} // namespace
