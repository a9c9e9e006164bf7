// The window's layout in one place: every control with its object name, caption, range and initial
// state. Enabling and hiding by state is zetBediening's work (mainVelmora.cpp), not done here.
#include "mainVelmora.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

template <typename T, typename... Args> T* named(const char* name, Args&&... args) {
    T* w = new T(std::forward<Args>(args)...);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel* label(const char* name, const QString& text) {
    return named<QLabel>(name, text);
}

// A one-line label for paths and messages of any length: a text longer than the label is elided in the
// middle and shown whole in the tool tip, so it never widens the window past the screen.
class TKortLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Only the width is overridden: a layout may shrink the label until it holds little more than
    // the five characters "M...M". The height stays the one QLabel computes, so rows of these
    // labels line up with plain labels.
    QSize minimumSizeHint() const override {
        return {fontMetrics().horizontalAdvance(QStringLiteral("M...M")), QLabel::minimumSizeHint().height()};
    }

protected:
    // Only the label's text is painted, cut to the width of contentsRect with an ellipsis in the
    // middle. The label's alignment and enabled state still apply. The full text stays in text(),
    // so reading the label back gives the whole string.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect r = contentsRect();
        style()->drawItemText(&painter, r, int(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideMiddle, r.width()), foregroundRole());
    }
    // A tool tip of its own is shown only when none was set and the text is wider than the
    // contents. For example, in a 100-pixel label a 180-pixel path gets the full path as its tip,
    // while an 80-pixel text falls through to QLabel, which shows nothing. Returning true marks
    // the event as handled.
    bool event(QEvent* e) override {
        if (e->type() != QEvent::ToolTip || !toolTip().isEmpty() ||
            fontMetrics().horizontalAdvance(text()) <= contentsRect().width())
            return QLabel::event(e);
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        return true;
    }
};

// Returned as a plain QLabel pointer, so callers keep the usual QLabel interface while the
// painting is the eliding one above.
QLabel* kortLabel(const char* name, const QString& text) {
    return named<TKortLabel>(name, text);
}

QPlainTextEdit* memo(const char* name) {
    auto* m = named<QPlainTextEdit>(name);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return m;
}

QCheckBox* check(const char* name, const QString& text) {
    return named<QCheckBox>(name, text);
}

// The range is set before the value on purpose. A new QSpinBox allows only 0 to 99, so setting 500
// first would clamp it to 99, and the later range of 20 to 9999 would keep that 99.
QSpinBox* spin(const char* name, int min, int max, int value, int step = 1) {
    auto* s = named<QSpinBox>(name);
    s->setRange(min, max);
    s->setValue(value);
    s->setSingleStep(step);
    return s;
}

// The table starts with no rows and one column per header. The row numbers on the side are hidden,
// so a grid that wants numbering gives its first column the caption "#".
QTableWidget* grid(const char* name, const QStringList& headers) {
    auto* g = named<QTableWidget>(name, 0, int(headers.size()));
    g->setHorizontalHeaderLabels(headers);
    g->verticalHeader()->hide();
    // A "#" column only holds a row number, so it is narrowed to 40 pixels. Every grid here passes
    // at least one header, which constFirst needs.
    if (headers.constFirst() == QLatin1String("#")) g->setColumnWidth(0, 40);
    return g;
}

// The button is drawn flat until the mouse is over it. Text may stay empty when the caller sets an
// icon afterwards.
QToolButton* toolKnop(const char* name, const QString& text = QString()) {
    auto* b = named<QToolButton>(name);
    b->setText(text);
    b->setAutoRaise(true);
    return b;
}

// The item is appended at the end of the menu, so the order of calls is the order the user sees.
// The object name lets the item be found by name.
QAction* actie(QMenu* menu, const char* name, const QString& text) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

// A menu item that opens a submenu.
QAction* submenu(QWidget* bar, const char* name, const QString& text) {
    // The menu is parented to the bar and so lives as long as the bar. The caller adds the
    // returned action to the bar and reaches the menu again through that action's menu().
    auto* m = new QMenu(text, bar);
    m->menuAction()->setObjectName(QLatin1String(name));
    return m->menuAction();
}

// Given an existing widget, such as a group box, the layout is installed on it. That widget must
// not have a layout yet, because a widget keeps only one. Each widget added is reparented to the
// page.
QWidget* stapel(const QList<QWidget*>& widgets, QWidget* page = new QWidget) {
    auto* box = new QVBoxLayout(page);
    for (QWidget* w : widgets)
        box->addWidget(w);
    return page;
}

// Margins are 2 pixels, smaller than the style's default margins that stapel keeps, so rows fit
// into thin strips and group boxes.
QWidget* rij(const QList<QWidget*>& widgets, QWidget* page = new QWidget) {
    auto* box = new QHBoxLayout(page);
    box->setContentsMargins(2, 2, 2, 2);
    for (QWidget* w : widgets)
        box->addWidget(w);
    return page;
}

// The tab is appended, so tabs appear in the order this is called. The page is returned so the
// caller can keep a pointer to it.
QWidget* tab(QTabWidget* tabs, QWidget* page, const char* name, const QString& caption) {
    page->setObjectName(QLatin1String(name));
    tabs->addTab(page, caption);
    return page;
}

// The size is given in pixels, not points, so the text keeps the same pixel height whatever the
// screen resolution.
QFont lettertype(const QString& family, int pixels) {
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

// Labels that change with every turn keep one size, wide enough for `langste`: a label whose size may
// change relays out the whole window, which would repaint it at each step through the turns.
void vasteMaat(QLabel* l, const QString& langste) {
    // The size comes from the label's current font, so setFont must come first. For example,
    // "00000" in a 16-pixel font gets its advance plus 8 in width and the line height plus 4 in
    // height.
    const QFontMetrics fm(l->font());
    l->setFixedSize(fm.horizontalAdvance(langste) + 8, fm.height() + 4);
}

// A logo of the header: the standard media icon of the style.
QLabel* logo(QStyle* style) {
    auto* l = new QLabel;
    // The width is fixed at 81 pixels on both sides of the header, so the two logos stay the same
    // size and the title stays centred between them.
    l->setFixedWidth(81);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(style->standardIcon(QStyle::SP_MediaVolume).pixmap(32, 32));
    return l;
}

} // namespace

// The builders must run in this order. maakMenu creates mbTarnis before it is placed in the
// layout, and the tabs are added in call order: Settings and Memo first, then the ones
// maakOverigeTabs appends. The window's 1474-pixel width matches the 600 + 874 split that
// maakMemoTab gives the memo tab.
void TformVelmora::maakLayout() {
    setWindowTitle(QStringLiteral("Correction of the Whisper-results"));
    setFont(QFont(QStringLiteral("Tahoma")));
    resize(1474, 788);
    maakMenu();
    tcData = named<QTabWidget>("tcData");
    tiSettings = tab(tcData, maakSettingsTab(), "tiSettings", QStringLiteral("Settings"));
    tiMemo = tab(tcData, maakMemoTab(), "tiMemo", QStringLiteral("Memo"));
    maakOverigeTabs();
    pbVoortgang = named<QProgressBar>("pbVoortgang");
    pbVoortgang->setFixedHeight(8);
    pbVoortgang->setTextVisible(false);
    auto* centraal = new QWidget;
    auto* box = new QVBoxLayout(centraal);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(maakHeader());
    box->addWidget(mbTarnis);
    // Only tcData gets a stretch factor, so all extra height goes to the tabs. Header, menu bar,
    // footer and progress bar keep their fixed or preferred heights.
    box->addWidget(tcData, 1);
    box->addWidget(maakFooter());
    box->addWidget(pbVoortgang);
    setCentralWidget(centraal);
    // The popup menus are built last. They are parented to the window and appear in no layout.
    maakPopupMenus();
    deTimer = named<QTimer>("deTimer", this);
    deTimer->setInterval(100);
    deTimer->setTimerType(Qt::PreciseTimer); // a coarse timer ends a long turn up to a second early
    // The filter is a list of caption and pattern pairs separated by "|", with several patterns
    // for one caption separated by ";".
    OpenDialoog.filter = QStringLiteral(
        "CTM-file|*.ctm;*.spk|XML-file|*.xml|Audio-file|*.wav; *.mp3; *.m4a; *.flac; "
        "*.m4a|Video-file|*.mp4;*.mpg;"
        "*.m4v;*.mpeg;*.mts;*.vob|SRT-file|*.srt|JSON-file|*.json|Text-file|*.txt|Style-file|*.style|"
        "All files|*.*");
    SaveDialoog.filter =
        QStringLiteral("xml-file|*.xml|srt-file|*.srt|txt-file|*.txt|html-file|*.html|All files|*.*");
}

// The header is fixed at 48 pixels high. Its coloured frame holds a logo, the centred title and a
// second logo.
QWidget* TformVelmora::maakHeader() {
    Header = named<QFrame>("Header");
    Header->setFixedHeight(48);
    auto* goud = named<QFrame>("recHeader");
    // The style sheet selects the frame by its object name, so the background and border do not
    // spread to the title and logos inside it.
    goud->setStyleSheet(
        QStringLiteral("QFrame#recHeader { background: #FFD700; border: 2px solid #B8860B; }"));
    laTitel = label("laTitel", QStringLiteral("Velmora V3.0.1"));
    laTitel->setFont(lettertype(QStringLiteral("Tahoma"), 24));
    laTitel->setStyleSheet(QStringLiteral("color: #00008B;"));
    laTitel->setAlignment(Qt::AlignCenter);
    laTitel->setMinimumWidth(300);
    auto* box = new QHBoxLayout(goud);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(logo(style()));
    box->addStretch();
    box->addWidget(laTitel);
    box->addStretch();
    box->addWidget(logo(style()));
    auto* outer = new QHBoxLayout(Header);
    outer->setContentsMargins(4, 2, 4, 2);
    outer->addWidget(goud);
    return Header;
}

// Exit, Needleman and Write Correct Transcription are commands directly on the bar. Open, Save and
// Export open submenus, and the items in each submenu keep the order in which they are added here.
void TformVelmora::maakMenu() {
    mbTarnis = named<QMenuBar>("mbTarnis"); // placed under the header, as the layout orders them
    miExit = mbTarnis->addAction(QStringLiteral("Exit"));
    miExit->setObjectName(QStringLiteral("miExit"));
    miOpen = submenu(mbTarnis, "miOpen", QStringLiteral("Open"));
    mbTarnis->addAction(miOpen);
    miImportJSON = actie(miOpen->menu(), "miImportJSON", QStringLiteral("Import JSON"));
    miImportSRT = actie(miOpen->menu(), "miImportSRT", QStringLiteral("Import SRT"));
    miOpenXML = actie(miOpen->menu(), "miOpenXML", QStringLiteral("Open XML"));
    miOpenAudiofile = actie(miOpen->menu(), "miOpenAudiofile", QStringLiteral("Open Audio-file"));
    miOpenVideofile = actie(miOpen->menu(), "miOpenVideofile", QStringLiteral("Open Video-file"));
    miNeedleman = mbTarnis->addAction(QStringLiteral("Needleman"));
    miNeedleman->setObjectName(QStringLiteral("miNeedleman"));
    miSave = submenu(mbTarnis, "miSave", QStringLiteral("Save"));
    mbTarnis->addAction(miSave);
    miSaveXML = actie(miSave->menu(), "miSaveXML", QStringLiteral("Save XML"));
    miSaveAs = actie(miSave->menu(), "miSaveAs", QStringLiteral("Save XML as ..."));
    // In expert mode "Restructure" opens its steps; its first item then runs the whole command.
    miRestructure = mbTarnis->addAction(QStringLiteral("Restructure"));
    miRestructure->setObjectName(QStringLiteral("miRestructure"));
    // This menu is only built here, parented to the bar. A separator divides its first item from
    // the single steps.
    mnRestructure = new QMenu(QStringLiteral("Restructure"), mbTarnis);
    miRestructureRun = actie(mnRestructure, "miRestructureRun", QStringLiteral("Restructure"));
    mnRestructure->addSeparator();
    miDeleteEmptyTurns = actie(mnRestructure, "miDeleteEmptyTurns", QStringLiteral("Delete Empty Turns"));
    miMakeTurnPerSpeaker =
        actie(mnRestructure, "miMakeTurnPerSpeaker", QStringLiteral("Make a turn/speaker"));
    miGlueSameSpeakers =
        actie(mnRestructure, "miGlueSameSpeakers", QStringLiteral("Glue turns with same speaker"));
    miResult = submenu(mbTarnis, "miResult", QStringLiteral("Export Result(s)"));
    mbTarnis->addAction(miResult);
    miExportSRT = actie(miResult->menu(), "miExportSRT", QStringLiteral("SRT-file"));
    miExportHTML = actie(miResult->menu(), "miExportHTML", QStringLiteral("HTML-file"));
    miExportText = actie(miResult->menu(), "miExportText", QStringLiteral("Text-file"));
    miExportWord = actie(miResult->menu(), "miExportWord", QStringLiteral("Word-Transcript-file"));
    miExportAll = actie(miResult->menu(), "miExportAll", QStringLiteral("All-files"));
    miCorrectTrans = mbTarnis->addAction(QStringLiteral("Write Correct Transcription"));
    miCorrectTrans->setObjectName(QStringLiteral("miCorrectTrans"));
}

// The three group boxes built here get their layouts from stapel, which is given each box as the
// page.
QWidget* TformVelmora::maakSettingsTab() {
    gbWhatToDo = named<QGroupBox>("gbWhatToDo", QStringLiteral("What to do?"));
    cbRepairSpeakers = check("cbRepairSpeakers", QStringLiteral("Repair Speakers"));
    stapel({cbRepairSpeakers}, gbWhatToDo);
    gbStartDirectory = named<QGroupBox>("gbStartDirectory", QStringLiteral("Start Directory"));
    laStartDirectory = kortLabel("laStartDirectory", QStringLiteral("Start Directory is..."));
    btSelectDir = named<QPushButton>("btSelectDir", QStringLiteral("Select Startup Directory"));
    stapel({laStartDirectory, btSelectDir}, gbStartDirectory);
    gbSettings = named<QGroupBox>("gbSettings", QStringLiteral("Settings"));
    laSettingFilenaam = kortLabel("laSettingFilenaam", QStringLiteral("Setting Filename"));
    btSaveSettings = named<QPushButton>("btSaveSettings", QStringLiteral("Save Setttings"));
    stapel({laSettingFilenaam, btSaveSettings}, gbSettings);

    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->addWidget(maakImportGroep());
    left->addWidget(gbWhatToDo);
    left->addWidget(maakTurnsGroep());
    middle->addWidget(maakExpertGroep());
    middle->addWidget(maakViewGroep());
    right->addWidget(gbStartDirectory);
    right->addWidget(gbSettings);
    // Each column ends in a stretch, so its groups stay at the top. The equal stretch factor of 1
    // gives the three columns equal width.
    for (QVBoxLayout* c : {left, middle, right}) {
        c->addStretch();
        columns->addLayout(c, 1);
    }
    return page;
}

QGroupBox* TformVelmora::maakImportGroep() {
    gbImport = named<QGroupBox>("gbImport", QStringLiteral("Import"));
    cbExpertmode = check("cbExpertmode", QStringLiteral("Show expert mode"));
    cbShowSpeakers = check("cbShowSpeakers", QStringLiteral("Show the speakers"));
    // The box starts disabled.
    cbShowSpeakers->setEnabled(false);
    cbVerruim = check("cbVerruim", QStringLiteral("Minimal amount of characters per turn"));
    // Range 20 to 9999 characters, starting at 500.
    spCharLengte = spin("spCharLengte", 20, 9999, 500);
    stapel({cbExpertmode, cbShowSpeakers, cbVerruim, spCharLengte}, gbImport);
    return gbImport;
}

QGroupBox* TformVelmora::maakTurnsGroep() {
    gbTurns = named<QGroupBox>("gbTurns", QStringLiteral("Turns"));
    laTerugTijd = label("laTerugTijd", QStringLiteral("Back Time in milliseconds (max 5 sec)"));
    // The back time runs from 0 to 5000 milliseconds in steps of 100, starting at 1500, matching
    // the label's maximum of 5 seconds. The shift time runs from 0 to 10000 in steps of 500,
    // starting at 4000.
    sbTerugtijd = spin("sbTerugtijd", 0, 5000, 1500, 100);
    sbShiftTijd = spin("sbShiftTijd", 0, 10000, 4000, 500);
    sbMaxTimeBetween = spin("sbMaxTimeBetween", 10, 300, 100);
    cbGlueTurns = check("cbGlueTurns", QStringLiteral("Glue turns to each other"));
    // The two captions made inline with new QLabel get no object name, unlike the named controls.
    stapel({laTerugTijd, sbTerugtijd, new QLabel(QStringLiteral("Shift Time in milliseconds (max 10 sec)")),
            sbShiftTijd, new QLabel(QStringLiteral("Max number seconds between two time notifications")),
            sbMaxTimeBetween, cbGlueTurns},
           gbTurns);
    return gbTurns;
}

QGroupBox* TformVelmora::maakExpertGroep() {
    gbExpert = named<QGroupBox>("gbExpert", QStringLiteral("Expert"));
    cbNeedleman = check("cbNeedleman", QStringLiteral("Improve SRT with Needleman-Wunsch"));
    cbAutoLoadAV = check("cbAutoLoadAV", QStringLiteral("Automatic opening of the AV-file"));
    cbAutoSave = check("cbAutoSave", QStringLiteral("Auto Save the file"));
    // Auto save is the only option of this group that starts checked.
    cbAutoSave->setChecked(true);
    cbDoeMoeilijk = check("cbDoeMoeilijk", QStringLiteral("Show recognition on the word-level"));
    laMoeilijk = label("laMoeilijk", QString());
    stapel({cbNeedleman, cbAutoLoadAV, cbAutoSave, cbDoeMoeilijk, laMoeilijk}, gbExpert);
    return gbExpert;
}

QGroupBox* TformVelmora::maakViewGroep() {
    gbView = named<QGroupBox>("gbView", QStringLiteral("View"));
    btStijlboek = named<QPushButton>("btStijlboek", QStringLiteral("Load a Style"));
    laStijlboek = kortLabel("laStijlboek", QStringLiteral("Loaded style"));
    cbNoStyle = check("cbNoStyle", QStringLiteral("No Style"));
    edFont_Family = named<QLineEdit>("edFont_Family");
    // Both font sizes are limited to 10 to 20, starting at 14 and 12.
    nbFont_Size_1 = spin("nbFont_Size_1", 10, 20, 14);
    nbFont_Size_2 = spin("nbFont_Size_2", 10, 20, 12);
    auto* fonts = new QFormLayout;
    fonts->addRow(QStringLiteral("Font Family"), edFont_Family);
    fonts->addRow(QStringLiteral("Font Size_1"), nbFont_Size_1);
    fonts->addRow(QStringLiteral("Font Size_2"), nbFont_Size_2);
    auto* box = new QVBoxLayout(gbView);
    box->addWidget(rij({btStijlboek, laStijlboek, cbNoStyle}));
    box->addLayout(fonts);
    return gbView;
}

QWidget* TformVelmora::maakMemoTab() {
    spMemo = named<QSplitter>("spMemo", Qt::Horizontal);
    spMemo->addWidget(maakSupportPaneel());

    meHerkenning = memo("meHerkenning");
    meTranscriptie = memo("meTranscriptie");
    for (QPlainTextEdit* m : {meHerkenning, meTranscriptie})
        m->setFont(lettertype(QStringLiteral("Courier New"), 14));
    // The recognition memo is read-only, so only the transcription memo below it can be edited.
    meHerkenning->setReadOnly(true);
    recSpeelStop = named<QFrame>("recSpeelStop");
    // The strip is 14 pixels high. The speaker icon and label inside it start hidden, and the
    // row's margins are set to zero so they fit in that height.
    recSpeelStop->setFixedHeight(14);
    recSpeelStop->setStyleSheet(QStringLiteral("QFrame#recSpeelStop { background: #FFD700; }"));
    imSpreker = label("imSpreker", QString());
    imSpreker->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(12, 12));
    laSpreker = label("laSpreker", QString());
    imSpreker->hide();
    laSpreker->hide();
    rij({imSpreker, laSpreker}, recSpeelStop)->layout()->setContentsMargins(0, 0, 0, 0);
    btStoreUt = named<QPushButton>("btStoreUt", QStringLiteral("Store Transcription Utterance"));
    paUtterance = rij({btStoreUt});
    paUtterance->setObjectName(QStringLiteral("paUtterance"));
    tbSoundPosition = named<QSlider>("tbSoundPosition", Qt::Horizontal);
    tbSoundPosition->setRange(0, 100);
    auto* onder = stapel({recSpeelStop, meTranscriptie, paUtterance, tbSoundPosition, maakAudioPaneel()});
    onder->layout()->setContentsMargins(0, 0, 0, 0);
    spExpert = named<QSplitter>("spExpert", Qt::Vertical);
    spExpert->addWidget(meHerkenning);
    spExpert->addWidget(onder);
    paRight = stapel({spExpert});
    paRight->setObjectName(QStringLiteral("paRight"));
    spMemo->addWidget(paRight);
    // With stretch factors 0 and 1, a wider window widens only the right pane. The starting sizes
    // of 600 and 874 add up to the window's width of 1474.
    spMemo->setStretchFactor(0, 0);
    spMemo->setStretchFactor(1, 1);
    spMemo->setSizes({600, 874});
    return spMemo;
}

QWidget* TformVelmora::maakSupportPaneel() {
    tcSupport = named<QTabWidget>("tcSupport");
    // deMediaPlayer is dereferenced here, so it must exist before the layout is built. Its display
    // widget becomes the first entry of the video tab.
    deMediaPlayerControl = deMediaPlayer->display();
    deMediaPlayerControl->setObjectName(QStringLiteral("deMediaPlayerControl"));
    tbVideo = named<QSlider>("tbVideo", Qt::Horizontal);
    tiVideo = tab(tcSupport, stapel({deMediaPlayerControl, tbVideo}), "tiVideo", QStringLiteral("Video"));
    sgSpeakers = grid("sgSpeakers", {QStringLiteral("ID"), QStringLiteral("Name")});
    sgSpeakers->setEditTriggers(QAbstractItemView::NoEditTriggers); // shows the document's speakers only
    tiSpeakers = tab(tcSupport, stapel({sgSpeakers}), "tiSpeakers", QStringLiteral("Speakers"));
    tiCTM = tab(tcSupport, maakRecognitionTab(), "tiCTM", QStringLiteral("Recognition"));
    // In a tab caption "&&" shows as one "&", because a single "&" marks a keyboard shortcut. The
    // page is an empty widget.
    tiReplace = tab(tcSupport, new QWidget, "tiReplace", QStringLiteral("Search && Replace"));
    paLeft = stapel({tcSupport, maakTurnPaneel()});
    paLeft->setObjectName(QStringLiteral("paLeft"));
    return paLeft;
}

QWidget* TformVelmora::maakRecognitionTab() {
    // The grid has seven columns, and its "#" first column is narrowed by grid.
    sgNeedleman =
        grid("sgNeedleman", {QStringLiteral("#"), QStringLiteral("Herkenning"),
                             QStringLiteral("Transcriptie"), QStringLiteral("Distance"),
                             QStringLiteral("Start"), QStringLiteral("End"), QStringLiteral("Speaker")});
    gbTimeShift = named<QGroupBox>("gbTimeShift", QStringLiteral("Turn Shift"));
    btShiftLeft = toolKnop("btShiftLeft");
    btShiftLeft->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    btShiftRight = toolKnop("btShiftRight");
    btShiftRight->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    // The three radio buttons share gbTimeShift as their parent, so only one of them can be
    // checked at a time. "Whole turn" starts checked. The shift itself runs from 0 to 5000
    // milliseconds in steps of 50.
    rbLeft = named<QRadioButton>("rbLeft", QStringLiteral("Start time"));
    rbBlok = named<QRadioButton>("rbBlok", QStringLiteral("Whole turn"));
    rbRight = named<QRadioButton>("rbRight", QStringLiteral("Endtime"));
    rbBlok->setChecked(true);
    sbTimeShift = spin("sbTimeShift", 0, 5000, 100, 50);
    sbTimeShift->setToolTip(QStringLiteral("shift in msec"));
    rij({btShiftLeft, rbLeft, rbBlok, rbRight, sbTimeShift, btShiftRight}, gbTimeShift);
    btNeedle = named<QPushButton>("btNeedle", QStringLiteral("Needle-Wunsch"));
    return stapel({sgNeedleman, gbTimeShift, btNeedle});
}

QWidget* TformVelmora::maakTurnPaneel() {
    btPrev10 = toolKnop("btPrev10", QStringLiteral("<<"));
    btPrev10->setToolTip(QStringLiteral("minus 10"));
    btPrev = toolKnop("btPrev", QStringLiteral("<"));
    laTurnNum = label("laTurnNum", QStringLiteral("0"));
    // The label takes the window's font family, which maakLayout sets before calling this.
    laTurnNum->setFont(lettertype(font().family(), 16));
    laTurnNum->setAlignment(Qt::AlignCenter);
    laTurnNum->setCursor(Qt::PointingHandCursor);
    // The label is sized for five digits, so turn numbers up to 99999 fit without the label
    // resizing.
    vasteMaat(laTurnNum, QStringLiteral("00000"));
    btNext = toolKnop("btNext", QStringLiteral(">"));
    btNext10 = toolKnop("btNext10", QStringLiteral(">>"));
    btNext10->setToolTip(QStringLiteral("plus 10"));
    paTurns = rij({btPrev10, btPrev, laTurnNum, btNext, btNext10});
    paTurns->setObjectName(QStringLiteral("paTurns"));
    return paTurns;
}

QWidget* TformVelmora::maakAudioPaneel() {
    laStarttijd = label("laStarttijd", QStringLiteral("00:00:00,000"));
    laEndtijd = label("laEndtijd", QStringLiteral("00:00:00,000"));
    // The font is set before vasteMaat, so each label is sized for its own starting text
    // "00:00:00,000" in the 16-pixel font.
    for (QLabel* l : {laStarttijd, laEndtijd}) {
        l->setFont(lettertype(font().family(), 16));
        vasteMaat(l, l->text());
    }
    btFB = toolKnop("btFB");
    btReplay = toolKnop("btReplay");
    btReplay->setToolTip(QStringLiteral("Replay this turn"));
    btPlayStop = toolKnop("btPlayStop");
    btFF = toolKnop("btFF");
    paAudio = rij({laStarttijd, btFB, btReplay, btPlayStop, btFF, laEndtijd});
    paAudio->setObjectName(QStringLiteral("paAudio"));
    return paAudio;
}

QWidget* TformVelmora::maakSprekersTab() {
    sgSprekers = grid("sgSprekers", {QStringLiteral("#"), QStringLiteral("ID"), QStringLiteral("Gender"),
                                     QStringLiteral("Name"), QStringLiteral("Role"),
                                     QStringLiteral("Description"), QStringLiteral("Setting")});
    sgSprekers->setEditTriggers(QAbstractItemView::NoEditTriggers); // changed through the speaker dialog only
    gbSpreker = named<QGroupBox>("gbSpreker", QStringLiteral("Speaker"));
    btSpkNieuw = named<QPushButton>("btSpkNieuw", QStringLiteral("Add Speaker"));
    btSpkDelete = named<QPushButton>("btSpkDelete", QStringLiteral("Delete Speaker"));
    btReplaceSaveAllSpeakers =
        named<QPushButton>("btReplaceSaveAllSpeakers", QStringLiteral("Replace and Save All Speakers"));
    cbRewriteSpeakers = check("cbRewriteSpeakers", QStringLiteral("Set speakers to default"));
    laSprekerIndex = label("laSprekerIndex", QStringLiteral("Speaker Index"));
    laDefSpeaker = label("laDefSpeaker", QStringLiteral("Default Speaker"));
    btSaveAllSpeakers = named<QPushButton>("btSaveAllSpeakers", QStringLiteral("Save All Speakers"));
    btSpkDefault = named<QPushButton>("btSpkDefault", QStringLiteral("Set as default speaker"));
    // These four buttons start disabled. Only "Add Speaker" can be used right away.
    for (QPushButton* b : {btSpkDelete, btReplaceSaveAllSpeakers, btSaveAllSpeakers, btSpkDefault})
        b->setEnabled(false);
    btSaveAllSpeakers->hide();
    btSpkDefault->hide();
    stapel({btSpkNieuw, btSpkDelete, btReplaceSaveAllSpeakers, cbRewriteSpeakers, laSprekerIndex,
            laDefSpeaker, btSaveAllSpeakers, btSpkDefault},
           gbSpreker);
    // The spacer pushes the controls to the top of the group box.
    gbSpreker->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The group box is fixed at 260 pixels wide, so the grid takes the rest of the row.
    gbSpreker->setFixedWidth(260);
    return rij({sgSprekers, gbSpreker});
}

// The tabs are appended to tcData in the order they are built here, after Settings and Memo.
void TformVelmora::maakOverigeTabs() {
    meSoundFile = memo("meSoundFile");
    laSoundfile = kortLabel("laSoundfile", QString());
    tiSoundData = tab(tcData, stapel({meSoundFile, laSoundfile}), "tiSoundData", QStringLiteral("AV-Data"));
    tiSprekers = tab(tcData, maakSprekersTab(), "tiSprekers", QStringLiteral("Speakers"));
    meNewSRT = memo("meNewSRT");
    tiNewSRT = tab(tcData, stapel({meNewSRT}), "tiNewSRT", QStringLiteral("SRT-file"));
    meNewHTML = memo("meNewHTML");
    sbSaveHTML = named<QPushButton>("sbSaveHTML", QStringLiteral("Save HTML as..."));
    tiHTML = tab(tcData, stapel({meNewHTML, sbSaveHTML}), "tiHTML", QStringLiteral("HTML"));
    meText = memo("meText");
    tiTextfile = tab(tcData, stapel({meText}), "tiTextfile", QStringLiteral("Text-file (for FA)"));
    meWord = memo("meWord");
    laWordfile = kortLabel("laWordfile", QString());
    tiWord = tab(tcData, stapel({meWord, laWordfile}), "tiWord", QStringLiteral("Word Transcription-file"));
    meExpert = memo("meExpert");
    tiExpert = tab(tcData, stapel({meExpert}), "tiExpert", QStringLiteral("Expert"));
    // The grid has twelve columns. "Transcription" and "Start time" each occur twice, so the
    // captions do not identify a column uniquely.
    sgData =
        grid("sgData",
             {QStringLiteral("#"), QStringLiteral("Recognised word"), QStringLiteral("Start time"),
              QStringLiteral("Duration"), QStringLiteral("Transcription"), QStringLiteral("Transcription"),
              QStringLiteral("Start time"), QStringLiteral("Duration"), QStringLiteral("Score"),
              QStringLiteral("Distance"), QStringLiteral("Recognition-2"), QStringLiteral("Speaker")});
    tiSchuiven = tab(tcData, stapel({sgData}), "tiSchuiven", QStringLiteral("Align"));
    meComments = memo("meComments");
    tiComments = tab(tcData, stapel({meComments}), "tiComments", QStringLiteral("Comments"));
}

QWidget* TformVelmora::maakFooter() {
    laXMLfile = kortLabel("laXMLfile", QStringLiteral("XML-file"));
    laAVfile = kortLabel("laAVfile", QStringLiteral("AV-file"));
    laChars = kortLabel("laChars", QStringLiteral("Amount of characters per turn"));
    laNofT = kortLabel("laNofT", QStringLiteral("Number of Turns"));
    laSenR = kortLabel("laSenR", QStringLiteral("Search & Replace"));
    laRinT = kortLabel("laRinT", QStringLiteral("Replaced in turns:"));
    paFooterL = stapel({laXMLfile, laAVfile});
    paFooterM = stapel({laChars, laNofT});
    paFooterR = stapel({laSenR, laRinT});
    // The three footer stacks become panes of a horizontal splitter, which lets the user drag
    // their widths.
    paFooter = named<QSplitter>("paFooter", Qt::Horizontal);
    for (auto [w, name] :
         {std::pair{paFooterL, "paFooterL"}, {paFooterM, "paFooterM"}, {paFooterR, "paFooterR"}}) {
        w->setObjectName(QLatin1String(name));
        w->layout()->setContentsMargins(4, 2, 4, 2);
        w->layout()->setSpacing(2);
        paFooter->addWidget(w);
    }
    // Only the middle pane stretches when the window is resized. The footer keeps a fixed height
    // of 60 pixels.
    paFooter->setStretchFactor(1, 1);
    paFooter->setFixedHeight(60);
    // The starting pane widths are taken from footerLayoutBreedtes, in order from left to right.
    paFooter->setSizes({footerLayoutBreedtes.begin(), footerLayoutBreedtes.end()});
    return paFooter;
}

void TformVelmora::maakPopupMenus() {
    popMenu = named<QMenu>("popMenu", this);
    // This item must stay first in popMenu, because maakSprekersMenus takes popMenu's first action
    // and hangs the speaker submenu on it. The key combinations in the captions are text only, and
    // no shortcut is set here.
    miVoegSprekerIn = actie(popMenu, "miVoegSprekerIn", QStringLiteral("Add a speaker (Ctrl + Q)"));
    miMaakZin = actie(popMenu, "miMaakZin", QStringLiteral("Make a sentence (Ctrl + S)"));
    miZoekVervang = actie(popMenu, "miZoekVervang", QStringLiteral("Search && Replace (Ctrl + F)"));
    miZoekVervangSpreker =
        actie(popMenu, "miZoekVervangSpreker", QStringLiteral("Search and Replace a Speakers name"));
    popMenuT = named<QMenu>("popMenuT", this);
    miGluePrev = actie(popMenuT, "miGluePrev", QStringLiteral("Glue turn with prev one"));
    miGlueNext = actie(popMenuT, "miGlueNext", QStringLiteral("Glue turn with next one"));
    popMenuK = named<QMenu>("popMenuK", this);
    // This submenu and its disabled placeholder exist only until maakSprekersMenus clears
    // popMenuK. There, wisItems finds that the action belongs to this submenu and deletes the
    // submenu together with it.
    QMenu* sprekers = popMenuK->addMenu(QStringLiteral("Add a speaker (Ctrl + Q)"));
    sprekers->addAction(QStringLiteral("miASRtarnis"))->setEnabled(false);
}
