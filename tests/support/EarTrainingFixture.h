#pragma once

#include "eartraining/frmInto.h"
#include "support/TestContext.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

// An ear-training window on the fake context, with an open MIDI output, no language table
// (each text the window reads is named after its id, "text 217"), and the saved pitch
// settings given to open().
struct EarTrainingFixture : ::testing::Test {
    EarTrainingFixture();
    ~EarTrainingFixture() override;

    // Makes the window afresh, asking for the pitch exercise, and activates it.
    // A null value leaves the setting out.
    void open(const char* savedPitchSettings = "24;36;69;0;False;0");
    // Makes it afresh without activating it; set the request flags first.
    void load(const char* savedPitchSettings = "24;36;69;0;False;0");

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString caption(const QString& name) const;
    QString savedPitchSettings() const;

    // A computer key going down or up on the focused control (Qt key code).
    void pressKey(int qtKey, bool autoRepeat = false);
    void releaseKey(int qtKey);
    bool isLit(int key) const;
    bool isMarked(int key) const;
    std::vector<int> litKeys() const;
    std::vector<int> markedKeys() const;
    void doubleClick(const QString& name);

    // Channel 1 note messages (note, velocity; velocity 0 releases) with their times.
    std::vector<std::tuple<double, int, int>> channelOneNotes() const;
    // Program changes (program, channel).
    std::vector<std::pair<int, int>> programChanges() const;

    TestContext t;
    std::unique_ptr<frmInto> window;
};
