#include "uWoordVerschil.h"

#include "defUitlijning.h"
#include "unitNeedlemanWunschCXML.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

using Paren = std::vector<std::pair<qsizetype, qsizetype>>;

// Myers' diff in linear memory: the common ends pair directly, and what lies between is split where the
// shortest edit paths from both ends meet (as diff-match-patch bisects), each half solved the same way.
class Myers {
public:
    Myers(const std::vector<int>& a, const std::vector<int>& b, Paren& uit) : a_(a), b_(b), uit_(uit) {}

    void los(qsizetype a0, qsizetype a1, qsizetype b0, qsizetype b1) {
        while (a0 < a1 && b0 < b1 && a_[size_t(a0)] == b_[size_t(b0)])
            uit_.push_back({a0++, b0++});
        qsizetype eind = 0;
        while (a1 - eind > a0 && b1 - eind > b0 && a_[size_t(a1 - 1 - eind)] == b_[size_t(b1 - 1 - eind)])
            ++eind;
        a1 -= eind;
        b1 -= eind;
        if (a0 < a1 && b0 < b1) {
            // Both halves are smaller: with the ends unequal, every path takes two edits or more.
            auto [x, y] = midden(a0, a1, b0, b1);
            if ((x == a0 && y == b0) || (x == a1 && y == b1)) x = a1, y = b0; // never so; it would not end
            los(a0, x, b0, y);
            los(x, a1, y, b1);
        }
        for (qsizetype k = 0; k < eind; ++k)
            uit_.push_back({a1 + k, b1 + k});
    }

private:
    // Where the furthest-reaching paths from the start and from the end first overlap.
    std::pair<qsizetype, qsizetype> midden(qsizetype a0, qsizetype a1, qsizetype b0, qsizetype b1) const {
        const qsizetype n = a1 - a0, m = b1 - b0;
        const qsizetype maxD = (n + m + 1) / 2, off = maxD + 1;
        std::vector<qsizetype> voor(size_t(2 * off + 1), -1), terug(size_t(2 * off + 1), -1);
        voor[size_t(off + 1)] = 0;
        terug[size_t(off + 1)] = 0;
        const qsizetype delta = n - m;
        const bool oneven = delta % 2 != 0;
        qsizetype v0 = 0, v1 = 0, t0 = 0, t1 = 0; // diagonals that ran off the grid
        const auto stap = [off](const std::vector<qsizetype>& v, qsizetype k, qsizetype d) {
            const size_t i = size_t(off + k);
            return k == -d || (k != d && v[i - 1] < v[i + 1]) ? v[i + 1] : v[i - 1] + 1;
        };
        for (qsizetype d = 0; d < maxD; ++d) {
            for (qsizetype k = -d + v0; k <= d - v1; k += 2) {
                qsizetype x = stap(voor, k, d), y = x - k;
                while (x < n && y < m && a_[size_t(a0 + x)] == b_[size_t(b0 + y)])
                    ++x, ++y;
                voor[size_t(off + k)] = x;
                if (x > n) {
                    v1 += 2;
                } else if (y > m) {
                    v0 += 2;
                } else if (oneven) {
                    const qsizetype kt = off + delta - k;
                    if (kt >= 0 && kt < qsizetype(terug.size()) && terug[size_t(kt)] != -1 &&
                        x >= n - terug[size_t(kt)])
                        return {a0 + x, b0 + y};
                }
            }
            for (qsizetype k = -d + t0; k <= d - t1; k += 2) {
                qsizetype x = stap(terug, k, d), y = x - k;
                while (x < n && y < m && a_[size_t(a1 - 1 - x)] == b_[size_t(b1 - 1 - y)])
                    ++x, ++y;
                terug[size_t(off + k)] = x;
                if (x > n) {
                    t1 += 2;
                } else if (y > m) {
                    t0 += 2;
                } else if (!oneven) {
                    const qsizetype kv = off + delta - k;
                    if (kv >= 0 && kv < qsizetype(voor.size()) && voor[size_t(kv)] != -1 &&
                        voor[size_t(kv)] >= n - x)
                        return {a0 + voor[size_t(kv)], b0 + voor[size_t(kv)] - (kv - off)};
                }
            }
        }
        return {a1, b0}; // nothing in common: all of a goes, all of b comes
    }

    const std::vector<int>& a_;
    const std::vector<int>& b_;
    Paren& uit_;
};

// --- the fit of one run of changed words

// The score of a path in the high half and how alike its unequal pairs are in the low half, so that
// likeness only decides between equal scores (the likeness of a turn's pairs stays far below 2^32).
constexpr std::int64_t metGelijkenis(std::int32_t score, std::int32_t gelijkenis) {
    return std::int64_t(score) * (std::int64_t(1) << 32) + gelijkenis;
}

constexpr std::int64_t geenScore = std::numeric_limits<std::int64_t>::min() / 4;
constexpr std::int64_t gatScore = metGelijkenis(-2, 0), gelijkScore = metGelijkenis(2, 0);

// How alike two word forms are: the characters they begin with and end with in common.
std::int32_t gelijkenis(QStringView a, QStringView b) {
    const qsizetype kort = std::min(a.size(), b.size());
    qsizetype voor = 0, na = 0;
    while (voor < kort && a[voor] == b[voor])
        ++voor;
    while (na < kort - voor && a[a.size() - 1 - na] == b[b.size() - 1 - na])
        ++na;
    return std::int32_t(voor + na);
}

QString zonderWit(const QString& s) {
    QString uit;
    uit.reserve(s.size());
    for (const QChar c : s)
        if (c.unicode() > 32 && !c.isSpace()) uit += c;
    return uit;
}

// Of the places (ascending) where a join or split could go, the few nearest to where it would stand in
// proportion: a run of words repeated many times ("ha ha ha" as "haha haha") then makes as many
// candidates as words, not one per pair of them.
std::vector<qsizetype> naastBij(const std::vector<qsizetype>& plaatsen, qsizetype verwacht) {
    constexpr qsizetype aantal = 2; // on each side
    const auto midden = std::lower_bound(plaatsen.begin(), plaatsen.end(), verwacht);
    const auto van = midden - std::min<qsizetype>(aantal, midden - plaatsen.begin());
    const auto tot = midden + std::min<qsizetype>(aantal, plaatsen.end() - midden);
    return {van, tot};
}

// Everything the runs need of the two word lists, worked out once.
struct Woorden {
    const QStringList& oud;
    const std::vector<bool>& gat;
    const QStringList& nieuw;
    Woordnummers nr; // equal numbers for equal forms
};

// A join (old words i .. i + k - 1 into new word j) or a split (old word i into new words j .. j + k - 1),
// positions within the run.
struct Kandidaat {
    qsizetype i, j, k;
    Zet zet;
};

class Run {
public:
    Run(const Woorden& w, qsizetype o0, qsizetype o1, qsizetype n0, qsizetype n1)
        : w_(w), o0_(o0), n0_(n0), p_(o1 - o0), q_(n1 - n0) {
        for (qsizetype i = o0; i < o1; ++i)
            vormOud_ << vergelijkVorm(w.oud[i], false);
        for (qsizetype j = n0; j < n1; ++j)
            vormNieuw_ << vergelijkVorm(w.nieuw[j], false);
    }

    // Throws std::length_error when the run is too large to align.
    std::vector<WoordZet> pas() {
        eisUitlijnGeheugen(size_t(p_), size_t(q_));
        zoekKandidaten();
        vul();
        return terug();
    }

    std::vector<WoordZet> opPositie() const {
        std::vector<WoordZet> uit;
        for (qsizetype k = 0; k < std::min(p_, q_); ++k) {
            if (paarScore(k, k) != geenScore) {
                uit.push_back({Zet::Paar});
            } else {
                uit.push_back({Zet::Weg});
                uit.push_back({Zet::Nieuw});
            }
        }
        uit.insert(uit.end(), size_t(std::max<qsizetype>(p_ - q_, 0)), WoordZet{Zet::Weg});
        uit.insert(uit.end(), size_t(std::max<qsizetype>(q_ - p_, 0)), WoordZet{Zet::Nieuw});
        return uit;
    }

private:
    enum Regel : std::uint8_t { paarKlopt = 1, wegKlopt = 2, kandidaatKlopt = 4 };

    bool isGat(qsizetype i) const { return w_.gat[size_t(o0_ + i)]; }
    const QString& oud(qsizetype i) const { return w_.oud[o0_ + i]; }
    const QString& nieuw(qsizetype j) const { return w_.nieuw[n0_ + j]; }

    // A gap word pairs with nothing; an unequal pair scores by how alike its forms are.
    std::int64_t paarScore(qsizetype i, qsizetype j) const {
        const int a = w_.nr.h[size_t(o0_ + i)], b = w_.nr.t[size_t(n0_ + j)];
        if (isGat(i)) return geenScore;
        if (a == b) return gelijkScore;
        return metGelijkenis(-1, gelijkenis(vormOud_[i], vormNieuw_[j]));
    }

    // Joins and splits are looked up by form, so finding them costs a few lookups per word.
    void zoekKandidaten() {
        QHash<QString, std::vector<qsizetype>> nieuwPerVorm, oudPerVorm;
        qsizetype langsteNieuw = 0, langsteOud = 0;
        for (qsizetype j = 0; j < q_; ++j) {
            nieuwPerVorm[vormNieuw_[j]].push_back(j);
            langsteNieuw = std::max(langsteNieuw, nieuw(j).size());
        }
        std::vector<QString> oudZonderWit(static_cast<size_t>(p_));
        for (qsizetype i = 0; i < p_; ++i) {
            if (isGat(i)) continue;
            oudZonderWit[size_t(i)] = zonderWit(oud(i));
            oudPerVorm[vergelijkVorm(oudZonderWit[size_t(i)], false)].push_back(i);
            langsteOud = std::max(langsteOud, oudZonderWit[size_t(i)].size());
        }
        const auto doorloop = [](qsizetype van, qsizetype tot, qsizetype langste, const auto& deel,
                                 const auto& gevonden) {
            QString samen = deel(van);
            for (qsizetype k = 2; van + k <= tot; ++k) {
                const QString volgend = deel(van + k - 1);
                if (samen.isEmpty() || volgend.isEmpty() || samen.size() + volgend.size() > langste) return;
                samen += volgend;
                gevonden(vergelijkVorm(samen, false), k);
            }
        };
        for (qsizetype i = 0; i < p_; ++i)
            doorloop(
                i, p_, langsteNieuw, [&](qsizetype x) { return isGat(x) ? QString() : oud(x); },
                [&](const QString& vorm, qsizetype k) {
                    for (const qsizetype j : naastBij(nieuwPerVorm.value(vorm), i * q_ / p_))
                        kandidaten_.push_back({i, j, k, Zet::Samen});
                });
        for (qsizetype j = 0; j < q_; ++j)
            doorloop(
                j, q_, langsteOud, [&](qsizetype x) { return zonderWit(nieuw(x)); },
                [&](const QString& vorm, qsizetype k) {
                    for (const qsizetype i : naastBij(oudPerVorm.value(vorm), j * p_ / q_))
                        kandidaten_.push_back({i, j, k, Zet::Splits});
                });
        std::sort(kandidaten_.begin(), kandidaten_.end(),
                  [](const Kandidaat& a, const Kandidaat& b) { return a.i != b.i ? a.i > b.i : a.j > b.j; });
    }

    // The best score from each cell (i old and j new words done) to the end, rows from the last: a path
    // found forwards then meets the pairs first where scores tie, as a fit by position would.
    void vul() {
        const size_t breed = size_t(q_ + 1);
        regels_.assign(size_t(p_ + 1) * breed, 0);
        std::vector<std::int64_t> rij(breed), onder(breed);
        // Scores a join needs from rows below the one just before its own.
        std::vector<std::pair<qsizetype, qsizetype>> nodig;
        for (const Kandidaat& c : kandidaten_)
            if (c.zet == Zet::Samen) nodig.push_back({c.i + c.k, c.j + 1});
        std::sort(nodig.begin(), nodig.end(), std::greater<>());
        QHash<qsizetype, std::int64_t> bewaard;
        auto kandidaat = kandidaten_.cbegin();
        auto nodigIn = nodig.cbegin();
        for (qsizetype i = p_; i >= 0; --i) {
            for (qsizetype j = q_; j >= 0; --j) {
                std::int64_t best = i == p_ && j == q_ ? 0 : geenScore;
                std::uint8_t regel = 0;
                const auto neem = [&](std::int64_t score, std::uint8_t r) {
                    if (score > best) {
                        best = score;
                        regel = r;
                    } else if (score == best) {
                        regel |= r;
                    }
                };
                if (j < q_) neem(rij[size_t(j + 1)] + gatScore, 0); // a new word: the rule left over
                if (i < p_) neem(onder[size_t(j)] + gatScore, wegKlopt);
                if (i < p_ && j < q_) {
                    const std::int64_t paar = paarScore(i, j);
                    if (paar != geenScore) neem(onder[size_t(j + 1)] + paar, paarKlopt);
                }
                // Of several joins at one cell ("can not ." and "can not" as "cannot") the best counts.
                std::int64_t beste = geenScore;
                for (; kandidaat != kandidaten_.cend() && kandidaat->i == i && kandidaat->j == j;
                     ++kandidaat) {
                    const std::int64_t score =
                        gelijkScore + (kandidaat->zet == Zet::Splits
                                           ? onder[size_t(j + kandidaat->k)]
                                           : bewaard.value((i + kandidaat->k) * qsizetype(breed) + j + 1));
                    if (score <= beste) continue;
                    beste = score;
                    gekozen_.insert(i * qsizetype(breed) + j, *kandidaat);
                }
                if (beste != geenScore) neem(beste, kandidaatKlopt);
                rij[size_t(j)] = best;
                regels_[size_t(i) * breed + size_t(j)] = regel;
            }
            for (; nodigIn != nodig.cend() && nodigIn->first == i; ++nodigIn)
                bewaard.insert(i * qsizetype(breed) + nodigIn->second, rij[size_t(nodigIn->second)]);
            std::swap(rij, onder);
        }
    }

    // Of the moves that hold, a join or split first, then a pair, a deleted old word, a new word.
    std::vector<WoordZet> terug() const {
        std::vector<WoordZet> uit;
        qsizetype i = 0, j = 0;
        while (i < p_ || j < q_) {
            const std::uint8_t r = regels_[size_t(i) * size_t(q_ + 1) + size_t(j)];
            if (r & kandidaatKlopt) {
                const Kandidaat c = gekozen_.value(i * (q_ + 1) + j);
                uit.push_back({c.zet, c.k});
                i += c.zet == Zet::Samen ? c.k : 1;
                j += c.zet == Zet::Splits ? c.k : 1;
            } else if (r & paarKlopt) {
                uit.push_back({Zet::Paar});
                ++i, ++j;
            } else if (r & wegKlopt) {
                uit.push_back({Zet::Weg});
                ++i;
            } else {
                uit.push_back({Zet::Nieuw});
                ++j;
            }
        }
        return uit;
    }

    const Woorden& w_;
    const qsizetype o0_, n0_, p_, q_;
    QStringList vormOud_, vormNieuw_; // the forms as compared, for the likeness of a pair
    std::vector<Kandidaat> kandidaten_;
    QHash<qsizetype, Kandidaat> gekozen_; // the join or split that holds at a cell
    std::vector<std::uint8_t> regels_;
};

} // namespace

Paren gelijkeDelen(const std::vector<int>& a, const std::vector<int>& b) {
    const int grootste = std::max(a.empty() ? 0 : *std::max_element(a.begin(), a.end()),
                                  b.empty() ? 0 : *std::max_element(b.begin(), b.end()));
    std::vector<std::uint8_t> inA(size_t(grootste) + 1), inB(size_t(grootste) + 1);
    for (const int x : a)
        if (x >= 0) inA[size_t(x)] = 1;
    for (const int x : b)
        if (x >= 0) inB[size_t(x)] = 1;
    // An entry the other side lacks pairs with nothing, so it can be left out of the diff.
    std::vector<int> fa, fb;
    std::vector<qsizetype> ia, ib;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] >= 0 && inB[size_t(a[i])]) fa.push_back(a[i]), ia.push_back(qsizetype(i));
    for (size_t j = 0; j < b.size(); ++j)
        if (b[j] >= 0 && inA[size_t(b[j])]) fb.push_back(b[j]), ib.push_back(qsizetype(j));
    Paren paren;
    Myers(fa, fb, paren).los(0, qsizetype(fa.size()), 0, qsizetype(fb.size()));
    for (auto& [x, y] : paren)
        x = ia[size_t(x)], y = ib[size_t(y)];
    return paren;
}

Woordverschil verschilWoorden(const QStringList& oud, const std::vector<bool>& gat,
                              const QStringList& nieuw) {
    const Woorden w{oud, gat, nieuw, nummerWoorden(oud, nieuw, false)};
    std::vector<int> nummersOud = w.nr.h;
    for (size_t i = 0; i < nummersOud.size(); ++i)
        if (gat[i]) nummersOud[i] = -1;

    Woordverschil uit;
    qsizetype o = 0, n = 0;
    const auto pasTot = [&](qsizetype o1, qsizetype n1) {
        Run run(w, o, o1, n, n1);
        std::vector<WoordZet> zetten;
        try {
            zetten = run.pas();
        } catch (const std::length_error& e) {
            zetten = run.opPositie();
            if (uit.opPositie.isEmpty()) uit.opPositie = QString::fromUtf8(e.what());
        }
        uit.zetten.insert(uit.zetten.end(), zetten.begin(), zetten.end());
    };
    for (const auto& [i, j] : gelijkeDelen(nummersOud, w.nr.t)) {
        if (i > o || j > n) pasTot(i, j);
        uit.zetten.push_back({Zet::Paar});
        o = i + 1;
        n = j + 1;
    }
    if (o < oud.size() || n < nieuw.size()) pasTot(oud.size(), nieuw.size());
    return uit;
}
