// File commands and media loading: open, import, save, audio and video files.
#include "mainVelmora.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// The video may make the right panel at most this part of the screen's free width: beside the support
// panel of a video the window then still fits the screen (a 1280-pixel one too).
constexpr int videoPaneelDeler = 3;

// The extension with its dot, from the last "." of the file name; empty without one.
QString extensieVan(const QString& fn) {
    const QString naam = naamVan(fn);
    const qsizetype punt = naam.lastIndexOf(u'.');
    return punt < 0 ? QString() : naam.mid(punt);
}

bool bevat(const QStringList& extensies, const QString& ext) {
    return std::any_of(extensies.begin(), extensies.end(),
                       [&ext](const QString& e) { return tekst::sameText(e, ext); });
}

enum class Medium { Geen, Audio, Video };

// The footer's line while the player holds no medium.
const QString geenMedium = QStringLiteral("No video- or audio-file loaded.");

// What a file is by its extension: the video list is looked at first.
Medium mediumVan(const QString& fn) {
    const QString ext = extensieVan(fn);
    if (bevat(videoExtensies, ext)) return Medium::Video;
    return bevat(audioExtensies, ext) ? Medium::Audio : Medium::Geen;
}

// A medium's ".mp4" sibling: the name without its last three characters, followed by "mp4".
QString mp4Van(const QString& fn) {
    return fn.left(std::max<qsizetype>(fn.size() - 3, 0)) + QStringLiteral("mp4");
}

// What the open-audio and open-video dialogs propose: the document's name with the extension of the
// medium it has when that medium is of the kind asked for, else without an extension.
QString voorgesteldMedium(const QString& fnXML, const QString& medium, Medium soort) {
    return tekst::changeFileExt(fnXML, mediumVan(medium) == soort ? extensieVan(medium) : QString());
}

} // namespace

QString naamVan(const QString& fn) {
    return QFileInfo(fn).fileName();
}

QString mapVan(const QString& fn) {
    return fn.left(fn.lastIndexOf(u'/') + 1);
}

QString TformVelmora::kiesOpenBestand(int filterIndex) {
    OpenDialoog.filterIndex = filterIndex;
    return dialogs_->openFile(OpenDialoog) ? OpenDialoog.fileName : QString();
}

QString TformVelmora::kiesAVbestand(bool video) {
    OpenDialoog.fileName =
        cxmlGeladen ? voorgesteldMedium(fnXML, documentMedium(), video ? Medium::Video : Medium::Audio)
                    : QString();
    return kiesOpenBestand(video ? 4 : 3);
}

QString TformVelmora::kiesDocumentMedium() {
    return kiesAVbestand(mediumVan(documentMedium()) == Medium::Video);
}

// A document moved with its medium still names the old folder, and one that names no folder is not
// tied to the folder the editor was started in: both find the medium beside them.
QString TformVelmora::documentMedium() const {
    const IXMLAudioFile bestand = deCXMLfile->deConversatie.Get_AudioFile();
    const QString av = bestand.Get_Uri() + bestand.Get_Filename();
    if (av.isEmpty()) return QString();
    const QDir map(QFileInfo(fnXML).absolutePath());
    const QString genoemd = map.filePath(av);
    for (const QString& plek : {genoemd, map.filePath(naamVan(av))})
        for (const QString& fn : {mp4Van(plek), plek})
            if (QFileInfo(fn).isFile()) return fn;
    return genoemd;
}

// Once read, the document is the open one also when showing its first turn fails: the footer names it.
void TformVelmora::toonGeopend(const QString& fn, const QString& melding) {
    const auto geopend = qScopeGuard([&] {
        if (fnXML != fn) return; // not read: the open document stays
        laXMLfile->setText(melding);
        cbExpertmode->setChecked(false);
    });
    toonCXMLfile(fn);
}

void TformVelmora::miOpenXMLClick() {
    const auto naarMemo = qScopeGuard([this] { tcData->setCurrentWidget(tiMemo); });
    const QString fn = kiesOpenBestand(2);
    if (fn.isEmpty()) return;
    bewaarVoorVervangen();
    OpenDialoog.initialDir = mapVan(fn);
    toonGeopend(fn, QStringLiteral("Read XML-file: ") + naamVan(fn));
}

void TformVelmora::miImportSRTClick() {
    const auto naarMemo = qScopeGuard([this] { tcData->setCurrentWidget(tiMemo); });
    const QString fn = kiesOpenBestand(5);
    if (fn.isEmpty() || !magImporteren(TCXMLfile::srtXMLNaam(fn))) return;
    fnSRT = fn;
    bool gevonden = false;
    importeer([&] { gevonden = deCXMLfile->maakCXMLfileFromSRT(fnSRT); });
    if (!gevonden) {
        dialogs_->showMessage(QStringLiteral("No subtitles were found in this SRT-file: ") + naamVan(fnSRT));
        return;
    }
    onthoudImportBron(fnSRT);
    toonGeopend(deCXMLfile->cxmlFilenaam, QStringLiteral("Imported: ") + naamVan(fnSRT));
}

void TformVelmora::miImportJSONClick() {
    const auto naarMemo = qScopeGuard([this] { tcData->setCurrentWidget(tiMemo); });
    const QString fn = kiesOpenBestand(6);
    if (fn.isEmpty() || !magImporteren(tekst::changeFileExt(fn, QStringLiteral(".xml")))) return;
    fnJSON = fn;
    importeer([&] { deCXMLfile->maakCXMLfileFromJSON(fnJSON); });
    if (deCXMLfile->Fout) {
        dialogs_->showMessage(QStringLiteral("The dedicating item was NOT found in this JSON-file"));
        return;
    }
    onthoudImportBron(fnJSON);
    toonGeopend(deCXMLfile->cxmlFilenaam, QStringLiteral("Imported: ") + naamVan(fnJSON) +
                                              QStringLiteral(" (Type: ") + deCXMLfile->soortJSON + u')');
    // The footer tells what is open: a failed import leaves the open document's line.
    laSenR->setText(QStringLiteral("Imported from a ") + deCXMLfile->soortJSON + QStringLiteral(" (") +
                    QString::number(deCXMLfile->typeJSON) + QStringLiteral(") recognition."));
}

// A turn left playing would go on unseen: the new document may hide the playback bar.
void TformVelmora::bewaarVoorVervangen() {
    if (deMediaPlayer->state() == MediaPlayer::State::Playing) stopAfspelen();
    deTimer->stop();
    if (isModified && cxmlGeladen && dialogs_->askYesNo(wijzigingVraag)) miSaveXMLClick();
}

bool TformVelmora::magImporteren(const QString& fnNieuw) {
    if (QFileInfo::exists(fnNieuw) &&
        !dialogs_->askYesNo(QStringLiteral("The file ") + fnNieuw +
                            QStringLiteral(" already exists. Do you want to replace it?")))
        return false;
    bewaarVoorVervangen();
    return true;
}

// An import that fails after it replaced the document object's document (its file could not be
// written) shows the open document again from its file: the window never saves one document under
// another's name.
void TformVelmora::importeer(const std::function<void()>& import) {
    deCXMLfile->charLengte = aantalChars;
    deCXMLfile->verruim = cbVerruim->isChecked();
    import(); // a failing import leaves the open document as it was
}

void TformVelmora::miSaveXMLClick() {
    bewaarCXML(fnXML);
}

void TformVelmora::bewaarCXML(const QString& fn) {
    if (!cxmlGeladen) return;
    // The memo's text is stored without fitting its words: the tidy changes the text once more, and each
    // turn's words are fitted once, to the text as it is saved. Every turn's words stand for its text
    // before they are written and the speakers repaired; the alignment brings each turn's words in line
    // itself.
    if (haalHuidigeTurn()) bewaarUiting();
    deCXMLfile->mooiTurns();
    if (cbNeedleman->isChecked()) {
        deCXMLfile->doeNeedleman_Wunsch();
        for (const QString& regel : deCXMLfile->mededeling)
            meComments->appendPlainText(regel);
    } else {
        deCXMLfile->houdAlleWoordenBij();
    }
    if (cbRepairSpeakers->isChecked()) {
        zetSprekerPerWoord();
        meComments->appendPlainText(QStringLiteral("Speakers set for all individual words"));
    }
    if (!deCXMLfile->schrijfCXMLfile(fn)) throw std::runtime_error("No filename!");
    toonBewaardeTekst();
    fnXML = fn;
    isModified = false;
    laXMLfile->setText(QStringLiteral("XML-file saved: ") + naamVan(fnXML));
}

void TformVelmora::miSaveAsClick() {
    if (!cxmlGeladen) return;
    SaveDialoog.fileName = naamVan(fnXML);
    SaveDialoog.initialDir = mapVan(fnXML);
    SaveDialoog.filterIndex = 1;
    SaveDialoog.defaultExt = QStringLiteral(".xml");
    if (dialogs_->saveFile(SaveDialoog)) bewaarCXML(SaveDialoog.fileName);
}

void TformVelmora::miOpenAudiofileClick() {
    openAVbestand(false);
}

void TformVelmora::miOpenVideofileClick() {
    openAVbestand(true);
}

// The menu item only sets the dialog's filter and the panel widths; the extension decides the medium.
// Without a document the medium is loaded without being recorded anywhere.
void TformVelmora::openAVbestand(bool video) {
    const QString gekozen = kiesAVbestand(video);
    if (gekozen.isEmpty()) return;
    fnAV = gekozen;
    if (cxmlGeladen) {
        const IXMLAudioFile bestand = deCXMLfile->deConversatie.Get_AudioFile();
        bestand.Set_Uri(mapVan(fnAV));
        bestand.Set_Filename(naamVan(fnAV));
        isModified = true;
    }
    laadAVbestand(fnAV);
    if (!audioGeladen && !videoGeladen) return; // not a medium: its label says so
    paAudio->setVisible(true);
    laSoundfile->setText(fnAV);
    zetBreedte(paLeft, video ? 660 : 480);
    zetBreedte(tcSupport, video ? 650 : 475);
    laAVfile->setText(
        (video ? QStringLiteral("Loaded Video file : ") : QStringLiteral("Loaded Audio file : ")) +
        naamVan(fnAV));
    zetTabZichtbaar(tcSupport, tiVideo, true);
    tcData->setCurrentWidget(tiSoundData);
}

void TformVelmora::laadAVbestand(const QString& fn) {
    const Medium soort = mediumVan(fn);
    if (soort != Medium::Geen) {
        laadMedium(fn, soort == Medium::Video);
    } else {
        audioGeladen = videoGeladen = false;
        laAVfile->setText(geenMedium);
    }
    zetBediening();
}

// The player handles events while it loads; a close arriving then waits until the load has ended,
// since closing frees the document object the running command still uses.
void TformVelmora::laadInSpeler(const QString& fn) {
    mediumLaden = true;
    const auto klaar = qScopeGuard([this] {
        mediumLaden = false;
        if (sluitenNaLaden) QTimer::singleShot(0, this, &QWidget::close);
    });
    deMediaPlayer->setFileName(fn);
}

void TformVelmora::laadMedium(const QString& fn, bool video) {
    videoGeladen = video;
    audioGeladen = !video;
    try {
        if (video) deMediaPlayer->clear();
        laadInSpeler(fn);
        if (video) {
            const QSizeF grootte = deMediaPlayer->videoSize();
            videoBreedte = int(grootte.width());
            videoHoogte = int(grootte.height());
            const std::int64_t duur = deMediaPlayer->duration();
            meSoundFile->appendPlainText(QStringLiteral("Name video: ") + naamVan(fn));
            meSoundFile->appendPlainText(
                QStringLiteral("Size video: %1*%2px").arg(videoBreedte).arg(videoHoogte));
            meSoundFile->appendPlainText(QStringLiteral("Duration video: %1ms").arg(duur / 10000));
            zetVideoBereik(duur);
            zetBreedte(paRight,
                       std::min(videoBreedte + 10, screen()->availableGeometry().width() / videoPaneelDeler));
            if (paLeft->width() > 600) zetBreedte(paLeft, 600);
            zetTabZichtbaar(tcSupport, tiVideo, true);
        } else {
            meSoundFile->appendPlainText(QStringLiteral("The following audio file will be used: ") + fn);
            zetTabZichtbaar(tcSupport, tiVideo, false);
        }
        zetHuidigeTab(tcSupport, tiVideo);
        laAVfile->setText(
            (video ? QStringLiteral("Video-file loaded: ") : QStringLiteral("Audio-file loaded: ")) + fn);
    } catch (const std::exception& e) {
        // Playback stays off, and the footer names no medium, when the player holds none after the failure.
        if (deMediaPlayer->state() == MediaPlayer::State::Unavailable) {
            audioGeladen = videoGeladen = false;
            laAVfile->setText(geenMedium);
        }
        zetBediening();
        // The player's message says that the file cannot be played, and why when it knows.
        throw std::runtime_error(std::string(video ? "Error: Problems with Video file reading. "
                                                   : "Error: Problems with Audio file reading. ") +
                                 e.what());
    }
}

void TformVelmora::laadAVuitCXML() {
    const QString av = documentMedium();
    audioGeladen = videoGeladen = false;
    if (!QFileInfo(av).isFile()) {
        laAVfile->setText(QStringLiteral("NOT found AV-file: ") + av);
    } else {
        fnAV = av;
        laSoundfile->setText(fnAV);
        const Medium soort = mediumVan(av);
        bool geladen = true;
        try {
            laadAVbestand(fnAV);
        } catch (const std::exception&) {
            geladen = false;
        }
        // A file that is no medium keeps laadAVbestand's "No video- or audio-file loaded.".
        if (soort != Medium::Geen) {
            audioGeladen = true; // a video has sound too
            videoGeladen = soort == Medium::Video;
            zetHuidigeTab(tcSupport, videoGeladen ? tiVideo : tiCTM);
            laAVfile->setText(
                (geladen ? QStringLiteral("Loaded AV-file: ") : QStringLiteral("Already loaded AV-file: ")) +
                naamVan(av));
        }
        if (!geladen && deMediaPlayer->state() == MediaPlayer::State::Unavailable) {
            audioGeladen = videoGeladen = false; // a failure is no medium: nothing to play
            laAVfile->setText(QStringLiteral("Could not load AV-file: ") + naamVan(av));
        }
    }
    paAudio->setVisible(audioGeladen || videoGeladen);
    zetBediening();
}

void TformVelmora::toonCXMLfile(const QString& fn) {
    if (!deCXMLfile->leesCXMLfile(fn)) {
        if (fn.isEmpty()) return; // the document object has said "No filename!"
        throw std::runtime_error("The file \"" + fn.toStdString() + "\" does not exist");
    }
    meComments->clear();
    sgNeedleman->clearContents(); // the words, the alignment progress and the footer of the document before
    sgNeedleman->setRowCount(0);
    pbVoortgang->reset();
    laSenR->clear();
    laRinT->clear();
    defSpr.clear(); // a speaker of the document before is none of this one's
    fnXML = fn;
    namenAangepast = false;
    isModified = false; // what was typed before has been saved or dropped by the user's answer
    cxmlGeladen = true;
    zetBediening();
    fnAV.clear();
    if (autoLoadAV) laadAVuitCXML();
    vulSprekersGrid();
    vulSprekersLijst();
    maakSprekersMenus();
    deCXMLfile->turnNum = 0;
    toonTurn(); // also shows the number of turns
}
