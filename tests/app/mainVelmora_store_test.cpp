#include "mainVelmora.h"

#include "defTekst.h"
#include "editorTestSupport.h"
#include "wordLines.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

IXMLWordList transcriptieWoorden(const Editor& e, int i) {
    return turn(e, i).Get_Transcription().Get_Word();
}

// Gives turn 0 `n` transcription words with times 100·k .. 100·k + 50.
void geefWoorden(const Editor& e, int n) {
    const IXMLWordList woorden = transcriptieWoorden(e, 0);
    woorden.Clear();
    for (int k = 0; k < n; ++k) {
        const IXMLWord w = woorden.Add();
        w.Set_Nr(k);
        w.Set_StartMs(100 * k);
        w.Set_EndMs(100 * k + 50);
        w.Set_Text(QStringLiteral("old%1").arg(k));
    }
}

struct Woord {
    QString tekst;
    qint64 start, eind;
    int prob;
    QString spreker;
};

void voegToe(const IXMLWordList& lijst, const QList<Woord>& woorden) {
    for (int k = 0; k < woorden.size(); ++k) {
        const IXMLWord w = lijst.Add();
        w.Set_Nr(k + 1);
        w.Set_StartMs(woorden[k].start);
        w.Set_EndMs(woorden[k].eind);
        w.Set_Prob(woorden[k].prob);
        w.Set_Speaker(woorden[k].spreker);
        w.Set_Text(woorden[k].tekst);
    }
}

QString cel(const QTableWidget* grid, int rij, int kolom) {
    const QTableWidgetItem* item = grid->item(rij, kolom);
    return item ? item->text() : QString();
}

} // namespace

class mainVelmoraStoreTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

    // A shown document of one turn with this recognition; its transcription is whatever the test types.
    QString document(const QString& herkenning, int turns = 1) {
        QList<TurnTekst> t = eenvoudigeTurns(turns);
        t[0].herkenning = herkenning;
        return schrijfGesprek(home->filePath(QStringLiteral("talk.xml")), t);
    }

    // A turn of the words of `oud` (old word k from 100·k to 100·k + 90) and a turn after it: `tekst` is
    // typed into the first, stored by Next and saved; saving again writes the same bytes. The first
    // turn's words in the saved file.
    QStringList getyptEnBewaard(const QString& oud, const QString& tekst) {
        Editor e;
        e.open(schrijfGesprekMetWoorden(
            home->filePath(QStringLiteral("repeat.xml")),
            {{oud.split(u' '), oud}, {{QStringLiteral("next")}, QStringLiteral("next")}}));
        e->meTranscriptie->setPlainText(tekst);
        e->btNext->click();
        e->miSaveXML->trigger();
        const QByteArray bewaard = tekst::readFile(e->fnXML);
        e->miSaveXML->trigger();
        [&] {
            QCOMPARE(tekst::readFile(e->fnXML), bewaard);
            QVERIFY(e.dialogs->messages.isEmpty());
        }();
        return transcriptieTijden(Loadconversation(e->fnXML).Get_Dialogue().Get_Turn(0));
    }

    // Three turns whose corrected texts lost, gained and changed a word; each transcription word holds
    // the times, confidence and speaker of the recognised word it stands for.
    QString gecorrigeerd() {
        const QString pad = home->filePath(QStringLiteral("corrected.xml"));
        TCXMLfile doc;
        doc.maakCXMLfile(pad);
        const QString ann = QStringLiteral("SP_1 - Ann"), bob = QStringLiteral("SP_2 - Bob");
        const struct {
            QList<Woord> herkenning;
            QString tekst;
            QList<Woord> transcriptie;
        } turns[] = {
            {{{"we", 0, 100, 91, ann},
              {"uh", 100, 200, 40, ann},
              {"go", 200, 300, 92, ann},
              {"home", 300, 400, 93, ann}},
             "we go home",
             {{"we", 0, 100, 91, ann}, {"go", 200, 300, 92, ann}, {"home", 300, 400, 93, ann}}},
            {{{"see", 1000, 1100, 81, bob}, {"you", 1100, 1200, 82, bob}},
             "[SP_2 - Bob] see you soon",
             {{"see", 1000, 1100, 81, bob}, {"you", 1100, 1200, 82, bob}, {"soon", 1100, 1200, 82, bob}}},
            {{{"good", 2000, 2100, 71, ann}, {"night", 2100, 2200, 72, ann}},
             "good nite",
             {{"good", 2000, 2100, 71, ann}, {"nite", 2100, 2200, 72, ann}}},
        };
        for (const auto& t : turns) {
            doc.maakTurn();
            voegToe(doc.deTurn.Get_Recognition().Get_Word(), t.herkenning);
            voegToe(doc.deTurn.Get_Transcription().Get_Word(), t.transcriptie);
            QStringList herkend;
            for (const Woord& w : t.herkenning)
                herkend << w.tekst;
            doc.deTurn.Get_Recognition().Set_Utterance(herkend.join(u' '));
            doc.deTurn.Get_Transcription().Set_Utterance(t.tekst);
        }
        doc.schrijfCXMLfile(pad);
        return pad;
    }

private Q_SLOTS:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toUtf8());
    }

    // Saving aligns the turns and leaves gap words; browsing and saving again with nothing typed, and
    // reopening and saving, keep every word's times, confidence and speaker: the file stays the same.
    void saveBrowseSaveKeepsTheFile() {
        const QString pad = gecorrigeerd();
        Editor e;
        e.open(pad);
        QVERIFY(e->cbNeedleman->isChecked() && e->cbRepairSpeakers->isChecked());
        e->miSaveXML->trigger();
        const QByteArray eerste = tekst::readFile(pad);
        const QString ann = QStringLiteral("SP_1 - Ann");
        QCOMPARE(wordLines(transcriptieWoorden(e, 0)),
                 (QStringList{"we 0-100 91 " + ann, "- 0-0 100 " + ann, "go 200-300 92 " + ann,
                              "home 300-400 93 " + ann}));
        const IXMLWordList herkend = turn(e, 1).Get_Recognition().Get_Word();
        QVERIFY(TCXMLfile::isGatwoord(herkend.Get_Item(herkend.GetCount() - 1))); // faces "soon"

        e->btNext->click(); // leaving a turn stores it: its words stay as the save wrote them
        QCOMPARE(wordLines(transcriptieWoorden(e, 0))[2], "go 200-300 92 " + ann);
        QCOMPARE(transcriptieWoorden(e, 1).Get_Item(2).Get_Speaker(), QStringLiteral("SP_2 - Bob"));
        for (const auto& stap : {&TformVelmora::btNextClick, &TformVelmora::btPrevClick,
                                 &TformVelmora::btPrevClick, &TformVelmora::miSaveXMLClick}) {
            (e.form.get()->*stap)();
            QCOMPARE(wordLines(transcriptieWoorden(e, 0))[2], "go 200-300 92 " + ann);
        }
        QCOMPARE(tekst::readFile(pad), eerste);
        e->btNext->click();
        e->miSaveXML->trigger();
        QCOMPARE(tekst::readFile(pad), eerste);
        e.open(pad);
        e->miSaveXML->trigger();
        QCOMPARE(tekst::readFile(pad), eerste);
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // Typing after a save: the gap words of the alignment stand for no word of the text, so the text's
    // words are fitted to the others, which keep the speakers the save gave them.
    void typingAfterASaveLeavesTheGapWordsOut() {
        Editor e;
        e.open(gecorrigeerd());
        e->miSaveXML->trigger();
        e->meTranscriptie->setPlainText(QStringLiteral("we go home now"));
        e->bewaarTurn();
        const QString ann = QStringLiteral(" SP_1 - Ann");
        QCOMPARE(
            wordLines(transcriptieWoorden(e, 0)),
            (QStringList{"we 0-100 91" + ann, "go 200-300 92" + ann, "home 300-400 93" + ann, "now 0-0 0 "}));
    }

    // Typed, deleted and changed words move no other word's times, in the shown turn and in the saved file;
    // a word typed anywhere gets no time of its own. A corrected word keeps the time of the word it is
    // most like, and words joined into one span their times.
    void editsMoveNoOtherTimes_data() {
        QTest::addColumn<QStringList>("herkend");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("woorden");
        const QStringList zin{"we", "go", "home", "now"};
        QTest::newRow("a word typed")
            << zin << "we really go home now"
            << QStringList{"we 0-90", "really 0-0", "go 100-190", "home 200-290", "now 300-390"};
        QTest::newRow("a word typed first")
            << zin << "so we go home now"
            << QStringList{"so 0-0", "we 0-90", "go 100-190", "home 200-290", "now 300-390"};
        QTest::newRow("a word deleted")
            << zin << "we home now" << QStringList{"we 0-90", "home 200-290", "now 300-390"};
        QTest::newRow("a word changed")
            << zin << "we go House now" << QStringList{"we 0-90", "go 100-190", "House 200-290", "now 300-390"};
        // Of two words swapped one stays in place with its time; the other moved and is typed anew.
        QTest::newRow("two words swapped")
            << zin << "we home go now" << QStringList{"we 0-90", "home 200-290", "go 0-0", "now 300-390"};
        QTest::newRow("a correction beside a deletion")
            << QStringList{"I", "um", "their", "car"} << "I there car"
            << QStringList{"I 0-90", "there 200-290", "car 300-390"};
        QTest::newRow("a correction beside an insertion")
            << QStringList{"I", "their", "car"} << "I saw there car"
            << QStringList{"I 0-90", "saw 0-0", "there 100-190", "car 200-290"};
        QTest::newRow("two words joined")
            << QStringList{"we", "can", "not", "go"} << "we cannot go"
            << QStringList{"we 0-90", "cannot 100-290", "go 300-390"};
        // Saving tidies "Hello ..." into "Hello...", which takes the time of the "...".
        QTest::newRow("a word typed before a lone ...")
            << QStringList{"..."} << "Hello ..." << QStringList{"Hello... 0-90"};
    }
    void editsMoveNoOtherTimes() {
        QFETCH(QStringList, herkend);
        QFETCH(QString, memo);
        QFETCH(QStringList, woorden);
        const QString pad = schrijfGesprekMetWoorden(home->filePath(QStringLiteral("talk.xml")),
                                                     {{herkend, herkend.join(u' ')}});
        Editor e;
        e.open(pad);
        e->meTranscriptie->setPlainText(memo);
        e->miSaveXML->trigger();
        QCOMPARE(transcriptieTijden(turn(e, 0)), woorden);
        QCOMPARE(transcriptieTijden(Loadconversation(pad).Get_Dialogue().Get_Turn(0)), woorden);
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // A speaker marker the user adds, removes or moves governs the words after it up to the next one: the
    // saved words, the word transcript and the karaoke page change speaker where the text does, each word
    // keeps its time, and reopening and saving changes nothing.
    void markersGovernTheirWords_data() {
        QTest::addColumn<QStringList>("memos"); // typed and saved one after the other
        QTest::addColumn<QStringList>("sprekers");
        QTest::addColumn<QStringList>("transcript");
        const QString ann = QStringLiteral("SP_1 - Ann"), bob = QStringLiteral("SP_2 - Bob");
        const QString gesplitst = QStringLiteral("[SP_1 - Ann] a b\n[SP_2 - Bob] c d");
        QTest::newRow("added") << QStringList{gesplitst} << QStringList{ann, ann, bob, bob}
                               << QStringList{"Ann\t00:00:00,000", "\ta b", "Bob\t00:00:00,200", "\tc d"};
        QTest::newRow("removed") << QStringList{gesplitst, "[SP_1 - Ann] a b c d"}
                                 << QStringList{ann, ann, ann, ann}
                                 << QStringList{"Ann\t00:00:00,000", "\ta b c d"};
        QTest::newRow("moved") << QStringList{gesplitst, "[SP_1 - Ann] a b c\n[SP_2 - Bob] d"}
                               << QStringList{ann, ann, ann, bob}
                               << QStringList{"Ann\t00:00:00,000", "\ta b c", "Bob\t00:00:00,300", "\td"};
    }
    void markersGovernTheirWords() {
        QFETCH(QStringList, memos);
        QFETCH(QStringList, sprekers);
        QFETCH(QStringList, transcript);
        const QString pad = voegSprekersToe(
            schrijfGesprekMetWoorden(home->filePath(QStringLiteral("talk.xml")),
                                     {{{"a", "b", "c", "d"}, "[SP_1 - Ann] a b c d", "SP_1 - Ann"}}),
            {{"SP_1", "Ann", ""}, {"SP_2", "Bob", ""}});
        Editor e;
        e.open(pad);
        e->cbExpertmode->setChecked(true); // where the export menu is shown
        for (const QString& memo : memos) {
            e->meTranscriptie->setPlainText(memo);
            e->miSaveXML->trigger();
        }
        QStringList woorden;
        for (int k = 0; k < 4; ++k)
            woorden << QStringLiteral("%1 %2-%3 80 %4").arg(QChar(u'a' + k)).arg(100 * k).arg(100 * k + 90).arg(
                           sprekers[k]);
        const IXMLWordList opgeslagen = Loadconversation(pad).Get_Dialogue().Get_Turn(0).Get_Transcription().Get_Word();
        QStringList zonderGaten = wordLines(opgeslagen);
        zonderGaten.removeIf([](const QString& w) { return w.startsWith(QLatin1String("- ")); });
        QCOMPARE(zonderGaten, woorden);

        e.dialogs->saveAnswers << home->filePath(QStringLiteral("w.txt")) << home->filePath(QStringLiteral("p.html"));
        e->miExportWord->trigger();
        e->miExportHTML->trigger();
        const QStringList regels = tekst::readLines(home->filePath(QStringLiteral("w.txt")));
        QCOMPARE(regels.mid(regels.indexOf(QStringLiteral("Transcript")) + 1), transcript);
        QStringList koppen;
        for (const QString& regel : tekst::readLines(home->filePath(QStringLiteral("p.html"))))
            if (regel.trimmed().startsWith(QLatin1String("<h2>"))) koppen << regel.trimmed();
        QStringList verwacht;
        for (const QString& spreker : sprekers)
            if (verwacht.isEmpty() || verwacht.last() != "<h2>" + spreker + "</h2>") verwacht << "<h2>" + spreker + "</h2>";
        QCOMPARE(koppen, verwacht);

        const QByteArray bewaard = tekst::readFile(pad);
        e.open(pad);
        e->miSaveXML->trigger();
        QCOMPARE(tekst::readFile(pad), bewaard);
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // A marker deleted or moved a word to the right takes its label from the words it no longer governs:
    // they get the speaker of the word before them, the first word that of the turn (given by the turn
    // menu). Storing by Next, by Save and by "Store Transcription Utterance" save the same speakers, and
    // saving again writes the same bytes.
    void aMarkerTakesItsLabelAlong_data() {
        QTest::addColumn<QString>("turnSpreker");
        QTest::addColumn<QString>("tekst"); // its words fitted to it by a first save
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("opslag"); // 0: Next, 1: Save, 2: "Store Transcription Utterance"
        QTest::addColumn<QStringList>("sprekers");
        const QString ann = QStringLiteral("SP_1 - Ann"), bob = QStringLiteral("SP_2 - Bob");
        const QString gesplitst = QStringLiteral("a b\n[SP_2 - Bob] c d");
        const QString eerst = QStringLiteral("[SP_2 - Bob] a b c d");
        const struct {
            const char* naam;
            QString turnSpreker, tekst, memo;
            QStringList sprekers;
        } rijen[] = {
            {"deleted", ann, gesplitst, "a b c d", {ann, ann, ann, ann}},
            {"moved right", ann, gesplitst, "a b c\n[SP_2 - Bob] d", {ann, ann, ann, bob}},
            {"moved left", ann, gesplitst, "a\n[SP_2 - Bob] b c d", {ann, bob, bob, bob}},
            {"the first marker deleted", ann, eerst, "a b c d", {ann, ann, ann, ann}},
            {"Bob's own marker deleted in his turn", bob, eerst, "a b c d", {bob, bob, bob, bob}},
        };
        const char* opslagen[] = {"Next", "Save", "Store Transcription Utterance"};
        for (const auto& r : rijen)
            for (int o = 0; o < 3; ++o)
                QTest::addRow("%s, %s", r.naam, opslagen[o])
                    << r.turnSpreker << r.tekst << r.memo << o << r.sprekers;
    }
    void aMarkerTakesItsLabelAlong() {
        QFETCH(QString, turnSpreker);
        QFETCH(QString, tekst);
        QFETCH(QString, memo);
        QFETCH(int, opslag);
        QFETCH(QStringList, sprekers);
        const QString pad = schrijfAnnEnBob(home->filePath(QStringLiteral("talk.xml")),
                                            {{{"a", "b", "c", "d"}, tekst, "SP_1 - Ann"}, {{"x"}, "x"}});
        Editor e;
        e.open(pad);
        for (QAction* item : e->popMenuK->actions())
            if (item->text() == turnSpreker) item->trigger();
        QCOMPARE(turn(e, 0).Get_SpeakerId(), turnSpreker);
        e->miSaveXML->trigger();
        const auto opgeslagen = [&pad] {
            QStringList uit;
            const IXMLWordList w =
                Loadconversation(pad).Get_Dialogue().Get_Turn(0).Get_Transcription().Get_Word();
            for (int k = 0; k < w.GetCount(); ++k)
                if (!TCXMLfile::isGatwoord(w.Get_Item(k))) uit << w.Get_Item(k).Get_Speaker();
            return uit;
        };
        QCOMPARE(opgeslagen().mid(2), (QStringList{"SP_2 - Bob", "SP_2 - Bob"})); // c and d are Bob's

        e->meTranscriptie->setPlainText(memo);
        if (opslag == 0) e->btNext->click();
        if (opslag == 2) e->btStoreUt->click();
        e->miSaveXML->trigger();
        QCOMPARE(opgeslagen(), sprekers);
        const QByteArray bewaard = tekst::readFile(pad);
        e->miSaveXML->trigger();
        QCOMPARE(tekst::readFile(pad), bewaard);
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // On a real import without speakers a marker typed before the fourth word of the first turn and stored
    // gives the words after it its label; deleted again, or moved a word to the right, and saved, it leaves
    // no label on the words it no longer governs: they have no speaker, as before.
    void aMarkerTypedAndTakenOutOfAnImport_data() {
        QTest::addColumn<int>("voor"); // the words before the marker at last, or -1 for none
        QTest::newRow("deleted") << -1;
        QTest::newRow("moved a word right") << 4;
    }
    void aMarkerTypedAndTakenOutOfAnImport() {
        QFETCH(int, voor);
        const QString bron = QStringLiteral(VELMORA_CORPUS_DIR "/whisperx/pr1191_English_example.json");
        if (!QFileInfo::exists(bron)) QSKIP("the corpus is absent");
        const QString kopie = home->filePath(QStringLiteral("call.json"));
        QVERIFY(QFile::copy(bron, kopie));
        Editor e;
        e.dialogs->openAnswers << kopie;
        e->miImportJSON->trigger();
        const QStringList woorden = memoTekst(e->meTranscriptie).split(u' ');
        QVERIFY(woorden.size() > 5);
        const auto metMarker = [&woorden](int n) {
            return n < 0 ? woorden.join(u' ')
                         : woorden.mid(0, n).join(u' ') + QStringLiteral("\n[SP_2 - Bob] ") +
                               woorden.mid(n).join(u' ');
        };
        const auto sprekers = [](const IXMLTurn& t) {
            QStringList uit;
            const IXMLWordList w = t.Get_Transcription().Get_Word();
            for (int k = 0; k < w.GetCount(); ++k)
                if (!TCXMLfile::isGatwoord(w.Get_Item(k))) uit << w.Get_Item(k).lookAtAttribute("speaker");
            return uit;
        };
        const auto verwacht = [&woorden](int n) {
            QStringList uit;
            for (int k = 0; k < woorden.size(); ++k)
                uit << (n >= 0 && k >= n ? QStringLiteral("SP_2 - Bob") : QString());
            return uit;
        };
        e->meTranscriptie->setPlainText(metMarker(3));
        e->btNext->click();
        QCOMPARE(sprekers(turn(e, 0)), verwacht(3)); // "how", "are", "you," and the rest are Bob's
        e->btPrev->click();
        e->meTranscriptie->setPlainText(metMarker(voor));
        e->btNext->click();
        e->miSaveXML->trigger();
        QCOMPARE(sprekers(Loadconversation(e->fnXML).Get_Dialogue().Get_Turn(0)), verwacht(voor));
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // After a save the word grid shows the turn as showing it does: a row for each word of the longer
    // list, the recognised words beside the stored ones, the speaker where it changes. With the save
    // alignment, whose gap words stand in the list, and without.
    void theGridAfterASaveIsTheGridOfTheShownTurn() {
        for (const bool uitlijnen : {false, true}) {
            const QString pad = schrijfGesprekMetWoorden(
                home->filePath(QStringLiteral("talk.xml")),
                {{{"we", "go", "home", "now"}, "we go home now", "SP_1 - Ann"}, {{"x"}, "x"}});
            Editor e;
            e->cbDoeMoeilijk->click();
            e->cbNeedleman->setChecked(uitlijnen);
            e.open(pad);
            e->meTranscriptie->setPlainText(QStringLiteral("we home"));
            e->miSaveXML->trigger();
            const auto grid = [&e] {
                QStringList rijen;
                for (int r = 0; r < e->sgNeedleman->rowCount(); ++r) {
                    QStringList cellen;
                    for (int k = 0; k < e->sgNeedleman->columnCount(); ++k)
                        cellen << cel(e->sgNeedleman, r, k);
                    rijen << cellen.join(u'|');
                }
                return rijen;
            };
            const QStringList naOpslaan = grid();
            QCOMPARE(naOpslaan.size(), 4);
            for (int r = 0; r < 4; ++r) {
                QCOMPARE(cel(e->sgNeedleman, r, 1), (QStringList{"we", "go", "home", "now"})[r]);
                QCOMPARE(cel(e->sgNeedleman, r, 6), r == 0 ? QStringLiteral("SP_1 - Ann") : QString());
            }
            e->btNext->click();
            e->btPrev->click();
            QCOMPARE(naOpslaan, grid());
        }
    }

    // Saving tidies the text of every turn ("...and" becomes "... and", "wait ..." becomes "wait..."): the
    // words of turns never shown follow their texts by content, words joined into one span their times,
    // the pieces of a word split in two share its time, and showing those turns and saving again changes
    // nothing.
    void tidyingTurnsNotShownMovesNoTimes() {
        const QString pad = schrijfGesprekMetWoorden(home->filePath(QStringLiteral("talk.xml")),
                                                     {{{"hello"}, "hello"},
                                                      {{"...and", "so", "on"}, "...and so on"},
                                                      {{"wait", "...", "what"}, "wait ... what"}});
        Editor e;
        e.open(pad);
        e->miSaveXML->trigger();
        QCOMPARE(turn(e, 1).Get_Transcription().Get_Utterance(), QStringLiteral("... and so on"));
        QCOMPARE(transcriptieTijden(turn(e, 1)),
                 (QStringList{"... 10000-10090", "and 10000-10090", "so 10100-10190", "on 10200-10290"}));
        QCOMPARE(turn(e, 2).Get_Transcription().Get_Utterance(), QStringLiteral("wait... what"));
        QCOMPARE(transcriptieTijden(turn(e, 2)), (QStringList{"wait... 20000-20190", "what 20200-20290"}));
        const QByteArray eerste = tekst::readFile(pad);
        e->btNext->click();
        e->btNext->click();
        e->miSaveXML->trigger();
        QCOMPARE(tekst::readFile(pad), eerste);
        const QRegularExpression geschreven(QStringLiteral("^Kost: \\d+ \\(slH,slT\\) = \\(\\d+,\\d+\\)$"));
        for (const QString& regel : tekst::splitLines(e->meComments->toPlainText()))
            if (regel.startsWith(QLatin1String("Kost")))
                QVERIFY2(geschreven.match(regel).hasMatch(), qPrintable(regel));
    }

    // A text stored once is stored the same way ever after: save, save again, leave the turn and save,
    // reopen and save write the same bytes, each word keeps its time, and after a save the memo shows
    // the text as saved.
    void savingAgainChangesNothing_data() {
        QTest::addColumn<QStringList>("herkend");
        QTest::addColumn<QString>("tekst"); // as the document holds it
        QTest::addColumn<QString>("memo");  // what the user types, or nothing
        QTest::addColumn<QString>("bewaard");
        QTest::addColumn<QStringList>("woorden");
        QTest::newRow("an ellipsis tidied")
            << QStringList{"well", "I", "...", "think"} << "well I ... think" << ""
            << "well I... think" << QStringList{"well 0-90", "I... 100-290", "think 300-390"};
        QTest::newRow("an ellipsis typed")
            << QStringList{"well", "I", "think"} << "well I think" << "well I ... think"
            << "well I... think" << QStringList{"well 0-90", "I... 100-190", "think 200-290"};
        QTest::newRow("a glued marker")
            << QStringList{"a", "b", "c", "d"} << "[SP_1 - Ann] a b c d" << "[SP_1 - Ann] a b[SP_2 - Bob]c d"
            << "[SP_1 - Ann] a b[SP_2 - Bob]c d" << QStringList{"a 0-90", "b 100-190", "c 200-290", "d 300-390"};
        QTest::newRow("markers and line breaks typed")
            << QStringList{"a", "b", "c", "d"} << "a b c d" << "a\n[SP_2 - Bob] b\r\n\nc  [SP_1 - Ann]\td"
            << "a\n[SP_2 - Bob] b c\n[SP_1 - Ann] d"
            << QStringList{"a 0-90", "b 100-190", "c 200-290", "d 300-390"};
        QTest::newRow("a non-breaking space inside a word")
            << QStringList{"Anne\u00a0!", "oui"} << "Anne\u00a0! oui" << "" << "Anne\u00a0! oui"
            << QStringList{"Anne\u00a0! 0-90", "oui 100-190"};
        QTest::newRow("a byte-order mark before a marker")
            << QStringList{"a", "b"} << "a \ufeff[SP_2 - Bob] b" << "" << "a \ufeff[SP_2 - Bob] b"
            << QStringList{"a 0-90", QStringLiteral("\ufeff 0-0"), "b 100-190"}; // a leading mark kept
    }
    void savingAgainChangesNothing() {
        QFETCH(QStringList, herkend);
        QFETCH(QString, tekst);
        QFETCH(QString, memo);
        QFETCH(QString, bewaard);
        QFETCH(QStringList, woorden);
        // With the alignment and the speaker repair, and without: then the words are saved as the fit
        // leaves them, some without a speaker.
        for (const bool opties : {true, false}) {
            const QString pad = voegSprekersToe(
                schrijfGesprekMetWoorden(home->filePath(QStringLiteral("talk.xml")),
                                         {{herkend, tekst}, {{"next"}, "next"}}),
                {{"SP_1", "Ann", ""}, {"SP_2", "Bob", ""}});
            Editor e;
            e->cbNeedleman->setChecked(opties);
            e->cbRepairSpeakers->setChecked(opties);
            e.open(pad);
            if (!memo.isEmpty()) e->meTranscriptie->setPlainText(memo);
            e->miSaveXML->trigger();
            const QByteArray eerste = tekst::readFile(pad);
            QCOMPARE(memoTekst(e->meTranscriptie), bewaard);
            const IXMLTurn opgeslagen = Loadconversation(pad).Get_Dialogue().Get_Turn(0);
            QCOMPARE(opgeslagen.Get_Transcription().Get_Utterance(), bewaard);
            QCOMPARE(transcriptieTijden(opgeslagen), woorden);

            e->miSaveXML->trigger();
            QCOMPARE(tekst::readFile(pad), eerste);
            e->btNext->click();
            e->miSaveXML->trigger();
            QCOMPARE(tekst::readFile(pad), eerste);
            e->btPrev->click();
            e->miSaveXML->trigger();
            QCOMPARE(tekst::readFile(pad), eerste);
            e.open(pad);
            e->miSaveXML->trigger();
            QCOMPARE(tekst::readFile(pad), eerste);
            QVERIFY(e.dialogs->messages.isEmpty());
        }
    }

    // A bracketed token of the recogniser ("[Music]") reads as a speaker marker: it is no word, and the
    // words after it keep their own times, the first of them taking its label.
    void bracketedTokenMovesNoTimes() {
        const QString pad =
            schrijfGesprekMetWoorden(home->filePath(QStringLiteral("talk.xml")),
                                     {{{"we", "[Music]", "go", "home"}, "we [Music] go home"}});
        Editor e;
        e.open(pad);
        e->miSaveXML->trigger();
        const IXMLTurn opgeslagen = Loadconversation(pad).Get_Dialogue().Get_Turn(0);
        QCOMPARE(transcriptieTijden(opgeslagen), (QStringList{"we 0-90", "go 200-290", "home 300-390"}));
        QCOMPARE(wordLines(opgeslagen.Get_Transcription().Get_Word()).filter(QStringLiteral("go ")),
                 QStringList{QStringLiteral("go 200-290 80 Music")});
    }

    // Every corpus file imported and saved, every turn visited and the file saved, visited back and saved
    // again: the three saves write the same bytes. Then a word typed at the start of each turn moves no
    // other word's time. A file the import refuses is passed over: that is the import's concern.
    void corpusCycleKeepsTheWordsInPlace() {
        const QStringList bronnen = corpusBestanden();
        if (bronnen.isEmpty()) QSKIP("the corpus is absent");
        for (int i = 0; i < bronnen.size(); ++i) {
            const QString kopie = home->filePath(QString::number(i) + u'-' + naamVan(bronnen[i]));
            QVERIFY(QFile::copy(bronnen[i], kopie));
            Editor e;
            e.dialogs->openAnswers << kopie;
            (kopie.endsWith(QStringLiteral(".json")) ? e->miImportJSON : e->miImportSRT)->trigger();
            if (!e.dialogs->messages.isEmpty()) {
                qInfo("not imported: %s: %s", qPrintable(bronnen[i]),
                      qPrintable(e.dialogs->messages.join(u' ')));
                continue;
            }
            const QString xml = e->fnXML;
            const int n = e->deCXMLfile->deDialoog.GetCount();
            e->miSaveXML->trigger();
            const QByteArray eerste = tekst::readFile(xml);
            for (int t = 0; t < n; ++t) // round to the first turn, shown again
                e->btNext->click();
            e->miSaveXML->trigger();
            const QByteArray tweede = tekst::readFile(xml);
            QVERIFY2(tweede == eerste, qPrintable(bronnen[i]));
            for (int t = 0; t < n; ++t)
                e->btPrev->click();
            e->miSaveXML->trigger();
            QVERIFY2(tekst::readFile(xml) == tweede, qPrintable(bronnen[i]));

            // Times only: the memo still shows a text as it was before the save tidied it, and storing
            // that gives back the word forms the tidying changed, with their times.
            const auto tijden = [&e](int t) {
                QStringList uit = transcriptieTijden(turn(e, t));
                for (QString& w : uit)
                    w = w.mid(w.lastIndexOf(u' ') + 1);
                return uit;
            };
            QList<QStringList> voor;
            for (int t = 0; t < n; ++t)
                voor << tijden(t);
            for (int t = 0; t < n; ++t) {
                e->meTranscriptie->setPlainText(QStringLiteral("Velmora ") +
                                                e->meTranscriptie->toPlainText());
                e->btNext->click();
            }
            for (int t = 0; t < n; ++t) {
                const QString waar = QStringLiteral("%1, turn %2").arg(bronnen[i]).arg(t + 1);
                QVERIFY2(transcriptieTijden(turn(e, t)).value(0) == u"Velmora 0-0", qPrintable(waar));
                if (turn(e, t).Get_Transcription().Get_Utterance() != u"Velmora") // the text had words
                    QVERIFY2(tijden(t).mid(1) == voor[t], qPrintable(waar));
            }
            QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        }
    }

    // whisper-timestamped writes words with a blank inside ("Bonjour !"): the first save splits them at the
    // blank and every piece keeps the word's time; the second save changes nothing.
    void wordsWithABlankInsideKeepTheirTime() {
        const QStringList bronnen = corpusBestanden().filter(QStringLiteral("/whisper-timestamped/"));
        if (bronnen.isEmpty()) QSKIP("the corpus is absent");
        int gesplitst = 0;
        for (const QString& bron : bronnen) {
            const QString kopie = home->filePath(naamVan(bron));
            QVERIFY(QFile::copy(bron, kopie));
            Editor e;
            e.dialogs->openAnswers << kopie;
            e->miImportJSON->trigger();
            QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(bron));
            int metBlanco = 0;
            for (int t = 0; t < e->telTurns(); ++t)
                for (const QString& w : transcriptieTijden(turn(e, t)))
                    if (w.count(u' ') > 1) ++metBlanco;
            gesplitst += metBlanco;
            e->miSaveXML->trigger();
            const QByteArray eerste = tekst::readFile(e->fnXML);
            const IXMLDialogue opgeslagen = Loadconversation(e->fnXML).Get_Dialogue();
            for (int t = 0; t < opgeslagen.GetCount(); ++t)
                for (const QString& w : transcriptieTijden(opgeslagen.Get_Turn(t)))
                    QVERIFY2(!w.endsWith(QLatin1String(" 0-0")) && w.count(u' ') == 1,
                             qPrintable(QStringLiteral("%1, turn %2: %3").arg(bron).arg(t + 1).arg(w)));
            e->miSaveXML->trigger();
            QVERIFY2(tekst::readFile(e->fnXML) == eerste, qPrintable(bron));
        }
        QVERIFY(gesplitst > 0); // the corpus holds such words
    }

    // A recognition of a silent recording is one "..." with a time; a word typed before it and the save's
    // tidying join the two into "Hello...", which keeps that time.
    void aWordTypedBeforeARecognisedPause() {
        const QString bron =
            QStringLiteral(VELMORA_CORPUS_DIR "/whisper-timestamped/medium_fr_empty.mp3.words.json");
        if (!QFileInfo::exists(bron)) QSKIP("the corpus is absent");
        const QString kopie = home->filePath(QStringLiteral("empty.json"));
        QVERIFY(QFile::copy(bron, kopie));
        Editor e;
        e.dialogs->openAnswers << kopie;
        e->miImportJSON->trigger();
        QCOMPARE(transcriptieTijden(turn(e, 0)), QStringList{QStringLiteral("... 80-1580")});
        e->meTranscriptie->setPlainText(QStringLiteral("Hello ") + e->meTranscriptie->toPlainText());
        e->miSaveXML->trigger();
        const IXMLTurn opgeslagen = Loadconversation(e->fnXML).Get_Dialogue().Get_Turn(0);
        QCOMPARE(opgeslagen.Get_Transcription().Get_Utterance(), QStringLiteral("Hello..."));
        QCOMPARE(transcriptieTijden(opgeslagen), QStringList{QStringLiteral("Hello... 80-1580")});
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // Words repeated near an edit keep their own copy's time: the edit is typed and stored (Next), then
    // saved, and the saved file holds each unchanged word with its own time and each join and split with
    // its span. Old word k runs from 100·k to 100·k + 90.
    void repeatedWordsKeepTheirOwnTime_data() {
        QTest::addColumn<QString>("oud");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("woorden");
        QTest::newRow("a doubled word changed")
            << "we the the park"
            << "we saw the park" << QStringList{"we 0-90", "saw 100-190", "the 200-290", "park 300-390"};
        QTest::newRow("the first of two changed")
            << "I I think"
            << "Hi I think" << QStringList{"Hi 0-90", "I 100-190", "think 200-290"};
        QTest::newRow("a join before a repeat")
            << "hay de generación de Elite"
            << "hay degeneración de Elite"
            << QStringList{"hay 0-90", "degeneración 100-290", "de 300-390", "Elite 400-490"};
        QTest::newRow("a join of the first copy")
            << "to up to 50"
            << "toup to 50" << QStringList{"toup 0-190", "to 200-290", "50 300-390"};
        QTest::newRow("a join inside a run")
            << "a ha ha ha ha b"
            << "a ha haha ha b"
            << QStringList{"a 0-90", "ha 100-190", "haha 200-390", "ha 400-490", "b 500-590"};
        QTest::newRow("a split inside a run")
            << "ok ok ok ok"
            << "ok o k ok ok" << QStringList{"ok 0-90", "o 100-190", "k 100-190", "ok 200-290", "ok 300-390"};
        QTest::newRow("a join across a comma")
            << "I don't, I don't know."
            << "I don't,I don't know."
            << QStringList{"I 0-90", "don't,I 100-290", "don't 300-390", "know. 400-490"};
        QTest::newRow("a hyphen joins")
            << "my e mail box"
            << "my e-mail box" << QStringList{"my 0-90", "e-mail 100-290", "box 300-390"};
        QTest::newRow("a hyphen splits")
            << "my e-mail box"
            << "my e mail box" << QStringList{"my 0-90", "e 100-190", "mail 100-190", "box 200-290"};
        QTest::newRow("an apostrophe joins") << "it s good"
                                             << "it's good" << QStringList{"it's 0-190", "good 200-290"};
        QTest::newRow("a non-breaking space joins")
            << "a b c d"
            << "a b\u00a0c d" << QStringList{"a 0-90", "b\u00a0c 100-290", "d 300-390"};
    }
    void repeatedWordsKeepTheirOwnTime() {
        QFETCH(QString, oud);
        QFETCH(QString, tekst);
        QFETCH(QStringList, woorden);
        QCOMPARE(getyptEnBewaard(oud, tekst), woorden);
    }

    // A corrected word keeps the time of the word it replaces, whatever else the same store adds: a
    // copy of its old form typed elsewhere is a word of its own. Old word k runs from 100·k to 100·k + 90.
    void aCorrectedWordKeepsItsTime_data() {
        QTest::addColumn<QString>("oud");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("woorden");
        QTest::newRow("a copy typed beside its copy")
            << "we can go and you can see"
            << "we can can go and you cen see"
            << QStringList{"we 0-90",     "can 100-190", "can 0-0",     "go 200-290",
                           "and 300-390", "you 400-490", "cen 500-590", "see 600-690"};
        QTest::newRow("a copy typed before a word that stays")
            << "we can go and you can see"
            << "we can go and can you cen see"
            << QStringList{"we 0-90", "can 100-190", "go 200-290",  "and 300-390",
                           "can 0-0", "you 400-490", "cen 500-590", "see 600-690"};
        QTest::newRow("the word it replaced typed further on")
            << "I saw the dog and cat"
            << "I saw a dog and the cat"
            << QStringList{"I 0-90",      "saw 100-190", "a 200-290",  "dog 300-390",
                           "and 400-490", "the 0-0",     "cat 500-590"};
        QTest::newRow("a split gives the old form")
            << "you're here and you go"
            << "you 're here and yeu go" << QStringList{"you 0-90",    "'re 0-90",    "here 100-190",
                                                        "and 200-290", "yeu 300-390", "go 400-490"};
        QTest::newRow("the old form typed over another word")
            << "the next intelligent step of the jet"
            << "the next inteleigent step of intelligent jet"
            << QStringList{"the 0-90",   "next 100-190",        "inteleigent 200-290", "step 300-390",
                           "of 400-490", "intelligent 500-590", "jet 600-690"};
    }
    void aCorrectedWordKeepsItsTime() {
        QFETCH(QString, oud);
        QFETCH(QString, tekst);
        QFETCH(QStringList, woorden);
        QCOMPARE(getyptEnBewaard(oud, tekst), woorden);
    }

    // A repetition loop with a word typed before it and its last phrase joined: every copy keeps its own
    // time, the typed copy has none (the first of the two keeps its time, as it cannot be told from the
    // one it was typed beside), and the join spans its two words.
    void aLoopEditedAtBothEndsStaysInPlace_data() {
        QTest::addColumn<int>("herhalingen");
        QTest::newRow("ten times") << 10;
        QTest::newRow("a hundred times") << 100;
    }
    void aLoopEditedAtBothEndsStaysInPlace() {
        QFETCH(int, herhalingen);
        const QString lus = QStringList(herhalingen, QStringLiteral("I'm sorry")).join(u' ');
        const QString oud = lus + QStringLiteral(" sorry I'm sorry");
        QStringList woorden{QStringLiteral("I'm 0-90"), QStringLiteral("I'm 0-0")};
        const QStringList oudeWoorden = oud.split(u' ');
        for (int k = 1; k < oudeWoorden.size() - 2; ++k)
            woorden << QStringLiteral("%1 %2-%3").arg(oudeWoorden[k]).arg(100 * k).arg(100 * k + 90);
        const int n = int(oudeWoorden.size());
        woorden << QStringLiteral("I'msorry %1-%2").arg(100 * (n - 2)).arg(100 * (n - 1) + 90);
        QCOMPARE(getyptEnBewaard(oud, QStringLiteral("I'm ") + lus + QStringLiteral(" sorry I'msorry")),
                 woorden);
    }

    // A recogniser's punctuation token beside a word that stays keeps its time to itself: the word does
    // not take it into a join.
    void aWordBesideADeletedPunctuationTokenKeepsItsTime() {
        const QString pad = home->filePath(QStringLiteral("comma.xml"));
        {
            TCXMLfile doc;
            doc.maakCXMLfile(pad);
            doc.maakTurn();
            const QList<Woord> woorden{
                {"a", 0, 90, 80, ""}, {",", 100, 380, 80, ""}, {"q", 400, 500, 80, ""}};
            voegToe(doc.deTurn.Get_Recognition().Get_Word(), woorden);
            voegToe(doc.deTurn.Get_Transcription().Get_Word(), woorden);
            doc.deTurn.Get_Recognition().Set_Utterance(QStringLiteral("a , q"));
            doc.deTurn.Get_Transcription().Set_Utterance(QStringLiteral("a , q"));
            doc.maakTurn();
            doc.deTurn.Get_Transcription().Set_Utterance(QStringLiteral("next"));
            doc.schrijfCXMLfile(pad);
        }
        Editor e;
        e.open(pad);
        e->meTranscriptie->setPlainText(QStringLiteral("a pr"));
        e->btNext->click();
        e->miSaveXML->trigger();
        QCOMPARE(transcriptieTijden(Loadconversation(pad).Get_Dialogue().Get_Turn(0)),
                 (QStringList{"a 0-90", "pr 400-500"}));
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // A recogniser's repetition loop, as whisper-timestamped writes one ("I'm sorry I'm sorry ..."), and
    // a phrase that repeats a word ("as soon as" in a WhisperX file): two words joined in the middle of
    // the turn that holds the most of them, and a word typed at its start, which no longer lets the words
    // before the join pair first. The join spans its own two words, and every other word keeps its time.
    void aJoinAmongRepeatsKeepsEveryTime_data() {
        QTest::addColumn<QString>("bron");
        QTest::addColumn<QString>("woorden");
        QTest::addColumn<QString>("samen");
        QTest::newRow("repetition loop") << "whisper-timestamped/corner_cases_issue24_empty.wav.words.json"
                                         << "I'm sorry"
                                         << "I'msorry";
        QTest::newRow("a word repeated in a phrase") << "whisperx/pr1191_English_example.json"
                                                     << "soon as"
                                                     << "soonas";
    }
    void aJoinAmongRepeatsKeepsEveryTime() {
        QFETCH(QString, bron);
        QFETCH(QString, woorden);
        QFETCH(QString, samen);
        const QString pad = QStringLiteral(VELMORA_CORPUS_DIR "/") + bron;
        if (!QFileInfo::exists(pad)) QSKIP("the corpus is absent");
        const QString kopie = home->filePath(naamVan(pad));
        QVERIFY(QFile::copy(pad, kopie));
        Editor e;
        e.dialogs->openAnswers << kopie;
        e->miImportJSON->trigger();
        QVERIFY(e.dialogs->messages.isEmpty());
        int t = 0;
        for (int k = 1; k < e->telTurns(); ++k)
            if (turn(e, k).Get_Transcription().Get_Utterance().count(woorden) >
                turn(e, t).Get_Transcription().Get_Utterance().count(woorden))
                t = k;
        for (int k = 0; k < t; ++k)
            e->btNext->click();
        const QStringList voor = transcriptieTijden(turn(e, t));
        QString tekst = e->meTranscriptie->toPlainText();
        const qsizetype aantal = tekst.count(woorden);
        QVERIFY(aantal > 0);
        qsizetype plaats = -1;
        for (qsizetype k = 0; k <= aantal / 2; ++k)
            plaats = tekst.indexOf(woorden, plaats + 1);
        tekst.replace(plaats, woorden.size(), samen);
        e->meTranscriptie->setPlainText(QStringLiteral("So ") + tekst);
        const qsizetype w = tekst.left(plaats).simplified().count(u' ') + (plaats > 0 ? 1 : 0);
        QStringList verwacht = voor;
        const auto tijd = [](const QString& regel) { return regel.mid(regel.lastIndexOf(u' ') + 1); };
        verwacht[w] =
            samen + u' ' + tijd(voor[w]).section(u'-', 0, 0) + u'-' + tijd(voor[w + 1]).section(u'-', 1);
        verwacht.removeAt(w + 1);
        verwacht.prepend(QStringLiteral("So 0-0"));
        e->miSaveXML->trigger();
        QCOMPARE(transcriptieTijden(Loadconversation(e->fnXML).Get_Dialogue().Get_Turn(t)), verwacht);
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    void storingRebuildsTheWords_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("herkenning");
        QTest::addColumn<int>("vooraf"); // transcription words before, with times
        QTest::addColumn<QString>("uiting");
        QTest::addColumn<QStringList>("woorden");
        QTest::addColumn<QStringList>("sprekers");
        QTest::addColumn<QList<qint64>>("starts");
        QTest::newRow("marker, then two words over two")
            << "[SP_1 - Anna] hello world"
            << "" << 2 << "[SP_1 - Anna] hello world" << QStringList{"hello", "world"}
            << QStringList{"SP_1 - Anna", "SP_1 - Anna"} << QList<qint64>{0, 100};
        QTest::newRow("marker at the end") << "hello [SP_2]"
                                           << "" << 1 << "hello\n[SP_2]" << QStringList{"hello", ""}
                                           << QStringList{"", "SP_2"} << QList<qint64>{0, 0};
        QTest::newRow("empty memo, empty recognition")
            << ""
            << "" << 0 << "" << QStringList{""} << QStringList{""} << QList<qint64>{0};
        QTest::newRow("three words over five") << "a b c"
                                               << "" << 5 << "a b c" << QStringList{"a", "b", "c"}
                                               << QStringList{"", "", ""} << QList<qint64>{0, 100, 200};
        QTest::newRow("marker typed on one line")
            << "hello [SP_1] world"
            << "" << 2 << "hello\n[SP_1] world" << QStringList{"hello", "world"} << QStringList{"", "SP_1"}
            << QList<qint64>{0, 100};
        QTest::newRow("empty memo takes the recognition")
            << " \n "
            << "good  day" << 0 << "good day" << QStringList{"good", "day"} << QStringList{"", ""}
            << QList<qint64>{0, 0};
        QTest::newRow("marker glued to a word") << "there[SP_2] Hi"
                                                << "" << 2 << "there[SP_2] Hi" << QStringList{"there", "Hi"}
                                                << QStringList{"", "SP_2"} << QList<qint64>{0, 100};
        QTest::newRow("marker glued on both sides")
            << "a[X]b"
            << "" << 2 << "a[X]b" << QStringList{"a", "b"} << QStringList{"", "X"} << QList<qint64>{0, 100};
        QTest::newRow("bracket that does not close") << "a [b c"
                                                     << "" << 3 << "a\n[b c" << QStringList{"a", "[b", "c"}
                                                     << QStringList{"", "", ""} << QList<qint64>{0, 100, 200};
        QTest::newRow("closing bracket before the opening one")
            << "x] [y] z"
            << "" << 2 << "x]\n[y] z" << QStringList{"x]", "z"} << QStringList{"", "y"}
            << QList<qint64>{0, 100};
        QTest::newRow("two markers in a row: the later counts")
            << "[A] [B] x"
            << "" << 1 << "[A]\n[B] x" << QStringList{"x"} << QStringList{"B"} << QList<qint64>{0};
        QTest::newRow("line breaks and tabs")
            << "  one\ttwo\n\nthree  "
            << "" << 3 << "one two three" << QStringList{"one", "two", "three"} << QStringList{"", "", ""}
            << QList<qint64>{0, 100, 200};
    }
    void storingRebuildsTheWords() {
        QFETCH(QString, memo);
        QFETCH(QString, herkenning);
        QFETCH(int, vooraf);
        QFETCH(QString, uiting);
        QFETCH(QStringList, woorden);
        QFETCH(QStringList, sprekers);
        QFETCH(QList<qint64>, starts);
        Editor e;
        e.open(document(herkenning));
        geefWoorden(e, vooraf);
        e->meTranscriptie->setPlainText(memo);
        e->bewaarTurn();
        QCOMPARE(turn(e, 0).Get_Transcription().Get_Utterance(), uiting);
        const IXMLWordList lijst = transcriptieWoorden(e, 0);
        QCOMPARE(lijst.GetCount(), woorden.size());
        QString getoond; // the grid shows a speaker where it changes
        for (int i = 0; i < woorden.size(); ++i) {
            const IXMLWord w = lijst.Get_Item(i);
            QCOMPARE(w.Get_Nr(), i + 1);
            QCOMPARE(w.Get_Text(), woorden[i]);
            QCOMPARE(w.Get_Speaker(), sprekers[i]);
            QCOMPARE(w.Get_StartMs(), starts[i]);
            QCOMPARE(cel(e->sgNeedleman, i, 2), woorden[i]); // under "Transcriptie"
            QCOMPARE(cel(e->sgNeedleman, i, 6),
                     sprekers[i] != getoond ? sprekers[i] : QString()); // "Speaker"
            getoond = sprekers[i];
        }
        QCOMPARE(e->sgNeedleman->rowCount(), woorden.size());
    }

    // Number attributes that cannot be read become 0; texts and the rest stay.
    void unreadableWordAttributesAreReset() {
        Editor e;
        e.open(document(QString()));
        geefWoorden(e, 1);
        const IXMLWord w = transcriptieWoorden(e, 0).Get_Item(0);
        w.setAttributeText("startMs", QStringLiteral("x"));
        w.setAttributeText("prob", QString());
        w.Set_Prefix(QStringLiteral("("));
        e->meTranscriptie->setPlainText(QStringLiteral("new"));
        e->bewaarTurn();
        QCOMPARE(w.attributeText("startMs"), QStringLiteral("0"));
        QCOMPARE(w.attributeText("prob"), QStringLiteral("0"));
        QCOMPARE(w.Get_EndMs(), 50);
        QCOMPARE(w.Get_Prefix(), QStringLiteral("("));
        QCOMPARE(w.Get_Text(), QStringLiteral("new"));
    }

    // Another operation may leave deTurn on another turn: the memo still goes into turn turnNum.
    void storingWritesIntoTheCurrentTurn() {
        Editor e;
        e.open(document(QStringLiteral("turn 1"), 3));
        e->meTranscriptie->setPlainText(QStringLiteral("edited"));
        e->deCXMLfile->deTurn = turn(e, 2);
        e->btNext->click();
        QCOMPARE(turn(e, 0).Get_Transcription().Get_Utterance(), QStringLiteral("edited"));
        QCOMPARE(turn(e, 2).Get_Transcription().Get_Utterance(), QStringLiteral("turn 3"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("turn 2"));
    }

    // In word-level mode an empty transcription word list takes copies of the recognition words.
    void wordLevelCopiesTheRecognition() {
        const QString xml = home->filePath(QStringLiteral("words.xml"));
        {
            TCXMLfile doc;
            doc.maakCXMLfile(xml);
            doc.maakTurn();
            doc.deTurn.Set_EndTime(5000);
            const IXMLWordList woorden = doc.deTurn.Get_Recognition().Get_Word();
            QStringList tekst;
            for (int i = 0; i < 12; ++i) {
                tekst << QStringLiteral("w%1").arg(i);
                const IXMLWord w = woorden.Add();
                w.Set_Nr(i + 1);
                w.Set_StartMs(300 * i);
                w.Set_EndMs(300 * i + 250);
                w.Set_Prob(50 + i);
                w.Set_Prefix(QStringLiteral("p%1").arg(i));
                w.Set_Postfix(QStringLiteral(","));
                w.Set_Non_verbal(QStringLiteral("nv"));
                w.Set_Speaker(i < 6 ? QStringLiteral("SPEAKER_00") : QStringLiteral("SPEAKER_01"));
                w.Set_Text(QStringLiteral("w%1").arg(i));
            }
            doc.deTurn.Get_Recognition().Set_Utterance(tekst.join(u' '));
            doc.schrijfCXMLfile(xml);
        }
        Editor e;
        e->cbDoeMoeilijk->click();
        e.open(xml);
        const IXMLWordList herkenning = turn(e, 0).Get_Recognition().Get_Word();
        const IXMLWordList transcriptie = transcriptieWoorden(e, 0);
        QCOMPARE(transcriptie.GetCount(), 12);
        for (int i = 0; i < 12; ++i)
            for (const char* naam :
                 {"nr", "startMs", "endMs", "prob", "prefix", "postfix", "non-verbal", "speaker"})
                QCOMPARE(transcriptie.Get_Item(i).attributeText(naam),
                         herkenning.Get_Item(i).attributeText(naam));
        QCOMPARE(transcriptie.Get_Item(11).Get_Text(), QStringLiteral("w11"));
        QVERIFY(e->meComments->toPlainText().contains(
            QStringLiteral("12 Recognitions copied into Translations")));
        QCOMPARE(e->sgNeedleman->rowCount(), 12);
        QCOMPARE(cel(e->sgNeedleman, 3, 0), QStringLiteral("4"));
        QCOMPARE(cel(e->sgNeedleman, 3, 1), QStringLiteral("w3"));         // Herkenning
        QCOMPARE(cel(e->sgNeedleman, 3, 2), QStringLiteral("w3"));         // Transcriptie
        QCOMPARE(cel(e->sgNeedleman, 3, 4), QStringLiteral("900"));        // Start
        QCOMPARE(cel(e->sgNeedleman, 3, 5), QStringLiteral("1150"));       // End
        QCOMPARE(cel(e->sgNeedleman, 0, 6), QStringLiteral("SPEAKER_00")); // the speaker where it changes
        QCOMPARE(cel(e->sgNeedleman, 3, 6), QString());
        QCOMPARE(cel(e->sgNeedleman, 6, 6), QStringLiteral("SPEAKER_01"));
        e->btNext->click(); // shown again: the list is no longer empty, nothing is copied twice
        QCOMPARE(transcriptieWoorden(e, 0).GetCount(), 12);
        QCOMPARE(e->meComments->toPlainText().count(QStringLiteral("copied")), 1);
    }

    // "Write Correct Transcription" keeps what was typed: it is stored before the turn is shown again.
    void correctTranscriptionStoresTheMemoFirst() {
        Editor e;
        e->cbDoeMoeilijk->click();
        e.open(document(QStringLiteral("one two")));
        e->meTranscriptie->setPlainText(QStringLiteral("one  three"));
        e->miCorrectTrans->trigger();
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("one three"));
        QCOMPARE(transcriptieWoorden(e, 0).Get_Item(1).Get_Text(), QStringLiteral("three"));
        QVERIFY(e->isModified);
    }

    void wordBoundary_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("grens");
        QTest::newRow("blank found on the right") << "ab cd" << 2 << 3;
        QTest::newRow("blank found on the left") << "ab cd" << 4 << 3;
        QTest::newRow("on a blank") << "ab cd" << 3 << 3;
        QTest::newRow("left wins at equal distance") << "a b c" << 3 << 2;
        QTest::newRow("no blank: the start") << "abcdef" << 4 << 1;
        QTest::newRow("past the end") << "ab" << 9 << 1;
    }
    void wordBoundary() {
        QFETCH(QString, tekst);
        QFETCH(int, pos);
        QFETCH(int, grens);
        QCOMPARE(TformVelmora::zoekWoordgrens(pos, tekst), grens);
    }
};

QTEST_MAIN(mainVelmoraStoreTest)
#include "mainVelmora_store_test.moc"
