/*
 * Exercises the editor's speaker labels end to end. It covers how the speaker menus are rebuilt
 * for each document, how inserting a tag or picking a turn's speaker edits the memo and the turn,
 * how "Replace and Save All Speakers" turns raw SPEAKER_nn labels into "SP_n - Name" labels in
 * ids, words and texts, and how speaker-name search and replace and per-word speaker filling
 * behave. Each test slot builds a fresh Editor on a document written into the temporary home
 * directory that init creates. It drives the editor through its widgets, actions, dialog hooks and
 * queued dialog answers. It then reads back the in-memory document or the saved and reloaded file.
 * The helpers in the anonymous namespace fill and read word lists and menu items, so that each
 * data row can be compared as a plain string list.
 */
#include "mainVelmora.h"

#include "editorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives the list one word per speaker, texts "w0", "w1", ...; "-" stands for a word without speaker
// attribute value (empty).
void geefWoorden(const IXMLWordList& woorden, const QStringList& sprekers) {
    // Clearing first makes the list end with exactly one word per entry of sprekers, so an empty
    // sprekers leaves an empty list.
    woorden.Clear();
    for (int k = 0; k < sprekers.size(); ++k) {
        const IXMLWord w = woorden.Add();
        w.Set_Text(QStringLiteral("w%1").arg(k));
        // A "-" entry becomes an empty speaker, which sprekersVan reads back as "-". For example,
        // {"SP_1", "-"} gives word w0 with speaker SP_1 and word w1 with none.
        w.Set_Speaker(sprekers[k] == u"-" ? QString() : sprekers[k]);
    }
}

// Reverses the speaker mapping of geefWoorden: one entry per word, with "-" wherever the speaker
// is empty, so expected rows can be written as string lists.
QStringList sprekersVan(const IXMLWordList& woorden) {
    QStringList s;
    for (int k = 0; k < woorden.GetCount(); ++k)
        s << (woorden.Get_Item(k).Get_Speaker().isEmpty() ? QStringLiteral("-")
                                                          : woorden.Get_Item(k).Get_Speaker());
    return s;
}

// Collects the visible texts of the actions in menu order, so a menu can be compared with an
// expected list.
QStringList teksten(const QList<QAction*>& items) {
    QStringList t;
    for (const QAction* a : items)
        t << a->text();
    return t;
}

// Reads each action's data as an int. The menu tests expect the zero-based speaker index here: 0,
// 1, 2 for three speakers. Data that is not an int reads as 0.
QList<int> tags(const QList<QAction*>& items) {
    QList<int> t;
    for (const QAction* a : items)
        t << a->data().toInt();
    return t;
}

// The sub-items of "Add a speaker (Ctrl + Q)" after its first one, the speaker marker.
QList<QAction*> tagItems(const Editor& e) {
    // The first popMenu action is expected to be the "Add a speaker" item. When it has no submenu,
    // as in a document without speakers, the result is an empty list instead of a null
    // dereference.
    const QMenu* sub = e->popMenu->actions().constFirst()->menu<QMenu*>();
    return sub ? sub->actions().mid(1) : QList<QAction*>();
}

QString rauw(int i) {
    // Builds a raw label zero-padded to two digits: rauw(3) gives "SPEAKER_03" and rauw(10) gives
    // "SPEAKER_10".
    return QStringLiteral("SPEAKER_%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Turn speaker ids, recognition word speakers and cleaned transcriptions of a document.
struct Sprekers {
    // teksten has one entry per turn in dialogue order. woorden gets every recognition word's
    // speaker appended flat, so it lines up with the turns only when each turn has exactly one
    // word, as it does in relabellingKeepsEachSpeakersShownPosition.
    QStringList turns, woorden, teksten;
};
Sprekers sprekersIn(const IXMLDialogue& dialoog) {
    Sprekers s;
    for (int t = 0; t < dialoog.GetCount(); ++t) {
        const IXMLTurn turn = dialoog.Get_Turn(t);
        s.turns << turn.Get_SpeakerId();
        s.woorden << sprekersVan(turn.Get_Recognition().Get_Word());
        // Utterances go through TformVelmora::maakTekstSchoon, so expected texts must be written
        // in their cleaned form.
        s.teksten << TformVelmora::maakTekstSchoon(turn.Get_Transcription().Get_Utterance());
    }
    return s;
}

} // namespace

// init runs before every private slot, so each test gets its own temporary HOME and nothing one
// test writes reaches the next.
class mainVelmoraLabelsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

    // Every file a test writes or reads lives under the per-test directory, so home must already
    // have been set by init.
    QString pad(const char* naam) const { return home->filePath(QString::fromLatin1(naam)); }

    // A shown document of three turns with these speakers (ids SP_1, SP_2, ...).
    void open(const Editor& e, const QStringList& namen, const char* naam = "talk.xml",
              const QString& context1 = QString()) const {
        QList<Spreker> sprekers;
        for (int i = 0; i < namen.size(); ++i)
            sprekers.append({QStringLiteral("SP_%1").arg(i + 1), namen[i], i == 1 ? context1 : QString()});
        // The conversation always has three simple turns, whatever the number of speakers. The
        // turns' own speaker ids are not taken from this speaker list.
        e.open(voegSprekersToe(schrijfGesprek(pad(naam), eenvoudigeTurns(3)), sprekers));
    }

    // Ann and, with blanks around the name, Bob.
    void openAnnBob(const Editor& e, const QString& context1 = QString()) const {
        // The blanks around " Bob " are kept in menu texts ("SP_2 -  Bob ") but trimmed in
        // relabelled words and ids ("SP_2 - Bob"), as the tests below check.
        open(e, {QStringLiteral("Ann"), QStringLiteral(" Bob ")}, "talk.xml", context1);
    }

private Q_SLOTS:
    void init() {
        // Assigning a new QTemporaryDir deletes the previous one, which removes its directory.
        home = std::make_unique<QTemporaryDir>();
        // Pointing HOME at the fresh directory keeps whatever the editor stores relative to HOME
        // inside that directory.
        qputenv("HOME", home->path().toUtf8());
    }

    // Both menus are rebuilt for every document shown; the design-time item of popMenuK goes.
    void menusFollowTheDocument() {
        Editor e;
        // Before any document is open, the context menu still has its single design-time item.
        QCOMPARE(e->popMenuK->actions().size(), 1);
        open(e, {QStringLiteral("Ann"), QStringLiteral(" Bob "), QStringLiteral("Cy")});
        // Each item reads "id - name" with the name untouched, so the blanks around Bob show as a
        // double space and a trailing space.
        QCOMPARE(teksten(e->popMenuK->actions()), (QStringList{"SP_1 - Ann", "SP_2 -  Bob ", "SP_3 - Cy"}));
        // The tag sub-items and the speaker menu list the same labels in the same order.
        QCOMPARE(teksten(tagItems(e)), teksten(e->popMenuK->actions()));
        QCOMPARE(tags(e->popMenuK->actions()), (QList<int>{0, 1, 2}));
        QCOMPARE(tags(tagItems(e)), (QList<int>{0, 1, 2}));
        // Rebuilding keeps the miVoegSprekerIn action itself as the first popMenu entry instead of
        // adding another one.
        QCOMPARE(e->popMenu->actions().constFirst(), e->miVoegSprekerIn);

        // A second document with two speakers replaces the three items rather than adding to them.
        open(e, {QStringLiteral("Dee"), QStringLiteral("Eve")}, "other.xml");
        QCOMPARE(teksten(e->popMenuK->actions()), (QStringList{"SP_1 - Dee", "SP_2 - Eve"}));
        QCOMPARE(tagItems(e).size(), 2);

        open(e, {}, "none.xml"); // without speakers the item inserts the marker again
        QVERIFY(e->popMenuK->actions().isEmpty());
        // Without speakers the submenu is gone, so triggering miVoegSprekerIn itself inserts the
        // marker.
        QVERIFY(!e->miVoegSprekerIn->menu<QMenu*>());
    }

    void insertingATag_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("resultaat");
        // Caret 6 sits before "w". The tag goes on a line of its own and the lower-case letter
        // after it becomes upper case.
        QTest::newRow("before a lower-case letter") << "hello world" << 6 << "hello \n[SP_1 - Ann]\nWorld";
        // At the end of the text nothing follows to capitalise, so only the trailing newline comes
        // after the tag.
        QTest::newRow("at the end") << "hello world" << 11 << "hello world\n[SP_1 - Ann]\n";
        // A digit after the tag is left as it is.
        QTest::newRow("before a digit") << "hello 1x" << 6 << "hello \n[SP_1 - Ann]\n1x";
        // The é after the tag is left lower case as well, so only the ASCII lower-case case is
        // capitalised.
        QTest::newRow("before a non-ASCII letter") << "hello \u00e9a" << 6 << "hello \n[SP_1 - Ann]\n\u00e9a";
    }

    void insertingATag() {
        QFETCH(QString, memo);
        QFETCH(int, caret);
        QFETCH(QString, resultaat);
        Editor e;
        openAnnBob(e);
        e->meTranscriptie->setPlainText(memo);
        QTextCursor c = e->meTranscriptie->textCursor();
        c.setPosition(caret);
        e->meTranscriptie->setTextCursor(c);
        // The first tag sub-item carries SP_1 - Ann.
        tagItems(e).constFirst()->trigger();
        QCOMPARE(e->meTranscriptie->toPlainText(), resultaat);
        // The caret moves past the inserted text: "\n[SP_1 - Ann]\n" is 1 + 12 + 1 = 14
        // characters.
        QCOMPARE(e->meTranscriptie->textCursor().position(), caret + 14);
        // The expert log records the turn index and the inserted tag.
        QVERIFY(e->meExpert->toPlainText().endsWith(
            QStringLiteral("[TURN: 0] Speaker inserted\n\n[SP_1 - Ann]\n\n")));
        QCOMPARE(turn(e, 0).Get_Transcription().Get_Utterance(), QStringLiteral("turn 1")); // memo only
        QVERIFY(e->isModified);
        // The tag insertion and the capitalisation form a single undo step, so one undo restores
        // the original memo.
        e->meTranscriptie->undo(); // one edit
        QCOMPARE(e->meTranscriptie->toPlainText(), memo);
    }

    // The turn numbered turnNum gets the label, wherever other operations left deTurn.
    void settingTheTurnsSpeaker() {
        Editor e;
        openAnnBob(e);
        // btNextClick shows turn 1. deTurn is then pointed at turn 2 to prove that the label goes
        // by the turn number and not by deTurn.
        e->btNextClick();
        e->deCXMLfile->deTurn = turn(e, 2);
        // The second popMenuK item carries Bob's label.
        e->popMenuK->actions().at(1)->trigger();
        QCOMPARE(e->laSpreker->text(), QStringLiteral("SP_2 -  Bob "));
        QCOMPARE(turn(e, 1).Get_SpeakerId(), QStringLiteral("SP_2 -  Bob "));
        // Turn 2 keeps the speaker id that the written conversation gave it.
        QCOMPARE(turn(e, 2).Get_SpeakerId(), QStringLiteral("A"));
        QVERIFY(e->isModified);
    }

    // Turn 1 (not the shown one) holds a recognition and a transcription word with this text and speaker.
    void relabellingWords_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("spreker");
        QTest::addColumn<QString>("herkenning");
        QTest::addColumn<QString>("transcriptie");
        QTest::addColumn<QString>("nieuweSpreker");
        // The tag [SPEAKER_01] maps to the second speaker, counting from 00. The recognition text
        // keeps its blank before the tag, the transcription text loses it, and the word's speaker
        // becomes Bob's label, trimmed.
        QTest::newRow("tag inside") << "ok [SPEAKER_01] yes"
                                    << "SPEAKER_01"
                                    << "ok [SP_2 - Bob] yes"
                                    << "ok[SP_2 - Bob] yes"
                                    << "SP_2 - Bob";
        // The word's own speaker SPEAKER_00 decides its new speaker, Ann, while the tag SPEAKER_01
        // in the text becomes Bob's. The transcription text gains a trailing blank.
        QTest::newRow("tag alone") << "[SPEAKER_01]"
                                   << "SPEAKER_00"
                                   << "[SP_2 - Bob]"
                                   << "[SP_2 - Bob] "
                                   << "SP_1 - Ann";
        // Only the SPEAKER_ tag is replaced and the earlier [x] stays; an empty word speaker stays
        // empty.
        QTest::newRow("other brackets first") << "[x]a[SPEAKER_01]"
                                              << ""
                                              << "[x]a [SP_2 - Bob]"
                                              << "[x]a[SP_2 - Bob] "
                                              << "";
        // SPEAKER_02 would be a third speaker, which a two-speaker document lacks, so the text and
        // the speaker stay raw.
        QTest::newRow("no such speaker") << "[SPEAKER_02] ok"
                                         << "SPEAKER_02"
                                         << "[SPEAKER_02] ok"
                                         << "[SPEAKER_02] ok"
                                         << "SPEAKER_02";
        // Only upper-case SPEAKER_ labels are matched.
        QTest::newRow("letter case counts") << "[speaker_01]"
                                            << "speaker_01"
                                            << "[speaker_01]"
                                            << "[speaker_01]"
                                            << "speaker_01";
    }

    void relabellingWords() {
        QFETCH(QString, tekst);
        QFETCH(QString, spreker);
        QFETCH(QString, herkenning);
        QFETCH(QString, transcriptie);
        QFETCH(QString, nieuweSpreker);
        Editor e;
        openAnnBob(e);
        // The same single word goes into both the recognition list and the transcription list of
        // turn 1. An empty data speaker is passed to geefWoorden as "-".
        for (const IXMLWordList& woorden :
             {turn(e, 1).Get_Recognition().Get_Word(), turn(e, 1).Get_Transcription().Get_Word()}) {
            geefWoorden(woorden, {spreker.isEmpty() ? QStringLiteral("-") : spreker});
            woorden.Get_Item(0).Set_Text(tekst);
        }
        e->btReplaceSaveAllSpeakers->click();
        const IXMLWord h = turn(e, 1).Get_Recognition().Get_Word().Get_Item(0);
        const IXMLWord t = turn(e, 1).Get_Transcription().Get_Word().Get_Item(0);
        QCOMPARE(h.Get_Text(), herkenning);
        QCOMPARE(t.Get_Text(), transcriptie);
        QCOMPARE(h.Get_Speaker(), nieuweSpreker);
        QCOMPARE(t.Get_Speaker(), nieuweSpreker);
        QCOMPARE(turn(e, 1).Get_SpeakerId(), QStringLiteral("B")); // no default row
    }

    void theEleventhSpeaker() {
        Editor e;
        QStringList namen;
        // Eleven one-letter names, a to k, give the ids SP_1 to SP_11.
        for (char c = 'a'; c <= 'k'; ++c)
            namen << QString(QChar(c));
        open(e, namen);
        // SPEAKER_10 must pick index 10, the eleventh speaker k, so the whole two-digit number
        // counts.
        geefWoorden(turn(e, 1).Get_Recognition().Get_Word(), {QStringLiteral("SPEAKER_10")});
        turn(e, 1).Get_Recognition().Get_Word().Get_Item(0).Set_Text(QStringLiteral("[SPEAKER_10]"));
        e->btReplaceSaveAllSpeakers->click();
        const IXMLWord w = turn(e, 1).Get_Recognition().Get_Word().Get_Item(0);
        QCOMPARE(w.Get_Speaker(), QStringLiteral("SP_11 - k"));
        QCOMPARE(w.Get_Text(), QStringLiteral("[SP_11 - k]"));
    }

    void defaultRowGivesEveryTurnItsNewLabel() {
        Editor e;
        // Bob's row carries the context DEFAULT.
        openAnnBob(e, QStringLiteral("DEFAULT"));
        // Turn 0 already has Ann's label, yet with a default row every turn ends up with the
        // default speaker's label, Bob's, trimmed.
        turn(e, 0).Set_SpeakerId(QStringLiteral("SP_1 - Ann"));
        e->btReplaceSaveAllSpeakers->click();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(turn(e, i).Get_SpeakerId(), QStringLiteral("SP_2 - Bob"));
    }

    // Speakers Noise, Ann and Bob with the raw labels an import leaves: turn i is SPEAKER_0i in its
    // speaker id, its text and its recognition word; the fourth turn's speaker has no speaker element.
    // The grid is changed through its dialog before "Replace and Save All Speakers"; the file is saved.
    void relabellingKeepsEachSpeakersShownPosition_data() {
        QTest::addColumn<QString>("stap");
        QTest::addColumn<QStringList>("labels"); // per turn: speaker id, word speaker, tag of the text
        // With the grid unchanged, SPEAKER_00 to SPEAKER_02 map to the three speakers in order.
        // SPEAKER_03 has no speaker and stays raw.
        QTest::newRow("nothing changed")
            << "" << QStringList{"SP_1 - Noise", "SP_2 - Ann", "SP_3 - Bob", rauw(3)};
        // After Noise's row is deleted, SPEAKER_00 stays raw while Ann and Bob keep SP_2 and SP_3.
        // Labels follow each speaker's shown position, not the shifted row index.
        QTest::newRow("first row deleted")
            << "delete" << QStringList{rauw(0), "SP_2 - Ann", "SP_3 - Bob", rauw(3)};
        // The added row Dee does not take SPEAKER_03, which stays raw.
        QTest::newRow("row added") << "add"
                                   << QStringList{"SP_1 - Noise", "SP_2 - Ann", "SP_3 - Bob", rauw(3)};
        // Editing Ann's id to ANN changes her label to "ANN - Ann".
        QTest::newRow("ID edited") << "id" << QStringList{"SP_1 - Noise", "ANN - Ann", "SP_3 - Bob", rauw(3)};
    }

    void relabellingKeepsEachSpeakersShownPosition() {
        QFETCH(QString, stap);
        QFETCH(QStringList, labels);
        Editor e;
        const QString fn = pad("talk.xml");
        e.open(voegSprekersToe(schrijfGesprek(fn, eenvoudigeTurns(4)),
                               {{"SP_1", "Noise", ""}, {"SP_2", "Ann", ""}, {"SP_3", "Bob", ""}}));
        const QStringList woorden{"hi", "yes", "no", "far"};
        for (int i = 0; i < 4; ++i) {
            // Each turn i gets the raw label in its speaker id, at the head of its text and on its
            // single recognition word.
            turn(e, i).Set_SpeakerId(rauw(i));
            turn(e, i).Get_Transcription().Set_Utterance(u'[' + rauw(i) + QStringLiteral("] ") + woorden[i]);
            geefWoorden(turn(e, i).Get_Recognition().Get_Word(), {rauw(i)});
        }
        e->toonTurn();
        // toonSprekerDialoog is called with the speaker dialog in place of showing it. The lambda
        // fills the fields for the step and returns 1 every time.
        e->toonSprekerDialoog = [stap](TformSpeakers& d) {
            if (stap == u"id") d.edSpkID->setText(QStringLiteral("ANN"));
            if (stap == u"add") d.edSpkName->setText(QStringLiteral("Dee"));
            return 1;
        };
        // The second argument picks the row: row 1 (Ann) for the id edit and row 0 (Noise) for the
        // delete.
        if (stap == u"delete" || stap == u"id") e->sgSprekersCellClick(0, stap == u"id" ? 1 : 0);
        if (stap == u"delete") e->btSpkDelete->click();
        if (stap == u"add") e->btSpkNieuw->click();
        e->btReplaceSaveAllSpeakers->click();

        QStringList teksten;
        for (int i = 0; i < 4; ++i)
            teksten << u'[' + labels[i] + QStringLiteral("] ") + woorden[i];
        for (const QString& label : labels) // every new tag is a known one
            QCOMPARE(e->deCXMLfile->lijstSprekers.IndexOf(u'[' + label + u']') >= 0,
                     !label.startsWith(QLatin1String("SPEAKER_")));
        // Saving and reloading checks the file itself and not only the in-memory document.
        e->miSaveXMLClick();
        const Sprekers bewaard = sprekersIn(Loadconversation(fn).Get_Dialogue());
        QCOMPARE(bewaard.turns, labels);
        QCOMPARE(bewaard.woorden, labels);
        QCOMPARE(bewaard.teksten, teksten);
    }

    // Every turn's text, also one without the first speaker's tag.
    void rebuildingTurnTexts_data() {
        QTest::addColumn<QString>("voor");
        QTest::addColumn<QString>("na");
        // A tag after some text starts a new line, and the blank before it is dropped.
        QTest::newRow("tag inside") << "so [SPEAKER_01] yes"
                                    << "so\n[SP_2 - Bob] yes";
        // A tag at the start stays there, even when glued to the next word.
        QTest::newRow("tag glued to a word") << "[SPEAKER_00]yes"
                                             << "[SP_1 - Ann]yes";
        // The text is cleaned first: the tab and the double blank collapse to single blanks, and
        // the trailing tag then gets its own line.
        QTest::newRow("cleaned first") << "a\tb  [SPEAKER_01]"
                                       << "a b\n[SP_2 - Bob]";
        // SPEAKER_05 has no speaker in a two-speaker document, so the text is untouched.
        QTest::newRow("no such speaker") << "[SPEAKER_05] far"
                                         << "[SPEAKER_05] far";
        QTest::newRow("letter case counts") << "[speaker_01] x"
                                            << "[speaker_01] x";
    }

    void rebuildingTurnTexts() {
        QFETCH(QString, voor);
        QFETCH(QString, na);
        Editor e;
        openAnnBob(e);
        turn(e, 2).Get_Transcription().Set_Utterance(voor);
        e->btReplaceSaveAllSpeakers->click();
        QCOMPARE(turn(e, 2).Get_Transcription().Get_Utterance(), na);
        // Rebuilding turn texts leaves namenAangepast unset.
        QVERIFY(!e->namenAangepast);
    }

    void replacingInSpeakerNames_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QString>("vervang");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("turnSpreker");
        QTest::addColumn<QString>("melding");
        // In names the search ignores letter case, so SPEAKER_00 inside the quoted name becomes
        // Spk_00. The turn's id and text keep their upper-case form, and the message counts 0
        // replacements.
        QTest::newRow("letter case ignored in names") << "speaker"
                                                      << "Spk"
                                                      << "\"Spk_00\""
                                                      << "SP_1 - \"SPEAKER_00\""
                                                      << "0 speaker replacements of \"speaker\" by \"Spk\"";
        // With the quotes in the search text, the name, the turn's id and its text all change, and
        // the message counts the one turn. The message wraps the search and replacement texts in
        // quotes, next to any quotes they already hold.
        QTest::newRow("a quoted name") << "\"SPEAKER_00\""
                                       << "\"Ann\""
                                       << "\"Ann\""
                                       << "SP_1 - \"Ann\""
                                       << "1 speaker replacements of \"\"SPEAKER_00\"\" by \"\"Ann\"\"";
    }

    void replacingInSpeakerNames() {
        QFETCH(QString, zoek);
        QFETCH(QString, vervang);
        QFETCH(QString, naam);
        QFETCH(QString, turnSpreker);
        QFETCH(QString, melding);
        Editor e;
        open(e, {QStringLiteral("\"SPEAKER_00\""), QStringLiteral("Bob")});
        turn(e, 1).Set_SpeakerId(QStringLiteral("SP_1 - \"SPEAKER_00\""));
        turn(e, 1).Get_Transcription().Set_Utterance(QStringLiteral("[SP_1 - \"SPEAKER_00\"] hi"));
        // laRinT is given an old text so the test can see the replacement clear it.
        e->laRinT->setText(QStringLiteral("Replaced in turns: 1"));
        // The queued answer holds the search text, the replacement and a flag that is true here
        // and false in the cancelling test.
        e.zoekVervang->antwoorden.append({zoek, vervang, true});
        QTextCursor c = e->meTranscriptie->textCursor();
        c.setPosition(3);
        e->meTranscriptie->setTextCursor(c);
        // Ctrl+E in the memo starts the speaker search and replace.
        QTest::keyClick(e->meTranscriptie, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(e->deCXMLfile->deSprekers.Get_Speaker(0).Get_Name(), naam);
        QCOMPARE(celTekst(e->sgSprekers, 0, TformVelmora::kolName), naam);
        // Bob's row is not touched by a replacement in another name.
        QCOMPARE(celTekst(e->sgSprekers, 1, TformVelmora::kolName), QStringLiteral("Bob"));
        QCOMPARE(turn(e, 1).Get_SpeakerId(), turnSpreker);
        QCOMPARE(e->laSenR->text(), melding);
        QVERIFY(e->meExpert->toPlainText().contains(melding));
        QVERIFY(e->laRinT->text().isEmpty());
        // The caret placed at 3 beforehand is back at 3 afterwards.
        QCOMPARE(e->meTranscriptie->textCursor().position(), 3);
        QVERIFY(e->isModified);
    }

    // Unsaved grid rows and cells stay as they are: a changed name goes to the row of its document
    // speaker, matched by id in order, and the next save writes every row whole.
    void replacingInSpeakerNamesKeepsTheGridsRows() {
        Editor e;
        open(e, {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
        // One answer is consumed per dialog call, in order. The first cell click leaves its row as
        // it is, the second renames Bob to Rob, and the two new rows get Dee and Eve.
        QStringList namen{QString(), QStringLiteral("Rob"), QStringLiteral("Dee"), QStringLiteral("Eve")};
        e->toonSprekerDialoog = [&namen](TformSpeakers& d) {
            const QString naam = namen.takeFirst();
            if (!naam.isEmpty()) d.edSpkName->setText(naam);
            return 1;
        };
        e->sgSprekersCellClick(0, 0);
        // Deleting row 0 removes Ann's row from the grid only.
        e->btSpkDelete->click();
        e->sgSprekersCellClick(0, 0); // Bob becomes Rob in the grid only
        e->btSpkNieuw->click();       // proposed SP_3, the id Cy has
        e->btSpkNieuw->click();
        e.zoekVervang->antwoorden.append({QStringLiteral("Cy"), QStringLiteral("Cyd"), true});
        QTest::keyClick(e->meTranscriptie, Qt::Key_E, Qt::ControlModifier);
        // The grid after the edits holds Bob's row as Rob, Cy's row, then the two new rows. The
        // first new id, SP_3, repeats Cy's.
        const QStringList ids{"SP_2", "SP_3", "SP_3", "SP_4"};
        // Only the first SP_3 row, which holds the document speaker Cy, gets Cyd. Dee's row with
        // the same id keeps its name.
        const QStringList nieuweNamen{"Rob", "Cyd", "Dee", "Eve"};
        QCOMPARE(e->sgSprekers->rowCount(), 4);
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(celTekst(e->sgSprekers, r, TformVelmora::kolID), ids[r]);
            QCOMPARE(celTekst(e->sgSprekers, r, TformVelmora::kolName), nieuweNamen[r]);
        }
        // The menus follow the document speakers, not the unsaved grid: Ann is still listed, and
        // only Cy is renamed.
        QCOMPARE(teksten(e->popMenuK->actions()), (QStringList{"SP_1 - Ann", "SP_2 - Bob", "SP_3 - Cyd"}));

        // Saving writes all four grid rows whole, each with sex Other.
        e->btReplaceSaveAllSpeakers->click();
        const IXMLSpeakers sprekers = e->deCXMLfile->deSprekers;
        QCOMPARE(sprekers.GetCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(sprekers.Get_Speaker(i).Get_Id(), ids[i]);
            QCOMPARE(sprekers.Get_Speaker(i).Get_Name(), nieuweNamen[i]);
            QCOMPARE(sprekers.Get_Speaker(i).Get_Sex(), QStringLiteral("Other"));
        }
    }

    // After a rename the tag list, both menus and the speaker list know the new name, so splitting a
    // turn per speaker finds the renamed tag.
    void renamedSpeakersAreKnownAtOnce() {
        Editor e;
        open(e, {QStringLiteral("\"SPEAKER_00\""), QStringLiteral("\"SPEAKER_01\"")});
        turn(e, 1).Get_Transcription().Set_Utterance(
            QStringLiteral("so [SP_1 - \"SPEAKER_00\"] hi [SP_2 - \"SPEAKER_01\"] yes"));
        e.zoekVervang->antwoorden.append({QStringLiteral("\"SPEAKER_00\""), QStringLiteral("\"Ann\""), true});
        e->miZoekVervangSpreker->trigger();
        const QStringList labels{"SP_1 - \"Ann\"", "SP_2 - \"SPEAKER_01\""};
        // lijstSprekers holds each label wrapped in square brackets.
        QCOMPARE(e->deCXMLfile->lijstSprekers.items(),
                 (QStringList{u'[' + labels[0] + u']', u'[' + labels[1] + u']'}));
        QCOMPARE(teksten(e->popMenuK->actions()), labels);
        QCOMPARE(teksten(tagItems(e)), labels);
        QCOMPARE(celTekst(e->sgSpeakers, 0, 1), QStringLiteral("\"Ann\""));

        // Turn 1 splits into "so", the first speaker's piece and the second speaker's piece. That
        // gives 3 + 2 = 5 turns, with the tagged pieces at indexes 2 and 3.
        e->miMakeTurnPerSpeaker->trigger();
        QCOMPARE(e->deCXMLfile->deDialoog.GetCount(), 5);
        QCOMPARE(turn(e, 2).Get_SpeakerId(), labels[0]); // a split piece takes its tag's label
        QCOMPARE(turn(e, 3).Get_SpeakerId(), labels[1]);
    }

    // The document is marked modified only when a speaker id, a text or a name changed.
    void speakerReplaceMarksOnlyAChange_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QString>("vervang");
        QTest::addColumn<bool>("gewijzigd");
        // Nothing matches Xyz, so nothing may count as changed.
        QTest::newRow("nothing found") << "Xyz"
                                       << "Zoe" << false;
        // Replacing Bob by Bob finds a match but alters nothing, so it must not mark the document.
        QTest::newRow("replaced by itself") << "Bob"
                                            << "Bob" << false;
        // Lower-case bob still matches the name Bob, because name search ignores letter case.
        QTest::newRow("a name") << "bob"
                                << "Bert" << true;
        // SP_7 occurs only in turn 1's speaker id.
        QTest::newRow("a turn's speaker id") << "SP_7"
                                             << "SP_8" << true;
        // The quoted "Cy" occurs only in turn 2's text; no speaker in the list has that name.
        QTest::newRow("a quoted name in a text") << "\"Cy\""
                                                 << "\"Cyd\"" << true;
    }

    void speakerReplaceMarksOnlyAChange() {
        QFETCH(QString, zoek);
        QFETCH(QString, vervang);
        QFETCH(bool, gewijzigd);
        Editor e;
        openAnnBob(e);
        turn(e, 1).Set_SpeakerId(QStringLiteral("SP_7 - Zed"));
        turn(e, 2).Get_Transcription().Set_Utterance(QStringLiteral("[SP_3 - \"Cy\"] hello"));
        e.zoekVervang->antwoorden.append({zoek, vervang, true});
        e->miZoekVervangSpreker->trigger();
        QCOMPARE(e->isModified, gewijzigd);
    }

    // A name holding "&" shows it in both menus, and the tag and label carry it.
    void anAmpersandInANameShowsAsItself() {
        Editor e;
        open(e, {QStringLiteral("R&D")});
        // iconText strips mnemonic ampersands from an action's text, so it reads "R&D" only when
        // the action text doubles the ampersand.
        QCOMPARE(e->popMenuK->actions().constFirst()->iconText(), QStringLiteral("SP_1 - R&D"));
        QCOMPARE(tagItems(e).constFirst()->iconText(), QStringLiteral("SP_1 - R&D"));
        e->meTranscriptie->setPlainText(QStringLiteral("ok"));
        tagItems(e).constFirst()->trigger();
        // The inserted tag carries a single ampersand, and the o after the caret at 0 becomes
        // upper case.
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("\n[SP_1 - R&D]\nOk"));
        e->popMenuK->actions().constFirst()->trigger();
        // Triggering the speaker menu item gives turn 0 the label with its ampersand unescaped.
        QCOMPARE(turn(e, 0).Get_SpeakerId(), QStringLiteral("SP_1 - R&D"));
        QCOMPARE(e->laSpreker->text(), QStringLiteral("SP_1 - R&D"));
    }

    // With speakers the item opens its sub-items; the first of them still inserts the speaker marker.
    void theSpeakerMarkerStaysReachable() {
        Editor e;
        openAnnBob(e);
        const QMenu* sub = e->miVoegSprekerIn->menu<QMenu*>();
        QVERIFY(sub);
        // There are three sub-items: the marker and one tag per speaker.
        QCOMPARE(sub->actions().size(), 3);
        e->meTranscriptie->setPlainText(QStringLiteral("abc"));
        QTextCursor c = e->meTranscriptie->textCursor();
        c.setPosition(1);
        e->meTranscriptie->setTextCursor(c);
        sub->actions().constFirst()->trigger();
        // The marker inserted at 1 is [SPK=] on its own line. Unlike a tag insertion, the b after
        // it keeps its case.
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("a\n[SPK=]\nbc"));
        // 1 + "\n[SPK=]\n" (8 characters) puts the caret at 9.
        QCOMPARE(e->meTranscriptie->textCursor().position(), 9);
    }

    // The memo of a document without turns takes no speaker marker or tag: "Add a speaker" and all its
    // sub-items are off and do nothing. A document with a turn has them again.
    void withoutATurnTheMemoTakesNoSpeaker_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("with speakers: the tag items") << QStringList{"Ann", "Bob"};
        QTest::newRow("without speakers: the marker item") << QStringList();
    }
    void withoutATurnTheMemoTakesNoSpeaker() {
        QFETCH(QStringList, namen);
        QList<Spreker> sprekers;
        for (int i = 0; i < namen.size(); ++i)
            sprekers.append({QStringLiteral("SP_%1").arg(i + 1), namen[i], QString()});
        Editor e;
        // A conversation written with no turns at all.
        e.open(voegSprekersToe(schrijfGesprek(pad("empty.xml"), {}), sprekers));
        const QMenu* sub = e->miVoegSprekerIn->menu<QMenu*>();
        // With speakers the submenu has the marker item plus one tag per name; without speakers
        // there is no submenu.
        QCOMPARE(sub ? sub->actions().size() : 0, namen.isEmpty() ? 0 : namen.size() + 1);
        QList<QAction*> items{e->miVoegSprekerIn};
        if (sub) items += sub->actions();
        // Every item is triggered, and afterwards the memo must still be empty and the document
        // unmodified.
        for (QAction* item : items)
            item->trigger();
        QCOMPARE(e->meTranscriptie->toPlainText(), QString());
        QVERIFY(!e->isModified);
        for (const QAction* item : items)
            QVERIFY2(!item->isEnabled(), qPrintable(item->text()));
        // Reopening with one turn enables the items again.
        e.open(voegSprekersToe(schrijfGesprek(pad("talk.xml"), eenvoudigeTurns(1)), sprekers));
        QVERIFY(e->miVoegSprekerIn->isEnabled());
        if (!namen.isEmpty()) QVERIFY(tagItems(e).constFirst()->isEnabled());
    }

    void cancellingTheSpeakerReplacementChangesNothing() {
        Editor e;
        openAnnBob(e);
        // The false flag in the answer leaves the name, the caret and the modified flag as they
        // were.
        e.zoekVervang->antwoorden.append({QStringLiteral("Ann"), QStringLiteral("Eve"), false});
        QTextCursor c = e->meTranscriptie->textCursor();
        c.setPosition(2);
        e->meTranscriptie->setTextCursor(c);
        e->miZoekVervangSpreker->trigger();
        QCOMPARE(e->deCXMLfile->deSprekers.Get_Speaker(0).Get_Name(), QStringLiteral("Ann"));
        QCOMPARE(e->meTranscriptie->textCursor().position(), 2);
        QVERIFY(!e->isModified);
    }

    // Transcription speakers per turn ("-" = none) and the first recognition word's speaker (empty: the
    // first turn has no recognition word).
    void wordSpeakers_data() {
        QTest::addColumn<QList<QStringList>>("voor");
        QTest::addColumn<QString>("herkenning");
        QTest::addColumn<QList<QStringList>>("na");
        // A word without a speaker takes the last speaker seen, and this carries across turns: the
        // second turn's word gets Bob from the first turn.
        QTest::newRow("carried on, also into the next turn")
            << QList<QStringList>{{"SP_1 - Ann", "-", "SP_2 - Bob", "-"}, {"-"}} << ""
            << QList<QStringList>{{"SP_1 - Ann", "SP_1 - Ann", "SP_2 - Bob", "SP_2 - Bob"}, {"SP_2 - Bob"}};
        // Words before the first speaker stay empty. A recognition speaker of "-" gives the first
        // recognition word no speaker.
        QTest::newRow("no speaker to begin with") << QList<QStringList>{{"-", "-"}, {"SP_2", "-"}} << "-"
                                                  << QList<QStringList>{{"-", "-"}, {"SP_2", "-"}};
        // A turn without words neither fails nor shifts the lists of later turns.
        QTest::newRow("the first turn without words")
            << QList<QStringList>{{}, {"-", "SP_2"}} << "" << QList<QStringList>{{}, {"-", "SP_2"}};
        // The first transcription word without a speaker takes the speaker of the first
        // recognition word. A word that has a speaker keeps it, blanks included, and passes it on.
        QTest::newRow("from the first recognition word")
            << QList<QStringList>{{"-", " SP_2 ", "-"}, {}} << "SP_3"
            << QList<QStringList>{{"SP_3", " SP_2 ", "SP_2"}, {}};
    }

    void wordSpeakers() {
        QFETCH(QList<QStringList>, voor);
        QFETCH(QString, herkenning);
        QFETCH(QList<QStringList>, na);
        Editor e;
        openAnnBob(e);
        for (int t = 0; t < voor.size(); ++t)
            geefWoorden(turn(e, t).Get_Transcription().Get_Word(), voor[t]);
        // The recognition list gets two words: the first with herkenning as its speaker, the
        // second with none.
        if (!herkenning.isEmpty()) geefWoorden(turn(e, 0).Get_Recognition().Get_Word(), {herkenning, "-"});
        e->zetSprekerPerWoord();
        for (int t = 0; t < na.size(); ++t)
            QCOMPARE(sprekersVan(turn(e, t).Get_Transcription().Get_Word()), na[t]);
        if (!herkenning.isEmpty()) // never changed
            QCOMPARE(sprekersVan(turn(e, 0).Get_Recognition().Get_Word()), (QStringList{herkenning, "-"}));
    }

    // After a save gave every word its speaker, "Search and Replace a Speakers name" renames the speaker in
    // the words as in the texts: the saved words and the exports name the new speaker only.
    void renamedSpeakerReachesTheWords() {
        // The import reads a copy of the fixture inside the per-test directory.
        QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/app/json/whisperx_three.json"), pad("talk.json"));
        Editor e;
        // The queued open-dialog answer supplies the import path.
        e.dialogs->openAnswers << pad("talk.json");
        e->miImportJSON->trigger();
        e->btReplaceSaveAllSpeakers->click(); // the raw labels become "SP_1 - "SPEAKER_00"", ...
        e->miSaveXMLClick();
        e.zoekVervang->antwoorden.append({QStringLiteral("\"SPEAKER_00\""), QStringLiteral("Ann"), true});
        QTest::keyClick(e->meTranscriptie, Qt::Key_E, Qt::ControlModifier);
        e->miSaveXMLClick();

        const IXMLTurn opgeslagen = Loadconversation(pad("talk.xml")).Get_Dialogue().Get_Turn(0);
        const QStringList sprekers = sprekersVan(opgeslagen.Get_Transcription().Get_Word());
        // Turn 0 of the saved file has 12 words of the renamed speaker and 5 of the other one.
        QCOMPARE(sprekers.count(QStringLiteral("SP_1 - Ann")), 12);
        QCOMPARE(sprekers.count(QStringLiteral("SP_2 - \"SPEAKER_01\"")), 5);
        e.dialogs->saveAnswers << pad("talk.html") << pad("talk_word.txt");
        e.dialogs->yesNoAnswers << false; // no medium for the page
        e->miExportHTML->trigger();
        e->miExportWord->trigger();
        const QString pagina = QString::fromUtf8(tekst::readFile(pad("talk.html")));
        const QString woord = QString::fromUtf8(tekst::readFile(pad("talk_word.txt")));
        QVERIFY(pagina.contains(QLatin1String("<h2>SP_1 - Ann</h2>")));
        // The Word export names the speaker by the bare name Ann, followed by a tab and a
        // timestamp.
        QVERIFY(woord.contains(QLatin1String("\nAnn\t00:00:00,500\n")));
        for (const QString& uit : {pagina, woord})
            QVERIFY2(!uit.contains(QLatin1String("SPEAKER_00")), qPrintable(uit));
    }

    // Import, name the speakers, save them into the document, save the file: words and texts carry the
    // new labels, and every transcription word has a speaker.
    void importNameSaveReopen() {
        QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/app/json/whisperx_three.json"), pad("talk.json"));
        Editor e;
        // The two raw speakers of the import get the names Ann and Bob, and the grid shows two
        // rows.
        e.importeerMetNamen(pad("talk.json"), {QStringLiteral("Ann"), QStringLiteral("Bob")});
        QCOMPARE(e->sgSprekers->rowCount(), 2);
        QCOMPARE(teksten(e->popMenuK->actions()), (QStringList{"SP_1 - Ann", "SP_2 - Bob"}));
        e->miSaveXMLClick();

        const IXMLConversation doc = Loadconversation(pad("talk.xml"));
        const IXMLTurn eerste = doc.Get_Dialogue().Get_Turn(0);
        // Recognition words carry the new label after saving, not only the transcription words.
        QCOMPARE(eerste.Get_Recognition().Get_Word().Get_Item(0).Get_Speaker(), QStringLiteral("SP_1 - Ann"));
        QString alles;
        for (int t = 0; t < doc.Get_Dialogue().GetCount(); ++t) {
            const IXMLTranscription tr = doc.Get_Dialogue().Get_Turn(t).Get_Transcription();
            alles += tr.Get_Utterance() + u'\n';
            for (const QString& s : sprekersVan(tr.Get_Word()))
                QVERIFY2(s.startsWith(QLatin1String("SP_")), qPrintable(s));
        }
        const qsizetype ann = alles.indexOf(QLatin1String("[SP_1 - Ann]"));
        // Ann's tag must appear before "Good morning", the words it introduces.
        QVERIFY(ann >= 0 && ann < alles.indexOf(QLatin1String("Good morning")));
        QVERIFY(alles.indexOf(QLatin1String("[SP_2 - Bob]")) > ann);
        // No raw label may remain anywhere in the texts.
        QVERIFY(!alles.contains(QLatin1String("SPEAKER_")));
        for (const QString& id : sprekersIn(doc.Get_Dialogue()).turns)
            QVERIFY2(id == u"SP_1 - Ann" || id == u"SP_2 - Bob", qPrintable(id));

        // Reopened, the subtitles name the voices.
        e.open(pad("talk.xml"));
        // With speakers shown, the SRT export must name each voice in a <v Name> tag with the bare
        // name.
        e->cbShowSpeakers->setChecked(true);
        e.dialogs->saveAnswers << pad("talk.srt");
        e->miExportSRT->trigger();
        const QString srt = QString::fromUtf8(tekst::readFile(pad("talk.srt")));
        QVERIFY2(srt.contains(QLatin1String("<v Ann>")) && srt.contains(QLatin1String("<v Bob>")),
                 qPrintable(srt));
        QVERIFY2(!srt.contains(QLatin1String("SPEAKER_")), qPrintable(srt));
        QVERIFY(e.dialogs->unexpected.isEmpty());
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs the private slots. The
// .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(mainVelmoraLabelsTest)
#include "mainVelmora_labels_test.moc"
