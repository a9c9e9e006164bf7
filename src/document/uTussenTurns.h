// uTussenTurns: the turn splitter. It cuts a turn's text into pieces at the known speaker tags and
// shares the turn's time out over the pieces by their lengths; TTurnRec is one such piece.
// The pieces and the known tags are unit-level state: one split at a time, on the UI thread.
// QtCore and the text helpers only; it knows nothing of the conversation document.
#pragma once

#include "defTekst.h"

#include <cstdint>
#include <vector>

// One piece of a split turn.
struct TTurnRec {
    std::int32_t id = 0; // 1 for the first piece
    std::int64_t st = 0; // start in milliseconds
    std::int64_t et = 0; // end in milliseconds
    QString Sprk;        // speaker of the piece
    QString Tekst;       // text of the piece
};

// The pieces of the last split, rebuilt by every call.
extern std::vector<TTurnRec> tussenTurns;
// The known speaker tags "[id - name]" (compared ignoring ASCII case); none when null. The document
// object points it at its list only while it splits, so it never outlives that list.
extern const tekst::TStringList* bekendeSprekers;

// Line breaks to blanks, runs of blanks to one, trimmed.
QString maakEenRegel(const QString& tekst);
// Cuts the cleaned text at every known tag: the first piece belongs to `spreker`, each later one to
// the tag before it. Fills `tussenTurns` without times.
void splitsOpSprekers(const QString& spreker, const QString& tekst);
// Gives each piece of `tussenTurns` its share of start..end; returns the number of pieces.
std::int32_t verdeelTijd(std::int64_t start, std::int64_t eind);
// splitsOpSprekers, then verdeelTijd; returns the number of pieces (at least 1).
std::int32_t splitsTurn(const QString& spreker, const QString& tekst, std::int64_t start, std::int64_t eind);
