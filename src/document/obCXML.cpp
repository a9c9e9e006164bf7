// TCXMLfile: the core operations: new, load and save, turns and speakers, and the steps the imports share.
#include "obCXML.h"

#include <QDebug>
#include <QFileInfo>

namespace {

QString quoted(const QString& s) {
    return u'"' + s + u'"';
}

} // namespace

TCXMLfile::TCXMLfile()
    : toonMelding([](const QString& m) { qWarning().noquote() << m; }),
      logRegel([](const QString& r) { qInfo().noquote() << r; }) {
}

TCXMLfile::~TCXMLfile() = default;

void TCXMLfile::bindDocument(const IXMLConversation& root) {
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

std::int32_t TCXMLfile::telSRTSprekers(tekst::TStringList& regels) {
    QString t = regels.Text();
    auto label = [](int k) { return QStringLiteral("[SPEAKER_") + tekst::zeroPad(k, 2) + u']'; };
    int k = 0;
    t.replace(label(k) + u':', label(k));
    while (t.contains(label(k))) {
        ++k;
        t.replace(label(k) + u':', label(k));
    }
    regels.SetText(tekst::trim(t));
    return k;
}

std::int32_t TCXMLfile::telJSONSprekers(const tekst::TStringList& regels) {
    const QString t = regels.Text();
    int k = 0;
    while (t.contains(quoted(QStringLiteral("SPEAKER_") + tekst::zeroPad(k, 2))))
        ++k;
    if (k == 0)
        while (t.contains(quoted(QStringLiteral("Speaker ") + QString::number(k + 1))))
            ++k;
    return k;
}

void TCXMLfile::hernoemSprekers(QString& t) {
    int j = 1;
    t.replace(quoted(QStringLiteral("Speaker 1")), quoted(QStringLiteral("SPEAKER_00")));
    while (true) {
        ++j;
        const QString oud = quoted(QStringLiteral("Speaker ") + QString::number(j));
        if (!t.contains(oud)) break;
        t.replace(oud, quoted(QStringLiteral("SPEAKER_") + tekst::zeroPad(j - 1, 2)));
    }
}
