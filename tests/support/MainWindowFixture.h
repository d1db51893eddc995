#pragma once

#include "reading/TRmainF.h"
#include "support/TestContext.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A main window on the fake context, loaded but not yet activated, with the built-in captions
// (no language table) and the first start's saved settings: first preset, piano, speed 30,
// normal mode.
struct MainWindowFixture : ::testing::Test {
    MainWindowFixture()
    {
        t.state.language.LanguageFilePath = t.ctx.programPath(QStringLiteral("no-table.csv"));
        t.state.folders.SoundFolder = t.ctx.programPath(QStringLiteral("note/"));
        t.state.language.HelpFile = t.ctx.programPath(QStringLiteral("varimbo.html"));
        t.state.language.Texts.CorrectAnswersPrefix = QStringLiteral("Right: ");
        t.state.language.Texts.WrongAnswersPrefix = QStringLiteral("Wrong: ");
        t.state.language.Texts.AnswersGivenPrefix = QStringLiteral("Given: ");
        t.state.language.Texts.PercentCorrectPrefix = QStringLiteral("Percent: ");
        t.state.language.Texts.TimeTakenPrefix = QStringLiteral("Time: ");
        t.state.language.Texts.SpeedPrefix = QStringLiteral("Speed: ");
        reopenWith(QStringLiteral("43;53;0;30;n"));
    }

    // A new window that loads this saved settings value; nullptr: none saved.
    void reopenWith(const char* lastSettings)
    {
        reopenWith(lastSettings ? QString::fromLatin1(lastSettings) : QString());
    }
    void reopenWith(const QString& lastSettings);

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // The staff positions whose notes are on show.
    std::vector<int> notesOnShow() const;
    // Where a placed control stands, in twips.
    QRectF designRect(const QString& name) const;
    // Picks a range as the pupil does in the list.
    void choosePreset(int item);
    // The note messages sent on channel 1 (note-ons with their velocity), with their times.
    std::vector<std::tuple<double, int, int>> channelOneNotes() const;

    TestContext t;
    std::unique_ptr<TRmainF> window;
};
