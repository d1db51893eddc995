#pragma once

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
