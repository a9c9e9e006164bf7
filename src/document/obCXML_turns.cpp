// TCXMLfile: turn restructuring (split per speaker, delete empty turns, tidy, merge) and the glues.
#include "obCXML.h"
#include "uTussenTurns.h"

#include <QScopeGuard>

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

// Copies the attributes as texts: an empty or unreadable number cannot stop a glue halfway.
void kopieerWoord(const IXMLWord& van, const IXMLWord& naar) {
    for (const char* naam : {"startMs", "endMs", "prob", "prefix", "postfix", "non-verbal"})
        naar.setAttributeText(naam, van.attributeText(naam));
    naar.Set_Text(van.Get_Text());
}

} // namespace

void TCXMLfile::maakTurnPerSpreker() {
    bekendeSprekers = &lijstSprekers;
    // The splitter keeps no pointer into this object, which a later call could read once it is gone.
    const auto los = qScopeGuard([] { bekendeSprekers = nullptr; });
    int n = aantalIn(deDialoog);
    int i = 0;
    while (i < n) {
        deTurn = deDialoog.Get_Turn(i);
        const int k = splitsTurn(deTurn.Get_SpeakerId(), tekst::trim(transcriptie(deTurn)),
                                 deTurn.Get_StartTime(), deTurn.Get_EndTime());
        if (k < 2) {
            ++i;
            continue;
        }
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
        verdeelWoorden(i, k);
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
        const QString oud = transcriptie(deTurn);
        QString s = tekst::trim(oud);
        s.replace(u'\n', u' ');
        s.replace(u'\r', u' ');
        s.replace(QLatin1String("... ..."), QLatin1String("... "));
        s.replace(QLatin1String(" ..."), QLatin1String("... "));
        s.replace(QLatin1String("..."), QLatin1String("... "));
        s = bewaarVorm(s);
        if (s == oud) continue;
        zetTranscriptie(deTurn, s);
        houdWoordenBij(i);
    }
}

// The words of a run of glued turns are fitted to the joined text once, when the run ends.
void TCXMLfile::plakTurnsMetZelfdeSpreker() {
    int i = 0;
    bool geplakt = false; // turn i has taken over the words of the turns after it
    while (i < aantalIn(deDialoog) - 1) {
        deTurn = deDialoog.Get_Turn(i);
        wegTurn = deDialoog.Get_Turn(i + 1);
        if (deTurn.Get_SpeakerId() != wegTurn.Get_SpeakerId()) {
            if (geplakt) pasWoordenAan(i);
            geplakt = false;
            ++i;
            continue;
        }
        neemWoordenOver(i, !geplakt);
        geplakt = true;
        deTurn.Set_EndTime(wegTurn.Get_EndTime());
        zetTranscriptie(deTurn,
                        tekst::trim(transcriptie(deTurn)) + u' ' + tekst::trim(transcriptie(wegTurn)));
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
    deTurn = deDialoog.Get_Turn(turnNum);
    wegTurn = deDialoog.Get_Turn(turnNum + 1);
    neemWoordenOver(turnNum, true);
    deTurn.Set_EndTime(wegTurn.Get_EndTime());
    zetTranscriptie(deTurn, transcriptie(deTurn) + u' ' + transcriptie(wegTurn));
    const IXMLRecognition herkenning = deTurn.Get_Recognition();
    herkenning.Set_Utterance(herkenning.Get_Utterance() + u' ' + wegTurn.Get_Recognition().Get_Utterance());
    const IXMLWordList weg = wegTurn.Get_Recognition().Get_Word();
    const IXMLWordList woorden = herkenning.Get_Word();
    for (int j = 0; j < weg.GetCount(); ++j) {
        eenWoord = woorden.Add();
        eenWoord.Set_Nr(j);
        kopieerWoord(weg.Get_Item(j), eenWoord);
    }
    deDialoog.Delete(turnNum + 1);
    pasWoordenAan(turnNum);
    aantalTurns = aantalIn(deDialoog);
}

void TCXMLfile::neemWoordenOver(std::int32_t i, bool eerste) {
    if (eerste) houdWoordenBij(i);
    houdWoordenBij(i + 1);
    const IXMLWordList naar = deDialoog.Get_Turn(i).Get_Transcription().Get_Word();
    const IXMLWordList van = deDialoog.Get_Turn(i + 1).Get_Transcription().Get_Word();
    for (int w = 0; w < van.GetCount(); ++w)
        naar.AddCopy(van.Get_Item(w)); // gap words too: the fit of the joined text removes them
}

// The split turn's words are fitted to the words of all pieces together and then dealt out in order,
// so each word goes with its piece and keeps its times there.
void TCXMLfile::verdeelWoorden(std::int32_t i, std::int32_t k) {
    QList<TTekstWoord> alle;
    std::vector<qsizetype> aantallen;
    for (int j = 0; j < k; ++j) {
        const QList<TTekstWoord> stuk = woordenVoorLijst(tussenTurns[size_t(j)].Tekst);
        aantallen.push_back(stuk.size());
        alle += stuk;
    }
    pasWoordenAan(i, alle);
    const IXMLWordList bron = deDialoog.Get_Turn(i).Get_Transcription().Get_Word();
    qsizetype p = aantallen[0];
    for (int j = 1; j < k; ++j) {
        const IXMLWordList doel = deDialoog.Get_Turn(i + j).Get_Transcription().Get_Word();
        for (qsizetype w = 0; w < aantallen[size_t(j)]; ++w)
            doel.AddCopy(bron.Get_Item(int(p + w))).Set_Nr(int(w) + 1);
        p += aantallen[size_t(j)];
    }
    while (bron.GetCount() > aantallen[0])
        bron.Delete(bron.GetCount() - 1);
}

void TCXMLfile::GlueWithPrev() {
    if (turnNum <= 0 || turnNum >= aantalIn(deDialoog)) return;
    --turnNum;
    GlueWithNext();
}
