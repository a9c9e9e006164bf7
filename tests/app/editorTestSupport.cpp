/*
 * Builds the window tests' editor: a TformVelmora that owns ScriptedDialogs and, unless the real
 * player is asked for, a FakeMediaPlayer. The editor's find-and-replace and speaker-dialog hooks
 * are replaced with scripted answers. The remaining helpers write small conversation documents
 * through TCXMLfile and read words back as text lines. They also list the corpus files, write a
 * silent WAV file and probe whether the real player can load a medium.
 */
#include "editorTestSupport.h"

#include "silentWav.h"

#include "defTekst.h"
#include "obCXML.h"
#include "uTekstWoorden.h"
#include "uZoekVervang.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <QtEndian>

// The raw `dialogs` and `player` pointers are kept after ownership moves into the form, so they
// stay valid as long as `form` lives. The members are initialised in declaration order, so both
// pointers exist before `form` is built.
Editor::Editor(bool echteSpeler)
    : dialogs(new ScriptedDialogs), player(echteSpeler ? nullptr : new FakeMediaPlayer),
      form(new TformVelmora(std::unique_ptr<DialogService>(dialogs), std::unique_ptr<MediaPlayer>(player))),
      zoekVervang(std::make_shared<ZoekVervangScript>()) {
    // The lambda holds its own copy of the shared_ptr, so the script stays alive as long as the
    // hook does.
    form->toonZoekVervang = [script = zoekVervang, d = dialogs](TformZoekVervang& dialoog) {
        return script->beantwoord(dialoog, *d);
    };
    form->toonSprekerDialoog = [d = dialogs](TformSpeakers&) { // a test that expects it answers it itself
        d->unexpected << QStringLiteral("speaker dialog");
        return 2;
    };
}

int ZoekVervangScript::beantwoord(TformZoekVervang& dialoog, ScriptedDialogs& dialogs) {
    // What the dialog showed, including the object name of the focused edit, is recorded before
    // any answer is typed.
    const QWidget* focus = dialoog.focusWidget();
    getoond.append(
        {dialoog.edZoek->text(), dialoog.edVervang->text(), focus ? focus->objectName() : QString()});
    if (antwoorden.isEmpty()) {
        dialogs.unexpected << QStringLiteral("find-and-replace dialog");
        // With no answer queued, the dialog is rejected and its result returned as if it had been
        // closed without a button.
        dialoog.reject(); // closed without a button
        return dialoog.result();
    }
    // Answers are taken in the order they were queued, one per showing.
    const Antwoord a = antwoorden.takeFirst();
    dialoog.edZoek->setText(a.zoek);
    dialoog.edVervang->setText(a.vervang);
    (a.ok ? dialoog.btOk : dialoog.btCancel)->click();
    return dialoog.result();
}

void Editor::open(const QString& xml) const {
    // The queued file name is what the window's open-file question receives when the action runs.
    dialogs->openAnswers << xml;
    form->miOpenXML->trigger();
}

void Editor::importeerMetNamen(const QString& json, const QStringList& namen) const {
    dialogs->openAnswers << json;
    form->miImportJSON->trigger();
    // The current hook is saved and restored afterwards, so speaker dialogs after the import fall
    // back to the unexpected-dialog hook.
    const auto anders = form->toonSprekerDialoog;
    for (int r = 0; r < namen.size(); ++r) {
        // Each click gets a hook that types that name and returns 1, so cell click r names speaker
        // r.
        form->toonSprekerDialoog = [naam = namen[r]](TformSpeakers& d) {
            d.edSpkName->setText(naam);
            return 1;
        };
        form->sgSprekersCellClick(0, r);
    }
    form->toonSprekerDialoog = anders;
    form->btReplaceSaveAllSpeakers->click();
}

IXMLTurn turn(const Editor& e, int i) {
    return e->deCXMLfile->deDialoog.Get_Turn(i);
}

QString schrijfGesprek(const QString& path, const QList<TurnTekst>& turns) {
    TCXMLfile doc;
    doc.maakCXMLfile(path);
    for (int i = 0; i < turns.size(); ++i) {
        doc.maakTurn();
        // Even indexes get "A" and odd ones "B". For example, turns 0, 1 and 2 get A, B and A.
        doc.deTurn.Set_SpeakerId(i % 2 ? QStringLiteral("B") : QStringLiteral("A"));
        doc.deTurn.Set_StartTime(turns[i].start);
        doc.deTurn.Set_EndTime(turns[i].end);
        doc.deTurn.Get_Recognition().Set_Utterance(turns[i].herkenning);
        doc.deTurn.Get_Transcription().Set_Utterance(turns[i].transcriptie);
    }
    doc.schrijfCXMLfile(path);
    return path;
}

QString schrijfGesprekMetWoorden(const QString& path, const QList<WoordTurn>& turns) {
    TCXMLfile doc;
    doc.maakCXMLfile(path);
    for (int i = 0; i < turns.size(); ++i) {
        const WoordTurn& t = turns[i];
        doc.maakTurn();
        doc.deTurn.Set_SpeakerId(i % 2 ? QStringLiteral("B") : QStringLiteral("A"));
        doc.deTurn.Set_StartTime(10000 * i);
        // The turn ends 100 ms per word after its start. For example, turn 1 with three words runs
        // from 10000 to 10300.
        doc.deTurn.Set_EndTime(10000 * i + 100 * std::int32_t(t.herkend.size()));
        doc.deTurn.Get_Recognition().Set_Utterance(t.herkend.join(u' '));
        doc.deTurn.Get_Transcription().Set_Utterance(t.tekst);
        // The same word entries are added to both the recognition list and the transcription list.
        for (const IXMLWordList& lijst :
             {doc.deTurn.Get_Recognition().Get_Word(), doc.deTurn.Get_Transcription().Get_Word()})
            for (int k = 0; k < t.herkend.size(); ++k) {
                const IXMLWord w = lijst.Add();
                w.Set_Nr(k + 1);
                // Word k of turn i starts at 10000·i + 100·k and lasts 90 ms. For example, turn 1,
                // word 2 runs from 10200 to 10290.
                w.Set_StartMs(10000 * i + 100 * k);
                w.Set_EndMs(10000 * i + 100 * k + 90);
                w.Set_Prob(80);
                w.Set_Speaker(t.spreker);
                w.Set_Text(t.herkend[k]);
            }
    }
    doc.schrijfCXMLfile(path);
    return path;
}

QString schrijfAnnEnBob(const QString& path, const QList<WoordTurn>& turns) {
    return voegSprekersToe(schrijfGesprekMetWoorden(path, turns),
                           {{QStringLiteral("SP_1"), QStringLiteral("Ann"), QString()},
                            {QStringLiteral("SP_2"), QStringLiteral("Bob"), QString()}});
}

QStringList woordenMetSprekers(const IXMLWordList& woorden) {
    QStringList uit;
    for (int k = 0; k < woorden.GetCount(); ++k) {
        const IXMLWord w = woorden.Get_Item(k);
        // Gap words are left out, so the lines list only words that stand for real text.
        if (!TCXMLfile::isGatwoord(w))
            uit << QStringLiteral("%1 %2-%3 %4")
                       .arg(w.Get_Text())
                       .arg(w.Get_StartMs())
                       .arg(w.Get_EndMs())
                       .arg(w.Get_Speaker());
    }
    return uit;
}

QStringList woordenMetSprekers(const IXMLDialogue& dialoog) {
    QStringList uit;
    for (int t = 0; t < dialoog.GetCount(); ++t)
        uit += woordenMetSprekers(dialoog.Get_Turn(t).Get_Transcription().Get_Word());
    return uit;
}

QStringList tekstWoorden(const IXMLDialogue& dialoog) {
    QStringList uit;
    for (int t = 0; t < dialoog.GetCount(); ++t)
        for (const TTekstWoord& w : woordenVanTekst(dialoog.Get_Turn(t).Get_Transcription().Get_Utterance()))
            uit << w.tekst;
    return uit;
}

QStringList corpusBestanden() {
    QStringList uit;
    // The search covers subfolders. The result is sorted because QDirIterator gives no fixed
    // order.
    QDirIterator it(QStringLiteral(VELMORA_CORPUS_DIR), {QStringLiteral("*.srt"), QStringLiteral("*.json")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        uit << it.next();
    uit.sort();
    return uit;
}

QString voegSprekersToe(const QString& path, const QList<Spreker>& sprekers) {
    TCXMLfile doc;
    // The speakers are appended to those already in the document, which is then written back to
    // the same path.
    doc.leesCXMLfile(path);
    for (const Spreker& s : sprekers) {
        const IXMLSpeaker spreker = doc.deSprekers.Add();
        spreker.Set_Id(s.id);
        spreker.Set_Name(s.naam);
        spreker.Set_Sex(QStringLiteral("Other"));
        spreker.Set_Role(QString());
        spreker.Set_Description(QString());
        spreker.Set_Context(s.context);
    }
    doc.schrijfCXMLfile(path);
    return path;
}

QList<TurnTekst> eenvoudigeTurns(int n) {
    QList<TurnTekst> turns;
    for (int i = 0; i < n; ++i) {
        const QString t = QStringLiteral("turn %1").arg(i + 1);
        // For example, n = 2 gives {0, 1000, "turn 1", "turn 1"} and {1000, 2000, "turn 2", "turn
        // 2"}.
        turns.append({i * 1000, (i + 1) * 1000, t, t});
    }
    return turns;
}

bool schrijfStilleWav(const QString& path, int ms) {
    try {
        tekst::writeFile(path, silentWav(ms));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString zonderSpeler(const QString& path) {
    QtMediaPlayer player;
    // The display widget is taken into a unique_ptr, so it is deleted when this function returns.
    std::unique_ptr<QWidget> display(player.display());
    try {
        player.setFileName(path);
        return QString();
    } catch (const std::exception& e) {
        return QStringLiteral("no media backend here: ") + QString::fromUtf8(e.what());
    }
}
