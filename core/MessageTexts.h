/*
 * A plain aggregate of QStrings, one field per text, grouped by the window that reads them. It is
 * held once in LanguageState, so a text applied by one window can also be read by the others.
 */
#pragma once

#include <QString>

// Texts that windows read from the language table for messages, prefixes and tooltips.
// Each is empty until its window's lines have been applied.
struct MessageTexts {
    // main window
    QString CorrectAnswersPrefix, WrongAnswersPrefix, AnswersGivenPrefix, PercentCorrectPrefix;
    QString TimeTakenPrefix, NotesShownPrefix, SpeedPrefix;
    QString TempoX1Tip, TempoX2Tip;
    QString ContraltoVoiceTip, TenoreVoiceTip, BassoVoiceTip;
    // metronome set-up
    QString MetroHelpText1, MetroHelpText2;
    // About box
    QString VersionSuffix;
    // ear-training window
    QString PitchReferenceFirstTip, PitchNoteAloneTip;
    // One declaration runs over two lines here; StepPitchStoppedText belongs to the same group.
    QString StepFirstKeyText, StepSecondKeyText, StepReferenceKeyText, StepPitchRunningText,
        StepPitchStoppedText;
    QString IntervalMelodicTip, IntervalMelodicHarmonicTip, IntervalHarmonicTip;
    QString IntervalEnabledTip, IntervalExcludedTip, FixedRootCaption, VariableRootCaption;
    QString StepIntervalRunningText, StepChordRunningText, StepReadyText;
    QString ChordTypeEnabledTip, ChordTypeExcludedTip;
    QString ChordKeysShownCaption, ChordKeysHiddenCaption, ChordKeysShownTip, ChordKeysHiddenTip;
    QString MsgChordRootTooHigh, MsgRangeTooNarrowBelow, MsgRangeTooNarrowAbove;
    QString TonalityIncludedTip, TonalityExcludedTip, WhiteKeysOnlyText, AllKeysText;
    QString KeyPromptHead, KeyPromptTail, MsgReferenceOutsideRange;
    // composer
    QString SaveAsTitle, MsgBadMelodyName, MsgMelodyExists, MsgOverwriteQuestion, SaveAsPrompt;
    QString MsgSavedToFloppy, MsgDiskFull, MsgDiskNotReady, MsgDiscardChanges;
    QString WholePieceBookmarkName, BookmarkNamePrompt, MsgBadBookmarkName, MsgBadNewName;
    QString RenameBookmarkTitle, RenameMelodyTitle, RenamePrompt, DeleteBookmarkQuestion;
    QString MsgTransposeRange1, MsgTransposeRange2, MsgMelodyFileDamaged;
    QString NewFolderPrompt, NewFolderTitle, MsgBadFolderName, DeleteFolderQuestion;
    QString MsgFolderNotEmpty, DeleteMelodyQuestion, MsgFolderExists, MsgMelodyNameExists;
};
