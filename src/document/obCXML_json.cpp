// TCXMLfile: import of a recogniser's JSON through the segments the JSON reader fills and merges.
#include "obCXML.h"

#include "defWaves.h"
#include "parseWhisperJSON2XML.h"

#include <limits>
#include <stdexcept>

namespace {

std::int32_t alsInt32(std::int64_t v, const QString& bron) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range("The value " + bron.toStdString() + " is out of range");
    return std::int32_t(v);
}

// A score from 0 to 1 as a whole percentage; an empty score is 0.
std::int32_t kans(const QString& score) {
    if (score.isEmpty()) return 0;
    const float f = static_cast<float>(tekst::toFloat(score));
    return alsInt32(tekst::roundToInt64(static_cast<long double>(static_cast<double>(f) * 100.0)), score);
}

} // namespace

void TCXMLfile::maakCXMLfileFromJSON(const QString& fnJSON) {
    Fout = false;
    // The text stays whole: JSON has no line breaks inside its values, so its lines only cost time.
    tekst::TStringList regels;
    const QString json = tekst::readText(fnJSON);
    regels.Add(json);
    if (regels[0].contains(QStringLiteral("\"Speaker 1\""))) hernoemSprekers(regels[0]);
    maakJsonLezer(regels[0]);
    const bool ok = leesWhisperJSON(regels[0]);
    soortJSON = bronNaam;
    typeJSON = bronSoort;
    if (!jsonBoom) { // where it stops being JSON is told in the file's own text, not the renamed one
        Fout = true;
        throw std::runtime_error('"' + fnJSON.toStdString() + "\" is not JSON at " +
                                 jsonFout(json).toStdString());
    }
    if (!ok || maakTurnSegmenten(charLengte) == 0) {
        Fout = true;
        return;
    }
    const QString fnXML = tekst::changeFileExt(fnJSON, QStringLiteral(".xml"));
    TCXMLfile nieuw; // built apart: until it is saved, a failure leaves the open document as it was
    nieuw.maakCXMLfile(fnXML);
    std::int32_t nSprekers = telJSONSprekers(regels);
    if (nSprekers == 0 && typeJSON == 4) nSprekers = aantalLijstSprekers;
    nieuw.maakSprekers(nSprekers);
    const bool inMs = tijdenInMs(typeJSON);
    for (int i = 0; i < turnSegmenten.GetCount(); ++i)
        nieuw.vulTurnUitSegment(i, nSprekers == 0, inMs);
    nieuw.schrijfCXMLfile(fnXML);
    neemDocumentOver(nieuw);
}

// One turn from merged segment i: times, speaker, texts, and the words twice (recognition, transcription).
void TCXMLfile::vulTurnUitSegment(int i, bool zonderSprekers, bool inMs) {
    deTurnSegment = turnSegmenten.Get_Segment(i);
    const IXMLDetekstType segment = deTurnSegment.Get_Detekst();
    maakTurn();
    if (zonderSprekers)
        deTurn.Set_SpeakerId(i % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B"));
    else
        deTurn.Set_SpeakerId(
            bronSegmenten.Get_Segment(turnEersteBron.at(size_t(i))).Get_Detekst().Get_Speaker());
    const QString start = segment.Get_Start(), end = segment.Get_End();
    deTurn.Set_StartTime(alsInt32(SecondsStrToMs(start, inMs), start));
    deTurn.Set_EndTime(alsInt32(SecondsStrToMs(end, inMs), end));
    const IXMLRecognition herkenning = deTurn.Get_Recognition();
    const IXMLTranscription transcriptie = deTurn.Get_Transcription();
    herkenning.Set_Utterance(segment.ownText());
    transcriptie.Set_Utterance(segment.ownText());

    QString t, laatsteSpreker;
    const IXMLWordsTypeList woorden = deTurnSegment.Get_Words();
    for (int j = 0; j < woorden.GetCount(); ++j) {
        deTurnWoord = woorden.Get_Item(j);
        const QString woord = deTurnWoord.ownText(), spreker = deTurnWoord.Get_Speaker();
        const std::int64_t startMs = SecondsStrToMs(deTurnWoord.Get_Start(), inMs);
        const std::int64_t endMs = SecondsStrToMs(deTurnWoord.Get_End(), inMs);
        const std::int32_t prob = kans(deTurnWoord.Get_Score());
        eenWoord = herkenning.Get_Word().Add();
        eenWoord.Set_Nr(j + 1);
        eenWoord.Set_StartMs(startMs);
        eenWoord.Set_EndMs(endMs);
        eenWoord.Set_Prob(prob);
        eenWoord.Set_Prefix(QString());
        eenWoord.Set_Postfix(QString());
        eenWoord.Set_Non_verbal(QString());
        eenWoord.Set_Speaker(spreker);
        eenWoord.Set_Text(woord);
        eenWoord = transcriptie.Get_Word().AddCopy(eenWoord); // the transcription starts as recognised
        if (!spreker.isEmpty() && spreker != laatsteSpreker) {
            laatsteSpreker = spreker;
            t += u'\n' + (u'[' + spreker + u']');
        }
        t += u' ' + woord;
    }
    t = tekst::collapseBlanks(t);
    transcriptie.Set_Utterance(tekst::trim(t));
}
