// Exports: SRT and WebVTT, the karaoke page, the text and word-processor transcripts, all four at once
// into one folder, and saving the page memo as it stands.
#include "mainVelmora.h"

#include "defKaraoke.h"
#include "defVelmoraSetting.h"
#include "defWaves.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

// Seconds with three decimals, straight from the whole milliseconds: 1234 gives "1.234".
QString seconden(std::int64_t ms) {
    const std::uint64_t m = ms < 0 ? 0 - static_cast<std::uint64_t>(ms) : static_cast<std::uint64_t>(ms);
    return (ms < 0 ? QStringLiteral("-") : QString()) + QString::number(m / 1000) + u'.' +
           tekst::zeroPad(std::int64_t(m % 1000), 3);
}

// The file a name stands for, links resolved: its canonical path, or for a file not there (yet) its
// folder's canonical path and its name. Two names of one file give the same text.
QString echtBestand(const QString& fn) {
    const QFileInfo info(fn);
    const QString pad = info.canonicalFilePath();
    if (!pad.isEmpty()) return pad;
    const QString map = info.absoluteDir().canonicalPath();
    return (map.isEmpty() ? QDir::cleanPath(info.absolutePath()) : map) + u'/' + info.fileName();
}

// The starts the page and the word transcript give a turn's words. A word with a time in its turn
// (TCXMLfile::heeftTijd) gives its own; a word typed without one (0-0), or whose stored time lies outside
// the turn, takes the start of the timed word before it in the turn, at the start of the turn that of the
// first timed word after it, in a turn without timed words the turn's start. So every word keeps its
// place in the text order, while the document keeps its times.
class WoordStarts {
public:
    explicit WoordStarts(const IXMLTurn& turn)
        : turn_(turn), woorden_(turn.Get_Transcription().Get_Word()), bronnen_(size_t(woorden_.GetCount())) {
        const std::int64_t start = turn.Get_StartTime(), eind = turn.Get_EndTime();
        int vorige = -1;
        for (int j = 0; j < woorden_.GetCount(); ++j) {
            if (TCXMLfile::heeftTijd(woorden_.Get_Item(j), start, eind)) vorige = j;
            bronnen_[size_t(j)] = vorige;
        }
        const auto eerste = std::find_if(bronnen_.begin(), bronnen_.end(), [](int b) { return b >= 0; });
        if (eerste != bronnen_.end()) std::fill(bronnen_.begin(), eerste, *eerste);
    }

    const IXMLWordList& woorden() const { return woorden_; }

    // The start of word j, read by lees(word, index) from the word whose time it takes.
    template <typename Lees> std::int64_t van(int j, const Lees& lees) const {
        const int bron = bronnen_[size_t(j)];
        return bron < 0 ? turn_.Get_StartTime() : lees(woorden_.Get_Item(bron), bron);
    }

private:
    IXMLTurn turn_;
    IXMLWordList woorden_;
    std::vector<int> bronnen_; // the word whose time each word takes; -1 for the turn's start
};

void toonRegels(QPlainTextEdit* memo, const QStringList& regels) {
    memo->setPlainText(regels.join(u'\n'));
}

QStringList regelsVan(const QPlainTextEdit* memo) {
    return tekst::splitLines(memo->toPlainText());
}

// A line of the text transcript tidied: blanks after ellipses and punctuation, drawn-out "mmm" shortened.
QString schoonTekstRegel(QString s) {
    static const std::pair<QString, QString> vervangingen[] = {
        {QStringLiteral("\n "), QStringLiteral("\n")},
        {QStringLiteral("\u2026"), QStringLiteral("\u2026 ")},
        {QStringLiteral("  "), QStringLiteral(" ")},
        {QStringLiteral("\u2026 ."), QStringLiteral("\u2026 ")},
        {QStringLiteral("mmmm"), QStringLiteral("mm")},
        {QStringLiteral("mmm"), QStringLiteral("mm")},
        {QStringLiteral(" ,"), QStringLiteral(", ")},
        {QStringLiteral(" ."), QStringLiteral(". ")}};
    for (const auto& [van, naar] : vervangingen)
        s.replace(van, naar);
    s = tekst::collapseBlanks(s);
    return tekst::trim(s);
}

// The body of the karaoke page: a heading, a heading per change of speaker and a span per word. Word
// texts and speakers are escaped, so a transcript cannot put markup into the page.
QStringList karaokeLichaam(const QString& titel, const TformVelmora::THTMLWoorden& woorden) {
    const KaraokeAttribuut alinea{"class", QStringLiteral("transcript")};
    QStringList regels{QStringLiteral("<body>"),
                       karaokeTag(2, "div",
                                  {{"id", QStringLiteral("transcript")},
                                   {"style", QStringLiteral("max-height:500px; overflow-y: scroll;")}}),
                       QStringLiteral("    <h1> ") + tekst::escapeMarkup(titel) + QStringLiteral(" </h1>"),
                       karaokeTag(4, "p", {alinea})};
    QString spreker;
    for (const TformVelmora::THTMLWoord& w : woorden) {
        // Compared trimmed, as it is kept: a label with blanks around it would head every word again. A
        // speaker saved as a tag is its label.
        const QString spk = alsLabel(tekst::trim(w.spk));
        if (!spk.isEmpty() && spk != spreker) {
            spreker = spk;
            regels << QStringLiteral("</p>")
                   << QStringLiteral("<h2>") + tekst::escapeMarkup(spreker) + QStringLiteral("</h2>")
                   << karaokeTag(0, "p", {alinea});
        }
        const QString woord = tekst::trim(w.deTekst);
        if (woord.isEmpty()) continue;
        regels << karaokeTag(5, "span",
                             {{"class", QStringLiteral("player conf10")},
                              {"conf", QString(w.sc).replace(u',', u'.')},
                              {"timestamp", QString(w.st).replace(u',', u'.')}}) +
                      tekst::escapeMarkup(woord) + QStringLiteral("</span>");
    }
    regels << QStringLiteral("    </p>") << QStringLiteral("   </div>");
    return regels;
}

} // namespace

// The exports write the open document; without one the user is told so.
bool TformVelmora::documentVoorExport() {
    if (!cxmlGeladen)
        dialogs_->showMessage(QStringLiteral("There is no transcript to export: open or import one first."));
    return cxmlGeladen;
}

// Typed edits of the shown turn go into the document first, so an export holds what the user sees.
void TformVelmora::bewaarVoorExport() {
    if (isModified) bewaarTurn();
}

// The exports that read words (karaoke page, word transcript) need every turn's words to stand for its
// text; fitting them costs a long turn more than the export, so the others leave them as they are.
void TformVelmora::bewaarVoorWoordExport() {
    bewaarVoorExport();
    deCXMLfile->houdAlleWoordenBij();
}

void TformVelmora::onthoudImportBron(const QString& bron) {
    importBron = {echtBestand(bron), echtBestand(deCXMLfile->cxmlFilenaam)};
}

// True when fn is the file the open document was imported from, which no export replaces. Files are
// compared, not names: a folder reached through a link holds the same files.
bool TformVelmora::isImportBron(const QString& fn) const {
    return !importBron.bron.isEmpty() && QFileInfo::exists(fn) && echtBestand(fn) == importBron.bron &&
           echtBestand(deCXMLfile->cxmlFilenaam) == importBron.document;
}

QString TformVelmora::bronZin(const QString& fn) {
    return QStringLiteral("This transcript was imported from %1, so no export replaces that file.")
        .arg(QDir::toNativeSeparators(fn));
}

// One question before files that exist are replaced: true when none exists or the user answers Yes.
// The note follows the question, or is said alone when there is nothing to ask.
bool TformVelmora::magVervangen(const QStringList& bestanden, const QString& noot) {
    QStringList namen;
    QString map;
    for (const QString& fn : bestanden) {
        if (!QFileInfo::exists(fn)) continue;
        namen << naamVan(fn);
        map = QDir::toNativeSeparators(QFileInfo(fn).absolutePath()); // the exports share one folder
    }
    if (namen.isEmpty()) {
        if (!noot.isEmpty()) dialogs_->showMessage(noot);
        return true;
    }
    const QString vraag =
        namen.size() == 1
            ? QStringLiteral("The file %1 already exists in %2. Do you want to replace it?")
                  .arg(namen[0], map)
            : QStringLiteral("The files %1 and %2 already exist in %3. Do you want to replace them?")
                  .arg(namen.mid(0, namen.size() - 1).join(QStringLiteral(", ")), namen.last(), map);
    return dialogs_->askYesNo(noot.isEmpty() ? vraag : vraag + u' ' + noot);
}

// Where "All-files" writes the result with this extension.
QString TformVelmora::resultaatNaam(const QString& ext) const {
    return settingResultDir + naamVan(tekst::changeFileExt(fnXML, ext));
}

// The file an export of "All-files" writes; empty for the import's source, which "All-files" said it
// keeps before it began.
QString TformVelmora::resultaatDoel(const QString& ext) const {
    const QString fn = resultaatNaam(ext);
    return isImportBron(fn) ? QString() : fn;
}

void TformVelmora::herstelDialoogMappen() {
    SaveDialoog.initialDir = OpenDialoog.initialDir = saveDirOud;
}

void TformVelmora::resultatenMap(const QString& fn) {
    saveDir = metScheiding(QFileInfo(fn).absolutePath());
    saveDirOud = saveDir;
    saveDir += QStringLiteral("Results");
    if (!QFileInfo::exists(saveDir)) QDir().mkdir(saveDir);
}

// The save dialog of a single export, proposing `naam` in the folder "Results" beside `fn`; afterwards
// both dialogs open in `fn`'s folder again. The chosen file, or empty when the user cancelled or chose
// the file the transcript was imported from (the user is told).
QString TformVelmora::vraagExportNaam(const QString& fn, int filterIndex, const QString& naam,
                                      const QString& ext) {
    resultatenMap(fn);
    const auto herstel = qScopeGuard([this] { herstelDialoogMappen(); });
    SaveDialoog.filterIndex = filterIndex;
    SaveDialoog.initialDir = saveDir;
    SaveDialoog.fileName = naam;
    SaveDialoog.defaultExt = ext;
    if (!dialogs_->saveFile(SaveDialoog)) return QString();
    if (!isImportBron(SaveDialoog.fileName)) return SaveDialoog.fileName;
    dialogs_->showMessage(bronZin(SaveDialoog.fileName) + QStringLiteral(" Nothing was written."));
    return QString();
}

// --- SRT and WebVTT

void TformVelmora::miExportSRTClick() {
    if (!documentVoorExport()) return;
    bewaarVoorExport();
    maakSRTRecords();
    schrijfSRTVTT();
}

void TformVelmora::maakSRTRecords() {
    const IXMLDialogue dialoog = deCXMLfile->deDialoog;
    const int n = dialoog.GetCount();
    const bool sprekers = cbShowSpeakers->isChecked();
    deSRTs->deRegels.Clear();
    deSRTs->maakRecords(n);
    for (int i = 0; i < n; ++i) {
        const IXMLTurn turn = dialoog.Get_Turn(i);
        // A speaker saved as a tag is named as its label, without the brackets.
        eenCue =
            TCue{i + 1, turn.Get_StartTime(), turn.Get_EndTime(), turn.Get_Transcription().Get_Utterance(),
                 sprekers ? alsLabel(turn.Get_SpeakerId()) : QString()};
        deSRTs->Cues[size_t(i)] = eenCue;
    }
    if (sprekers) deSRTs->herschrijfSprekers();
    deSRTs->maakMooi();
    deSRTs->schrijfSRTResultaat();
}

void TformVelmora::schrijfSRTVTT() {
    const QString document = deCXMLfile->cxmlFilenaam;
    auto schrijfSRT = [this] {
        deSRTs->fileNaam = fnSRT;
        deSRTs->schrijfBestand();
        toonRegels(meNewSRT, tekst::readLines(fnSRT));
    };
    if (!toonOpslag) {
        resultatenMap(document);
        herstelDialoogMappen();
        fnSRT = resultaatDoel(QStringLiteral(".srt"));
        if (!fnSRT.isEmpty()) schrijfSRT();
        return;
    }
    fnSRT = vraagExportNaam(document, 2, tekst::changeFileExt(naamVan(document), QStringLiteral(".srt")),
                            QStringLiteral(".srt"));
    if (fnSRT.isEmpty()) return;
    fnVTT = tekst::changeFileExt(fnSRT, QStringLiteral(".vtt"));
    if (isImportBron(fnVTT)) { // the WebVTT file beside the chosen SRT file would replace the source
        dialogs_->showMessage(bronZin(fnVTT) + QStringLiteral(" Nothing was written."));
        return;
    }
    if (!magVervangen({fnVTT}, QString())) return; // the dialog asked about the SRT file only
    schrijfSRT();
    laXMLfile->setText(QStringLiteral("SRT-file saved as: ") + naamVan(fnSRT));
    // Written from the very cues of the SRT file (reading that back and tidying it again would split
    // some parts once more), so both files hold the same cues at the same times.
    deSRTs->schrijfVTTResultaat();
    deSRTs->fileNaam = fnVTT;
    deSRTs->schrijfBestand();
    laXMLfile->setText(QStringLiteral("VTT-file saved as: ") + naamVan(fnVTT));
}

// --- Karaoke page

void TformVelmora::miExportHTMLClick() {
    if (!documentVoorExport()) return;
    bewaarVoorWoordExport();
    maakHTMLWoorden();
    schrijfHTML();
}

void TformVelmora::maakHTMLWoorden() {
    const IXMLDialogue dialoog = deCXMLfile->deDialoog;
    deSRTs->deRegels.Clear();
    aantalWoorden = 0;
    for (int i = 0; i < dialoog.GetCount(); ++i)
        aantalWoorden += dialoog.Get_Turn(i).Get_Transcription().Get_Word().GetCount();
    deHTMLWoorden.clear();
    deHTMLWoorden.reserve(size_t(aantalWoorden));
    for (int i = 0; i < dialoog.GetCount(); ++i) {
        const WoordStarts starts(dialoog.Get_Turn(i));
        const IXMLWordList& woorden = starts.woorden();
        for (int j = 0; j < woorden.GetCount(); ++j) {
            const IXMLWord woord = woorden.Get_Item(j);
            // Gaps of either aligner are no words of the page (a "-" gap would jump to 0:00).
            if (woord.Get_Text() == nwGat || TCXMLfile::isGatwoord(woord)) continue;
            const std::int64_t start = starts.van(j, [](const IXMLWord& w, int) { return w.Get_StartMs(); });
            eenHTMLWoord = {woord.Get_Text(), seconden(start), QStringLiteral("0.00"), woord.Get_Speaker()};
            deHTMLWoorden.push_back(eenHTMLWoord);
        }
    }
}

void TformVelmora::schrijfHTML() {
    const QString document = deCXMLfile->cxmlFilenaam;
    if (toonOpslag) {
        fnHTML =
            vraagExportNaam(document, 4, tekst::changeFileExt(naamVan(document), QStringLiteral(".html")),
                            QStringLiteral(".html"));
    } else {
        fnHTML = resultaatDoel(QStringLiteral(".html"));
    }
    if (fnHTML.isEmpty()) return;
    const QString naam = naamVan(fnHTML);
    QStringList pagina = maakKaraokeKop(QStringLiteral("Karaoke: ") + naam, QStringLiteral("0.3"));
    pagina << karaokeLichaam(tekst::trim(naam.left(std::max<qsizetype>(naam.size() - 5, 0))), deHTMLWoorden);
    pagina << maakKaraokeStaart(karaokeMedium(fnHTML));
    toonRegels(meNewHTML, pagina);
    tekst::writeLines(fnHTML, pagina); // the memo's plain text would make U+00A0 a blank, U+2028 a break
}

// The page's player reaches the medium from the page's folder: the loaded medium, or else the one the
// document names. When neither is there, a single export asks for it (a chosen file becomes a file URL)
// and "All-files" keeps fnAV as it is.
QString TformVelmora::karaokeMedium(const QString& fnPagina) {
    const QString medium = QFileInfo(fnAV).isFile() ? fnAV : documentMedium();
    if (QFileInfo(medium).isFile()) {
        const QString pad =
            QDir(QFileInfo(fnPagina).absolutePath()).relativeFilePath(QFileInfo(medium).absoluteFilePath());
        return QString::fromLatin1(QUrl::toPercentEncoding(pad, "/")); // "#", "%", "?" and blanks too
    }
    if (!toonOpslag) return fnAV;
    if (!dialogs_->askYesNo(QStringLiteral("The AV-file: ") + naamVan(medium) +
                            QStringLiteral(" was not found in the supposed directory. Do you want to add the "
                                           "AV-file?"))) {
        fnAV = QStringLiteral("AV-file not found");
    } else if (const QString gekozen = kiesDocumentMedium(); !gekozen.isEmpty()) {
        fnAV = QUrl::fromLocalFile(gekozen).toString(QUrl::FullyEncoded); // "#", "%", "?" too
    }
    return fnAV;
}

void TformVelmora::sbSaveHTMLClick() {
    if (!documentVoorExport()) return;
    toonOpslag = true;
    const QString document = deCXMLfile->cxmlFilenaam;
    fnHTML = tekst::changeFileExt(naamVan(document), QStringLiteral(".html"));
    const QString gekozen = vraagExportNaam(document, 4, fnHTML, QStringLiteral(".html"));
    if (gekozen.isEmpty()) return;
    fnHTML = gekozen;
    tekst::writeLines(fnHTML, regelsVan(meNewHTML));
}

// --- Text transcript

void TformVelmora::miExportTextClick() {
    if (!documentVoorExport()) return;
    bewaarVoorExport();
    const QString naam = tekst::changeFileExt(fnXML, QStringLiteral(".txt"));
    const QString fn = toonOpslag ? vraagExportNaam(naam, 3, naamVan(naam), QStringLiteral(".txt"))
                                  : resultaatDoel(QStringLiteral(".txt"));
    if (fn.isEmpty()) return;
    maakTekstRegels();
    deText.SaveToFile(fn);
    deText.Clear();
    if (!toonOpslag) return;
    toonRegels(meText, tekst::readLines(fn));
    toonRegels(meWord, regelsVan(meText));
    laXMLfile->setText(QStringLiteral("Text-file saved as: ") + naamVan(fn));
}

void TformVelmora::maakTekstRegels() {
    const IXMLDialogue dialoog = deCXMLfile->deDialoog;
    deText.Clear();
    for (int i = 0; i < dialoog.GetCount(); ++i) {
        const IXMLTurn turn = dialoog.Get_Turn(i);
        deUiting = tekst::trim(turn.Get_Transcription().Get_Utterance());
        if (deUiting.isEmpty()) continue;
        deText.Add(QStringLiteral("[StartTime: %1 ms]").arg(turn.Get_StartTime()));
        deUiting = markeerSprekers(deUiting);
        deText.Add(deUiting);
        deText.Add(QStringLiteral("[EndTime: %1 ms]").arg(turn.Get_EndTime()));
    }
    for (int r = 0; r < deText.Count(); ++r)
        deText[r] = schoonTekstRegel(deText[r]);
}

QString TformVelmora::markeerSprekers(const QString& s) const {
    QString t = s;
    qsizetype a = t.indexOf(u'[');
    qsizetype b = a < 0 ? -1 : t.indexOf(u']', a + 1);
    while (a >= 0 && b > a) {
        if (deCXMLfile->lijstSprekers.IndexOf(t.mid(a, b - a + 1)) >= 0) {
            t.insert(a + 1, QStringLiteral("Speaker: "));
            b += 9;
        }
        a = t.indexOf(u'[', b);
        b = a < 0 ? -1 : t.indexOf(u']', a + 1);
    }
    return tekst::trim(t);
}

// --- Word-processor transcript

void TformVelmora::miExportWordClick() {
    if (!documentVoorExport()) return;
    bewaarVoorWoordExport();
    fnWord = tekst::changeFileExt(fnXML, QStringLiteral("_word.txt"));
    if (toonOpslag) {
        // ".txt" also for a name typed without extension, whichever export used the dialog before.
        fnWord = vraagExportNaam(fnWord, 3, naamVan(fnWord), QStringLiteral(".txt"));
    } else {
        resultatenMap(fnWord);
        fnWord = resultaatDoel(QStringLiteral("_word.txt"));
    }
    if (fnWord.isEmpty()) return;
    schrijfWord();
    deWord.SaveToFile(fnWord);
    if (toonOpslag) laWordfile->setText(QStringLiteral("Saved as: ") + fnWord);
}

void TformVelmora::schrijfWord() {
    toonRegels(meWord, {QStringLiteral("Interview ") + naamVan(fnWord), QString(), QStringLiteral("Metadata"),
                        QStringLiteral("[Please add here relevant Metadata]"), QString(),
                        QStringLiteral("Transcript")});
    maakWordTekst();
    deWord.Clear();
    for (const QString& regel : regelsVan(meWord) + deText.items())
        deWord.Add(regel);
    deText.Clear();
    meComments->setUpdatesEnabled(false);
    meComments->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // One call: appending an empty line alone to an empty memo would add no line.
    meComments->appendPlainText(u'\n' + deWord.items().join(u'\n'));
    meComments->setUpdatesEnabled(true);
    toonRegels(meWord, deWord.items());
    tcData->setCurrentWidget(tiWord);
}

// A paragraph per speaker under a header line of the speaker's name and start time; every turn ends
// its paragraph. The last speaker carries over from turn to turn.
void TformVelmora::maakWordTekst() {
    const IXMLDialogue dialoog = deCXMLfile->deDialoog;
    deText.Clear();
    QString laatste;
    for (int i = 0; i < dialoog.GetCount(); ++i) {
        const WoordStarts starts(dialoog.Get_Turn(i));
        const IXMLWordList& woorden = starts.woorden();
        QString alinea;
        for (int j = 0; j < woorden.GetCount(); ++j) {
            const IXMLWord woord = woorden.Get_Item(j);
            const QString w = woord.Get_Text();
            if (w == nwGat || TCXMLfile::isGatwoord(woord)) continue; // gaps are no words of the transcript
            const QString p = alsLabel(tekst::trim(woord.Get_Speaker())); // as on the page: one header each
            if (p.isEmpty() || p == laatste) {
                alinea = tekst::trim(alinea + u' ' + w);
                continue;
            }
            if (!alinea.isEmpty()) deText.Add(u'\t' + alinea);
            const std::int64_t start =
                starts.van(j, [&](const IXMLWord& w, int bron) { return leesWoordStart(w, i, bron); });
            deText.Add(sprekerNaam(p) + u'\t' + FormatSRTTime(start));
            alinea = tekst::trim(w);
            laatste = p;
        }
        alinea = tekst::trim(alinea);
        if (!alinea.isEmpty()) deText.Add(u'\t' + alinea);
    }
}

// A start time that cannot be read is said, set to 0 in the document and used as 0.
std::int64_t TformVelmora::leesWoordStart(const IXMLWord& woord, int i, int j) {
    try {
        return woord.Get_StartMs();
    } catch (const std::exception&) {
        dialogs_->showMessage(QStringLiteral("iets verkeerd op (i,j): (%1,%2)").arg(i).arg(j));
        woord.Set_StartMs(0);
        isModified = true;
        return 0;
    }
}

QString TformVelmora::sprekerNaam(const QString& label) {
    const QString l = tekst::trim(label);
    if (!l.startsWith(QLatin1String("SP_"))) return l;
    const qsizetype streep = l.indexOf(u'-');
    return streep < 0 ? l : tekst::trim(l.mid(streep + 1));
}

// --- All at once

void TformVelmora::miExportAllClick() {
    if (!documentVoorExport()) return;
    QString map;
    if (!dialogs_->chooseFolder(QStringLiteral("Select the directory to store the results."),
                                settingResultDir, map))
        return;
    settingResultDir = metScheiding(map);
    // One question before results already there are replaced; the import's source never is.
    QStringList doelen;
    QString noot;
    for (const char* ext : {".srt", ".html", ".txt", "_word.txt"}) {
        const QString fn = resultaatNaam(QLatin1String(ext));
        if (isImportBron(fn))
            noot = bronZin(fn);
        else
            doelen << fn;
    }
    if (!magVervangen(doelen, noot)) return;
    toonOpslag = false;
    const auto terug = qScopeGuard([this] { toonOpslag = true; }); // also when an export fails
    miExportSRTClick();
    miExportHTMLClick();
    miExportTextClick();
    miExportWordClick();
    laAVfile->setText(settingResultDir);
}
