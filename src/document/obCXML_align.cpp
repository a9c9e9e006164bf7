// TCXMLfile: word alignment of every turn with the word aligner of unitNeedlemanWunschCXML.
#include "obCXML.h"
#include "uTekstWoorden.h"
#include "unitNeedlemanWunschCXML.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

const QString gatToken = QStringLiteral("-");

// Every pair of blanks to one blank, in one left-to-right pass.
QString enkeleBlanco(QString s) {
    return s.replace(QStringLiteral("  "), QStringLiteral(" "));
}

// Replaces bracketed tags by a blank while the first "]" lies after the first "[", trimming each time.
QString zonderTags(QString s) {
    while (true) {
        const qsizetype open = s.indexOf(u'['), dicht = s.indexOf(u']');
        if (open < 0 || dicht < open) return s;
        s = tekst::trim(s.left(open) + u' ' + s.mid(dicht + 1));
    }
}

void splitsIn(tekst::TStringList& lijst, const QString& s) {
    lijst.Clear();
    for (const QString& woord : tekst::splitAtBlanks(s))
        lijst.Add(woord);
}

} // namespace

QStringList TCXMLfile::verwijderGatwoorden(const IXMLWordList& woorden) {
    QStringList teksten;
    teksten.reserve(woorden.GetCount());
    for (int k = woorden.GetCount() - 1; k >= 0; --k) {
        const IXMLWord woord = woorden.Get_Item(k);
        if (isGatwoord(woord))
            woorden.Delete(k);
        else
            teksten << woord.Get_Text();
    }
    std::reverse(teksten.begin(), teksten.end());
    return teksten;
}

QStringList TCXMLfile::woordTeksten(const IXMLWordList& woorden, bool zonderGatwoorden) {
    QStringList teksten;
    for (int k = 0; k < woorden.GetCount(); ++k) {
        const IXMLWord woord = woorden.Get_Item(k);
        if (!zonderGatwoorden || !isGatwoord(woord)) teksten << woord.Get_Text();
    }
    return teksten;
}

// Its attributes are read without adding absent ones, so looking at a word leaves it as it was.
bool TCXMLfile::isGatwoord(const IXMLWord& woord) {
    const pugi::xml_node n = woord.node();
    auto is = [&](const char* naam, const char* waarde) {
        return std::strcmp(n.attribute(naam).value(), waarde) == 0;
    };
    return is("startMs", "0") && is("endMs", "0") && is("prob", "100") && woord.Get_Text() == gatToken;
}

bool TCXMLfile::doeNeedleman_Wunsch() {
    mededeling.Clear();
    const int aantal = deDialoog ? deDialoog.GetCount() : 0;
    for (int i = 0; i < aantal; ++i) {
        const QString regel = QStringLiteral("Kost: %1 (slH,slT) = (%2,%3)");
        try {
            const std::int32_t kost = doeNeedleman_Wunsch_Enkel(i);
            mededeling.Add(regel.arg(kost).arg(slH.Count()).arg(slT.Count()));
        } catch (const std::length_error& e) { // too large to align: the turn stays as it was
            mededeling.Add(regel.arg(QStringLiteral("-")).arg(slH.Count()).arg(slT.Count()) +
                           QStringLiteral(" not aligned: ") + QString::fromUtf8(e.what()));
        }
    }
    slH.Clear();
    slT.Clear();
    return aantal > 0;
}

std::int32_t TCXMLfile::doeNeedleman_Wunsch_Enkel(std::int32_t i) {
    if (!deDialoog || i < 0 || i >= deDialoog.GetCount())
        throw std::out_of_range("There is no turn " + std::to_string(i) + " to align");
    deTurn = deDialoog.Get_Turn(i);
    const IXMLWordList herkenning = deTurn.Get_Recognition().Get_Word();
    const IXMLWordList transcriptie = deTurn.Get_Transcription().Get_Word();
    // Words that lag their text (a text changed without them, no words yet) would be numbered as the
    // wrong words: they are brought in line with it first, each keeping its times.
    const QList<TTekstWoord> tokens = woordenVoorLijst(deTurn.Get_Transcription().Get_Utterance());
    houdWoordenBij(i, tokens);
    // Gap words of an earlier run take no part, so that running again changes nothing.
    woordenNaarLijst(slH, herkenning, true);
    slT.Clear();
    for (const TTekstWoord& token : tokens)
        slT.Add(token.tekst);
    const std::int32_t kost = NeedlemanWunschWoorden(slH, slT, false);
    verwijderGatwoorden(herkenning);
    verwijderGatwoorden(transcriptie, tokens);
    schrijfUitlijning(herkenning, transcriptie);
    return kost;
}

void TCXMLfile::woordenNaarLijst(tekst::TStringList& lijst, const IXMLWordList& woorden,
                                 bool zonderGatwoorden) {
    lijst.Clear();
    for (const QString& tekst : woordTeksten(woorden, zonderGatwoorden))
        lijst.Add(tekst);
}

void TCXMLfile::schrijfUitlijning(const IXMLWordList& herkenning, const IXMLWordList& transcriptie) {
    const std::vector<Stap>& stappen = uitlijningStappen;
    for (int k = 0; k < int(stappen.size()); ++k) {
        if (stappen[size_t(k)] != Stap::Paar) { // a gap word where one side has no word
            const IXMLWord gat = (stappen[size_t(k)] == Stap::GatInH ? herkenning : transcriptie).Insert(k);
            zetLeegWoord(gat, k + 1, 100);
            gat.Set_Text(gatToken);
        }
        herkenning.Get_Item(k).Set_Nr(k + 1);
        transcriptie.Get_Item(k).Set_Nr(k + 1);
    }
    sorteerWoorden(herkenning);
    sorteerWoorden(transcriptie);
}

void TCXMLfile::sorteerWoorden(const IXMLWordList& woorden) {
    // The values move, the elements stay: speaker and alternatives belong to the position.
    static const char* const waarden[] = {"nr",     "startMs", "endMs",     "prob",
                                          "prefix", "postfix", "non-verbal"};
    bool gewisseld = true;
    while (gewisseld) {
        gewisseld = false;
        for (int q = 0; q + 1 < woorden.GetCount(); ++q) {
            const IXMLWord a = woorden.Get_Item(q), b = woorden.Get_Item(q + 1);
            if (a.Get_Nr() <= b.Get_Nr()) continue;
            for (const char* naam : waarden) {
                const QString t = a.attributeText(naam);
                a.setAttributeText(naam, b.attributeText(naam));
                b.setAttributeText(naam, t);
            }
            const QString t = a.Get_Text();
            a.Set_Text(b.Get_Text());
            b.Set_Text(t);
            gewisseld = true;
        }
    }
}

QString TCXMLfile::maakRegelSchoon(QString S) {
    S.remove(u'\n');
    return tekst::trim(enkeleBlanco(zonderTags(S)));
}

template <typename Eigenaar> bool TCXMLfile::vulLegeWoordenlijst(const Eigenaar& eigenaar) {
    const IXMLWordList woorden = eigenaar.Get_Word();
    if (woorden.GetCount() > 0) return false;
    splitsIn(*correctWords, maakRegelSchoon(tekst::trim(eigenaar.Get_Utterance())));
    for (int j = 0; j < correctWords->Count(); ++j) {
        eenWoord = woorden.Add();
        eenWoord.Set_Nr(j + 1);
        eenWoord.Set_StartMs(0);
        eenWoord.Set_EndMs(0);
        eenWoord.Set_Prob(100);
        eenWoord.Set_Text((*correctWords)[j]);
    }
    return true;
}

bool TCXMLfile::vulRandTwoorden() {
    correctWords = std::make_unique<tekst::TStringList>();
    bool leeg = false;
    const int aantal = deDialoog ? deDialoog.GetCount() : 0;
    for (int i = 0; i < aantal; ++i) {
        deTurn = deDialoog.Get_Turn(i);
        const bool leegH = vulLegeWoordenlijst(deTurn.Get_Recognition());
        const bool leegT = vulLegeWoordenlijst(deTurn.Get_Transcription());
        leeg = leegH || leegT;
    }
    correctWords.reset();
    return leeg;
}

std::int32_t TCXMLfile::UTnaarWL() {
    if (!deTurn) { // no document open: no words
        slH.Clear();
        slT.Clear();
        return 0;
    }
    woordenNaarLijst(slH, deTurn.Get_Recognition().Get_Word());
    QString uiting = deTurn.Get_Transcription().Get_Utterance();
    while (uiting.contains(QStringLiteral("  ")))
        uiting = tekst::trim(enkeleBlanco(uiting));
    splitsIn(slT, uiting);
    return slT.Count();
}
