// uWoordVerschil: the word diff that keeps a turn's transcription words in step with its text. The most
// words that stay equal pair first (a longest common subsequence: the common ends, then Myers' O(ND)
// diff). Each run of changed words is then fitted together with the equal pairs around it, and runs with
// only repeated words between them as one: of the pairings that keep as many equal words, the fit takes
// the one where old words the text now writes as one join, an old word it writes as several splits, the
// others pair by likeness where they stand, and each copy keeps its place; what is left goes or is new.
// QtCore and the word aligner's comparison only; it knows nothing of the document or the window.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

// What one step of the diff does with the old words (the word list) and the new ones (the text's).
enum class Zet : std::uint8_t {
    Paar,   // the next old word stays as the next new word, equal or changed into it
    Weg,    // the next old word goes
    Nieuw,  // the next new word has no old one
    Samen,  // the next `aantal` old words are joined into the next new word
    Splits, // the next old word is written as the next `aantal` new words
};

struct WoordZet {
    Zet zet;
    qsizetype aantal = 1;
    bool operator==(const WoordZet&) const = default;
};

struct Woordverschil {
    std::vector<WoordZet> zetten;
    QString opPositie; // why a run of changed words was paired by position, or empty
};

// The pairs (i, j) with a[i] == b[j] of a longest common subsequence, in order; negative entries equal
// nothing. Only the entries both sides hold take part, and Myers' diff needs memory linear in their
// number. Where more than 512 differences lie in one piece of the lists, the piece is split where the
// path that got furthest after 256 of them ends, so that the time stays in proportion to the entries
// times at most 256, and the subsequence is then one near the longest.
std::vector<std::pair<qsizetype, qsizetype>> gelijkeDelen(const std::vector<int>& a,
                                                          const std::vector<int>& b);

// The diff of the old words with the new, compared as the word aligner compares words (one trailing
// punctuation mark dropped, ASCII case folded). `gat` marks the old words that are gap words of the save
// alignment: they stand for no word of the text, so they pair with none and go. Joins and splits compare
// the words written together, white space, hyphens and apostrophes inside a word left out on both sides,
// and start at a word that changed: one that stays equal takes no deleted word into a join, nor a typed
// one into a split. A changed word pairs with a word that stands where it stood, between the same equal
// words, as a word's time cannot cross a word that stays. The cost grows with the words and the edits,
// not with their product. A stretch too large for the memory of one alignment keeps its equal pairs and
// fits each run between them alone; a run too large itself pairs by position, and opPositie says why.
Woordverschil verschilWoorden(const QStringList& oud, const std::vector<bool>& gat, const QStringList& nieuw);
