// obNeedlemanWunsch: TNeedlemanWunsch, the token aligner of the window's alignment run: a global
// alignment of two token lists (equal 1, unequal -1, against a gap -2) with a trace matrix of direction
// letters, gaps marked "_", tokens compared lower-cased and without punctuation marks.
// QtCore and the text helpers only; it knows neither the document nor the document's own word aligner.
#pragma once

#include "defTekst.h"

#include <cstdint>
#include <vector>

class TNeedlemanWunsch {
public:
    TNeedlemanWunsch() = default;

    std::int32_t matchScore = 1;
    std::int32_t mismatchPenalty = -1;
    std::int32_t gapPenalty = -2;
    tekst::TStringList H; // recognition tokens, filled by the caller
    tekst::TStringList T; // transcription tokens, filled by the caller
    tekst::TStringList P; // speaker per entry of T, kept by the caller; the aligner never touches it
    tekst::TStringList alignedH;
    tekst::TStringList alignedT;

    // Lower-cased (ASCII), without . , ? ! : ; anywhere, trimmed.
    static QString nwPulito(const QString& seq);
    // Fills aligned1 / aligned2 with the tokens as given and "_" for gaps; ties keep the diagonal,
    // then up. Returns the number of aligned positions whose cleaned tokens differ. Throws
    // std::length_error, with the aligned lists untouched, when the sequences are too long for the memory
    // set aside for one alignment (defUitlijning).
    std::int32_t nwNeedlemanWunsch(const tekst::TStringList& seq1, const tekst::TStringList& seq2,
                                   tekst::TStringList& aligned1, tekst::TStringList& aligned2) const;

private:
    // The trace matrix of direction letters, row by row, for the two sequences.
    std::vector<char> vulSpoor(const tekst::TStringList& seq1, const tekst::TStringList& seq2) const;
    static std::int32_t nwAantalVerschillen(const tekst::TStringList& aligned1,
                                            const tekst::TStringList& aligned2);
};
