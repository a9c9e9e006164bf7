// mainVelmora: TformVelmora, the main window that carries the whole editor: its controls (laid out in
// mainVelmora_layout.cpp only), the document object it owns, start-up, settings and every command.
// The user is reached only through the DialogService seam and media only through the MediaPlayer seam;
// the settings live under the home folder (HOME). The members are grouped by the file that holds them.
// Nothing below src/app includes this header.
#pragma once

#include "dialogService.h"
#include "mediaPlayer.h"
#include "obCXML.h"
#include "obNeedlemanWunsch.h"
#include "uLeesSRTVTTs.h"
#include "unitSpeakers.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class TformZoekVervang;

// Extensions (with the dot) of the media files the editor plays, compared ignoring ASCII case.
inline const QStringList audioExtensies{".wav", ".mp3", ".ogg", ".m4a", ".flac", ".wma", ".aac"};
inline const QStringList videoExtensies{".mpv", ".mp4", ".m4p", ".m4v",  ".mpg",  ".mpeg",
                                        ".mkv", ".mov", ".avi", ".wmv",  ".webm", ".flv",
                                        ".vob", ".ogv", ".mts", ".m2ts", ".ts"};

// The toolkit style names the window gives its buttons ("playtoolbutton", "stoptoolbutton", ...): the
// name is kept in the button's "styleLookup" property, and known names show a standard media icon.
void zetStyleLookup(QAbstractButton* button, const QString& name);
QString styleLookup(const QAbstractButton* button);

// Tab states that touch the tab bar only on a real change (it otherwise moves the current tab).
void zetTabAan(QTabWidget* tabs, QWidget* page, bool enabled);
void zetTabZichtbaar(QTabWidget* tabs, QWidget* page, bool visible);
// Makes `page` current only when its tab is shown: a hidden page made current shows under the caption
// of another tab.
void zetHuidigeTab(QTabWidget* tabs, QWidget* page);

// A grid cell's text, empty for a cell never written; writing makes a missing cell.
QString celTekst(const QTableWidget* grid, int rij, int kolom);
void zetCel(QTableWidget* grid, int rij, int kolom, const QString& tekst);
// The memo's text exactly as it was given, breaks as "\n": QPlainTextEdit::toPlainText makes U+00A0 a
// blank, which would cut a word that a non-breaking space holds together ("Anne\u00a0!").
QString memoTekst(const QPlainTextEdit* memo);
// The memo's selected text, read the same way.
QString selectieTekst(const QPlainTextEdit* memo);
// The name of a file without its folder, and its folder with the final "/".
QString naamVan(const QString& fn);
QString mapVan(const QString& fn);

// The question before unsaved typing is saved or dropped (exit, open, import).
inline const QString wijzigingVraag =
    QStringLiteral("The content of this transcription has been changed. Do you want to save this file?");
// The question after that save failed at exit or close.
inline const QString sluitZonderOpslaanVraag =
    QStringLiteral("The file could not be saved. Do you want to close without saving?");

// The footer panels' own widths in the layout, and the least stored width that is taken as a width.
inline constexpr std::array<int, 3> footerLayoutBreedtes{500, 521, 450};
inline constexpr int footerMinimum = 50;

// The footer widths after the window is shown: the left panel keeps its width, u = sum / 6, the middle
// panel gets 3u and the right panel 2u.
std::array<int, 3> verdeelFooter(int left, int middle, int right);

// The loaded style file: a Qt style sheet, attached to the window as a whole.
struct TStijlboek {
    QString fileName;
    QString styleSheet;
};

class TformVelmora : public QMainWindow {
    Q_OBJECT
public:
    // Null seams take the production ones: real dialogs and a QMediaPlayer. The settings file is found
    // under QDir::homePath(), that is HOME: tests point HOME at a temporary folder before constructing.
    // Construction runs the whole start-up (FormCreate); showing the window runs FormShow.
    explicit TformVelmora(std::unique_ptr<DialogService> dialogs = nullptr,
                          std::unique_ptr<MediaPlayer> player = nullptr, QWidget* parent = nullptr);
    ~TformVelmora() override;

    // --- fields, as the commands share them
    std::int32_t aantalWoorden = 0; // words of the karaoke export
    std::int32_t aantalChars = 0;   // characters per turn for the imports (spCharLengte)
    std::int32_t spkSelect = -1;    // selected speaker row, -1 = none
    std::int32_t spkDefault = -1;   // default speaker row, -1 = none
    QString fnSRT, fnVTT, fnHTML, fnJSON, fnXML, fnAV, fnWord;
    QString defSpr; // speaker carried into a turn by the alignment run; none in a document just shown
    QString saveDir, saveDirOud;
    tekst::TStringList deText, deWord;
    bool autoLoadAV = false; // mirrors cbAutoLoadAV
    bool toontje = false;    // expert mode, mirrors cbExpertmode
    bool doeVerruim = false; // the characters-per-turn box is in use, mirrors cbVerruim
    bool toonOpslag = true;  // the exports ask for their file
    QString deUiting;
    bool namenAangepast = false;   // the speakers were saved: the next turn-text rebuild relabels raw tags
    bool isModified = false;       // typed in the transcription since the last save
    std::int64_t shiftTijd = 4000; // skip distance in ms (sbShiftTijd)

    std::unique_ptr<TCXMLfile> deCXMLfile;  // the one document object; created at start, freed on exit
    std::unique_ptr<TNeedlemanWunsch> deNW; // the token aligner of the alignment run; likewise
    IXMLWord nwWoord;                       // transcription word being written by the alignment run
    tekst::TStringList nwTokens, nwTokenSprekers;
    bool audioGeladen = false;
    bool videoGeladen = false;
    bool cxmlGeladen = false;        // a document has been shown
    bool woordNiveau = false;        // word-level mode
    std::int32_t terugTijd = 1500;   // back time in ms
    std::int32_t letterGrootte = 14; // font size of the two turn memos
    std::int32_t videoBreedte = 0, videoHoogte = 0;

    // --- controls (created by mainVelmora_layout.cpp; object names are these names)
    QFrame* Header;
    QLabel* laTitel;
    QMenuBar* mbTarnis;
    // Every menu item is an action; items with a submenu carry it as action->menu().
    QAction *miExit, *miOpen, *miImportJSON, *miImportSRT, *miOpenXML, *miOpenAudiofile, *miOpenVideofile;
    QAction *miNeedleman, *miSave, *miSaveXML, *miSaveAs;
    QAction *miRestructure, *miRestructureRun, *miDeleteEmptyTurns, *miMakeTurnPerSpeaker,
        *miGlueSameSpeakers;
    QAction *miResult, *miExportSRT, *miExportHTML, *miExportText, *miExportWord, *miExportAll;
    QAction* miCorrectTrans;
    QMenu* mnRestructure; // the submenu of miRestructure, attached in expert mode only

    QTabWidget* tcData;
    QWidget *tiSettings, *tiMemo, *tiSoundData, *tiSprekers, *tiNewSRT, *tiHTML, *tiTextfile, *tiWord;
    QWidget *tiExpert, *tiSchuiven, *tiComments;

    // Memo tab
    QSplitter* spMemo; // between paLeft and paRight
    QWidget *paLeft, *paTurns, *paRight, *paUtterance, *paAudio;
    QTabWidget* tcSupport;
    QWidget *tiVideo, *tiSpeakers, *tiCTM, *tiReplace;
    QWidget* deMediaPlayerControl;
    QSlider *tbVideo, *tbSoundPosition;
    QTableWidget *sgSpeakers, *sgNeedleman;
    QGroupBox* gbTimeShift;
    QToolButton *btShiftLeft, *btShiftRight;
    QRadioButton *rbLeft, *rbBlok, *rbRight;
    QSpinBox* sbTimeShift;
    QPushButton* btNeedle;
    QToolButton *btPrev10, *btPrev, *btNext, *btNext10;
    QLabel* laTurnNum;
    QPlainTextEdit *meHerkenning, *meTranscriptie;
    QSplitter* spExpert; // between meHerkenning and the rest of paRight
    QFrame* recSpeelStop;
    QLabel *imSpreker, *laSpreker;
    QPushButton* btStoreUt;
    QLabel *laStarttijd, *laEndtijd;
    QToolButton *btFB, *btReplay, *btPlayStop, *btFF;

    // Other tabs
    QPlainTextEdit *meSoundFile, *meNewSRT, *meNewHTML, *meText, *meWord, *meExpert, *meComments;
    QLabel *laSoundfile, *laWordfile;
    QPushButton* sbSaveHTML;
    QTableWidget *sgSprekers, *sgData;
    QGroupBox* gbSpreker;
    QPushButton *btSpkNieuw, *btSpkDelete, *btReplaceSaveAllSpeakers, *btSaveAllSpeakers, *btSpkDefault;
    QCheckBox* cbRewriteSpeakers;
    QLabel *laSprekerIndex, *laDefSpeaker;

    // Settings tab
    QGroupBox *gbImport, *gbWhatToDo, *gbTurns, *gbExpert, *gbView, *gbStartDirectory, *gbSettings;
    QCheckBox *cbExpertmode, *cbShowSpeakers, *cbVerruim, *cbRepairSpeakers, *cbGlueTurns;
    QCheckBox *cbNeedleman, *cbAutoLoadAV, *cbAutoSave, *cbDoeMoeilijk, *cbNoStyle;
    QSpinBox *spCharLengte, *sbTerugtijd, *sbShiftTijd, *sbMaxTimeBetween, *nbFont_Size_1, *nbFont_Size_2;
    QLabel *laTerugTijd, *laMoeilijk, *laStijlboek, *laStartDirectory, *laSettingFilenaam;
    QPushButton *btStijlboek, *btSelectDir, *btSaveSettings;
    QLineEdit* edFont_Family;

    // Footer
    QSplitter* paFooter;
    QWidget *paFooterL, *paFooterM, *paFooterR;
    QLabel *laXMLfile, *laAVfile, *laChars, *laNofT, *laSenR, *laRinT;
    QProgressBar* pbVoortgang;

    // Popup menus
    QMenu *popMenu, *popMenuT, *popMenuK;
    QAction *miVoegSprekerIn, *miMaakZin, *miZoekVervang, *miZoekVervangSpreker, *miGluePrev, *miGlueNext;

    // Non-visual components
    QTimer* deTimer;
    FileDialogState OpenDialoog, SaveDialoog;
    std::unique_ptr<MediaPlayer> deMediaPlayer;
    TStijlboek sbStijlboek;

    // --- mainVelmora.cpp: start-up, modes, small handlers, exit
    void FormCreate();
    void FormShow();
    void verdeelMemos(); // the recognition and transcription memos equally high
    void zetBeginwaarden();
    void zetMenuLettertype();
    void toonExpertMode();
    // The enable and visibility rules of the state (document shown, medium loaded, expert mode, word
    // level, characters-per-turn box, style): every change of that state calls this.
    void zetBediening();
    void cbExpertmodeChange();
    void cbDoeMoeilijkClick();
    void cbAutoLoadAVChange();
    void spCharLengteChange();
    void cbVerruimClick();
    void tiMemoClick();
    void sbFontSizeChange(); // bound to no control
    void miExitClick();
    // Gives a panel of a splitter (paLeft, the footer panels) its width; paRight fills the rest of its tab
    // and a panel outside a splitter keeps to its layout, so for those it is the least width.
    void zetBreedte(QWidget* paneel, int breedte);
    // Runs a command; an exception ends it and its message is shown (the command boundary). False when
    // the command failed.
    template <typename F> bool voerUit(F&& opdracht);

    // --- mainVelmora_settings.cpp: settings controls and style
    void leesSettingWaarden();
    void toonSettingWaarden();
    void vulSettingWaarden();
    void btSaveSettingsClick();
    void btStijlboekClick();
    void cbNoStyleClick();
    void btSelectDirClick();
    // Applies the style file `fn`, which becomes settingStyleFile; throws when it cannot serve as a style.
    void laadStijlboek(const QString& fn);

    // --- mainVelmora_files.cpp: file commands and media loading
    void miOpenXMLClick();
    void miImportSRTClick();
    void miImportJSONClick();
    void miSaveXMLClick();
    void miSaveAsClick();
    // The save steps, writing `fn`; fnXML becomes `fn` only once it is written, so a failed save leaves
    // the document's name as it was.
    void bewaarCXML(const QString& fn);
    void miOpenAudiofileClick();
    void miOpenVideofileClick();
    // Reads `fn` into the document object and shows its first turn; fnXML becomes `fn` once it is read,
    // so a file that cannot be read leaves the open document and its name as they were.
    void toonCXMLfile(const QString& fn);
    // Loads a medium by its extension; a failure ends the calling command with the message of its kind.
    void laadAVbestand(const QString& fn);
    void laadAVuitCXML(); // the medium the document names, where documentMedium finds it
    // Before another document replaces the shown one: playback and its stop timer end, and unsaved typing
    // is saved or dropped, as the user answers.
    void bewaarVoorVervangen();
    // Before an import writes `fnNieuw`: an existing file is replaced only on the user's Yes; then
    // unsaved typing is dealt with. False when the user keeps the file.
    bool magImporteren(const QString& fnNieuw);
    // The open dialog with this filter: the chosen file, or empty when the user cancels.
    QString kiesOpenBestand(int filterIndex);
    // The open dialog on the filter of audio or video files, proposing the document's name with the
    // extension of its medium (documentMedium) when that is of the kind: the chosen file, or empty.
    QString kiesAVbestand(bool video);
    // The open dialog for the medium the document names, on the filter of its kind.
    QString kiesDocumentMedium();
    // Where the medium the document names (its uri and filename) lies: the place named, a relative name
    // taken from the document's folder, else the file of that name in the document's own folder; in each
    // place its ".mp4" sibling first. Never the current folder. When it lies in neither, the place named;
    // empty when the document names none. Opening, the karaoke export and the media dialogs all use it.
    QString documentMedium() const;
    // A document just opened or imported is shown with this footer line, and expert mode goes off.
    void toonGeopend(const QString& fn, const QString& melding);
    // Runs an import with the window's characters per turn; a failed import leaves the open document shown.
    void importeer(const std::function<void()>& import);
    void openAVbestand(bool video);                 // the open-audio and open-video commands
    void laadMedium(const QString& fn, bool video); // the protected block of laadAVbestand
    void laadInSpeler(const QString& fn);           // the player's load, with closing held off meanwhile

    // --- mainVelmora_turnview.cpp: turn view, navigation and playback
    void btPlayStopClick();
    void btReplayClick();
    void deTimerTimer();
    void btNextClick();
    void btPrevClick();
    void btNext10Click();
    void btPrev10Click();
    void laTurnNumClick();
    void tbSoundPositionChange();
    void btFFClick();
    void btFBClick();
    void sbShiftTijdChange();
    void btShiftLeftClick();
    void btShiftRightClick();
    // A key pressed in the transcription memo; setting `key` to 0 swallows it.
    void meTranscriptieKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    // Line breaks and tabs to blanks, runs of blanks to one, trimmed.
    static QString maakTekstSchoon(const QString& s);
    // Shows turn turnNum and, with a medium, plays it from its start. Without `spelen` the turn is only
    // shown again: the player and the turn count label are left as they are.
    void toonTurn(bool spelen = true);
    void speelTurn();
    void stopAfspelen();
    // turnNum brought into range and deTurn set on that turn; false when no document with turns is shown.
    bool haalHuidigeTurn();
    int telTurns() const;                    // turns of the shown document, 0 when none is shown
    void zetVideoBereik(std::int64_t duur);  // tbVideo's range for a medium of that length (100 ns)
    void zetVideoBalk(std::int64_t positie); // tbVideo at a player position; 0 when out of its range

    // --- mainVelmora_store.cpp: storing a turn's edits
    void miCorrectTransClick();
    // The memo into turn turnNum's transcription, then its words fitted to it unless they already stand
    // for it (TCXMLfile::houdWoordenBij).
    void bewaarTurn();
    // The memo's text stored as the utterance in its one form (bewaarVorm); an empty one takes the
    // recognised text. True when the utterance changed.
    bool bewaarUiting();
    // After a save the memo shows the current turn's text as saved, the caret left where it was, and the
    // word grid its words as saved.
    void toonBewaardeTekst();
    void woordenUitTekst(); // the words fitted to the utterance by content, gap words left out
    // An empty transcription word list takes copies of the recognised words; then vulWoordGrid.
    void vulLegeTranscriptie();
    // Both word lists of the current turn in the word grid, row by row, the speaker where it changes; the
    // recognition's cells are written anew unless only the transcription words changed (a store).
    void vulWoordGrid(bool herkenningOok = true);
    void kopieerHerkenning(std::int32_t n);
    // The nearest blank around the 1-based position `pos` of `s`, searching both ways at once.
    static std::int32_t zoekWoordgrens(std::int32_t pos, const QString& s);

    // --- mainVelmora_speakers.cpp: speaker grid and dialog
    // The grid sgSprekers is an editing buffer: only the two save commands write it into the document.
    // Its columns; the default speaker's row holds "DEFAULT" under "Setting".
    enum SprekerKolom { kolNr, kolID, kolGender, kolName, kolRole, kolDescription, kolSetting };
    static inline const QString standaardSpreker = QStringLiteral("DEFAULT");
    void sgSprekersCellClick(int column, int row);
    void btSpkNieuwClick();
    void btSpkDeleteClick();
    void btReplaceSaveAllSpeakersClick();
    void btSaveAllSpeakersClick();
    void btSpkDefaultClick();
    void tiSprekersClick();
    void vulSprekersGrid();
    void vulSprekersLijst();
    void wisDefaultSpreker();
    void zetDefaultSpreker(int rij);
    std::unique_ptr<TformSpeakers> formSpeakers; // made on first use, without owner, kept for the run
    // Shows the speaker dialog modally and returns its modal result (1 = OK); tests answer it instead.
    std::function<int(TformSpeakers&)> toonSprekerDialoog = [](TformSpeakers& d) { return d.exec(); };
    bool spkDefaultAan = false; // btSpkDefault is on: a row was confirmed in the dialog since the last save
    // The position grid row `rij`'s speaker had when the document was shown, which its raw import label
    // names; -1 for a row added since.
    int getoondePositie(int rij) const;

private: // mainVelmora_speakers.cpp
    TformSpeakers& sprekerDialoog(const QString& caption);
    bool dialoogBevestigd(); // shows the dialog; true on OK
    void schrijfRijUitDialoog(int rij);
    void neemDefaultUitDialoog(int rij);
    void verversSprekerKnoppen();
    void schrijfSprekersInDocument();    // the grid's cells into the speaker elements
    void maakSprekerElementen();         // as many empty speaker elements as grid rows
    void naSprekersOpslaan();            // what both save commands do after the grid is in the document
    QString sprekerLabel(int rij) const; // "ID - Name" of a grid row

public:
    // --- mainVelmora_editing.cpp: editing and restructuring commands
    void miMaakZinClick();
    void miVoegSprekerInClick();
    void miZoekVervangClick();
    void miRestructureClick();
    void miDeleteEmptyTurnsClick();
    void miMakeTurnPerSpeakerClick();
    void miGlueSameSpeakersClick();
    void miGluePrevClick();
    void miGlueNextClick();
    void miGlueBothClick(); // bound to no menu item; does nothing
    // The find-and-replace dialog as a command uses it (also the speaker-name replace): filled from the
    // memo's selection, shown, and `werk` run with its trimmed texts only when "Ok" closed it; the memo's
    // caret is put back in every case.
    void zoekVervangDialoog(const std::function<void(const QString& zoek, const QString& vervang)>& werk);
    // Shows the find-and-replace dialog and returns its modal result; empty = modally. Tests answer here.
    std::function<int(TformZoekVervang&)> toonZoekVervang;
    void herstructureer(); // the confirmed restructure: the three steps and the turn counts
    // Stores the memo, runs the document's restructuring steps in order and shows turn turnNum again,
    // brought into range, playing it only when `spelen`; a step that changed the number of turns or split
    // a turn marks the document modified.
    void herstructureerMet(std::initializer_list<void (TCXMLfile::*)()> stappen, bool spelen = false);

    // --- mainVelmora_align.cpp: alignment run
    // The token aligner's gap. A transcription word the run writes with this text stands for no word
    // of the transcript, so the exports leave it out.
    static inline const QString nwGat = QStringLiteral("_");
    void miNeedlemanClick();
    void btStoreUtClick();
    // The pause after each turn of the run, in ms. The default waits while the window handles what the
    // user does; tests replace it so a run takes no 100 ms per turn.
    static void wachtMetBerichten(int ms);
    std::function<void(int)> nwPauze = &TformVelmora::wachtMetBerichten;
    bool nwBezig = false; // an alignment runs; its two commands are off meanwhile
    bool nwAlleTurns();   // false when the run had to stop (window closed, document replaced)
    void nwTurn();        // aligns turn turnNum and stores it
    // Tokens of a transcription text into nwTokens, with the speaker of each into nwTokenSprekers;
    // the token count, or -1 when there is none.
    std::int32_t splitsWoorden(const QString& x);
    void zetDefSpr(); // defSpr for turn turnNum: its own first word's speaker, else the previous turn's last
    void zonderStreepjes();  // recognition tokens without gap words, and their times
    void zonderStreepjes2(); // those recognition words in sgNeedleman, and as the recognition memo's text
    void vulNeedlemanGrid(); // the transcription tokens and their speakers in sgNeedleman
    // Aligns the tokens: the transcription words get the times they face, sgNeedleman a row per aligned
    // position. Throws std::length_error, changing nothing, for a turn too large to align.
    void nwToepassen();

private: // mainVelmora_align.cpp
    struct NwTijd {
        std::int64_t start = 0, eind = 0;
    };
    void nwEenmalig(const std::function<void()>& opdracht);
    void nwNaarTurn(std::int32_t i);
    bool nwMagDoor() const; // the window is open and the run's document is still the open one
    void nwSchrijfWoorden();
    void nwToonUitlijning();
    IXMLConversation nwDocument;      // the document the alignment started on
    QList<NwTijd> nwHerkenningTijden; // times of each entry of deNW->H
    QList<NwTijd> nwPositieTijden;    // times given to each aligned position

public:
    // --- mainVelmora_exports.cpp: exports
    // One word of the karaoke page: its text, start in seconds ("1.234"), confidence text, speaker.
    struct THTMLWoord {
        QString deTekst, st, sc, spk;
    };
    using THTMLWoorden = std::vector<THTMLWoord>;
    THTMLWoord eenHTMLWoord;
    THTMLWoorden deHTMLWoorden;
    std::unique_ptr<TleesSRTs> deSRTs; // the one subtitle cue list; created at start, freed on exit
    void miExportSRTClick();
    void miExportHTMLClick();
    void miExportTextClick();
    void miExportWordClick();
    void miExportAllClick();
    void sbSaveHTMLClick();
    // The imports name their source here: no export replaces it while its document is open.
    void onthoudImportBron(const QString& bron);
    // The text with "Speaker: " put into every known speaker tag ([SP_1 - Ann] gives [Speaker: SP_1 - Ann]).
    QString markeerSprekers(const QString& s) const;
    static QString sprekerNaam(const QString& label); // "SP_1 - Ann Smith" gives "Ann Smith"

private: // mainVelmora_exports.cpp
    void maakSRTRecords();
    void schrijfSRTVTT();
    void maakHTMLWoorden();
    void schrijfHTML();
    QString karaokeMedium(const QString& fnPagina); // the media text of the page's tail
    void maakTekstRegels();
    void maakWordTekst();
    void schrijfWord();
    std::int64_t leesWoordStart(const IXMLWord& woord, int i, int j);
    bool documentVoorExport();
    void bewaarVoorExport();
    void bewaarVoorWoordExport();
    void resultatenMap(const QString& fn);
    QString vraagExportNaam(const QString& fn, int filterIndex, const QString& naam, const QString& ext);
    void herstelDialoogMappen();
    QString resultaatNaam(const QString& ext) const;
    QString resultaatDoel(const QString& ext) const;
    bool isImportBron(const QString& fn) const;
    struct ImportBron {
        // A file imported in this session and the document the import made, each as the file it is
        // (links resolved).
        QString bron, document;
    } importBron;
    static QString bronZin(const QString& fn); // tells that fn, the import's source, is not replaced
    bool magVervangen(const QStringList& bestanden, const QString& noot);

public:
    // --- mainVelmora_labels.cpp: speaker labels, tags and menus
    void miZoekVervangSprekerClick();
    void imSprekerClick();                   // bound to no control; does nothing
    void popSprekerClick(QAction* item);     // inserts the item's speaker tag at the memo's caret
    void popTurnSprekerClick(QAction* item); // the item's speaker label becomes the shown turn's speaker
    void maakSprekersMenus();
    void vulSprekerNamen(); // lijstSprekers of the document object: one tag per grid row
    void herschrijfSprekerLabels();
    void herschrijfTurnTeksten();
    // True when a document speaker's name changed.
    bool vervangInSprekerNamen(const QString& zoek, const QString& vervang);
    // The confirmed work of "Search and Replace a Speakers name".
    void doeZoekVervangSpreker(const QString& zoek, const QString& vervang);
    void zetSprekerPerWoord();

private: // mainVelmora_labels.cpp
    // The speaker list, both menus and the tag list from the document's speakers as they now are.
    void toonDocumentSprekers();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // mainVelmora_layout.cpp: every control, caption, range and initial state of the window
    void maakLayout();
    QWidget* maakHeader();
    void maakMenu();
    QWidget* maakSettingsTab();
    QGroupBox* maakImportGroep();
    QGroupBox* maakTurnsGroep();
    QGroupBox* maakExpertGroep();
    QGroupBox* maakViewGroep();
    QWidget* maakMemoTab();
    QWidget* maakSupportPaneel();
    QWidget* maakRecognitionTab();
    QWidget* maakTurnPaneel();
    QWidget* maakAudioPaneel();
    QWidget* maakSprekersTab();
    void maakOverigeTabs();
    QWidget* maakFooter();
    void maakPopupMenus();

    // mainVelmora.cpp
    void verbindHandlers();
    void verbindMenu();
    void verbindMemoTab();
    void verbindOverige();
    template <typename Sender, typename Signal, typename... Args>
    void verbind(Sender* sender, Signal signal, void (TformVelmora::*handler)(Args...));
    bool isInvoerZonderToets(QObject* watched, QEvent* event) const;
    void leesSettingsBijStart();
    void gebruikStandaardSetting(const QString& fout, bool bestond); // the file existed but was unreadable
    bool afsluiten();            // the exit steps; false when a save failed and the user keeps the window
    void zetMemoLettergrootte(); // letterGrootte on both turn memos

    std::unique_ptr<DialogService> dialogs_;
    bool ctmZichtbaar = false;   // the Recognition tab is shown (word level, or expert mode switched)
    bool afgesloten = false;     // the exit steps have run
    bool mediumLaden = false;    // the player is loading a medium (it waits, handling events)
    bool sluitenNaLaden = false; // a close request arrived while loading: close once loaded
};

template <typename F> bool TformVelmora::voerUit(F&& opdracht) {
    try {
        opdracht();
        return true;
    } catch (const std::exception& e) {
        dialogs_->showMessage(QString::fromUtf8(e.what()));
        return false;
    }
}
