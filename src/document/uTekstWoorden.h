// uTekstWoorden: the words of a turn's transcription text, each with the label of the speaker marker
// that governs it (TTekstWoord). Storing a turn rebuilds its word list from these words and the save
// alignment aligns these same words, so the two always agree on what the words of a text are. Also the
// two written forms of a speaker: its label "id - name" and its tag "[id - name]".
// QtCore and the text helpers only; it knows nothing of the conversation document or the window.
#pragma once

#include <QList>
#include <QString>

struct TTekstWoord {
    QString tekst;
    QString spreker;       // label of the marker that governs the word, or empty
    bool bestuurd = false; // a marker stands before the word in its text: its speaker is that label
};

// Line feeds, carriage returns and tabs to blanks, runs of blanks to one, trimmed.
QString schoneTekst(const QString& s);

// The one form in which a transcription text is stored, shown and saved: schoneTekst, with every blank
// before a "[" made a line feed, so each speaker marker begins a line; trimmed as the document's loader
// trims a text, so that it reads back as written. Storing a text of this form changes nothing.
QString bewaarVorm(const QString& s);

// The words of schoneTekst(uiting), split at blanks; quotes are ordinary characters. A marker
// "[label]" is no word: it governs the words after it up to the next marker, which carry its label. A
// marker glued to a word ("there[SP_2]") ends that word; of two markers in a row the later one counts.
// Two or more markers at the very end make no word, whatever their labels; a single one there gives an
// empty word carrying its label. A "[" that no "]" follows is part of its word. Each word is trimmed as
// the document's loader trims an element's text, so that a word reads back as it was written; a word of
// white space only is none. An empty text has no words.
QList<TTekstWoord> woordenVanTekst(const QString& uiting);

// The words a transcription's word list holds for its text: those of woordenVanTekst, or one empty word
// for a text without any.
QList<TTekstWoord> woordenVoorLijst(const QString& uiting);

// Whether joining two texts with a blank, the second after the first, would make a marker neither text
// had: a "[" of the first that no "]" follows there would close at a "]" of the second, and the words
// between would no longer be words. A glue that would do so is not made, as no text may be rewritten.
bool maaktMarker(const QString& eerste, const QString& tweede);

// A speaker as its label: a tag "[label]" (the form of a marker, and of a turn's speaker that a split
// wrote in documents saved earlier) without its brackets; any other text as it is.
QString alsLabel(const QString& spreker);
// A speaker label as its tag, between square brackets.
QString alsTag(const QString& label);
// Whether two turn speakers are one: a label and its tag name the same speaker; otherwise exact.
bool zelfdeSpreker(const QString& a, const QString& b);
