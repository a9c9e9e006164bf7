#include "mainVelmora.h"

#include "defTekst.h"
#include "editorTestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

QString transcriptie(const Editor& e, int i) {
    return turn(e, i).Get_Transcription().Get_Utterance();
}

int aantal(const Editor& e) {
    return e->deCXMLfile->deDialoog.GetCount();
}

QStringList transcripties(const Editor& e) {
    QStringList teksten;
    for (int i = 0; i < aantal(e); ++i)
        teksten << transcriptie(e, i);
    return teksten;
}

// The caret at `p`, with the `lengte` characters after it selected.
void zetCaret(const Editor& e, int p, int lengte = 0) {
    QTextCursor c = e->meTranscriptie->textCursor();
    c.setPosition(p);
    c.setPosition(p + lengte, QTextCursor::KeepAnchor);
    e->meTranscriptie->setTextCursor(c);
}

int caret(const Editor& e) {
    return e->meTranscriptie->textCursor().position();
}

QStringList logRegels(const Editor& e) {
    return e->meExpert->toPlainText().split(u'\n');
}

// One turn: Ann says "a" at 0-90 ms and, after a pause, Bob "b" to "i" from 9,000 to 9,790 ms.
QString schrijfPauzeVoorBob(const QString& pad) {
    schrijfAnnEnBob(pad, {{{"a", "b", "c", "d", "e", "f", "g", "h", "i"}, "a [SP_2 - Bob] b c d e f g h i"}});
    TCXMLfile doc;
    doc.leesCXMLfile(pad);
    const IXMLTurn t = doc.deDialoog.Get_Turn(0);
    t.Set_EndTime(9790);
    for (const IXMLWordList& lijst : {t.Get_Recognition().Get_Word(), t.Get_Transcription().Get_Word()})
        for (int k = 1; k < lijst.GetCount(); ++k) {
            lijst.Get_Item(k).Set_StartMs(8900 + 100 * k);
            lijst.Get_Item(k).Set_EndMs(8990 + 100 * k);
        }
    doc.schrijfCXMLfile(pad);
    return pad;
}

// A recogniser's JSON as diarised: two speakers say two segments each in turn, every word carrying the
// speaker of its segment; with `eersteZonder` the first word of each segment carries none, as a word the
// diarisation could not place.
QByteArray metSprekers(const QByteArray& json, bool eersteZonder = false) {
    QJsonObject doc = QJsonDocument::fromJson(json).object();
    QJsonArray segmenten = doc[QStringLiteral("segments")].toArray();
    for (qsizetype i = 0; i < segmenten.size(); ++i) {
        const QString spreker = QStringLiteral("SPEAKER_0%1").arg(i / 2 % 2);
        QJsonObject segment = segmenten[i].toObject();
        QJsonArray woorden = segment[QStringLiteral("words")].toArray();
        for (qsizetype k = 0; k < woorden.size(); ++k) {
            QJsonObject woord = woorden[k].toObject();
            if (k > 0 || !eersteZonder) woord[QStringLiteral("speaker")] = spreker;
            woorden[k] = woord;
        }
        segment[QStringLiteral("words")] = woorden;
        segment[QStringLiteral("speaker")] = spreker;
        segmenten[i] = segment;
    }
    doc[QStringLiteral("segments")] = segmenten;
    return QJsonDocument(doc).toJson();
}

// The WhisperX files of the shared corpus with at least three segments, which diarised give both speakers
// more than one turn; none without the corpus.
QStringList gesprekkenUitCorpus() {
    QStringList bronnen;
    for (const QString& b : corpusBestanden())
        if (b.contains(QLatin1String("/whisperx/")) &&
            QJsonDocument::fromJson(tekst::readFile(b))[QStringLiteral("segments")].toArray().size() >= 3)
            bronnen << b;
    return bronnen;
}

} // namespace

class mainVelmoraEditingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

    // Opens a document of these turns (no medium) and shows turn `huidig`.
    void open(const Editor& e, const QList<TurnTekst>& turns, int huidig = 0) {
        e.open(schrijfGesprek(home->filePath(QStringLiteral("talk.xml")), turns));
        QCOMPARE(aantal(e), turns.size());
        e->deCXMLfile->turnNum = huidig;
        e->toonTurn();
        e->meExpert->clear();
    }

    // Turns with these transcriptions, recognised as "t1", "t2", ...
    QList<TurnTekst> turnsVan(const QStringList& teksten) {
        QList<TurnTekst> turns;
        for (int i = 0; i < teksten.size(); ++i)
            turns.append({i * 1000, (i + 1) * 1000, QStringLiteral("t%1").arg(i + 1), teksten[i]});
        return turns;
    }

private Q_SLOTS:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toUtf8());
    }

    void makeASentence_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("voor");
        QTest::addColumn<QString>("zin");
        QTest::addColumn<int>("na");
        QTest::newRow("period and capital")
            << "we went home then we ate" << 13 << "we went home.\n Then we ate" << 13;
        QTest::newRow("already a period") << "Yes. so we" << 5 << "Yes. \nSo we" << 5;
        QTest::newRow("the start is nearer") << "hello world" << 2 << "Hello world" << 1;
        QTest::newRow("double blanks") << "a  b" << 0 << "A b" << 1;
        QTest::newRow("caret past the cleaned text") << "ab cd   " << 8 << "ab.\n Cd" << 3;
        QTest::newRow("again at the same caret")
            << "we went home.\n Then we ate" << 13 << "we went home.\n \nThen we ate" << 15;
    }
    void makeASentence() {
        QFETCH(QString, memo);
        QFETCH(int, voor);
        Editor e;
        open(e, eenvoudigeTurns(3), 2);
        e->meTranscriptie->setPlainText(memo);
        zetCaret(e, voor);
        e->miMaakZin->trigger();
        QTEST(e->meTranscriptie->toPlainText(), "zin");
        QTEST(caret(e), "na");
        QVERIFY(e->isModified); // as typing: the edit must not be dropped on exit
        const QStringList log = logRegels(e);
        QCOMPARE(log.size(), 5);
        QCOMPARE(log[0], QStringLiteral("[TURN: 2] Rij woorden gesplitst in een zin."));
        QCOMPARE(log[1], QStringLiteral("Eerste woord links van de invoeging eindigt nu  met een punt"));
        QCOMPARE(log[2],
                 QStringLiteral("Eerste woord recht  van de invoeging begint nu met een hoofdletter"));
        QVERIFY(log[3].startsWith(QStringLiteral("Karakter ervoor: ")));
        QVERIFY(log[3].contains(QStringLiteral(" Karakter erna: ")));
        QCOMPARE(log[4], QString());
        QCOMPARE(transcriptie(e, 2), QStringLiteral("turn 3")); // the turn changes only when stored
        e->meTranscriptie->undo();
        QCOMPARE(e->meTranscriptie->toPlainText(), memo);
    }

    void makeASentenceOfNothingChangesNothing() {
        Editor e;
        open(e, eenvoudigeTurns(1));
        e->meTranscriptie->setPlainText(QStringLiteral("  "));
        e->miMaakZin->trigger();
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("  "));
        QCOMPARE(e->meExpert->toPlainText(), QString());
        QVERIFY(!e->isModified);
    }

    // A selection over a line break reaches the dialog with a line feed, as the memo's text holds it.
    void findAndReplaceTakesAMultiLineSelection() {
        Editor e;
        open(e, turnsVan({"x"}));
        e->meTranscriptie->setPlainText(QStringLiteral("one\ntwo"));
        QTextCursor c = e->meTranscriptie->textCursor();
        c.movePosition(QTextCursor::End);
        c.insertText(QString(QChar::LineSeparator) + QStringLiteral("three")); // a line break inside a line
        e->meTranscriptie->setTextCursor(c);
        zetCaret(e, 0, 13);
        e.zoekVervang->antwoorden.append({QStringLiteral("x"), QStringLiteral("y"), false});
        e->miZoekVervang->trigger();
        QCOMPARE(e.zoekVervang->getoond[0].zoek, QStringLiteral("one\ntwo\nthree"));
        QCOMPARE(e.zoekVervang->getoond[0].vervang, QStringLiteral("one\ntwo\nthree"));
    }

    void speakerMarkerAtTheCaret() {
        Editor e;
        open(e, eenvoudigeTurns(1));
        e->meTranscriptie->setPlainText(QStringLiteral("abc"));
        zetCaret(e, 1);
        e->miVoegSprekerIn->trigger();
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("a\n[SPK=]\nbc"));
        QCOMPARE(caret(e), 9);
        QCOMPARE(logRegels(e), QStringList{QStringLiteral("SelStart: 1")});
        QVERIFY(e->isModified);
        e->meTranscriptie->undo(); // one undoable edit
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("abc"));
    }

    // The shown turn's unsaved edit takes part; counts, turn list, log and redisplay follow.
    void findAndReplaceInAllTurns() {
        Editor e;
        open(e, turnsVan({"a cat", "no match", "a a."}));
        e->meTranscriptie->setPlainText(QStringLiteral("a dog"));
        zetCaret(e, 2);
        e.zoekVervang->antwoorden.append({QStringLiteral(" a "), QStringLiteral("b"), true});
        e->miZoekVervang->trigger();
        QCOMPARE(e.zoekVervang->getoond.size(), 1);
        QCOMPARE(e.zoekVervang->getoond[0].zoek, QString());
        QCOMPARE(e.zoekVervang->getoond[0].vervang, QString());
        QCOMPARE(e.zoekVervang->getoond[0].focus, QStringLiteral("edZoek"));
        const QString melding = QStringLiteral("3 replacements of \"a\" by \"b\"");
        QCOMPARE(e->laSenR->text(), melding);
        QCOMPARE(logRegels(e).constLast(), melding);
        QCOMPARE(e->laRinT->text(), QStringLiteral("Replaced in turns: 1, 3"));
        QCOMPARE(transcripties(e), (QStringList{"b dog", "no match", "b b."}));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("b dog"));
        QCOMPARE(caret(e), 2);
        QVERIFY(e->isModified);
        QVERIFY(e.dialogs->unexpected.isEmpty());
    }

    // Replacing in every turn reaches the words of the turns not shown: they read the new word with the
    // times they had, in the saved file and in the word transcript.
    void findAndReplaceReachesTheWordsOfEveryTurn() {
        const QString pad = schrijfGesprekMetWoorden(
            home->filePath(QStringLiteral("talk.xml")),
            {{{"turn", "1"}, "turn 1"}, {{"turn", "2"}, "turn 2"}, {{"turn", "3"}, "turn 3"}});
        Editor e;
        e.open(pad);
        e.zoekVervang->antwoorden.append({QStringLiteral("turn"), QStringLiteral("beurt"), true});
        e->miZoekVervang->trigger();
        e->miSaveXML->trigger();
        const IXMLDialogue opgeslagen = Loadconversation(pad).Get_Dialogue();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(transcriptieTijden(opgeslagen.Get_Turn(i)),
                     (QStringList{
                         QStringLiteral("beurt %1-%2").arg(10000 * i).arg(10000 * i + 90),
                         QStringLiteral("%1 %2-%3").arg(i + 1).arg(10000 * i + 100).arg(10000 * i + 190)}));
        e.dialogs->saveAnswers << home->filePath(QStringLiteral("talk_word.txt"));
        e->miExportWord->trigger();
        QCOMPARE(tekst::readLines(home->filePath(QStringLiteral("talk_word.txt"))).mid(6),
                 (QStringList{"\tbeurt 1", "\tbeurt 2", "\tbeurt 3"}));
    }

    void findAndReplaceCancelledChangesNothing_data() {
        QTest::addColumn<bool>("beantwoord"); // false: closed without a button
        QTest::newRow("Cancel") << true;
        QTest::newRow("closed") << false;
    }
    void findAndReplaceCancelledChangesNothing() {
        QFETCH(bool, beantwoord);
        Editor e;
        open(e, turnsVan({"the colour red"}));
        zetCaret(e, 4, 6);
        if (beantwoord)
            e.zoekVervang->antwoorden.append({QStringLiteral("colour"), QStringLiteral("x"), false});
        e->miZoekVervang->trigger();
        QCOMPARE(e.zoekVervang->getoond[0].zoek, QStringLiteral("colour"));
        QCOMPARE(e.zoekVervang->getoond[0].vervang, QStringLiteral("colour"));
        QCOMPARE(e.zoekVervang->getoond[0].focus, QStringLiteral("edVervang"));
        QCOMPARE(transcriptie(e, 0), QStringLiteral("the colour red"));
        QCOMPARE(e->laSenR->text(), QString());
        QCOMPARE(caret(e), 10);
        QVERIFY(!e->isModified);
    }

    // The steps run only after Yes; the memo is stored first, turnNum is kept in range and shown again.
    void restructure() {
        Editor e;
        open(e, turnsVan({"hello", "", "so [SP_2 - Ann] yes", "more", "end"}), 4);
        const QStringList sprekers{"A", "B", "A", "A", "B"};
        for (int i = 0; i < sprekers.size(); ++i)
            turn(e, i).Set_SpeakerId(sprekers[i]);
        e->deCXMLfile->lijstSprekers.Add(QStringLiteral("[SP_2 - Ann]"));
        e->meTranscriptie->setPlainText(QStringLiteral("the end"));

        e.dialogs->confirmAnswers << false;
        e->miRestructure->trigger();
        QCOMPARE(aantal(e), 5);
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("the end"));
        QVERIFY(!e->isModified);

        e.dialogs->confirmAnswers << true;
        e->miRestructure->trigger();
        QCOMPARE(
            e.dialogs->questions.constLast(),
            QStringLiteral("Are you sure to take the following steps: Remove empty turns, Make a turn per "
                           "speaker and Combine all turns with the same speaker?"));
        QCOMPARE(transcripties(e), (QStringList{"hello so", "yes", "more", "the end"}));
        QCOMPARE(e->laNofT->text(), QStringLiteral("Number of turns from: 5 to 4"));
        QCOMPARE(e->deCXMLfile->turnNum, 3);
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("the end"));
        QVERIFY(e->isModified);
        QVERIFY(e.dialogs->unexpected.isEmpty());
    }

    void singleRestructuringSteps_data() {
        QTest::addColumn<QString>("stap");
        QTest::addColumn<QStringList>("voor");
        QTest::addColumn<QStringList>("na");
        QTest::addColumn<int>("huidig"); // turnNum after, the typed turn being the last one
        QTest::addColumn<bool>("gewijzigd");
        QTest::newRow("delete empty turns") << "miDeleteEmptyTurns" << QStringList{"a", "", "c", "d"}
                                            << QStringList{"a", "c", "typed"} << 2 << true;
        QTest::newRow("no empty turn")
            << "miDeleteEmptyTurns" << QStringList{"a", "b"} << QStringList{"a", "typed"} << 1 << false;
        QTest::newRow("glue same speakers")
            << "miGlueSameSpeakers" << QStringList{"a", "b", "c"} << QStringList{"a b typed"} << 0 << true;
        // The turn takes its tag's speaker: as many turns as before, yet a changed document.
        QTest::newRow("make a turn/speaker at the tag a text begins with")
            << "miMakeTurnPerSpeaker" << QStringList{"[SP_2 - Ann] a", "b"} << QStringList{"a", "typed"} << 1
            << true;
    }
    void singleRestructuringSteps() {
        QFETCH(QString, stap);
        QFETCH(QStringList, voor);
        QFETCH(QStringList, na);
        Editor e;
        open(e, turnsVan(voor), int(voor.size() - 1));
        for (int i = 0; i < aantal(e); ++i)
            turn(e, i).Set_SpeakerId(QStringLiteral("A"));
        e->deCXMLfile->lijstSprekers.Add(QStringLiteral("[SP_2 - Ann]"));
        e->meTranscriptie->setPlainText(QStringLiteral("typed"));
        e->findChild<QAction*>(stap)->trigger();
        QCOMPARE(transcripties(e), na);
        QTEST(e->deCXMLfile->turnNum, "huidig");
        QCOMPARE(e->meTranscriptie->toPlainText(), na.constLast());
        QTEST(e->isModified, "gewijzigd");
        QCOMPARE(e->laNofT->text(), QStringLiteral("Number of turns is: %1").arg(voor.size())); // left
    }

    // With a medium loaded the turn is shown again but not played; the turn count label says what the
    // command reports (the single steps report nothing).
    void restructuringDoesNotPlay_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("label");
        QTest::newRow("restructure") << "miRestructure"
                                     << "Number of turns from: 3 to 1";
        QTest::newRow("delete empty turns") << "miDeleteEmptyTurns"
                                            << "Number of turns is: 3";
        QTest::newRow("make a turn/speaker") << "miMakeTurnPerSpeaker"
                                             << "Number of turns is: 3";
        QTest::newRow("glue same speakers") << "miGlueSameSpeakers"
                                            << "Number of turns is: 3";
    }
    void restructuringDoesNotPlay() {
        QFETCH(QString, item);
        QFETCH(QString, label);
        Editor e;
        const QString wav = home->filePath(QStringLiteral("talk.wav"));
        tekst::writeFile(wav, QByteArray());
        e.player->media.insert(wav, {60000LL * 10000, {}});
        open(e, turnsVan({"a", "", "c"}), 2);
        QVERIFY(e->audioGeladen);
        e->btPlayStopClick(); // stopped
        e.player->calls.clear();
        e->meTranscriptie->setPlainText(QStringLiteral("typed"));
        e.dialogs->confirmAnswers << true;
        e->findChild<QAction*>(item)->trigger();
        QCOMPARE(e.player->state(), MediaPlayer::State::Stopped);
        QCOMPARE(e.player->calls, QStringList());
        QCOMPARE(e->meTranscriptie->toPlainText(), transcriptie(e, e->deCXMLfile->turnNum));
        QCOMPARE(e->laTurnNum->text(), QString::number(e->deCXMLfile->turnNum + 1));
        QCOMPARE(e->laNofT->text(), label);
    }

    void glueTurns_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("huidig");
        QTest::addColumn<QStringList>("na");
        QTest::addColumn<int>("getoond");
        QTest::newRow("next") << "miGlueNext" << 0 << QStringList{"typed turn 2", "turn 3"} << 0;
        QTest::newRow("prev") << "miGluePrev" << 2 << QStringList{"turn 1", "turn 2 typed"} << 1;
        QTest::newRow("next on the last")
            << "miGlueNext" << 2 << QStringList{"turn 1", "turn 2", "typed"} << 2;
        QTest::newRow("prev on the first")
            << "miGluePrev" << 0 << QStringList{"typed", "turn 2", "turn 3"} << 0;
    }
    // The unsaved edit of the shown turn is kept in the glued turn.
    void glueTurns() {
        QFETCH(QString, item);
        QFETCH(int, huidig);
        QFETCH(QStringList, na);
        QFETCH(int, getoond);
        Editor e;
        open(e, eenvoudigeTurns(3), huidig);
        e->meTranscriptie->setPlainText(QStringLiteral("typed"));
        e->findChild<QAction*>(item)->trigger();
        QCOMPARE(transcripties(e), na);
        QCOMPARE(e->deCXMLfile->turnNum, getoond);
        QCOMPARE(e->meTranscriptie->toPlainText(), na[getoond]);
        QCOMPARE(e->laTurnNum->text(), QString::number(getoond + 1));
        QCOMPARE(e->isModified, na.size() != 3);
    }

    // A step that fails halfway on a turn whose time cannot be read has already removed turns, or moved
    // turnNum back: the memo then shows turn turnNum, so the next store cannot write the memo over
    // another turn, and the removal marks the document modified.
    void failedStepShowsTheTurnAgain_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("voor");
        QTest::addColumn<int>("huidig");
        QTest::addColumn<int>("onleesbaar"); // the turn whose end time cannot be read
        QTest::addColumn<QStringList>("na");
        QTest::addColumn<int>("getoond");
        QTest::newRow("delete empty turns") << "miDeleteEmptyTurns" << QStringList{"", "", "b", "c", "", "d"}
                                            << 3 << 4 << QStringList{"b", "c", "", "d"} << 3;
        QTest::newRow("glue with the previous turn")
            << "miGluePrev" << QStringList{"a", "b", "c"} << 2 << 2 << QStringList{"a", "b", "c"} << 1;
    }
    void failedStepShowsTheTurnAgain() {
        QFETCH(QString, item);
        QFETCH(QStringList, voor);
        QFETCH(int, huidig);
        QFETCH(int, onleesbaar);
        QFETCH(QStringList, na);
        QFETCH(int, getoond);
        Editor e;
        open(e, turnsVan(voor), huidig);
        turn(e, onleesbaar).setAttributeText("endTime", QStringLiteral("x"));
        e->findChild<QAction*>(item)->trigger();
        QCOMPARE(e.dialogs->messages.size(), 1);
        QCOMPARE(transcripties(e), na);
        QCOMPARE(e->deCXMLfile->turnNum, getoond);
        QCOMPARE(e->meTranscriptie->toPlainText(), na[getoond]);
        QCOMPARE(e->isModified, na.size() != voor.size());
        e->bewaarTurn();
        QCOMPARE(transcripties(e), na);
    }

    // Two handlers that no menu item or control runs; calling them changes nothing.
    void unboundHandlersDoNothing() {
        Editor e;
        open(e, eenvoudigeTurns(3), 1);
        e->meTranscriptie->setPlainText(QStringLiteral("typed"));
        e->miGlueBothClick();
        e->imSprekerClick();
        QCOMPARE(transcripties(e), (QStringList{"turn 1", "turn 2", "turn 3"}));
        QCOMPARE(e->deCXMLfile->turnNum, 1);
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("typed"));
        QVERIFY(!e->isModified);
    }

    // Turns that begin with a speaker marker, split and glued, then shown and stored or saved: every word
    // once, with its own time and the speaker its marker gave it, and each turn's word elements reading
    // its text.
    void restructuringShowsEveryWordOnce_data() {
        QTest::addColumn<QString>("stap");
        QTest::addColumn<bool>("langs"); // every turn shown once before the save
        QTest::addColumn<int>("turns");
        QTest::newRow("restructure, then next") << "miRestructure" << true << 2;
        QTest::newRow("restructure, then save") << "miRestructure" << false << 2;
        QTest::newRow("make a turn/speaker, then next") << "miMakeTurnPerSpeaker" << true << 3;
        QTest::newRow("make a turn/speaker, then save") << "miMakeTurnPerSpeaker" << false << 3;
    }
    void restructuringShowsEveryWordOnce() {
        QFETCH(QString, stap);
        QFETCH(bool, langs);
        QFETCH(int, turns);
        const QString pad = schrijfAnnEnBob(
            home->filePath(QStringLiteral("talk.xml")),
            {{{"a", "b", "c", "d"}, "[SP_1 - Ann] a b\n[SP_2 - Bob] c d"}, {{"e", "f"}, "[SP_2 - Bob] e f"}});
        Editor e;
        e.open(pad);
        e.dialogs->confirmAnswers << true;
        e->findChild<QAction*>(stap)->trigger();
        QCOMPARE(aantal(e), turns);
        if (langs)
            for (int t = 0; t < turns; ++t)
                e->btNext->click();
        e->miSaveXML->trigger();
        const IXMLDialogue opgeslagen = Loadconversation(pad).Get_Dialogue();
        QCOMPARE(
            woordenMetSprekers(opgeslagen),
            (QStringList{"a 0-90 SP_1 - Ann", "b 100-190 SP_1 - Ann", "c 200-290 SP_2 - Bob",
                         "d 300-390 SP_2 - Bob", "e 10000-10090 SP_2 - Bob", "f 10100-10190 SP_2 - Bob"}));
        QCOMPARE(tekstWoorden(opgeslagen), (QStringList{"a", "b", "c", "d", "e", "f"}));
        for (int t = 0; t < opgeslagen.GetCount(); ++t)
            QVERIFY(e->deCXMLfile->woordenKloppen(t));
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // A diarised import whose speakers are named and saved begins every turn with a marker: restructured,
    // every turn shown once and saved, it holds its words once each, in order, with their times.
    void restructuringANamedImport() {
        const QString json = home->filePath(QStringLiteral("talk.json"));
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/app/json/whisperx_three.json"), json));
        Editor e;
        e.importeerMetNamen(json, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        const QStringList voor = woordenMetSprekers(e->deCXMLfile->deDialoog);
        QCOMPARE(voor.size(), 17);
        e.dialogs->confirmAnswers << true;
        e->miRestructure->trigger();
        for (int t = 0; t < aantal(e); ++t)
            e->btNext->click();
        e->miSaveXML->trigger();
        const IXMLDialogue opgeslagen = Loadconversation(e->fnXML).Get_Dialogue();
        QCOMPARE(woordenMetSprekers(opgeslagen), voor);
        QStringList teksten;
        for (const QString& w : voor)
            teksten << w.left(w.indexOf(u' '));
        QCOMPARE(tekstWoorden(opgeslagen), teksten);
        const QByteArray eerste = tekst::readFile(e->fnXML);
        e->miSaveXML->trigger(); // saving again changes nothing
        QCOMPARE(tekst::readFile(e->fnXML), eerste);
        QVERIFY(e.dialogs->messages.isEmpty() && e.dialogs->unexpected.isEmpty());
    }

    // Ann's word at the start of a turn and Bob's nine seconds later: split, each piece runs over its own
    // words, not over a share of the turn by the length of its text.
    void splitPiecesRunOverTheirWords_data() {
        QTest::addColumn<QString>("stap");
        QTest::newRow("make a turn/speaker") << "miMakeTurnPerSpeaker";
        QTest::newRow("restructure") << "miRestructure";
    }
    void splitPiecesRunOverTheirWords() {
        QFETCH(QString, stap);
        const QString pad = schrijfPauzeVoorBob(home->filePath(QStringLiteral("talk.xml")));
        Editor e;
        e.open(pad);
        e.dialogs->confirmAnswers << true;
        e->findChild<QAction*>(stap)->trigger();
        e->miSaveXML->trigger();
        const IXMLDialogue opgeslagen = Loadconversation(pad).Get_Dialogue();
        QCOMPARE(opgeslagen.GetCount(), 2);
        QList<int> tijden;
        for (int t = 0; t < 2; ++t)
            tijden << opgeslagen.Get_Turn(t).Get_StartTime() << opgeslagen.Get_Turn(t).Get_EndTime();
        QCOMPARE(tijden, (QList<int>{0, 90, 9000, 9790}));
        QCOMPARE(woordenMetSprekers(opgeslagen.Get_Turn(1).Get_Transcription().Get_Word()).constFirst(),
                 QStringLiteral("b 9000-9090 SP_2 - Bob"));
        QVERIFY(e.dialogs->messages.isEmpty() && e.dialogs->unexpected.isEmpty());
    }

    // One speaker is one speaker whether a turn holds its label or its tag (as documents saved earlier
    // may): restructured, Bob's piece split off at his marker glues with his next turn, and the SRT and
    // WebVTT exports name the speakers without brackets. Ann says a b, Bob c d and e f.
    void oneSpeakerWhetherLabelOrTag_data() {
        QTest::addColumn<QStringList>("sprekers");
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<QStringList>("na");       // the speakers after
        QTest::addColumn<QString>("tijdenVanBob"); // his words' times as saved
        QTest::newRow("a piece split off at a marker")
            << QStringList{"SP_1 - Ann", "SP_2 - Bob"} << QStringList{"a b [SP_2 - Bob] c d", "e f"}
            << QStringList{"SP_1 - Ann", "SP_2 - Bob"} << "c 200-290 d 300-390 e 10000-10090 f 10100-10190";
        QTest::newRow("a tag saved earlier, then the label")
            << QStringList{"SP_1 - Ann", "[SP_2 - Bob]", "SP_2 - Bob"} << QStringList{"a b", "c d", "e f"}
            << QStringList{"SP_1 - Ann", "[SP_2 - Bob]"}
            << "c 10000-10090 d 10100-10190 e 20000-20090 f 20100-20190";
        QTest::newRow("the label, then a tag saved earlier")
            << QStringList{"SP_1 - Ann", "SP_2 - Bob", "[SP_2 - Bob]"} << QStringList{"a b", "c d", "e f"}
            << QStringList{"SP_1 - Ann", "SP_2 - Bob"}
            << "c 10000-10090 d 10100-10190 e 20000-20090 f 20100-20190";
    }
    void oneSpeakerWhetherLabelOrTag() {
        QFETCH(QStringList, sprekers);
        QFETCH(QStringList, teksten);
        QFETCH(QStringList, na);
        QFETCH(QString, tijdenVanBob);
        const QString pad = home->filePath(QStringLiteral("talk.xml"));
        QList<WoordTurn> turns;
        for (const QString& t : teksten) {
            QStringList woorden;
            for (const TTekstWoord& w : woordenVanTekst(t))
                woorden << w.tekst;
            turns.append({woorden, t});
        }
        schrijfAnnEnBob(pad, turns);
        TCXMLfile doc;
        doc.leesCXMLfile(pad);
        for (int i = 0; i < sprekers.size(); ++i)
            doc.deDialoog.Get_Turn(i).Set_SpeakerId(sprekers[i]);
        doc.schrijfCXMLfile(pad);
        Editor e;
        e.open(pad);
        e.dialogs->confirmAnswers << true;
        e->miRestructure->trigger();
        e->miSaveXML->trigger();
        const IXMLDialogue opgeslagen = Loadconversation(pad).Get_Dialogue();
        QStringList ids, uitingen;
        for (int t = 0; t < opgeslagen.GetCount(); ++t) {
            ids << opgeslagen.Get_Turn(t).Get_SpeakerId();
            uitingen << opgeslagen.Get_Turn(t).Get_Transcription().Get_Utterance();
        }
        QCOMPARE(ids, na);
        QCOMPARE(uitingen, (QStringList{"a b", "c d e f"}));
        QCOMPARE(transcriptieTijden(opgeslagen.Get_Turn(1)).join(u' '), tijdenVanBob);
        e->cbShowSpeakers->setChecked(true);
        e.dialogs->saveAnswers << home->filePath(QStringLiteral("talk.srt"));
        e->miExportSRT->trigger();
        QVERIFY(!tekst::readText(home->filePath(QStringLiteral("talk.srt"))).contains(u']'));
        QCOMPARE(tekst::readLines(home->filePath(QStringLiteral("talk.vtt"))).filter(QStringLiteral("<v ")),
                 (QStringList{"<v Ann> a b", "<v Bob> c d e f"}));
        QVERIFY(e.dialogs->messages.isEmpty() && e.dialogs->unexpected.isEmpty());
    }

    // Two turns of one speaker whose join would make "[b c]" a marker, so that b and c were words no
    // more: glue with next or previous is refused with a message, the turn still shown and nothing
    // modified; glueing the speaker's turns and Restructure leave them apart with a line in the log. Saved,
    // both turns are as they were, every word with its time and none under a marker.
    void glueMakesNoMarkerOfStrayBrackets_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("huidig");
        QTest::addColumn<bool>("geweigerd"); // the command says so, else the log
        QTest::newRow("glue with next") << "miGlueNext" << 0 << true;
        QTest::newRow("glue with prev") << "miGluePrev" << 1 << true;
        QTest::newRow("glue turns with same speaker") << "miGlueSameSpeakers" << 0 << false;
        QTest::newRow("restructure") << "miRestructure" << 0 << false;
    }
    void glueMakesNoMarkerOfStrayBrackets() {
        QFETCH(QString, item);
        QFETCH(int, huidig);
        QFETCH(bool, geweigerd);
        const QString pad =
            schrijfAnnEnBob(home->filePath(QStringLiteral("talk.xml")),
                            {{{"a", "[b"}, "a\n[b", "SP_1 - Ann"}, {{"c]", "d"}, "c] d", "SP_1 - Ann"}});
        TCXMLfile doc;
        doc.leesCXMLfile(pad);
        doc.deDialoog.Get_Turn(1).Set_SpeakerId(doc.deDialoog.Get_Turn(0).Get_SpeakerId());
        doc.schrijfCXMLfile(pad);
        Editor e;
        e.open(pad);
        e->deCXMLfile->turnNum = huidig;
        e->toonTurn();
        e->miSaveXML->trigger();
        const QByteArray voor = tekst::readFile(pad);
        e.dialogs->confirmAnswers << true;
        e->findChild<QAction*>(item)->trigger();
        const QString melding =
            QStringLiteral("Turns 1 and 2 were not glued: the \"[\" in the one and the \"]\" "
                           "in the other would make their words a speaker marker.");
        QCOMPARE(e.dialogs->messages, geweigerd ? QStringList{melding} : QStringList());
        QCOMPARE(e->meComments->toPlainText().contains(melding), !geweigerd);
        QCOMPARE(transcripties(e), (QStringList{"a\n[b", "c] d"}));
        QCOMPARE(e->deCXMLfile->turnNum, huidig);
        QCOMPARE(e->laTurnNum->text(), QString::number(huidig + 1));
        QCOMPARE(e->meTranscriptie->toPlainText(), transcriptie(e, huidig));
        QVERIFY(!e->isModified);
        e->miSaveXML->trigger();
        QCOMPARE(tekst::readFile(pad), voor);
        const IXMLDialogue opgeslagen = Loadconversation(pad).Get_Dialogue();
        QCOMPARE(woordenMetSprekers(opgeslagen),
                 (QStringList{"a 0-90 SP_1 - Ann", "[b 100-190 SP_1 - Ann", "c] 10000-10090 SP_1 - Ann",
                              "d 10100-10190 SP_1 - Ann"}));
        QCOMPARE(tekstWoorden(opgeslagen), (QStringList{"a", "[b", "c]", "d"}));
        QVERIFY(e.dialogs->unexpected.isEmpty());
    }

    // Real recognisers' files, diarised: imported, the speakers named, restructured and saved, every turn
    // holds the times of its words and no turn begins before the one before it ends.
    void restructuredDiarisedImportHoldsItsWords() {
        const QStringList bronnen = gesprekkenUitCorpus();
        if (bronnen.isEmpty()) QSKIP("the corpus is absent, or no recogniser file of it has three segments");
        for (const QString& bron : bronnen) {
            const QString pad = home->filePath(QFileInfo(bron).fileName());
            tekst::writeFile(pad, metSprekers(tekst::readFile(bron)));
            Editor e;
            e.importeerMetNamen(pad, {QStringLiteral("Ann"), QStringLiteral("Bob")});
            const int voor = aantal(e);
            e.dialogs->confirmAnswers << true;
            e->miRestructure->trigger();
            QVERIFY2(aantal(e) > voor, qPrintable(bron)); // the turns were split
            e->miSaveXML->trigger();
            const IXMLDialogue opgeslagen = Loadconversation(e->fnXML).Get_Dialogue();
            std::int64_t vorigEind = 0;
            for (int t = 0; t < opgeslagen.GetCount(); ++t) {
                const IXMLTurn turn = opgeslagen.Get_Turn(t);
                const std::int64_t start = turn.Get_StartTime(), eind = turn.Get_EndTime();
                const QString waar =
                    QStringLiteral("%1, turn %2 (%3-%4)").arg(bron).arg(t).arg(start).arg(eind);
                QVERIFY2(start >= vorigEind && eind >= start, qPrintable(waar));
                vorigEind = eind;
                const IXMLWordList woorden = turn.Get_Transcription().Get_Word();
                for (int k = 0; k < woorden.GetCount(); ++k) {
                    const IXMLWord w = woorden.Get_Item(k);
                    if (w.Get_StartMs() == 0 && w.Get_EndMs() == 0) continue;
                    QVERIFY2(w.Get_StartMs() >= start && w.Get_EndMs() <= eind,
                             qPrintable(waar + QStringLiteral(": %1 %2-%3")
                                                   .arg(w.Get_Text())
                                                   .arg(w.Get_StartMs())
                                                   .arg(w.Get_EndMs())));
                }
            }
            QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        }
    }

    // Real recognisers' files, diarised with the first word of each segment placed with no speaker,
    // imported, the speakers named, restructured and exported as subtitles with their speakers: every
    // turn's speaker is a label, no two neighbouring turns share one, and no voice tag holds a bracket.
    void restructuredDiarisedImportNamesEachSpeakerOnce() {
        const QStringList bronnen = gesprekkenUitCorpus();
        if (bronnen.isEmpty()) QSKIP("the corpus is absent, or no recogniser file of it has three segments");
        const QRegularExpression stem(QStringLiteral("<v ([^>]*)>"));
        for (const QString& bron : bronnen) {
            const QString pad = home->filePath(QFileInfo(bron).fileName());
            tekst::writeFile(pad, metSprekers(tekst::readFile(bron), true));
            Editor e;
            e.importeerMetNamen(pad, {QStringLiteral("Ann"), QStringLiteral("Bob")});
            e.dialogs->confirmAnswers << true;
            e->miRestructure->trigger();
            for (int t = 0; t < aantal(e); ++t) {
                const QString id = turn(e, t).Get_SpeakerId();
                const QString waar = QStringLiteral("%1, turn %2: %3").arg(bron).arg(t).arg(id);
                QVERIFY2(t == 0 || !zelfdeSpreker(id, turn(e, t - 1).Get_SpeakerId()), qPrintable(waar));
                QVERIFY2(!id.contains(u'[') && !id.contains(u']'), qPrintable(waar));
            }
            e->cbShowSpeakers->setChecked(true);
            e.dialogs->saveAnswers << tekst::changeFileExt(pad, QStringLiteral(".srt"));
            e->miExportSRT->trigger();
            for (const char* ext : {".srt", ".vtt"}) {
                const QString inhoud = tekst::readText(tekst::changeFileExt(pad, QLatin1String(ext)));
                QVERIFY2(inhoud.contains(QLatin1String("<v Ann>")), qPrintable(bron));
                for (const QRegularExpressionMatch& m : stem.globalMatch(inhoud))
                    QVERIFY2(!m.captured(1).contains(u'[') && !m.captured(1).contains(u']'),
                             qPrintable(bron + QStringLiteral(": ") + m.captured()));
            }
            QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        }
    }

    // The sentence command with the caret in or right after a speaker marker: the marker stays whole, the
    // word before it ends the sentence and the word after it begins the next one. Saved, every word keeps
    // the speaker its marker gives it and none is punctuation alone.
    void makeASentenceAtAMarker_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("zin");
        QTest::addColumn<QStringList>("woorden"); // "text speaker" as saved
        const QString tweeRegels = QStringLiteral("[SP_1 - Ann] a b\n[SP_2 - Bob] c d");
        const QString gesplitst = QStringLiteral("[SP_1 - Ann] a b.\n[SP_2 - Bob] C d");
        const QStringList woorden{"a SP_1 - Ann", "b. SP_1 - Ann", "C SP_2 - Bob", "d SP_2 - Bob"};
        const QStringList eersteHoofdletter{"A SP_1 - Ann", "b SP_1 - Ann", "c SP_2 - Bob", "d SP_2 - Bob"};
        const QString eerste = QStringLiteral("[SP_1 - Ann] A b\n[SP_2 - Bob] c d");
        QTest::newRow("inside the first marker") << tweeRegels << 5 << eerste << eersteHoofdletter;
        QTest::newRow("before the first marker") << tweeRegels << 0 << eerste << eersteHoofdletter;
        QTest::newRow("after the first marker") << tweeRegels << 13 << eerste << eersteHoofdletter;
        QTest::newRow("after [SP_2") << tweeRegels << 22 << gesplitst << woorden;
        QTest::newRow("after [SP_2 - B") << tweeRegels << 26 << gesplitst << woorden;
        QTest::newRow("right after the marker") << tweeRegels << 29 << gesplitst << woorden;
        QTest::newRow("before the word after the marker") << tweeRegels << 30 << gesplitst << woorden;
        QTest::newRow("marker on the line of the words")
            << "[SP_1 - Ann] a b [SP_2 - Bob] c d" << 20 << "[SP_1 - Ann] a b.\n [SP_2 - Bob] C d" << woorden;
        QTest::newRow("the word before ends a sentence already")
            << "[SP_1 - Ann] a b?\n[SP_2 - Bob] c d" << 24 << "[SP_1 - Ann] a b?\n[SP_2 - Bob] C d"
            << QStringList{"a SP_1 - Ann", "b? SP_1 - Ann", "C SP_2 - Bob", "d SP_2 - Bob"};
        QTest::newRow("a long word after the marker")
            << "[SP_1 - Ann] a b\n[SP_2 - Bob] cdefghij" << 34 << "[SP_1 - Ann] a b.\n[SP_2 - Bob] Cdefghij"
            << QStringList{"a SP_1 - Ann", "b. SP_1 - Ann", "Cdefghij SP_2 - Bob"};
    }
    void makeASentenceAtAMarker() {
        QFETCH(QString, memo);
        QFETCH(int, caret);
        QFETCH(QString, zin);
        QFETCH(QStringList, woorden);
        const QString pad =
            schrijfAnnEnBob(home->filePath(QStringLiteral("talk.xml")), {{{"a", "b", "c", "d"}, "a b c d"}});
        Editor e;
        e.open(pad);
        e->meTranscriptie->setPlainText(memo);
        zetCaret(e, caret);
        QTest::keyClick(e->meTranscriptie, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(e->meTranscriptie->toPlainText(), zin);
        QCOMPARE(logRegels(e).mid(logRegels(e).size() - 5, 1),
                 QStringList{QStringLiteral("[TURN: 0] Rij woorden gesplitst in een zin.")});
        e->miSaveXML->trigger();
        const IXMLDialogue opgeslagen = Loadconversation(pad).Get_Dialogue();
        QStringList bewaard;
        for (const QString& w : woordenMetSprekers(opgeslagen))
            bewaard << w.left(w.indexOf(u' ')) + w.mid(w.indexOf(u' ', w.indexOf(u' ') + 1));
        QCOMPARE(bewaard, woorden);
        const QString uiting = opgeslagen.Get_Turn(0).Get_Transcription().Get_Utterance();
        QVERIFY2(uiting.contains(QLatin1String("[SP_1 - Ann]")) &&
                     uiting.contains(QLatin1String("[SP_2 - Bob]")),
                 qPrintable(uiting));
    }

    void glueNeedsTwoTurns() {
        Editor e;
        open(e, eenvoudigeTurns(2));
        QVERIFY(e->miGluePrev->isEnabled() && e->miGlueNext->isEnabled());
        e->miGlueNext->trigger();
        QCOMPARE(aantal(e), 1);
        QVERIFY(!e->miGluePrev->isEnabled() && !e->miGlueNext->isEnabled());
    }
};

QTEST_MAIN(mainVelmoraEditingTest)
#include "mainVelmora_editing_test.moc"
