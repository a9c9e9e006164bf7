// The settings controls: settings document to value globals to controls at start-up, controls back to
// the document on "Save Setttings", the style file, the start folder.
#include "mainVelmora.h"

#include "defVelmoraSetting.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// A style sheet is a few kilobytes; a larger file is no style of this window and would hold up the start.
constexpr qint64 stijlMaximum = 1'000'000;

// Qt tells a style sheet it cannot parse only by a warning, when a widget is polished with it.
bool stijlGelezen(const QString& blad) {
    static bool fout;
    static QtMessageHandler vorige;
    fout = false;
    vorige = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& m) {
        if (m.startsWith(QLatin1String("Could not parse")))
            fout = true;
        else if (vorige)
            vorige(type, context, m);
    });
    QWidget proef;
    proef.setStyleSheet(blad);
    proef.ensurePolished();
    qInstallMessageHandler(vorige);
    return !fout;
}

bool isTekst(const QByteArray& bytes) {
    return tekst::invalidUtf8At(bytes) < 0 && std::none_of(bytes.begin(), bytes.end(), [](char c) {
               return static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\n' && c != '\r' && c != '\f';
           });
}

// The style sheet of a style file; throws, telling why, when the file cannot serve as one.
QString leesStijlblad(const QString& fn) {
    const auto weiger = [&fn](const char* reden) {
        return std::runtime_error(
            ("The style file " + tekst::quoteInput(naamVan(fn)) + " is not loaded: ").toStdString() + reden);
    };
    if (QFileInfo(fn).size() > stijlMaximum) throw weiger("it is larger than 1 MB");
    const QByteArray bytes = tekst::readFile(fn);
    if (!isTekst(bytes)) throw weiger("it is not UTF-8 text");
    const QString blad = tekst::decodeText(bytes);
    if (!blad.contains(u'{')) throw weiger("it holds no style rules");
    if (!stijlGelezen(blad)) throw weiger("its style rules could not be read");
    return blad;
}

} // namespace

void TformVelmora::leesSettingWaarden() {
    const IXMLTitelType titel = deSetting.Get_Titel();
    settingTitel = titel.ownText();
    settingVersion = titel.Get_Version();
    const IXMLFontType font = deSetting.Get_Font();
    settingFontFamily = font.Get_Font_family();
    settingFontSize1 = font.Get_Font_size_1();
    settingFontSize2 = font.Get_Font_size_2();
    const IXMLShowType show = deSetting.Get_Show();
    settingExpertMode = show.Get_Expert_mode();
    settingSpeakers = show.Get_Speakers();
    settingWords = show.Get_Words();
    settingWordRecog = show.Get_Word_recog();
    const IXMLFilesType files = deSetting.Get_Files();
    settingFileDir = metScheiding(files.Get_File_dir());
    settingResultDir = metScheiding(settingFileDir + QStringLiteral("results"));
    settingStyleDir = metScheiding(files.Get_Style_dir());
    settingStyleFile = files.Get_Style_file();
    settingAutosave = files.Get_Autosave();
    settingNeedleman = deSetting.Get_Needleman();
    settingOpeningAV = deSetting.Get_Opening_av();
    const IXMLTurnsType turns = deSetting.Get_Turns();
    settingCharPerTurn = turns.Get_Character_per_turn();
    settingBackTime = turns.Get_Back_time();
    settingShiftTime = turns.Get_Shift_time();
    settingBetweenTime = turns.Get_Between_time();
    settingGlue = turns.Get_Glue();
    const IXMLFooterType footer = deSetting.Get_Footer();
    settingFooterLeft = footer.Get_Footer_left();
    settingFooterMiddle = footer.Get_Footer_middle();
    settingFooterRight = footer.Get_Footer_right();
    OpenDialoog.initialDir = settingFileDir;
}

// Setting a control runs its change handler; the expert-mode box's clears cbShowSpeakers, set after it.
void TformVelmora::toonSettingWaarden() {
    edFont_Family->setText(settingFontFamily);
    nbFont_Size_1->setValue(settingFontSize1);
    nbFont_Size_2->setValue(settingFontSize2);
    if (QFile::exists(settingStyleFile)) voerUit([this] { laadStijlboek(settingStyleFile); });
    cbExpertmode->setChecked(settingExpertMode);
    if (!toontje) { // the box kept its state and ran no handler: the characters-per-turn box goes off still
        cbVerruim->setChecked(false);
        cbVerruimClick();
    }
    cbShowSpeakers->setChecked(settingSpeakers);
    cbAutoSave->setChecked(settingAutosave);
    cbNeedleman->setChecked(settingNeedleman);
    cbAutoLoadAV->setChecked(settingOpeningAV);
    spCharLengte->setValue(settingCharPerTurn);
    sbTerugtijd->setValue(settingBackTime);
    sbShiftTijd->setValue(settingShiftTime);
    sbMaxTimeBetween->setValue(settingBetweenTime);
    cbGlueTurns->setChecked(settingGlue);
    settingFileDir = metScheiding(settingFileDir);
    laStartDirectory->setText(settingFileDir);
    // Widths of the defaults (1.0) or too small to use would leave the panels unusably narrow; a value
    // that is no number or too large for a width (a hand-edited file) must not stop the start-up.
    std::array<float, 3> b{settingFooterLeft, settingFooterMiddle, settingFooterRight};
    for (float& w : b)
        w = std::nearbyint(w);
    const bool bruikbaar = std::all_of(b.begin(), b.end(), [](float w) {
        return w >= footerMinimum && w < float(std::numeric_limits<int>::max());
    });
    paFooter->setSizes(bruikbaar ? QList<int>{int(b[0]), int(b[1]), int(b[2])}
                                 : QList<int>{footerLayoutBreedtes.begin(), footerLayoutBreedtes.end()});
}

void TformVelmora::vulSettingWaarden() {
    const IXMLFontType font = deSetting.Get_Font();
    font.Set_Font_family(edFont_Family->text());
    font.Set_Font_size_1(nbFont_Size_1->value());
    font.Set_Font_size_2(nbFont_Size_2->value());
    const IXMLShowType show = deSetting.Get_Show();
    show.Set_Expert_mode(cbExpertmode->isChecked());
    show.Set_Speakers(cbShowSpeakers->isChecked());
    show.Set_Word_recog(cbDoeMoeilijk->isChecked());
    const IXMLFilesType files = deSetting.Get_Files();
    files.Set_File_dir(settingFileDir);
    files.Set_Style_dir(settingStyleDir);
    files.Set_Style_file(settingStyleFile);
    files.Set_Autosave(cbAutoSave->isChecked());
    deSetting.Set_Needleman(cbNeedleman->isChecked());
    deSetting.Set_Opening_av(cbAutoLoadAV->isChecked());
    const IXMLTurnsType turns = deSetting.Get_Turns();
    turns.Set_Character_per_turn(spCharLengte->value());
    turns.Set_Back_time(sbTerugtijd->value());
    turns.Set_Shift_time(sbShiftTijd->value());
    turns.Set_Between_time(sbMaxTimeBetween->value());
    turns.Set_Glue(cbGlueTurns->isChecked());
    const IXMLFooterType footer = deSetting.Get_Footer();
    footer.Set_Footer_left(float(paFooterL->width()));
    footer.Set_Footer_middle(float(paFooterM->width()));
    footer.Set_Footer_right(float(paFooterR->width()));
}

void TformVelmora::btSaveSettingsClick() {
    vulSettingWaarden();
    schrijfSetting();
    laSettingFilenaam->setText(QStringLiteral("Settings are stored in: ") + settingDir + settingFilenaam);
}

void TformVelmora::btStijlboekClick() {
    const auto herstel =
        qScopeGuard([this, startMap = OpenDialoog.initialDir] { OpenDialoog.initialDir = startMap; });
    OpenDialoog.initialDir = mapVan(settingStyleFile);
    OpenDialoog.fileName = naamVan(settingStyleFile);
    const QString gekozen = kiesOpenBestand(8);
    if (!gekozen.isEmpty()) laadStijlboek(gekozen);
}

void TformVelmora::cbNoStyleClick() {
    if (cbNoStyle->isChecked()) {
        settingStyleFile.clear();
        setStyleSheet(QString());
    }
    zetBediening();
}

void TformVelmora::btSelectDirClick() {
    QString gekozen;
    if (!dialogs_->chooseFolder(QStringLiteral("Select the default start-up directory"), settingFileDir,
                                gekozen))
        return;
    settingFileDir = metScheiding(gekozen);
    laStartDirectory->setText(settingFileDir);
    OpenDialoog.initialDir = settingFileDir;
}

// Checks the style file first: one that cannot serve changes nothing. Then detach, pause and attach
// again, so every control is restyled with the loaded style sheet.
void TformVelmora::laadStijlboek(const QString& fn) {
    const QString blad = leesStijlblad(fn);
    settingStyleFile = fn;
    laStijlboek->setText(naamVan(settingStyleFile));
    sbStijlboek.styleSheet = blad;
    sbStijlboek.fileName = settingStyleFile;
    setStyleSheet(QString());
    QThread::msleep(100);
    setStyleSheet(sbStijlboek.styleSheet);
}
