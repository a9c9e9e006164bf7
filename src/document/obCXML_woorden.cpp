// TCXMLfile: a turn's transcription words kept in step with its text by content, so that every word
// keeps its times, confidence and speaker whatever changed the text around it.
#include "obCXML.h"
#include "uTekstWoorden.h"
#include "unitNeedlemanWunschCXML.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

const QString streep = QStringLiteral("-");

// How the old words (the aligner's recognition side) meet the tokens of the text: a pair keeps the old
// element, an old word facing a gap goes, a token facing a gap gets a new element. A pair may join the
// old words after its own into one word (`samen`: how many, per step).
struct Passing {
    std::vector<Stap> stappen;
    std::vector<qsizetype> samen;
    QString opPositie; // why the words between the equal ends were fitted by position, or empty
};

void voegToe(std::vector<Stap>& stappen, std::size_t aantal, Stap stap) {
    stappen.insert(stappen.end(), aantal, stap);
}

// Equal words at both ends pair directly and only the words between are compared and aligned, so the
// cost grows with the edit rather than with the turn. Those are aligned back to front: where scores and
// likeness tie, the pairs then come first, as fitting by position would have them.
Passing pas(const QStringList& oud, const QStringList& nieuw) {
    const qsizetype n = oud.size(), m = nieuw.size();
    qsizetype voor = 0, na = 0;
    while (voor < n && voor < m && oud[voor] == nieuw[voor])
        ++voor;
    while (na < n - voor && na < m - voor && oud[n - 1 - na] == nieuw[m - 1 - na])
        ++na;
    QStringList middenOud = oud.mid(voor, n - voor - na), middenNieuw = nieuw.mid(voor, m - voor - na);
    std::reverse(middenOud.begin(), middenOud.end());
    std::reverse(middenNieuw.begin(), middenNieuw.end());
    Passing p;
    voegToe(p.stappen, std::size_t(voor), Stap::Paar);
    try {
        const std::vector<Stap> stappen = lijnUitNaarGelijkenis(middenOud, middenNieuw);
        p.stappen.insert(p.stappen.end(), stappen.rbegin(), stappen.rend());
    } catch (const std::length_error& e) {
        const std::size_t paren = std::size_t(std::min(middenOud.size(), middenNieuw.size()));
        voegToe(p.stappen, paren, Stap::Paar);
        voegToe(p.stappen, std::size_t(middenOud.size()) - paren, Stap::GatInT);
        voegToe(p.stappen, std::size_t(middenNieuw.size()) - paren, Stap::GatInH);
        p.opPositie = QString::fromUtf8(e.what());
    }
    voegToe(p.stappen, std::size_t(na), Stap::Paar);
    p.samen.assign(p.stappen.size(), 0);
    return p;
}

// The first run of at least two old words from [van, tot) that reads `woord` when written together,
// ASCII case aside: {first, last}, or {0, 0}. Gap words of the save alignment join nothing.
std::pair<qsizetype, qsizetype> zoekSamenvoeging(const QStringList& oud, const std::vector<bool>& gat,
                                                 qsizetype van, qsizetype tot, const QString& woord) {
    const QString doel = tekst::upper(woord);
    for (qsizetype p = van; p + 1 < tot; ++p) {
        qsizetype lengte = 0;
        for (qsizetype q = p; q < tot && !gat[size_t(q)]; ++q) {
            const QString deel = tekst::upper(oud[q]);
            if (deel.isEmpty() || doel.size() - lengte < deel.size() ||
                QStringView(doel).sliced(lengte, deel.size()) != deel)
                break;
            lengte += deel.size();
            if (q > p && lengte == doel.size()) return {p, q};
        }
    }
    return {0, 0};
}

// Old words the text now writes as one ("wait ..." as "wait...", "can not" as "cannot"): the first of
// them pairs with that word and the others go, joined into it. Only a changed or new word is looked at,
// with the old words deleted right around it.
void voegSamen(Passing& p, const QStringList& oud, const std::vector<bool>& gat, const QStringList& nieuw) {
    const std::vector<Stap>& in = p.stappen;
    std::vector<Stap> uit;
    std::vector<qsizetype> samen;
    uit.reserve(in.size());
    samen.reserve(in.size());
    const auto schrijf = [&](Stap stap, qsizetype aantal) {
        uit.push_back(stap);
        samen.push_back(aantal);
    };
    std::size_t vrij = 0; // the deleted old words from here on in `uit` may join the next token
    qsizetype o = 0, t = 0;
    for (std::size_t s = 0; s < in.size(); ++s) {
        if (in[s] == Stap::GatInT) {
            schrijf(Stap::GatInT, 0);
            ++o;
            continue;
        }
        const bool paar = in[s] == Stap::Paar;
        if (!paar || vergelijkWoorden(oud[o], nieuw[t], false) != 0) {
            std::size_t na = 0;
            while (s + 1 + na < in.size() && in[s + 1 + na] == Stap::GatInT)
                ++na;
            const qsizetype van = o - qsizetype(uit.size() - vrij), tot = o + (paar ? 1 : 0) + qsizetype(na);
            const auto [eerste, laatste] = zoekSamenvoeging(oud, gat, van, tot, nieuw[t]);
            if (laatste > eerste) {
                uit.resize(vrij);
                samen.resize(vrij);
                for (qsizetype k = van; k < eerste; ++k)
                    schrijf(Stap::GatInT, 0);
                schrijf(Stap::Paar, laatste - eerste);
                for (qsizetype k = eerste + 1; k < tot; ++k)
                    schrijf(Stap::GatInT, 0);
                vrij += std::size_t(laatste - van + 1);
                o = tot;
                ++t;
                s += na;
                continue;
            }
        }
        schrijf(in[s], 0);
        if (paar) ++o;
        ++t;
        vrij = uit.size();
    }
    p.stappen = std::move(uit);
    p.samen = std::move(samen);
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
    return xmlValueText(woord.node().attribute("speaker").value());
}

// A time of a word that is about to go, read without adding it; unreadable counts as none.
std::int64_t tijdVan(const IXMLWord& woord, const char* naam) {
    const char* w = woord.node().attribute(naam).value();
    return isGewoonGetal(w, 18) ? std::strtoll(w, nullptr, 10) : 0;
}

// The word at `p` joins the `extra` words after it: it runs from the start of the first of them that
// has a time to the end of the last that has one.
void spanTijden(const IXMLWordList& woorden, int p, qsizetype extra) {
    bool gevonden = false;
    std::int64_t start = 0, eind = 0;
    for (int k = p; k <= p + extra; ++k) {
        const IXMLWord woord = woorden.Get_Item(k);
        const std::int64_t s = tijdVan(woord, "startMs"), e = tijdVan(woord, "endMs");
        if (s == 0 && e == 0) continue;
        if (!gevonden) start = s;
        gevonden = true;
        eind = e;
    }
    if (!gevonden) return;
    const IXMLWord woord = woorden.Get_Item(p);
    woord.Set_StartMs(start);
    woord.Set_EndMs(eind);
}

// A word a marker governs carries its label; a word before the first marker keeps its own speaker.
void zetSpreker(const IXMLWord& woord, const TTekstWoord& token) {
    if (token.bestuurd && sprekerVan(woord) != token.spreker) woord.Set_Speaker(token.spreker);
}

// Reads the list against the words of its text: `bij(word, token)` for each word that stands for the
// next token, false from it stopping the reading; `gat(index)` for each gap word of the save alignment.
// A word that looks like a gap word stands for the next token where that reads "-": a dash the user
// typed. False where the list does not read the text.
template <typename Bij, typename Gat>
bool leesTegen(const IXMLWordList& woorden, const QList<TTekstWoord>& tokens, const Bij& bij, const Gat& gat) {
    qsizetype k = 0;
    for (int w = 0; w < woorden.GetCount(); ++w) {
        const IXMLWord woord = woorden.Get_Item(w);
        if (TCXMLfile::isGatwoord(woord) && (k == tokens.size() || tokens[k].tekst != streep)) {
            gat(w);
            continue;
        }
        if (k == tokens.size() || woord.Get_Text() != tokens[k].tekst || !bij(woord, tokens[k])) return false;
        ++k;
    }
    return k == tokens.size();
}

// Whether the words, gap words aside, read the tokens one to one, each word a marker governs carrying
// its label.
bool staanVoor(const IXMLWordList& woorden, const QList<TTekstWoord>& tokens) {
    return leesTegen(
        woorden, tokens,
        [](const IXMLWord& woord, const TTekstWoord& token) {
            return !token.bestuurd || sprekerVan(woord) == token.spreker;
        },
        [](int) {});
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
    QStringList nieuw;
    nieuw.reserve(tokens.size());
    for (const TTekstWoord& t : tokens)
        nieuw << t.tekst;
    // Gap words stand for no word of the text; where the text holds a dash, one may be a dash the user
    // typed, so they take part and only those paired with a dash stay.
    QStringList oud;
    std::vector<bool> gat; // which old words are gap words
    if (nieuw.contains(streep)) {
        oud = woordTeksten(woorden, false);
        for (int k = 0; k < woorden.GetCount(); ++k)
            gat.push_back(isGatwoord(woorden.Get_Item(k)));
    } else {
        oud = verwijderGatwoorden(woorden);
        gat.assign(size_t(oud.size()), false);
    }
    Passing passing = pas(oud, nieuw);
    voegSamen(passing, oud, gat, nieuw);
    if (!passing.opPositie.isEmpty())
        logRegel(QStringLiteral("Turn %1: the changed words were fitted to the text by position: %2")
                     .arg(i + 1)
                     .arg(passing.opPositie));
    int p = 0, o = 0, t = 0; // the position in the list, the old word and the token written there
    for (std::size_t s = 0; s < passing.stappen.size(); ++s) {
        const Stap stap = passing.stappen[s];
        if (stap == Stap::GatInT) {
            woorden.Delete(p);
            ++o;
            continue;
        }
        const TTekstWoord& token = tokens[t++];
        if (stap == Stap::Paar && !(gat[size_t(o)] && token.tekst != streep)) {
            const IXMLWord woord = woorden.Get_Item(p);
            herstelWoord(woord, p + 1);
            if (passing.samen[s] > 0) spanTijden(woorden, p, passing.samen[s]);
            if (oud[o++] != token.tekst) woord.Set_Text(token.tekst);
            zetSpreker(woord, token);
        } else {
            if (stap == Stap::Paar) { // a gap word facing another word: it goes, the word is new
                woorden.Delete(p);
                ++o;
            }
            const IXMLWord woord = woorden.Insert(p);
            zetLeegWoord(woord, p + 1, 0);
            woord.Set_Text(token.tekst);
            woord.Set_Speaker(token.spreker);
        }
        ++p;
    }
}

bool TCXMLfile::houdWoordenBij(std::int32_t i) {
    return houdWoordenBij(i, woordenVoorLijst(deDialoog.Get_Turn(i).Get_Transcription().Get_Utterance()));
}

bool TCXMLfile::houdWoordenBij(std::int32_t i, const QList<TTekstWoord>& tokens) {
    if (staanVoor(deDialoog.Get_Turn(i).Get_Transcription().Get_Word(), tokens)) return false;
    pasWoordenAan(i, tokens);
    return true;
}

void TCXMLfile::houdAlleWoordenBij() {
    const int n = deDialoog ? deDialoog.GetCount() : 0;
    for (int i = 0; i < n; ++i)
        houdWoordenBij(i);
}

void TCXMLfile::verwijderGatwoorden(const IXMLWordList& woorden, const QList<TTekstWoord>& tokens) {
    std::vector<int> gaten;
    leesTegen(
        woorden, tokens, [](const IXMLWord&, const TTekstWoord&) { return true; },
        [&gaten](int w) { gaten.push_back(w); });
    for (auto k = gaten.rbegin(); k != gaten.rend(); ++k)
        woorden.Delete(*k);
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
