/*
 * Cuts a turn's text into pieces at known speaker tags, kept in the shared `tussenTurns`, and then
 * gives each piece a time span. `verdeelTijd` reads the pieces that `splitsOpSprekers` left, so a
 * split must run first; `splitsTurn` does both in that order. A tag cuts the text only if
 * `bekendeSprekers` lists it when the split runs.
 */
#include "uTussenTurns.h"

#include "uTekstWoorden.h"

#include <algorithm>

std::vector<TTurnRec> tussenTurns;
const tekst::TStringList* bekendeSprekers = nullptr;

namespace {

// With a null list no tag is known, so the text stays one piece under the turn's speaker.
bool isBekend(const QString& tag) {
    return bekendeSprekers && bekendeSprekers->IndexOf(tag) >= 0;
}

void voegStukToe(const QString& spreker, const QString& tekst) {
    TTurnRec stuk;
    // Ids count from 1 in the order pieces are appended, so piece j has id j + 1.
    stuk.id = std::int32_t(tussenTurns.size()) + 1;
    stuk.Sprk = spreker;
    stuk.Tekst = tekst::trim(tekst);
    tussenTurns.push_back(stuk);
}

// The pieces van..tot (not included) share begin..eind by the lengths of their texts.
void deelNaarLengte(size_t van, size_t tot, std::int64_t begin, std::int64_t eind) {
    qsizetype lengte = 0;
    for (size_t j = van; j < tot; ++j)
        lengte += tussenTurns[j].Tekst.size();
    // Pieces that are all empty get no share.
    const double f = lengte == 0 ? 0.0 : double((long double)(eind - begin) / (long double)lengte);
    std::int64_t c = begin;
    for (size_t j = van; j < tot; ++j) {
        tussenTurns[j].st = c;
        c += tekst::roundToInt64((long double)f * (long double)tussenTurns[j].Tekst.size());
        tussenTurns[j].et = c;
    }
    if (lengte > 0) tussenTurns[tot - 1].et = eind; // whatever the rounding
}

} // namespace

QString maakEenRegel(const QString& tekst) {
    QString s = tekst;
    s.replace(u'\n', u' ');
    s.replace(u'\r', u' ');
    s = tekst::collapseBlanks(s);
    return tekst::trim(s);
}

void splitsOpSprekers(const QString& spreker, const QString& tekst) {
    tussenTurns.clear();
    QString t = maakEenRegel(tekst);
    QString huidige = spreker;
    qsizetype p = t.indexOf(u'[');
    while (p >= 0) {
        const qsizetype q = t.indexOf(u']', p);
        if (q < 0) break;
        const QString tag = t.mid(p, q - p + 1);
        // An unknown tag stays in the piece's text, and the search goes on after its "]".
        if (!isBekend(tag)) {
            p = t.indexOf(u'[', q);
            continue;
        }
        voegStukToe(huidige, t.left(p));
        huidige = alsLabel(tag); // the form the speaker relabelling writes: one speaker, one form
        // The text restarts after the tag, so the next positions count from there, and the piece
        // before it is cut from the left of the remainder.
        t = t.mid(q + 1);
        p = t.indexOf(u'[');
    }
    voegStukToe(huidige, t);
}

std::int32_t verdeelTijd(std::int64_t start, std::int64_t eind,
                         const std::vector<std::optional<TWoordTijd>>& woordTijden) {
    const size_t n = tussenTurns.size();
    if (n == 0) return 0;
    const auto metTijd = [&woordTijden](size_t j) { return j < woordTijden.size() && woordTijden[j]; };
    // Where the piece before ends; a time is kept between it and the turn's end.
    std::int64_t c = start;
    const auto binnen = [&c, eind](std::int64_t t) { return std::max(std::min(t, eind), c); };
    for (size_t j = 0; j < n;) {
        if (metTijd(j)) {
            tussenTurns[j].st = c = binnen(woordTijden[j]->st);
            tussenTurns[j].et = c = binnen(woordTijden[j]->et);
            ++j;
            continue;
        }
        size_t tot = j + 1;
        while (tot < n && !metTijd(tot))
            ++tot;
        // A run of pieces without times ends where the next timed piece starts, or at the turn's
        // end when none follows.
        const std::int64_t tijd = tot < n ? binnen(woordTijden[tot]->st) : eind;
        deelNaarLengte(j, tot, c, tijd);
        c = tijd;
        j = tot;
    }
    // The outer bounds are forced even when the word times lie inside the turn.
    tussenTurns.front().st = start;
    tussenTurns.back().et = eind;
    return std::int32_t(n);
}

std::int32_t splitsTurn(const QString& spreker, const QString& tekst, std::int64_t start, std::int64_t eind) {
    splitsOpSprekers(spreker, tekst);
    return verdeelTijd(start, eind);
}
