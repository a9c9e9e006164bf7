// TCXMLfile: import of SRT subtitle files and CTM word lists.
#include "defWaves.h"
#include "obCXML.h"

#include <stdexcept>
#include <vector>

namespace {

// One turn gathered from the cues; the document is only replaced once every cue has been read.
struct SRTTurn {
    QString tekst;
    std::int64_t st = 0;
    std::int64_t et = 0;
    bool heeftTijd = false;
};

// Cue numbers are whole numbers; the cheap first test keeps ordinary text lines off the conversion.
bool isGetal(const QString& s) {
    if (s.isEmpty() || !(s[0].isDigit() || s[0] == u'+' || s[0] == u'-')) return false;
    try {
        tekst::toInt32(s);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

void voegToe(QString& t, const QString& regel) {
    t = tekst::trim(t + u' ' + regel);
}

// Reads the cues of an SRT line list, trimming every line it looks at and never reading past the end.
class SRTLezer {
public:
    SRTLezer(const QStringList& regels, bool woordModus, bool verruim, std::int32_t charLengte)
        : regels_(regels), woordModus_(woordModus), verruim_(verruim), charLengte_(charLengte) {}

    std::vector<SRTTurn> leesTurns() {
        std::vector<SRTTurn> turns;
        qsizetype i = 0;
        while (i < aantal()) {
            if (!isGetal(regel(i))) {
                ++i; // a stray line between cues
                continue;
            }
            if (i + 1 >= aantal()) break; // a number with nothing after it starts no cue
            SRTTurn turn;
            i = (woordModus_ || verruim_) ? leesSamengevoegd(turn, i) : leesEenCue(turn, i);
            turns.push_back(turn);
        }
        return turns;
    }

private:
    qsizetype aantal() const { return regels_.size(); }
    QString regel(qsizetype i) const { return tekst::trim(regels_[i]); }

    // Cues taken by position until the text reaches charLengte; returns the line after the last cue.
    qsizetype leesSamengevoegd(SRTTurn& turn, qsizetype i) const {
        do {
            if (i + 1 >= aantal()) break; // no time line follows this number
            zetTijd(turn, regel(i + 1));
            i = woordModus_ ? leesWoord(turn, i) : leesTekstregels(turn, i + 2);
        } while (turn.tekst.size() < charLengte_ && i < aantal());
        return i;
    }

    // Number, time line, word, empty line; the line after the word is not read.
    qsizetype leesWoord(SRTTurn& turn, qsizetype i) const {
        if (i + 2 < aantal()) voegToe(turn.tekst, regel(i + 2));
        return i + 4;
    }

    // Text lines from `j` up to the empty line that ends the cue; returns the line after it. A cue
    // without text ends at its own empty line.
    qsizetype leesTekstregels(SRTTurn& turn, qsizetype j) const {
        while (j < aantal() && !regel(j).isEmpty())
            voegToe(turn.tekst, regel(j++));
        return j + 1;
    }

    // One cue per turn: the line holding "-->" gives the times, the other lines the text.
    qsizetype leesEenCue(SRTTurn& turn, qsizetype i) const {
        const qsizetype eerste = i;
        for (++i; i < aantal() && !regel(i).isEmpty(); ++i) {
            if (regel(i).contains(QLatin1String("-->")))
                zetTijd(turn, regel(i));
            else
                voegToe(turn.tekst, regel(i));
        }
        if (!turn.heeftTijd)
            throw std::invalid_argument("The cue numbered \"" + regel(eerste).toStdString() +
                                        "\" has no time line");
        return i + 1;
    }

    // The first cue of a turn gives its start, every cue its end.
    static void zetTijd(SRTTurn& turn, const QString& tijdregel) {
        const qsizetype p = tijdregel.indexOf(QLatin1String(" -->"));
        try {
            if (p < 0) throw std::invalid_argument("no \" -->\" in it");
            const std::int64_t st = ParseSRTTimeMs(tekst::trim(tijdregel.left(p)));
            turn.et = ParseSRTTimeMs(tekst::trim(tijdregel.mid(p + 5)));
            if (!turn.heeftTijd) turn.st = st;
            turn.heeftTijd = true;
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("The cue time line \"" + tijdregel.toStdString() +
                                        "\" cannot be read: " + e.what());
        }
    }

    const QStringList& regels_;
    const bool woordModus_;
    const bool verruim_;
    const std::int32_t charLengte_;
};

// A CTM turn spans its recognition words.
void sluitCTMTurn(const IXMLTurn& turn, const QString& zin) {
    turn.Get_Recognition().Set_Utterance(zin);
    turn.Get_Transcription().Set_Utterance(zin);
    const IXMLWordList woorden = turn.Get_Recognition().Get_Word();
    turn.Set_StartTime(std::int32_t(woorden.Get_Item(0).Get_StartMs()));
    turn.Set_EndTime(std::int32_t(woorden.Get_Item(woorden.GetCount() - 1).Get_EndMs()));
}

} // namespace

QString TCXMLfile::srtXMLNaam(const QString& fnSRT) {
    const bool woordModus = tekst::endsWithText(fnSRT, QStringLiteral(".word.srt"));
    return tekst::changeFileExt(woordModus ? fnSRT.chopped(9) + QStringLiteral(".srt") : fnSRT,
                                QStringLiteral(".xml"));
}

bool TCXMLfile::maakCXMLfileFromSRT(const QString& fnSRT) {
    Fout = false;
    tekst::TStringList regels;
    regels.LoadFromFile(fnSRT);
    const bool woordModus = tekst::endsWithText(fnSRT, QStringLiteral(".word.srt"));
    const QString naam = srtXMLNaam(fnSRT);
    const std::int32_t n = telSRTSprekers(regels);
    const std::vector<SRTTurn> turns = SRTLezer(regels.items(), woordModus, verruim, charLengte).leesTurns();
    // Without a cue there is nothing to import; writing an empty document would overwrite one beside it.
    if (turns.empty()) {
        Fout = true;
        return false;
    }
    TCXMLfile nieuw; // built apart: a file that cannot be written leaves the open document as it was
    nieuw.maakCXMLfile(naam);
    nieuw.maakSprekers(n);
    QString spreker = QStringLiteral("A");
    for (const SRTTurn& t : turns) {
        nieuw.maakTurn();
        const IXMLTurn& turn = nieuw.deTurn;
        turn.Set_SpeakerId(spreker);
        turn.Get_Recognition().Set_Utterance(t.tekst);
        turn.Get_Transcription().Set_Utterance(t.tekst);
        turn.Set_StartTime(std::int32_t(t.st));
        turn.Set_EndTime(std::int32_t(t.et));
        spreker = spreker == u"A" ? QStringLiteral("B") : QStringLiteral("A");
    }
    nieuw.schrijfCXMLfile(naam);
    neemDocumentOver(nieuw);
    return true;
}

void TCXMLfile::maakCXMLfileFromCTM(const QString& fnCTM) {
    const QStringList regels = tekst::readLines(fnCTM);
    maakCXMLfile(tekst::changeFileExt(fnCTM, QStringLiteral(".xml")));
    QString vorige;
    QString zin;
    bool heeftTurn = false;
    int zonderSpreker = 0;
    for (const QString& regel : regels) {
        const QStringList velden = tekst::splitAtBlanks(regel);
        if (velden.size() < 6) continue;
        QString spreker;
        if (velden.size() >= 7) {
            spreker = velden[6];
        } else {
            ++zonderSpreker;
            spreker = (zonderSpreker / 100) % 2 == 0 ? QStringLiteral("SP_2 B") : QStringLiteral("SP_1 A");
        }
        // The first word always opens a turn, even when its speaker field is empty.
        if (heeftTurn && spreker == vorige) {
            voegToe(zin, velden[4]);
        } else {
            if (heeftTurn) sluitCTMTurn(deTurn, zin);
            zin = velden[4];
            maakTurn();
            deTurn.Set_SpeakerId(spreker);
            vorige = spreker;
            heeftTurn = true;
        }
        voegWoordToe(velden[4], velden[2], velden[3], velden[5], spreker);
    }
    if (heeftTurn) sluitCTMTurn(deTurn, zin);
    schrijfCXMLfile(cxmlFilenaam);
}
