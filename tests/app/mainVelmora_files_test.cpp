/*
 * Drives the editor window through its file commands: opening conversation XML documents, saving
 * and Save As, importing SRT and recogniser JSON files, and loading audio and video media. Cases
 * build an Editor from the test support and queue answers on its fake dialogs (openAnswers,
 * saveAnswers, yesNoAnswers) before triggering a menu action. They then check what those dialogs
 * recorded (messages, questions, file-dialog states) along with the window's labels, fields and
 * the files on disk. All files live in a fresh temporary home folder that init makes before every
 * case. Most media come from a fake player whose media table maps a path to a duration and a frame
 * size; two cases build the editor with true and use the real player, and skip when it cannot
 * play.
 */
#include "mainVelmora.h"

#include "defTekst.h"
#include "editorTestSupport.h"
#include "wordLines.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest>

namespace {

// Player times count perMs units to a millisecond, so 5000 * perMs is a five-second medium and
// 95500 * perMs gives the 95500 ms that openingAVideoFile reads back as the slider maximum.
constexpr std::int64_t perMs = 10000;

// Tail of the question asked before an import writes over an existing XML document; the full text
// is "The file " plus the document's path plus this.
const QString replaceQuestion = QStringLiteral(" already exists. Do you want to replace it?");

// Reads the document back from disk rather than from the editor, so a check through it proves what
// was written, not what is still in memory.
QString utteranceInFile(const QString& xml, int i) {
    return Loadconversation(xml).Get_Dialogue().Get_Turn(i).Get_Transcription().Get_Utterance();
}

const QByteArray srtTwee = "1\n00:00:01,000 --> 00:00:02,500\nHello there.\n\n"
                           "2\n00:00:03,000 --> 00:00:04,000\nGeneral Kenobi.\n";

} // namespace

// Each slot below is one QtTest case. init runs before each of them and replaces home, so no case
// sees another's files.
class mainVelmoraFilesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

    // Builds a path inside the current case's home folder; names may hold a subfolder such as
    // "docs/talk.xml", which the case must create first.
    QString pad(const char* naam) const { return home->filePath(QString::fromLatin1(naam)); }
    // Writes the bytes and returns the same path, so a call can stand where a file name is needed,
    // for instance as a queued dialog answer.
    QString schrijf(const char* naam, const QByteArray& inhoud) const {
        tekst::writeFile(pad(naam), inhoud);
        return pad(naam);
    }
    // The document "talk.xml" of three one-second turns, open in the editor, with typing in turn 1.
    void openMetTypen(const Editor& e) const {
        // Three turns give turn 1 a "turn 1" text on disk, which the cases compare against after a
        // Yes or No to the unsaved-changes question.
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(3)));
        e->meTranscriptie->setPlainText(QStringLiteral("typed"));
        // Sets the flag directly, so the open and import commands treat the memo text as unsaved
        // typing.
        e->isModified = true;
    }

    // What the user chooses for the command: another document of one turn, or a file to import.
    QString nieuweBron(const QString& opdracht) const {
        // Every branch writes its source into home, so it can be queued as the answer of the open
        // dialog.
        if (opdracht == u"miOpenXML") return schrijfGesprek(pad("other.xml"), eenvoudigeTurns(1));
        if (opdracht == u"miImportSRT") return schrijf("next.srt", srtTwee);
        // Any command other than the two above is treated as the JSON import; the WhisperX fixture
        // is copied in, since the import reads its file from home.
        QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/app/json/whisperx_three.json"), pad("next.json"));
        return pad("next.json");
    }

private Q_SLOTS:
    // Runs before every test function and every data row. The old QTemporaryDir is released when
    // the pointer is reassigned.
    void init() {
        home = std::make_unique<QTemporaryDir>();
        // HOME points at the new folder, so anything the editor keeps in the home folder starts
        // empty in each case.
        qputenv("HOME", home->path().toUtf8());
    }

    void openingADocument() {
        Editor e;
        // Starts on another tab, so the check after the cancelled open proves the command itself
        // switches to the Memo tab.
        e->tcData->setCurrentWidget(e->tiSettings);
        // An empty answer is how the fake open dialog reports a cancel.
        e.dialogs->openAnswers << QString();
        e->miOpenXML->trigger(); // cancelled: nothing opens, the Memo tab is shown all the same
        QCOMPARE(e->tcData->currentWidget(), e->tiMemo);
        QVERIFY(!e->cxmlGeladen);
        // A subfolder makes the dialog's initialDir differ from the home folder, so the check at
        // 80 shows the open dialog remembers the chosen file's folder.
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("docs"))); // not the start folder of the settings
        e.open(schrijfGesprek(pad("docs/talk.xml"), eenvoudigeTurns(3)));
        // Filter indices seen in this file: 1 for saving XML, 2 for opening it, 3 audio, 4 video,
        // 5 SRT and 6 JSON.
        QCOMPARE(e.dialogs->fileDialogs.constLast().filterIndex, 2);
        QCOMPARE(e->fnXML, pad("docs/talk.xml"));
        QCOMPARE(e->OpenDialoog.initialDir, pad("docs/"));
        QCOMPARE(e->laXMLfile->text(), QStringLiteral("Read XML-file: talk.xml"));
        QCOMPARE(e->laNofT->text(), QStringLiteral("Number of turns is: 3"));
        QVERIFY(e->cxmlGeladen && !e->toontje && !e->cbExpertmode->isChecked());
        QVERIFY(e->miNeedleman->isEnabled() && e->miSave->isEnabled() && e->paTurns->isEnabled());
        // turnNum counts from 0, while the turn label and the memo show the first turn as "turn
        // 1".
        QCOMPARE(e->deCXMLfile->turnNum, 0);
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("turn 1"));
        QCOMPARE(e->tcData->currentWidget(), e->tiMemo);
    }

    // A file that cannot be read ends the command with its message; the open document stays.
    void unreadableDocumentKeepsTheOpenOne() {
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(2)));
        // Column 37 is the '&' of the reference: "<conversation>" fills columns 1 to 14,
        // "<dialogue" 15 to 23, the space 24, "speakerId=" 25 to 34, the quote 35 and "a" 36.
        e.open(schrijf("broken.xml", "<conversation><dialogue speakerId=\"a&#1;b\"/></conversation>"));
        QCOMPARE(e.dialogs->messages.size(), 1);
        QVERIFY2(
            e.dialogs->messages[0].contains(u'"' + pad("broken.xml") +
                                            QStringLiteral("\" is not well-formed XML at line 1, column 37")),
            qPrintable(e.dialogs->messages[0]));
        // Both the window's file name and the document object's own name must still be the first
        // file, not only one of them.
        QCOMPARE(e->fnXML, pad("talk.xml"));
        QCOMPARE(e->deCXMLfile->cxmlFilenaam, pad("talk.xml"));
        // Moving to turn 2 proves the old document's turns are still loaded, not just its name.
        e->btNext->click();
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("turn 2"));
    }

    // A UTF-16 or UTF-32 document that cannot be decoded is refused where it breaks, not read with "?";
    // the open document stays.
    void undecodableWideDocumentKeepsTheOpenOne_data() {
        // Raw file bytes per row, and the "line L, column C: reason" text the message must
        // contain.
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("waar");
        // A whole document in the encoding, with bytes that break it at "@".
        const auto breed = [](QStringConverter::Encoding codering, const QByteArray& rauw) {
            const QString voor = QStringLiteral("<conversation><dialogue>\n<turn speakerId=\"ab");
            const QString na = QStringLiteral("\"/></dialogue></conversation>");
            // Only the first part gets a byte-order mark, so the file as a whole reads as one
            // document in that encoding, with the raw bytes spliced between two well-encoded
            // halves.
            return QStringEncoder(codering, QStringConverter::Flag::WriteBom)(voor) + rauw +
                   QStringEncoder(codering)(na);
        };
        QTest::newRow("lone surrogate") << breed(QStringConverter::Utf16LE, QByteArray("\x00\xDC", 2))
                                        << QStringLiteral("line 2, column 20: bytes that are not UTF-16LE");
        QTest::newRow("beyond U+10FFFF")
            << breed(QStringConverter::Utf32BE, QByteArray("\x00\x11\x00\x00", 4))
            << QStringLiteral("line 2, column 20: bytes that are not UTF-32BE");
        // No bytes go between the halves; the single ' ' added after the whole encoded document
        // leaves an odd number of bytes. The closing text is 29 characters after the 19 of the
        // prefix, so the stray byte is at column 49.
        QTest::newRow("odd byte at the end")
            << breed(QStringConverter::Utf16BE, QByteArray()) + ' '
            << QStringLiteral("line 2, column 49: bytes that are not UTF-16BE");
    }
    void undecodableWideDocumentKeepsTheOpenOne() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, waar);
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(2)));
        e.open(schrijf("wide.xml", inhoud));
        QCOMPARE(e.dialogs->messages.size(), 1);
        // Only the file name and the place are checked; the rest of the message may hold more
        // text.
        QVERIFY2(e.dialogs->messages[0].contains(u'"' + pad("wide.xml") +
                                                 QStringLiteral("\" is not well-formed XML at ") + waar),
                 qPrintable(e.dialogs->messages[0]));
        QCOMPARE(e->fnXML, pad("talk.xml"));
        QCOMPARE(e->deCXMLfile->cxmlFilenaam, pad("talk.xml"));
        e->btNext->click();
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("turn 2"));
    }

    // A document that is read but whose first turn cannot be shown (an unreadable time) is the open one:
    // the footer and the turn labels name it, not the document before it.
    void documentWithAnUnreadableTimeIsTheOpenOne() {
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(3)));
        e->btNext->click();
        // A valid two-turn file is written first and then edited by bytes, so only its first
        // turn's start time is unreadable.
        QByteArray bytes = tekst::readFile(schrijfGesprek(pad("bad.xml"), eenvoudigeTurns(2)));
        // Guards the replace below: without this match the file would stay valid and the case
        // would pass without testing anything.
        QVERIFY(bytes.contains("startTime=\"0\""));
        schrijf("bad.xml", bytes.replace("startTime=\"0\"", "startTime=\"soon\""));
        e.open(pad("bad.xml"));
        // One message for the unreadable time, yet the file name, footer and turn count below all
        // name bad.xml.
        QCOMPARE(e.dialogs->messages.size(), 1);
        QCOMPARE(e->fnXML, pad("bad.xml"));
        QCOMPARE(e->laXMLfile->text(), QStringLiteral("Read XML-file: bad.xml"));
        QCOMPARE(e->laNofT->text(), QStringLiteral("Number of turns is: 2"));
        QCOMPARE(e->laTurnNum->text(), QStringLiteral("1"));
        // The time labels stay empty for the turn whose time could not be read, while turn 2 shows
        // its own time normally.
        QCOMPARE(e->laStarttijd->text(), QString());
        QCOMPARE(e->laEndtijd->text(), QString());
        QVERIFY(!e->cbExpertmode->isChecked());
        e->btNext->click();
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("turn 2"));
        QCOMPARE(e->laStarttijd->text(), QStringLiteral("00:00:01,000"));
    }

    void savingStoresTidiesAndWrites_data() {
        // Rows set cbNeedleman and cbRepairSpeakers before the document opens; comments holds the
        // start of each expected line in the comments memo.
        QTest::addColumn<bool>("uitlijnen");
        QTest::addColumn<bool>("sprekers");
        QTest::addColumn<QStringList>("comments");
        QTest::newRow("both boxes unchecked") << false << false << QStringList();
        QTest::newRow("repair speakers")
            << false << true << QStringList{QStringLiteral("Speakers set for all individual words")};
        // Alignment writes one "Kost: " line per turn, so with three turns the list's single entry
        // is the start of all three lines.
        QTest::newRow("align") << true << false << QStringList{QStringLiteral("Kost: ")};
    }
    void savingStoresTidiesAndWrites() {
        QFETCH(bool, uitlijnen);
        QFETCH(bool, sprekers);
        QFETCH(QStringList, comments);
        Editor e;
        // Set before opening, so the save reads them from the start.
        e->cbNeedleman->setChecked(uitlijnen);
        e->cbRepairSpeakers->setChecked(sprekers);
        openMetTypen(e);
        e->miSaveXML->trigger();
        QVERIFY(!e->isModified);
        QCOMPARE(e->laXMLfile->text(), QStringLiteral("XML-file saved: talk.xml"));
        QCOMPARE(utteranceInFile(pad("talk.xml"), 0), QStringLiteral("typed"));
        // The third turn's id "3" shows the save kept the turns and their ids alongside the typed
        // text of turn 1.
        QCOMPARE(Loadconversation(pad("talk.xml")).Get_Dialogue().Get_Turn(2).Get_Id(), QStringLiteral("3"));
        const QStringList regels = e->meComments->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        // Row counts: unchecked expects 0 lines, repair expects 1, align expects 3 whatever
        // comments holds.
        QCOMPARE(regels.size(), uitlijnen ? 3 : comments.size()); // one alignment line per turn
        for (int i = 0; i < regels.size(); ++i)
            QVERIFY2(regels[i].startsWith(comments.value(i, comments.value(0))), qPrintable(regels[i]));
    }

    // The speaker repair reads words: saving first fits them to a text that changed without them (turn 1,
    // not shown), so the repair gives its speaker to the word the text gained.
    void speakerRepairOnSavingReadsFittedWords() {
        // Turn 1 holds words "we go" with speaker "SP_1 - Ann"; turn 2 holds "ja nee" with no
        // speaker given.
        const QString xml = schrijfGesprekMetWoorden(
            pad("talk.xml"), {{{"we", "go"}, "we go", "SP_1 - Ann"}, {{"ja", "nee"}, "ja nee"}});
        {
            TCXMLfile doc;
            doc.leesCXMLfile(xml);
            // Only the utterance of turn 2 changes, to "ja toch nee"; its words stay "ja" and
            // "nee", so text and words disagree when the editor opens the file.
            doc.deDialoog.Get_Turn(1).Get_Transcription().Set_Utterance(QStringLiteral("ja toch nee"));
            // Written inside the block, so this document object is gone before the editor opens
            // the same file.
            doc.schrijfCXMLfile(xml);
        }
        Editor e;
        // Alignment off, so only the fitting of words and the speaker repair act on the save.
        e->cbNeedleman->setChecked(false);
        e->cbRepairSpeakers->setChecked(true);
        e.open(xml);
        e->miSaveXML->trigger();
        const QString ann = QStringLiteral("SP_1 - Ann");
        QCOMPARE(wordLines(Loadconversation(xml).Get_Dialogue().Get_Turn(1).Get_Transcription().Get_Word()),
                 (QStringList{"ja 10000-10090 80 " + ann, "toch 0-0 0 " + ann, "nee 10100-10190 80 " + ann}));
    }

    // The save tidies an ellipsis before the caret ("I ..." becomes "I..."): the memo takes only the tidied
    // piece, so the caret stays on the word it was on and the tidy is one step to undo.
    void aTidyBeforeTheCaretKeepsItsWord() {
        const QString tekst = QStringLiteral("well I ... think so");
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), {{0, 1000, tekst, tekst}}));
        QTextCursor c = e->meTranscriptie->textCursor();
        // "so" starts at index 17 of "well I ... think so", so the caret goes to 18, between "s"
        // and "o".
        c.setPosition(int(tekst.indexOf(QLatin1String("so"))) + 1); // between "s" and "o"
        e->meTranscriptie->setTextCursor(c);
        e->miSaveXML->trigger();
        const QString bewaard = QStringLiteral("well I... think so");
        QCOMPARE(utteranceInFile(pad("talk.xml"), 0), bewaard);
        QCOMPARE(memoTekst(e->meTranscriptie), bewaard);
        // The tidy drops one space before the ellipsis, so "so" moves to index 16 and the caret
        // must now be at 17: the same place in the word.
        QCOMPARE(e->meTranscriptie->textCursor().position(), int(bewaard.indexOf(QLatin1String("so"))) + 1);
        e->meTranscriptie->undo();
        QCOMPARE(memoTekst(e->meTranscriptie), tekst);
        // After a single undo there is nothing left, which shows the tidy was one undo step and
        // opening left no earlier history.
        QVERIFY(!e->meTranscriptie->document()->isUndoAvailable());
    }

    // A text of only a white-space reference is no text: the first save writes what every later save
    // writes, not an element that only the next load empties.
    void whiteSpaceReferencesSaveTheSameEveryTime() {
        QByteArray bytes = tekst::readFile(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(2)));
        // Guards the replace below, which anchors the two notes after the speakers element.
        QVERIFY(bytes.contains("<speakers/>"));
        schrijf("talk.xml",
                bytes.replace("<speakers/>", "<speakers/><note>&#9;</note><note>&#32;&#13;</note>"));
        QByteArray eerste;
        // Two separate editors open and save the same file in turn; the bytes after the first save
        // must equal those after the second.
        for (int keer = 0; keer < 2; ++keer) {
            Editor e;
            e.open(pad("talk.xml"));
            e->miSaveXML->trigger();
            QCOMPARE(e->laXMLfile->text(), QStringLiteral("XML-file saved: talk.xml"));
            if (keer == 0) eerste = tekst::readFile(pad("talk.xml"));
        }
        QCOMPARE(tekst::readFile(pad("talk.xml")), eerste);
        // Both notes must already be empty after the first save.
        QVERIFY2(eerste.contains("<note/><note/>"), eerste.constData());
    }

    void saveAsWritesUnderTheNewName() {
        Editor e;
        openMetTypen(e);
        // A name without extension: the check at 262 shows Save As takes it unchanged.
        e.dialogs->saveAnswers << pad("copy");
        e->miSaveAs->trigger();
        const FileDialogState& d = e.dialogs->fileDialogs.constLast();
        // The dialog proposes the document's own file name in its folder, with the XML save
        // filter.
        QCOMPARE(d.fileName, QStringLiteral("talk.xml"));
        QCOMPARE(d.initialDir, home->path() + u'/');
        QCOMPARE(d.filterIndex, 1);
        QCOMPARE(e->fnXML, pad("copy")); // no extension is added
        QCOMPARE(utteranceInFile(pad("copy"), 0), QStringLiteral("typed"));
        // The original keeps its text from disk, so the typing went only to the new name.
        QCOMPARE(utteranceInFile(pad("talk.xml"), 0), QStringLiteral("turn 1"));
        QCOMPARE(e->laXMLfile->text(), QStringLiteral("XML-file saved: copy"));
    }

    // A failed "Save XML as ..." keeps the document's name, so Save and the automatic save at exit still
    // write its own file.
    void failedSaveAsKeepsTheDocumentsName() {
        Editor e;
        // The window is shown and exposed, so the exit at 285 can be checked by its visibility.
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.form.get()));
        openMetTypen(e);
        // The folder "missing" is never created, so writing this file fails and gives the one
        // message.
        e.dialogs->saveAnswers << pad("missing/copy.xml");
        e->miSaveAs->trigger();
        QCOMPARE(e.dialogs->messages.size(), 1);
        QCOMPARE(e->fnXML, pad("talk.xml"));
        QCOMPARE(e->laXMLfile->text(), QStringLiteral("Read XML-file: talk.xml"));
        // The document stays unsaved after the failure, so the later Save still has work to do.
        QVERIFY(e->isModified);
        e->miSaveXML->trigger();
        // Save writes the kept name without a new message, proving fnXML was not left on the
        // failed path.
        QCOMPARE(e.dialogs->messages.size(), 1);
        QCOMPARE(utteranceInFile(pad("talk.xml"), 0), QStringLiteral("typed"));
        // Marked changed again, so the exit must save once more; unexpected stays empty only if it
        // does so without an unplanned dialog.
        e->isModified = true;
        e->miExit->trigger();
        QVERIFY(!e->isVisible());
        QVERIFY(e.dialogs->unexpected.isEmpty());
    }

    // The document is always saved as ".xml", whatever an export proposed before.
    void saveAsProposesXML() {
        Editor e;
        openMetTypen(e);
        // Two cancels, one for each dialog; what counts is the extension each dialog proposed.
        e.dialogs->saveAnswers << QString() << QString();
        e->miExportText->trigger(); // proposes ".txt", then cancelled
        QCOMPARE(e.dialogs->fileDialogs.constLast().defaultExt, QStringLiteral(".txt"));
        e->miSaveAs->trigger();
        QCOMPARE(e.dialogs->fileDialogs.constLast().defaultExt, QStringLiteral(".xml"));
    }

    void importingAnSRTFile() {
        Editor e;
        // cbVerruim is copied into the document's verruim field, checked at 312.
        e->cbVerruim->setChecked(false); // one turn per cue
        e.dialogs->openAnswers << schrijf("talk.srt", srtTwee);
        e->miImportSRT->trigger();
        // The SRT import's filter is index 5.
        QCOMPARE(e.dialogs->fileDialogs.constLast().filterIndex, 5);
        QCOMPARE(e->fnSRT, pad("talk.srt"));
        // The new document is named after the source, with ".xml" in the same folder.
        QCOMPARE(e->fnXML, pad("talk.xml"));
        QCOMPARE(e->laXMLfile->text(), QStringLiteral("Imported: talk.srt"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("Hello there."));
        QCOMPARE(e->deCXMLfile->charLengte, 500);
        QVERIFY(!e->deCXMLfile->verruim);
        QCOMPARE(e->laNofT->text(), QStringLiteral("Number of turns is: 2"));
        QVERIFY(!e->cbExpertmode->isChecked());
        // No question is asked, as no talk.xml existed yet.
        QVERIFY(e.dialogs->questions.isEmpty());
    }

    // An SRT file without cues gives a message and keeps the open document.
    void srtWithoutCuesKeepsTheOpenDocument() {
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(2)));
        // Text with no numbered cue or time line.
        e.dialogs->openAnswers << schrijf("empty.srt", "just some text\n");
        e->miImportSRT->trigger();
        QCOMPARE(e.dialogs->messages,
                 QStringList{QStringLiteral("No subtitles were found in this SRT-file: empty.srt")});
        // Nothing is written for a source without cues.
        QVERIFY(!QFile::exists(pad("empty.xml")));
        QCOMPARE(e->fnXML, pad("talk.xml"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("turn 1"));
    }

    // A file in another encoding, or an SRT cue that ends before it starts, is refused with a message
    // naming the file (%1) and the line; nothing is written and the open document stays.
    void importsThatCannotBeReadAreRefused_data() {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("melding");
        // %1 is filled in with the source's path at 360, after the file name is known.
        const QString geenUtf8 =
            QStringLiteral("\"%1\" is not UTF-8 text (line 3); save it as UTF-8 and import it again");
        QTest::newRow("SRT not UTF-8")
            << "miImportSRT" << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nd\xE9j\xE0 vu\n") << geenUtf8;
        QTest::newRow("JSON not UTF-8")
            << "miImportJSON"
            << QByteArray("{\"word_segments\": [],\n\"segments\": [{\"start\": 0,\n"
                          "\"end\": 1, \"text\": \"d\xE9j\xE0 vu\"}]}")
            << geenUtf8;
        QTest::newRow("SRT cue ending before it starts")
            << "miImportSRT" << srtTwee + "\n3\n00:00:05,000 --> 00:00:03,000\nBack.\n"
            << QStringLiteral("Line 10 of \"%1\": the time line \"00:00:05,000 --> 00:00:03,000\" ends "
                              "before it starts");
    }
    void importsThatCannotBeReadAreRefused() {
        QFETCH(QString, opdracht);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, melding);
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(2)));
        // The source's extension follows the command; its base name "bron" is also the name of the
        // document that must not appear at 361.
        const QString bron = schrijf(opdracht == u"miImportSRT" ? "bron.srt" : "bron.json", inhoud);
        e.dialogs->openAnswers << bron;
        // Actions are found by their object names, which are the command strings of the rows.
        e->findChild<QAction*>(opdracht)->trigger();
        QCOMPARE(e.dialogs->messages, QStringList{melding.arg(bron)});
        QVERIFY(!QFile::exists(pad("bron.xml")));
        QCOMPARE(e->fnXML, pad("talk.xml"));
        // The document object keeps its own file name too, and the memo still shows turn 1.
        QCOMPARE(e->deCXMLfile->cxmlFilenaam, pad("talk.xml"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("turn 1"));
    }

    // When the new document cannot be written, the open document is shown again from its file.
    void failedImportShowsTheOpenDocumentAgain() {
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(2)));
        // A folder named locked.xml stands where the import writes locked.srt's document, so the
        // write fails after the Yes to replace it.
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("locked.xml")));
        // Yes answers the replace question that the existing locked.xml raises.
        e.dialogs->yesNoAnswers << true;
        e.dialogs->openAnswers << schrijf("locked.srt", srtTwee);
        e->miImportSRT->trigger();
        QCOMPARE(e.dialogs->messages.size(), 1);
        QCOMPARE(e->fnXML, pad("talk.xml"));
        QCOMPARE(e->deCXMLfile->cxmlFilenaam, pad("talk.xml"));
        // The turn count comes from the reread open document: two, not the two cues of the import.
        QCOMPARE(e->deCXMLfile->deDialoog.GetCount(), 2);
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("turn 1"));
    }

    void replacingAnExistingDocumentAsks_data() {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<bool>("ja");
        // Each import command gets a No row and a Yes row.
        for (const char* opdracht : {"miImportSRT", "miImportJSON"}) {
            QTest::addRow("%s, No cancels the import", opdracht) << QString::fromLatin1(opdracht) << false;
            QTest::addRow("%s, Yes replaces it", opdracht) << QString::fromLatin1(opdracht) << true;
        }
    }
    void replacingAnExistingDocumentAsks() {
        QFETCH(QString, opdracht);
        QFETCH(bool, ja);
        // The old document's bytes, kept to see whether the import wrote over them.
        const QByteArray oud = tekst::readFile(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(1)));
        schrijf("talk.srt", srtTwee);
        // Both sources share the base name "talk", so either import targets talk.xml.
        QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/app/json/whisperx_three.json"), pad("talk.json"));
        Editor e;
        e.dialogs->yesNoAnswers << ja;
        e.dialogs->openAnswers << pad(opdracht == u"miImportSRT" ? "talk.srt" : "talk.json");
        e->findChild<QAction*>(opdracht)->trigger();
        QCOMPARE(e.dialogs->questions,
                 QStringList{QStringLiteral("The file ") + pad("talk.xml") + replaceQuestion});
        // No keeps the old bytes exactly; Yes must change them.
        QCOMPARE(tekst::readFile(pad("talk.xml")) == oud, !ja);
        // Only a Yes leaves a loaded document.
        QCOMPARE(e->cxmlGeladen, ja);
        // Whatever the answer, the Memo tab is shown.
        QCOMPARE(e->tcData->currentWidget(), e->tiMemo);
    }

    // Open and both imports ask about unsaved typing first: Yes saves it, No drops it.
    void unsavedTypingIsAskedAbout_data() {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<bool>("ja");
        // Three commands, each with a Yes and a No row.
        for (const char* opdracht : {"miOpenXML", "miImportSRT", "miImportJSON"}) {
            QTest::addRow("%s, Yes", opdracht) << QString::fromLatin1(opdracht) << true;
            QTest::addRow("%s, No", opdracht) << QString::fromLatin1(opdracht) << false;
        }
    }
    void unsavedTypingIsAskedAbout() {
        QFETCH(QString, opdracht);
        QFETCH(bool, ja);
        Editor e;
        openMetTypen(e);
        // All three candidate sources are written, and the answer below picks the one the command
        // opens.
        QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/app/json/whisperx_three.json"), pad("next.json"));
        schrijf("next.srt", srtTwee);
        schrijfGesprek(pad("other.xml"), eenvoudigeTurns(1));
        e.dialogs->openAnswers << (opdracht == u"miOpenXML"     ? pad("other.xml")
                                   : opdracht == u"miImportSRT" ? pad("next.srt")
                                                                : pad("next.json"));
        e.dialogs->yesNoAnswers << ja;
        e->findChild<QAction*>(opdracht)->trigger();
        // Exactly one question, the unsaved-changes one; no replace question, since no target file
        // exists.
        QCOMPARE(e.dialogs->questions, QStringList{wijzigingVraag});
        QCOMPARE(utteranceInFile(pad("talk.xml"), 0),
                 ja ? QStringLiteral("typed") : QStringLiteral("turn 1"));
        // In every row the editor moved on to the new document.
        QVERIFY(e->fnXML != pad("talk.xml"));
        QVERIFY(!e->isModified);
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // Another document replaces the one whose turn plays: playback and its stop timer end first, also
    // when the new document's medium is missing and its playback bar is hidden.
    void replacingTheDocumentStopsPlayback_data() {
        QTest::addColumn<QString>("opdracht");
        for (const char* opdracht : {"miOpenXML", "miImportSRT", "miImportJSON"})
            QTest::newRow(opdracht) << QString::fromLatin1(opdracht);
    }
    void replacingTheDocumentStopsPlayback() {
        QFETCH(QString, opdracht);
        Editor e;
        // An empty file the fake player still plays for five seconds; an empty size marks audio.
        e.player->media.insert(schrijf("talk.wav", QByteArray()), {5000 * perMs, {}});
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(3)));
        // Opening a document whose medium loads starts playing its first turn, with the stop timer
        // running.
        QCOMPARE(e->deMediaPlayer->state(), MediaPlayer::State::Playing);
        QVERIFY(e->deTimer->isActive());
        // nieuweBron gives the opened or imported document no medium, so the player ends with
        // nothing loaded.
        e.dialogs->openAnswers << nieuweBron(opdracht);
        e->findChild<QAction*>(opdracht)->trigger();
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        QVERIFY(e->fnXML != pad("talk.xml"));
        QVERIFY(!e->audioGeladen && e->paAudio->isHidden());
        QCOMPARE(e->deMediaPlayer->state(), MediaPlayer::State::Stopped);
        QVERIFY(!e->deTimer->isActive());
        // The play button goes back to its play style once playback stops.
        QCOMPARE(styleLookup(e->btPlayStop), QStringLiteral("playtoolbutton"));
    }

    // The main road: import a WhisperX JSON, correct turn 2, go on, save, reopen.
    void jsonImportEditSaveReopen() {
        QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/app/json/whisperx_three.json"), pad("talk.json"));
        Editor e;
        // spCharLengte is set before the import.
        e->spCharLengte->setValue(20);
        e.dialogs->openAnswers << pad("talk.json");
        e->miImportJSON->trigger();
        // The JSON import's filter is index 6.
        QCOMPARE(e.dialogs->fileDialogs.constLast().filterIndex, 6);
        QCOMPARE(e->laSenR->text(), QStringLiteral("Imported from a WhisperX (1) recognition."));
        QCOMPARE(e->laXMLfile->text(), QStringLiteral("Imported: talk.json (Type: WhisperX)"));
        QCOMPARE(e->fnJSON, pad("talk.json"));
        QCOMPARE(e->fnXML, pad("talk.xml"));
        QCOMPARE(e->laNofT->text(), QStringLiteral("Number of turns is: 3"));
        QCOMPARE(e->meTranscriptie->toPlainText(),
                 QStringLiteral("[SPEAKER_00] Good morning to all of you."));
        e->btNext->click();
        QCOMPARE(e->meTranscriptie->toPlainText(),
                 QStringLiteral("[SPEAKER_01] Thank you very much indeed."));
        e->meTranscriptie->setPlainText(QStringLiteral("[SPEAKER_01] Thank you so much indeed."));
        e->btNext->click();
        e->miSaveXML->trigger();
        QVERIFY(e.dialogs->messages.isEmpty());

        // A second editor reads the saved file fresh, so nothing of the first editor's memory
        // counts.
        Editor again;
        again.open(pad("talk.xml"));
        QCOMPARE(again->laNofT->text(), QStringLiteral("Number of turns is: 3"));
        QStringList ids;
        for (int i = 0; i < 3; ++i)
            ids << turn(again, i).Get_Id();
        // The three turns keep their ids, one per turn and in order.
        QCOMPARE(ids, (QStringList{"1", "2", "3"}));
        QVERIFY(
            turn(again, 1).Get_Transcription().Get_Utterance().contains(QStringLiteral("so much indeed.")));
        again->btNext->click();
        QCOMPARE(again->meTranscriptie->toPlainText(),
                 QStringLiteral("[SPEAKER_01] Thank you so much indeed."));
    }

    // whisper-timestamped writes its words under "text": they come in with their own times, and each
    // turn's memo shows them. Its keys make it a Faster-Whisper-XXL file, whose scores are not read.
    void whisperTimestampedWordsAreImported() {
        QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/app/json/whispertimestamped_two.json"),
                    pad("talk.json"));
        Editor e;
        e->spCharLengte->setValue(20);
        e.dialogs->openAnswers << pad("talk.json");
        e->miImportJSON->trigger();
        // No messages, so the Faster-Whisper-XXL reading of this file must not complain about the
        // absent scores.
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        QCOMPARE(e->laSenR->text(), QStringLiteral("Imported from a Faster-Whisper-XXL (6) recognition."));
        QCOMPARE(e->laNofT->text(), QStringLiteral("Number of turns is: 2"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("Good morning, everybody."));
        e->btNext->click();
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("Bonjour \u00E0 tous !"));

        const IXMLDialogue dialoog = Loadconversation(pad("talk.xml")).Get_Dialogue();
        // Expected word lines per turn; the score field is 0 in every line since the scores are
        // not read.
        const QStringList woorden[] = {
            {"Good 500-900 0 ", "morning, 980-1400 0 ", "everybody. 1450-1800 0 "},
            {"Bonjour 2100-2600 0 ", "\u00E0 2700-2800 0 ", "tous ! 2900-3600 0 "}};
        for (int i = 0; i < 2; ++i) {
            // Recognition and transcription get the same words, with their own times from the
            // file.
            QCOMPARE(wordLines(dialoog.Get_Turn(i).Get_Recognition().Get_Word()), woorden[i]);
            QCOMPARE(wordLines(dialoog.Get_Turn(i).Get_Transcription().Get_Word()), woorden[i]);
        }
        QCOMPARE(dialoog.Get_Turn(1).Get_Transcription().Get_Utterance(),
                 QStringLiteral("Bonjour \u00E0 tous !"));
    }

    // A JSON file of no known recogniser: the message, and the open document stays with its footer.
    void unknownJSONKeepsTheOpenDocument() {
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(2)));
        // Valid JSON with none of the keys of a known recogniser.
        e.dialogs->openAnswers << schrijf("other.json", R"({"foo": [1, 2]})");
        e->miImportJSON->trigger();
        // The recogniser label stays empty after the failure.
        QCOMPARE(e->laSenR->text(), QString());
        QCOMPARE(e.dialogs->messages,
                 QStringList{QStringLiteral("The dedicating item was NOT found in this JSON-file")});
        QCOMPARE(e->fnXML, pad("talk.xml"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("turn 1"));
        QCOMPARE(e->tcData->currentWidget(), e->tiMemo);
        // Nothing is written for an unknown file.
        QVERIFY(!QFile::exists(pad("other.xml")));
    }

    // Half a WhisperX file is no JSON: the message names the file, and the line and column where the
    // text stops. The footer's import line always tells of the open document: a failed import leaves it
    // as it was, and another document shown clears it.
    void truncatedJSONIsToldWhereItStops() {
        QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/app/json/whisperx_three.json"), pad("talk.json"));
        const QByteArray heel = tekst::readFile(pad("talk.json"));
        // Cuts the whole file just before the word "to", so the text ends in the middle of an
        // object.
        schrijf("half.json", heel.left(heel.indexOf("\"word\": \"to\"")));
        const QString halfFout = QStringLiteral("\"%1\" is not JSON at line 7, column 9: syntax error while "
                                                "parsing object key - unexpected end of input; expected "
                                                "string literal")
                                     .arg(pad("half.json"));
        Editor e;
        e.open(schrijfGesprek(pad("other.xml"), eenvoudigeTurns(2)));
        // Three answers for three imports: the half file fails, the whole file imports, and the
        // half file fails again.
        e.dialogs->openAnswers << pad("half.json") << pad("talk.json") << pad("half.json");
        e->miImportJSON->trigger();
        QCOMPARE(e.dialogs->messages, QStringList{halfFout});
        // The first failure keeps the open document and its empty recogniser label.
        QCOMPARE(e->fnXML, pad("other.xml"));
        QCOMPARE(e->laSenR->text(), QString());
        QVERIFY(!QFile::exists(pad("half.xml")));
        e->miImportJSON->trigger();
        // The successful import sets the label for talk.xml.
        QCOMPARE(e->laSenR->text(), QStringLiteral("Imported from a WhisperX (1) recognition."));
        e->miImportJSON->trigger();
        QCOMPARE(e.dialogs->messages, (QStringList{halfFout, halfFout}));
        // The second failure changes nothing: the document stays talk.xml and its label stays
        // WhisperX.
        QCOMPARE(e->fnXML, pad("talk.xml"));
        QCOMPARE(e->laSenR->text(), QStringLiteral("Imported from a WhisperX (1) recognition."));
        e.open(pad("other.xml"));
        // Opening a plain XML document clears the label.
        QCOMPARE(e->laSenR->text(), QString());
    }

    // The columns in the messages count characters, as an editor does: a character beyond U+FFFF is one
    // column, not two. Nothing is written, and the open document stays.
    void errorColumnsCountCharacters_data() {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("waar");
        // One character beyond U+FFFF, four bytes long.
        const QByteArray lach = "\xF0\x9F\x98\x80"; // U+1F600
        QTest::newRow("JSON import") << QStringLiteral("miImportJSON") << QStringLiteral("broken.json")
                                     << "{\"a\": \"" + lach + lach + lach + "\", \"b\": x}"
                                     << QStringLiteral("\" is not JSON at line 1, column 19: ");
        QTest::newRow("opening XML") << QStringLiteral("miOpenXML") << QStringLiteral("broken.xml")
                                     << "<conversation>\n<a>" + lach + lach + "&bad;</a></conversation>"
                                     << QStringLiteral("\" is not well-formed XML at line 2, column 6: ");
    }
    void errorColumnsCountCharacters() {
        QFETCH(QString, opdracht);
        QFETCH(QString, naam);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, waar);
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(2)));
        // home->filePath is used here because the name comes as a QString rather than the const
        // char* pad takes.
        tekst::writeFile(home->filePath(naam), inhoud);
        e.dialogs->openAnswers << home->filePath(naam);
        e->findChild<QAction*>(opdracht)->trigger();
        QCOMPARE(e.dialogs->messages.size(), 1);
        QVERIFY2(e.dialogs->messages[0].contains(u'"' + home->filePath(naam) + waar),
                 qPrintable(e.dialogs->messages[0]));
        QCOMPARE(e->fnXML, pad("talk.xml"));
        // Only the broken source and the open document are in home: nothing was written for it.
        QCOMPARE(QDir(home->path()).entryList(QDir::Files), (QStringList{naam, QStringLiteral("talk.xml")}));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("turn 1"));
    }

    void mediumByExtension_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<QString>("label");
        // Extension case does not matter, and ".ts" counts as video.
        QTest::newRow("upper-case video extension") << "Talk.MP4" << true << false << "Video-file loaded: ";
        QTest::newRow("transport stream") << "Talk.ts" << true << false << "Video-file loaded: ";
        QTest::newRow("audio") << "Talk.wav" << false << true << "Audio-file loaded: ";
        // A ".txt" is not taken as a medium even though the fake player knows its path.
        QTest::newRow("no medium") << "Talk.txt" << false << false << "No video- or audio-file loaded.";
    }
    void mediumByExtension() {
        QFETCH(QString, naam);
        QFETCH(bool, video);
        QFETCH(bool, audio);
        QFETCH(QString, label);
        Editor e;
        const QString fn = home->filePath(naam);
        // The fake player gives every row a 95.5-second duration; only video rows get a frame
        // size.
        e.player->media.insert(fn, {95500 * perMs, video ? QSizeF(1920, 1080) : QSizeF()});
        e->laadAVbestand(fn);
        QCOMPARE(e->videoGeladen, video);
        QCOMPARE(e->audioGeladen, audio);
        // Only loaded media get the path after the label; the no-medium label stands alone.
        QCOMPARE(e->laAVfile->text(), label + (audio || video ? fn : QString()));
        if (audio)
            QCOMPARE(e->meSoundFile->toPlainText(),
                     QStringLiteral("The following audio file will be used: ") + fn);
        if (video)
            QCOMPARE(e->meSoundFile->toPlainText(), QStringLiteral("Name video: ") + naam +
                                                        "\nSize video: 1920*1080px\nDuration video: 95500ms");
    }

    void mediumNamedByTheDocument_data() {
        QTest::addColumn<QStringList>("bestanden"); // media lying beside the document
        QTest::addColumn<QString>("naam");          // the file the document's audio entry names
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("audio");
        QTest::newRow("the mp4 beside the wav wins") << QStringList{"talk.wav", "talk.mp4"} << "talk.wav"
                                                     << "Loaded AV-file: talk.mp4" << true << true;
        QTest::newRow("the wav") << QStringList{"talk.wav"} << "talk.wav"
                                 << "Loaded AV-file: talk.wav" << false << true;
        QTest::newRow("missing") << QStringList() << "talk.wav"
                                 << "NOT found AV-file: %1/talk.wav" << false << false;
        QTest::newRow("empty entry") << QStringList{"talk.wav"} << ""
                                     << "NOT found AV-file: " << false << false;
        QTest::newRow("broken medium") << QStringList{"broken"} << "talk.wav"
                                       << "Could not load AV-file: talk.wav" << false << false;
        // Opus counts as no medium: neither loaded nor reported as failed.
        QTest::newRow("not a medium") << QStringList{"talk.opus"} << "talk.opus"
                                      << "No video- or audio-file loaded." << false << false;
    }
    void mediumNamedByTheDocument() {
        QFETCH(QStringList, bestanden);
        QFETCH(QString, naam);
        QFETCH(QString, label);
        QFETCH(bool, video);
        QFETCH(bool, audio);
        Editor e;
        // Expert mode is switched off before opening.
        e->cbExpertmode->setChecked(false); // opening leaves expert mode off: the support tab stays
        const QString xml = schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(1));
        // The written document already names talk.wav, as the "the wav" and "missing" rows show,
        // so only other names are written in.
        if (naam != u"talk.wav") {
            TCXMLfile doc;
            doc.leesCXMLfile(xml);
            // An empty entry also clears the folder, so the document names no medium at all.
            if (naam.isEmpty()) doc.deAVfile.Set_Uri(QString());
            doc.deAVfile.Set_Filename(naam);
            doc.schrijfCXMLfile(xml);
        }
        for (const QString& bestand : bestanden) {
            const bool kapot = bestand == u"broken";
            // The broken row writes talk.wav on disk but keeps it out of the player's table.
            const QString fn = home->filePath(kapot ? QStringLiteral("talk.wav") : bestand);
            tekst::writeFile(fn, QByteArray());
            if (!kapot)
                e.player->media.insert(
                    fn, {5000 * perMs, bestand.endsWith(u"mp4") ? QSizeF(640, 360) : QSizeF()});
        }
        e.open(xml);
        // replace substitutes the home folder for %1 in the missing row; rows without %1 stay as
        // they are.
        QCOMPARE(e->laAVfile->text(), label.replace(QStringLiteral("%1"), home->path()));
        QCOMPARE(e->videoGeladen, video);
        QCOMPARE(e->audioGeladen, audio);
        QCOMPARE(e->paAudio->isHidden(), !audio);
        // The playback bar is both shown and enabled only when audio loaded.
        QCOMPARE(e->paAudio->isEnabled(), audio);
        // With audio loaded the support tab is the video tab for video, else the CTM tab.
        if (audio) QCOMPARE(e->tcSupport->currentWidget(), video ? e->tiVideo : e->tiCTM);
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // Opened with the current folder elsewhere, a document finds its medium where its audio entry names
    // it, else by that name in the document's own folder ("docs"), in each place the ".mp4" before the
    // ".wav"; the current folder is never looked in. The entry stays as it was written. `uri` holds %1
    // for the home folder; `media` are files under it, `geladen` the one loaded (empty for none).
    void mediumBesideTheDocument_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QStringList>("media");
        QTest::addColumn<QString>("geladen");
        QTest::newRow("named without a folder") << "" << QStringList{"docs/talk.wav"} << "docs/talk.wav";
        QTest::newRow("the folder moved with the medium")
            << "/nowhere/old project/" << QStringList{"docs/talk.wav"} << "docs/talk.wav";
        QTest::newRow("moved, the mp4 beside the wav")
            << "/nowhere/" << QStringList{"docs/talk.wav", "docs/talk.mp4"} << "docs/talk.mp4";
        QTest::newRow("the named place first")
            << "%1/media/" << QStringList{"media/talk.wav", "docs/talk.mp4"} << "media/talk.wav";
        QTest::newRow("never the current folder") << "" << QStringList{"elders/talk.wav"} << "";
    }
    void mediumBesideTheDocument() {
        QFETCH(QString, uri);
        QFETCH(QStringList, media);
        QFETCH(QString, geladen);
        // Fills the home folder into rows whose uri holds %1.
        uri = uri.arg(home->path());
        for (const char* map : {"docs", "media", "elders"})
            QVERIFY(QDir(home->path()).mkdir(QLatin1String(map)));
        const QString xml = schrijfGesprek(pad("docs/talk.xml"), eenvoudigeTurns(1));
        TCXMLfile doc;
        doc.leesCXMLfile(xml);
        doc.deAVfile.Set_Uri(uri);
        doc.deAVfile.Set_Filename(QStringLiteral("talk.wav"));
        doc.schrijfCXMLfile(xml);
        Editor e;
        for (const QString& m : media)
            e.player->media.insert(schrijf(m.toLatin1().constData(), QByteArray()),
                                   {5000 * perMs, m.endsWith(u"mp4") ? QSizeF(640, 360) : QSizeF()});
        const QString was = QDir::currentPath();
        // The current folder moves to "elders", where the last row puts its talk.wav, so the check
        // proves the lookup does not use it.
        QVERIFY(QDir::setCurrent(pad("elders")));
        // Restores the old current folder however the case ends, including when a failed check
        // returns early.
        const auto terug = qScopeGuard([&was] { QDir::setCurrent(was); });
        e.open(xml);
        if (geladen.isEmpty()) {
            // When nothing is found, the message names the medium as sought in the document's own
            // folder.
            QCOMPARE(e->laAVfile->text(), QStringLiteral("NOT found AV-file: ") + pad("docs/talk.wav"));
            QVERIFY(!e->audioGeladen && e->paAudio->isHidden());
        } else {
            QCOMPARE(e->laAVfile->text(), QStringLiteral("Loaded AV-file: ") + naamVan(geladen));
            QCOMPARE(e->fnAV, pad(geladen.toLatin1().constData()));
            // The fake player logs its calls; the found path must be the one handed to it.
            QVERIFY(e.player->calls.contains(QStringLiteral("setFileName ") + e->fnAV));
            QVERIFY(e->audioGeladen && !e->paAudio->isHidden());
        }
        // Finding the medium elsewhere does not count as a change to the document.
        QVERIFY(!e->isModified);
        e->miSaveXML->trigger();
        const IXMLAudioFile bewaard = Loadconversation(xml).Get_AudioFile();
        // Saving keeps the audio entry exactly as it was read, even when the medium was found in
        // another place.
        QCOMPARE(bewaard.Get_Uri(), uri);
        QCOMPARE(bewaard.Get_Filename(), QStringLiteral("talk.wav"));
        QVERIFY(e.dialogs->messages.isEmpty() && e.dialogs->unexpected.isEmpty());
    }

    // "Open Audio-file" and "Open Video-file" propose the document's name with the extension of the
    // medium found as opening finds it: here the ".mp4" beside a moved document that names a ".wav".
    void mediaDialogsProposeTheMediumFound_data() {
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("naam");
        QTest::newRow("video") << true << "long.mp4";
        QTest::newRow("audio") << false << "long";
    }
    void mediaDialogsProposeTheMediumFound() {
        QFETCH(bool, video);
        QFETCH(QString, naam);
        const QString xml = schrijfGesprek(pad("long.xml"), eenvoudigeTurns(1));
        TCXMLfile doc;
        doc.leesCXMLfile(xml);
        // A folder that does not exist, so the medium is found beside the document: film.mp4,
        // since the ".mp4" comes before the ".wav".
        doc.deAVfile.Set_Uri(QStringLiteral("/nowhere/"));
        doc.deAVfile.Set_Filename(QStringLiteral("film.wav"));
        doc.schrijfCXMLfile(xml);
        Editor e;
        e.player->media.insert(schrijf("film.mp4", QByteArray()), {5000 * perMs, QSizeF(640, 360)});
        e.open(xml);
        QCOMPARE(e->laAVfile->text(), QStringLiteral("Loaded AV-file: film.mp4"));
        e.dialogs->openAnswers << QString();
        (video ? e->miOpenVideofile : e->miOpenAudiofile)->trigger();
        // The proposal uses the document's name "long": with ".mp4" for the video dialog, and with
        // no extension for the audio dialog, since the medium found is a video.
        QCOMPARE(e.dialogs->fileDialogs.constLast().fileName, pad(naam.toLatin1().constData()));
    }

    // Without expert mode the Recognition tab is hidden: a loaded audio file does not make it current,
    // where it would show under the caption of another tab.
    void mediumNeverMakesAHiddenTabCurrent() {
        {
            // A first editor saves settings with expert mode off; the second editor below starts
            // from them.
            Editor eerste;
            eerste->cbExpertmode->setChecked(false);
            eerste->btSaveSettings->click();
        }
        Editor e;
        // In the new editor the Recognition tab is hidden from the start.
        QVERIFY(!e->tcSupport->isTabVisible(e->tcSupport->indexOf(e->tiCTM)));
        const QString wav = schrijf("talk.wav", QByteArray());
        e.player->media.insert(wav, {5000 * perMs, {}});
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(1)));
        QVERIFY(e->audioGeladen);
        // With expert mode off, the loaded audio leaves the Speakers tab current.
        QCOMPARE(e->tcSupport->currentWidget(), e->tiSpeakers);
        e.dialogs->openAnswers << wav;
        e->miOpenAudiofile->trigger();
        // Opening the same wav from the menu must also leave a visible tab current.
        QVERIFY(e->tcSupport->isTabVisible(e->tcSupport->currentIndex()));
    }

    // The chosen medium is recorded in the open document (a change to save); without one it only plays.
    void openingAnAudioFile_data() {
        QTest::addColumn<bool>("document");
        QTest::newRow("with a document") << true;
        QTest::newRow("without a document") << false;
    }
    void openingAnAudioFile() {
        QFETCH(bool, document);
        Editor e;
        if (document) e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(1)));
        // A subfolder, so the recorded folder at 818 differs from the document's own.
        QDir(home->path()).mkdir(QStringLiteral("media"));
        const QString wav = schrijf("media/voice.wav", QByteArray());
        e.player->media.insert(wav, {5000 * perMs, {}});
        // Two answers: a cancel first, then the wav.
        e.dialogs->openAnswers << QString() << wav;
        const QString vorige = e->fnAV;
        e->miOpenAudiofile->trigger(); // cancelled: nothing changes
        QCOMPARE(e->fnAV, vorige);
        e->miOpenAudiofile->trigger();
        const FileDialogState& d = e.dialogs->fileDialogs.constLast();
        QCOMPARE(d.filterIndex, 3);
        // With a document, the dialog proposes its name with ".wav"; without one it proposes
        // nothing.
        QCOMPARE(d.fileName, document ? pad("talk.wav") : QString());
        QCOMPARE(e->fnAV, wav);
        QVERIFY(e->audioGeladen && !e->videoGeladen);
        QCOMPARE(e->laAVfile->text(), QStringLiteral("Loaded Audio file : voice.wav"));
        QCOMPARE(e->laSoundfile->text(), wav);
        QCOMPARE(e->tcData->currentWidget(), e->tiSoundData);
        QVERIFY(!e->paAudio->isHidden());
        // Playback controls are enabled only when there is a document with turns to play.
        QCOMPARE(e->paAudio->isEnabled(), document);
        QCOMPARE(e->isModified, document);
        if (document) {
            const IXMLAudioFile av = e->deCXMLfile->deConversatie.Get_AudioFile();
            // The audio entry keeps the medium's folder with a trailing slash, apart from its file
            // name.
            QCOMPARE(av.Get_Uri(), home->filePath(QStringLiteral("media/")));
            QCOMPARE(av.Get_Filename(), QStringLiteral("voice.wav"));
        }
    }

    // The media dialogs propose the document's name with the extension of the medium it names, when that
    // is of the kind the command opens, else without one: never a name ending in ".".
    void mediaDialogsProposeTheDocumentsName_data() {
        QTest::addColumn<QString>("medium"); // the file the document's audio entry names
        QTest::addColumn<bool>("video");     // "Open Video-file", else "Open Audio-file"
        QTest::addColumn<QString>("naam");
        // An audio medium keeps its extension only in the audio dialog.
        QTest::newRow("audio of an audio document") << "long.wav" << false << "long.wav";
        QTest::newRow("video of an audio document") << "long.wav" << true << "long";
        // The extension keeps its case, "MP4", in the proposed name.
        QTest::newRow("video of a video document") << "film.MP4" << true << "long.MP4";
        QTest::newRow("audio of a video document") << "film.mp4" << false << "long";
        // With no medium named, or one that is not a medium, the proposal is the bare document
        // name.
        QTest::newRow("no medium") << "" << false << "long";
        QTest::newRow("not a medium") << "long.txt" << false << "long";
    }
    void mediaDialogsProposeTheDocumentsName() {
        QFETCH(QString, medium);
        QFETCH(bool, video);
        QFETCH(QString, naam);
        const QString xml = schrijfGesprek(pad("long.xml"), eenvoudigeTurns(1));
        TCXMLfile doc;
        doc.leesCXMLfile(xml);
        // Only the file name is changed; the entry's folder stays as written.
        doc.deAVfile.Set_Filename(medium);
        doc.schrijfCXMLfile(xml);
        Editor e;
        e.open(xml);
        e.dialogs->openAnswers << QString();
        (video ? e->miOpenVideofile : e->miOpenAudiofile)->trigger();
        // The proposal is always in home, the document's folder.
        QCOMPARE(e.dialogs->fileDialogs.constLast().fileName, home->filePath(naam));
    }

    // Closing while the player loads (it handles events meanwhile) waits for the load to end.
    void closingWhileAMediumLoads() {
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(2)));
        const QString wav = schrijf("voice.wav", QByteArray());
        e.player->media.insert(wav, {5000 * perMs, {}});
        e->show();
        // During the load the fake player runs this hook; close() must refuse while the command is
        // still working.
        e.player->whileLoading = [&] { QVERIFY(!e->close()); };
        e.dialogs->openAnswers << wav;
        e->miOpenAudiofile->trigger();
        // The document object still exists after the command, so the refused close did not tear it
        // down midway.
        QVERIFY(e->deCXMLfile); // the command finished with its document object
        QCOMPARE(e->fnAV, wav);
        // The close that was held back happens once the load is over.
        QTRY_VERIFY(!e->isVisible()); // then the window closed
    }

    void brokenOrUnknownMediumFromTheMenu() {
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(1)));
        // Two answers: a wav the fake player cannot play, then a text file for the video command.
        e.dialogs->openAnswers << schrijf("broken.wav", "no sound") << schrijf("notes.txt", "text");
        e->miOpenAudiofile->trigger(); // the fake player gives no reason
        QCOMPARE(e.dialogs->messages, QStringList{QStringLiteral("Error: Problems with Audio file reading. "
                                                                 "Cannot play \"%1\"")
                                                      .arg(pad("broken.wav"))});
        // After the failure no audio is loaded and the playback bar is disabled.
        QVERIFY(!e->audioGeladen && !e->paAudio->isEnabled());
        e->miOpenVideofile->trigger();
        QCOMPARE(e.dialogs->fileDialogs.constLast().filterIndex, 4);
        // A text file opened as video loads nothing.
        QCOMPARE(e->laAVfile->text(), QStringLiteral("No video- or audio-file loaded."));
        QVERIFY(!e->audioGeladen && !e->videoGeladen);
    }

    // A medium that fails to open after the document's own one loaded leaves the player empty: the footer
    // says so instead of naming the medium that was loaded before.
    void failedMediumReplacesTheLoadedOnesLabel_data() {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("melding");
        QTest::newRow("audio") << "miOpenAudiofile"
                               << "broken.wav"
                               << "Error: Problems with Audio file reading. ";
        QTest::newRow("video") << "miOpenVideofile"
                               << "broken.mp4"
                               << "Error: Problems with Video file reading. ";
    }
    void failedMediumReplacesTheLoadedOnesLabel() {
        QFETCH(QString, opdracht);
        QFETCH(QString, naam);
        QFETCH(QString, melding);
        Editor e;
        // The document's own talk.wav loads first, so there is a medium whose label could linger.
        e.player->media.insert(schrijf("talk.wav", QByteArray()), {5000 * perMs, {}});
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(1)));
        QCOMPARE(e->laAVfile->text(), QStringLiteral("Loaded AV-file: talk.wav"));
        // A file the fake player does not know, so its load fails.
        const QString kapot = schrijf(naam.toLatin1().constData(), "no medium");
        e.dialogs->openAnswers << kapot;
        e->findChild<QAction*>(opdracht)->trigger();
        QCOMPARE(e.dialogs->messages, QStringList{melding + QStringLiteral("Cannot play \"%1\"").arg(kapot)});
        // After the failure the player reports it has no medium.
        QCOMPARE(e->deMediaPlayer->state(), MediaPlayer::State::Unavailable);
        QCOMPARE(e->laAVfile->text(), QStringLiteral("No video- or audio-file loaded."));
        QVERIFY(!e->audioGeladen && !e->videoGeladen && !e->paAudio->isEnabled());
    }

    // The real player: a medium that fails to load does not make the next one fail.
    void validMediumLoadsAfterABrokenOne() {
        // a.wav is plain text, while b.wav is a silent wave file written by the support code.
        schrijf("a.wav", "not a sound");
        QVERIFY(schrijfStilleWav(pad("b.wav"), 2000));
        // Skips the case with the reason given when the real player cannot play the valid file
        // here.
        if (const QString reden = zonderSpeler(pad("b.wav")); !reden.isEmpty()) QSKIP(qPrintable(reden));
        Editor e(true);
        // a.xml finds a.wav by its own name beside it, and that load fails.
        e.open(schrijfGesprek(pad("a.xml"), eenvoudigeTurns(1)));
        QCOMPARE(e->laAVfile->text(), QStringLiteral("Could not load AV-file: a.wav"));
        e.open(schrijfGesprek(pad("b.xml"), eenvoudigeTurns(1)));
        QCOMPARE(e->laAVfile->text(), QStringLiteral("Loaded AV-file: b.wav"));
        QVERIFY(e->audioGeladen && e->paAudio->isEnabled());
        QCOMPARE(e->deMediaPlayer->state(), MediaPlayer::State::Playing);
        // Waits up to three seconds for 300 ms of playback: proof that b.wav really plays after
        // the failure.
        QTRY_VERIFY_WITH_TIMEOUT(e->deMediaPlayer->currentTime() >= 300 * perMs, 3000);
        // Two answers for two menu opens: the broken file, then the valid one.
        e.dialogs->openAnswers << pad("a.wav") << pad("b.wav");
        e->miOpenAudiofile->trigger(); // the player says why
        QCOMPARE(e.dialogs->messages.size(), 1);
        const QString begin = QStringLiteral("Error: Problems with Audio file reading. Cannot play \"") +
                              pad("a.wav") + QStringLiteral("\": ");
        // The real player adds a reason after the colon, so the message must be longer than its
        // fixed start.
        QVERIFY2(e.dialogs->messages[0].startsWith(begin) && e.dialogs->messages[0].size() > begin.size(),
                 qPrintable(e.dialogs->messages[0]));
        e->miOpenAudiofile->trigger();
        // Still one message: the valid file loaded after the failure without another.
        QCOMPARE(e.dialogs->messages.size(), 1);
        QCOMPARE(e->laAVfile->text(), QStringLiteral("Loaded Audio file : b.wav"));
        QVERIFY(e->audioGeladen);
    }

    // The real player: a medium played past its end loads again when its document is opened again, and
    // plays the turn from its start.
    void mediumPlayedToItsEndLoadsAgain() {
        QVERIFY(schrijfStilleWav(pad("talk.wav"), 600));
        if (const QString reden = zonderSpeler(pad("talk.wav")); !reden.isEmpty()) QSKIP(qPrintable(reden));
        Editor e(true);
        // Turn gluing is off, so the turn keeps the 300 to 2000 ms bounds written below.
        e->cbGlueTurns->setChecked(false);
        // The medium is 600 ms long and the turn runs on to 2000 ms, so playback reaches the end
        // of the medium.
        const QString xml = schrijfGesprek(pad("talk.xml"), {{300, 2000, "a", "a"}}); // past the end
        e.open(xml);
        QCOMPARE(e->deMediaPlayer->state(), MediaPlayer::State::Playing);
        // Waits up to five seconds for the player to stop at the medium's end.
        QTRY_VERIFY_WITH_TIMEOUT(e->deMediaPlayer->state() == MediaPlayer::State::Stopped, 5000);
        e.open(xml);
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        QCOMPARE(e->laAVfile->text(), QStringLiteral("Loaded AV-file: talk.wav"));
        QVERIFY(e->audioGeladen && e->paAudio->isEnabled());
        QCOMPARE(e->deMediaPlayer->state(), MediaPlayer::State::Playing);
        // Reopening starts from the turn's start, 300 ms, not from where the medium ended.
        QCOMPARE(e->deMediaPlayer->currentTime(), 300 * perMs);
        // And it keeps playing from there, past 400 ms.
        QTRY_VERIFY_WITH_TIMEOUT(e->deMediaPlayer->currentTime() > 400 * perMs, 3000);
    }

    // A large video is shown without pushing the window past a 1366-pixel screen.
    void openingAVideoFile() {
        Editor e;
        e.open(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(1)));
        const QString mp4 = schrijf("film.mp4", QByteArray());
        // A frame of 1920.6 by 1080.2 pixels; the checks below expect 1920 and 1080, so the
        // fractions are dropped, not rounded.
        e.player->media.insert(mp4, {95500 * perMs, QSizeF(1920.6, 1080.2)});
        e.dialogs->openAnswers << mp4;
        e->miOpenVideofile->trigger();
        QVERIFY(e->videoGeladen && !e->audioGeladen);
        QCOMPARE(e->videoBreedte, 1920);
        QCOMPARE(e->videoHoogte, 1080);
        QCOMPARE(e->laAVfile->text(), QStringLiteral("Loaded Video file : film.mp4"));
        QVERIFY(e->meSoundFile->toPlainText().contains(QStringLiteral("Size video: 1920*1080px")));
        // The right panel does not take on the video's full width.
        QVERIFY(e->paRight->minimumWidth() < 1930);
        // The window's minimum width stays at most 1266 pixels, leaving 100 spare on a 1366-pixel
        // screen.
        QVERIFY(e->minimumSizeHint().width() <= 1366 - 100);
        // The video slider counts milliseconds: 95500 * perMs becomes a maximum of 95500.
        QCOMPARE(e->tbVideo->maximum(), 95500);
    }
};

// Generates main, which runs every slot of the test class.
QTEST_MAIN(mainVelmoraFilesTest)
#include "mainVelmora_files_test.moc"
