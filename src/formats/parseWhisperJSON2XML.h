// parseWhisperJSON2XML: reads the JSON of a Whisper-family recogniser (WhisperX, Faster-Whisper-XXL,
// MacWhisper, "SURF Whisper", Whisper) into the in-memory segments document of json2xml. It names the
// recogniser from key names found anywhere in the JSON, takes the values in one pass over the tokens by
// their paths, lays out words over segment texts and merges segments into turn-sized ones.
// The state belongs to the unit, one set for the program. QtCore, pugixml and nlohmann-json only.
#pragma once

#include "defTekst.h"
#include "json2xml.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// TJsonLezer: token reader over one JSON text. Every token comes with its kind, its value and its path:
// property names joined by ".", array positions in brackets from 0 ("segments[3].words[2].start").
// A first pass may keep the tokens a later reading needs, so that a text is lexed only once.
class TJsonLezer {
public:
    enum class Soort {
        BeginObject,
        EindObject,
        BeginArray,
        EindArray,
        Naam,
        Geheel,
        Getal,
        Tekst,
        Waarheid,
        Null
    };
    struct Token {
        Soort soort;
        std::string_view pad;   // UTF-8
        long double getal = 0;  // the value of Geheel and Getal
        std::string_view tekst; // the value of Tekst and Naam, UTF-8
        bool isGetal() const { return soort == Soort::Geheel || soort == Soort::Getal; }
        // A number in the general format with at most 15 significant digits; a string as it is.
        QString waardeTekst() const;
    };
    using BijToken = std::function<void(const Token&)>;

    explicit TJsonLezer(QByteArray utf8) : bron_(std::move(utf8)) {}
    // Reads the text, reporting every token, and keeps the tokens `bewaar` accepts for lees().
    // False, and nothing kept, when the text is not JSON.
    bool verken(const BijToken& bijToken, const std::function<bool(const Token&)>& bewaar);
    // Reports the tokens: those kept by verken, else every token of the text, which may throw
    // std::runtime_error where the text stops being JSON. Consumed: a second call reports nothing.
    void lees(const BijToken& bijToken);
    // Neither verken nor lees has run yet.
    bool isNieuw() const { return nieuw_; }

private:
    struct Bewaard {
        Soort soort;
        std::uint32_t pad, padLengte, tekst, tekstLengte;
        long double getal;
    };

    QByteArray bron_;
    bool nieuw_ = true;
    bool verkend_ = false;
    std::vector<Bewaard> bewaard_;
    std::string padData_, tekstData_;
};

// --- Reader state: replaced by each import, kept until the program ends.
extern IXMLSegmentsType bronSegmenten; // one segment per JSON segment or line
extern IXMLSegmentsType turnSegmenten; // the merged segments
extern IXMLSegmentType deBronSegment;  // working positions of the readers, the layout and the merge
extern IXMLWordsType deBronWoord;
extern IXMLSegmentType deTurnSegment;
extern IXMLWordsType deTurnWoord;
extern std::vector<int> turnEersteBron; // per merged segment: the index of its first source segment
extern std::unique_ptr<tekst::TStringList> sprekerLijst; // designations of the last MacWhisper read
extern std::int32_t aantalLijstSprekers;
extern QString bronNaam;       // recogniser found by the last detection
extern std::int32_t bronSoort; // its kind: 1..6, -1 when unknown
// What the detection needs of the last JSON parsed: its pair names at any depth, each once, in the order
// first met. None when the text was not valid JSON.
extern std::optional<QStringList> jsonBoom;
extern std::unique_ptr<TJsonLezer> jsonLezer;

// Where a text stops being JSON and why: "line L, column C: why" (columns in characters, both from 1);
// empty for a JSON text.
QString jsonFout(const QString& json);

// --- parseWhisperJSON2XML.cpp: detection and readers
void maakJsonLezer(const QString& json);
// Parses the JSON text, detects the recogniser and runs its reader; false when none was recognised.
// The parse is jsonLezer's pass over the same text; a token reader that is missing or already used
// is made anew from `json`.
bool leesWhisperJSON(const QString& json);
QString bepaalBron();
bool bevatSleutel(const QString& sleutel);
// True when one of the pair names contains `sleutel` (case-sensitive).
bool zoekSleutel(const QStringList& namen, const QString& sleutel);
bool leesWhisperX();
bool leesSURFWhisper();
bool leesFasterWhisperXXL();
bool leesWhisper();
bool leesMacWhisper();
bool leesLines();
// "hh:mm:ss,zzz" to the decimal text of its milliseconds; throws std::invalid_argument.
QString tijdNaarMs(const QString& tijd);
// Whether the segments document of this kind counts its times in milliseconds (else seconds).
bool tijdenInMs(std::int32_t soort);

// --- parseWhisperJSON2XML_turns.cpp: word layout and merging
std::int32_t telSegmentWoorden(const QString& zin); // blanks + 1
// Gives words to each segment that has text but no words yet, sharing its time by characters.
// `inSeconden`: the segment times count seconds; the words' times are then written in seconds too.
void verdeelWoorden(bool inSeconden = false);
void verdeelWoordenZonderSpreker();
// Merges bronSegmenten into a new turnSegmenten; returns the number of source segments (0: nothing).
std::int32_t maakTurnSegmenten(std::int32_t charLengte);
std::int32_t voegSegmentToe();
