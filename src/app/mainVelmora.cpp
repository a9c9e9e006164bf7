// Construction and wiring of the main window, start-up, the expert and word-level modes, the state rules,
// the small control handlers and the exit command.
#include "mainVelmora.h"

#include "defVelmoraSetting.h"
#include "steunASRcorrectie.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <clocale>

// Only real changes reach the tab bar, which otherwise moves the current tab off a disabled one.
void zetTabAan(QTabWidget* tabs, QWidget* page, bool enabled) {
    const int i = tabs->indexOf(page);
    // Also skips the call when the state already matches, which keeps the current tab where it is.
    if (tabs->isTabEnabled(i) != enabled) tabs->setTabEnabled(i, enabled);
}

void zetTabZichtbaar(QTabWidget* tabs, QWidget* page, bool visible) {
    const int i = tabs->indexOf(page);
    if (tabs->isTabVisible(i) != visible) tabs->setTabVisible(i, visible);
}

void zetHuidigeTab(QTabWidget* tabs, QWidget* page) {
    // A hidden page is never made current; the current tab stays unchanged in that case.
    if (tabs->isTabVisible(tabs->indexOf(page))) tabs->setCurrentWidget(page);
}

void zetStyleLookup(QAbstractButton* button, const QString& name) {
    // Names not in this table, such as "ellipseseditbutton", get no icon and the text "..."
    // instead.
    static const QHash<QString, QStyle::StandardPixmap> icons{
        {QStringLiteral("playtoolbutton"), QStyle::SP_MediaPlay},
        {QStringLiteral("pausetoolbutton"), QStyle::SP_MediaPause},
        {QStringLiteral("stoptoolbutton"), QStyle::SP_MediaStop},
        {QStringLiteral("refreshtoolbutton"), QStyle::SP_BrowserReload},
        {QStringLiteral("forwardtoolbutton"), QStyle::SP_MediaSeekForward},
        {QStringLiteral("rewindtoolbutton"), QStyle::SP_MediaSeekBackward}};
    // The name is kept as a property so that styleLookup can read it back; a button that never had
    // it set gives an empty string.
    button->setProperty("styleLookup", name);
    const auto it = icons.find(name);
    button->setIcon(it == icons.end() ? QIcon() : button->style()->standardIcon(*it));
    button->setText(it == icons.end() ? QStringLiteral("...") : QString());
}

QString styleLookup(const QAbstractButton* button) {
    return button->property("styleLookup").toString();
}

QString celTekst(const QTableWidget* grid, int rij, int kolom) {
    const QTableWidgetItem* cel = grid->item(rij, kolom);
    // An empty cell has no item at all, so it reads as an empty string rather than as a null
    // access.
    return cel ? cel->text() : QString();
}

void zetCel(QTableWidget* grid, int rij, int kolom, const QString& tekst) {
    // Reuses the item when the cell has one, and otherwise creates one that the table takes over.
    if (QTableWidgetItem* cel = grid->item(rij, kolom))
        cel->setText(tekst);
    else
        grid->setItem(rij, kolom, new QTableWidgetItem(tekst));
}

namespace {

// Breaks read as "\n", the way QTextDocument::toPlainText gives them, but U+00A0 kept.
QString alsGegeven(QString s) {
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        // Converts the paragraph and line separators, plus the two listed non-character code
        // points, that raw text and selections can contain. No other character is changed.
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1)
            c = u'\n';
    }
    return s;
}

} // namespace

QString memoTekst(const QPlainTextEdit* memo) {
    return alsGegeven(memo->document()->toRawText());
}

QString selectieTekst(const QPlainTextEdit* memo) {
    return alsGegeven(memo->textCursor().selectedText());
}

std::array<int, 3> verdeelFooter(int left, int middle, int right) {
    // Only the total of the three widths counts for the middle and right parts. Example: 120, 60,
    // 60 gives u = 40, so the result is {120, 120, 80}. Integer division drops any remainder.
    const int u = (left + middle + right) / 6;
    return {left, 3 * u, 2 * u};
}

TformVelmora::TformVelmora(std::unique_ptr<DialogService> dialogs, std::unique_ptr<MediaPlayer> player,
                           QWidget* parent)
    : QMainWindow(parent), deMediaPlayer(std::move(player)), dialogs_(std::move(dialogs)) {
    // A null service is replaced by the real one. Tests pass in fakes instead.
    if (!dialogs_) dialogs_ = std::make_unique<QtDialogService>(this);
    if (!deMediaPlayer) deMediaPlayer = std::make_unique<QtMediaPlayer>();
    // The layout must exist before the handlers connect its widgets, and FormCreate comes last
    // because it reads and sets those widgets.
    maakLayout();
    verbindHandlers();
    FormCreate();
}

TformVelmora::~TformVelmora() = default;

// Every handler runs at the command boundary, so an exception shows its message and ends only that command.
template <typename Sender, typename Signal, typename... Args>
void TformVelmora::verbind(Sender* sender, Signal signal, void (TformVelmora::*handler)(Args...)) {
    // Arguments are copied into the lambda and passed to the member handler inside voerUit, so an
    // exception ends only this one call.
    connect(sender, signal, this,
            [this, handler](Args... args) { voerUit([&] { (this->*handler)(args...); }); });
}

void TformVelmora::verbindHandlers() {
    verbindMenu();
    verbindMemoTab();
    verbindOverige();
    // The viewport gets a filter as well, because mouse clicks and drops arrive there, not at the
    // memo itself.
    for (QWidget* w : {static_cast<QWidget*>(meTranscriptie), meTranscriptie->viewport(),
                       static_cast<QWidget*>(laTurnNum)})
        w->installEventFilter(this);
    // Three widgets share popMenuT. Each popup opens at the click point, mapped to screen
    // coordinates.
    const std::pair<QWidget*, QMenu*> popups[] = {{meTranscriptie, popMenu},
                                                  {paTurns, popMenuT},
                                                  {laTurnNum, popMenuT},
                                                  {tbVideo, popMenuT},
                                                  {imSpreker, popMenuK}};
    for (auto [w, menu] : popups) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the connection's context, so the connection ends when the menu is destroyed.
        connect(w, &QWidget::customContextMenuRequested, menu,
                [w, menu](const QPoint& p) { menu->popup(w->mapToGlobal(p)); });
    }
}

void TformVelmora::verbindMenu() {
    // Two menu items lead to the same restructure handler. popMenuK must already hold at least one
    // action, because its first action is taken here.
    const std::pair<QAction*, void (TformVelmora::*)()> items[] = {
        {miExit, &TformVelmora::miExitClick},
        {miImportJSON, &TformVelmora::miImportJSONClick},
        {miImportSRT, &TformVelmora::miImportSRTClick},
        {miOpenXML, &TformVelmora::miOpenXMLClick},
        {miOpenAudiofile, &TformVelmora::miOpenAudiofileClick},
        {miOpenVideofile, &TformVelmora::miOpenVideofileClick},
        {miNeedleman, &TformVelmora::miNeedlemanClick},
        {miSaveXML, &TformVelmora::miSaveXMLClick},
        {miSaveAs, &TformVelmora::miSaveAsClick},
        {miRestructure, &TformVelmora::miRestructureClick},
        {miRestructureRun, &TformVelmora::miRestructureClick},
        {miDeleteEmptyTurns, &TformVelmora::miDeleteEmptyTurnsClick},
        {miMakeTurnPerSpeaker, &TformVelmora::miMakeTurnPerSpeakerClick},
        {miGlueSameSpeakers, &TformVelmora::miGlueSameSpeakersClick},
        {miExportSRT, &TformVelmora::miExportSRTClick},
        {miExportHTML, &TformVelmora::miExportHTMLClick},
        {miExportText, &TformVelmora::miExportTextClick},
        {miExportWord, &TformVelmora::miExportWordClick},
        {miExportAll, &TformVelmora::miExportAllClick},
        {miCorrectTrans, &TformVelmora::miCorrectTransClick},
        {miVoegSprekerIn, &TformVelmora::miVoegSprekerInClick},
        {popMenuK->actions().constFirst(), &TformVelmora::miVoegSprekerInClick},
        {miMaakZin, &TformVelmora::miMaakZinClick},
        {miZoekVervang, &TformVelmora::miZoekVervangClick},
        {miZoekVervangSpreker, &TformVelmora::miZoekVervangSprekerClick},
        {miGluePrev, &TformVelmora::miGluePrevClick},
        {miGlueNext, &TformVelmora::miGlueNextClick}};
    for (auto [item, handler] : items)
        verbind(item, &QAction::triggered, handler);
}

void TformVelmora::verbindMemoTab() {
    const std::pair<QAbstractButton*, void (TformVelmora::*)()> knoppen[] = {
        {btPlayStop, &TformVelmora::btPlayStopClick},
        {btReplay, &TformVelmora::btReplayClick},
        {btNext, &TformVelmora::btNextClick},
        {btPrev, &TformVelmora::btPrevClick},
        {btNext10, &TformVelmora::btNext10Click},
        {btPrev10, &TformVelmora::btPrev10Click},
        {btFF, &TformVelmora::btFFClick},
        {btFB, &TformVelmora::btFBClick},
        {btShiftLeft, &TformVelmora::btShiftLeftClick},
        {btShiftRight, &TformVelmora::btShiftRightClick},
        {btStoreUt, &TformVelmora::btStoreUtClick}};
    for (auto [knop, handler] : knoppen)
        verbind(knop, &QAbstractButton::clicked, handler);
    verbind(deTimer, &QTimer::timeout, &TformVelmora::deTimerTimer);
    verbind(tbSoundPosition, &QSlider::valueChanged, &TformVelmora::tbSoundPositionChange);
}

void TformVelmora::verbindOverige() {
    const std::pair<QAbstractButton*, void (TformVelmora::*)()> knoppen[] = {
        {cbVerruim, &TformVelmora::cbVerruimClick},
        {cbDoeMoeilijk, &TformVelmora::cbDoeMoeilijkClick},
        {cbNoStyle, &TformVelmora::cbNoStyleClick},
        {btSaveSettings, &TformVelmora::btSaveSettingsClick},
        {btStijlboek, &TformVelmora::btStijlboekClick},
        {btSelectDir, &TformVelmora::btSelectDirClick},
        {btSpkNieuw, &TformVelmora::btSpkNieuwClick},
        {btSpkDelete, &TformVelmora::btSpkDeleteClick},
        {btReplaceSaveAllSpeakers, &TformVelmora::btReplaceSaveAllSpeakersClick},
        {btSaveAllSpeakers, &TformVelmora::btSaveAllSpeakersClick},
        {btSpkDefault, &TformVelmora::btSpkDefaultClick},
        {sbSaveHTML, &TformVelmora::sbSaveHTMLClick}};
    for (auto [knop, handler] : knoppen)
        verbind(knop, &QAbstractButton::clicked, handler);
    verbind(cbExpertmode, &QCheckBox::toggled, &TformVelmora::cbExpertmodeChange);
    verbind(cbAutoLoadAV, &QCheckBox::toggled, &TformVelmora::cbAutoLoadAVChange);
    verbind(spCharLengte, &QSpinBox::valueChanged, &TformVelmora::spCharLengteChange);
    verbind(sbShiftTijd, &QSpinBox::valueChanged, &TformVelmora::sbShiftTijdChange);
    connect(sgSprekers, &QTableWidget::cellClicked, this, [this](int row, int column) {
        voerUit([&] { sgSprekersCellClick(column, row); }); // the signal gives the row first
    });
    // Fires on every click of a tab, including one that is already current, so clicking the
    // current tab reruns its handler.
    connect(tcData->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (tcData->widget(index) == tiMemo) voerUit([this] { tiMemoClick(); });
        if (tcData->widget(index) == tiSprekers) voerUit([this] { tiSprekersClick(); });
    });
}

bool TformVelmora::eventFilter(QObject* watched, QEvent* event) {
    // After the handler runs, the event is consumed only if `key` has become 0; otherwise the memo
    // receives the key as usual.
    if (watched == meTranscriptie && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        int key = e->key();
        QChar keyChar = e->text().isEmpty() ? QChar() : e->text().front();
        voerUit([&] { meTranscriptieKeyDown(key, keyChar, e->modifiers()); });
        return key == 0;
    }
    if (isInvoerZonderToets(watched, event)) isModified = true;
    // A click is the left button's: the right one opens the turn bar's popup menu.
    if (watched == laTurnNum && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        voerUit([this] { laTurnNumClick(); });
    // Passes every event on, so the filter only watches and never hides mouse or drop events.
    return QMainWindow::eventFilter(watched, event);
}

// Text that reaches the memo without a key press (an input method, a drop, a middle-click paste of the
// selection) is typing too: unmarked, it would be dropped at exit without a question.
bool TformVelmora::isInvoerZonderToets(QObject* watched, QEvent* event) const {
    // A read-only memo takes no typing, so nothing here marks the document as modified.
    if (meTranscriptie->isReadOnly()) return false;
    if (watched == meTranscriptie)
        return event->type() == QEvent::InputMethod &&
               !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
    if (watched != meTranscriptie->viewport()) return false;
    // Only the viewport sees drops and the middle-button paste.
    if (event->type() == QEvent::Drop) return true;
    // A middle-click inserts something only where the platform has a selection clipboard;
    // elsewhere it changes nothing.
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
           QGuiApplication::clipboard()->supportsSelection();
}

void TformVelmora::FormCreate() {
    QLocale::setDefault(QLocale::c()); // "." decimal and "," thousands separator whatever the user's locale
    // Number formatting in the C library follows the same "." decimal rule as the toolkit locale
    // set above.
    std::setlocale(LC_NUMERIC, "C");
    deSRTs = std::make_unique<TleesSRTs>();
    deCXMLfile = std::make_unique<TCXMLfile>();
    // Messages and log lines from the document object go through the dialog service and into the
    // comments memo.
    deCXMLfile->toonMelding = [this](const QString& tekst) { dialogs_->showMessage(tekst); };
    deCXMLfile->logRegel = [this](const QString& regel) { meComments->appendPlainText(regel); };
    deNW = std::make_unique<TNeedlemanWunsch>();
    // Start values come first and the settings file is read last, so the values from the file take
    // their place.
    zetBeginwaarden();
    doeVerruim = true;
    cbVerruim->setChecked(true);
    zetBediening();
    spCharLengteChange();
    laSenR->clear();
    laNofT->clear();
    laRinT->clear();
    zetTabZichtbaar(tcSupport, tiReplace, false);
    toonOpslag = true;
    namenAangepast = false;
    zetMenuLettertype();
    leesSettingsBijStart();
}

void TformVelmora::zetBeginwaarden() {
    // 50 pixels free around the window, and never taller than the screen's free area (a 720-pixel one).
    const QRect scherm = screen()->availableGeometry();
    // Only the width is set from the screen. Example: a 1280x720 free area gives a width of 1180
    // and at most 620 of height.
    resize(scherm.width() - 100, std::min(height(), scherm.height() - 100));
    move(scherm.topLeft() + QPoint(50, 50));
    terugTijd = 1500;
    sbTerugtijd->setValue(1500);
    letterGrootte = 14;
    nbFont_Size_1->setValue(14);
    fnXML.clear();
    fnAV.clear();
    audioGeladen = videoGeladen = cxmlGeladen = isModified = false;
    for (QToolButton* b : {btPlayStop, btReplay, btFF, btFB})
        zetStyleLookup(b, QStringLiteral("ellipseseditbutton"));
    meHerkenning->clear();
    meTranscriptie->clear();
    zetMemoLettergrootte();
    cbAutoLoadAV->setChecked(true);
    autoLoadAV = true;
    cbGlueTurns->setChecked(true);
    cbExpertmode->setChecked(false);
    toontje = false;
    spkSelect = spkDefault = -1;
    laXMLfile->clear();
    laAVfile->clear();
    laChars->clear();
    sbShiftTijd->setValue(4000);
    shiftTijd = 4000;
    zetTabZichtbaar(tcSupport, tiVideo, true);
    // With toontje false, the right pane is narrow and Verruim is switched off.
    toonExpertMode();
    maakSteunLijst();
    tcData->setCurrentWidget(tiMemo);
    woordNiveau = false;
    laMoeilijk->clear();
    ctmZichtbaar = false;
    zetBediening();
}

void TformVelmora::zetMenuLettertype() {
    QFont menuFont(QStringLiteral("Tahoma"));
    menuFont.setPixelSize(13);
    mbTarnis->setFont(menuFont);
    for (QAction* a : mbTarnis->actions())
        a->setFont(menuFont);
    mbTarnis->update();
    QFont tabFont(QStringLiteral("Tahoma"));
    tabFont.setPixelSize(12);
    tcData->tabBar()->setFont(tabFont);
    tcData->update();
}

// Settings folder and file, read or created; a file that cannot be read leaves the user's file alone.
void TformVelmora::leesSettingsBijStart() {
    settingDir = metScheiding(QDir::homePath()) + QStringLiteral("Velmora/");
    settingFilenaam = QStringLiteral("velmorasetting.xml");
    const QString pad = settingDir + settingFilenaam;
    const bool bestaat = QFile::exists(pad);
    QString fout;
    try {
        // The folder is only made when the file is missing. mkpath creates any missing parent
        // folders too.
        if (!bestaat) QDir().mkpath(settingDir);
        laSettingFilenaam->setText(leesSetting(pad) ? QStringLiteral("Settings are read from: ") + pad
                                                    : QStringLiteral("Settings are set to default values"));
    } catch (const std::exception& e) {
        fout = QString::fromUtf8(e.what());
    }
    cbRepairSpeakers->setChecked(true);
    cbDoeMoeilijk->setVisible(true);
    cbDoeMoeilijk->setChecked(false);
    // Word level starts off after every start, because the box was just unchecked.
    woordNiveau = cbDoeMoeilijk->isChecked();
    // Values are copied only from a document that was read or created without an error.
    if (fout.isEmpty()) {
        try {
            leesSettingWaarden();
        } catch (const std::exception& e) { // a Boolean or decimal value the conversion rejects
            fout = QString::fromUtf8(e.what());
        }
    }
    // `bestaat` decides which message is shown: a file that could not be read, or one that could
    // not be created.
    if (!fout.isEmpty()) gebruikStandaardSetting(fout, bestaat);
    toonSettingWaarden();
}

// A file that could not be created promises nothing: saving the settings will most likely fail as well.
void TformVelmora::gebruikStandaardSetting(const QString& fout, bool bestond) {
    // Only the document in memory is replaced; nothing is written, so an unreadable file stays on
    // disk until the user saves.
    deSetting = standaardSetting();
    leesSettingWaarden();
    const QString pad = settingDir + settingFilenaam;
    laSettingFilenaam->setText(
        bestond ? QStringLiteral("Settings could not be read from: ") + pad + QStringLiteral(" (") + fout +
                      QStringLiteral("). Default values are used; saving the settings replaces the file.")
                : QStringLiteral("Settings could not be created: ") + pad + QStringLiteral(" (") + fout +
                      QStringLiteral("). Default values are used."));
}

void TformVelmora::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events, which come from the window system, do not rerun the layout steps;
    // only shows the program asks for do.
    if (!event->spontaneous()) FormShow();
}

void TformVelmora::FormShow() {
    const auto b = verdeelFooter(paFooterL->width(), paFooterM->width(), paFooterR->width());
    paFooter->setSizes({b[0], b[1], b[2]});
    verdeelMemos();
}

// Only laid out are the memos' heights known. The bars under the transcription memo share its pane of
// the splitter, so that pane is the larger by their height.
void TformVelmora::verdeelMemos() {
    const QList<int> panes = spExpert->sizes();
    // Example: panes {300, 500} with a memo 440 high give bars of 60 and h = 370, so {370, 430};
    // both memos end up 370 high.
    const int balken = panes[1] - meTranscriptie->height();
    const int h = std::max((panes[0] + panes[1] - balken) / 2, 1);
    spExpert->setSizes({h, h + balken});
}

void TformVelmora::zetBreedte(QWidget* paneel, int breedte) {
    auto* splitter = qobject_cast<QSplitter*>(paneel->parentWidget());
    // paRight, or a panel whose parent is not a splitter, gets a minimum width instead of a
    // splitter size.
    if (!splitter || paneel == paRight) {
        paneel->setMinimumWidth(breedte);
        return;
    }
    QList<int> sizes = splitter->sizes();
    // Only this panel's entry changes; the splitter takes the others' space to make up the
    // difference.
    sizes[splitter->indexOf(paneel)] = breedte;
    splitter->setSizes(sizes);
}

void TformVelmora::toonExpertMode() {
    // Expert mode widens the right pane to 370 pixels; otherwise it is 220.
    zetBreedte(paRight, toontje ? 370 : 220);
    if (!toontje) {
        cbVerruim->setChecked(false);
        doeVerruim = false;
    }
    // Every mode change shows the CTM tab; cbDoeMoeilijkClick hides it again when word level is
    // off.
    ctmZichtbaar = true;
    zetBediening();
    tcSupport->setCurrentWidget(toontje ? tiCTM : tiSpeakers);
}

void TformVelmora::zetBediening() {
    // Re-evaluates every rule from the current fields, so it can be called after any change in any
    // order.
    const bool document = cxmlGeladen;
    for (QWidget* tab : {tiMemo, tiSoundData, tiSprekers, tiExpert, tiSchuiven})
        zetTabAan(tcData, tab, document);
    // The turn bar and playback need a turn: a document without turns leaves them off.
    const bool turns = telTurns() > 0;
    paTurns->setEnabled(turns);
    // Read-only also stops the event filter from counting input without key presses.
    meTranscriptie->setReadOnly(!turns); // typing without a turn would be dropped on saving
    for (QAction* a : {miSave, miRestructure})
        a->setEnabled(document);
    miNeedleman->setEnabled(document && !nwBezig); // an alignment never starts inside another
    btStoreUt->setEnabled(!nwBezig);
    // Playback needs both a loaded medium and a turn to play.
    paAudio->setEnabled((audioGeladen || videoGeladen) && turns);
    // mainVelmora_editing.cpp: glueing needs two turns; the memo commands a shown turn.
    for (QAction* a : {miGluePrev, miGlueNext})
        a->setEnabled(telTurns() > 1);
    for (QAction* a : {miMaakZin, miZoekVervang})
        a->setEnabled(turns);
    // The speaker marker and tags too: "Add a speaker" and its sub-items, which mainVelmora_labels.cpp
    // rebuilds before the turn is shown again.
    QList<QAction*> sprekerItems{miVoegSprekerIn};
    // The submenu's items are included only when the submenu exists.
    if (const QMenu* sub = miVoegSprekerIn->menu<QMenu*>()) sprekerItems += sub->actions();
    for (QAction* a : sprekerItems)
        a->setEnabled(turns);

    for (QAction* a : {miImportSRT, miImportJSON, miResult, miExportAll, miExportSRT, miExportText,
                       miExportWord, miMakeTurnPerSpeaker, miGlueSameSpeakers, miDeleteEmptyTurns})
        a->setVisible(toontje);
    QMenu* restructure = toontje ? mnRestructure : nullptr;
    if (miRestructure->menu<QMenu*>() != restructure) miRestructure->setMenu(restructure); // repaints the bar
    for (QWidget* tab : {tiSchuiven, tiNewSRT, tiWord, tiTextfile, tiExpert})
        zetTabZichtbaar(tcData, tab, toontje);
    meHerkenning->setVisible(toontje);
    // Hiding the splitter handle stops the user from dragging the hidden recognition memo back
    // into view.
    spExpert->handle(1)->setVisible(toontje);
    gbTimeShift->setVisible(toontje);
    cbVerruim->setEnabled(toontje);
    cbShowSpeakers->setEnabled(toontje);
    // The character count only matters while Verruim is on.
    spCharLengte->setEnabled(doeVerruim);

    zetTabZichtbaar(tcSupport, tiCTM, ctmZichtbaar);
    miCorrectTrans->setVisible(woordNiveau);
    btNeedle->setEnabled(woordNiveau);
    btStijlboek->setEnabled(!cbNoStyle->isChecked());

    // Speakers tab: saving the grid needs rows, deleting a chosen row; "Set as default speaker" follows
    // a row confirmed in the speaker dialog until a deletion or a save.
    for (QPushButton* b : {btReplaceSaveAllSpeakers, btSaveAllSpeakers})
        b->setEnabled(sgSprekers->rowCount() > 0);
    btSpkDelete->setEnabled(spkSelect >= 0);
    // Needs both the flag set by the speaker dialog and a selected row.
    btSpkDefault->setEnabled(spkDefaultAan && spkSelect >= 0);
}

void TformVelmora::cbExpertmodeChange() {
    toontje = cbExpertmode->isChecked();
    // Switching mode in either direction unchecks Show speakers.
    cbShowSpeakers->setChecked(false);
    toonExpertMode();
}

void TformVelmora::cbDoeMoeilijkClick() {
    woordNiveau = cbDoeMoeilijk->isChecked();
    ctmZichtbaar = woordNiveau;
    zetBediening();
}

void TformVelmora::cbAutoLoadAVChange() {
    autoLoadAV = cbAutoLoadAV->isChecked();
}

void TformVelmora::spCharLengteChange() {
    aantalChars = spCharLengte->value();
    laChars->setText(QString::number(aantalChars) + QStringLiteral(" characters per turn"));
}

void TformVelmora::cbVerruimClick() {
    doeVerruim = cbVerruim->isChecked();
    zetBediening();
}

void TformVelmora::tiMemoClick() {
    // Only ever widens the pane, up to 475 pixels, and never makes it narrower.
    if (paRight->width() < 475) zetBreedte(paRight, 475);
}

void TformVelmora::sbFontSizeChange() {
    letterGrootte = nbFont_Size_1->value();
    zetMemoLettergrootte();
}

void TformVelmora::zetMemoLettergrootte() {
    for (QPlainTextEdit* m : {meHerkenning, meTranscriptie}) {
        QFont f = m->font();
        // Pixel size rather than point size, so both memos show the same number of pixels on any
        // screen.
        f.setPixelSize(letterGrootte);
        m->setFont(f);
    }
}

// Saves unsaved typing (without asking when automatic saving is on), then frees the owned objects.
// With no document open there is nothing to save. A save that fails is told, and the user may still
// close without saving: the window never traps them, but Enter keeps the typing.
bool TformVelmora::afsluiten() {
    const auto bewaar = [this] {
        // With automatic saving on, there is no question. If the user answers No, nothing is saved
        // and closing goes on.
        if (cbAutoSave->isChecked() || dialogs_->askYesNo(wijzigingVraag)) miSaveXMLClick();
    };
    // The second question comes only when voerUit reports that the save failed. Its default is No,
    // so Enter keeps the window open.
    if (isModified && cxmlGeladen && !voerUit(bewaar) &&
        !dialogs_->askYesNo(sluitZonderOpslaanVraag, DefaultButton::No))
        return false;
    // Owned objects are freed only once the exit has been agreed; a refused exit leaves everything
    // in place.
    deNW.reset();
    deCXMLfile.reset();
    deSRTs.reset();
    // Marks the exit as done, so the closeEvent that close() triggers accepts without asking
    // again.
    afgesloten = true;
    return true;
}

void TformVelmora::miExitClick() {
    // close() is reached only after afsluiten agreed, and then it goes through closeEvent.
    if (afsluiten()) close();
}

// Closing by the window manager runs the exit steps too, so unsaved typing is never dropped silently.
void TformVelmora::closeEvent(QCloseEvent* event) {
    // While a medium is loading, the close is postponed: the request is recorded in sluitenNaLaden
    // and this event is ignored.
    if (mediumLaden && !afgesloten) {
        sluitenNaLaden = true;
        event->ignore();
        return;
    }
    // An exit already agreed through the menu closes at once; otherwise the same save steps run,
    // and a refusal keeps the window open.
    if (afgesloten || afsluiten())
        event->accept();
    else
        event->ignore();
}
