#pragma once

#include "composer/files/Melody.h"
#include "composer/model/ItemList.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

// The bytes of a melody file under tests/fixtures/melodies/.
inline QByteArray MelodyFixture(const char* name)
{
    QFile file(QStringLiteral(FIXTURES_DIR "/melodies/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A soprano of quarter notes with the notes list `notes` ("60;62;"), played on `program`.
inline Melody SopranoMelody(const char* notes, int program)
{
    Melody melody;
    Voice& soprano = melody.voices[Soprano];
    soprano.NoteString = QString::fromLatin1(notes);
    const int count = ItemCount(soprano.NoteString);
    soprano.NoteRitString = QStringLiteral("1;").repeated(count);
    soprano.NoteAtValString = QStringLiteral("n;").repeated(count);
    SplitVoiceStrings(soprano);
    melody.programs[Soprano] = program;
    return melody;
}
