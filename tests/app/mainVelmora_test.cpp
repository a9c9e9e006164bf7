/*
 * Qt Test suite for the editor's main window, driven through an `Editor` wrapper whose `dialogs`
 * member queues canned answers (yes/no, file, folder) and records the questions, messages and file
 * dialogs the window raises. `init` points HOME at a fresh temporary folder before every test, so
 * each test starts as a first start unless it writes a settings file beforehand.
 * `writeSettingsWith` builds such a file by letting a throwaway `Editor` write the defaults and
 * then patching one piece of text. The tests cover startup states, the expert and word-level
 * switches, footer widths, the exit and close paths, and settings and style files that cannot be
 * read or used.
 */
#include "mainVelmora.h"

#include "defTekst.h"
#include "defVelmoraSetting.h"
#include "editorTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Location of the settings file below the HOME that `init` sets; `laSettingFilenaam` and the
// saved-settings checks compare against this exact path.
QString settingsPath(const QTemporaryDir& home) {
    return home.path() + QStringLiteral("/Velmora/velmorasetting.xml");
}

// Looks a tab up by its page rather than by index, so the checks keep working if the tab order
// changes.
bool tabEnabled(QTabWidget* tabs, QWidget* page) {
    return tabs->isTabEnabled(tabs->indexOf(page));
}
bool tabVisible(QTabWidget* tabs, QWidget* page) {
    return tabs->isTabVisible(tabs->indexOf(page));
}

// Collects the captions in display order, so `layoutCaptions` can compare the whole tab order at
// once.
QStringList tabCaptions(QTabWidget* tabs) {
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// The controls that only expert mode shows: menu items and widgets.
QList<QAction*> expertActions(const Editor& e) {
    // Exactly ten actions; `checkExpertMode` expects each to be visible precisely when expert mode
    // is on.
    return {e->miImportSRT,        e->miImportJSON,      e->miResult,     e->miExportAll,
            e->miExportSRT,        e->miExportText,      e->miExportWord, e->miMakeTurnPerSpeaker,
            e->miGlueSameSpeakers, e->miDeleteEmptyTurns};
}

// A failing `QVERIFY` here returns from this helper only and marks the test failed, so the caller
// keeps running; `QVERIFY2` names the failing control's `objectName` in the report.
void checkExpertMode(const Editor& e, bool expert) {
    for (QAction* a : expertActions(e))
        QVERIFY2(a->isVisible() == expert, qPrintable(a->objectName()));
    for (QWidget* t : {e->tiSchuiven, e->tiNewSRT, e->tiWord, e->tiTextfile, e->tiExpert})
        QVERIFY2(tabVisible(e->tcData, t) == expert, qPrintable(t->objectName()));
    QCOMPARE(!e->meHerkenning->isHidden(), expert);
    // Handle 1 sits between the splitter's first and second widgets, so the splitter can be
    // dragged only in expert mode.
    QCOMPARE(!e->spExpert->handle(1)->isHidden(), expert);
    QCOMPARE(!e->gbTimeShift->isHidden(), expert);
    QCOMPARE(e->cbVerruim->isEnabled(), expert);
    QCOMPARE(e->cbShowSpeakers->isEnabled(), expert);
    QCOMPARE(e->miRestructure->menu<QMenu*>() != nullptr, expert);
    // The right panel's minimum width follows the mode: 370 in expert mode, 220 otherwise.
    QCOMPARE(e->paRight->minimumWidth(), expert ? 370 : 220);
    // Switching modes also selects a support tab: Recognition (`tiCTM`) in expert mode, Speakers
    // otherwise.
    QCOMPARE(e->tcSupport->currentWidget(), expert ? e->tiCTM : e->tiSpeakers);
    // always there
    QVERIFY(e->miExportHTML->isVisible() && e->miOpenXML->isVisible() && e->miSaveXML->isVisible());
    QVERIFY(tabVisible(e->tcData, e->tiHTML) && tabVisible(e->tcData, e->tiMemo));
}

// A settings file of the defaults with one element's text replaced.
void writeSettingsWith(const QTemporaryDir& home, const QByteArray& from, const QByteArray& to) {
    { Editor first; }
    // The scoped `Editor` above has already been destroyed, and on a first start it writes the
    // default file, so this reads the defaults.
    QByteArray bytes = tekst::readFile(settingsPath(home));
    // If the text to replace is not in the defaults, the test fails here rather than going on with
    // an unpatched file that would prove nothing.
    QVERIFY(bytes.contains(from));
    // `QByteArray::replace` changes every occurrence in place, so `from` should be unique in the
    // file.
    tekst::writeFile(settingsPath(home), bytes.replace(from, to));
}

} // namespace

// QtTest runs each private slot as a test and calls `init` before every one of them; the `_data`
// slots supply rows for the slot of the same name.
class mainVelmoraTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

private Q_SLOTS:
    // Replacing the `unique_ptr` deletes the previous temporary folder, whose auto-remove is on by
    // default, so no settings file carries over between tests.
    void init() {
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toUtf8());
    }

    // The first-start file is UTF-8 with a byte order mark and written on a single line; the
    // fields that mirror the widgets (`aantalChars`, `shiftTijd`, `toontje`, `autoLoadAV`) must
    // agree with the widget defaults.
    void firstStartWritesAndShowsTheDefaults() {
        Editor e;
        QCOMPARE(e->windowTitle(), QStringLiteral("Correction of the Whisper-results"));
        QCOMPARE(e->laSettingFilenaam->text(), QStringLiteral("Settings are set to default values"));
        const QByteArray file = tekst::readFile(settingsPath(*home));
        QVERIFY(file.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\"?><waarden><font>"));
        QVERIFY(!file.contains('\n'));
        QCOMPARE(e->edFont_Family->text(), QStringLiteral("Tahoma"));
        QCOMPARE(e->nbFont_Size_1->value(), 14);
        QCOMPARE(e->nbFont_Size_2->value(), 12);
        for (QCheckBox* b : {e->cbExpertmode, e->cbShowSpeakers, e->cbAutoSave, e->cbNeedleman,
                             e->cbAutoLoadAV, e->cbGlueTurns, e->cbRepairSpeakers})
            QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
        QVERIFY(!e->cbDoeMoeilijk->isChecked());
        QCOMPARE(e->spCharLengte->value(), 500);
        QCOMPARE(e->sbTerugtijd->value(), 1500);
        QCOMPARE(e->sbShiftTijd->value(), 4000);
        QCOMPARE(e->sbMaxTimeBetween->value(), 100);
        // The start directory defaults to HOME with a trailing slash, and the open dialog starts
        // there.
        QCOMPARE(e->laStartDirectory->text(), home->path() + u'/');
        QCOMPARE(e->OpenDialoog.initialDir, home->path() + u'/');
        // `settingResultDir` is a global, not a widget; it defaults to a `results` folder under
        // HOME.
        QCOMPARE(settingResultDir, home->path() + QStringLiteral("/results/"));
        QCOMPARE(e->aantalChars, 500);
        QCOMPARE(e->laChars->text(), QStringLiteral("500 characters per turn"));
        QCOMPARE(e->shiftTijd, 4000);
        QVERIFY(e->toontje && e->autoLoadAV);
        // No dialog ended up in the recorder's `unexpected` list during a normal first start.
        QVERIFY(e.dialogs->unexpected.isEmpty());
    }

    // The first `Editor` writes the defaults, so the second takes the read-from-file path and
    // names the file it read in the label.
    void secondStartReadsTheFile() {
        { Editor first; }
        Editor e;
        QCOMPARE(e->laSettingFilenaam->text(),
                 QStringLiteral("Settings are read from: ") + settingsPath(*home));
    }

    void savedSettingsSurviveARestart() {
        {
            Editor e;
            e->cbShowSpeakers->setChecked(false);
            e->cbAutoSave->setChecked(false);
            e->cbNeedleman->setChecked(false);
            e->cbGlueTurns->setChecked(false);
            // Uses `click` rather than `setChecked` so the clicked handler runs as it would for a
            // user.
            e->cbDoeMoeilijk->click();
            e->spCharLengte->setValue(777);
            e->sbTerugtijd->setValue(2000);
            e->sbShiftTijd->setValue(3000);
            e->sbMaxTimeBetween->setValue(50);
            e->edFont_Family->setText(QStringLiteral("Courier"));
            e->nbFont_Size_1->setValue(16);
            e->nbFont_Size_2->setValue(18);
            // After saving, the file is rewritten with line breaks and two-space indentation,
            // unlike the single-line file written at first start.
            e->btSaveSettings->click();
            QCOMPARE(e->laSettingFilenaam->text(),
                     QStringLiteral("Settings are stored in: ") + settingsPath(*home));
            const QString file = QString::fromUtf8(tekst::readFile(settingsPath(*home)));
            QVERIFY(file.contains(QStringLiteral("\n  <font>\n    <font_family>Courier</font_family>\n")));
            // The word-level box was ticked, and the saved file records it as true.
            QVERIFY(file.contains(QStringLiteral("<word_recog>true</word_recog>")));
            QVERIFY(file.contains(QStringLiteral("<words>true</words>"))); // kept as the file held it
        }
        Editor e;
        QCOMPARE(e->edFont_Family->text(), QStringLiteral("Courier"));
        QCOMPARE(e->nbFont_Size_1->value(), 16);
        QCOMPARE(e->nbFont_Size_2->value(), 18);
        // Expert mode was left on, so it is read back on.
        QVERIFY(e->cbExpertmode->isChecked());
        for (QCheckBox* b :
             {e->cbShowSpeakers, e->cbAutoSave, e->cbNeedleman, e->cbGlueTurns, e->cbDoeMoeilijk})
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName())); // word level is not set from the file
        QCOMPARE(e->spCharLengte->value(), 777);
        // The mirrored fields are set from the file too, not only the widgets.
        QCOMPARE(e->aantalChars, 777);
        QCOMPARE(e->sbTerugtijd->value(), 2000);
        QCOMPARE(e->sbShiftTijd->value(), 3000);
        QCOMPARE(e->shiftTijd, 3000);
        QCOMPARE(e->sbMaxTimeBetween->value(), 50);
    }

    void startStates_data() {
        QTest::addColumn<bool>("expert");
        QTest::newRow("expert mode from the settings") << true;
        QTest::newRow("expert mode off in the settings") << false;
    }
    void startStates() {
        QFETCH(bool, expert);
        // For the off row, the default file is rewritten with expert mode false before the window
        // starts.
        if (!expert) writeSettingsWith(*home, "<expert_mode>true", "<expert_mode>false");
        Editor e;
        QCOMPARE(e->cbExpertmode->isChecked(), expert);
        QCOMPARE(e->toontje, expert);
        // With no document loaded, these tabs are disabled in both modes, yet Memo is still the
        // current tab.
        for (QWidget* t : {e->tiMemo, e->tiSoundData, e->tiSprekers, e->tiExpert, e->tiSchuiven})
            QVERIFY2(!tabEnabled(e->tcData, t), qPrintable(t->objectName()));
        for (QWidget* t : {e->tiSettings, e->tiNewSRT, e->tiHTML, e->tiTextfile, e->tiWord, e->tiComments})
            QVERIFY2(tabEnabled(e->tcData, t), qPrintable(t->objectName()));
        QCOMPARE(e->tcData->currentWidget(), e->tiMemo);
        for (QAction* a : {e->miSave, e->miRestructure, e->miNeedleman})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        for (QAction* a : {e->miExit, e->miOpen, e->miOpenXML, e->miExportHTML})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        // `isEnabledTo(tiMemo)` ignores the disabled Memo tab itself, so this proves the panel is
        // also disabled in its own right.
        QVERIFY(!e->paTurns->isEnabledTo(e->tiMemo)); // the Memo tab is disabled as a whole too
        QVERIFY(!e->paAudio->isEnabledTo(e->tiMemo));
        // Nothing is loaded or modified at start; `documentAndMediumEnableTheirControls` sets
        // these flags by hand.
        QVERIFY(!e->cxmlGeladen && !e->audioGeladen && !e->videoGeladen && !e->isModified);
        QVERIFY(!tabVisible(e->tcSupport, e->tiReplace));
        QVERIFY(tabVisible(e->tcSupport, e->tiVideo));
        QCOMPARE(tabVisible(e->tcSupport, e->tiCTM), expert); // the expert switch at start shows it
        QVERIFY(!e->miCorrectTrans->isVisible());
        QVERIFY(!e->btNeedle->isEnabledTo(e->tiMemo));
        // The characters-per-turn box and its number are in use in expert mode only, in one state.
        QCOMPARE(e->cbVerruim->isChecked(), expert);
        QCOMPARE(e->doeVerruim, expert);
        QCOMPARE(e->spCharLengte->isEnabled(), expert);
        QCOMPARE(styleLookup(e->btPlayStop), QStringLiteral("ellipseseditbutton"));
        checkExpertMode(e, expert);
    }

    // The state rules: a shown document and a loaded medium enable what they need; the turn bar and
    // playback need a turn besides.
    void documentAndMediumEnableTheirControls() {
        Editor e;
        // Creates a document in memory under a file name in the temporary folder; it has no turns
        // yet.
        e->deCXMLfile->maakCXMLfile(home->filePath(QStringLiteral("talk.xml")));
        e->cxmlGeladen = true;
        e->audioGeladen = true;
        // The flags are plain fields, so `zetBediening` must be called after setting them to
        // recompute the control states.
        e->zetBediening();
        for (QWidget* t : {e->tiMemo, e->tiSoundData, e->tiSprekers, e->tiExpert, e->tiSchuiven})
            QVERIFY2(tabEnabled(e->tcData, t), qPrintable(t->objectName()));
        for (QAction* a : {e->miSave, e->miRestructure, e->miNeedleman})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        // Both a document and audio are present, but with no turn the turn bar and the audio panel
        // stay disabled.
        QVERIFY(!e->paTurns->isEnabled());
        QVERIFY(!e->paAudio->isEnabled());
        // After a turn is added, the turn bar follows the document alone while the audio panel
        // still needs `audioGeladen`.
        e->deCXMLfile->maakTurn();
        e->audioGeladen = false;
        e->zetBediening();
        QVERIFY(e->paTurns->isEnabled());
        QVERIFY(!e->paAudio->isEnabled());
        e->audioGeladen = true;
        e->zetBediening();
        QVERIFY(e->paAudio->isEnabled());
    }

    // Expert mode is on by default, so `setChecked(false)` fires a real switch.
    void expertModeSwitchesItsControls() {
        Editor e;
        e->cbExpertmode->setChecked(false);
        checkExpertMode(e, false);
        QVERIFY(tabVisible(e->tcSupport, e->tiCTM)); // each switch shows the Recognition tab
        // Switching expert mode off unticks `cbVerruim` and disables the characters-per-turn box
        // with it.
        QVERIFY(!e->cbVerruim->isChecked());
        QVERIFY(!e->spCharLengte->isEnabled());
        QVERIFY(!e->cbShowSpeakers->isChecked());
        e->cbExpertmode->setChecked(true);
        checkExpertMode(e, true);
        QVERIFY(!e->cbShowSpeakers->isChecked()); // the switch clears it in both directions
        QVERIFY(!e->spCharLengte->isEnabled());   // until the box is ticked again
        // A `click` runs the handler that sets `doeVerruim` and re-enables the number box.
        e->cbVerruim->click();
        QVERIFY(e->doeVerruim && e->spCharLengte->isEnabled());
    }

    // Word level is tested with expert mode off, so the Recognition tab's visibility depends on
    // the word-level box alone.
    void wordLevelSwitchesItsControls() {
        Editor e;
        e->cbExpertmode->setChecked(false);
        e->cbDoeMoeilijk->click();
        // Ticking it shows the Recognition tab and the correct-transcription menu item, and
        // enables the Needleman button; unticking reverses all three.
        QVERIFY(e->woordNiveau);
        QVERIFY(tabVisible(e->tcSupport, e->tiCTM));
        QVERIFY(e->miCorrectTrans->isVisible());
        QVERIFY(e->btNeedle->isEnabledTo(e->tiMemo));
        e->cbDoeMoeilijk->click();
        QVERIFY(!e->woordNiveau);
        QVERIFY(!tabVisible(e->tcSupport, e->tiCTM));
        QVERIFY(!e->miCorrectTrans->isVisible());
        QVERIFY(!e->btNeedle->isEnabledTo(e->tiMemo));
    }

    // Each row gives the stored left, middle and right widths and what `verdeelFooter` returns;
    // the left width is kept in every row, e.g. (10, 10, 3) gives (10, 9, 6).
    void footerArithmetic_data() {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("layout widths") << QList<int>{500, 521, 450} << QList<int>{500, 735, 490};
        QTest::newRow("sum not divisible") << QList<int>{10, 10, 3} << QList<int>{10, 9, 6};
        // Stored widths of 1 come out as (1, 0, 0), the zero-width case that
        // `unusableFooterWidthsKeepTheLayout` checks against the real layout.
        QTest::newRow("defaults") << QList<int>{1, 1, 1} << QList<int>{1, 0, 0};
    }
    void footerArithmetic() {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        const auto b = verdeelFooter(before[0], before[1], before[2]);
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{b[0], b[1], b[2]}), after);
    }

    // Stored widths of 1 (the defaults) would leave the middle and right panels 0 wide after the show;
    // a width that is no number or too large for one starts the window all the same.
    void unusableFooterWidthsKeepTheLayout_data() {
        QTest::addColumn<QByteArray>("left");
        QTest::newRow("defaults") << QByteArray("1");
        QTest::newRow("not a number") << QByteArray("NaN");
        QTest::newRow("beyond any width") << QByteArray("1e20");
    }
    void unusableFooterWidthsKeepTheLayout() {
        QFETCH(QByteArray, left);
        // The closing `<` is part of the match, so only a stored value of exactly 1 is replaced;
        // the defaults row writes the same value back.
        writeSettingsWith(*home, "<footer_left>1<", "<footer_left>" + left + "<");
        Editor e;
        e->show();
        // Waiting for the exposed window lets the layout run, so the widths read below are the
        // real ones.
        QVERIFY(QTest::qWaitForWindowExposed(e.form.get()));
        for (QWidget* p : {e->paFooterL, e->paFooterM, e->paFooterR})
            QVERIFY2(p->width() >= footerMinimum, qPrintable(p->objectName()));
        e->btSaveSettings->click();
        e->close();
        // Saving after the show and reading the file back shows that unusable stored widths are
        // replaced by at least `footerMinimum`.
        const IXMLFooterType f = Loadwaarden(settingsPath(*home)).Get_Footer();
        for (float w : {f.Get_Footer_left(), f.Get_Footer_middle(), f.Get_Footer_right()})
            QVERIFY(w >= footerMinimum);
        // Requires a whole number; this comparison also fails for NaN, since NaN never equals
        // itself.
        QCOMPARE(f.Get_Footer_left(), std::nearbyint(f.Get_Footer_left()));
    }

    void exitCommand_data() {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("autosave");
        QTest::addColumn<bool>("byWindowManager");
        QTest::addColumn<bool>("answer");
        // The yes/no questions the window is expected to ask, in order; an empty list means no
        // question was asked.
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("saved");
        const QStringList saveQuestion{QStringLiteral(
            "The content of this transcription has been changed. Do you want to save this file?")};
        QTest::newRow("no typing") << false << true << false << false << false << QStringList() << false;
        // With automatic saving, a modified document is saved without asking.
        QTest::newRow("typing, automatic saving")
            << true << true << true << false << false << QStringList() << true;
        QTest::newRow("typing, answered No")
            << true << true << false << false << false << saveQuestion << false;
        QTest::newRow("typing, answered Yes")
            << true << true << false << false << true << saveQuestion << true;
        // Closing from the window manager asks the same question as the Exit command; the answer
        // here is No.
        QTest::newRow("closed by the window manager")
            << true << true << false << true << false << saveQuestion << false;
        // Modified is set but no document is open, so there is nothing to ask about or save.
        QTest::newRow("typing without a document")
            << true << false << false << false << false << QStringList() << false;
    }
    void exitCommand() {
        QFETCH(bool, typed);
        QFETCH(bool, document);
        QFETCH(bool, autosave);
        QFETCH(bool, byWindowManager);
        QFETCH(bool, answer);
        QFETCH(QStringList, questions);
        QFETCH(bool, saved);
        const QString xml = home->filePath(QStringLiteral("talk.xml"));
        const QByteArray original = "<?xml version=\"1.0\"?><conversation><dialogue/></conversation>";
        tekst::writeFile(xml, original);
        Editor e;
        // The queued answer is used only if a question is asked; otherwise it stays unused.
        e.dialogs->yesNoAnswers << answer;
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.form.get()));
        if (document) e.open(xml);
        // Typing is simulated by setting the modified flag directly.
        e->isModified = typed;
        e->cbAutoSave->setChecked(autosave);
        // `close()` goes through the window's close event, as a window-manager close does; the
        // other branch uses the menu action.
        if (byWindowManager)
            e->close();
        else
            e->miExit->trigger();
        QCOMPARE(e.dialogs->questions, questions);
        QVERIFY(e.dialogs->messages.isEmpty());
        QVERIFY(!e->isVisible());
        // After the window closes, the document and `deNW` pointers are cleared on every row.
        QVERIFY(!e->deCXMLfile);
        QVERIFY(!e->deNW);
        // The label reports a save, else the file that was read; with no document it stays empty.
        QCOMPARE(e->laXMLfile->text(), saved      ? QStringLiteral("XML-file saved: talk.xml")
                                       : document ? QStringLiteral("Read XML-file: talk.xml")
                                                  : QString());
        // The file on disk differs from what was written exactly when the row expects a save.
        QCOMPARE(tekst::readFile(xml) != original, saved);
    }

    // A save that fails at exit or close is reported, then the user chooses: close without saving, or
    // keep the window and its document, which is what Enter chooses.
    void failedSaveAtExitAsksToCloseWithoutSaving_data() {
        QTest::addColumn<bool>("byWindowManager");
        QTest::addColumn<bool>("closeAnyway");
        QTest::newRow("exit, kept open") << false << false;
        QTest::newRow("exit, closed without saving") << false << true;
        QTest::newRow("window manager, kept open") << true << false;
        QTest::newRow("window manager, closed without saving") << true << true;
    }
    // A document is opened and then pointed at a file in a folder that does not exist, so the save
    // at exit or close fails.
    void failedSaveAtExitAsksToCloseWithoutSaving() {
        QFETCH(bool, byWindowManager);
        QFETCH(bool, closeAnyway);
        const QString xml = home->filePath(QStringLiteral("talk.xml"));
        tekst::writeFile(xml, "<?xml version=\"1.0\"?><conversation><dialogue/></conversation>");
        Editor e;
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.form.get()));
        e.open(xml);
        e->fnXML = home->filePath(QStringLiteral("missing/talk.xml"));
        e->isModified = true;
        // This answer is for the close-without-saving question that follows the failure report;
        // true closes and false keeps the window.
        e.dialogs->yesNoAnswers << closeAnyway;
        if (byWindowManager)
            e->close();
        else
            e->miExit->trigger();
        QCOMPARE(e.dialogs->messages.size(), 1);
        QCOMPARE(e.dialogs->questions, QStringList{sluitZonderOpslaanVraag});
        // No is the default button, so pressing Enter keeps the window and its document.
        QCOMPARE(e.dialogs->questionDefaults, QList<DefaultButton>{DefaultButton::No}); // Enter keeps them
        QCOMPARE(e->isVisible(), !closeAnyway);
        // Kept open means the loaded document is still held.
        QCOMPARE(e->deCXMLfile != nullptr, !closeAnyway);
        QVERIFY(e.dialogs->unexpected.isEmpty());
    }

    void unreadableSettingsFileFallsBackToDefaults_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("not well-formed") << QByteArray("</waarden>") << QByteArray("</waard");
        // `&#0;` refers to a character that XML 1.0 does not allow, so the file fails to parse
        // even though its tags are well formed.
        QTest::newRow("reference to a character XML cannot hold")
            << QByteArray("<font_family>Tahoma") << QByteArray("<font_family>Ta&#0;homa");
        // The expected elements are now wrapped in an unknown root element.
        QTest::newRow("not a settings document") << QByteArray("<waarden>") << QByteArray("<other><waarden>");
        QTest::newRow("Boolean rejected")
            << QByteArray("<expert_mode>true") << QByteArray("<expert_mode>maybe");
        // A decimal comma is not accepted as a number.
        QTest::newRow("decimal rejected") << QByteArray("<footer_left>1") << QByteArray("<footer_left>1,5");
    }
    void unreadableSettingsFileFallsBackToDefaults() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        writeSettingsWith(*home, from, to);
        const QByteArray broken = tekst::readFile(settingsPath(*home));
        Editor e;
        // The label starts with the path that failed; the other checks show that the defaults are
        // in force.
        QVERIFY(e->laSettingFilenaam->text().startsWith(QStringLiteral("Settings could not be read from: ") +
                                                        settingsPath(*home)));
        QVERIFY(e->cbExpertmode->isChecked());
        QCOMPARE(e->spCharLengte->value(), 500);
        QCOMPARE(e->laStartDirectory->text(), home->path() + u'/');
        // Startup leaves the unreadable file byte for byte as it was.
        QCOMPARE(tekst::readFile(settingsPath(*home)), broken); // the user's file is left alone
        e->btSaveSettings->click();
        // An explicit save overwrites it with a file that loads again, with expert mode on.
        QVERIFY(Loadwaarden(settingsPath(*home)).Get_Show().Get_Expert_mode());
    }

    // A settings file that cannot be created (here a file stands where its folder should be) is told as
    // such; the defaults are used and nothing is promised about saving.
    void settingsFileThatCannotBeCreated() {
        // A plain file named `Velmora` stands where the settings folder would be created, so
        // creating the file fails.
        tekst::writeFile(home->filePath(QStringLiteral("Velmora")), "a file, not a folder");
        Editor e;
        const QString label = e->laSettingFilenaam->text();
        QVERIFY2(label.startsWith(QStringLiteral("Settings could not be created: ") + settingsPath(*home)),
                 qPrintable(label));
        QVERIFY2(label.endsWith(QStringLiteral("). Default values are used.")), qPrintable(label));
        QVERIFY(e->cbExpertmode->isChecked());
        QCOMPARE(e->spCharLengte->value(), 500);
        // Startup reports the problem only through the label, not through a dialog.
        QVERIFY(e.dialogs->messages.isEmpty());
        e->btSaveSettings->click(); // told when it fails
        QCOMPARE(e.dialogs->messages.size(), 1);
    }

    void styleFileIsLoadedAndRemoved() {
        const QString style = home->filePath(QStringLiteral("dark.style"));
        const QByteArray sheet = "QWidget { color: #102030; }";
        tekst::writeFile(style, sheet);
        Editor e;
        const QString startDir = e->OpenDialoog.initialDir;
        // The open dialog returns the queued path instead of asking.
        e.dialogs->openAnswers << style;
        e->btStijlboek->click();
        QCOMPARE(e.dialogs->fileDialogs.size(), 1);
        // The style dialog opens with filter index 8 and proposes the default style file name.
        QCOMPARE(e.dialogs->fileDialogs[0].filterIndex, 8);
        QCOMPARE(e.dialogs->fileDialogs[0].fileName, QStringLiteral("PolarLight_Win.style"));
        QCOMPARE(e->styleSheet(), QString::fromUtf8(sheet));
        QCOMPARE(e->laStijlboek->text(), QStringLiteral("dark.style"));
        // Choosing a style leaves the start folder unchanged, but the shared dialog keeps filter
        // index 8 afterwards.
        QCOMPARE(e->OpenDialoog.initialDir, startDir);
        QCOMPARE(e->OpenDialoog.filterIndex, 8);
        e->btSaveSettings->click();
        {
            // A second `Editor` is created while the first is still alive; it reads the file just
            // saved and applies the style at startup.
            Editor again; // the saved style is applied at the next start
            QCOMPARE(again->styleSheet(), QString::fromUtf8(sheet));
        }
        // Ticking no-style clears the sheet, disables the chooser, and saves an empty style name.
        e->cbNoStyle->click();
        QCOMPARE(e->styleSheet(), QString());
        QVERIFY(!e->btStijlboek->isEnabled());
        e->btSaveSettings->click();
        QCOMPARE(Loadwaarden(settingsPath(*home)).Get_Files().Get_Style_file(), QString());
        // Unticking re-enables the chooser but does not reapply the previous style.
        e->cbNoStyle->click();
        QVERIFY(e->btStijlboek->isEnabled());
        QCOMPARE(e->styleSheet(), QString());
    }

    // A style file that cannot serve as a style is told, both when chosen and when the settings name it
    // at start, and it is neither applied nor kept; a large one is refused before it is read.
    void unusableStyleFileIsToldAndNotApplied_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");
        // 24 bytes of valid rules followed by 1,000,000 spaces, 1,000,024 bytes in all, are
        // refused as too large.
        QTest::newRow("too large") << QByteArray("QWidget { color: red; }\n").append(1'000'000, ' ')
                                   << QStringLiteral("it is larger than 1 MB");
        // Valid rules followed by binary bytes are refused as not text.
        QTest::newRow("not text") << QByteArray("QWidget { color: red; }\n\x89PNG\r\n\x1a\n\0\0")
                                  << QStringLiteral("it is not UTF-8 text");
        // Text in another format with no brace-delimited rules.
        QTest::newRow("no style rules") << QByteArray("object TStyleContainer\n  StyleName = 'x'\nend\n")
                                        << QStringLiteral("it holds no style rules");
        // The rule is missing its closing brace.
        QTest::newRow("rules not parsed")
            << QByteArray("QWidget { color: red; ") << QStringLiteral("its style rules could not be read");
    }
    void unusableStyleFileIsToldAndNotApplied() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);
        const QString style = home->filePath(QStringLiteral("bad.style"));
        tekst::writeFile(style, inhoud);
        const QStringList melding{QStringLiteral("The style file bad.style is not loaded: ") + reden};
        {
            Editor e;
            const QString startDir = e->OpenDialoog.initialDir;
            e.dialogs->openAnswers << style;
            e->btStijlboek->click();
            QCOMPARE(e.dialogs->messages, melding);
            QCOMPARE(e->styleSheet(), QString());
            // The label keeps its initial caption when a style is refused.
            QCOMPARE(e->laStijlboek->text(), QStringLiteral("Loaded style"));
            QCOMPARE(e->OpenDialoog.initialDir, startDir);
            e->btSaveSettings->click();
            // A refused file is not kept, so the saved style remains the default name.
            QCOMPARE(Loadwaarden(settingsPath(*home)).Get_Files().Get_Style_file(),
                     QStringLiteral("PolarLight_Win.style"));
        }
        // The settings are made to name the bad file, so the same message must appear at startup.
        writeSettingsWith(*home, "PolarLight_Win.style", style.toUtf8());
        Editor e;
        QCOMPARE(e.dialogs->messages, melding);
        QCOMPARE(e->styleSheet(), QString());
        QCOMPARE(e->laStijlboek->text(), QStringLiteral("Loaded style"));
    }

    void cancelledOrFailedStyleChangesNothing() {
        Editor e;
        // The first answer is empty, as from a cancelled dialog; the second names a file that does
        // not exist.
        e.dialogs->openAnswers << QString() << home->filePath(QStringLiteral("missing.style"));
        e->btStijlboek->click();
        QCOMPARE(e->styleSheet(), QString());
        // Cancelling shows no message and leaves the sheet and the label unchanged.
        QCOMPARE(e->laStijlboek->text(), QStringLiteral("Loaded style"));
        e->btStijlboek->click(); // the error ends the command and is shown
        QCOMPARE(e.dialogs->messages.size(), 1);
        QCOMPARE(e->styleSheet(), QString());
    }

    // The chosen folder gets a trailing slash, becomes the open dialog's start folder, and is
    // saved as `File_dir`; the result folder does not follow it.
    void startFolderChoice() {
        Editor e;
        const QString resultDir = settingResultDir;
        e.dialogs->folderAnswers << home->filePath(QStringLiteral("work"));
        e->btSelectDir->click();
        // The folder dialog's caption is checked so that this button is known to have raised it.
        QCOMPARE(e.dialogs->folderCaptions,
                 QStringList{QStringLiteral("Select the default start-up directory")});
        QCOMPARE(e->laStartDirectory->text(), home->filePath(QStringLiteral("work/")));
        QCOMPARE(e->OpenDialoog.initialDir, home->filePath(QStringLiteral("work/")));
        QCOMPARE(settingResultDir, resultDir);
        e->btSaveSettings->click();
        QCOMPARE(Loadwaarden(settingsPath(*home)).Get_Files().Get_File_dir(),
                 home->filePath(QStringLiteral("work/")));
    }

    void layoutCaptions() {
        Editor e;
        QCOMPARE(tabCaptions(e->tcData), (QStringList{"Settings", "Memo", "AV-Data", "Speakers", "SRT-file",
                                                      "HTML", "Text-file (for FA)", "Word Transcription-file",
                                                      "Expert", "Align", "Comments"}));
        // `&&` stands for a literal ampersand in Qt captions, where a single `&` marks a shortcut
        // key.
        QCOMPARE(tabCaptions(e->tcSupport),
                 (QStringList{"Video", "Speakers", "Recognition", "Search && Replace"}));
        QStringList menu;
        // The menu bar's top-level actions in order.
        for (QAction* a : e->mbTarnis->actions())
            menu << a->text();
        QCOMPARE(menu, (QStringList{"Exit", "Open", "Needleman", "Save", "Restructure", "Export Result(s)",
                                    "Write Correct Transcription"}));
        QCOMPARE(e->sgData->columnCount(), 12);
        QCOMPARE(e->sgNeedleman->horizontalHeaderItem(1)->text(), QStringLiteral("Herkenning"));
        QCOMPARE(e->sgSprekers->horizontalHeaderItem(6)->text(), QStringLiteral("Setting"));
        QCOMPARE(e->btSaveSettings->text(), QStringLiteral("Save Setttings"));
        // The timer is set to 100 ms but is not running at start.
        QCOMPARE(e->deTimer->interval(), 100);
        QVERIFY(!e->deTimer->isActive());
        // The media player control sits in the Video support tab.
        QCOMPARE(e->deMediaPlayerControl->parentWidget()->objectName(), QStringLiteral("tiVideo"));
    }

    // Setting the lookup name to a media button name gives the button an icon; the ellipsis name
    // leaves it without one.
    void styleNamesShowMediaIcons() {
        Editor e;
        zetStyleLookup(e->btPlayStop, QStringLiteral("playtoolbutton"));
        QCOMPARE(styleLookup(e->btPlayStop), QStringLiteral("playtoolbutton"));
        QVERIFY(!e->btPlayStop->icon().isNull());
        zetStyleLookup(e->btPlayStop, QStringLiteral("ellipseseditbutton"));
        QVERIFY(e->btPlayStop->icon().isNull());
    }
};

// `QTEST_MAIN` creates the application object and runs the test slots; the `.moc` include is
// needed because the `Q_OBJECT` class is declared in this `.cpp` file.
QTEST_MAIN(mainVelmoraTest)
#include "mainVelmora_test.moc"
