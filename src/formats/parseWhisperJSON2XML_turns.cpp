#include "parseWhisperJSON2XML.h"

#include "defWaves.h"

#include <stdexcept>

namespace {

constexpr std::int64_t maxTijd = 1'000'000'000'000'000; // ms, some 31,000 years

// A segment time as whole milliseconds, a fraction rounded half to even; an absent time is an error,
// and so is one beyond any recording, whose arithmetic could overflow.
std::int64_t segmentTijd(const QString& t, bool inSeconden) {
    if (tekst::trim(t).isEmpty())
        throw std::invalid_argument("A segment of the recognition has no start or end time");
    const std::int64_t ms = SecondsStrToMs(t, !inSeconden);
    if (ms > maxTijd || ms < -maxTijd)
        throw std::out_of_range("The segment time " + t.toStdString() + " is out of range");
    return ms;
}

QString tijdTekst(std::int64_t ms, bool inSeconden) {
    return inSeconden ? tekst::formatGeneral(static_cast<long double>(ms) / 1000, 15) : QString::number(ms);
}

// Cuts the segment's text at each blank and shares its time among the words by their length.
void verdeelSegment(bool metSpreker, bool inSeconden) {
    const IXMLWordsTypeList woorden = deBronSegment.Get_Words();
    if (woorden.GetCount() > 0) return; // the JSON gave its words; laying them out again would double them
    const IXMLDetekstType d = deBronSegment.Get_Detekst();
    const QString t = tekst::trim(d.ownText());
    if (t.isEmpty()) return; // no characters to share the time among
    const std::int64_t st = segmentTijd(d.Get_Start(), inSeconden);
    const std::int64_t et = segmentTijd(d.Get_End(), inSeconden);
    const QString spreker = metSpreker ? d.Get_Speaker() : QString();
    const int n = telSegmentWoorden(t);
    const double perChar = double(et - st) / double(t.size() - (n - 1));
    std::int64_t offset = 0;
    qsizetype van = 0;
    for (int k = 0; k < n; ++k) {
        const qsizetype blank = k + 1 < n ? t.indexOf(u' ', van) : t.size();
        deBronWoord = woorden.Add();
        deBronWoord.setOwnText(t.mid(van, blank - van));
        deBronWoord.Set_Speaker(spreker);
        const std::int64_t duur = tekst::roundToInt64(static_cast<long double>(perChar) * (blank - van));
        deBronWoord.Set_Start(tijdTekst(st + offset, inSeconden));
        deBronWoord.Set_End(tijdTekst(st + offset + duur, inSeconden));
        offset += duur;
        van = blank + 1;
    }
}

void verdeel(bool metSpreker, bool inSeconden) {
    if (!bronSegmenten) return;
    for (int s = 0; s < bronSegmenten.GetCount(); ++s) {
        deBronSegment = bronSegmenten.Get_Segment(s);
        verdeelSegment(metSpreker, inSeconden);
    }
}

} // namespace

std::int32_t telSegmentWoorden(const QString& zin) {
    return std::int32_t(zin.count(u' ')) + 1;
}

void verdeelWoorden(bool inSeconden) {
    verdeel(true, inSeconden);
}

void verdeelWoordenZonderSpreker() {
    verdeel(false, false);
}

std::int32_t maakTurnSegmenten(std::int32_t charLengte) {
    const int n = bronSegmenten ? bronSegmenten.GetCount() : 0;
    if (n == 0) return 0;
    turnSegmenten = Newsegments();
    deTurnSegment = turnSegmenten.Add();
    turnEersteBron.assign(1, 0);
    for (int s = 0; s < n; ++s) {
        deBronSegment = bronSegmenten.Get_Segment(s);
        voegSegmentToe();
        if (deTurnSegment.Get_Detekst().ownText().size() >= charLengte && s + 1 < n) {
            deTurnSegment = turnSegmenten.Add();
            turnEersteBron.push_back(s + 1);
        }
    }
    return n;
}

std::int32_t voegSegmentToe() {
    const IXMLDetekstType bron = deBronSegment.Get_Detekst();
    const IXMLDetekstType samen = deTurnSegment.Get_Detekst();
    samen.setOwnText(tekst::trim(samen.ownText() + u' ' + bron.ownText()));
    if (samen.Get_Start().isEmpty()) samen.Set_Start(bron.Get_Start());
    samen.Set_End(bron.Get_End());
    const IXMLWordsTypeList van = deBronSegment.Get_Words();
    const IXMLWordsTypeList naar = deTurnSegment.Get_Words();
    // A copy holds the word's start, end, score, speaker and text (an attribute absent stays absent).
    for (int k = 0; k < van.GetCount(); ++k) {
        deBronWoord = van.Get_Item(k);
        deTurnWoord = naar.AddCopy(deBronWoord);
    }
    return naar.GetCount();
}
