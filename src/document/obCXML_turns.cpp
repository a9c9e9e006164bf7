// TCXMLfile: turn restructuring (split per speaker, delete empty turns, tidy, merge) and the glues.
#include "obCXML.h"
#include "uTussenTurns.h"

#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>

namespace {

// No document yet counts as no turns, so every operation simply does nothing.
int aantalIn(const IXMLDialogue& dialoog) {
    return dialoog ? dialoog.GetCount() : 0;
}

QString transcriptie(const IXMLTurn& turn) {
    return turn.Get_Transcription().Get_Utterance();
}

void zetTranscriptie(const IXMLTurn& turn, const QString& s) {
    turn.Get_Transcription().Set_Utterance(s);
}

// Why turns i and i + 1 stay apart, numbered from 1 as the window shows them.
QString nietGeplakt(int i) {
    return QStringLiteral("Turns %1 and %2 were not glued: the \"[\" in the one and the \"]\" in the other "
                          "would make their words a speaker marker.")
        .arg(i + 1)
        .arg(i + 2);
}

// Throws before anything changes when glueing turns i and i + 1 would make a marker of their words.
void eisGeenNieuweMarker(const IXMLDialogue& dialoog, int i) {
    if (maaktMarker(transcriptie(dialoog.Get_Turn(i)), transcriptie(dialoog.Get_Turn(i + 1))))
        throw std::invalid_argument(nietGeplakt(i).toStdString());
}

// Copies the attributes as texts: an empty or unreadable number cannot stop a glue halfway.
void kopieerWoord(const IXMLWord& van, const IXMLWord& naar) {
    for (const char* naam : {"startMs", "endMs", "prob", "prefix", "postfix", "non-verbal"})
        naar.setAttributeText(naam, van.attributeText(naam));
    naar.Set_Text(van.Get_Text());
}

// A text that begins with known tags gives the turn's own speaker, and every tag before the first word,
// no piece: the turn becomes the piece of the tag its first words follow. Those empty pieces have no share
// of the time, so the others keep theirs. A text of tags alone keeps its pieces. True when pieces went.
bool zonderLegeEersteStukken() {
    const auto leeg = [](const TTurnRec& r) { return r.Tekst.isEmpty(); };
    if (tussenTurns.size() < 2 || !leeg(tussenTurns[0]) ||
        std::all_of(tussenTurns.begin(), tussenTurns.end(), leeg))
        return false;
    tussenTurns.erase(tussenTurns.begin(), std::find_if_not(tussenTurns.begin(), tussenTurns.end(), leeg));
    for (size_t j = 0; j < tussenTurns.size(); ++j)
        tussenTurns[j].id = std::int32_t(j + 1);
    return true;
}

// The start of the first word with a time, or -1.
std::int64_t eersteTijd(const IXMLWordList& woorden) {
    for (int w = 0; w < woorden.GetCount(); ++w)
        if (TCXMLfile::heeftTijd(woorden.Get_Item(w)))
            return TCXMLfile::leesTijd(woorden.Get_Item(w), "startMs");
    return -1;
}

// The time each piece's words take, of the fitted words `woorden`, `aantallen` to a piece: of the words
// that have a time in the turn's start..eind.
std::vector<std::optional<TWoordTijd>> woordTijden(const IXMLWordList& woorden,
                                                   const std::vector<qsizetype>& aantallen,
                                                   std::int64_t start, std::int64_t eind) {
    std::vector<std::optional<TWoordTijd>> tijden;
    int w = 0;
    for (const qsizetype aantal : aantallen) {
        std::optional<TWoordTijd> tijd;
        for (const int tot = w + int(aantal); w < tot; ++w) {
            const IXMLWord woord = woorden.Get_Item(w);
            if (!TCXMLfile::heeftTijd(woord, start, eind)) continue;
            const std::int64_t s = TCXMLfile::leesTijd(woord, "startMs");
            const std::int64_t e = TCXMLfile::leesTijd(woord, "endMs");
            tijd = tijd ? TWoordTijd{std::min(tijd->st, s), std::max(tijd->et, e)} : TWoordTijd{s, e};
        }
        tijden.push_back(tijd);
    }
    return tijden;
}

// The recognition text of these words: their texts, the save alignment's gap words left out.
QString herkenningsTekst(const IXMLWordList& woorden) {
    QStringList teksten;
    for (int w = 0; w < woorden.GetCount(); ++w) {
        const IXMLWord woord = woorden.Get_Item(w);
        const QString t = tekst::trim(woord.Get_Text());
        if (!t.isEmpty() && !TCXMLfile::isGatwoord(woord)) teksten << t;
    }
    return teksten.join(u' ');
}

} // namespace

void TCXMLfile::maakTurnPerSpreker() {
    bekendeSprekers = &lijstSprekers;
    // The splitter keeps no pointer into this object, which a later call could read once it is gone.
    const auto los = qScopeGuard([] { bekendeSprekers = nullptr; });
    aantalGesplitst = 0;
    int n = aantalIn(deDialoog);
    int i = 0;
    while (i < n) {
        deTurn = deDialoog.Get_Turn(i);
        const std::int64_t start = deTurn.Get_StartTime(), eind = deTurn.Get_EndTime();
        splitsTurn(deTurn.Get_SpeakerId(), tekst::trim(transcriptie(deTurn)), start, eind);
        const bool vanTag = zonderLegeEersteStukken(); // every piece now begins at a tag
        const auto k = std::int32_t(tussenTurns.size());
        if (k < 2 && !vanTag) {
            ++i;
            continue;
        }
        // The split shares the time by length alone; the pieces whose words have times run over those.
        const std::vector<qsizetype> aantallen = pasWoordenAanStukken(i, vanTag);
        verdeelTijd(start, eind, woordTijden(deTurn.Get_Transcription().Get_Word(), aantallen, start, eind));
        for (int j = 1; j <= k; ++j) {
            const TTurnRec& stuk = tussenTurns[size_t(j - 1)];
            const IXMLTurn turn = j == 1 ? deTurn : deDialoog.Insert(i + j - 1);
            turn.Set_Id(j == 1 ? QStringLiteral("aangepast") : QStringLiteral("ingevoegd"));
            turn.Set_SequenceNr(-1);
            turn.Set_StartTime(std::int32_t(stuk.st));
            turn.Set_EndTime(std::int32_t(stuk.et));
            turn.Set_SpeakerId(stuk.Sprk);
            zetTranscriptie(turn, stuk.Tekst);
        }
        verdeelWoorden(i, aantallen);
        if (k > 1) verdeelHerkenning(i, k);
        ++aantalGesplitst;
        n += k - 1;
        i += k;
    }
    aantalTurns = aantalIn(deDialoog);
}

void TCXMLfile::verwijderLegeTurns() {
    int n = aantalIn(deDialoog);
    int i = 0;
    // A document's only turn stays, empty or not: there is no neighbour to take its time.
    while (i < n && n > 1) {
        deTurn = deDialoog.Get_Turn(i);
        if (!tekst::trim(transcriptie(deTurn)).isEmpty()) {
            ++i;
            continue;
        }
        const std::int64_t som = std::int64_t(deTurn.Get_StartTime()) + deTurn.Get_EndTime();
        const auto m = std::int32_t(tekst::roundToInt64((long double)som / 2.0L));
        if (i > 0) deDialoog.Get_Turn(i - 1).Set_EndTime(m);
        if (i < n - 1) deDialoog.Get_Turn(i + 1).Set_StartTime(m);
        deDialoog.Delete(i);
        --n;
    }
    aantalTurns = aantalIn(deDialoog);
}

void TCXMLfile::mooiTurns() {
    const int n = aantalIn(deDialoog);
    for (int i = 0; i < n; ++i) {
        deTurn = deDialoog.Get_Turn(i);
        deTurn.Set_Id(QString::number(i + 1));
        deTurn.Set_SequenceNr(i + 1);
        // The recognised text is saved in the form showing the turn writes, so showing changes nothing.
        const IXMLRecognition herkenning = deTurn.Get_Recognition();
        const QString herkend = herkenning.Get_Utterance(), vorm = bewaarVorm(herkend);
        if (vorm != herkend) herkenning.Set_Utterance(vorm);
        const QString oud = transcriptie(deTurn);
        QString s = tekst::trim(oud);
        s.replace(u'\n', u' ');
        s.replace(u'\r', u' ');
        s.replace(QLatin1String("... ..."), QLatin1String("... "));
        s.replace(QLatin1String(" ..."), QLatin1String("... "));
        s.replace(QLatin1String("..."), QLatin1String("... "));
        s = bewaarVorm(s);
        if (s == oud) continue;
        zetUiting(i, s);
        houdWoordenBij(i);
    }
}

// The words of a run of glued turns are fitted to the joined text once, when the run ends. A turn may name
// its speaker by the label or, saved by an earlier split, by the tag: both are that one speaker. A pair
// whose join would make a marker stays apart, logged, so that Restructure still runs to its end.
void TCXMLfile::plakTurnsMetZelfdeSpreker() {
    int i = 0;
    bool geplakt = false; // turn i has taken over the words of the turns after it
    while (i < aantalIn(deDialoog) - 1) {
        deTurn = deDialoog.Get_Turn(i);
        wegTurn = deDialoog.Get_Turn(i + 1);
        const QString eerste = tekst::trim(transcriptie(deTurn));
        const QString tweede = tekst::trim(transcriptie(wegTurn));
        const bool zelfde = zelfdeSpreker(deTurn.Get_SpeakerId(), wegTurn.Get_SpeakerId());
        const bool marker = zelfde && maaktMarker(eerste, tweede);
        if (marker && logRegel) logRegel(nietGeplakt(i));
        if (!zelfde || marker) {
            if (geplakt) pasWoordenAan(i);
            geplakt = false;
            ++i;
            continue;
        }
        neemWoordenOver(i, !geplakt);
        geplakt = true;
        deTurn.Set_EndTime(wegTurn.Get_EndTime());
        zetTranscriptie(deTurn, eerste + u' ' + tweede);
        neemHerkenningOver();
        deDialoog.Delete(i + 1);
    }
    if (geplakt) pasWoordenAan(i);
    aantalTurns = aantalIn(deDialoog);
}

void TCXMLfile::GlueWithBoth() {
    if (turnNum <= 0 || turnNum >= aantalIn(deDialoog)) return;
    deTurn = deDialoog.Get_Turn(turnNum - 1);
    wegTurn = deDialoog.Get_Turn(turnNum);
}

void TCXMLfile::GlueWithNext() {
    if (turnNum < 0 || turnNum >= aantalIn(deDialoog) - 1) return;
    eisGeenNieuweMarker(deDialoog, turnNum);
    deTurn = deDialoog.Get_Turn(turnNum);
    wegTurn = deDialoog.Get_Turn(turnNum + 1);
    neemWoordenOver(turnNum, true);
    deTurn.Set_EndTime(wegTurn.Get_EndTime());
    zetTranscriptie(deTurn, transcriptie(deTurn) + u' ' + transcriptie(wegTurn));
    neemHerkenningOver();
    deDialoog.Delete(turnNum + 1);
    pasWoordenAan(turnNum);
    aantalTurns = aantalIn(deDialoog);
}

void TCXMLfile::neemHerkenningOver() {
    const IXMLRecognition herkenning = deTurn.Get_Recognition();
    herkenning.Set_Utterance(herkenning.Get_Utterance() + u' ' + wegTurn.Get_Recognition().Get_Utterance());
    const IXMLWordList weg = wegTurn.Get_Recognition().Get_Word();
    const IXMLWordList woorden = herkenning.Get_Word();
    for (int j = 0; j < weg.GetCount(); ++j) {
        eenWoord = woorden.Add();
        eenWoord.Set_Nr(j);
        kopieerWoord(weg.Get_Item(j), eenWoord);
    }
}

void TCXMLfile::neemWoordenOver(std::int32_t i, bool eerste) {
    if (eerste) houdWoordenBij(i);
    houdWoordenBij(i + 1);
    const IXMLWordList naar = deDialoog.Get_Turn(i).Get_Transcription().Get_Word();
    const IXMLWordList van = deDialoog.Get_Turn(i + 1).Get_Transcription().Get_Word();
    for (int w = 0; w < van.GetCount(); ++w)
        naar.AddCopy(van.Get_Item(w)); // gap words too: the fit of the joined text removes them
}

// The split turn's words are fitted to the words of all pieces together, so each word goes with its piece
// and keeps its times there. A piece's words are read after its tag, as the text had them, so they keep
// the speaker the tag gave them.
std::vector<qsizetype> TCXMLfile::pasWoordenAanStukken(std::int32_t i, bool eersteVanTag) {
    QList<TTekstWoord> alle;
    std::vector<qsizetype> aantallen;
    for (size_t j = 0; j < tussenTurns.size(); ++j) {
        const TTurnRec& r = tussenTurns[j];
        const QList<TTekstWoord> stuk =
            woordenVoorLijst(j > 0 || eersteVanTag ? alsTag(r.Sprk) + u' ' + r.Tekst : r.Tekst);
        aantallen.push_back(stuk.size());
        alle += stuk;
    }
    pasWoordenAan(i, alle);
    return aantallen;
}

void TCXMLfile::verdeelWoorden(std::int32_t i, const std::vector<qsizetype>& aantallen) {
    const IXMLWordList bron = deDialoog.Get_Turn(i).Get_Transcription().Get_Word();
    qsizetype p = aantallen[0];
    for (size_t j = 1; j < aantallen.size(); ++j) {
        const IXMLWordList doel = deDialoog.Get_Turn(i + int(j)).Get_Transcription().Get_Word();
        for (qsizetype w = 0; w < aantallen[j]; ++w)
            doel.AddCopy(bron.Get_Item(int(p + w))).Set_Nr(int(w) + 1);
        p += aantallen[j];
    }
    while (bron.GetCount() > aantallen[0])
        bron.Delete(bron.GetCount() - 1);
}

// Each recognised word goes to the piece whose transcription words its time follows: from the start of
// a piece's first timed word on, the split turn keeping those before. A piece whose first time is no
// later than an earlier piece's cannot be told apart by time and takes none. A word without a time stays
// with the word before it. Each piece whose words changed reads its own words as its recognition text.
void TCXMLfile::verdeelHerkenning(std::int32_t i, std::int32_t k) {
    const IXMLTurn gesplitst = deDialoog.Get_Turn(i);
    if (!gesplitst.node().child("recognition").child("word")) return;
    const IXMLWordList bron = gesplitst.Get_Recognition().Get_Word();
    std::vector<std::int64_t> begin(size_t(k), -1);
    std::int64_t laatste = eersteTijd(gesplitst.Get_Transcription().Get_Word());
    for (int j = 1; j < k; ++j) {
        const std::int64_t t = eersteTijd(deDialoog.Get_Turn(i + j).Get_Transcription().Get_Word());
        if (t > laatste) begin[size_t(j)] = laatste = t;
    }
    std::vector<int> stuk(size_t(bron.GetCount()), 0);
    int vorige = 0;
    for (int w = 0; w < bron.GetCount(); ++w) {
        const IXMLWord woord = bron.Get_Item(w);
        if (TCXMLfile::heeftTijd(woord)) {
            const std::int64_t start = TCXMLfile::leesTijd(woord, "startMs");
            vorige = 0;
            for (int j = 1; j < k; ++j)
                if (begin[size_t(j)] >= 0 && begin[size_t(j)] <= start) vorige = j;
        }
        stuk[size_t(w)] = vorige;
    }
    if (std::all_of(stuk.begin(), stuk.end(), [](int j) { return j == 0; })) return;
    for (int j = 1; j < k; ++j) {
        if (std::find(stuk.begin(), stuk.end(), j) == stuk.end()) continue;
        const IXMLRecognition herkenning = deDialoog.Get_Turn(i + j).Get_Recognition();
        herkenning.Set_Utterance(QString()); // before the words, as in every turn
        const IXMLWordList doel = herkenning.Get_Word();
        for (int w = 0; w < bron.GetCount(); ++w)
            if (stuk[size_t(w)] == j) doel.AddCopy(bron.Get_Item(w));
        herkenning.Set_Utterance(herkenningsTekst(doel));
    }
    for (int w = bron.GetCount() - 1; w >= 0; --w)
        if (stuk[size_t(w)] != 0) bron.Delete(w);
    gesplitst.Get_Recognition().Set_Utterance(herkenningsTekst(bron));
}

void TCXMLfile::GlueWithPrev() {
    if (turnNum <= 0 || turnNum >= aantalIn(deDialoog)) return;
    eisGeenNieuweMarker(deDialoog, turnNum - 1); // a refused glue leaves this turn the current one
    --turnNum;
    GlueWithNext();
}
