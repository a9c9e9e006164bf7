// TCXMLfile: find and replace in the transcriptions and speaker ids, and the default speaker.
#include "obCXML.h"

#include <algorithm>

namespace {

bool isScheiding(QChar c) {
    return c == u' ' || c == u'!' || c == u',' || c == u'.' || c == u'?';
}

// Replaces, left to right, each occurrence of `zoek` that `neemAan(s, position)` accepts. The search goes
// on after the inserted text, so a replacement holding `zoek` is not searched again. Returns the count.
template <typename Keuze>
std::int32_t vervangAlle(QString& s, const QString& zoek, const QString& vervang, Keuze neemAan) {
    std::int32_t aantal = 0;
    qsizetype p = s.indexOf(zoek);
    while (p >= 0) {
        if (neemAan(s, p)) {
            s.replace(p, zoek.size(), vervang);
            ++aantal;
            p = s.indexOf(zoek, p + vervang.size());
        } else {
            p = s.indexOf(zoek, p + 1);
        }
    }
    return aantal;
}

// The words name their speakers as the texts do, so a name is replaced in them alike. A word without a
// speaker is left without one.
template <typename Keuze>
void vervangInSprekers(const IXMLWordList& woorden, const QString& zoek, const QString& vervang,
                       Keuze neemAan) {
    for (int w = 0; w < woorden.GetCount(); ++w) {
        const IXMLWord woord = woorden.Get_Item(w);
        const pugi::xml_attribute spreker = woord.node().attribute("speaker");
        QString naam = QString::fromUtf8(spreker.value());
        if (spreker && vervangAlle(naam, zoek, vervang, neemAan) > 0) woord.Set_Speaker(naam);
    }
}

// A turn's speakerId holds a label or, saved by an earlier split, a tag; both forms are known.
bool isBekendeSpreker(const QString& id, const tekst::TStringList& tags) {
    const QString label = alsLabel(id);
    return std::any_of(tags.begin(), tags.end(),
                       [&label](const QString& tag) { return tekst::sameText(label, alsLabel(tag)); });
}

} // namespace

std::int32_t TCXMLfile::ZoekVervang(const QString& wZoek, const QString& wVervang) {
    vind.Clear();
    sTinT.clear();
    if (wZoek.isEmpty() || !deDialoog) return 0;
    const auto heelWoord = [&wZoek](const QString& s, qsizetype p) {
        const qsizetype na = p + wZoek.size();
        return (p == 0 || isScheiding(s[p - 1])) && (na == s.size() || isScheiding(s[na]));
    };
    std::int32_t aantal = 0;
    for (int i = 0; i < deDialoog.GetCount(); ++i) {
        const IXMLTranscription transcriptie = deDialoog.Get_Turn(i).Get_Transcription();
        QString s = transcriptie.Get_Utterance();
        const std::int32_t k = vervangAlle(s, wZoek, wVervang, heelWoord);
        if (k == 0) continue;
        aantal += k;
        vind.Add(tekst::zeroPad(i + 1, 3));
        zetUiting(i, s);
        houdWoordenBij(i);
    }
    QStringList nummers;
    for (const QString& v : vind)
        nummers << QString::number(tekst::toInt32(v));
    sTinT = nummers.join(QLatin1String(", "));
    return aantal;
}

std::int32_t TCXMLfile::ZoekVervangSprekers(const QString& wZoek, const QString& wVervang) {
    if (wZoek.isEmpty() || !deDialoog) return 0;
    // Only quoted speaker names are replaced inside the texts.
    const auto tussenAanhalingstekens = [&wZoek](const QString& s, qsizetype p) {
        return s[p] == u'"' && s[p + wZoek.size() - 1] == u'"';
    };
    std::int32_t aantal = 0;
    for (int i = 0; i < deDialoog.GetCount(); ++i) {
        const IXMLTurn turn = deDialoog.Get_Turn(i);
        QString id = turn.Get_SpeakerId();
        const qsizetype p = id.indexOf(wZoek);
        if (p >= 0) turn.Set_SpeakerId(id.replace(p, wZoek.size(), wVervang));
        for (const IXMLWordList& woorden :
             {turn.Get_Recognition().Get_Word(), turn.Get_Transcription().Get_Word()})
            vervangInSprekers(woorden, wZoek, wVervang, tussenAanhalingstekens);
        const IXMLTranscription transcriptie = turn.Get_Transcription();
        QString s = transcriptie.Get_Utterance();
        const std::int32_t k = vervangAlle(s, wZoek, wVervang, tussenAanhalingstekens);
        if (k == 0) continue;
        aantal += k;
        zetUiting(i, s);
        houdWoordenBij(i);
    }
    return aantal;
}

std::int32_t TCXMLfile::schrijfDefaultSpreker(const QString& defSpk) {
    if (!deDialoog) return 0;
    std::int32_t aantal = 0;
    for (int i = 0; i < deDialoog.GetCount(); ++i) {
        const IXMLTurn turn = deDialoog.Get_Turn(i);
        if (isBekendeSpreker(turn.Get_SpeakerId(), lijstSprekers)) continue;
        turn.Set_SpeakerId(defSpk);
        ++aantal;
    }
    return aantal;
}
