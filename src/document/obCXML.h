// obCXML: TCXMLfile, the document object: it holds the one open conversation document, its file name,
// counts and current turn, word and speaker, and performs every document-level operation (new, load,
// save, imports, turn restructuring, find and replace, word alignment). QtCore only: it never calls
// the window; its one message ("No filename!") goes through the notifier the window installs.
#pragma once

#include "defTekst.h"
#include "uTekstWoorden.h"
#include "xmlTarnis.h"

#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

class TCXMLfile {
public:
    TCXMLfile();
    ~TCXMLfile();
    TCXMLfile(const TCXMLfile&) = delete;
    TCXMLfile& operator=(const TCXMLfile&) = delete;

private:
    tekst::TStringList slH; // recognition word texts of the turn being aligned
    tekst::TStringList slT; // transcription words of the turn being aligned
    // Turn numbers "007" in which ZoekVervang replaced text, sorted as text.
    tekst::TStringList vind{true, tekst::TStringList::Dupes::Ignore};

public:
    QString sTinT;        // numbers of `vind` without leading zeros, joined by ", "
    QString cxmlFilenaam; // full path of the document's XML file
    QString soortJSON;    // recogniser name found by the last JSON import
    std::int32_t typeJSON = 0;
    std::int32_t aantalSprekers = 0;
    std::int32_t aantalTurns = 0;
    std::int32_t turnNum = 0; // current turn, 0-based; -1 = none
    std::int32_t charLengte = 250;
    tekst::TStringList lijstSprekers;                 // speaker tags "[id - name]", filled by the window
    tekst::TStringList mededeling;                    // log lines of the document-wide alignment
    std::unique_ptr<tekst::TStringList> correctWords; // made by vulRandTwoorden
    bool Fout = false;    // the last JSON, SRT or CTM import found nothing to import
    bool verruim = false; // the SRT import joins cues up to charLengte characters

    IXMLConversation deConversatie;
    IXMLSpeakers deSprekers;
    IXMLSpeaker eenSpreker;
    IXMLAudioFile deAVfile;
    IXMLDialogue deDialoog;
    IXMLTurn deTurn;
    IXMLTurn wegTurn;
    IXMLTranscription deTranscriptie;
    IXMLRecognition deHerkenning;
    IXMLWordList deWoorden;
    IXMLWord eenWoord;

    // Shows a message to the user; the window installs it. The default writes to the debug log.
    std::function<void(const QString&)> toonMelding;
    // Adds a line to the window's log of what the document did; the window installs it. The default
    // writes to the debug log.
    std::function<void(const QString&)> logRegel;

    // --- obCXML.cpp: new, load, save, turns and speakers
    void maakCXMLfile(const QString& fn);
    // False (and nothing changed) when the name is empty or no such file exists; a file that cannot be
    // read or is not a conversation document throws std::runtime_error.
    bool leesCXMLfile(const QString& fn);
    // Writes through a temporary file renamed over the target; false when there is no name or no
    // document. Throws std::runtime_error when the file cannot be written.
    bool schrijfCXMLfile(const QString& fn);
    bool maakSpreker();
    bool maakTurn(); // false when no document is open

    // --- obCXML_json.cpp: import of a recogniser's JSON
    // Builds a document from the JSON and saves it beside it as ".xml". Fout tells whether the file was
    // not recognised or held no segments; soortJSON and typeJSON name the recogniser. A file that is not
    // JSON throws std::runtime_error naming it and the line and column where it stops being JSON. The
    // new document is built apart and replaces the open one only once it is saved, so a failure leaves
    // that open.
    void maakCXMLfileFromJSON(const QString& fnJSON);

private: // obCXML_json.cpp
    void vulTurnUitSegment(int i, bool zonderSprekers, bool inMs);

public:
    // --- obCXML_srt.cpp: import of SRT and CTM files
    // A new document, one turn per cue or cues joined up to charLengte (verruim, word files), saved
    // beside the SRT file as ".xml". Text after a cue's empty line belongs to that cue. False, with Fout
    // set and the open document kept, when the file holds no cue. Text that is not UTF-8 throws
    // std::runtime_error; a time line after a cue number that cannot be read, or time lines without cue
    // numbers, throw std::invalid_argument naming the line; all before anything changes. The new document
    // is built apart and replaces the open one only once it is saved.
    bool maakCXMLfileFromSRT(const QString& fnSRT);
    // The document an SRT import writes: beside it as ".xml"; "talk.word.srt" gives "talk.xml".
    static QString srtXMLNaam(const QString& fnSRT);
    // A new document from a CTM word list, saved beside it as ".xml"; lines of fewer than six fields are
    // skipped, and without any other line nothing is written and Fout is set. A number field that cannot
    // be read throws std::invalid_argument, a time beyond 32 bits std::out_of_range, both naming the line;
    // the document is built apart, so the open one stays until the new one is saved.
    void maakCXMLfileFromCTM(const QString& fnCTM);

    // --- obCXML_turns.cpp: turn restructuring and glueing
    // Turns the last maakTurnPerSpreker changed; one that only took its tag's speaker adds no turn.
    std::int32_t aantalGesplitst = 0;
    // A new turn at each known tag of lijstSprekers in a transcription, its speakerId the tag's label; a
    // text that begins with one makes the turn that tag's piece. The words and recognised words go with
    // their pieces, and a piece whose words have times runs over them (verdeelTijd).
    void maakTurnPerSpreker();
    void verwijderLegeTurns(); // their time goes to the neighbours; a document's only turn stays
    // Renumbers; each transcription tidied (ellipses) and both texts in the stored form, bewaarVorm.
    void mooiTurns();
    // Glues runs of turns of one speaker (zelfdeSpreker: its label or its tag), the texts joined by a
    // blank; the glued turn takes the others' words and recognition. Two turns whose join would make a
    // marker (maaktMarker) stay apart, with a line to logRegel.
    void plakTurnsMetZelfdeSpreker();
    void GlueWithBoth(); // only points deTurn and wegTurn at the previous and the current turn
    // turnNum absorbs the next turn, the texts joined by a blank. When the join would make a marker
    // (maaktMarker), throws std::invalid_argument naming both turns before anything changes.
    void GlueWithNext();
    void GlueWithPrev(); // the previous turn absorbs turnNum and becomes current; refused as GlueWithNext

private: // obCXML_turns.cpp
    // Turn i takes copies of the transcription words of turn i + 1 after its own, both first brought in
    // line with their texts (turn i only when `eerste`); the caller fits the joined text afterwards.
    void neemWoordenOver(std::int32_t i, bool eerste);
    // deTurn takes wegTurn's recognition: its text after a blank, copies of its words numbered from 0.
    void neemHerkenningOver();
    // Fits turn i's transcription words to the words of all pieces of tussenTurns together; the words
    // after a piece's tag (the first piece's too when `eersteVanTag`) carry its label. Returns the number
    // of words of each piece.
    std::vector<qsizetype> pasWoordenAanStukken(std::int32_t i, bool eersteVanTag);
    // Deals turn i's fitted transcription words out over it and the turns after it, `aantallen` to each.
    void verdeelWoorden(std::int32_t i, const std::vector<qsizetype>& aantallen);
    // Deals turn i's recognition words out over it and the k - 1 turns after it by the times of their
    // transcription words, with each piece's recognition text.
    void verdeelHerkenning(std::int32_t i, std::int32_t k);

public:
    // --- obCXML_search.cpp: find and replace, default speaker
    // Replaces whole words in every transcription; fills vind and sTinT. An empty wZoek changes nothing.
    std::int32_t ZoekVervang(const QString& wZoek, const QString& wVervang);
    // Replaces the first wZoek in each speakerId and, when wZoek is quoted, every one in the
    // transcriptions; the result counts the latter.
    std::int32_t ZoekVervangSprekers(const QString& wZoek, const QString& wVervang);
    // Gives defSpk to every turn whose speaker is no known tag (with or without its brackets).
    std::int32_t schrijfDefaultSpreker(const QString& defSpk);

    // --- obCXML_woorden.cpp: a turn's transcription words kept in step with its text
    // True when turn i's transcription words, the save alignment's gap words left out, read the words of
    // its text (woordenVoorLijst) one to one, each word a speaker marker governs carrying its label.
    bool woordenKloppen(std::int32_t i);
    // Brings turn i's transcription words in line with its text by a word diff (uWoordVerschil). An empty
    // list first takes copies of the recognition words when the text has words. Every word equal to an old
    // one (as the document's word aligner compares them) keeps that element with its times, confidence,
    // affixes and speaker, whatever was deleted or typed around it. Between two such words, old words the
    // text writes as one are joined into the first of them, which spans their times; an old word the text
    // writes as several keeps its element for the first piece and gives every piece its time; the other
    // changed words keep the element of the old word they are most like. An old word left over is deleted,
    // a new word gets a new element (times and confidence 0); a gap word of the save alignment pairs with
    // no word and goes. A word a marker governs takes its label; a word that carries the label of a marker
    // of the text the words stood for (zetUiting) and that no marker governs now takes the speaker of the
    // word before it, or the turn's speakerId when it is the first; any other word keeps its speaker. The
    // words are numbered from 1. A run of changed words too large to align is fitted by position and a
    // log line says so.
    void pasWoordenAan(std::int32_t i);
    // pasWoordenAan when the words do not stand for the text (woordenKloppen), or when a word carries the
    // label of a marker of the text they stood for (zetUiting); true when it ran.
    bool houdWoordenBij(std::int32_t i);
    void houdAlleWoordenBij();
    // Turn i's transcription text becomes s. Until its words are next fitted, the text they stood for is
    // kept, so the fit knows which of them a marker of that text gave its label.
    void zetUiting(std::int32_t i, const QString& s);
    // A time attribute of a word ("startMs", "endMs") read without adding it; unreadable counts as none.
    static std::int64_t leesTijd(const IXMLWord& woord, const char* naam);
    // Whether a word has a time: its stored start or end is not 0 and that time reaches into the span
    // start..eind of its turn, when one is given. A time wholly outside is stale (an edit left it) and
    // tells nothing of where the word lies. The split, a join's span and the exports' word starts go by it.
    static bool heeftTijd(const IXMLWord& woord,
                          std::int64_t start = std::numeric_limits<std::int64_t>::min(),
                          std::int64_t eind = std::numeric_limits<std::int64_t>::max());
    // A word element without times: number nr, times 0, confidence prob, empty affixes and non-verbal.
    static void zetLeegWoord(const IXMLWord& woord, std::int32_t nr, std::int32_t prob);
    // Appends copies of the first n recognition words of `turn` to its transcription words.
    void kopieerHerkenning(const IXMLTurn& turn, std::int32_t n);
    // Deletes the gap words from transcription words that stand for `tokens`; a word that looks like one
    // but stands for a "-" of the text stays.
    static void verwijderGatwoorden(const IXMLWordList& woorden, const QList<TTekstWoord>& tokens);

private: // obCXML_woorden.cpp
    // The text the words of a transcription stood for before zetUiting changed it, by transcription
    // element; the handle keeps the element, so no other element takes its address while this is kept.
    struct OudeTekst {
        IXMLTranscription transcriptie;
        QString tekst;
    };
    std::unordered_map<pugi::xml_node_struct*, OudeTekst> oudeTeksten;
    // Per word of turn i's list: true when its speaker is the label a marker of the text the words stood
    // for gave it. Empty when no word is, or that text is unknown or the words do not read it. The text is
    // forgotten: the fit that follows makes the words stand for the new one.
    std::vector<bool> doorMarkerGelabeld(std::int32_t i, const IXMLWordList& woorden);
    void pasWoordenAan(std::int32_t i, const QList<TTekstWoord>& tokens);
    void volgTekst(std::int32_t i, const QList<TTekstWoord>& tokens, const std::vector<bool>& gelabeld);
    bool houdWoordenBij(std::int32_t i, const QList<TTekstWoord>& tokens);

public:
    // --- obCXML_align.cpp: word alignment of the document
    // Aligns every turn and leaves one "Kost: " line per turn in mededeling; false without turns. A turn
    // too large to align stays as it was, and its line says so.
    bool doeNeedleman_Wunsch();
    // Aligns turn i (0-based): the recognition words, without the gap words an earlier run left, with the
    // words of the transcription text (woordenVoorLijst), whose transcription words are first brought in
    // line with it (houdWoordenBij). The result replaces those gap words in both word lists. Returns the
    // count of differing positions; throws std::length_error, aligning nothing, when the turn is too
    // large to align.
    std::int32_t doeNeedleman_Wunsch_Enkel(std::int32_t i);
    // Without line feeds, bracketed tags and double blanks (one pass, so three blanks leave two).
    QString maakRegelSchoon(QString S);
    // Fills every empty word list from its utterance; true when the last turn had an empty list.
    bool vulRandTwoorden();
    // slH from the current turn's recognition words, slT from its transcription text, tags kept.
    std::int32_t UTnaarWL();
    // A gap word an alignment inserted: text "-", times 0, prob 100 (read without adding attributes).
    static bool isGatwoord(const IXMLWord& woord);
    // Deletes the gap words; the texts of the words that stay, in one pass.
    static QStringList verwijderGatwoorden(const IXMLWordList& woorden);
    // The texts of the words in list order, if asked without the gap words.
    static QStringList woordTeksten(const IXMLWordList& woorden, bool zonderGatwoorden);

private: // obCXML_align.cpp
    void woordenNaarLijst(tekst::TStringList& lijst, const IXMLWordList& woorden,
                          bool zonderGatwoorden = false);
    // Writes the last alignment of the word aligner back: gap words in, every word numbered.
    void schrijfUitlijning(const IXMLWordList& herkenning, const IXMLWordList& transcriptie);
    void sorteerWoorden(const IXMLWordList& woorden);
    // Words from the owner's utterance when its word list is empty (owner: recognition or transcription).
    template <typename Eigenaar> bool vulLegeWoordenlijst(const Eigenaar& eigenaar);

private: // obCXML.cpp
    void bindDocument(const IXMLConversation& root);
    // Takes over the document an import built apart in `bron`, once it has been saved.
    void neemDocumentOver(const TCXMLfile& bron);
    void maakSprekers(std::int32_t n);
    void voegWoordToe(const QString& woord, const QString& start, const QString& duur,
                      const QString& zekerheid, const QString& spreker);
    std::int32_t telSRTSprekers(tekst::TStringList& regels);
    std::int32_t telJSONSprekers(const tekst::TStringList& regels);
    void hernoemSprekers(QString& t);

    friend class TCXMLfileTest;
};
