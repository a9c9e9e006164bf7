// uLeesSRTVTTs: TleesSRTs, subtitle cues read from and written as SRT and WebVTT, with the record TCue.
// The cues are parsed from the lines of a subtitle file or filled by the caller, tidied for display
// (markers removed, long cues split, long lines broken, overlaps repaired) and written back as lines.
// QtCore only; builds on uLeesSubtitles and the time texts of defWaves, never on the window.
#pragma once

#include "uLeesSubtitles.h"

#include <cstdint>
#include <vector>

// One subtitle cue; "|" in T marks a line break.
struct TCue {
    std::int32_t id = 0; // 1-based after renumbering, -1 on a part just split off
    std::int64_t st = 0; // start, ms
    std::int64_t et = 0; // end, ms
    QString T;
    QString sp; // speaker; empty means none
};

extern TCue eenCue; // scratch cue: the window fills it per turn, maakMooi builds parts in it
extern std::vector<TCue> reserveCues; // scratch cues that tempCues sizes and cleanReserve cleans

class TleesSRTs : public TLeesSubtitles {
public:
    std::int32_t aantalCues = 0; // valid cues at the front of Cues; the entries after them are never written
    float maxSTlengte = 95.0f;   // longest cue text, in characters, that is not split
    float maxRGlengte = 45.0f;   // longest line, in characters, that is not broken
    std::vector<TCue> Cues;

    // The subtitle read of fileNaam, then the cues parsed from its lines (none when there are none): each
    // line holding " --> " begins a cue, whose text runs to the next empty line or the next cue, its lines
    // joined by a blank, or by "|" where a blank would make a voice tag of text across the break. A time
    // text that cannot be read throws std::invalid_argument naming the file line and quoting it;
    // aantalCues then counts the cues read before it.
    void leesBestand();
    // aantalCues := N, with room for N cues; the cues already there are kept.
    void maakRecords(std::int32_t N);
    // Speakers and "[SP..]" markers in the texts become voice tags "<v name>".
    void herschrijfSprekers();
    // Removes bracketed markers, moves times before 0 to 0, splits long cues into parts of equal duration,
    // breaks long lines and renumbers. A leading voice tag does not count towards the lengths and opens
    // every part.
    void maakMooi();
    // Repair the cues (herstelOverlap), then replace deRegels by their SRT or WebVTT lines. Both writers
    // leave the cues as they wrote them, so the two files of one cue list hold the same cues and times.
    void schrijfSRTResultaat();
    void schrijfVTTResultaat();

    void veruimToontijd(std::int64_t tV, std::int64_t tN); // widens the display times into the gaps
    void tempCues(std::int32_t M);                         // room for M cues in reserveCues
    QString cleanText(const QString& S) const;             // lower-case text without punctuation
    void cleanReserve();                                   // cleanText on the first aantalCues of reserveCues
    QString geefRegel(std::int32_t sr) const;              // trimmed text of cue sr (1-based)

private:
    void leesCues();
    bool eindeVanCue(std::int32_t r) const;
    void splitsCue(const TCue& cue, std::vector<TCue>& uit) const;
    // One "|" at the blank nearest to the middle of a line longer than maxRGlengte.
    QString breekRegel(const QString& s) const;
    void herstelOverlap();
    QString vervangOveral(QString S, const QString& X) const;
    void voegTekstToe(const QString& body);
};
