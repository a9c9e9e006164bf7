// defVelmoraSetting: the settings module: the one open settings document `deSetting`, the path of the
// settings file (`settingDir` + `settingFilenaam`), one global per settings value (a staging area between
// the document and the settings controls), and the operations that create, read and save the file.
// QtCore and the settings binding only; the window fills the globals and shows them.
#pragma once

#include "xmlVelmoraSetting.h"

#include <cstdint>

extern IXMLWaardenType deSetting;
extern QString settingDir;      // settings folder, ending in "/"
extern QString settingFilenaam; // "velmorasetting.xml"

extern QString settingTitel, settingVersion;
extern QString settingFontFamily;
extern std::int32_t settingFontSize1, settingFontSize2;
extern bool settingExpertMode, settingSpeakers, settingWords, settingWordRecog;
extern QString settingFileDir;   // start folder, ending in "/"
extern QString settingResultDir; // settingFileDir + "results/"
extern QString settingStyleDir;  // ending in "/"
extern QString settingStyleFile;
extern bool settingAutosave, settingNeedleman, settingOpeningAV;
extern std::int32_t settingCharPerTurn, settingBackTime, settingShiftTime, settingBetweenTime;
extern bool settingGlue;
extern float settingFooterLeft, settingFooterMiddle, settingFooterRight;

// A new settings document without values.
IXMLWaardenType nieuweSetting();
// A new settings document holding the default values, in the order a defaults file holds them; the
// folders are the user's home folder. Nothing is written.
IXMLWaardenType standaardSetting();
// Read-or-create: with a file `FileName`, deSetting := its document and true; without one, deSetting :=
// the defaults, written unformatted to `FileName` (its folder must exist), and false.
// Throws std::runtime_error when the file is not a settings document or cannot be written.
bool leesSetting(const QString& FileName);
// Saves deSetting to settingDir + settingFilenaam, then rewrites that file indented.
void schrijfSetting();
// Rewrites an existing XML file indented by two blanks per level; with a non-empty `StylesheetHref`
// an "xml-stylesheet" instruction of type "text/xsl" follows the first top-level node.
void schrijfXMLOpgemaakt(const QString& FileName, const QString& StylesheetHref);

// `dir` with a "/" appended unless it already ends in one.
QString metScheiding(const QString& dir);
