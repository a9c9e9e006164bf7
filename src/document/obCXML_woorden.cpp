// TCXMLfile: a turn's transcription words kept in step with its text by content, so that every word
// keeps its times, confidence and speaker whatever changed the text around it.
#include "obCXML.h"
#include "uTekstWoorden.h"
#include "unitNeedlemanWunschCXML.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string_view>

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

// Equal words at both ends pair directly and only the words between are compared and aligned, so the
// cost grows with the edit rather than with the turn. Those are aligned back to front: where scores tie,
// the pairs then come first, as fitting by position would have them.
Passing pas(const QStringList& oud, const QStringList& nieuw) {
    const qsizetype n = oud.size(), m = nieuw.size();
    qsizetype voor = 0, na = 0;
    while (voor < n && voor < m && oud[voor] == nieuw[voor])
        ++voor;
    while (na < n - voor && na < m - voor && oud[n - 1 - na] == nieuw[m - 1 - na])
        ++na;
    Woordnummers midden = nummerWoorden(oud.mid(voor, n - voor - na), nieuw.mid(voor, m - voor - na), false);
    std::reverse(midden.h.begin(), midden.h.end());
    std::reverse(midden.t.begin(), midden.t.end());
    Passing p;
    voegToe(p.stappen, std::size_t(voor), Stap::Paar);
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
    voegToe(p.stappen, std::size_t(na), Stap::Paar);
    return p;
}

// Plain digits of a size no integer of `cijfers` digits overflows: read at once, as a long turn has
// thousands of words to look at.
bool isGewoonGetal(const char* w, std::size_t cijfers) {
    const char* c = *w == '-' ? w + 1 : w;
    const std::size_t lengte = std::strlen(c);
    return lengte > 0 && lengte <= cijfers &&
           std::all_of(c, c + lengte, [](char x) { return x >= '0' && x <= '9'; });
}

// A number attribute that cannot be read as one becomes 0; the word keeps the others.
template <typename Lees> void herstelGetal(const IXMLWord& woord, const char* naam, Lees lees) {
    try {
        lees(woord.attributeText(naam));
    } catch (const std::invalid_argument&) {
        woord.setAttributeText(naam, QStringLiteral("0"));
    }
}

// An old word that stays: number `nr`, unreadable numbers 0, both affixes present. Its attributes are
// looked at in one pass and written only where they change.
void herstelWoord(const IXMLWord& woord, std::int32_t nr) {
    const char *nummer = nullptr, *start = nullptr, *eind = nullptr, *kans = nullptr;
    bool prefix = false, postfix = false;
    for (const pugi::xml_attribute a : woord.node().attributes()) {
        const std::string_view naam = a.name();
        if (naam == "nr")
            nummer = a.value();
        else if (naam == "startMs")
            start = a.value();
        else if (naam == "endMs")
            eind = a.value();
        else if (naam == "prob")
            kans = a.value();
        else if (naam == "prefix")
            prefix = true;
        else if (naam == "postfix")
            postfix = true;
    }
    char tekst[16];
    *std::to_chars(tekst, tekst + sizeof tekst - 1, nr).ptr = '\0';
    if (!nummer || std::strcmp(nummer, tekst) != 0) woord.Set_Nr(nr);
    if (!start || !isGewoonGetal(start, 18)) herstelGetal(woord, "startMs", tekst::toInt64);
    if (!eind || !isGewoonGetal(eind, 18)) herstelGetal(woord, "endMs", tekst::toInt64);
    if (!kans || !isGewoonGetal(kans, 9)) herstelGetal(woord, "prob", tekst::toInt32);
    if (!prefix) woord.Set_Prefix(QString());
    if (!postfix) woord.Set_Postfix(QString());
}

// Read without adding the attribute, so that looking at a word leaves it as it was.
QString sprekerVan(const IXMLWord& woord) {
    return QString::fromUtf8(woord.node().attribute("speaker").value());
}

// Whether the words, gap words aside, read the tokens one to one, each word after a marker carrying its
// label.
bool staanVoor(const IXMLWordList& woorden, const QList<TTekstWoord>& tokens) {
    qsizetype k = 0;
    for (int w = 0; w < woorden.GetCount(); ++w) {
        const IXMLWord woord = woorden.Get_Item(w);
        if (TCXMLfile::isGatwoord(woord)) continue;
        if (k == tokens.size() || woord.Get_Text() != tokens[k].tekst) return false;
        if (!tokens[k].spreker.isEmpty() && sprekerVan(woord) != tokens[k].spreker) return false;
        ++k;
    }
    return k == tokens.size();
}

} // namespace

bool TCXMLfile::woordenKloppen(std::int32_t i) {
    const IXMLTranscription transcriptie = deDialoog.Get_Turn(i).Get_Transcription();
    return staanVoor(transcriptie.Get_Word(), woordenVoorLijst(transcriptie.Get_Utterance()));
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
    const QStringList oud = verwijderGatwoorden(woorden); // they stand for no word of the text
    QStringList nieuw;
    nieuw.reserve(tokens.size());
    for (const TTekstWoord& t : tokens)
        nieuw << t.tekst;
    const Passing passing = pas(oud, nieuw);
    if (!passing.opPositie.isEmpty())
        logRegel(QStringLiteral("Turn %1: the changed words were fitted to the text by position: %2")
                     .arg(i + 1)
                     .arg(passing.opPositie));
    int p = 0, o = 0, t = 0; // the position in the list, the old word and the token written there
    for (const Stap stap : passing.stappen) {
        if (stap == Stap::GatInT) {
            woorden.Delete(p);
            ++o;
            continue;
        }
        const TTekstWoord& token = tokens[t++];
        if (stap == Stap::Paar) {
            const IXMLWord woord = woorden.Get_Item(p);
            herstelWoord(woord, p + 1);
            if (oud[o++] != token.tekst) woord.Set_Text(token.tekst);
            // A marker names the speaker of the word after it; other words keep theirs.
            if (!token.spreker.isEmpty() && sprekerVan(woord) != token.spreker)
                woord.Set_Speaker(token.spreker);
        } else {
            const IXMLWord woord = woorden.Insert(p);
            zetLeegWoord(woord, p + 1, 0);
            woord.Set_Text(token.tekst);
            woord.Set_Speaker(token.spreker);
        }
        ++p;
    }
}

bool TCXMLfile::houdWoordenBij(std::int32_t i) {
    const IXMLTranscription transcriptie = deDialoog.Get_Turn(i).Get_Transcription();
    const QList<TTekstWoord> tokens = woordenVoorLijst(transcriptie.Get_Utterance());
    if (staanVoor(transcriptie.Get_Word(), tokens)) return false;
    pasWoordenAan(i, tokens);
    return true;
}

void TCXMLfile::houdAlleWoordenBij() {
    const int n = deDialoog ? deDialoog.GetCount() : 0;
    for (int i = 0; i < n; ++i)
        houdWoordenBij(i);
}

void TCXMLfile::zetLeegWoord(const IXMLWord& woord, std::int32_t nr, std::int32_t prob) {
    woord.Set_Nr(nr);
    woord.Set_StartMs(0);
    woord.Set_EndMs(0);
    woord.Set_Prob(prob);
    woord.Set_Prefix(QString());
    woord.Set_Postfix(QString());
    woord.Set_Non_verbal(QString());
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
