// TCXMLfile: the core operations: new, load and save, turns and speakers, and the steps the imports share.
#include "obCXML.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

QString quoted(const QString& s) {
    return u'"' + s + u'"';
}

// A numbered speaker label in a text: `voor`, the number k as zeroPad(k, breedte) writes it, `na`.
struct Label {
    qsizetype begin, eind; // eind just after `na`
    int k;
};

// The labels of t from left to right, in one pass however many there are. With `overlappend` a label
// may begin inside the one before it (a quote closing one and opening the next), as a search for each
// label on its own would find it.
std::vector<Label> zoekLabels(const QString& t, QStringView voor, QChar na, int breedte, bool overlappend) {
    std::vector<Label> labels;
    for (qsizetype p = t.indexOf(voor); p >= 0;) {
        const qsizetype cijfers = p + voor.size();
        qsizetype q = cijfers;
        while (q < t.size() && t[q] >= u'0' && t[q] <= u'9')
            ++q;
        const qsizetype n = q - cijfers;
        // More than nine digits cannot number a label: no text holds that many.
        const bool label =
            q < t.size() && t[q] == na && n >= breedte && n <= 9 && (n == breedte || t[cijfers] != u'0');
        if (label) labels.push_back({p, q + 1, QStringView(t).mid(cijfers, n).toInt()});
        p = t.indexOf(voor, label && !overlappend ? q + 1 : p + 1);
    }
    return labels;
}

// The first number from `van` on that no label carries.
int eersteOntbrekende(const std::vector<Label>& labels, int van) {
    std::vector<bool> er(labels.size() + size_t(van) + 1, false);
    for (const Label& l : labels)
        if (size_t(l.k) < er.size()) er[size_t(l.k)] = true;
    int k = van;
    while (er[size_t(k)])
        ++k;
    return k;
}

} // namespace

TCXMLfile::TCXMLfile()
    : toonMelding([](const QString& m) { qWarning().noquote() << m; }),
      logRegel([](const QString& r) { qInfo().noquote() << r; }) {
}

TCXMLfile::~TCXMLfile() = default;

void TCXMLfile::bindDocument(const IXMLConversation& root) {
    oudeTeksten.clear();
    deConversatie = root;
    deSprekers = root.Get_Speakers();
    deAVfile = root.Get_AudioFile();
    deDialoog = root.Get_Dialogue();
}

void TCXMLfile::neemDocumentOver(const TCXMLfile& bron) {
    bindDocument(bron.deConversatie);
    cxmlFilenaam = bron.cxmlFilenaam;
    aantalSprekers = bron.aantalSprekers;
    aantalTurns = bron.aantalTurns;
    turnNum = bron.turnNum;
    deTurn = bron.deTurn;
    eenSpreker = bron.eenSpreker;
    eenWoord = bron.eenWoord;
}

void TCXMLfile::maakCXMLfile(const QString& fn) {
    if (!fn.isEmpty()) cxmlFilenaam = fn;
    bindDocument(Newconversation());
    deDialoog.Set_Language(QStringLiteral("nl"));
    aantalSprekers = deSprekers.GetCount();
    aantalTurns = deDialoog.GetCount();
    turnNum = -1;
    const QString audio = tekst::changeFileExt(cxmlFilenaam, QStringLiteral(".wav"));
    const int slash = int(audio.lastIndexOf(u'/'));
    deAVfile.Set_Filename(audio.mid(slash + 1));
    deAVfile.Set_Uri(audio.left(slash + 1));
    deAVfile.Set_SampleSize(16);
    deAVfile.Set_SampleRate(16000);
    deAVfile.Set_Duration(0.0f);
}

bool TCXMLfile::leesCXMLfile(const QString& fn) {
    if (fn.isEmpty()) {
        toonMelding(QStringLiteral("No filename!"));
        return false;
    }
    // A name that does not exist leaves everything as it was, so the open document stays usable.
    if (!QFileInfo(fn).isFile()) return false;
    bindDocument(Loadconversation(fn));
    cxmlFilenaam = fn;
    aantalSprekers = deSprekers.GetCount();
    aantalTurns = deDialoog.GetCount();
    if (aantalTurns > 0) {
        turnNum = 0;
        deTurn = deDialoog.Get_Turn(0);
    } else {
        turnNum = -1;
        deTurn = IXMLTurn();
    }
    return true;
}

bool TCXMLfile::schrijfCXMLfile(const QString& fn) {
    if (fn.isEmpty() || !deConversatie) return false;
    deConversatie.SaveToFile(fn);
    cxmlFilenaam = fn;
    aantalTurns = deDialoog.GetCount();
    return true;
}

bool TCXMLfile::maakTurn() {
    if (!deDialoog) return false;
    deTurn = deDialoog.Add();
    const int n = deDialoog.GetCount();
    const QString id = tekst::zeroPad(n, 4);
    deTurn.Set_Id(id);
    deTurn.Set_SequenceNr(n);
    deTurn.Set_StartTime(0);
    deTurn.Set_EndTime(0);
    deTurn.Set_SpeakerId(QString());
    const IXMLRecognition herkenning = deTurn.Get_Recognition();
    herkenning.Set_Id(id);
    herkenning.Set_Utterance(QString());
    const IXMLTranscription transcriptie = deTurn.Get_Transcription();
    transcriptie.Set_Id(id);
    transcriptie.Set_Utterance(QString());
    turnNum = n - 1;
    return true;
}

bool TCXMLfile::maakSpreker() {
    if (!deSprekers) return false;
    eenSpreker = deSprekers.Add();
    const QString n = QString::number(deSprekers.GetCount());
    eenSpreker.Set_Id(QStringLiteral("Spkr_") + n);
    eenSpreker.Set_Name(QStringLiteral("Speaker ") + n);
    eenSpreker.Set_Description(QStringLiteral("Description"));
    eenSpreker.Set_Role(QStringLiteral("Interviewee"));
    eenSpreker.Set_Sex(QStringLiteral("Unknown"));
    eenSpreker.Set_Context(QStringLiteral("Context"));
    return true;
}

void TCXMLfile::maakSprekers(std::int32_t n) {
    int c = deSprekers.GetCount();
    while (c < n) {
        deSprekers.Add();
        eenSpreker = deSprekers.Get_Speaker(c);
        eenSpreker.Set_Id(QStringLiteral("SP_") + QString::number(c + 1));
        eenSpreker.Set_Name(quoted(QStringLiteral("SPEAKER_") + tekst::zeroPad(c, 2)));
        eenSpreker.Set_Description(QStringLiteral("Description"));
        eenSpreker.Set_Role(QStringLiteral("Interview..."));
        eenSpreker.Set_Sex(QStringLiteral("Other"));
        eenSpreker.Set_Context(QStringLiteral("Context"));
        c = deSprekers.GetCount();
    }
    aantalSprekers = n;
}

void TCXMLfile::voegWoordToe(const QString& woord, const QString& start, const QString& duur,
                             const QString& zekerheid, const QString& spreker) {
    const IXMLWordList woorden = deTurn.Get_Recognition().Get_Word();
    eenWoord = woorden.Add();
    eenWoord.Set_Nr(woorden.GetCount());
    const std::int32_t s = tekst::roundToInt32(tekst::toFloat(start) * 1000);
    const std::int32_t d = tekst::roundToInt32(tekst::toFloat(duur) * 1000);
    const std::int32_t p = tekst::roundToInt32(tekst::toFloat(zekerheid) * 100);
    eenWoord.Set_StartMs(s);
    eenWoord.Set_EndMs(tekst::roundToInt32(static_cast<long double>(s) + d)); // a turn's end is 32 bits
    eenWoord.Set_Prob(p);
    eenWoord.Set_Text(woord);
    eenWoord.Set_Speaker(spreker);
}

// Labels 00, 01, ... counted up to the first gap, and the colon after each of those taken away; in one
// pass over the text, not one per label.
std::int32_t TCXMLfile::telSRTSprekers(tekst::TStringList& regels) {
    const QString t = regels.Text();
    const std::vector<Label> labels = zoekLabels(t, u"[SPEAKER_", u']', 2, false);
    const int k = eersteOntbrekende(labels, 0);
    QString uit;
    uit.reserve(t.size());
    qsizetype van = 0;
    for (const Label& l : labels) {
        if (l.k >= k || l.eind >= t.size() || t[l.eind] != u':') continue;
        uit += QStringView(t).mid(van, l.eind - van);
        van = l.eind + 1;
    }
    uit += QStringView(t).mid(van);
    regels.SetText(tekst::trim(uit));
    return k;
}

std::int32_t TCXMLfile::telJSONSprekers(const tekst::TStringList& regels) {
    const QString t = regels.Text();
    const int k = eersteOntbrekende(zoekLabels(t, u"\"SPEAKER_", u'"', 2, true), 0);
    return k > 0 ? k : eersteOntbrekende(zoekLabels(t, u"\"Speaker ", u'"', 1, true), 1) - 1;
}

// "Speaker 1" always, then "Speaker 2", ... up to the first one missing, become "SPEAKER_00", ...
void TCXMLfile::hernoemSprekers(QString& t) {
    const int laatste = std::max(1, eersteOntbrekende(zoekLabels(t, u"\"Speaker ", u'"', 1, true), 2) - 1);
    QString uit;
    uit.reserve(t.size());
    qsizetype van = 0;
    for (const Label& l : zoekLabels(t, u"\"Speaker ", u'"', 1, false)) {
        if (l.k < 1 || l.k > laatste) continue;
        uit += QStringView(t).mid(van, l.begin - van);
        uit += quoted(QStringLiteral("SPEAKER_") + tekst::zeroPad(l.k - 1, 2));
        van = l.eind;
    }
    uit += QStringView(t).mid(van);
    t = uit;
}
