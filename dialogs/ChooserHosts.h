#pragma once

#include <QString>

// What the instrument chooser uses of the windows it can be opened for. Each window hands
// itself over through AppContext while it is loaded; the chooser tells from ComposerOpen and
// EarTrainingOpen which one it serves.

// The composer, as the chooser sees it.
class ComposerForChooser {
public:
    virtual ~ComposerForChooser() = default;

    // The soprano's letters list: empty while the composer holds no melody.
    virtual QString NoteAtValString() const = 0;
    // The active voice: "soprano", "contralto", "tenore" or "basso".
    virtual QString VoceAtt() const = 0;
    virtual void setVoceAtt(const QString& voice) = 0;
    // The General MIDI program of each voice.
    virtual int StrumS() const = 0;
    virtual int StrumC() const = 0;
    virtual int StrumT() const = 0;
    virtual int StrumB() const = 0;
    // The caption of the composer's voice label VoceAttiva(index), 0..3.
    virtual QString VoceAttivaCaption(int index) const = 0;

    // Gives the active voice the instrument `program`.
    virtual void SceltaStrum(int program) = 0;
    // Makes voice `index` (0..3) the active one.
    virtual void VoceAttiva_Click(int index) = 0;
    // Starts playback, or stops the one running. Starting returns only when playback has
    // ended; events run meanwhile. While the chooser is open (InstrumentChooserOpen), the
    // composer, which opened it, tells it the end through frmStrum::ShowPlaybackEnded.
    virtual void cmdPlay_Click() = 0;
};

// The ear-training window, as the chooser sees it.
class EarTrainingForChooser {
public:
    virtual ~EarTrainingForChooser() = default;

    // The top edge of the window's frame on the screen, in pixels.
    virtual int Top() const = 0;
    // Stores the pitch exercise's settings, the ear-training instrument among them.
    virtual void SaveLastIntoSup() = 0;
};
