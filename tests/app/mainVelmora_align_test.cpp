#include "mainVelmora.h"

#include "defTekst.h"
#include "editorTestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

const QString streep(36, u'-');

struct Beurt {
    QString herkenning;   // recognition words; word k lasts from 100·k to 100·(k + 1) ms
    QString transcriptie; // transcription utterance
};

// A conversation document of these turns, without transcription words.
QString schrijfBeurten(const QString& pad, const QList<Beurt>& beurten) {
    TCXMLfile doc;
    doc.maakCXMLfile(pad);
    for (const Beurt& b : beurten) {
        doc.maakTurn();
        doc.deTurn.Set_StartTime(0);
        doc.deTurn.Set_EndTime(1000);
        const QStringList woorden = tekst::splitAtBlanks(b.herkenning);
        for (int k = 0; k < woorden.size(); ++k) {
            const IXMLWord w = doc.deTurn.Get_Recognition().Get_Word().Add();
            w.Set_Nr(k + 1);
            w.Set_StartMs(100 * k);
            w.Set_EndMs(100 * (k + 1));
            w.Set_Prob(90);
            w.Set_Text(woorden[k]);
        }
        doc.deTurn.Get_Recognition().Set_Utterance(b.herkenning);
        doc.deTurn.Get_Transcription().Set_Utterance(b.transcriptie);
    }
    doc.schrijfCXMLfile(pad);
    return pad;
}

// Rows of sgNeedleman as "Herkenning|Transcriptie|Distance|Start|End|Speaker", with the distance
// written "0" or "x" (its non-zero value is free).
QStringList rijenVan(const QTableWidget* grid) {
    QStringList uit;
    const auto cel = [grid](int r, int c) { return grid->item(r, c) ? grid->item(r, c)->text() : QString(); };
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (cel(r, 0) != QString::number(r + 1)) uit << QStringLiteral("row number %1 wrong").arg(r);
        uit << QStringList{cel(r, 1),
                           cel(r, 2),
                           cel(r, 3) == u'0' ? QStringLiteral("0") : QStringLiteral("x"),
                           cel(r, 4),
                           cel(r, 5),
                           cel(r, 6)}
                   .join(u'|');
    }
    return uit;
}

} // namespace

class mainVelmoraAlignTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

    QString document(const QList<Beurt>& beurten, const char* naam = "talk.xml") const {
        return schrijfBeurten(home->filePath(QString::fromLatin1(naam)), beurten);
    }
    // An editor on the document whose pause only counts; the run then takes no time.
    void open(Editor& e, const QList<Beurt>& beurten, int* pauzes = nullptr) const {
        e.open(document(beurten));
        e->nwPauze = [pauzes](int ms) {
            QCOMPARE(ms, 100);
            if (pauzes) ++*pauzes;
        };
    }

private Q_SLOTS:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toUtf8());
    }

    // Tokens of a turn's text with the speaker of each; the previous turn's last word carries its
    // speaker in, and for the first turn its own first word does.
    void tokensAndSpeakers_data() {
        QTest::addColumn<int>("beurt");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QStringList>("sprekers");
        const QString ann = QStringLiteral("SP_1 - Ann"), bob = QStringLiteral("SP_2 - Bob");
        QTest::newRow("tag on its own line")
            << 1 << "[SP_1 - Ann]\nHello there" << QStringList{"Hello", "there"} << QStringList{ann, ann};
        QTest::newRow("no tag: the carried speaker")
            << 1 << "Hello there" << QStringList{"Hello", "there"} << QStringList{bob, bob};
        QTest::newRow("first turn: its own first word")
            << 0 << "Hello" << QStringList{"Hello"} << QStringList{bob};
        QTest::newRow("tag glued before a word keeps the word whole")
            << 1 << "[SP_1]Hello there" << QStringList{"Hello", "there"} << QStringList{"SP_1", "SP_1"};
        QTest::newRow("tag glued after a word ends it")
            << 1 << "there[SP_1 - Ann] Hi" << QStringList{"there", "Hi"} << QStringList{bob, ann};
        QTest::newRow("tag at the end") << 1 << "hello [SP_1]" << QStringList{"hello"} << QStringList{bob};
        QTest::newRow("two tags in a row") << 1 << "[A] [B] x" << QStringList{"x"} << QStringList{"B"};
        QTest::newRow("bracket that does not close")
            << 1 << "a [b c" << QStringList{"a", "[b", "c"} << QStringList{bob, bob, bob};
        QTest::newRow("empty text: one empty token") << 1 << "" << QStringList{""} << QStringList{bob};
        QTest::newRow("only a tag: no token") << 1 << "[SP_1]" << QStringList{} << QStringList{};
    }
    void tokensAndSpeakers() {
        QFETCH(int, beurt);
        QFETCH(QString, tekst);
        QFETCH(QStringList, tokens);
        QFETCH(QStringList, sprekers);
        Editor e;
        open(e, {{"a", "a"}, {"b", "b"}});
        const IXMLWord w = turn(e, 0).Get_Transcription().Get_Word().Add();
        w.Set_Speaker(QStringLiteral("SP_2 - Bob"));
        e->deCXMLfile->turnNum = beurt;
        const int aantal = e->splitsWoorden(TformVelmora::maakTekstSchoon(tekst)); // as the run gives it
        QCOMPARE(aantal, tokens.isEmpty() ? -1 : int(tokens.size()));
        QCOMPARE(e->nwTokens.items(), tokens);
        QCOMPARE(e->nwTokenSprekers.items(), sprekers);
    }

    // One turn aligned by "Store Transcription Utterance": the words stored with the times they face,
    // numbered by their aligned positions, and the grid showing the alignment position by position.
    void storeUtteranceAligns_data() {
        QTest::addColumn<QString>("herkenning");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("woorden");
        QTest::addColumn<QString>("nummers");
        QTest::addColumn<QStringList>("rijen");
        QTest::newRow("a word more: the time before the gap")
            << "we go home"
            << "we go now home" << QStringList{"we 0-100", "go 100-200", "now 100-200", "home 200-300"}
            << "1 2 3 4"
            << QStringList{"we|we|0|0|100|", "go|go|0|100|200|", "_|now|x|100|200|", "home|home|0|200|300|"};
        QTest::newRow("a word less: no word takes another's time")
            << "uh we go"
            << "we go" << QStringList{"we 100-200", "go 200-300"} << "2 3"
            << QStringList{"uh|_|x|0|100|", "we|we|0|100|200|", "go|go|0|200|300|"};
        QTest::newRow("a word less in the middle")
            << "we uh go"
            << "we go" << QStringList{"we 0-100", "go 200-300"} << "1 3"
            << QStringList{"we|we|0|0|100|", "uh|_|x|100|200|", "go|go|0|200|300|"};
        QTest::newRow("gap words in the recognition are skipped")
            << "we - _ go"
            << "we go" << QStringList{"we 0-100", "go 300-400"} << "1 2"
            << QStringList{"we|we|0|0|100|", "go|go|0|300|400|"};
        QTest::newRow("case and punctuation do not count")
            << "Hello, World!"
            << "hello world" << QStringList{"hello 0-100", "world 100-200"} << "1 2"
            << QStringList{"Hello,|hello|0|0|100|", "World!|world|0|100|200|"};
        QTest::newRow("a \"_\" in the text keeps the time before it")
            << "we go"
            << "we _ go" << QStringList{"we 0-100", "_ 0-100", "go 100-200"} << "1 1 2"
            << QStringList{"we|we|0|0|100|", "go|go|0|100|200|"};
        QTest::newRow("speakers carried to the tokens")
            << "ja hallo"
            << "ja [SP_1] hallo" << QStringList{"ja 0-100", "hallo 100-200"} << "1 2"
            << QStringList{"ja|ja|0|0|100|", "hallo|hallo|0|100|200|SP_1"};
        QTest::newRow("empty text takes the recognition")
            << "a b"
            << " " << QStringList{"a 0-100", "b 100-200"} << "1 2"
            << QStringList{"a|a|0|0|100|", "b|b|0|100|200|"};
        QTest::newRow("no words at all") << ""
                                         << "" << QStringList{" 0-0"} << "1" << QStringList{"_||x|0|0|"};
        // The tag alone is no token, but storing makes it a word: the grid shows the stored words.
        QTest::newRow("recognition words only: nothing to face them")
            << "a b"
            << "[SP_1]" << QStringList{" 0-0"} << "1" << QStringList{"a||x|0|100|SP_1", "b||x|100|200|"};
    }
    void storeUtteranceAligns() {
        QFETCH(QString, herkenning);
        QFETCH(QString, memo);
        QFETCH(QStringList, woorden);
        QFETCH(QString, nummers);
        QFETCH(QStringList, rijen);
        Editor e;
        open(e, {{herkenning, "old text"}});
        e->meTranscriptie->setPlainText(memo);
        e->btStoreUt->click();
        QCOMPARE(transcriptieTijden(turn(e, 0)), woorden);
        const IXMLWordList lijst = turn(e, 0).Get_Transcription().Get_Word();
        QStringList nrs;
        for (int i = 0; i < lijst.GetCount(); ++i)
            nrs << QString::number(lijst.Get_Item(i).Get_Nr());
        QCOMPARE(nrs.join(u' '), nummers);
        QCOMPARE(rijenVan(e->sgNeedleman), rijen);
        QVERIFY(e->isModified);
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // The run over all turns: the log lines, every turn aligned and stored, the window on turn 0.
    void runOverAllTurns() {
        Editor e;
        int pauzes = 0;
        open(e, {{"good morning all", "good morning"}, {"how are you", "how are you"}, {"", "[SP_1] fine"}},
             &pauzes);
        e->btNext->click();
        e->meTranscriptie->setPlainText(QStringLiteral("how are you today")); // typed, not yet stored
        e->isModified = false;
        e->miNeedleman->trigger();
        QCOMPARE(pauzes, 3);
        QCOMPARE(e->meComments->toPlainText().split(u'\n'),
                 (QStringList{streep, "Run Needleman-Wunsch over 3 turns", streep}));
        QCOMPARE(transcriptieTijden(turn(e, 0)), (QStringList{"good 0-100", "morning 100-200"}));
        QCOMPARE(transcriptieTijden(turn(e, 1)),
                 (QStringList{"how 0-100", "are 100-200", "you 200-300", "today 200-300"}));
        QCOMPARE(transcriptieTijden(turn(e, 2)), QStringList{"fine 0-0"});
        QCOMPARE(turn(e, 2).Get_Transcription().Get_Word().Get_Item(0).Get_Speaker(), QStringLiteral("SP_1"));
        QCOMPARE(turn(e, 1).Get_Transcription().Get_Utterance(), QStringLiteral("how are you today"));
        QCOMPARE(e->deCXMLfile->turnNum, 0);
        QCOMPARE(e->laTurnNum->text(), QStringLiteral("0"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("good morning"));
        QCOMPARE(e->meHerkenning->toPlainText(), QStringLiteral("good morning all"));
        QCOMPARE(e->sgNeedleman->rowCount(), 3);
        QCOMPARE(e->pbVoortgang->maximum(), 3);
        QCOMPARE(e->pbVoortgang->value(), 1);
        QCOMPARE(e->tcData->currentWidget(), e->tiComments);
        QVERIFY(e->isModified);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(turn(e, i).Get_Transcription().Get_Word().Get_Item(0).Get_Prob(), 1);
        QVERIFY(!e->nwBezig && e->miNeedleman->isEnabled() && e->btStoreUt->isEnabled());
    }

    // Another document, opened or imported, shows none of the aligned document's words nor its progress.
    void anotherDocumentClearsTheWordGridAndProgress_data() {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<QString>("bestand"); // the file chosen
        QTest::newRow("open") << "miOpenXML"
                              << "other.xml";
        QTest::newRow("SRT import") << "miImportSRT"
                                    << "next.srt";
        QTest::newRow("JSON import") << "miImportJSON"
                                     << "next.json";
    }
    void anotherDocumentClearsTheWordGridAndProgress() {
        QFETCH(QString, opdracht);
        QFETCH(QString, bestand);
        Editor e;
        open(e, {{"good morning all", "good morning"}, {"fine", "fine"}});
        e->miNeedleman->trigger();
        QVERIFY(e->sgNeedleman->rowCount() > 0 && e->pbVoortgang->value() > 0);
        const QString bron = home->filePath(bestand);
        if (bestand.endsWith(u".xml"))
            document({{"other", "other"}}, "other.xml");
        else if (bestand.endsWith(u".srt"))
            tekst::writeFile(bron, "1\n00:00:01,000 --> 00:00:02,000\nHello.\n");
        else
            QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/app/json/whisperx_three.json"), bron);
        e.dialogs->yesNoAnswers << false; // the aligned document is not saved
        e.dialogs->openAnswers << bron;
        e->findChild<QAction*>(opdracht)->trigger();
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        QCOMPARE(e->fnXML, tekst::changeFileExt(bron, QStringLiteral(".xml")));
        QCOMPARE(e->sgNeedleman->rowCount(), 0);
        QCOMPARE(e->pbVoortgang->value(), -1); // no progress shown
    }

    // Saving during the pause aligns the document: the turn just aligned gets the save's gap words, and
    // the run moving on stores that turn without shifting its words onto other times.
    void savingDuringThePauseKeepsTheTurnsWords() {
        Editor e;
        open(e, {{"a", "a"}, {"we uh go home", "we go home"}, {"b", "b"}});
        int pauzes = 0;
        e->nwPauze = [&](int) {
            if (++pauzes == 2) e->miSaveXML->trigger();
        };
        e->miNeedleman->trigger();
        const QStringList verwacht{"we 0-100", "go 200-300", "home 300-400"};
        QCOMPARE(transcriptieTijden(turn(e, 1)), verwacht);
        e->miSaveXML->trigger();
        TCXMLfile bewaard;
        QVERIFY(bewaard.leesCXMLfile(e->fnXML));
        QCOMPARE(transcriptieTijden(bewaard.deDialoog.Get_Turn(1)), verwacht);
        QVERIFY(
            TCXMLfile::isGatwoord(bewaard.deDialoog.Get_Turn(1).Get_Transcription().Get_Word().Get_Item(1)));
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // A turn too large for the memory set aside for aligning keeps its words, and the log says so; the
    // run goes on with the next turn. The grid shows the turn's recognition words and the text's tokens.
    void turnTooLargeToAlign() {
        QStringList groot;
        for (int k = 0; k < 70000; ++k)
            groot << QStringLiteral("w%1").arg(k);
        Editor e;
        open(e, {{"we go", "we go"}, {groot.join(u' '), groot.join(u' ')}});
        const IXMLWordList herkend = turn(e, 1).Get_Recognition().Get_Word();
        const IXMLWordList woorden = turn(e, 1).Get_Transcription().Get_Word();
        for (int k = 0; k < herkend.GetCount(); ++k)
            woorden.AddCopy(herkend.Get_Item(k));
        e->miNeedleman->trigger();
        const QString regel = QStringLiteral("Turn 2 not aligned: 70000 by 70000 words are too many to align "
                                             "within the 512 MiB set aside for one alignment");
        QCOMPARE(e->meComments->toPlainText().split(u'\n'),
                 (QStringList{streep, "Run Needleman-Wunsch over 2 turns", regel, streep}));
        QCOMPARE(transcriptieTijden(turn(e, 0)), (QStringList{"we 0-100", "go 100-200"}));
        QCOMPARE(woorden.GetCount(), 70000);
        QCOMPARE(transcriptieTijden(turn(e, 1)).last(), QStringLiteral("w69999 6999900-7000000"));

        e->btNext->click();
        e->btStoreUt->click();
        QCOMPARE(e->meComments->toPlainText().split(u'\n').last(), regel);
        QCOMPARE(woorden.Get_Item(1).Get_Nr(), 2);
        const QStringList rijen = rijenVan(e->sgNeedleman);
        QCOMPARE(rijen.size(), 70000);
        QCOMPARE(rijen.first(), QStringLiteral("w0|w0|0|0|100|"));
        QCOMPARE(rijen.last(), QStringLiteral("w69999|w69999|0|6999900|7000000|"));
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // A restructuring command, then the run and a save: every word keeps the time of the recognised word
    // it stands for and the speaker its marker gave it, also where the words moved to another turn.
    void restructuredTurnsKeepTheirTimes_data() {
        QTest::addColumn<QList<WoordTurn>>("turns");
        QTest::addColumn<QString>("stap");
        QTest::addColumn<QStringList>("woorden");
        const QString ann = QStringLiteral("SP_1 - Ann"), bob = QStringLiteral("SP_2 - Bob");
        QTest::newRow("make a turn/speaker")
            << QList<WoordTurn>{{{"a", "b", "c", "d"}, "a b [SP_2 - Bob] c d", ann}, {{"e", "f"}, "e f", ann}}
            << "miMakeTurnPerSpeaker"
            << QStringList{"a 0-90 " + ann,    "b 100-190 " + ann,     "c 200-290 " + bob,
                           "d 300-390 " + bob, "e 10000-10090 " + ann, "f 10100-10190 " + ann};
        QTest::newRow("glue turns with same speaker")
            << QList<WoordTurn>{{{"a", "b"}, "a b", ann}, {{"c", "d"}, "c d", ann}, {{"e", "f"}, "e f", ann}}
            << "miGlueSameSpeakers"
            << QStringList{"a 0-90 " + ann,        "b 100-190 " + ann,     "c 10000-10090 " + ann,
                           "d 10100-10190 " + ann, "e 20000-20090 " + ann, "f 20100-20190 " + ann};
        QTest::newRow("restructure") << QList<WoordTurn>{{{"a", "b", "c", "d"},
                                                          "[SP_1 - Ann] a b\n[SP_2 - Bob] c d"},
                                                         {{"e", "f"}, "[SP_2 - Bob] e f"}}
                                     << "miRestructure"
                                     << QStringList{"a 0-90 " + ann,        "b 100-190 " + ann,
                                                    "c 200-290 " + bob,     "d 300-390 " + bob,
                                                    "e 10000-10090 " + bob, "f 10100-10190 " + bob};
    }
    void restructuredTurnsKeepTheirTimes() {
        QFETCH(QList<WoordTurn>, turns);
        QFETCH(QString, stap);
        QFETCH(QStringList, woorden);
        const QString pad = schrijfAnnEnBob(home->filePath(QStringLiteral("talk.xml")), turns);
        Editor e;
        e.open(pad);
        e->nwPauze = [](int) {};
        for (int t = 0; t < turns.size(); ++t)
            turn(e, t).Set_SpeakerId(QStringLiteral("A"));
        e.dialogs->confirmAnswers << true;
        e->findChild<QAction*>(stap)->trigger();
        e->miNeedleman->trigger();
        e->miSaveXML->trigger();
        QCOMPARE(woordenMetSprekers(Loadconversation(pad).Get_Dialogue()), woorden);
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // A real recogniser's turn split after its 40th word by a typed marker: the run gives every word of
    // the document the time it had, and the words after the marker its speaker.
    void splitCorpusTurnKeepsItsTimes() {
        QStringList bronnen;
        for (const QString& b : corpusBestanden())
            if (b.contains(QLatin1String("/whisperx/"))) bronnen << b;
        if (bronnen.isEmpty()) QSKIP("the corpus is absent");
        int gesplitst = 0;
        for (const QString& bron : bronnen) {
            const QString json = home->filePath(naamVan(bron));
            QVERIFY(QFile::copy(bron, json));
            Editor e;
            e.dialogs->openAnswers << json;
            e->miImportJSON->trigger();
            e->nwPauze = [](int) {};
            const QStringList eerste = tekst::splitAtBlanks(e->meTranscriptie->toPlainText());
            if (!e.dialogs->messages.isEmpty() || eerste.size() <= 40 || eerste.join(u' ').contains(u'['))
                continue;
            ++gesplitst;
            e->toonSprekerDialoog = [](TformSpeakers& d) {
                d.edSpkID->setText(QStringLiteral("SP_1"));
                d.edSpkName->setText(QStringLiteral("Ann"));
                return 1;
            };
            e->btSpkNieuw->click();
            e->btSaveAllSpeakers->click();
            const QStringList voor = woordenMetSprekers(e->deCXMLfile->deDialoog);
            e->meTranscriptie->setPlainText(eerste.mid(0, 40).join(u' ') + QStringLiteral(" [SP_1 - Ann] ") +
                                            eerste.mid(40).join(u' '));
            e->miMakeTurnPerSpeaker->trigger();
            e->miNeedleman->trigger();
            e->miSaveXML->trigger();
            const QStringList na = woordenMetSprekers(Loadconversation(e->fnXML).Get_Dialogue());
            QCOMPARE(na.size(), voor.size());
            for (int k = 0; k < voor.size(); ++k) {
                const QString tijd = voor[k].section(u' ', 0, 1), nu = na[k].section(u' ', 0, 1);
                QVERIFY2(
                    nu == tijd,
                    qPrintable(
                        QStringLiteral("%1, word %2: %3 became %4").arg(bron).arg(k).arg(voor[k], na[k])));
                if (k >= 40 && k < eerste.size())
                    QVERIFY2(na[k].endsWith(QLatin1String(" SP_1 - Ann")), qPrintable(na[k]));
            }
            QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        }
        if (gesplitst == 0) QSKIP("no recogniser file of the corpus has a first turn of more than 40 words");
    }

    // The speaker the run carries from turn to turn belongs to its document: a turn of another document
    // opened afterwards, stored through the button after turns without words, gets none of it.
    void carriedSpeakerStaysWithItsDocument() {
        Editor e;
        open(e, {{"hi there", "[SP_9 - Zed] hi there"}});
        e->miNeedleman->trigger();
        QCOMPARE(woordenMetSprekers(e->deCXMLfile->deDialoog),
                 (QStringList{"hi 0-100 SP_9 - Zed", "there 100-200 SP_9 - Zed"}));
        const QString ander =
            schrijfGesprek(home->filePath(QStringLiteral("other.xml")), eenvoudigeTurns(12));
        e.dialogs->yesNoAnswers << false;
        e.open(ander);
        e->btNext10->click(); // to turn 11: the turns before it have no words
        QCOMPARE(e->deCXMLfile->turnNum, 10);
        e->meTranscriptie->setPlainText(QStringLiteral("hello world"));
        e->btStoreUt->click();
        e->miSaveXML->trigger();
        QCOMPARE(woordenMetSprekers(
                     Loadconversation(ander).Get_Dialogue().Get_Turn(10).Get_Transcription().Get_Word()),
                 (QStringList{"hello 0-0 ", "world 0-0 "}));
    }

    // Both utterances are rewritten a line per speaker, in the form in which a text is stored, so showing
    // the turns and saving again after the run changes nothing; a turn keeps its transcription tags.
    void runRewritesTheUtterances() {
        Editor e;
        open(e, {{"a  b [X] c", "[SP_1] a [SP_2] b"}, {"d", "d"}});
        const QString pad = e->fnXML;
        e->miNeedleman->trigger();
        QCOMPARE(turn(e, 0).Get_Recognition().Get_Utterance(), QStringLiteral("a b\n[X] c"));
        QCOMPARE(turn(e, 0).Get_Transcription().Get_Utterance(), QStringLiteral("[SP_1] a\n[SP_2] b"));
        e->miSaveXML->trigger();
        const QByteArray bewaard = tekst::readFile(pad);
        e->btNext->click();
        e->btPrev->click();
        e->miSaveXML->trigger();
        QCOMPARE(tekst::readFile(pad), bewaard);
    }

    // Neither command starts inside a running alignment: both are off and ignored until it ends.
    void runDoesNotReenter() {
        Editor e;
        int pauzes = 0;
        open(e, {{"a", "a"}, {"b", "b"}});
        e->nwPauze = [&](int) {
            ++pauzes;
            QVERIFY(!e->miNeedleman->isEnabled() && !e->btStoreUt->isEnabled());
            e->miNeedlemanClick();
            e->btStoreUtClick();
        };
        e->miNeedleman->trigger();
        QCOMPARE(pauzes, 2);
        QCOMPARE(e->meComments->toPlainText().count(QStringLiteral("Run Needleman-Wunsch")), 1);
        QVERIFY(e->miNeedleman->isEnabled() && e->btStoreUt->isEnabled());
    }

    // Closing the window during a pause ends the run there; the document object is gone.
    void windowClosedDuringTheRun() {
        Editor e;
        int pauzes = 0;
        open(e, {{"a", "a"}, {"b", "b"}, {"c", "c"}});
        e->cbAutoSave->setChecked(false);
        e.dialogs->yesNoAnswers << false;
        e->nwPauze = [&](int) {
            if (++pauzes == 1) e->close();
        };
        e->miNeedleman->trigger();
        QCOMPARE(pauzes, 1);
        QVERIFY(!e->deCXMLfile && !e->deNW);
        QCOMPARE(e.dialogs->questions.size(), 1); // the exit asked about the aligned turn
        QCOMPARE(e->meComments->toPlainText().split(u'\n'),
                 (QStringList{streep, "Run Needleman-Wunsch over 3 turns"}));
        QVERIFY(!e->nwBezig);
    }

    // Another document opened during a pause ends the run: nothing is written into the new one.
    void documentReplacedDuringTheRun() {
        Editor e;
        open(e, {{"a", "a"}, {"b", "b"}});
        const QString ander = document({{"x y", "x y"}, {"z", "z"}}, "other.xml");
        const IXMLTurn oudeTweede = turn(e, 1);
        e.dialogs->yesNoAnswers << false; // do not save the aligned first turn
        int pauzes = 0;
        e->nwPauze = [&](int) {
            if (++pauzes == 1) e.open(ander);
        };
        e->miNeedleman->trigger();
        QCOMPARE(pauzes, 1);
        QCOMPARE(e->fnXML, ander);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(turn(e, i).Get_Transcription().Get_Word().GetCount(), 0);
        QCOMPARE(oudeTweede.Get_Transcription().Get_Word().GetCount(), 0);
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("x y"));
        QVERIFY(e->meComments->toPlainText().isEmpty());
        QVERIFY(e->miNeedleman->isEnabled());
    }

    // A recognition time that cannot be read ends the command with its message before the alignment
    // touches the turn's words: they are as storing the memo, which comes first, left them.
    void unreadableRecognitionTimeLosesNothing() {
        Editor e;
        open(e, {{"a b", "a b"}});
        const IXMLWordList woorden = turn(e, 0).Get_Transcription().Get_Word();
        const IXMLWord oud = woorden.Add();
        oud.Set_StartMs(700);
        oud.Set_Text(QStringLiteral("a"));
        turn(e, 0).Get_Recognition().Get_Word().Get_Item(1).setAttributeText("endMs", QStringLiteral("x"));
        e->btStoreUt->click();
        QCOMPARE(e.dialogs->messages.size(), 1);
        QCOMPARE(transcriptieTijden(turn(e, 0)), (QStringList{"a 700-0", "b 0-0"}));
        QVERIFY(!e->nwBezig && e->btStoreUt->isEnabled());
    }

    void documentWithoutTurns() {
        Editor e;
        int pauzes = 0;
        open(e, {}, &pauzes);
        e->miNeedleman->trigger();
        QCOMPARE(pauzes, 0);
        QCOMPARE(e->meComments->toPlainText().split(u'\n'),
                 (QStringList{streep, "Run Needleman-Wunsch over 0 turns", streep}));
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    void commandNeedsADocument() {
        Editor e;
        QVERIFY(!e->miNeedleman->isEnabled());
        e->miNeedlemanClick();
        e->btStoreUtClick();
        QVERIFY(e->meComments->toPlainText().isEmpty());
    }

    // The pause of the running editor keeps handling the window's messages.
    void pauseHandlesMessages() {
        bool afgehandeld = false;
        QTimer::singleShot(0, [&] { afgehandeld = true; });
        TformVelmora::wachtMetBerichten(20);
        QVERIFY(afgehandeld);
    }
};

QTEST_MAIN(mainVelmoraAlignTest)
#include "mainVelmora_align_test.moc"
