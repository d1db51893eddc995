/*
 * Tests how SetLanguageText and ApplyLanguage put the texts of a language table into windows,
 * driven by the program's catalogue. The catalogue maps each window key to numeric ids, and each
 * id to targets: a control's caption, tooltip, list item or text, the window caption, or a
 * MessageTexts field. Windows built by makeFakeWindow exist for every catalogued key, and
 * shownText reads a target back for comparison. The cases cover single lines, unknown and failing
 * lines, each control kind, the catalogue's own consistency, and the two shipped tables langit.csv
 * and langen.csv.
 */
#include "app/ProgramCatalogue.h"
#include "app/Startup.h"
#include "composer/frmComposer.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmMidiTest.h"
#include "dialogs/frmOptions.h"
#include "eartraining/frmInto.h"
#include "metronome/frmConfMetro.h"
#include "reading/TRmainF.h"
#include "services/LanguageCatalogue.h"
#include "services/LanguageTable.h"
#include "services/ProgramTexts.h"
#include "services/Windows1252.h"
#include "support/LanguageFakeWindows.h"
#include "support/TestContext.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

using language_catalogue::Property;
using language_catalogue::Target;
using language_catalogue::WindowTexts;

// Builders for catalogue targets, so expected values read as they do in the catalogue; item
// targets carry the list index, and message targets carry a pointer to the MessageTexts field.
Target caption(const QString& name)
{
    return {Property::Caption, name};
}
Target tip(const QString& name)
{
    return {Property::ToolTip, name};
}
Target item(const QString& name, int index)
{
    return {Property::Item, name, index};
}
Target variable(QString MessageTexts::*member)
{
    return {Property::Message, {}, 0, member};
}
const Target WindowCaption{Property::WindowCaption, {}};

const std::vector<WindowTexts>& catalogue()
{
    return ProgramCatalogue().windows;
}

// An expected value paired with the target to read it from.
struct Shown {
    Target target;
    QString value;
};

// All eight windows as stand-ins, the main window first, as it is in the program.
struct LanguageCatalogueTest : ::testing::Test {
    // One window is built per catalogue key, so every key a test names is found by window(), which
    // throws through at() on an unknown key.
    LanguageCatalogueTest()
    {
        for (const WindowTexts& texts : catalogue())
            windows[texts.key] = makeFakeWindow(texts.key);
    }

    QWidget* window(const QString& key) { return windows.at(key).get(); }

    // Compares each expected target and names the window and control on a mismatch.
    void expectShown(const QString& key, const std::vector<Shown>& expected)
    {
        for (const Shown& shown : expected) {
            EXPECT_EQ(shownText(t.ctx, window(key), shown.target), shown.value)
                << key.toStdString() << " " << shown.target.control.toStdString();
        }
    }

    // Everything any line could change, in every window.
    QStringList everythingShown()
    {
        // Collected in catalogue order, so two snapshots compare target by target.
        QStringList all;
        for (const WindowTexts& texts : catalogue()) {
            for (const auto& [id, targets] : texts.ids) {
                for (const Target& target : targets)
                    all << shownText(t.ctx, window(texts.key), target);
            }
        }
        return all;
    }

    TestContext t;
    // Owns the windows; erasing one destroys it, as the cross-window test does with the main
    // window.
    std::map<QString, std::unique_ptr<QWidget>> windows;
};

struct LineCase {
    const char* key;
    const char* id;
    const char* text;
    std::vector<Shown> expected;
};

// Lets gtest name a failing case by its key, id and text.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.key << " " << c.id << " \"" << c.text << '"';
}

// The main window as the lines of other windows find it: its speed and captions already set.
class LanguageCatalogueLineTest : public LanguageCatalogueTest,
                                  public ::testing::WithParamInterface<LineCase> {
protected:
    // Later lines read these values. Id 34 appends the slider's 30 to the speed caption, and the
    // frminto and frmcomposer lines that copy captions from the main window need mnuSs and Suono2.
    LanguageCatalogueLineTest()
    {
        QWidget* main = window("trmainf");
        main->findChild<QScrollBar*>("Slider1")->setValue(30);
        main->findChild<QLabel*>("mnuSs")->setText("Scegli");
        main->findChild<QLabel*>("Suono2")->setText("Suono Nota");
    }
};

TEST_P(LanguageCatalogueLineTest, PutsTheTextInEveryTargetOfItsId)
{
    const LineCase& c = GetParam();
    // Every line in this suite is valid, so the call must report success.
    EXPECT_TRUE(SetLanguageText(t.ctx, window(c.key), c.id, QString::fromUtf8(c.text), c.key));
    expectShown(c.key, c.expected);
}

// Id 6 puts padded text in the ToolButton1 tooltip. Id 31 shows the text whole as a message
// prefix, and without its last two characters in the PercEs tooltip. Id 165 sets frminto's own
// caption and copies the main window's mnuSs. Ids 235 and 253 send one text to several controls.
// The tooltip of id 263 is built with the main window's captions.
INSTANTIATE_TEST_SUITE_P(Targets, LanguageCatalogueLineTest,
    ::testing::Values(
        LineCase{"trmainf", "0", "Lettura", {{WindowCaption, "Lettura"}}},
        // items 4 and 9 of the difficulty list are separators that keep their text
        LineCase{"trmainf", "12", "abc",
            {{item("difficolt", 0), "abc"}, {item("difficolt", 4), "item 4"},
                {item("difficolt", 9), "item 9"}}},
        LineCase{"trmainf", "16", "abc", {{item("difficolt", 5), "abc"}, {item("difficolt", 4), "item 4"}}},
        LineCase{"trmainf", "20", "abc", {{item("difficolt", 10), "abc"}}},
        LineCase{"trmainf", "6", "abc", {{caption("Intonazione"), "abc"}, {tip("ToolButton1"), " abc "}}},
        LineCase{"trmainf", "78", "abc", {{tip("ToolButton5"), "abc"}}},
        LineCase{"trmainf", "31", "abcde",
            {{variable(&MessageTexts::PercentCorrectPrefix), "abcde"}, {tip("PercEs"), "abc"}}},
        LineCase{"trmainf", "34", "abc",
            {{variable(&MessageTexts::SpeedPrefix), "abc"}, {caption("Velocità"), "abc30"}}},
        LineCase{"frminto", "165", "Piano", {{caption("mnuPiano"), "Piano"}, {caption("mnuSs"), "Scegli"}}},
        LineCase{"frminto", "235", "Ripeti",
            {{caption("lblRipeti"), "Ripeti"}, {caption("lblRipInto"), "Ripeti"},
                {caption("lblRipta"), "Ripeti"}, {caption("lblRipInt"), "Ripeti"}}},
        LineCase{"frmoptions", "144", "3 Min", {{caption("Label4(16)"), "3 Min"}}},
        LineCase{"frmoptions", "153", "8 Gius", {{caption("Label4(7)"), "8 Gius"}}},
        LineCase{"frmcomposer", "253", "Chiudi",
            {{caption("mnuChiudi"), "Chiudi"}, {tip("cmdCm"), "Chiudi"}, {tip("cmdNpp"), "Chiudi"},
                {tip("cmdHideBm"), "Chiudi"}, {tip("cmdChiudi"), "Chiudi"}}},
        LineCase{"frmcomposer", "263", "Scegli ...",
            {{caption("mnuSs"), "Scegli ..."}, {caption("mnuSsCont"), "Scegli ..."},
                {tip("pictCi"), " Scegli Suono Nota "}}},
        LineCase{"frmcomposer", "264", "abc",
            {{caption("mnuPlayRitardo"), "abc"}, {tip("ToolButton1"), " abc     F4 "}}},
        LineCase{"frmcomposer", "283", "abc", {{caption("ckConsAttLb"), " abc"}}},
        LineCase{"frmcomposer", "289", "Passo", {{tip("lblStep(0)"), "Passo"}, {tip("lblStep(1)"), "Passo"}}}));

TEST_F(LanguageCatalogueTest, UnknownKeysAndIdsChangeNothing)
{
    // Each line below is accepted with true, yet must leave every target as it was.
    const QStringList before = everythingShown();
    const struct {
        const char* key;
        const char* id;
    } lines[] = {
        {"trmainf", "69"},      // the metronome set-up's id
        {"trmainf", "27"},      // gaps in the windows' ranges
        {"frmoptions", "143"},
        {"frmcomposer", "254"},
        {"frminto", "167"},     // the main window's id between two of this window's
        {"trmainf", "-1"},
        {"frmstrum", "abc"},    // no such window: the id is never read
        {"TRmainF", "0"},       // the dispatcher takes keys in lower case only
    };
    for (const auto& line : lines)
        EXPECT_TRUE(SetLanguageText(t.ctx, window("trmainf"), line.id, "x", line.key)) << line.id;
    EXPECT_EQ(everythingShown(), before);
}

TEST_F(LanguageCatalogueTest, FailuresKeepWhatWasSetBeforeThem)
{
    // Non-numeric, empty and decimal ids fail, as do 65536 and 32768, which both lie beyond a
    // signed 16-bit value. Id 31 with one character and id 263 with two characters first set their
    // message or captions, then fail at the tooltip; those earlier settings stay.
    const LineCase failures[] = {
        {"trmainf", "X0", "x", {{WindowCaption, ""}}},
        {"trmainf", "", "x", {{WindowCaption, ""}}},
        {"trmainf", "0.0", "x", {{WindowCaption, ""}}},
        {"trmainf", "65536", "x", {{WindowCaption, ""}}},
        {"frmcopyfroma", "32768", "x", {}},
        {"trmainf", "31", "a", {{variable(&MessageTexts::PercentCorrectPrefix), "a"}, {tip("PercEs"), ""}}},
        {"frmcomposer", "263", "ab",
            {{caption("mnuSs"), "ab"}, {caption("mnuSsCont"), "ab"}, {tip("pictCi"), ""}}},
    };
    for (const LineCase& c : failures) {
        EXPECT_FALSE(SetLanguageText(t.ctx, window(c.key), c.id, c.text, c.key)) << c.id;
        expectShown(c.key, c.expected);
    }
}

TEST_F(LanguageCatalogueTest, CrossWindowTextsNeedTheMainWindow)
{
    // Without the main window the copy from it fails, yet frminto's own caption from the same line
    // is already set.
    windows.erase("trmainf");
    EXPECT_FALSE(SetLanguageText(t.ctx, window("frminto"), "165", "Piano", "frminto"));
    EXPECT_FALSE(SetLanguageText(t.ctx, window("frmcomposer"), "263", "Scegli ...", "frmcomposer"));
    expectShown("frminto", {{caption("mnuPiano"), "Piano"}, {caption("mnuSs"), ""}});
}

// --- every kind of control a text can go to ------------------------------------------------

struct KindCase {
    const char* what;
    const char* key;
    const char* id;
    const char* control;
    // Builds the control inside the window, or returns null so that no control matches the name.
    QObject* (*make)(QWidget* window);
    Property property; // how to read it back
    std::optional<QString> expected; // none: the control refuses the text
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.what;
}

template <class Control>
QObject* make(QWidget* window)
{
    return new Control(window);
}

QObject* threeItemCombo(QWidget* window)
{
    auto* combo = new QComboBox(window);
    combo->addItems({"a", "b", "c"});
    return combo;
}

// A QAction has no widget of its own; once added to the window, it must still be found by object
// name for its caption and tooltip.
QObject* menuItem(QWidget* window)
{
    auto* action = new QAction(window);
    window->addAction(action);
    return action;
}

QObject* nothing(QWidget*)
{
    return nullptr;
}

class LanguageTargetKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(LanguageTargetKindTest, SetsTheControlsOwnTextOrFails)
{
    const KindCase& c = GetParam();
    TestContext t;
    QWidget window;
    // The name is what the catalogue targets look up.
    if (QObject* control = c.make(&window))
        control->setObjectName(c.control);

    // The same text goes through SetLanguageText for every kind; only the control under the name
    // changes.
    const bool applied = SetLanguageText(t.ctx, &window, c.id, "t", c.key);

    EXPECT_EQ(applied, c.expected.has_value());
    if (c.expected) {
        // Item cases read index 1, which is where the combo case's id 13 is expected to put its
        // text; the other properties ignore the index.
        const Target probe{c.property, c.control, c.property == Property::Item ? 1 : 0};
        EXPECT_EQ(shownText(t.ctx, &window, probe), *c.expected);
    }
}

// What the About text box shows for the text "t": the text, a line break, then AboutMakerDetails
// for a default LanguageState, with CRLF breaks turned into LF.
const QString AboutT = QStringLiteral("t\n") + AboutMakerDetails(LanguageState{}).replace("\r\n", "\n");

// Five of the last six cases fail. A slider has no caption, a label has no Text property or items,
// id 20 names item 10 of a three-item combo, and a missing control matches nothing. The window
// caption needs no control.
INSTANTIATE_TEST_SUITE_P(Kinds, LanguageTargetKindTest,
    ::testing::Values(
        KindCase{"menu item caption", "trmainf", "2", "Esci", menuItem, Property::Caption, "t"},
        KindCase{"menu caption", "trmainf", "3", "es", make<QMenu>, Property::Caption, "t"},
        KindCase{"label caption", "frmcopyfroma", "376", "Label1", make<QLabel>, Property::Caption, "t"},
        KindCase{"button caption", "frmcopyfroma", "377", "cmdCopia", make<QPushButton>, Property::Caption, "t"},
        KindCase{"frame caption", "frmoptions", "88", "Frame1(1)", make<QGroupBox>, Property::Caption, "t"},
        KindCase{"tool button tooltip", "trmainf", "78", "ToolButton5", menuItem, Property::ToolTip, "t"},
        KindCase{"widget tooltip", "trmainf", "56", "cmdSetup", make<QPushButton>, Property::ToolTip, "t"},
        KindCase{"rich text box", "frmabout", "82", "Text2", make<QTextEdit>, Property::Text, AboutT},
        KindCase{"plain text box", "frmabout", "82", "Text2", make<QPlainTextEdit>, Property::Text, AboutT},
        KindCase{"combo item", "trmainf", "13", "difficolt", threeItemCombo, Property::Item, "t"},
        KindCase{"caption of a slider", "frmcopyfroma", "376", "Label1", make<QSlider>, Property::Caption, std::nullopt},
        KindCase{"text of a label", "frmabout", "82", "Text2", make<QLabel>, Property::Text, std::nullopt},
        KindCase{"item of a label", "trmainf", "12", "difficolt", make<QLabel>, Property::Item, std::nullopt},
        KindCase{"item past the end", "trmainf", "20", "difficolt", threeItemCombo, Property::Item, std::nullopt},
        KindCase{"missing control", "trmainf", "2", "Esci", nothing, Property::Caption, std::nullopt},
        KindCase{"window caption", "frmcopyfroma", "375", "", nothing, Property::WindowCaption, "t"}));

// --- the catalogue itself ------------------------------------------------------------------

TEST(LanguageCatalogueDataTest, EveryMessageTextHasExactlyOneId)
{
    std::vector<QString MessageTexts::*> reached;
    for (const WindowTexts& texts : catalogue()) {
        for (const auto& [id, targets] : texts.ids) {
            for (const Target& target : targets) {
                if (target.property != Property::Message)
                    continue;
                EXPECT_EQ(std::count(reached.begin(), reached.end(), target.message), 0) << "id " << id;
                reached.push_back(target.message);
            }
        }
    }
    // sizeof(MessageTexts) / sizeof(QString) equals the field count only while the struct holds
    // nothing but QString fields. Together with the duplicate check, the two 76s mean that each
    // field has exactly one id.
    EXPECT_EQ(reached.size(), 76u);
    EXPECT_EQ(sizeof(MessageTexts) / sizeof(QString), 76u);
}

TEST(LanguageCatalogueDataTest, NoControlPropertyIsSetByTwoIds)
{
    for (const WindowTexts& texts : catalogue()) {
        // Checked per window, since controls in different windows may share names; emplace keeps
        // the first id, which the message reports beside the second.
        std::map<std::tuple<QString, Property, int>, int> owners;
        for (const auto& [id, targets] : texts.ids) {
            for (const Target& target : targets) {
                if (target.property == Property::Message)
                    continue;
                const auto [owner, isNew] =
                    owners.emplace(std::tuple(target.control, target.property, target.item), id);
                EXPECT_TRUE(isNew) << texts.key.toStdString() << " " << target.control.toStdString()
                                   << " set by ids " << owner->second << " and " << id;
            }
        }
    }
}

// --- the program's two tables ----------------------------------------------------------------

class LanguageTableFileTest : public LanguageCatalogueTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanguageTableFileTest, HoldsExactlyTheCataloguesIdsInCleanLines)
{
    // Reads a shipped table from the program folder. Each line must end in CRLF and split on ';'
    // into an id, a window key and a text.
    QFile file(t.ctx.programPath(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));

    std::map<QString, std::set<int>> idsOfWindow;
    std::set<int> allIds;
    int lineNumber = 0;
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the final line break
    for (const QByteArray& raw : lines) {
        ++lineNumber;
        // The tables hold Windows-1252 bytes, which are decoded before the fields are checked.
        const QString line = decodeWindows1252(raw);
        ASSERT_TRUE(line.endsWith('\r')) << "line " << lineNumber << " ends in LF alone";
        const QStringList fields = line.chopped(1).split(';');
        ASSERT_EQ(fields.size(), 3) << "line " << lineNumber;
        bool isNumber = false;
        // The id must fit a short and be written in canonical form, so "007" or "+7" fail the
        // round trip.
        const int id = fields[0].toShort(&isNumber);
        EXPECT_TRUE(isNumber && QString::number(id) == fields[0]) << "line " << lineNumber;
        EXPECT_TRUE(allIds.insert(id).second) << "id " << id << " twice";
        // Window keys are compared in lower case, matching the catalogue's keys.
        idsOfWindow[fields[1].toLower()].insert(id);
        EXPECT_FALSE(fields[2].isEmpty()) << "id " << id;
        for (const QChar c : fields[2])
            EXPECT_TRUE(c.isPrint()) << "id " << id << " holds U+" << std::hex << int(c.unicode());
    }

    std::map<QString, std::set<int>> catalogueIds;
    for (const WindowTexts& texts : catalogue()) {
        for (const auto& [id, targets] : texts.ids)
            catalogueIds[texts.key].insert(id);
    }
    // Each window's ids in the table must equal the catalogue's exactly, no more and no fewer.
    EXPECT_EQ(idsOfWindow, catalogueIds);
}

TEST_P(LanguageTableFileTest, EveryIdReachesItsTargetsInItsWindow)
{
    t.state.language.LanguageFilePath = t.ctx.programPath(GetParam());
    const QStringList before = everythingShown();

    for (const WindowTexts& texts : catalogue())
        ApplyLanguage(t.ctx, window(texts.key), texts.key);

    EXPECT_TRUE(t.dialogs.messages().isEmpty()) << t.dialogs.messages().join(" | ").toStdString();
    const QStringList after = everythingShown();
    ASSERT_EQ(after.size(), before.size());
    // Every target must differ from the fake window's starting text, which shows that each id's
    // text reached all of its targets.
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_NE(after[i], before[i]) << "target " << i << " kept " << before[i].toStdString();
}

// The windows that exist take every line of their own, through the real controls.
TEST_P(LanguageTableFileTest, RealWindowsHoldEveryTargetOfTheirIds)
{
    t.state.language.LanguageFilePath = t.ctx.programPath(GetParam());
    // The real windows are built after the first-start settings exist, with the table path already
    // set.
    CreateFirstStartSettings(t.ctx);
    std::map<QString, std::unique_ptr<QWidget>> real;
    real["trmainf"] = std::make_unique<TRmainF>(t.ctx);
    real["frmconfmetro"] = std::make_unique<frmConfMetro>(t.ctx);
    real["frmmiditest"] = std::make_unique<frmMidiTest>(t.ctx);
    real["frmabout"] = std::make_unique<frmAbout>(t.ctx);
    real["frmoptions"] = std::make_unique<frmOptions>(t.ctx);
    real["frmcomposer"] = std::make_unique<frmComposer>(t.ctx);
    real["frminto"] = std::make_unique<frmInto>(t.ctx);

    for (const WindowTexts& texts : catalogue()) {
        // Catalogue windows that are not built here are skipped.
        if (!real.count(texts.key))
            continue;
        for (const auto& [id, targets] : texts.ids) {
            for (const Target& target : targets)
                EXPECT_NE(shownText(t.ctx, real.at(texts.key).get(), target), "<missing>")
                    << texts.key.toStdString() << " id " << id;
        }
    }
    EXPECT_TRUE(t.dialogs.messages().isEmpty()) << t.dialogs.messages().join(" | ").toStdString();
}

// Each test of this suite runs once per shipped table.
INSTANTIATE_TEST_SUITE_P(Tables, LanguageTableFileTest, ::testing::Values("langit.csv", "langen.csv"));

} // namespace
