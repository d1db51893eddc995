#pragma once

#include "core/MessageTexts.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The values every window reads and writes to pass state to the others, one group per
// feature; a window or service takes the group it uses.
// All start at 0, "" or false; the window that owns each value gives it its first real one.

// The hover look: one control of all the windows shows it at a time.
struct HoverState {
    bool HoverActive = false;
    float HoverSavedTop = 0;
    float HoverSavedLeft = 0;
    QPointer<QWidget> HoverImage;
    QString HoverControlName;
};

// The language in use: its table, its help file, its note names and its texts.
struct LanguageState {
    QString LanguageFilePath;
    QString HelpFile;
    // The English table is the one chosen; the texts the program writes itself follow it.
    // The note names are a choice of their own (EnglishNoteNames).
    bool EnglishTable = false;
    bool EnglishNoteNames = false;
    MessageTexts Texts;
};

// Where the answer sounds and the composer's melodies are.
struct FolderState {
    QString SoundFolder;
    QString MelodyFolder;
};

struct InstrumentState {
    int CurrentInstrument = 0;
    int EarTrainingInstrument = 0;
};

// Which ear-training exercise the main window asked for, and which windows are loaded.
struct WindowState {
    bool PitchExerciseSelected = false;
    bool IntervalExerciseSelected = false;
    bool ChordExerciseSelected = false;
    bool KeyExerciseSelected = false;
    bool TonalityExerciseSelected = false;
    int EarTrainingHelpContext = 0;

    bool ComposerOpen = false;
    bool InstrumentChooserOpen = false;
    bool EarTrainingOpen = false;
};

// The exercise note player with the pitch exercise it serves, and the chord-type exercise.
struct ExerciseState {
    bool RepeatQuestion = false;
    bool PitchWhiteKeysOnly = false;
    int PitchReferenceMode = 0;
    bool PitchNotePlayed = false;
    int PitchRangeLow = 0;
    int PitchRangeHigh = 0;
    int RandomNoteIndex = 0;
    int LastExerciseNoteCode = 0;
    double WaitStartTime = 0;

    int ChordRootNote = 0;
    int ChordThirdNote = 0;
    int ChordFifthNote = 0;
    int ChordType = 0;
    int ChordRangeLow = 0;
    int ChordRangeHigh = 0;
};

// What the metronome plays. The panel and the set-up choose it; the beat loop reads it afresh
// at every beat, so a change while it runs takes effect at the next one.
struct MetronomeSettings {
    int Tempo = 0; // beats per minute at x1, as the tempo bar stands
    int TempoMultiplier = 0; // 1 or 2
    int MetronomeVelocity = 0;
    int AccentKeyA = 0;
    int AccentKeyB = 0;
    int AccentKeyC = 0;
    QString AccentPattern;
    QString TimeSignature;

    // The beat period; 0 until a tempo has been chosen.
    double SecondsPerBeat() const
    {
        return Tempo > 0 && TempoMultiplier > 0 ? 60.0 / Tempo / TempoMultiplier : 0;
    }
};

struct MetronomeState {
    bool MetronomeRunning = false;
    MetronomeSettings settings;
    // Where the set-up's lists stand on the three keys.
    int AccentListIndexA = 0;
    int AccentListIndexB = 0;
    int AccentListIndexC = 0;
    // The beat being played: its key and its light.
    int BeatKey = 0;
    int BeatLightColor = 0;
};

struct MidiOutputState {
    int MidiOutHandle = 0;
    int LastShortMsgResult = 0;
};

struct ProgramState {
    HoverState hover;
    LanguageState language;
    FolderState folders;
    InstrumentState instruments;
    WindowState windows;
    ExerciseState exercises;
    MetronomeState metronome;
    MidiOutputState midi;
};
