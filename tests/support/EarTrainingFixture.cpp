/*
 * Sets up the ear-training window tests. The constructor points the language state at no table,
 * gives each text the window needs a placeholder naming its id, and opens MIDI output -1. load and
 * open rebuild the window from freshly written settings, and load then clears the device log so
 * tests see only what comes after. The other helpers find controls, send keys, and filter the
 * recorded MIDI messages.
 */
#include "support/EarTrainingFixture.h"

#include "services/MidiOut.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QTest>

EarTrainingFixture::EarTrainingFixture()
{
    t.state.language.LanguageFilePath = t.ctx.programPath(QStringLiteral("no-table.csv"));
    t.state.language.HelpFile = t.ctx.programPath(QStringLiteral("varimbo.html"));
    MessageTexts& texts = t.state.language.Texts;
    // Each pair is a MessageTexts member and its id. The loop below sets each member to "text
    // <id>", so StepReadyText reads "text 217" and a test can tell which text the window shows.
    const std::pair<QString MessageTexts::*, int> ids[]
        = {{&MessageTexts::PitchReferenceFirstTip, 175}, {&MessageTexts::PitchNoteAloneTip, 176},
            {&MessageTexts::StepFirstKeyText, 180}, {&MessageTexts::StepSecondKeyText, 181},
            {&MessageTexts::StepReferenceKeyText, 182}, {&MessageTexts::StepPitchRunningText, 183},
            {&MessageTexts::StepPitchStoppedText, 184}, {&MessageTexts::IntervalHarmonicTip, 190},
            {&MessageTexts::IntervalEnabledTip, 205}, {&MessageTexts::FixedRootCaption, 208},
            {&MessageTexts::StepReadyText, 217}, {&MessageTexts::ChordTypeEnabledTip, 220},
            {&MessageTexts::ChordKeysShownCaption, 224}, {&MessageTexts::ChordKeysShownTip, 226},
            {&MessageTexts::MsgRangeTooNarrowBelow, 231}, {&MessageTexts::MsgRangeTooNarrowAbove, 232},
            {&MessageTexts::TonalityExcludedTip, 238}, {&MessageTexts::WhiteKeysOnlyText, 239},
            {&MessageTexts::AllKeysText, 240}, {&MessageTexts::MsgReferenceOutsideRange, 244}};
    for (const auto& [text, id] : ids)
        texts.*text = QStringLiteral("text %1").arg(id);
    // The output opens before any window exists, so the window's messages have device -1 to go to.
    // The result is not checked.
    t.midi.OpenMidiOut(-1);
}

EarTrainingFixture::~EarTrainingFixture()
{
    // Tests may leave it running; it goes without asking.
    window.reset();
}

void EarTrainingFixture::load(const char* savedPitchSettings)
{
    // The previous window is destroyed before the settings file is rewritten and a new window is
    // built from it. Language is always "it", and a null argument leaves IntoLastS out of the
    // file.
    window.reset();
    QMap<QString, QString> values{{QStringLiteral("Language"), QStringLiteral("it")}};
    if (savedPitchSettings)
        values[QStringLiteral("IntoLastS")] = QString::fromLatin1(savedPitchSettings);
    t.writeSettings(values);
    window = std::make_unique<frmInto>(t.ctx);
    // Clearing after construction drops what the window sent while it was being built.
    t.midiDevices.clear();
}

void EarTrainingFixture::open(const char* savedPitchSettings)
{
    // The request flag must be set before load, because the new window is built with the state as
    // it is then. Activation comes last.
    t.state.windows.PitchExerciseSelected = true;
    load(savedPitchSettings);
    window->Form_Activate();
}

QString EarTrainingFixture::caption(const QString& name) const
{
    // control<> also fails the test when no child has this name. A control that is neither a label
    // nor a button, or a missing one, gives the placeholder.
    QObject* found = control<QObject>(name);
    if (auto* label = qobject_cast<QLabel*>(found))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(found))
        return button->text();
    return QStringLiteral("<no caption>");
}

QString EarTrainingFixture::savedPitchSettings() const
{
    return QSettings(t.settingsPath(), QSettings::IniFormat).value(QStringLiteral("IntoLastS")).toString();
}

void EarTrainingFixture::pressKey(int qtKey, bool autoRepeat)
{
    // sendEvent delivers the event to the control named IntoStart synchronously, so its effects
    // are done when this returns.
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(control(QStringLiteral("IntoStart")), &press);
}

void EarTrainingFixture::releaseKey(int qtKey)
{
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QApplication::sendEvent(control(QStringLiteral("IntoStart")), &release);
}

bool EarTrainingFixture::isLit(int key) const
{
    // A key counts as lit when its label lb(k) fills its background. Marks use the lbr(k) labels
    // the same way.
    return control<QLabel>(QStringLiteral("lb(%1)").arg(key))->autoFillBackground();
}

bool EarTrainingFixture::isMarked(int key) const
{
    return control<QLabel>(QStringLiteral("lbr(%1)").arg(key))->autoFillBackground();
}

std::vector<int> EarTrainingFixture::litKeys() const
{
    std::vector<int> lit;
    // Checks keys 0 to 59 in order, so the result is sorted.
    for (int k = 0; k < 60; ++k)
        if (isLit(k))
            lit.push_back(k);
    return lit;
}

std::vector<int> EarTrainingFixture::markedKeys() const
{
    std::vector<int> marked;
    for (int k = 0; k < 60; ++k)
        if (isMarked(k))
            marked.push_back(k);
    return marked;
}

void EarTrainingFixture::doubleClick(const QString& name)
{
    QTest::mouseDClick(control(name), Qt::LeftButton);
}

std::vector<std::tuple<double, int, int>> EarTrainingFixture::channelOneNotes() const
{
    return t.channelOneNotes();
}

std::vector<std::pair<int, int>> EarTrainingFixture::programChanges() const
{
    // A message is a program change when the high nibble of its status is 0xC. Status 0xC3 with
    // data 5 gives (5, 3), with the channel counted from zero.
    std::vector<std::pair<int, int>> changes;
    for (const auto& message : t.midiDevices.messages())
        if ((message.status() & 0xF0) == 0xC0)
            changes.emplace_back(message.data1(), message.status() & 0x0F);
    return changes;
}
