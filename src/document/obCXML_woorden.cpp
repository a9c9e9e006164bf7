// TCXMLfile: a turn's transcription words kept in step with its text by content, so that every word
// keeps its times, confidence and speaker whatever changed the text around it.
#include "obCXML.h"
#include "uTekstWoorden.h"
#include "uWoordVerschil.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

const QString streep = QStringLiteral("-");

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

// The word at `p` joins the `extra` words after it: it runs from the start of the first of them that
// has a time to the end of the last that has one.
void spanTijden(const IXMLWordList& woorden, int p, qsizetype extra) {
    bool gevonden = false;
    std::int64_t start = 0, eind = 0;
    for (int k = p; k <= p + extra; ++k) {
        const IXMLWord woord = woorden.Get_Item(k);
        if (!TCXMLfile::heeftTijd(woord)) continue;
        if (!gevonden) start = TCXMLfile::leesTijd(woord, "startMs");
        gevonden = true;
        eind = TCXMLfile::leesTijd(woord, "endMs");
    }
    if (!gevonden) return;
    const IXMLWord woord = woorden.Get_Item(p);
    woord.Set_StartMs(start);
    woord.Set_EndMs(eind);
}

// A kept element (whose text is `tekst`) takes the token's text; a word a marker governs carries its label.
// A word before the first marker keeps its own speaker (an import's diarised one), unless that was the
// label of a marker that no longer governs it: then it takes `zonder`, its speaker without that marker.
void schrijfWoord(const IXMLWord& woord, const QString& tekst, const TTekstWoord& token,
                  const std::optional<QString>& zonder = std::nullopt) {
    if (tekst != token.tekst) woord.Set_Text(token.tekst);
    if (!token.bestuurd && !zonder) return;
    const QString& spreker = token.bestuurd ? token.spreker : *zonder;
    if (woord.lookAtAttribute("speaker") != spreker) woord.Set_Speaker(spreker);
}

void kopieerAttributen(const IXMLWord& van, const IXMLWord& naar) {
    for (const pugi::xml_attribute a : van.node().attributes())
        naar.setAttributeText(a.name(), xmlValueText(a.value()));
}

// Reads the list against the words of its text: `bij(word, token)` for each word that stands for the
// next token, false from it stopping the reading; `gat(index)` for each gap word of the save alignment.
// A word that looks like a gap word stands for the next token where that reads "-": a dash the user
// typed. False where the list does not read the text.
template <typename Bij, typename Gat>
bool leesTegen(const IXMLWordList& woorden, const QList<TTekstWoord>& tokens, const Bij& bij,
               const Gat& gat) {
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
            return !token.bestuurd || woord.lookAtAttribute("speaker") == token.spreker;
        },
        [](int) {});
}

// A turn's speakerId that is a speaker label: id + " - " + name, as the turn menu gives it, or the raw
// label of an import ("SPEAKER_" and digits); a tag saved by an earlier split is its label. The "A" and
// "B" of an import without speakers name none.
QString sprekerLabel(const IXMLTurn& turn) {
    const QString id = alsLabel(turn.lookAtAttribute("speakerId"));
    const QLatin1String rauw("SPEAKER_");
    const bool isRauw =
        id.size() >= rauw.size() + 2 && id.startsWith(rauw) &&
        std::all_of(id.begin() + rauw.size(), id.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return isRauw || id.contains(QLatin1String(" - ")) ? id : QString();
}

// The diff of the words of the list, whose texts go into `oud`, with the new ones. Gap words of the save
// alignment stand for no word of the text, not even a dash typed where one stood: the diff deletes them.
Woordverschil verschilMet(const IXMLWordList& woorden, QStringList& oud, const QStringList& nieuw) {
    std::vector<bool> gat;
    oud.reserve(woorden.GetCount());
    gat.reserve(size_t(woorden.GetCount()));
    for (int k = 0; k < woorden.GetCount(); ++k) {
        const IXMLWord woord = woorden.Get_Item(k);
        oud << woord.Get_Text();
        gat.push_back(oud.back() == streep && TCXMLfile::isGatwoord(woord));
    }
    return verschilWoorden(oud, gat, nieuw);
}

} // namespace

std::int64_t TCXMLfile::leesTijd(const IXMLWord& woord, const char* naam) {
    const char* w = woord.node().attribute(naam).value();
    if (isGewoonGetal(w, 18)) return std::strtoll(w, nullptr, 10);
    try {
        return tekst::toInt64(xmlValueText(w));
    } catch (const std::logic_error&) { // empty, not a number, or beyond 64 bits
        return 0;
    }
}

bool TCXMLfile::heeftTijd(const IXMLWord& woord, std::int64_t start, std::int64_t eind) {
    const std::int64_t s = leesTijd(woord, "startMs"), e = leesTijd(woord, "endMs");
    return (s != 0 || e != 0) && s <= eind && e >= start;
}

bool TCXMLfile::woordenKloppen(std::int32_t i) {
    const IXMLTranscription transcriptie = deDialoog.Get_Turn(i).Get_Transcription();
    return staanVoor(transcriptie.Get_Word(), woordenVoorLijst(transcriptie.Get_Utterance()));
}

void TCXMLfile::pasWoordenAan(std::int32_t i) {
    const IXMLTranscription transcriptie = deDialoog.Get_Turn(i).Get_Transcription();
    pasWoordenAan(i, woordenVoorLijst(transcriptie.Get_Utterance()));
}

void TCXMLfile::zetUiting(std::int32_t i, const QString& s) {
    const IXMLTranscription transcriptie = deDialoog.Get_Turn(i).Get_Transcription();
    const QString oud = transcriptie.Get_Utterance();
    if (s == oud) return;
    // Of several changes before a fit the first counts: the words still stand for the text before it.
    oudeTeksten.try_emplace(transcriptie.node().internal_object(), OudeTekst{transcriptie, oud});
    transcriptie.Set_Utterance(s);
}

std::vector<bool> TCXMLfile::doorMarkerGelabeld(std::int32_t i, const IXMLWordList& woorden) {
    const auto gevonden =
        oudeTeksten.find(deDialoog.Get_Turn(i).Get_Transcription().node().internal_object());
    if (gevonden == oudeTeksten.end()) return {};
    const QString oud = gevonden->second.tekst;
    oudeTeksten.erase(gevonden);
    if (!oud.contains(u'[')) return {}; // no marker, so no word took a label from one
    std::vector<bool> gelabeld;
    gelabeld.reserve(size_t(woorden.GetCount()));
    bool een = false;
    const bool leest = leesTegen(
        woorden, woordenVoorLijst(oud),
        [&](const IXMLWord& woord, const TTekstWoord& token) {
            gelabeld.push_back(token.bestuurd && woord.lookAtAttribute("speaker") == token.spreker);
            een = een || gelabeld.back();
            return true;
        },
        [&gelabeld](int) { gelabeld.push_back(false); });
    return leest && een ? gelabeld : std::vector<bool>();
}

void TCXMLfile::pasWoordenAan(std::int32_t i, const QList<TTekstWoord>& tokens) {
    volgTekst(i, tokens, doorMarkerGelabeld(i, deDialoog.Get_Turn(i).Get_Transcription().Get_Word()));
}

void TCXMLfile::volgTekst(std::int32_t i, const QList<TTekstWoord>& tokens,
                          const std::vector<bool>& gelabeld) {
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
    QStringList oud;
    const Woordverschil verschil = verschilMet(woorden, oud, nieuw);
    if (!verschil.opPositie.isEmpty())
        logRegel(QStringLiteral("Turn %1: the changed words were fitted to the text by position: %2")
                     .arg(i + 1)
                     .arg(verschil.opPositie));
    // The speaker of a word at `p` without a marker: the words no marker governs come first, so the word
    // before it is governed by none either; the first word takes the turn's speaker label.
    const auto zonderMarker = [&](int p) {
        return p == 0 ? sprekerLabel(turn) : woorden.Get_Item(p - 1).lookAtAttribute("speaker");
    };
    int p = 0, o = 0, t = 0; // the position in the list, the old word and the token written there
    for (const WoordZet& z : verschil.zetten) {
        if (z.zet == Zet::Weg) {
            woorden.Delete(p);
            ++o;
            continue;
        }
        if (z.zet == Zet::Nieuw) {
            const IXMLWord woord = woorden.Insert(p++);
            zetLeegWoord(woord, p, 0);
            woord.Set_Text(tokens[t].tekst);
            woord.Set_Speaker(tokens[t++].spreker);
            continue;
        }
        const IXMLWord woord = woorden.Get_Item(p);
        herstelWoord(woord, p + 1);
        if (z.zet == Zet::Samen) {
            spanTijden(woorden, p, z.aantal - 1);
            for (qsizetype k = 1; k < z.aantal; ++k)
                woorden.Delete(p + 1);
        }
        std::optional<QString> zonder;
        if (!gelabeld.empty() && gelabeld[size_t(o)] && !tokens[t].bestuurd) zonder = zonderMarker(p);
        schrijfWoord(woord, oud[o], tokens[t++], zonder);
        o += z.zet == Zet::Samen ? int(z.aantal) : 1;
        ++p;
        // The other pieces of a word written as several share its time.
        for (qsizetype k = 1; z.zet == Zet::Splits && k < z.aantal; ++k) {
            const IXMLWord stuk = woorden.Insert(p++);
            kopieerAttributen(woord, stuk);
            stuk.Set_Nr(p);
            schrijfWoord(stuk, woord.Get_Text(), tokens[t++]);
        }
    }
}

bool TCXMLfile::houdWoordenBij(std::int32_t i) {
    return houdWoordenBij(i, woordenVoorLijst(deDialoog.Get_Turn(i).Get_Transcription().Get_Utterance()));
}

bool TCXMLfile::houdWoordenBij(std::int32_t i, const QList<TTekstWoord>& tokens) {
    const IXMLWordList woorden = deDialoog.Get_Turn(i).Get_Transcription().Get_Word();
    const std::vector<bool> gelabeld = doorMarkerGelabeld(i, woorden);
    if (gelabeld.empty() && staanVoor(woorden, tokens)) return false;
    volgTekst(i, tokens, gelabeld);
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
