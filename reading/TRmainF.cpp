#include "reading/TRmainF.h"

#include "Version.h"
#include "composer/frmComposer.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmMidiTest.h"
#include "dialogs/frmOptions.h"
#include "dialogs/frmStrum.h"
#include "eartraining/frmInto.h"
#include "notation/StaffLayout.h"
#include "notation/StaffPositions.h"
#include "platform/Clock.h"
#include "platform/VirtualKeys.h"
#include "reading/AutomaticExercise.h"
#include "reading/GrandStaff.h"
#include "reading/RangePresets.h"
#include "services/ExerciseNotes.h"
#include "services/Help.h"
#include "services/LanguageTable.h"
#include "services/MidiOut.h"
#include "services/SettingsStore.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "ui/ImageToolbar.h"
#include "ui/NamedControl.h"
#include "ui/StaffBackdrop.h"
#include "ui/ToolbarPictures.h"
#include "ui/WindowLooks.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

using namespace control_events;

namespace {

// The window's layout, in twips at its design size.
constexpr double DesignWidth = 16350;
constexpr double DesignHeight = 9000;
constexpr double StaffTop = 840;
constexpr double StaffLeft = 600;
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
    canvas->place(ruler, left, top, RulerWidth, height);

    struct Mark {
        double y;
        double width;
        QColor colour;
    };
    std::vector<Mark> marks;
    for (const StaffNote& note : StaffNotes()) {
        if (note.position % 2 != 0)
            continue;
        const std::vector<int> lines = StaffLinePositions(ClefOf(note.position));
        const bool staffLine = std::find(lines.begin(), lines.end(), note.position) != lines.end();
        marks.push_back({NoteY(note.position), staffLine ? 270.0 : 150.0,
            staffLine ? QColor(90, 60, 30) : QColor(175, 140, 95)});
    }
    marks.push_back({(NoteY(40) + NoteY(31)) / 2, 270, QColor(200, 60, 40)});
    for (size_t i = 0; i < marks.size(); ++i) {
        auto* line = named(new QFrame(ruler), "Line1", int(i));
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        SetBackColour(line, marks[i].colour);
        canvas->place(line, (RulerWidth - marks[i].width) / 2, marks[i].y - 10, marks[i].width, 20);
    }
    return ruler;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption, QKeyCombination shortcut = {})
{
    QAction* action = named(menu->addAction(caption), name);
    if (shortcut != QKeyCombination())
        action->setShortcut(QKeySequence(shortcut));
    return action;
}

QMenu* AddMenu(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QMenu(caption, parent), name);
}

} // namespace

TRmainF::TRmainF(AppContext& context)
    : ctx(context)
{
    setObjectName(QStringLiteral("TRmainF"));
    setWindowTitle(QStringLiteral("%1 - Esercizi di lettura delle note").arg(QString::fromLatin1(version::ProgramTitle)));
    buildControls();
    BindHelpKey(this, ctx, [this] { return HelpContextID; });
    Form_Load();

    ResizeToDesignSize(this);
}

// --- building ---------------------------------------------------------------------------

void TRmainF::buildControls()
{
    canvas = DesignCanvas::forWindow(this, DesignWidth, DesignHeight);
    SetBackColour(canvas, WindowBackColour);
    OnMouseMove(canvas, [this] { Form_MouseMove(); });

    Img = named(new StaffBackdrop(WindowBackColour, QSizeF(DesignWidth, DesignHeight), DesignHeight - 420, canvas), "Img");
    canvas->place(Img, 0, 0, DesignWidth, DesignHeight);
    OnMouseMove(Img, [this] { Img_MouseMove(); });

    buildMenus();
    buildToolbar();
    buildStaffArea();
    buildExerciseControls();
    buildResults();
    buildAutomaticControls();
}

void TRmainF::buildMenus()
{
    QMenuBar* bar = menuBar();

    f1 = AddMenu(bar, "f1", QStringLiteral("&File"));
    Esci = AddItem(f1, "Esci", QStringLiteral("Esci"), Qt::CTRL | Qt::Key_Q);
    connect(Esci, &QAction::triggered, this, &TRmainF::Esci_Click);

    es = AddMenu(bar, "es", QStringLiteral("&Esercizi"));
    AddItem(es, "mnuLettura", QStringLiteral("Lettura delle note"));
    es->addSeparator();
    Intonazione = AddItem(es, "Intonazione", QStringLiteral("Intonazione"), Qt::CTRL | Qt::Key_O);
    connect(Intonazione, &QAction::triggered, this, &TRmainF::Intonazione_Click);
    es->addSeparator();
    mnuRint = AddItem(es, "mnuRint", QStringLiteral("Riconoscimento intervallo"), Qt::CTRL | Qt::Key_I);
    connect(mnuRint, &QAction::triggered, this, &TRmainF::mnuRint_Click);
    es->addSeparator();
    connect(AddItem(es, "mnuRac", QStringLiteral("Riconoscimento tipo accordo"), Qt::CTRL | Qt::Key_T),
        &QAction::triggered, this, &TRmainF::mnuRac_Click);
    es->addSeparator();
    connect(AddItem(es, "mnuRicTo", QStringLiteral("Riconoscimento Tonalit\u00e0"), Qt::CTRL | Qt::Key_F),
        &QAction::triggered, this, &TRmainF::mnuRicTo_Click);
    es->addSeparator();
    connect(AddItem(es, "mnuRicTasto", QStringLiteral("Riconoscimento Tasti"), Qt::CTRL | Qt::Key_K),
        &QAction::triggered, this, &TRmainF::mnuRicTasto_Click);

    Risorse = AddMenu(bar, "Risorse", QStringLiteral("&Risorse"));
    connect(AddItem(Risorse, "mnuComposer", QStringLiteral("Composizione Melodie/Armonie"), Qt::CTRL | Qt::Key_S),
        &QAction::triggered, this, &TRmainF::mnuComposer_Click);
    Risorse->addSeparator();
    connect(AddItem(Risorse, "mnuMetro", QStringLiteral("Metronomo")), &QAction::triggered, this,
        &TRmainF::mnuMetro_Click);
    Risorse->addSeparator();
    connect(AddItem(Risorse, "mnuPromemoria", QStringLiteral("Promemoria"), Qt::CTRL | Qt::Key_R), &QAction::triggered,
        this, &TRmainF::mnuPromemoria_Click);
    Risorse->addSeparator();
    connect(AddItem(Risorse, "mnuMidiTest", QStringLiteral("MIDI Test ...")), &QAction::triggered, this,
        &TRmainF::mnuMidiTest_Click);

    Opzioni = AddMenu(bar, "Opzioni", QStringLiteral("&Opzioni"));
    Nominote1 = AddItem(Opzioni, "Nominote1", QStringLiteral("Do,Re,Mi..."), Qt::CTRL | Qt::Key_D);
    Nominote2 = AddItem(Opzioni, "Nominote2", QStringLiteral("C,D,E..."), Qt::CTRL | Qt::Key_C);
    Opzioni->addSeparator();
    Suono1 = AddItem(Opzioni, "Suono1", QStringLiteral("Suono Generico"), Qt::CTRL | Qt::Key_N);
    Suono2 = AddMenu(Opzioni, "Suono2", QStringLiteral("Suono Nota"));
    Opzioni->addMenu(Suono2);
    connect(Suono2, &QMenu::aboutToShow, this, &TRmainF::Suono2_Click);
    connect(AddItem(Suono2, "mnuOrgano", QStringLiteral("Organo")), &QAction::triggered, this,
        &TRmainF::mnuOrgano_Click);
    connect(AddItem(Suono2, "mnuPiano", QStringLiteral("Pianoforte")), &QAction::triggered, this,
        &TRmainF::mnuPiano_Click);
    connect(AddItem(Suono2, "mnuSs", QStringLiteral("Scegli")), &QAction::triggered, this, &TRmainF::mnuSs_Click);
    Opzioni->addSeparator();
    mnuNormale = AddItem(Opzioni, "mnuNormale", QStringLiteral("Normale"), Qt::CTRL | Qt::Key_P);
    mnuAutomatico = AddItem(Opzioni, "mnuAutomatico", QStringLiteral("Automatico"), Qt::CTRL | Qt::Key_A);
    Opzioni->addSeparator();
    QMenu* mnuLingua = AddMenu(Opzioni, "mnuLingua", QStringLiteral("Lingua"));
    Opzioni->addMenu(mnuLingua);
    connect(AddItem(mnuLingua, "mnuIt", QStringLiteral("Italiano")), &QAction::triggered, this, &TRmainF::mnuIt_Click);
    connect(AddItem(mnuLingua, "mnuEn", QStringLiteral("Inglese")), &QAction::triggered, this, &TRmainF::mnuEn_Click);
    for (QAction* tickable : {Nominote1, Nominote2, Suono1, mnuNormale, mnuAutomatico})
        tickable->setCheckable(true);
    mnuNormale->setChecked(true);
    connect(Nominote1, &QAction::triggered, this, &TRmainF::Nominote1_Click);
    connect(Nominote2, &QAction::triggered, this, &TRmainF::Nominote2_Click);
    connect(Suono1, &QAction::triggered, this, &TRmainF::Suono1_Click);
    connect(mnuNormale, &QAction::triggered, this, &TRmainF::mnuNormale_Click);
    connect(mnuAutomatico, &QAction::triggered, this, &TRmainF::mnuAutomatico_Click);

    QMenu* help = AddMenu(bar, "Help", QStringLiteral("&?"));
    connect(AddItem(help, "mnuAiuto", QStringLiteral("Aiuto")), &QAction::triggered, this, &TRmainF::mnuAiuto_Click);
    connect(AddItem(help, "mnuVersione", QStringLiteral("Versione")), &QAction::triggered, this,
        &TRmainF::mnuVersione_Click);

    for (QMenu* menu : {f1, es, Risorse, Opzioni, help})
        bar->addMenu(menu);
}

void TRmainF::buildToolbar()
{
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
        if (clicks[n])
            (this->*clicks[n])();
    });
    connect(toolbar, &ImageToolbar::mouseMoved, this, [this, mouseMoves](int n) { (this->*mouseMoves[n])(); });

    cmdEscibg = named(new QWidget(canvas), "cmdEscibg");
    SetBackColour(cmdEscibg, StartColour);
    canvas->place(cmdEscibg, DesignWidth - 1350, 105, 1200, 510);
    auto* exitLabel = named(new ClickLabel(QStringLiteral("Esci"), cmdEscibg), "cmdEsci");
    cmdEsci = exitLabel;
    cmdEsci->setAlignment(Qt::AlignCenter);
    cmdEsci->setFont(FontOf(11, true));
    cmdEsci->setCursor(Qt::PointingHandCursor);
    SetBackColour(cmdEsci, StartColour);
    SetForeColour(cmdEsci, ExitBlue);
    canvas->place(cmdEsci, 0, 0, 1200, 510);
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
    for (const RangePreset& preset : RangePresets())
        difficolt->addItem(QString::fromUtf8(preset.caption));
    canvas->place(difficolt, 6240, 135, 3900, 420);
    connect(difficolt, &QComboBox::activated, this, &TRmainF::difficolt_Click);

    Regolo = MakeRuler(canvas, 150, StaffTop, GrandStaff::designHeight());
    OnMouseDown(Regolo, [this](int button, int shift, QPointF position) {
        const double twipsPerPixel = canvas->designRect(Regolo).height() / Regolo->height();
        Regolo_MouseDown(button, shift, position.x() * twipsPerPixel, position.y() * twipsPerPixel);
    });
    OnMouseMove(Regolo, [this] { Regolo_MouseMove(); });

    staff = new GrandStaff(canvas, StaffLeft, StaffTop);
}

void TRmainF::buildExerciseControls()
{
    Start = named(new QPushButton(QStringLiteral("Start"), canvas), "Start");
    Start->setFont(FontOf(16, true));
    SetBackColour(Start, StartColour);
    canvas->place(Start, RightColumn, StaffTop, RightColumnWidth, 720);
    connect(Start, &QPushButton::clicked, this, &TRmainF::Start_Click);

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
        canvas->place(button, StaffLeft + (answer - 1) * 1626, StaffTop + GrandStaff::designHeight() + 180, 1440, 660);
        connect(button, &QPushButton::clicked, this, clicks[answer]);
        answerButtons[answer] = button;
    }

    bgConta = named(new QWidget(canvas), "bgConta");
    canvas->place(bgConta, RightColumn, 1740, 2520, 2280);
    struct Counter {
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
        canvas->place(sign, 90, 165 + row * 690, 480, 570);
        counter.box = named(new QLineEdit(QStringLiteral("0"), bgConta), counter.name);
        if (counter.tip)
            counter.box->setToolTip(QString::fromUtf8(counter.tip));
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
    canvas->place(PercBg, 420, 480, 600, 3300);
    PercMet = named(new QWidget(frmPerc), "PercMet");
    canvas->place(PercMet, 420, 480, 600, 3300);
    // a mark at each quarter of the bar's height
    for (int quarter = 0; quarter < 4; ++quarter) {
        auto* mark = named(new QFrame(frmPerc), "PercMark", quarter);
        SetBackColour(mark, QColor(90, 70, 60));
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
    connect(nameSwitch, &ClickLabel::clicked, this, &TRmainF::lblMn_Click);
    OnMouseMove(lblMn, [this] { lblMn_MouseMove(); });

    lblnn = named(new QLabel(canvas), "lblnn");
    lblnn->setAlignment(Qt::AlignCenter);
    lblnn->setFont(FontOf(22, true));
    SetForeColour(lblnn, NameSwitchText);
    canvas->place(lblnn, RightColumn + 660, 4140, 1860, 840);
    lblnn->hide();
}

void TRmainF::buildResults()
{
    frmRisultati = named(new QFrame(canvas), "frmRisultati");
    frmRisultati->setFrameShape(QFrame::StyledPanel);
    SetBackColour(frmRisultati, QColor(255, 250, 244));
    canvas->place(frmRisultati, RightColumn, 5880, RightColumnWidth, 3030);
    const std::array<QLabel**, 5> labels{&Lresatte, &Lrerrate, &Ridate, &Lnmostrate, &Tempoimp};
    const std::array<const char*, 5> names{"Lresatte", "Lrerrate", "Ridate", "Lnmostrate", "Tempoimp"};
    // The rows take the frame's whole width: the longest line, the percentage at 100 %,
    // needs all of it.
    const double rowWidth = RightColumnWidth - 120;
    const double textIndent = 90;
    for (int row = 0; row < 5; ++row) {
        bgRis[row] = named(new QWidget(frmRisultati), "bgRis", row);
        canvas->place(bgRis[row], 60, 90 + row * 570, rowWidth, 510);
        auto* label = named(new QLabel(QStringLiteral("Risposte esatte"), bgRis[row]), names[row]);
        label->setFont(FontOf(9, true));
        canvas->place(label, textIndent, 0, rowWidth - 2 * textIndent, 510);
        *labels[row] = label;
    }
}

void TRmainF::buildAutomaticControls()
{
    const double top = StaffTop + GrandStaff::designHeight() + 1020;
    frmMetro = new MetronomePanel(ctx, *this, canvas);
    canvas->place(frmMetro, StaffLeft + 4800, top, 4860, 2160);

    Velocita = named(new QLabel(canvas), "Velocit\u00e0");
    Velocita->setFont(FontOf(10, true));
    canvas->place(Velocita, StaffLeft, top, 4200, 360);

    Slider1 = named(new QScrollBar(Qt::Horizontal, canvas), "Slider1");
    Slider1->setRange(SlowestSpeed, FastestSpeed);
    Slider1->setValue(DesignSpeed);
    canvas->place(Slider1, StaffLeft, top + 420, 4200, 300);
    // Dragging the thumb only follows the speed; where the thumb comes to rest, Start takes the focus.
    connect(Slider1, &QScrollBar::valueChanged, this, [this] {
        if (Slider1->isSliderDown())
            Slider1_Scroll();
        else
            Slider1_Change();
    });
    connect(Slider1, &QScrollBar::sliderReleased, this, &TRmainF::Slider1_Change);

    struct Legend {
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
        legend.label = named(new QLabel(QString::fromLatin1(legend.caption), legend.shape), legend.labelName);
        legend.label->setFont(FontOf(10, true));
        canvas->place(legend.label, 120, 60, 3960, 420);
    }
    lblAuto2->setToolTip(QStringLiteral("Tasti corrispondenti"));
    for (QWidget* automaticOnly : std::initializer_list<QWidget*>{Shape5, Shape6})
        automaticOnly->hide();
}

void TRmainF::paintGradients()
{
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


// --- load, activation, unload -----------------------------------------------------------

void TRmainF::Form_Load()
{
    if (LanguageFileExists(ctx))
        ApplyLanguage(ctx, this, QStringLiteral("TRmainF"));
    NoteSoundOn = true;
    showNoteNameStyle();
    for (QWidget* hidden : std::initializer_list<QWidget*>{frmMetro, frmRisultati, Velocita, Slider1, lblAuto1, lblAuto2})
        hidden->hide();
    SecondsPerNote = 2;
    SkipPresetFocus = true;
    Nascondinote();
    FirstActivationPending = true;
    frmMetro->LoadMetronomeDefaults();
    LoadLastSettings();
    setAnswerButtonsEnabled(false);
    paintGradients();
}

void TRmainF::Form_Activate()
{
    Nominote1->setChecked(!ctx.state.language.EnglishNoteNames);
    Nominote2->setChecked(ctx.state.language.EnglishNoteNames);
    if (!FirstActivationPending)
        return;
    FirstActivationPending = false;
    ctx.clock.pumpEvents();
    // Nothing may start while the start-up phrase plays.
    const auto lockStartUp = [this](bool locked) {
        Start->setEnabled(!locked);
        mnuRint->setEnabled(!locked);
        Intonazione->setEnabled(!locked);
        cmdEsci->setEnabled(!locked);
    };
    lockStartUp(true);
    if (ctx.state.midi.MidiOutHandle == 0 && ctx.midi.OpenMidiOut(-1)) {
        for (int channel = 0; channel <= 3; ++channel)
            ctx.midi.ProgramChange(ctx.state.instruments.CurrentInstrument, channel);
        WaitSeconds(ctx, 0.5);
        PlayTestMelody(ctx, 1);
    }
    lockStartUp(false);
    Start->setFocus();
}

void TRmainF::Form_Unload(int& cancel)
{
    if (ctx.state.metronome.MetronomeRunning) {
        cancel = 1;
        return;
    }
    if (ExerciseRunning)
        Start_Click();
    ctx.state.metronome.MetronomeRunning = false;
    if (ctx.state.midi.MidiOutHandle != 0)
        ctx.midi.CloseMidiOut();
    SaveLastSettings();
    Unloaded = true;
}

void TRmainF::keyReleaseEvent(QKeyEvent* event)
{
    // A key held down repeats its press and release; only the real release counts.
    if (!event->isAutoRepeat()) {
        Form_KeyUp(VirtualKeyCode(*event), ShiftState(event->modifiers()));
    }
    QMainWindow::keyReleaseEvent(event);
}

// --- menus ------------------------------------------------------------------------------

void TRmainF::Esci_Click()
{
    close();
}

void TRmainF::cmdEsci_Click()
{
    close();
}

void TRmainF::mnuMetro_Click()
{
    frmMetro->mnuMetro_Click();
}

void TRmainF::Intonazione_Click()
{
    showEarTraining(&WindowState::PitchExerciseSelected, 3);
}

void TRmainF::mnuRint_Click()
{
    showEarTraining(&WindowState::IntervalExerciseSelected, 5);
}

void TRmainF::mnuRac_Click()
{
    showEarTraining(&WindowState::ChordExerciseSelected, 7);
}

void TRmainF::mnuRicTo_Click()
{
    showEarTraining(&WindowState::TonalityExerciseSelected);
}

void TRmainF::mnuRicTasto_Click()
{
    showEarTraining(&WindowState::KeyExerciseSelected);
}

// The window, made afresh, shows the exercise asked for; some exercises bring a help topic.
void TRmainF::showEarTraining(bool WindowState::*request, std::optional<int> helpContext)
{
    ctx.state.windows.*request = true;
    if (helpContext)
        ctx.state.windows.EarTrainingHelpContext = *helpContext;
    frmInto window(ctx);
    window.exec();
}

void TRmainF::mnuComposer_Click()
{
    frmComposer composer(ctx);
    composer.exec();
}

void TRmainF::mnuPromemoria_Click()
{
    frmOptions card(ctx);
    card.exec();
}

void TRmainF::mnuMidiTest_Click()
{
    frmMidiTest dialog(ctx);
    dialog.exec();
}

void TRmainF::mnuSs_Click()
{
    frmStrum chooser(ctx);
    chooser.exec();
}

void TRmainF::mnuVersione_Click()
{
    frmAbout dialog(ctx);
    dialog.exec();
}

void TRmainF::Nominote1_Click()
{
    ctx.state.language.EnglishNoteNames = false;
    Nominote1->setChecked(true);
    Nominote2->setChecked(false);
    const std::array<const char*, 8> captions{nullptr, "DO", "RE", "MI", "FA", "SOL", "LA", "SI"};
    for (int answer = 1; answer <= 7; ++answer)
        answerButtons[answer]->setText(QString::fromLatin1(captions[answer]));
}

void TRmainF::Nominote2_Click()
{
    ctx.state.language.EnglishNoteNames = true;
    Nominote2->setChecked(true);
    Nominote1->setChecked(false);
    const std::array<const char*, 8> captions{nullptr, "C", "D", "E", "F", "G", "A", "B"};
    for (int answer = 1; answer <= 7; ++answer)
        answerButtons[answer]->setText(QString::fromLatin1(captions[answer]));
}

void TRmainF::Suono1_Click()
{
    NoteSoundOn = false;
    Suono1->setChecked(true);
}

void TRmainF::Suono2_Click()
{
    NoteSoundOn = true;
    Suono1->setChecked(false);
}

void TRmainF::mnuPiano_Click()
{
    ctx.state.instruments.CurrentInstrument = 0;
    ctx.midi.ProgramChange(0, 0);
}

void TRmainF::mnuOrgano_Click()
{
    ctx.state.instruments.CurrentInstrument = 16;
    ctx.midi.ProgramChange(16, 0);
}

void TRmainF::mnuIt_Click()
{
    switchLanguage(QStringLiteral("it"));
}

void TRmainF::mnuEn_Click()
{
    switchLanguage(QStringLiteral("en"));
}

// Only this window's texts change at once; every other window takes the new table when it
// next loads.
void TRmainF::switchLanguage(const QString& languageCode)
{
    ChooseLanguage(ctx, languageCode);
    ctx.settings.WriteRegString(QStringLiteral("Language"), languageCode);
    showNoteNameStyle();
    ApplyLanguage(ctx, this, QStringLiteral("TRmainF"));
    frmMetro->UpdateTempoTip();
    frmRisultati->hide();
}

void TRmainF::showNoteNameStyle()
{
    if (ctx.state.language.EnglishNoteNames)
        Nominote2_Click();
    else
        Nominote1_Click();
}

void TRmainF::mnuAiuto_Click()
{
    ShowHelp(ctx, HelpContextID);
}

// --- the metronome panel ----------------------------------------------------------------

void TRmainF::LockMenusForMetronome(bool locked)
{
    for (QMenu* menu : {es, Opzioni, Risorse, f1})
        menu->menuAction()->setEnabled(!locked);
    cmdEsci->setEnabled(!locked);
}

void TRmainF::SetHelpContext(int context)
{
    HelpContextID = context;
}

QColor TRmainF::RunningButtonColour() const
{
    return BackColour(answerButtons[1]);
}

QColor TRmainF::StoppedButtonColour() const
{
    return BackColour(cmdEsci);
}

// --- toolbar ----------------------------------------------------------------------------

void TRmainF::ToolButton1_Click()
{
    if (!es->menuAction()->isEnabled())
        return;
    toolbar->unraise(1);
    Intonazione_Click();
}

void TRmainF::ToolButton2_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    toolbar->unraise(2);
    mnuComposer_Click();
}

void TRmainF::ToolButton3_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    if (!frmMetro->isHidden())
        frmMetro->lblCloseMetro_Click();
    else
        frmMetro->mnuMetro_Click();
}

void TRmainF::ToolButton4_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    toolbar->unraise(4);
    mnuPromemoria_Click();
}

void TRmainF::ToolButton5_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    toolbar->unraise(5);
    mnuSs_Click();
}

void TRmainF::ToolButton6_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    if (mnuNormale->isChecked())
        mnuAutomatico_Click();
    else
        mnuNormale_Click();
}

void TRmainF::ToolButton7_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    toolbar->unraise(7);
    mnuAiuto_Click();
}

void TRmainF::ShToolbar_Click()
{
    toolbar->toggle();
}

// --- hover looks ------------------------------------------------------------------------

void TRmainF::ToolButton1_MouseMove()
{
    toolbar->raise(1, true);
}

void TRmainF::ToolButton2_MouseMove()
{
    toolbar->raise(2, false);
}

void TRmainF::ToolButton3_MouseMove()
{
    toolbar->raise(3, false);
}

void TRmainF::ToolButton4_MouseMove()
{
    toolbar->raise(4, false);
}

void TRmainF::ToolButton5_MouseMove()
{
    toolbar->raise(5, false);
}

void TRmainF::ToolButton6_MouseMove()
{
    toolbar->raise(6, false);
}

void TRmainF::ToolButton7_MouseMove()
{
    toolbar->raise(7, false);
}

void TRmainF::ShToolbar_MouseMove()
{
    toolbar->handleMouseMove();
}

void TRmainF::cmdEsci_MouseMove()
{
    ctx.state.hover.HoverControlName = QStringLiteral("cmdesci");
    SetLabelButtonHover(ctx.state.hover, cmdEscibg, cmdEsci, QStringLiteral("over"), 255);
}

void TRmainF::lblMn_MouseMove()
{
    ctx.state.hover.HoverControlName = QStringLiteral("lblmn");
    lblMn->setFrameShape(QFrame::Box);
}

void TRmainF::Regolo_MouseMove()
{
    if (ctx.state.hover.HoverControlName == QLatin1String("toolbutton2")) {
        toolbar->unraise(2);
        ctx.state.hover.HoverControlName.clear();
    }
}

void TRmainF::endHoverLook()
{
    const QString& name = ctx.state.hover.HoverControlName;
    toolbar->endLook();
    if (name == QLatin1String("cmdesci"))
        SetLabelButtonHover(ctx.state.hover, cmdEscibg, cmdEsci, QStringLiteral("out"), 0xFF0000);
    if (name == QLatin1String("lblmn"))
        lblMn->setFrameShape(QFrame::NoFrame);
    ctx.state.hover.HoverControlName.clear();
}

void TRmainF::Form_MouseMove()
{
    endHoverLook();
}

// The background picture covers the whole window, so it ends every look the window's own
// background would; ending only some would leave the exit label stuck in its raised look.
void TRmainF::Img_MouseMove()
{
    endHoverLook();
}
