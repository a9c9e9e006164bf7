/*
 * Aligns two word lists globally: each word's comparison form gets a number, and a
 * Needleman-Wunsch table is filled whose cells keep only which traceback moves reach their best
 * score. vulRegels fills those flags from two score rows, terugspoor walks them back into steps,
 * and NeedlemanWunschWoorden builds the aligned lists and counts differences. The three variables
 * below hold the last result and are cleared only after the memory check passes.
 */
#include "unitNeedlemanWunschCXML.h"

#include "defUitlijning.h"

#include <algorithm>

tekst::TStringList uitgelijndH;
tekst::TStringList uitgelijndT;
std::vector<Stap> uitlijningStappen;

namespace {

// Entered with number 0 in nummerWoorden before any word, so a word whose form equals this token
// shares the gap's number.
const QString gatToken = QStringLiteral("-");

// Which traceback rules hold at a cell, noted while the scores are made: the traceback needs no scores,
// so two rows of them suffice and a cell takes one byte.
enum Regel : std::uint8_t { paarKlopt = 1, omhoogKlopt = 2 };

// `paar(i, j)` scores h[i] against t[j], `gat` a word against a gap.
template <typename Score, typename Paar>
std::vector<std::uint8_t> vulRegels(size_t n, size_t m, const Paar& paar, Score gat) {
    const size_t breed = m + 1;
    std::vector<std::uint8_t> regels((n + 1) * breed);
    std::vector<Score> boven(breed), rij(breed);
    // Row 0 is all gaps: boven[j] = j * gat, for example -6 for j = 3.
    for (size_t j = 1; j <= m; ++j)
        boven[j] = boven[j - 1] + gat;
    for (size_t i = 1; i <= n; ++i) {
        rij[0] = boven[0] + gat;
        for (size_t j = 1; j <= m; ++j) {
            const Score schuin = boven[j - 1] + paar(i - 1, j - 1);
            const Score omhoog = boven[j] + gat;
            // The move from the left is never flagged; the traceback takes it when neither flag
            // holds.
            rij[j] = std::max({schuin, omhoog, rij[j - 1] + gat});
            regels[i * breed + j] =
                std::uint8_t((rij[j] == schuin ? paarKlopt : 0) | (rij[j] == omhoog ? omhoogKlopt : 0));
        }
        std::swap(boven, rij);
    }
    return regels;
}

// From the end backwards: a pairing first, then a recognition word against a gap.
std::vector<Stap> terugspoor(const std::vector<std::uint8_t>& regels, size_t n, size_t m) {
    std::vector<Stap> stappen;
    size_t i = n, j = m;
    while (i > 0 || j > 0) {
        const std::uint8_t r = regels[i * (m + 1) + j];
        if (i > 0 && j > 0 && (r & paarKlopt)) {
            stappen.push_back(Stap::Paar);
            --i, --j;
        } else if (i > 0 && (j == 0 || (r & omhoogKlopt))) {
            stappen.push_back(Stap::GatInT);
            --i;
        } else {
            stappen.push_back(Stap::GatInH);
            --j;
        }
    }
    std::reverse(stappen.begin(), stappen.end());
    return stappen;
}

} // namespace

QString vergelijkVorm(const QString& woord, bool hoofdlettergevoelig) {
    QString v = woord;
    // Only one mark is dropped, so "ja?!" compares as "ja?".
    if (!v.isEmpty() && QStringView(u".,:;?!").contains(v.back())) v.chop(1);
    return hoofdlettergevoelig ? v : tekst::upper(v);
}

Woordnummers nummerWoorden(const QStringList& h, const QStringList& t, bool hoofdlettergevoelig) {
    const auto vorm = [hoofdlettergevoelig](const QString& w) {
        return vergelijkVorm(w, hoofdlettergevoelig);
    };
    QHash<QString, int> vormen{{vorm(gatToken), 0}};
    std::vector<int> nummersH = nummerVormen(h, vormen, vorm);
    return {std::move(nummersH), nummerVormen(t, vormen, vorm)};
}

std::vector<Stap> lijnNummersUit(const Woordnummers& nr) {
    eisUitlijnGeheugen(nr.h.size(), nr.t.size());
    // Equal +2, unequal -1, gap -2: two equal words pair for +2 rather than face two gaps for -4.
    const auto paar = [&nr](size_t i, size_t j) { return std::int32_t(nr.h[i] == nr.t[j] ? 2 : -1); };
    return terugspoor(vulRegels(nr.h.size(), nr.t.size(), paar, std::int32_t(-2)), nr.h.size(), nr.t.size());
}

std::int32_t Max3(std::int32_t a, std::int32_t b, std::int32_t c) {
    return std::max({a, b, c});
}

std::int32_t vergelijkWoorden(const QString& a, const QString& b, bool hoofdlettergevoelig) {
    return QString::compare(vergelijkVorm(a, hoofdlettergevoelig), vergelijkVorm(b, hoofdlettergevoelig));
}

std::int32_t NeedlemanWunschWoorden(const tekst::TStringList& h, const tekst::TStringList& t,
                                    bool hoofdlettergevoelig) {
    eisUitlijnGeheugen(size_t(h.Count()), size_t(t.Count()));
    uitgelijndH.Clear();
    uitgelijndT.Clear();
    uitlijningStappen.clear();
    const Woordnummers nr = nummerWoorden(h.items(), t.items(), hoofdlettergevoelig);
    std::vector<Stap> stappen = lijnNummersUit(nr);

    std::int32_t verschillen = 0;
    int i = 0, j = 0;
    for (const Stap s : stappen) {
        uitgelijndH.Add(s == Stap::GatInH ? gatToken : h[i]);
        uitgelijndT.Add(s == Stap::GatInT ? gatToken : t[j]);
        // A gap facing a word that reads "-" costs nothing.
        const int vanH = s == Stap::GatInH ? 0 : nr.h[size_t(i)],
                  vanT = s == Stap::GatInT ? 0 : nr.t[size_t(j)];
        if (vanH != vanT) ++verschillen;
        if (s != Stap::GatInH) ++i;
        if (s != Stap::GatInT) ++j;
    }
    uitlijningStappen = std::move(stappen);
    return verschillen;
}
