#pragma once

#include "app/Startup.h"
#include "composer/frmComposer.h"
#include "support/QStringPrinter.h"
#include "support/TestContext.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

// A composer on the fake context, loaded but not shown, with the built-in captions, the first
// start's settings and an open MIDI output that records every message with its virtual time.
struct ComposerFixture : ::testing::Test {
    using Event = MidiRecorder::Event;

    ComposerFixture()
    {
        t.state.language.LanguageFilePath = t.ctx.programPath(QStringLiteral("no-table.csv"));
        t.state.language.HelpFile = t.ctx.programPath(QStringLiteral("varimbo.html"));
        t.state.language.Texts.MsgDiscardChanges = QStringLiteral("Discard?");
        CreateFirstStartSettings(t.ctx);
        t.midi.OpenMidiOut(-1);
        open();
    }

    void open()
    {
        window.reset();
        t.midiDevices.clear();
        window = std::make_unique<frmComposer>(t.ctx);
        loadMessages = t.midiDevices.messages();
        t.midiDevices.clear();
    }

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QString text(const QString& name) const
    {
        if (auto* box = window->findChild<QLineEdit*>(name))
            return box->text();
        if (auto* button = window->findChild<QAbstractButton*>(name))
            return button->text();
        return control<QLabel>(name)->text();
    }

    void setMultiplier(const QString& value) { control<QLineEdit>(QStringLiteral("PausaPer"))->setText(value); }

    // Enters each note as a quarter note into the active voice; 0 enters a rest.
    void enter(std::initializer_list<int> notes)
    {
        for (const int note : notes) {
            window->CurrentNote = note;
            if (note == RestNote)
                window->cmdInsPausa_Click();
            else
                window->cmdInsNota_Click();
        }
    }
    void selectVoice(VoiceIndex v) { window->setVoceAtt(VoiceWord(v)); }
    void setBox(const QString& name, const QString& value) { control<QLineEdit>(name)->setText(value); }

    // The messages sent since the window loaded.
    std::vector<Event> messages() const { return t.midiDevices.messages(); }

    // The note messages of one channel (1..16) as (time, note, velocity).
    std::vector<std::tuple<double, int, int>> notes(int channel) const
    {
        std::vector<std::tuple<double, int, int>> found;
        for (const Event& e : t.midiDevices.messages())
            if (e.status() == 0x8F + channel)
                found.emplace_back(e.time, e.data1(), e.data2());
        return found;
    }

    const Voice& voice(VoiceIndex v) const { return window->score.voices[v]; }
    bool modified() const { return !control(QStringLiteral("lblModificato"))->isHidden(); }

    TestContext t;
    std::unique_ptr<frmComposer> window;
    // What the window sent while it loaded.
    std::vector<Event> loadMessages;
};
