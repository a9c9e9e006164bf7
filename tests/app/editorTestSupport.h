// editorTestSupport: what the window tests share: Editor, one start of the main window with scripted
// dialogs, the scripted find-and-replace dialog, a speaker dialog that never blocks and (unless the test
// wants the real one) the fake player; writers of small conversation documents and of a silent WAV file.
// The tests point HOME at a temporary folder before starting one.
#pragma once

#include "fakeMediaPlayer.h"
#include "mainVelmora.h"
#include "scriptedDialogs.h"
#include "wordLines.h"

#include <QList>
#include <QString>

#include <memory>

// The find-and-replace dialog as the tests answer it, in the manner of ScriptedDialogs: each showing
// records what the dialog held and takes the next answer (texts typed into its edits, then "Ok" or
// "Cancel"); with no answer queued it is recorded in `dialogs->unexpected` and closed unconfirmed.
struct ZoekVervangScript {
    struct Antwoord {
        QString zoek, vervang;
        bool ok = true;
    };
    struct Getoond {
        QString zoek, vervang, focus; // both edits and the object name of the focused one
    };
    QList<Antwoord> antwoorden;
    QList<Getoond> getoond;
    int beantwoord(TformZoekVervang& dialoog, ScriptedDialogs& dialogs);
};

// The speaker dialog, unless the test answers it through toonSprekerDialoog, is recorded in
// `dialogs->unexpected` and cancelled.
struct Editor {
    explicit Editor(bool echteSpeler = false);
    ScriptedDialogs* dialogs;
    FakeMediaPlayer* player; // null with the real player
    std::unique_ptr<TformVelmora> form;
    std::shared_ptr<ZoekVervangScript> zoekVervang; // installed as the window's find-and-replace seam
    TformVelmora* operator->() const { return form.get(); }
    // Opens a document through "Open XML", as a user would.
    void open(const QString& xml) const;
    // Imports a recogniser's JSON through "Import JSON", names its speakers in grid order through the
    // speaker dialog and saves them into the document ("Replace and Save All Speakers").
    void importeerMetNamen(const QString& json, const QStringList& namen) const;
};

// Turn i of the document the editor shows.
IXMLTurn turn(const Editor& e, int i);

struct TurnTekst {
    std::int32_t start, end;
    QString herkenning;
    QString transcriptie;
};

// Writes a conversation document of these turns (speakers "A" and "B" alternately); its audio entry
// names the ".wav" of the same name beside it. Returns `path`.
QString schrijfGesprek(const QString& path, const QList<TurnTekst>& turns);
struct Spreker {
    QString id, naam, context;
};
// Adds these speakers to the document at `path` (sex "Other", role and description empty). Returns `path`.
QString voegSprekersToe(const QString& path, const QList<Spreker>& sprekers);
// A turn whose transcription words are copies of its recognised words: recognised word k of turn i runs
// from 10,000·i + 100·k to 90 ms later with confidence 80 and the speaker `spreker`; the recognition
// text is the words joined, the transcription text `tekst`.
struct WoordTurn {
    QStringList herkend;
    QString tekst;
    QString spreker = {};
};
// Writes a conversation document of these turns (speaker ids "A" and "B" alternately). Returns `path`.
QString schrijfGesprekMetWoorden(const QString& path, const QList<WoordTurn>& turns);
// schrijfGesprekMetWoorden with the speakers SP_1 Ann and SP_2 Bob, whose tags the window then knows.
QString schrijfAnnEnBob(const QString& path, const QList<WoordTurn>& turns);
// Every turn's transcription words in order, or the words of one list, the save alignment's gap words
// left out, as "text start-end speaker".
QStringList woordenMetSprekers(const IXMLDialogue& dialoog);
QStringList woordenMetSprekers(const IXMLWordList& woorden);
// The words of every turn's transcription text in order, as storing reads them.
QStringList tekstWoorden(const IXMLDialogue& dialoog);

// Every SRT file and every recogniser JSON of the shared corpus, in order of path; none without it.
QStringList corpusBestanden();

// `n` turns of one second each, "turn 1", "turn 2", ... as recognition and transcription.
QList<TurnTekst> eenvoudigeTurns(int n);
// Silent 8 kHz 16-bit mono PCM of `ms` milliseconds; false when it cannot be written.
bool schrijfStilleWav(const QString& path, int ms);
// Why the real player cannot load the medium `path` here (no media backend), or empty when it can.
QString zonderSpeler(const QString& path);
