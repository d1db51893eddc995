// Every caption of every window fits its control at the window's design size, in each
// language table and without one, at the longest values the window shows.
//
// A new window joins the walk with one line in Windows below: its name, how it opens
// (Made<frmX> when its constructor loads it, Loaded<frmX> when its opener calls Form_Load,
// or a function of its own) and, where it hides controls at first or fills captions at run
// time, the states that show them at their longest.

#include "composer/frmComposer.h"
#include "composer/frmCopyFromA.h"
#include "composer/model/Multiplier.h"
#include "composer/model/VoiceScore.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmMidiTest.h"
#include "dialogs/frmOptions.h"
#include "dialogs/frmStrum.h"
#include "eartraining/StepPrompts.h"
#include "eartraining/frmInto.h"
#include "metronome/MetronomePanel.h"
#include "metronome/frmConfMetro.h"
#include "music/NoteNames.h"
#include "reading/AutomaticExercise.h"
#include "reading/NoteReadingRules.h"
#include "reading/TRmainF.h"
#include "services/ExerciseScore.h"
#include "services/LanguageTable.h"
#include "support/CaptionRoom.h"
#include "support/FakeComposer.h"
#include "support/TestContext.h"
#include "support/TestFiles.h"
#include "ui/DesignCanvas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>

namespace {

// The program as a window finds it when it opens: started with one language table (or
// none), its main window loaded.
struct Program {
    explicit Program(const QString& languageCode)
    {
        if (languageCode.isEmpty())
            t.state.language.LanguageFilePath = t.ctx.programPath(QStringLiteral("no-table.csv"));
        else
            ChooseLanguage(t.ctx, languageCode);
        t.writeSettings({{QStringLiteral("Language"), languageCode},
            {QStringLiteral("TrLastS"), QStringLiteral("43;53;0;30;n")},
            {QStringLiteral("IntoLastS"), QStringLiteral("24;36;69;0;False;0")},
            {QStringLiteral("LastDir"), t.ctx.programPath(QStringLiteral("Melodie/Demo/"))}});
        main = std::make_unique<TRmainF>(t.ctx);
    }

    // The instrument chooser then serves the composer.
    void openComposer()
    {
        t.state.windows.ComposerOpen = true;
        t.ctx.chooserComposer = &composer;
    }

    TestContext t;
    FakeComposer composer{t};
    std::unique_ptr<TRmainF> main;
    // Drive A: with a melody on it.
    QTemporaryDir floppy;
};

using Opening = std::function<std::unique_ptr<QWidget>(Program&)>;
// Brings the window into a state: shows what it hides at first, gives captions their
// longest values.
using State = std::function<void(QWidget&, Program&)>;

// Puts the text into the named label or box, as the window does when that value comes.
void showText(QWidget& window, const QString& name, const QString& text)
{
    QWidget* control = window.findChild<QWidget*>(name);
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else
        ADD_FAILURE() << "no label or box named " << name.toStdString();
}

void showText(QWidget& window, const char* name, const QString& text)
{
    showText(window, QString::fromLatin1(name), text);
}

template <class Control>
Control& child(QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        throw std::runtime_error(std::string("no control named ") + name);
    return *control;
}

// The longest values of a note-reading run and of the metronome: counts as high as their
// 16 bits go, 100 %, 59:59, and a time signature of the five characters the set-up takes.
const QString LongestCount = QString::number(std::numeric_limits<std::int16_t>::max());
const QString LongestTimeSignature = QStringLiteral("12/16");
constexpr double LongestTimeTaken = 59 * 60 + 59;

void showResults(TRmainF& main, const QString& thirdPrefix, Program& p)
{
    const MessageTexts& texts = p.t.state.language.Texts;
    const QString percent = FormatPercent(1.0);
    showText(main, "conta", LongestCount);
    showText(main, "er", LongestCount);
    showText(main, "PercEs", percent);
    showText(main, "Lresatte", texts.CorrectAnswersPrefix + LongestCount);
    showText(main, "Lrerrate", texts.WrongAnswersPrefix + LongestCount);
    showText(main, "Ridate", thirdPrefix + LongestCount);
    showText(main, "Lnmostrate", texts.PercentCorrectPrefix + percent);
    showText(main, "Tempoimp", texts.TimeTakenPrefix + TimeTakenText(LongestTimeTaken));
    child<QWidget>(main, "frmRisultati").show();
    showText(main, "lblnn", GetNoteName(67, p.t.state.language.EnglishNoteNames));
    child<QWidget>(main, "lblnn").show();
}

void normalRunEnded(QWidget& window, Program& p)
{
    showResults(static_cast<TRmainF&>(window), p.t.state.language.Texts.AnswersGivenPrefix, p);
}

// An automatic run at its fastest, with the metronome's panel beside it at its fastest and
// with a time signature of the set-up's five characters.
void automaticRunEndedWithMetronome(QWidget& window, Program& p)
{
    auto& main = static_cast<TRmainF&>(window);
    main.mnuAutomatico_Click();
    child<QScrollBar>(main, "Slider1").setValue(FastestSpeed);
    showResults(main, p.t.state.language.Texts.NotesShownPrefix, p);
    main.mnuMetro_Click();
    auto& tempo = child<QScrollBar>(main, "MetroTempoS");
    tempo.setValue(tempo.maximum());
    child<MetronomePanel>(main, "frmMetro").lblX12_Click();
    showText(main, "lblTs", LongestTimeSignature);
}

// Twenty of the widest letter.
void longestPattern(QWidget& window, Program&)
{
    showText(window, "txtPattern", QString(20, QLatin1Char('b')));
    showText(window, "txtTempo", LongestTimeSignature);
}

void highestInstrument(QWidget& window, Program& p)
{
    p.t.state.instruments.CurrentInstrument = 127;
    static_cast<frmMidiTest&>(window).Form_Activate();
}

void keySignaturesWithScaleDegrees(QWidget& window, Program&)
{
    auto& card = static_cast<frmOptions&>(window);
    card.cmdSel_Click(1);
    card.Ton_Click(16);
}

void intervals(QWidget& window, Program&)
{
    static_cast<frmOptions&>(window).cmdSel_Click(2);
}

State voice(int index)
{
    return [index](QWidget& window, Program&) { static_cast<frmStrum&>(window).VoceAttiva_Click(index); };
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Shows `control` and every control inside it, as the states that show each of them would.
void showWhole(QWidget& control)
{
    control.show();
    for (QWidget* inside : control.findChildren<QWidget*>())
        inside->show();
}

// The ear-training window's scores at their longest, and its prompt line with the longest
// prompt the table gives.
void longestScores(QWidget& window, Program& p)
{
    showText(window, "txtResatte", LongestCount);
    showText(window, "txtRerrate", LongestCount);
    showText(window, "lblPerc", FormatPercent(1.0));
    QString prompt;
    for (const StepPrompt step : {StepPrompt::FirstKey, StepPrompt::SecondKey, StepPrompt::ReferenceKey,
             StepPrompt::PitchRunning, StepPrompt::PitchStopped, StepPrompt::IntervalRunning,
             StepPrompt::ChordRunning, StepPrompt::Ready}) {
        const QString& text = StepPromptText(p.t.state.language.Texts, step);
        if (text.size() > prompt.size())
            prompt = text;
    }
    showText(window, "lblStep", prompt);
}

// Of the texts, the one `control` draws widest.
QString widest(const QWidget& control, const QStringList& texts)
{
    QString found;
    for (const QString& text : texts)
        if (control.fontMetrics().horizontalAdvance(text) > control.fontMetrics().horizontalAdvance(found))
            found = text;
    return found;
}

// The widest of the note names the labels show.
QString widestNoteName(const QWidget& label, Program& p)
{
    QStringList names;
    for (int note = 36; note <= 95; ++note)
        names << GetNoteName(note, p.t.state.language.EnglishNoteNames);
    return widest(label, names);
}

// The ear-training window's note-name labels with the widest name, and its toggles with the
// wider of their two captions.
void widestEarTrainingTexts(QWidget& window, Program& p)
{
    for (const char* name : {"lblNi", "lblNs", "IntRoot", "lblRifInf", "lblRifSup", "lblIntoNN"})
        showText(window, name, widestNoteName(child<QWidget>(window, name), p));
    const MessageTexts& texts = p.t.state.language.Texts;
    const std::pair<const char*, QStringList> toggles[] = {
        {"lblFv", {texts.FixedRootCaption, texts.VariableRootCaption}},
        {"lblVt", {texts.ChordKeysShownCaption, texts.ChordKeysHiddenCaption}},
        {"lblSceltaTasti", {texts.WhiteKeysOnlyText, texts.AllKeysText}},
    };
    for (const auto& [name, captions] : toggles)
        if (!blank(captions.join(QString())))
            showText(window, name, widest(child<QWidget>(window, name), captions));
}

// One exercise's frame on show, with every control it hides at one time or another; the pitch
// exercise's buttons and tools stand over the frames and go with its frame.
State exercise(const char* frameName)
{
    return [frameName](QWidget& window, Program& p) {
        const char* pitchTools[] = {"IntoStart", "cmdReimposta", "frInto"};
        for (const char* frame : {"frmInto2", "FrmIntervalli", "frmRicTasto", "frmRacc", "frmTo"})
            child<QWidget>(window, frame).hide();
        for (const char* tool : pitchTools)
            child<QWidget>(window, tool).hide();
        showWhole(child<QWidget>(window, frameName));
        if (QLatin1String(frameName) == QLatin1String("frmInto2"))
            for (const char* tool : pitchTools)
                showWhole(child<QWidget>(window, tool));
        longestScores(window, p);
        widestEarTrainingTexts(window, p);
    };
}


// Every panel the composer opens (bookmarks, browser, step editing, metronome) and every mark
// it shows at times, with the widest values its labels and boxes take: a melody of a thousand
// elements and more, the widest note and instrument names, a name line of its forty
// characters, the largest transposition, multiplier, tempo and start beat.
void everyComposerPanelAtItsLongest(QWidget& window, Program& p)
{
    showWhole(window);
    const bool english = p.t.state.language.EnglishNoteNames;
    QStringList noteNames;
    for (int note = 36; note <= 95; ++note)
        noteNames << GetNoteName(note, english);
    const QString note = widest(child<QWidget>(window, "lblPnn"), noteNames);
    for (const char* name : {"lblPnn", "lblActNote", "lblActualNote"})
        showText(window, name, note);
    const QString count = QStringLiteral("9999");
    for (const char* name : {"lblNe", "lblNt", "lblDebug", "lblNini", "lblNiniC", "lblNiniT", "lblNiniB", "lblNfine",
             "lblNfineC", "lblNfineT", "lblNfineB"})
        showText(window, name, count);
    const QString nameLine = QString(note + QLatin1Char(';')).repeated(NameLineLength).right(NameLineLength);
    QStringList instruments;
    for (int program = 0; program < 128; ++program)
        instruments << QStringLiteral("%1-%2").arg(program).arg(GetInstrumentName(program));
    const char* nameLines[VoiceCount] = {"LblNoteString", "LblNoteStringC", "LblNoteStringT", "LblNoteStringB"};
    for (int v = 0; v < VoiceCount; ++v) {
        showText(window, nameLines[v], nameLine);
        const QString instrument = QStringLiteral("lblInstr(%1)").arg(v);
        showText(window, instrument, widest(*window.findChild<QWidget*>(instrument), instruments));
    }
    showText(window, "lblSemitoni", QStringLiteral("-12"));
    showText(window, "PausaPer", QString::number(LargestMultiplier));
    showText(window, QStringLiteral("Velocit\u00e0"), QStringLiteral("250"));
    showText(window, "LblInizioPuls", QStringLiteral("9"));
}

// A window that loads as it is made.
template <class Window>
std::unique_ptr<QWidget> Made(Program& p)
{
    return std::make_unique<Window>(p.t.ctx);
}

// A window that is loaded after it is made, as its opener does.
template <class Window>
std::unique_ptr<QWidget> Loaded(Program& p)
{
    auto window = std::make_unique<Window>(p.t.ctx);
    window->Form_Load();
    return window;
}

std::unique_ptr<QWidget> MainWindow(Program& p)
{
    return std::move(p.main);
}

std::unique_ptr<QWidget> ChooserForComposer(Program& p)
{
    p.openComposer();
    return std::make_unique<frmStrum>(p.t.ctx);
}

void AsOpened(QWidget&, Program&) {}

std::unique_ptr<QWidget> EarTraining(Program& p)
{
    p.t.state.windows.PitchExerciseSelected = true;
    p.t.midi.OpenMidiOut(-1);
    return std::make_unique<frmInto>(p.t.ctx);
}

std::unique_ptr<QWidget> CopyFromA(Program& p)
{
    WriteTestFile(p.floppy.path() + QStringLiteral("/Inno alla gioia.mel"), "melody");
    p.t.state.folders.MelodyFolder = p.t.ctx.programPath(QStringLiteral("Melodie/Demo/"));
    return std::make_unique<frmCopyFromA>(p.t.ctx, nullptr, p.floppy.path() + QLatin1Char('/'), [] {});
}

// One line per window: how it opens and the states that bring every control it hides at
// first into view with the longest values it takes. Every control that shows a caption
// must be on show in one of them.
struct WindowUnderWalk {
    const char* name;
    Opening open;
    std::vector<State> states = {AsOpened};
};

const WindowUnderWalk Windows[] = {
    {"TRmainF", MainWindow, {AsOpened, normalRunEnded, automaticRunEndedWithMetronome}},
    {"frmConfMetro", Loaded<frmConfMetro>, {AsOpened, longestPattern}},
    {"frmStrum", ChooserForComposer, {voice(0), voice(1), voice(2), voice(3)}},
    {"frmMidiTest", Made<frmMidiTest>, {AsOpened, highestInstrument}},
    {"frmAbout", Made<frmAbout>},
    {"frmOptions", Made<frmOptions>, {AsOpened, keySignaturesWithScaleDegrees, intervals}},
    {"frmInto", EarTraining,
        {AsOpened, exercise("frmInto2"), exercise("FrmIntervalli"), exercise("frmRicTasto"), exercise("frmRacc"),
            exercise("frmTo")}},
    {"frmComposer", Made<frmComposer>, {AsOpened, everyComposerPanelAtItsLongest}},
    {"frmCopyFromA", CopyFromA},
};

struct Language {
    const char* code; // "" for no table: the built-in captions
    const char* name;
};

const Language Languages[] = {{"it", "langit"}, {"en", "langen"}, {"", "builtin"}};

void PrintTo(const WindowUnderWalk& window, std::ostream* os)
{
    *os << window.name;
}

void PrintTo(const Language& language, std::ostream* os)
{
    *os << language.name;
}

QString describe(const QWidget& control, const CaptionRoom& caption)
{
    return QStringLiteral("%1: \"%2\" needs %3 of %4, has %5")
        .arg(ControlPath(control), caption.text)
        .arg(caption.needed)
        .arg(QLatin1String(caption.dimension))
        .arg(caption.room);
}

// Set TEXT_FIT_SHOTS to a folder to keep a picture of each window in each state there.
void keepPicture(QWidget& window, const QString& name)
{
    if (const QByteArray folder = qgetenv("TEXT_FIT_SHOTS"); !folder.isEmpty())
        window.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), name));
}

class TextFitTest : public ::testing::TestWithParam<std::tuple<WindowUnderWalk, Language>> {};

TEST_P(TextFitTest, EveryCaptionFitsItsControl)
{
    const auto& [window, language] = GetParam();
    Program program{QString::fromLatin1(language.code)};
    std::unique_ptr<QWidget> shown = window.open(program);
    // A window drawn in design units opens at its design size; one laid out by Qt at its own.
    if (shown->findChild<DesignCanvas*>(QStringLiteral("canvas")))
        shown->resize(shown->sizeHint());
    shown->show();
    shown->activateWindow();
    QApplication::processEvents();
    for (const DesignCanvas* canvas : shown->findChildren<DesignCanvas*>(QStringLiteral("canvas")))
        ASSERT_EQ(canvas->size(), canvas->sizeHint()) << "the window is not at its design size";

    QStringList faults;
    std::set<const QWidget*> captioned;
    std::set<const QWidget*> measuredOnShow;
    for (size_t state = 0; state < window.states.size(); ++state) {
        window.states[state](*shown, program);
        QApplication::processEvents();
        for (const QWidget* control : shown->findChildren<QWidget*>()) {
            if (control->window() != shown.get())
                continue;
            const std::vector<CaptionRoom> captions = MeasureCaptions(*control);
            if (captions.empty())
                continue;
            captioned.insert(control);
            if (!control->isVisibleTo(shown.get()))
                continue;
            measuredOnShow.insert(control);
            for (const CaptionRoom& caption : captions)
                if (!caption.fits())
                    faults << QStringLiteral("state %1: %2").arg(state).arg(describe(*control, caption));
        }
        keepPicture(*shown,
            QStringLiteral("%1-%2-%3").arg(QLatin1String(window.name), QLatin1String(language.name)).arg(state));
    }
    for (const QWidget* control : captioned)
        if (!measuredOnShow.count(control))
            faults << QStringLiteral("%1 has a caption but no state shows it").arg(ControlPath(*control));

    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    const QStringList boxes = program.t.dialogs.messages();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    shown->close();
}

std::string testName(const ::testing::TestParamInfo<TextFitTest::ParamType>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Windows, TextFitTest,
    ::testing::Combine(::testing::ValuesIn(Windows), ::testing::ValuesIn(Languages)), testName);

} // namespace
