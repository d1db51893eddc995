// The automatic mode's speed and run, and the window's settings kept between runs.
#include "reading/TRmainF.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/WavePlayer.h"
#include "reading/AutomaticExercise.h"
#include "reading/MainWindowSettings.h"
#include "services/SettingsStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Key under which SaveLastSettings writes and LoadLastSettings reads the window's last settings as
// one formatted string.
const QString LastSettingsName = QStringLiteral("TrLastS");

} // namespace

// The window as the automatic run sees it.
class TRmainF::AutomaticRunWindow : public AutomaticExerciseWindow {
public:
    // Keeps only a reference to the window, so every call below reads or writes the window's live
    // state; runAutomaticExercise creates it on the stack for the length of its call.
    explicit AutomaticRunWindow(TRmainF& window) : w(window) {}

    bool exerciseRunning() const override { return w.ExerciseRunning; }
    bool windowClosed() const override { return w.Unloaded; }
    double secondsPerNote() const override { return w.SecondsPerNote; }
    void showNextNote() override { w.Mostranota(); }
    // Mostranota sets exactly one flag, at the shown note's answer number, so this is true only
    // for the answer naming that note.
    bool isNoteNamed(int answer) const override { return w.NoteNameFlag[answer]; }
    void stopExercise() override { w.StopExercise(); }

    void showNotesShown(int shown) override
    {
        w.ShownCount = shown;
        w.conta->setText(QString::number(shown));
    }

    void showCounts(int correct, int wrong, int shown) override
    {
        // The window's own counts are overwritten with the run's, so the results StopExercise
        // shows report the automatic run's tallies.
        w.CorrectCount = correct;
        w.WrongCount = wrong;
        w.ShownCount = shown;
        w.er->setText(QString::number(wrong));
        w.Ridate->setText(w.ctx.state.language.Texts.NotesShownPrefix + QString::number(shown));
        w.showScore(correct, shown);
    }

    void playAnswerSound(const QString& fileName) override
    {
        w.ctx.wave.play(w.ctx.state.folders.SoundFolder + fileName, WavePlayer::AnswerSound);
    }

private:
    TRmainF& w;
};

void TRmainF::runAutomaticExercise()
{
    AutomaticRunWindow run(*this);
    RunAutomaticExercise(run, ctx.clock, ctx.keys);
}

void TRmainF::Slider1_Change()
{
    // A settled value updates the speed and label as a drag step does, then gives Start the focus
    // unless the window has not yet had its first activation.
    Slider1_Scroll();
    if (!FirstActivationPending)
        Start->setFocus();
}

void TRmainF::Slider1_Scroll()
{
    // The label shows the raw slider position, while the seconds per note come from
    // SecondsPerNoteAt.
    SecondsPerNote = SecondsPerNoteAt(Slider1->value());
    Velocita->setText(ctx.state.language.Texts.SpeedPrefix + QString::number(Slider1->value()));
}

void TRmainF::LoadLastSettings()
{
    const MainWindowSettings saved = ParseMainWindowSettings(ctx.settings.ReadRegString(LastSettingsName));
    // Each saved field is optional; a missing one leaves the current instrument, speed or range as
    // it is.
    if (saved.instrument)
        ctx.state.instruments.CurrentInstrument = *saved.instrument;
    if (saved.speed)
        Slider1->setValue(*saved.speed);
    // Without the automatic flag the window falls back to normal mode.
    if (saved.automatic)
        mnuAutomatico_Click();
    else
        mnuNormale_Click();
    // The mode comes first, so that its controls stand before the range's ends appear.
    if (saved.presetItem == MainWindowSettings::NoPreset) {
        Limiteinf = saved.lowerEnd;
        Limitesup = saved.upperEnd;
        // Only the two end notes are shown, marking the range on the staff.
        ShowNote(Limitesup);
        ShowNote(Limiteinf);
    } else {
        // setCurrentIndex does not fire the combo's activated signal, so difficolt_Click is called
        // here to apply the preset.
        difficolt->setCurrentIndex(saved.presetItem);
        difficolt_Click();
    }
}

void TRmainF::SaveLastSettings()
{
    ctx.settings.WriteRegString(LastSettingsName,
        FormatMainWindowSettings(Limiteinf, Limitesup, ctx.state.instruments.CurrentInstrument, Slider1->value(), ExerciseMode));
}
