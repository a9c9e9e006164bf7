#include "uTekstWoorden.h"

#include "defTekst.h"

namespace {

constexpr qsizetype geen = -1;

struct Marker {
    qsizetype open = geen, sluit = geen;
};

// The next blank, and the next "[" with the first "]" after it, from a reading position on. Positions
// only move forward, so each search goes on from its last find: the text is scanned once in all.
class Zoeker {
public:
    explicit Zoeker(const QString& s)
        : s_(s), blank_(s.indexOf(u' ')), open_(s.indexOf(u'[')),
          sluit_(open_ == geen ? geen : s.indexOf(u']', open_)) {}

    qsizetype blank(qsizetype vanaf) { return volgende(blank_, u' ', vanaf); }

    // Both geen when no "]" follows the "[": such a "[" opens no marker.
    Marker marker(qsizetype vanaf) {
        const qsizetype open = volgende(open_, u'[', vanaf);
        const qsizetype sluit = open == geen ? geen : volgende(sluit_, u']', open);
        return sluit == geen ? Marker{} : Marker{open, sluit};
    }

    // The position after the characters up to U+0020 from `vanaf` on.
    qsizetype naBlancos(qsizetype vanaf) const {
        while (vanaf < s_.size() && s_[vanaf].unicode() <= 32)
            ++vanaf;
        return vanaf;
    }

private:
    qsizetype volgende(qsizetype& gevonden, QChar c, qsizetype vanaf) const {
        if (gevonden != geen && gevonden < vanaf) gevonden = s_.indexOf(c, vanaf);
        return gevonden;
    }

    const QString& s_;
    qsizetype blank_, open_, sluit_;
};

} // namespace

QString schoneTekst(const QString& s) {
    QString t = s;
    for (QChar c : {u'\n', u'\r', u'\t'})
        t.replace(c, u' ');
    return tekst::trim(tekst::collapseBlanks(t));
}

QString bewaarVorm(const QString& s) {
    return tekst::trimWhiteSpace(schoneTekst(s).replace(QLatin1String(" ["), QLatin1String("\n[")));
}

// The text still to read runs from `i` to the end and starts with no character up to U+0020.
QList<TTekstWoord> woordenVanTekst(const QString& uiting) {
    const QString s = schoneTekst(uiting);
    QList<TTekstWoord> woorden;
    if (s.isEmpty()) return woorden;
    Zoeker zoek(s);
    TTekstWoord bestuur; // the marker that governs the words read next
    qsizetype i = 0;
    const auto woordTot = [&](qsizetype eind) {
        const QString woord = tekst::trimWhiteSpace(s.mid(i, eind - i));
        if (!woord.isEmpty()) woorden.append({woord, bestuur.spreker, bestuur.bestuurd});
    };
    for (;;) {
        // Markers where a word would begin: the last one governs the words after them.
        int markers = 0;
        for (Marker m = zoek.marker(i); m.open == i; m = zoek.marker(i), ++markers) {
            const QString label = s.mid(i + 1, m.sluit - i - 1);
            bestuur = {QString(), markers == 0 ? label : tekst::trim(label), true};
            i = zoek.naBlancos(m.sluit + 1);
        }
        if (i == s.size()) { // the empty word of a single marker at the end
            if (markers == 1) woorden.append(bestuur);
            break;
        }
        const Marker m = zoek.marker(i);
        const qsizetype b = zoek.blank(i);
        if (m.open != geen && (b == geen || m.open < b)) { // a marker glued to the word ends it
            woordTot(m.open);
            i = m.open;
        } else if (b == geen) {
            woordTot(s.size());
            break;
        } else {
            woordTot(b);
            i = zoek.naBlancos(b + 1);
        }
    }
    return woorden;
}

QList<TTekstWoord> woordenVoorLijst(const QString& uiting) {
    QList<TTekstWoord> woorden = woordenVanTekst(uiting);
    if (woorden.isEmpty()) woorden.append(TTekstWoord{});
    return woorden;
}

bool maaktMarker(const QString& eerste, const QString& tweede) {
    return eerste.lastIndexOf(u'[') > eerste.lastIndexOf(u']') && tweede.contains(u']');
}

QString alsLabel(const QString& spreker) {
    const bool tag = spreker.size() >= 2 && spreker.startsWith(u'[') && spreker.endsWith(u']');
    return tag ? spreker.mid(1, spreker.size() - 2) : spreker;
}

QString alsTag(const QString& label) {
    return u'[' + label + u']';
}

bool zelfdeSpreker(const QString& a, const QString& b) {
    return alsLabel(a) == alsLabel(b);
}
