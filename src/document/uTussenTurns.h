// uTussenTurns: the turn splitter. It cuts a turn's text into pieces at the known speaker tags and
// shares the turn's time out over the pieces: over their words where those have times, otherwise by
// their lengths; TTurnRec is one such piece.
// The pieces and the known tags are unit-level state: one split at a time, on the UI thread.
// QtCore and the text helpers only; it knows nothing of the conversation document.
#pragma once

#include "defTekst.h"

#include <cstdint>
#include <optional>
#include <vector>

// One piece of a split turn.
struct TTurnRec {
    std::int32_t id = 0; // 1 for the first piece
    std::int64_t st = 0; // start in milliseconds
    std::int64_t et = 0; // end in milliseconds
    QString Sprk;        // speaker of the piece: the turn's own, or the label of the tag before it
    QString Tekst;       // text of the piece
};

// The time a piece's words take, from the earliest start to the latest end of those that have one.
struct TWoordTijd {
    std::int64_t st = 0;
    std::int64_t et = 0;
};

// The pieces of the last split, rebuilt by every call.
extern std::vector<TTurnRec> tussenTurns;
// The known speaker tags "[id - name]" (compared ignoring ASCII case); none when null. The document
// object points it at its list only while it splits, so it never outlives that list.
extern const tekst::TStringList* bekendeSprekers;

// Line breaks to blanks, runs of blanks to one, trimmed.
QString maakEenRegel(const QString& tekst);
// Cuts the cleaned text at every known tag: the first piece belongs to `spreker`, each later one to
// the speaker of the tag before it, written as its label (the tag without brackets). Fills `tussenTurns`
// without times.
void splitsOpSprekers(const QString& spreker, const QString& tekst);
// Gives each piece of `tussenTurns` its part of start..end; returns the number of pieces. A piece with
// word times (piece j has entry j, when there is one) runs over its words, cut to the turn and begun no
// earlier than the piece before it ends; the pieces without share out by length the time left between
// their neighbours. The first piece begins at start, the last ends at end.
std::int32_t verdeelTijd(std::int64_t start, std::int64_t eind,
                         const std::vector<std::optional<TWoordTijd>>& woordTijden = {});
// splitsOpSprekers, then verdeelTijd; returns the number of pieces (at least 1).
std::int32_t splitsTurn(const QString& spreker, const QString& tekst, std::int64_t start, std::int64_t eind);
