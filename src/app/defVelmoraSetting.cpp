/*
 * Holds the settings module's globals and turns a settings file into the document `deSetting` and
 * back. leesSetting either loads an existing file or builds the defaults with standaardSetting and
 * writes them straight away, so a first start leaves a file behind. schrijfSetting saves
 * `deSetting` to settingDir + settingFilenaam and then has schrijfXMLOpgemaakt load that file
 * again and save it indented. The window copies between `deSetting` and the plain globals; nothing
 * here fills them.
 */
#include "defVelmoraSetting.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

IXMLWaardenType deSetting;
QString settingDir;
QString settingFilenaam;

QString settingTitel, settingVersion;
QString settingFontFamily;
// Zero and false until the window reads a settings document into them.
std::int32_t settingFontSize1 = 0, settingFontSize2 = 0;
bool settingExpertMode = false, settingSpeakers = false, settingWords = false, settingWordRecog = false;
QString settingFileDir;
QString settingResultDir;
QString settingStyleDir;
QString settingStyleFile;
bool settingAutosave = false, settingNeedleman = false, settingOpeningAV = false;
std::int32_t settingCharPerTurn = 0, settingBackTime = 0, settingShiftTime = 0, settingBetweenTime = 0;
bool settingGlue = false;
float settingFooterLeft = 0, settingFooterMiddle = 0, settingFooterRight = 0;

QString metScheiding(const QString& dir) {
    // An empty `dir` gives "/"; "a/b" gives "a/b/" and "a/b/" stays as it is.
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

IXMLWaardenType nieuweSetting() {
    return Newwaarden();
}

IXMLWaardenType standaardSetting() {
    // Each section is fetched from `w` through its getter and filled through that handle; `w`
    // itself is what is returned.
    const IXMLWaardenType w = Newwaarden();
    const IXMLFontType font = w.Get_Font();
    font.Set_Font_family(QStringLiteral("Tahoma"));
    font.Set_Font_size_1(14);
    font.Set_Font_size_2(12);
    const IXMLShowType show = w.Get_Show();
    show.Set_Expert_mode(true);
    show.Set_Speakers(true);
    show.Set_Words(true);
    show.Set_Word_recog(true);
    const IXMLFilesType files = w.Get_Files();
    files.Set_File_dir(metScheiding(QDir::homePath()));
    files.Set_Style_dir(metScheiding(QDir::homePath()));
    files.Set_Style_file(QStringLiteral("PolarLight_Win.style"));
    files.Set_Autosave(true);
    w.Set_Needleman(true);
    w.Set_Opening_av(true);
    const IXMLTurnsType turns = w.Get_Turns();
    turns.Set_Character_per_turn(500);
    turns.Set_Back_time(1500);
    turns.Set_Shift_time(4000);
    turns.Set_Between_time(100);
    turns.Set_Glue(true);
    const IXMLFooterType footer = w.Get_Footer();
    footer.Set_Footer_left(1.0f);
    footer.Set_Footer_middle(1.0f);
    footer.Set_Footer_right(1.0f);
    return w;
}

bool leesSetting(const QString& FileName) {
    // Only existence is tested: a file that exists but cannot be loaded makes Loadwaarden throw,
    // and `deSetting` keeps its old document.
    if (QFile::exists(FileName)) {
        deSetting = Loadwaarden(FileName);
        return true;
    }
    deSetting = standaardSetting();
    // Written unformatted. The folder is not created here, so the caller must have made it
    // already.
    saveXMLDocument(*deSetting.doc(), FileName, false);
    return false;
}

void schrijfSetting() {
    const QString pad = settingDir + settingFilenaam;
    saveXMLDocument(*deSetting.doc(), pad, false);
    // An empty href means no stylesheet instruction is added; this second pass only re-indents.
    schrijfXMLOpgemaakt(pad, QString());
}

void schrijfXMLOpgemaakt(const QString& FileName, const QString& StylesheetHref) {
    const auto state = loadXMLDocument(FileName);
    if (!StylesheetHref.isEmpty()) {
        // The href goes inside double quotes of a processing instruction: refuse what would end either.
        if (StylesheetHref.contains(u'"') || StylesheetHref.contains(QLatin1String("?>")))
            throw std::invalid_argument("The stylesheet reference may not hold '\"' or '?>'");
        // The instruction goes after the document's first child, which is the XML declaration when
        // the file has one.
        pugi::xml_node pi = state->doc.insert_child_after(pugi::node_pi, state->doc.first_child());
        pi.set_name("xml-stylesheet");
        // xmlSafe escapes the href before it is placed between the quotes; the check above has
        // already rejected a quote or "?>".
        pi.set_value(("type=\"text/xsl\" href=\"" + xmlSafe(StylesheetHref).toStdString() + "\"").c_str());
    }
    // The `true` flag asks for indented output, unlike the unformatted saves above.
    saveXMLDocument(*state, FileName, true);
}
