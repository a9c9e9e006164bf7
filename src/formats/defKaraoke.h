// defKaraoke: the fixed parts of the karaoke HTML page. maakKaraokeKop makes the head (doctype,
// metadata, title, style sheet with the confidence colours); maakKaraokeStaart makes the tail (media
// line, audio player, time display and the page script that lights up the word being spoken and plays
// from a clicked word). The window writes the body between them with the same tag helper
// (and tekst::escapeMarkup for its texts).
// QtCore only; no window code.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// The 29 head lines. The same list is cleared and refilled on every call: copy its lines at once.
// The version is accepted for the caller's sake and not used.
const QStringList& maakKaraokeKop(const QString& titel, const QString& versie);

// The tail lines for a media file name, path or URL; its MIME type follows its extension.
// The same list is cleared and refilled on every call: copy its lines at once.
const QStringList& maakKaraokeStaart(const QString& media);

struct KaraokeAttribuut {
    const char* name;
    QString value;
    bool bare = false; // written as its name alone
};

// An opening tag after `blanks` blanks, the attribute values escaped: <element name="value" ...>
QString karaokeTag(int blanks, const char* element, std::initializer_list<KaraokeAttribuut> attributes);
