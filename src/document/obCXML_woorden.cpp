// TCXMLfile: a turn's transcription words kept in step with its text by content, so that every word
// keeps its times, confidence and speaker whatever changed the text around it.
#include "obCXML.h"
#include "uTekstWoorden.h"
#include "unitNeedlemanWunschCXML.h"

#include <algorithm>
#include <stdexcept>

namespace {

// How the old words (the aligner's recognition side) meet the tokens of the text: a pair keeps the old
// element, an old word facing a gap goes, a token facing a gap gets a new element.
struct Passing {
    std::vector<Stap> stappen;
    QString opPositie; // why the words between the equal ends were fitted by position, or empty
};

void voegToe(std::vector<Stap>& stappen, std::size_t aantal, Stap stap) {
    stappen.insert(stappen.end(), aantal, stap);
}

// Equal words at both ends pair directly and only the words between are aligned, so the cost grows
// with the edit rather than with the turn. Those are aligned back to front: where scores tie, the
// pairs then come first, as fitting by position would have them.
Passing pas(const Woordnummers& nr) {
    const std::size_t n = nr.h.size(), m = nr.t.size();
    std::size_t voor = 0, na = 0;
    while (voor < n && voor < m && nr.h[voor] == nr.t[voor])
        ++voor;
    while (na < n - voor && na < m - voor && nr.h[n - 1 - na] == nr.t[m - 1 - na])
        ++na;
    const Woordnummers midden{{nr.h.rbegin() + std::ptrdiff_t(na), nr.h.rend() - std::ptrdiff_t(voor)},
                              {nr.t.rbegin() + std::ptrdiff_t(na), nr.t.rend() - std::ptrdiff_t(voor)}};
    Passing p;
    voegToe(p.stappen, voor, Stap::Paar);
    try {
        const std::vector<Stap> stappen = lijnNummersUit(midden);
        p.stappen.insert(p.stappen.end(), stappen.rbegin(), stappen.rend());
    } catch (const std::length_error& e) {
        const std::size_t paren = std::min(midden.h.size(), midden.t.size());
        voegToe(p.stappen, paren, Stap::Paar);
        voegToe(p.stappen, midden.h.size() - paren, Stap::GatInT);
        voegToe(p.stappen, midden.t.size() - paren, Stap::GatInH);
        p.opPositie = QString::fromUtf8(e.what());
    }
    voegToe(p.stappen, na, Stap::Paar);
    return p;
}

// A number attribute that cannot be read as one becomes 0; the word keeps the others.
template <typename Lees> void herstelGetal(const IXMLWord& woord, const char* naam, Lees lees) {
    try {
        lees(woord.attributeText(naam));
    } catch (const std::invalid_argument&) {
        woord.setAttributeText(naam, QStringLiteral("0"));
    }
}

// An old word that stays: unreadable numbers become 0 and both affixes are present.
void herstelWoord(const IXMLWord& woord) {
    herstelGetal(woord, "startMs", tekst::toInt64);
    herstelGetal(woord, "endMs", tekst::toInt64);
    herstelGetal(woord, "prob", tekst::toInt32);
    for (const char* naam : {"prefix", "postfix"})
        woord.setAttributeText(naam, woord.attributeText(naam));
}

void maakNieuwWoord(const IXMLWord& woord, std::int32_t nr) {
    woord.Set_Nr(nr);
    woord.Set_StartMs(0);
    woord.Set_EndMs(0);
    woord.Set_Prob(0);
    woord.Set_Prefix(QString());
    woord.Set_Postfix(QString());
    woord.Set_Non_verbal(QString());
}

// Read without adding the attribute, so that looking at a word leaves it as it was.
QString sprekerVan(const IXMLWord& woord) {
    return QString::fromUtf8(woord.node().attribute("speaker").value());
}

} // namespace

bool TCXMLfile::woordenKloppen(std::int32_t i) {
    const IXMLTranscription transcriptie = deDialoog.Get_Turn(i).Get_Transcription();
    const QList<TTekstWoord> tokens = woordenVoorLijst(transcriptie.Get_Utterance());
    const IXMLWordList woorden = transcriptie.Get_Word();
    qsizetype k = 0;
    for (int w = 0; w < woorden.GetCount(); ++w) {
        const IXMLWord woord = woorden.Get_Item(w);
        if (isGatwoord(woord)) continue;
        if (k == tokens.size() || woord.Get_Text() != tokens[k].tekst) return false;
        if (!tokens[k].spreker.isEmpty() && sprekerVan(woord) != tokens[k].spreker) return false;
        ++k;
    }
    return k == tokens.size();
}

void TCXMLfile::pasWoordenAan(std::int32_t i) {
    const IXMLTranscription transcriptie = deDialoog.Get_Turn(i).Get_Transcription();
    pasWoordenAan(i, woordenVoorLijst(transcriptie.Get_Utterance()));
}

void TCXMLfile::pasWoordenAan(std::int32_t i, const QList<TTekstWoord>& tokens) {
    const IXMLTurn turn = deDialoog.Get_Turn(i);
    const IXMLWordList woorden = turn.Get_Transcription().Get_Word();
    // A text of words starts from the recognised ones; the empty word of a text without any is new.
    const bool heeftWoorden =
        std::any_of(tokens.begin(), tokens.end(), [](const TTekstWoord& t) { return !t.tekst.isEmpty(); });
    if (woorden.GetCount() == 0 && heeftWoorden)
        kopieerHerkenning(turn, turn.Get_Recognition().Get_Word().GetCount());
    verwijderGatwoorden(woorden); // they stand for no word of the text
    QStringList nieuw;
    nieuw.reserve(tokens.size());
    for (const TTekstWoord& t : tokens)
        nieuw << t.tekst;
    const Passing passing = pas(nummerWoorden(woordTeksten(woorden, false), nieuw, false));
    if (!passing.opPositie.isEmpty())
        logRegel(QStringLiteral("Turn %1: the changed words were fitted to the text by position: %2")
                     .arg(i + 1)
                     .arg(passing.opPositie));
    int p = 0, t = 0; // the position in the list and the token written there
    for (const Stap stap : passing.stappen) {
        if (stap == Stap::GatInT) {
            woorden.Delete(p);
            continue;
        }
        const TTekstWoord& token = tokens[t++];
        const IXMLWord woord = stap == Stap::Paar ? woorden.Get_Item(p) : woorden.Insert(p);
        if (stap == Stap::Paar) {
            woord.Set_Nr(p + 1);
            herstelWoord(woord);
        } else {
            maakNieuwWoord(woord, p + 1);
        }
        woord.Set_Text(token.tekst);
        // A marker names the speaker of the word after it; other words keep theirs.
        if (stap == Stap::GatInH || !token.spreker.isEmpty()) woord.Set_Speaker(token.spreker);
        ++p;
    }
}

bool TCXMLfile::houdWoordenBij(std::int32_t i) {
    if (woordenKloppen(i)) return false;
    pasWoordenAan(i);
    return true;
}

void TCXMLfile::houdAlleWoordenBij() {
    const int n = deDialoog ? deDialoog.GetCount() : 0;
    for (int i = 0; i < n; ++i)
        houdWoordenBij(i);
}

void TCXMLfile::kopieerHerkenning(const IXMLTurn& turn, std::int32_t n) {
    const IXMLWordList herkenning = turn.Get_Recognition().Get_Word();
    const IXMLWordList transcriptie = turn.Get_Transcription().Get_Word();
    n = std::min(n, std::int32_t(herkenning.GetCount()));
    for (int i = 0; i < n; ++i) {
        const IXMLWord bron = herkenning.Get_Item(i);
        eenWoord = transcriptie.Add();
        for (const char* naam :
             {"nr", "startMs", "endMs", "prob", "prefix", "postfix", "non-verbal", "speaker"})
            eenWoord.setAttributeText(naam, bron.attributeText(naam));
        eenWoord.Set_Text(bron.Get_Text());
    }
}
