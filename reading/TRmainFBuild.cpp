// The main window's controls, made and placed: the staff area with its range ruler, the
// exercise's buttons and counters, the results, the automatic mode's controls and the toolbar.
#include "reading/TRmainF.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "notation/StaffLayout.h"
#include "notation/StaffPositions.h"
#include "reading/AutomaticExercise.h"
#include "reading/GrandStaff.h"
#include "reading/RangePresets.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "ui/ImageToolbar.h"
#include "ui/NamedControl.h"
#include "ui/StaffBackdrop.h"
#include "ui/ToolbarPictures.h"
#include "ui/WindowLooks.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <vector>

using namespace control_events;

namespace {

// The window's layout, in twips at its design size.
constexpr double DesignWidth = 16350;
// Every place call below takes positions in the canvas's design space of DesignWidth by
// DesignHeight twips.
constexpr double DesignHeight = 9000;
constexpr double StaffTop = 840;
constexpr double StaffLeft = 600;
// The right column starts at 12000 and, being 4200 wide, ends at 16200, 150 twips short of
// DesignWidth.
constexpr double RightColumn = 12000;
constexpr double RightColumnWidth = 4200;
constexpr double RulerWidth = 390;

const QColor WindowBackColour = ColorFromBgr(0x0085AFF6);
const QColor StartColour = ColorFromBgr(0x0080FF80);
const QColor AnswerColour = ColorFromBgr(0x00C0E0FF);
const QColor ExitBlue = ColorFromBgr(0xFF0000);
const QColor NameSwitchBack = ColorFromBgr(0x00FFFFC0);
const QColor NameSwitchText = ColorFromBgr(0x00C00000);

QFont FontOf(int pointSize, bool bold = false)
{
    // A default font with only size and weight changed, so the family follows the application's
    // default.
    QFont font;
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// The range ruler: a strip beside the staves with a mark at the height of every staff line
// (long and dark), every ledger line (short and light) and one, red, between the two staves.
QFrame* MakeRuler(DesignCanvas* canvas, double left, double top, double height)
{
    using namespace staff_layout;
    auto* ruler = named(new QFrame(canvas), "Regolo");
    ruler->setToolTip(QStringLiteral("Clicca per scegliere l'intervallo"));
    ruler->setFrameShape(QFrame::Box);
    ruler->setCursor(Qt::PointingHandCursor);
    SetBackColour(ruler, QColor(250, 236, 200));
    SetForeColour(ruler, QColor(150, 110, 60));
    // Placed in design twips; the mouse-down handler in buildStaffArea converts pixel clicks back
    // to twips through the same canvas.
    canvas->place(ruler, left, top, RulerWidth, height);

    struct Mark {
        double y;
        double width;
        QColor colour;
    };
    std::vector<Mark> marks;
    for (const StaffNote& note : StaffNotes()) {
        // Odd positions get no mark; each even one becomes either a staff-line mark or a
        // ledger-line mark.
        if (note.position % 2 != 0)
            continue;
        const std::vector<int> lines = StaffLinePositions(ClefOf(note.position));
        // A position found among its own clef's staff lines gets the long dark mark; any other
        // even position gets the short light one.
        const bool staffLine = std::find(lines.begin(), lines.end(), note.position) != lines.end();
        marks.push_back({NoteY(note.position), staffLine ? 270.0 : 150.0,
            staffLine ? QColor(90, 60, 30) : QColor(175, 140, 95)});
    }
    // The red mark sits at the midpoint of the heights of positions 40 and 31, and being created
    // last it stacks above any mark it overlaps.
    marks.push_back({(NoteY(40) + NoteY(31)) / 2, 270, QColor(200, 60, 40)});
    for (size_t i = 0; i < marks.size(); ++i) {
        auto* line = named(new QFrame(ruler), "Line1", int(i));
        // Clicks pass through the marks to the ruler, whose mouse-down handler reads the position.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        SetBackColour(line, marks[i].colour);
        // Each mark is a 20-twip bar centred on its height, from y - 10 to y + 10, and centred
        // across the ruler: a 270-wide mark starts at (390 - 270) / 2 = 60, a 150-wide one at 120.
        canvas->place(line, (RulerWidth - marks[i].width) / 2, marks[i].y - 10, marks[i].width, 20);
    }
    return ruler;
}

} // namespace

// --- building ---------------------------------------------------------------------------

void TRmainF::buildControls()
{
    // The canvas must exist first: every control below is its child and is positioned through it.
    canvas = DesignCanvas::forWindow(this, DesignWidth, DesignHeight);
    SetBackColour(canvas, WindowBackColour);
    OnMouseMove(canvas, [this] { Form_MouseMove(); });

    // Created before all other controls, the backdrop is the lowest sibling, so every later
    // control stacks above it.
    Img = named(new StaffBackdrop(WindowBackColour, QSizeF(DesignWidth, DesignHeight), DesignHeight - 420, canvas), "Img");
    canvas->place(Img, 0, 0, DesignWidth, DesignHeight);
    OnMouseMove(Img, [this] { Img_MouseMove(); });

    // Among the canvas's children, the order of these calls is their stacking order, since Qt
    // draws later siblings above earlier ones.
    buildMenus();
    buildToolbar();
    buildStaffArea();
    buildExerciseControls();
    buildResults();
    buildAutomaticControls();
}

void TRmainF::buildToolbar()
{
    // Seven buttons numbered 1 to 7; the handler arrays below have eight slots so a button number
    // indexes them directly, with slot 0 empty.
    toolbar = new ImageToolbar(*canvas, ctx.state.hover, 7, PaintToolbarPicture);
    connect(toolbar, &ImageToolbar::handleClicked, this, &TRmainF::ShToolbar_Click);
    connect(toolbar, &ImageToolbar::handleMouseMoved, this, &TRmainF::ShToolbar_MouseMove);
    const std::array<void (TRmainF::*)(), 8> clicks{nullptr, &TRmainF::ToolButton1_Click, &TRmainF::ToolButton2_Click,
        &TRmainF::ToolButton3_Click, &TRmainF::ToolButton4_Click, &TRmainF::ToolButton5_Click,
        &TRmainF::ToolButton6_Click, &TRmainF::ToolButton7_Click};
    const std::array<void (TRmainF::*)(), 8> mouseMoves{nullptr, &TRmainF::ToolButton1_MouseMove,
        &TRmainF::ToolButton2_MouseMove, &TRmainF::ToolButton3_MouseMove, &TRmainF::ToolButton4_MouseMove,
        &TRmainF::ToolButton5_MouseMove, &TRmainF::ToolButton6_MouseMove, &TRmainF::ToolButton7_MouseMove};
    connect(toolbar, &ImageToolbar::clicked, this, [this, clicks](int n) {
        // Slot 0 holds no handler, so a click numbered 0 does nothing.
        if (clicks[n])
            (this->*clicks[n])();
    });
    connect(toolbar, &ImageToolbar::mouseMoved, this, [this, mouseMoves](int n) { (this->*mouseMoves[n])(); });

    cmdEscibg = named(new QWidget(canvas), "cmdEscibg");
    SetBackColour(cmdEscibg, StartColour);
    // 16350 - 1350 = 15000, so the 1200-wide panel ends at 16200, level with the right column's
    // edge.
    canvas->place(cmdEscibg, DesignWidth - 1350, 105, 1200, 510);
    auto* exitLabel = named(new ClickLabel(QStringLiteral("Esci"), cmdEscibg), "cmdEsci");
    cmdEsci = exitLabel;
    cmdEsci->setAlignment(Qt::AlignCenter);
    cmdEsci->setFont(FontOf(11, true));
    cmdEsci->setCursor(Qt::PointingHandCursor);
    SetBackColour(cmdEsci, StartColour);
    SetForeColour(cmdEsci, ExitBlue);
    // The label fills its backing panel, so the whole panel area takes the click.
    canvas->place(cmdEsci, 0, 0, 1200, 510);
    // Connected through exitLabel, the ClickLabel pointer, because clicked is a ClickLabel signal.
    connect(exitLabel, &ClickLabel::clicked, this, &TRmainF::cmdEsci_Click);
    OnMouseMove(cmdEsci, [this] { cmdEsci_MouseMove(); });
}

void TRmainF::buildStaffArea()
{
    auto* Intervallo = named(new QLabel(QStringLiteral("Intervallo"), canvas), "Intervallo");
    Intervallo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Intervallo->setFont(FontOf(10, true));
    canvas->place(Intervallo, 4800, 165, 1350, 390);

    difficolt = named(new QComboBox(canvas), "difficolt");
    difficolt->setToolTip(QStringLiteral("Scegli l'intervallo su cui esercitarti"));
    difficolt->setFont(FontOf(10));
    // One item per preset, in order, so a combo index is a preset index; LoadLastSettings relies
    // on this when it restores presetItem.
    for (const RangePreset& preset : RangePresets())
        difficolt->addItem(QString::fromUtf8(preset.caption));
    canvas->place(difficolt, 6240, 135, 3900, 420);
    // activated fires only on a user's choice, not on setCurrentIndex.
    connect(difficolt, &QComboBox::activated, this, &TRmainF::difficolt_Click);

    // Placed at the staff's top with the grand staff's design height, so the ruler spans the same
    // height as the staves.
    Regolo = MakeRuler(canvas, 150, StaffTop, GrandStaff::designHeight());
    OnMouseDown(Regolo, [this](int button, int shift, QPointF position) {
        // Design twips per pixel at the ruler's current size: a ruler 4000 twips tall shown 400
        // pixels tall gives 10, so a click at y = 120 pixels reaches Regolo_MouseDown as 1200
        // twips.
        const double twipsPerPixel = canvas->designRect(Regolo).height() / Regolo->height();
        Regolo_MouseDown(button, shift, position.x() * twipsPerPixel, position.y() * twipsPerPixel);
    });
    OnMouseMove(Regolo, [this] { Regolo_MouseMove(); });

    // The ruler, starting at x = 150 and 390 wide, ends at 540, just left of the staff at
    // StaffLeft = 600.
    staff = new GrandStaff(canvas, StaffLeft, StaffTop);
}

void TRmainF::buildExerciseControls()
{
    Start = named(new QPushButton(QStringLiteral("Start"), canvas), "Start");
    Start->setFont(FontOf(16, true));
    SetBackColour(Start, StartColour);
    canvas->place(Start, RightColumn, StaffTop, RightColumnWidth, 720);
    connect(Start, &QPushButton::clicked, this, &TRmainF::Start_Click);

    // Indexed by answer number 1 to 7 with slot 0 unused; only odd answers get a key tip, and the
    // captions are set later by Nominote1_Click or Nominote2_Click.
    const std::array<const char*, 8> names{nullptr, "pdo", "pre", "pmi", "pfa", "psol", "pla", "psi"};
    const std::array<const char*, 8> tips{nullptr, "d,D", nullptr, "f,F", nullptr, "g,G", nullptr, "h,H"};
    const std::array<void (TRmainF::*)(), 8> clicks{nullptr, &TRmainF::pdo_Click, &TRmainF::pre_Click,
        &TRmainF::pmi_Click, &TRmainF::pfa_Click, &TRmainF::psol_Click, &TRmainF::pla_Click, &TRmainF::psi_Click};
    for (int answer = 1; answer <= 7; ++answer) {
        QPushButton* button = named(new QPushButton(canvas), names[answer]);
        if (tips[answer])
            button->setToolTip(QString::fromLatin1(tips[answer]));
        button->setFont(FontOf(13, true));
        SetBackColour(button, AnswerColour);
        // Buttons step 1626 twips apart at 1440 wide, leaving 186 between them; the seventh spans
        // 600 + 6 × 1626 = 10356 to 11796, short of the right column at 12000.
        canvas->place(button, StaffLeft + (answer - 1) * 1626, StaffTop + GrandStaff::designHeight() + 180, 1440, 660);
        connect(button, &QPushButton::clicked, this, clicks[answer]);
        // Kept by answer number for setAnswerButtonsEnabled and the note-name captions.
        answerButtons[answer] = button;
    }

    bgConta = named(new QWidget(canvas), "bgConta");
    canvas->place(bgConta, RightColumn, 1740, 2520, 2280);
    struct Counter {
        // A reference to the member pointer, so assigning counter.box below sets conta, er or
        // PercEs itself.
        QLineEdit*& box;
        const char* name;
        const char* tip;
        QString sign;
        QColor colour;
    };
    const Counter counters[] = {
        {conta, "conta", "Note mostrate", QStringLiteral("\u2714"), QColor(0, 120, 40)},
        {er, "er", "Risposte errate", QStringLiteral("\u2718"), QColor(190, 20, 20)},
        {PercEs, "PercEs", nullptr, QStringLiteral("%"), QColor(20, 60, 170)},
    };
    for (int row = 0; row < 3; ++row) {
        const Counter& counter = counters[row];
        auto* sign = new QLabel(counter.sign, bgConta);
        sign->setAlignment(Qt::AlignCenter);
        sign->setFont(FontOf(15, true));
        SetForeColour(sign, counter.colour);
        // Rows are 690 twips apart, with tops at 165, 855 and 1545 inside bgConta.
        canvas->place(sign, 90, 165 + row * 690, 480, 570);
        counter.box = named(new QLineEdit(QStringLiteral("0"), bgConta), counter.name);
        if (counter.tip)
            counter.box->setToolTip(QString::fromUtf8(counter.tip));
        // Display only: never editable and never focused, so clicking a counter takes focus from
        // no other control.
        counter.box->setReadOnly(true);
        counter.box->setFocusPolicy(Qt::NoFocus);
        counter.box->setAlignment(Qt::AlignCenter);
        counter.box->setFont(FontOf(14, true));
        QPalette digits = counter.box->palette();
        digits.setColor(QPalette::Text, counter.colour);
        counter.box->setPalette(digits);
        canvas->place(counter.box, 630, 165 + row * 690, 1740, 570);
    }

    auto* frmPerc = named(new QFrame(canvas), "frmPerc");
    frmPerc->setFrameShape(QFrame::StyledPanel);
    SetBackColour(frmPerc, QColor(255, 246, 236));
    canvas->place(frmPerc, RightColumn + 2700, 1740, 1500, 3960);
    auto* Label5 = named(new QLabel(QStringLiteral("%"), frmPerc), "Label5");
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setFont(FontOf(11, true));
    canvas->place(Label5, 0, 60, 1500, 360);
    PercBg = named(new QWidget(frmPerc), "PercBg");
    // PercBg and PercMet get the same rectangle, PercMet made later and so drawn above it; both go
    // together to ScaleBarHeight to show the score.
    canvas->place(PercBg, 420, 480, 600, 3300);
    PercMet = named(new QWidget(frmPerc), "PercMet");
    canvas->place(PercMet, 420, 480, 600, 3300);
    // a mark at each quarter of the bar's height
    for (int quarter = 0; quarter < 4; ++quarter) {
        auto* mark = named(new QFrame(frmPerc), "PercMark", quarter);
        SetBackColour(mark, QColor(90, 70, 60));
        // Quarters 0 to 3 place marks 3/4, 1/2, 1/4 and 0 of the bar's height below its top: 480 +
        // 2475 - 8 = 2947 for quarter 0, 472 for quarter 3; the -8 centres the 16-tall mark.
        canvas->place(mark, 1080, 480 + 3300 * (3 - quarter) / 4.0 - 8, 270, 16);
    }

    auto* nameSwitch = named(new ClickLabel(QStringLiteral("?"), canvas), "lblMn");
    lblMn = nameSwitch;
    lblMn->setToolTip(QStringLiteral("Mostra/Nascondi il nome della nota"));
    lblMn->setAlignment(Qt::AlignCenter);
    lblMn->setFont(FontOf(14, true));
    lblMn->setCursor(Qt::PointingHandCursor);
    SetBackColour(lblMn, NameSwitchBack);
    SetForeColour(lblMn, NameSwitchText);
    canvas->place(lblMn, RightColumn, 4290, 540, 540);
    // Each click toggles lblMn between "?" and empty, and lblnn is shown while lblMn is empty.
    connect(nameSwitch, &ClickLabel::clicked, this, &TRmainF::lblMn_Click);
    OnMouseMove(lblMn, [this] { lblMn_MouseMove(); });

    lblnn = named(new QLabel(canvas), "lblnn");
    lblnn->setAlignment(Qt::AlignCenter);
    lblnn->setFont(FontOf(22, true));
    SetForeColour(lblnn, NameSwitchText);
    canvas->place(lblnn, RightColumn + 660, 4140, 1860, 840);
    // Hidden at start, matching lblMn's initial "?".
    lblnn->hide();
}

void TRmainF::buildResults()
{
    frmRisultati = named(new QFrame(canvas), "frmRisultati");
    frmRisultati->setFrameShape(QFrame::StyledPanel);
    SetBackColour(frmRisultati, QColor(255, 250, 244));
    // Start_Click and switchLanguage hide this frame; StopExercise shows it again only after a run
    // with at least one answer.
    canvas->place(frmRisultati, RightColumn, 5880, RightColumnWidth, 3030);
    const std::array<QLabel**, 5> labels{&Lresatte, &Lrerrate, &Ridate, &Lnmostrate, &Tempoimp};
    const std::array<const char*, 5> names{"Lresatte", "Lrerrate", "Ridate", "Lnmostrate", "Tempoimp"};
    // The rows take the frame's whole width: the longest line, the percentage at 100 %,
    // needs all of it.
    const double rowWidth = RightColumnWidth - 120;
    const double textIndent = 90;
    for (int row = 0; row < 5; ++row) {
        // Each row has its own background widget, which paintGradients paints separately.
        bgRis[row] = named(new QWidget(frmRisultati), "bgRis", row);
        canvas->place(bgRis[row], 60, 90 + row * 570, rowWidth, 510);
        // Every row starts with the same caption; StopExercise, JudgeAnswer and showScore later
        // replace each row's text.
        auto* label = named(new QLabel(QStringLiteral("Risposte esatte"), bgRis[row]), names[row]);
        label->setFont(FontOf(9, true));
        // Indented 90 on each side: 4080 - 180 = 3900 twips of text width.
        canvas->place(label, textIndent, 0, rowWidth - 2 * textIndent, 510);
        *labels[row] = label;
    }
}

void TRmainF::buildAutomaticControls()
{
    // The answer buttons begin 180 below the staff and are 660 tall, ending 840 below it, so 1020
    // leaves another 180 before these controls.
    const double top = StaffTop + GrandStaff::designHeight() + 1020;
    frmMetro = new MetronomePanel(ctx, *this, canvas);
    // Right of the 4200-wide speed controls, with 600 twips between them.
    canvas->place(frmMetro, StaffLeft + 4800, top, 4860, 2160);

    Velocita = named(new QLabel(canvas), "Velocit\u00e0");
    Velocita->setFont(FontOf(10, true));
    canvas->place(Velocita, StaffLeft, top, 4200, 360);

    Slider1 = named(new QScrollBar(Qt::Horizontal, canvas), "Slider1");
    Slider1->setRange(SlowestSpeed, FastestSpeed);
    // Set before valueChanged is connected, so this first value runs neither Slider1_Scroll nor
    // Slider1_Change.
    Slider1->setValue(DesignSpeed);
    canvas->place(Slider1, StaffLeft, top + 420, 4200, 300);
    // Dragging the thumb only follows the speed; where the thumb comes to rest, Start takes the focus.
    connect(Slider1, &QScrollBar::valueChanged, this, [this] {
        // Clicks on the arrows or the track change the value with the thumb up, so they go
        // straight to Slider1_Change.
        if (Slider1->isSliderDown())
            Slider1_Scroll();
        else
            Slider1_Change();
    });
    // Releasing the thumb runs Slider1_Change once for the value where it came to rest.
    connect(Slider1, &QScrollBar::sliderReleased, this, &TRmainF::Slider1_Change);

    struct Legend {
        // Reference members let the loop below assign Shape5, Shape6, lblAuto1 and lblAuto2
        // themselves.
        QFrame*& shape;
        const char* shapeName;
        QLabel*& label;
        const char* labelName;
        const char* caption;
        double top;
    };
    const Legend legends[] = {
        {Shape5, "Shape5", lblAuto1, "lblAuto1", "Do - Re - Mi - Fa - Sol - La - Si", top + 900},
        {Shape6, "Shape6", lblAuto2, "lblAuto2", "d   - 1    - f    - 2    - g   - 3   - h", top + 1500},
    };
    for (const Legend& legend : legends) {
        legend.shape = named(new QFrame(canvas), legend.shapeName);
        legend.shape->setFrameShape(QFrame::Box);
        SetBackColour(legend.shape, QColor(255, 248, 225));
        canvas->place(legend.shape, StaffLeft, legend.top, 4200, 540);
        // Each label is a child of its frame, so hiding the frame hides the label too.
        legend.label = named(new QLabel(QString::fromLatin1(legend.caption), legend.shape), legend.labelName);
        legend.label->setFont(FontOf(10, true));
        canvas->place(legend.label, 120, 60, 3960, 420);
    }
    lblAuto2->setToolTip(QStringLiteral("Tasti corrispondenti"));
    // Only the frames are hidden here; mnuNormale_Click and mnuAutomatico_Click later hide or show
    // them together with the labels, slider and speed text.
    for (QWidget* automaticOnly : std::initializer_list<QWidget*>{Shape5, Shape6})
        automaticOnly->hide();
}

void TRmainF::paintGradients()
{
    // Paints the panels built above, so it must run after buildExerciseControls and buildResults
    // have made PercMet, PercBg, bgConta and bgRis.
    DrawGradient(PercMet, 0, 197, 218, 213, 255, 255, QStringLiteral("ds"), QStringLiteral("d2"));
    DrawGradient(PercBg, 175, 255, 26, 255, 95, 85, QStringLiteral("ab"), QStringLiteral("i"));
    DrawGradient(bgConta, 239, 135, 31, 255, 228, 255, QStringLiteral("ab"), QStringLiteral("d2"));
    DrawGradient(bgRis[0], 140, 245, 5, 255, 255, 0, QStringLiteral("ab"), QStringLiteral("d2"));
    DrawGradient(bgRis[1], 255, 95, 255, 255, 255, 255, QStringLiteral("ab"), QStringLiteral("d2"));
    DrawGradient(bgRis[2], 255, 165, 69, 255, 245, 255, QStringLiteral("ab"), QStringLiteral("d2"));
    DrawGradient(bgRis[3], 117, 239, 255, 197, 255, 255, QStringLiteral("ab"), QStringLiteral("d2"));
    DrawGradient(bgRis[4], 207, 213, 207, 245, 255, 186, QStringLiteral("ab"), QStringLiteral("d2"));
    toolbar->paintHandle();
}
