// unitNeedlemanWunschCXML: the document object's word aligner, a global alignment over whole words
// (equal +2, unequal -1, against a gap -2) whose last result stays in uitgelijndH / uitgelijndT, with the
// gap token "-", and in uitlijningStappen, which tells a gap from a word that reads "-".
// Free functions only; QtCore and the text helpers, nothing of the document or the window.
#pragma once

#include "defTekst.h"

#include <cstdint>
#include <vector>

// How the traceback formed one aligned position.
enum class Stap : std::uint8_t {
    Paar,   // a recognition word faces a transcription word
    GatInT, // a recognition word faces a gap
    GatInH  // a gap faces a transcription word
};

// The last alignment: entry k of each list is the word at aligned position k or the gap token "-".
extern tekst::TStringList uitgelijndH;
extern tekst::TStringList uitgelijndT;
extern std::vector<Stap> uitlijningStappen;

// The form in which two words are compared: without one trailing . , : ; ? or !, and without
// `hoofdlettergevoelig` the ASCII letters folded.
QString vergelijkVorm(const QString& woord, bool hoofdlettergevoelig);
// Each word as the number of its comparison form, so that words equal for vergelijkWoorden have equal
// numbers; the gap token is number 0.
struct Woordnummers {
    std::vector<int> h, t;
};
Woordnummers nummerWoorden(const QStringList& h, const QStringList& t, bool hoofdlettergevoelig);
// How the best alignment of numbered words forms its positions, ties resolved as NeedlemanWunschWoorden
// does. Throws std::length_error when the words are too many for the memory of one alignment.
std::vector<Stap> lijnNummersUit(const Woordnummers& nr);

std::int32_t Max3(std::int32_t a, std::int32_t b, std::int32_t c);
// 0 when the words count as equal: their forms (vergelijkVorm) are the same.
std::int32_t vergelijkWoorden(const QString& a, const QString& b, bool hoofdlettergevoelig);
// Aligns the recognition words `h` with the transcription words `t`; ties go to a pairing, then to a
// recognition word against a gap. Returns the number of positions whose two entries differ: unequal
// words, or a gap facing a word that does not read "-". Throws std::length_error, with the last result
// kept, when the turn is too large for the memory set aside for one alignment (defUitlijning).
std::int32_t NeedlemanWunschWoorden(const tekst::TStringList& h, const tekst::TStringList& t,
                                    bool hoofdlettergevoelig);
