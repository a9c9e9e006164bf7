// TCXMLfile: import of SRT subtitle files and CTM word lists.
#include "defWaves.h"
#include "obCXML.h"

#include <stdexcept>
#include <vector>

namespace {

// A cue, or a turn gathered from cues: its text and times. The document is only replaced once every cue
// has been read.
struct SRTStuk {
    QString tekst;
    std::int64_t st = 0;
    std::int64_t et = 0;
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

// T := trim(T + " " + stuk), in place so that joining many cues or words stays linear.
void voegToe(QString& t, const QString& stuk) {
    t += u' ';
    t += stuk;
    qsizetype eind = t.size();
    while (eind > 0 && t.at(eind - 1).unicode() <= 32)
        --eind;
    t.truncate(eind);
    if (!t.isEmpty() && t.at(0).unicode() <= 32) t = tekst::trimLeft(t);
}

std::string regelVan(const QString& bestand, qsizetype n) {
    return "Line " + std::to_string(n) + " of \"" + bestand.toStdString() + "\": ";
}

// Runs the step for line n; a conversion error then names the file and the line.
template <typename Stap> void opRegel(const QString& bestand, qsizetype n, const Stap& stap) {
    try {
        stap();
    } catch (const std::out_of_range& e) {
        throw std::out_of_range(regelVan(bestand, n) + e.what());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(regelVan(bestand, n) + e.what());
    }
}

// Start and end of a line that reads as "start --> end"; false for any other line.
bool leesTijdregel(const QString& regel, SRTStuk& cue) {
    const qsizetype p = regel.indexOf(QLatin1String(" -->"));
    if (p < 0) return false;
    try {
        const std::int64_t st = ParseSRTTimeMs(tekst::trim(regel.left(p)));
        cue.et = ParseSRTTimeMs(tekst::trim(regel.mid(p + 5)));
        cue.st = st;
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// Reads the cues of an SRT line list, trimming every line it looks at. A cue begins at a number line
// followed by a time line; every later line up to the next cue is its own: time lines set its start and
// end, the others are its text. The next cue can only begin once the cue's empty line has passed, so a
// missing empty line joins two cues, while extra ones split nothing.
class SRTLezer {
public:
    SRTLezer(const QStringList& regels, const QString& bestand, qsizetype eersteRegel)
        : regels_(regels), bestand_(bestand), eersteRegel_(eersteRegel) {}

    std::vector<SRTStuk> leesCues() const {
        std::vector<SRTStuk> cues;
        bool naLeeg = true; // a cue may begin here
        for (qsizetype i = 0; i < aantal(); ++i) {
            const QString r = regel(i);
            SRTStuk cue;
            if (naLeeg && begintCue(i, cue)) {
                cues.push_back(cue);
                naLeeg = false;
                ++i;
            } else if (r.isEmpty()) {
                naLeeg = true;
            } else if (!cues.empty() && !leesTijd(i, cues.back()) && !(naLeeg && isGetal(r))) {
                voegToe(cues.back().tekst, r); // the number of a cue without time line is left out
            }
        }
        if (cues.empty()) geenNummers();
        return cues;
    }

private:
    qsizetype aantal() const { return regels_.size(); }
    QString regel(qsizetype i) const { return tekst::trim(regels_[i]); }
    std::string waar(qsizetype i) const { return regelVan(bestand_, eersteRegel_ + i + 1); }

    // A number line with a time line after it; a line after a number that holds "-->" but does not
    // read as a time line is refused rather than taken for text.
    bool begintCue(qsizetype i, SRTStuk& cue) const {
        if (i + 1 >= aantal() || !isGetal(regel(i))) return false;
        if (leesTijd(i + 1, cue)) return true;
        const QString tijdregel = regel(i + 1);
        if (!tijdregel.contains(QLatin1String("-->"))) return false;
        const bool blanks = tijdregel.contains(QLatin1String(" --> "));
        tijdregelFout(i + 1, blanks ? "cannot be read: it should read hh:mm:ss,mmm --> hh:mm:ss,mmm"
                                    : "cannot be read: \"-->\" needs a blank on both sides");
    }

    // Line i as a time line of the cue; a cue that ends before it starts would be written back so.
    bool leesTijd(qsizetype i, SRTStuk& cue) const {
        if (!leesTijdregel(regel(i), cue)) return false;
        if (cue.et < cue.st) tijdregelFout(i, "ends before it starts");
        return true;
    }

    [[noreturn]] void tijdregelFout(qsizetype i, const char* waarom) const {
        throw std::invalid_argument(waar(i) + "the time line \"" + tekst::quoteInput(regel(i)).toStdString() +
                                    "\" " + waarom);
    }

    // Time lines without cue numbers are no subtitles this import reads, but they deserve a reason.
    void geenNummers() const {
        SRTStuk cue;
        for (qsizetype i = 0; i < aantal(); ++i)
            if (leesTijdregel(regel(i), cue))
                throw std::invalid_argument(
                    '"' + bestand_.toStdString() + "\" has no cue numbers: the time line on line " +
                    std::to_string(eersteRegel_ + i + 1) + " has no number line before it");
    }

    const QStringList& regels_;
    const QString& bestand_;
    const qsizetype eersteRegel_; // lines the speaker count trimmed off the front
};

// One turn per cue, or (joining) cues taken into a turn until its text reaches charLengte characters.
std::vector<SRTStuk> maakSRTTurns(const std::vector<SRTStuk>& cues, bool samenvoegen,
                                  std::int32_t charLengte) {
    std::vector<SRTStuk> turns;
    bool open = false;
    for (const SRTStuk& cue : cues) {
        if (!open) turns.push_back({QString(), cue.st, cue.et});
        SRTStuk& turn = turns.back();
        voegToe(turn.tekst, cue.tekst);
        turn.et = cue.et;
        open = samenvoegen && turn.tekst.size() < charLengte;
    }
    return turns;
}

// The speaker of a CTM line: field 6, or for lines without one "SP_2 B" and "SP_1 A" by hundreds.
class CTMSprekers {
public:
    QString van(const QStringList& velden) {
        if (velden.size() >= 7) return velden[6];
        ++zonderSpreker_;
        return (zonderSpreker_ / 100) % 2 == 0 ? QStringLiteral("SP_2 B") : QStringLiteral("SP_1 A");
    }

private:
    int zonderSpreker_ = 0;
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
    regels.SetText(tekst::readText(fnSRT));
    const bool woordModus = tekst::endsWithText(fnSRT, QStringLiteral(".word.srt"));
    const QString naam = srtXMLNaam(fnSRT);
    qsizetype eersteRegel = 0; // messages count lines as the file does
    while (eersteRegel < regels.Count() && tekst::trim(regels[int(eersteRegel)]).isEmpty())
        ++eersteRegel;
    const std::int32_t n = telSRTSprekers(regels);
    const std::vector<SRTStuk> turns = maakSRTTurns(SRTLezer(regels.items(), fnSRT, eersteRegel).leesCues(),
                                                    woordModus || verruim, charLengte);
    // Without a cue there is nothing to import; writing an empty document would overwrite one beside it.
    if (turns.empty()) {
        Fout = true;
        return false;
    }
    TCXMLfile nieuw; // built apart: a file that cannot be written leaves the open document as it was
    nieuw.maakCXMLfile(naam);
    nieuw.maakSprekers(n);
    QString spreker = QStringLiteral("A");
    for (const SRTStuk& t : turns) {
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
    Fout = false;
    const QStringList regels = tekst::splitLines(tekst::readText(fnCTM));
    const QString naam = tekst::changeFileExt(fnCTM, QStringLiteral(".xml"));
    TCXMLfile nieuw; // built apart: a line refused part-way leaves the open document as it was
    nieuw.maakCXMLfile(naam);
    CTMSprekers sprekers;
    QString vorige;
    QString zin;
    for (qsizetype n = 0; n < regels.size(); ++n) {
        const QStringList velden = tekst::splitAtBlanks(regels[n]);
        if (velden.size() < 6) continue;
        const QString spreker = sprekers.van(velden);
        opRegel(fnCTM, n + 1, [&] {
            // The first word always opens a turn, even when its speaker field is empty.
            if (nieuw.turnNum < 0 || spreker != vorige) {
                if (nieuw.turnNum >= 0) sluitCTMTurn(nieuw.deTurn, zin);
                zin = velden[4];
                nieuw.maakTurn();
                nieuw.deTurn.Set_SpeakerId(spreker);
                vorige = spreker;
            } else {
                voegToe(zin, velden[4]);
            }
            nieuw.voegWoordToe(velden[4], velden[2], velden[3], velden[5], spreker);
        });
    }
    // Without a word there is nothing to import; writing an empty document would overwrite one beside it.
    if (nieuw.turnNum < 0) {
        Fout = true;
        return;
    }
    sluitCTMTurn(nieuw.deTurn, zin);
    nieuw.schrijfCXMLfile(naam);
    neemDocumentOver(nieuw);
}
