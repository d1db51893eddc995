#pragma once

#include "core/MessageTexts.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The values every window reads and writes to pass state to the others.
// All start at 0, "" or false; the window that owns each value gives it its first real one.
struct ProgramState {
    // hover look shared by all windows
    bool HoverActive = false;
    float HoverSavedTop = 0;
    float HoverSavedLeft = 0;
    QPointer<QWidget> HoverImage;
    QString HoverControlName;

    // language, help and files
    QString LanguageFilePath;
    QString HelpFile;
    QString SoundFolder;
    QString MelodyFolder;
    bool EnglishNoteNames = false;
    MessageTexts Texts;

    // instruments
    int CurrentInstrument = 0;
    int EarTrainingInstrument = 0;

    // which ear-training exercise the main window asked for
    bool PitchExerciseSelected = false;
    bool IntervalExerciseSelected = false;
    bool ChordExerciseSelected = false;
    bool KeyExerciseSelected = false;
    bool TonalityExerciseSelected = false;
    int EarTrainingHelpContext = 0;

    // which windows are loaded
    bool ComposerOpen = false;
    bool InstrumentChooserOpen = false;
    bool EarTrainingOpen = false;

    // exercise note player and pitch exercise
    bool RepeatQuestion = false;
    bool PitchWhiteKeysOnly = false;
    int PitchReferenceMode = 0;
    bool PitchNotePlayed = false;
    int PitchRangeLow = 0;
    int PitchRangeHigh = 0;
    int RandomNoteIndex = 0;
    int LastExerciseNoteCode = 0;
    double WaitStartTime = 0;

    // chord-type exercise
    int ChordRootNote = 0;
    int ChordThirdNote = 0;
    int ChordFifthNote = 0;
    int ChordType = 0;
    int ChordRangeLow = 0;
    int ChordRangeHigh = 0;

    // metronome
    bool MetronomeRunning = false;
    int MetronomeVelocity = 0;
    int AccentKeyA = 0;
    int AccentKeyB = 0;
    int AccentKeyC = 0;
    int TempoMultiplier = 0;
    int BeatKey = 0;
    int AccentListIndexA = 0;
    int AccentListIndexB = 0;
    int AccentListIndexC = 0;
    double SecondsPerBeat = 0;
    QString AccentPattern;
    QString TimeSignature;
    int BeatLightColor = 0;

    // MIDI output
    int MidiOutHandle = 0;
    int LastShortMsgResult = 0;
};
