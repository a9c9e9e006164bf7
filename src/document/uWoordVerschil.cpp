#include "uWoordVerschil.h"

#include "defUitlijning.h"
#include "unitNeedlemanWunschCXML.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdlib>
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

// --- the fit of a stretch of words between two equal pairs that stay

// A path's worth: first the words it pairs as equal, alone or written together (a join or split), so
// that a stretch keeps at least as many as a longest common subsequence of its equal words; then its
// score (+2 an equal pair, a join or a split, -1 an unequal pair, -2 a word without partner); then how
// alike its unequal pairs are; then how near its equal pairs stay to the places they hold from the start
// of the stretch (of copies that fit alike, the one in its place). Two numbers hold the four, the second
// of each pair 32 bits below the first, so that comparing them weighs the four in turn: no sum of a part
// over a stretch that fits in the memory of one alignment comes near 2^31.
struct Score {
    std::int64_t hoog = 0, laag = 0;
    friend bool operator==(Score a, Score b) { return a.hoog == b.hoog && a.laag == b.laag; }
    friend bool operator<(Score a, Score b) {
        return a.hoog < b.hoog || (a.hoog == b.hoog && a.laag < b.laag);
    }
    friend Score operator+(Score a, Score b) { return {a.hoog + b.hoog, a.laag + b.laag}; }
};

constexpr Score score(std::int64_t gelijk, std::int64_t punten, std::int64_t gelijkenis,
                      std::int64_t afstand) {
    return {gelijk * (std::int64_t(1) << 32) + punten, gelijkenis * (std::int64_t(1) << 32) + afstand};
}

constexpr Score geenScore{std::numeric_limits<std::int64_t>::min() / 4, 0};
constexpr Score gatScore = score(0, -2, 0, 0), samenScore = score(1, 2, 0, 0);

// The better of two, the first where they are alike.
Score beste(Score a, Score b) {
    return a < b ? b : a;
}

// How alike two word forms are: the characters they begin and end with in common.
std::int32_t gelijkenis(QStringView a, QStringView b) {
    const qsizetype kort = std::min(a.size(), b.size());
    qsizetype voor = 0, na = 0;
    while (voor < kort && a[voor] == b[voor])
        ++voor;
    while (na < kort - voor && a[a.size() - 1 - na] == b[b.size() - 1 - na])
        ++na;
    return std::int32_t(voor + na);
}

// What joins and splits compare of a word: the word without white space, hyphens and apostrophes, so that
// "e mail", "e-mail", "it s", "it's" and "b c" with a non-breaking space read as the same letters.
QString samenVorm(const QString& s) {
    QString uit;
    uit.reserve(s.size());
    for (const QChar c : s)
        if (c.unicode() > 32 && !c.isSpace() && c != u'-' && c != u'\'' && c != u'\u2019') uit += c;
    return uit;
}

// Of the places (ascending) where a join or split could go, the few nearest to where it would stand: a
// run of words repeated many times ("ha ha ha" as "haha haha") then makes as many candidates as words,
// not one per pair of them.
std::vector<qsizetype> naastBij(const std::vector<qsizetype>& plaatsen, qsizetype verwacht) {
    constexpr qsizetype aantal = 2; // on each side
    const auto midden = std::lower_bound(plaatsen.begin(), plaatsen.end(), verwacht);
    const auto van = midden - std::min<qsizetype>(aantal, midden - plaatsen.begin());
    const auto tot = midden + std::min<qsizetype>(aantal, plaatsen.end() - midden);
    return {van, tot};
}

// Pair k of the diff's pairs of `nOud` old and `nNieuw` new words; pair -1 stands before the first words
// and pair paren.size() after the last.
std::pair<qsizetype, qsizetype> paarOf(const Paren& paren, qsizetype k, qsizetype nOud, qsizetype nNieuw) {
    if (k < 0) return {-1, -1};
    return k == qsizetype(paren.size()) ? std::pair{nOud, nNieuw} : paren[size_t(k)];
}

// Everything the fits need of the two word lists, worked out once.
struct Woorden {
    const QStringList& oud;
    const std::vector<bool>& gat;
    const QStringList& nieuw;
    Woordnummers nr;             // equal numbers for equal forms
    std::vector<int> nrOud;      // nr.h with -1 for a gap word, which equals nothing
    std::vector<qsizetype> meer; // per form: how many more times the old words hold it than the new
};

// A join (old words i .. i + k - 1 into new word j) or a split (old word i into new words j .. j + k - 1),
// positions within the stretch.
struct Kandidaat {
    qsizetype i, j, k;
    Zet zet;
};

// The fit of the old words o0 .. o1 - 1 with the new words n0 .. n1 - 1, which lie between two pairs
// that stay (or the ends) and hold g equal pairs of a longest common subsequence. A path that keeps them
// all has every cell on the diagonals between g - q and p - g; one that gives a few up for joins and
// splits strays as many diagonals further. Only those cells are worked out, so a long
// stretch with few edits costs in proportion to its edits.
class Passing {
public:
    // `paren` the equal pairs of a longest common subsequence, those from `eerste` to `laatste` lying in
    // the stretch.
    Passing(const Woorden& w, qsizetype o0, qsizetype o1, qsizetype n0, qsizetype n1, const Paren& paren,
            qsizetype eerste, qsizetype laatste)
        : w_(w), o0_(o0), n0_(n0), p_(o1 - o0), q_(n1 - n0), laag_(laatste - eerste - q_ - ruimte),
          hoog_(p_ - (laatste - eerste) + ruimte) {
        volgPaden(paren, eerste, laatste);
    }

    // Throws std::length_error when the stretch is too large to align.
    std::vector<WoordZet> pas() {
        eisUitlijnGeheugen(size_t(p_), size_t(std::min(q_, hoog_ - laag_)));
        for (qsizetype i = 0; i < p_; ++i)
            vormOud_ << vergelijkVorm(oud(i), false);
        for (qsizetype j = 0; j < q_; ++j) {
            vormNieuw_ << vergelijkVorm(nieuw(j), false);
            nieuwVeranderd_.push_back(w_.meer[size_t(w_.nr.t[size_t(n0_ + j)])] < 0);
        }
        zoekKandidaten();
        vul();
        return terug();
    }

    std::vector<WoordZet> opPositie() const {
        std::vector<WoordZet> uit;
        for (qsizetype k = 0; k < std::min(p_, q_); ++k) {
            if (!isGat(k)) {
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
    static constexpr qsizetype ruimte = 16; // diagonals beyond those of the equal words kept

    bool isGat(qsizetype i) const { return w_.gat[size_t(o0_ + i)]; }
    const QString& oud(qsizetype i) const { return w_.oud[o0_ + i]; }
    const QString& nieuw(qsizetype j) const { return w_.nieuw[n0_ + j]; }

    // The columns of row i that lie on the diagonals worked out.
    qsizetype van(qsizetype i) const { return std::max<qsizetype>(0, i - hoog_); }
    qsizetype tot(qsizetype i) const { return std::min(q_, i - laag_); }
    bool binnen(qsizetype i, qsizetype j) const { return j >= van(i) && j <= tot(i); }
    size_t cel(qsizetype i, qsizetype j) const { return rijBegin_[size_t(i)] + size_t(j - van(i)); }

    // A gap word pairs with nothing; an unequal pair scores by how alike its forms are. A word the
    // other list holds at least as often was moved, not changed: it pairs only with its equal, so that
    // it takes no other word's time nor gives its own away. `a` is old word i's form, `aVeranderd`
    // whether it may pair with an unequal word.
    Score paarScore(qsizetype i, qsizetype j, int a, bool aVeranderd) const {
        if (a == w_.nr.t[size_t(n0_ + j)]) return score(1, 2, 0, -std::abs(i - j));
        if (!aVeranderd || !nieuwVeranderd_[size_t(j)]) return geenScore;
        return score(0, -1, gelijkenis(vormOud_[i], vormNieuw_[j]), 0);
    }

    // Where each word would stand on the other side: at its equal pair, or in proportion within the run
    // of changed words it lies in.
    void volgPaden(const Paren& paren, qsizetype eerste, qsizetype laatste) {
        naarNieuw_.resize(size_t(p_));
        naarOud_.resize(size_t(q_));
        std::pair<qsizetype, qsizetype> a{-1, -1};
        for (qsizetype k = eerste; k <= laatste; ++k) {
            const auto [o, n] = k < laatste ? paren[size_t(k)] : std::pair{o0_ + p_, n0_ + q_};
            const std::pair b{o - o0_, n - n0_};
            const qsizetype oud = b.first - a.first - 1, nieuw = b.second - a.second - 1;
            for (qsizetype x = 0; x < oud; ++x)
                naarNieuw_[size_t(a.first + 1 + x)] = a.second + 1 + x * nieuw / oud;
            for (qsizetype y = 0; y < nieuw; ++y)
                naarOud_[size_t(a.second + 1 + y)] = a.first + 1 + y * oud / nieuw;
            if (k < laatste) {
                naarNieuw_[size_t(b.first)] = b.second;
                naarOud_[size_t(b.second)] = b.first;
            }
            a = b;
        }
    }

    // Joins and splits are looked up by form, so finding them costs a few lookups per word.
    void zoekKandidaten() {
        QHash<QString, std::vector<qsizetype>> nieuwPerVorm, oudPerVorm;
        std::vector<QString> samenOud, samenNieuw;
        samenOud.resize(size_t(p_));
        samenNieuw.resize(size_t(q_));
        qsizetype langsteNieuw = 0, langsteOud = 0;
        for (qsizetype j = 0; j < q_; ++j) {
            samenNieuw[size_t(j)] = samenVorm(nieuw(j));
            nieuwPerVorm[vergelijkVorm(samenNieuw[size_t(j)], false)].push_back(j);
            langsteNieuw = std::max(langsteNieuw, samenNieuw[size_t(j)].size());
        }
        for (qsizetype i = 0; i < p_; ++i) {
            if (isGat(i)) continue;
            samenOud[size_t(i)] = samenVorm(oud(i));
            oudPerVorm[vergelijkVorm(samenOud[size_t(i)], false)].push_back(i);
            langsteOud = std::max(langsteOud, samenOud[size_t(i)].size());
        }
        const auto doorloop = [](qsizetype van, qsizetype tot, qsizetype langste, const auto& deel,
                                 const auto& gevonden) {
            QString samen = deel(van);
            for (qsizetype k = 2; van + k <= tot; ++k) {
                const QString& volgend = deel(van + k - 1);
                if (samen.isEmpty() || volgend.isEmpty() || samen.size() + volgend.size() > langste) return;
                samen += volgend;
                gevonden(vergelijkVorm(samen, false), k);
            }
        };
        const auto voegToe = [this](qsizetype i, qsizetype j, qsizetype k, Zet zet) {
            if (binnen(i, j)) kandidaten_.push_back({i, j, k, zet});
        };
        for (qsizetype i = 0; i < p_; ++i)
            doorloop(
                i, p_, langsteNieuw, [&](qsizetype x) -> const QString& { return samenOud[size_t(x)]; },
                [&](const QString& vorm, qsizetype k) {
                    for (const qsizetype j : naastBij(nieuwPerVorm.value(vorm), naarNieuw_[size_t(i)]))
                        voegToe(i, j, k, Zet::Samen);
                });
        for (qsizetype j = 0; j < q_; ++j)
            doorloop(
                j, q_, langsteOud, [&](qsizetype x) -> const QString& { return samenNieuw[size_t(x)]; },
                [&](const QString& vorm, qsizetype k) {
                    for (const qsizetype i : naastBij(oudPerVorm.value(vorm), naarOud_[size_t(j)]))
                        voegToe(i, j, k, Zet::Splits);
                });
        std::sort(kandidaten_.begin(), kandidaten_.end(),
                  [](const Kandidaat& a, const Kandidaat& b) { return a.i != b.i ? a.i > b.i : a.j > b.j; });
    }

    // The best score from each cell (i old and j new words done) to the end, rows from the last: a path
    // found forwards then meets the pairs first where scores tie, as a fit by position would.
    void vul() {
        rijBegin_.assign(size_t(p_ + 2), 0);
        for (qsizetype i = 0; i <= p_; ++i)
            rijBegin_[size_t(i + 1)] = rijBegin_[size_t(i)] + size_t(tot(i) - van(i) + 1);
        regels_.assign(rijBegin_.back(), 0);
        // Each row beside the cells worked out reads as no path: the cells just outside them hold that.
        std::vector<Score> rij(size_t(q_ + 2), geenScore), onder(size_t(q_ + 2), geenScore);
        // Scores a join needs from rows below the one just before its own.
        std::vector<std::pair<qsizetype, qsizetype>> nodig;
        for (const Kandidaat& c : kandidaten_)
            if (c.zet == Zet::Samen) nodig.push_back({c.i + c.k, c.j + 1});
        std::sort(nodig.begin(), nodig.end(), std::greater<>());
        QHash<qsizetype, Score> bewaard;
        const qsizetype breed = q_ + 1;
        auto kandidaat = kandidaten_.cbegin();
        auto nodigIn = nodig.cbegin();
        for (qsizetype i = p_; i >= 0; --i) {
            const qsizetype eerste = van(i), laatste = tot(i);
            rij[size_t(laatste + 1)] = geenScore;
            if (eerste > 0) rij[size_t(eerste - 1)] = geenScore;
            std::uint8_t* regelsVanRij = regels_.data() + rijBegin_[size_t(i)] - eerste;
            const int a = i < p_ ? w_.nrOud[size_t(o0_ + i)] : -1;
            const bool aVeranderd = a >= 0 && w_.meer[size_t(a)] > 0;
            for (qsizetype j = laatste; j >= eerste; --j) {
                // The moves from here, each to the best path after it.
                const Score nieuwWoord = j < q_ ? rij[size_t(j + 1)] + gatScore : geenScore;
                const Score weg = i < p_ ? onder[size_t(j)] + gatScore : geenScore;
                Score paar = geenScore;
                if (a >= 0 && j < q_) {
                    const Score zelf = paarScore(i, j, a, aVeranderd);
                    if (zelf != geenScore) paar = onder[size_t(j + 1)] + zelf;
                }
                // Of several joins at one cell ("can not ." and "can not" as "cannot") the best counts.
                Score kandidaatScore = geenScore;
                for (; kandidaat != kandidaten_.cend() && kandidaat->i == i && kandidaat->j == j;
                     ++kandidaat) {
                    const Score na =
                        kandidaat->zet == Zet::Splits
                            ? (binnen(i + 1, j + kandidaat->k) ? onder[size_t(j + kandidaat->k)] : geenScore)
                            : bewaard.value((i + kandidaat->k) * breed + j + 1, geenScore);
                    if (na == geenScore || !(kandidaatScore < samenScore + na)) continue;
                    kandidaatScore = samenScore + na;
                    gekozen_.insert(i * breed + j, *kandidaat);
                }
                const Score best = beste(
                    beste(beste(i == p_ && j == q_ ? Score{} : geenScore, nieuwWoord), beste(weg, paar)),
                    kandidaatScore);
                // A new word is the move left over where none of these holds.
                regelsVanRij[j] = std::uint8_t((paar == best ? paarKlopt : 0) | (weg == best ? wegKlopt : 0) |
                                               (kandidaatScore == best ? kandidaatKlopt : 0));
                rij[size_t(j)] = best;
            }
            for (; nodigIn != nodig.cend() && nodigIn->first == i; ++nodigIn)
                if (binnen(i, nodigIn->second))
                    bewaard.insert(i * breed + nodigIn->second, rij[size_t(nodigIn->second)]);
            std::swap(rij, onder);
        }
    }

    // Of the moves that hold, a join or split first, then a pair, a deleted old word, a new word.
    std::vector<WoordZet> terug() const {
        std::vector<WoordZet> uit;
        qsizetype i = 0, j = 0;
        while (i < p_ || j < q_) {
            const std::uint8_t r = regels_[cel(i, j)];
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
    const qsizetype laag_, hoog_;                // the diagonals (i - j) worked out
    QStringList vormOud_, vormNieuw_;            // the forms as compared, for the likeness of a pair
    std::vector<qsizetype> naarNieuw_, naarOud_; // where each word would stand on the other side
    std::vector<bool> nieuwVeranderd_;           // which new words may pair with an unequal word
    std::vector<Kandidaat> kandidaten_;
    QHash<qsizetype, Kandidaat> gekozen_; // the join or split that holds at a cell
    std::vector<size_t> rijBegin_;        // where each row's cells begin in regels_
    std::vector<std::uint8_t> regels_;
};

// --- which stretches are fitted

// A stretch of the lists one fit decides: what lies between the equal pairs `voor` and `na` (indexes
// into the diff's pairs; -1 and their number stand for the ends).
struct Stuk {
    qsizetype voor, na;
};

// Each run of changed words with the equal pairs around it that a person might have left in another
// place: a longest common subsequence pairs a repeated word with whichever copy it meets first, and only
// a fit of the whole stretch can tell which copy the user kept and where a join or split fits. A stretch
// takes in the few pairs next to its runs, and any pair beyond whose form it holds (so along a run of one
// repeated word as far as that goes), and the runs it meets; stretches that meet are one.
std::vector<Stuk> stukken(const Paren& paren, const std::vector<int>& a, const std::vector<int>& b) {
    constexpr qsizetype marge = 8; // pairs taken in beside each run whatever their form
    const qsizetype m = qsizetype(paren.size());
    const auto oud = [&](qsizetype k) {
        return paarOf(paren, k, qsizetype(a.size()), qsizetype(b.size())).first;
    };
    const auto nieuw = [&](qsizetype k) {
        return paarOf(paren, k, qsizetype(a.size()), qsizetype(b.size())).second;
    };
    // Run r lies between the pairs r - 1 and r.
    const auto leeg = [&](qsizetype r) { return oud(r - 1) + 1 == oud(r) && nieuw(r - 1) + 1 == nieuw(r); };
    struct Groei {
        Stuk stuk;
        qsizetype boven, onder; // its first and last run
        QSet<int> vormen;       // the forms its runs hold
    };
    const auto neemRun = [&](Groei& g, qsizetype r) {
        for (qsizetype x = oud(r - 1) + 1; x < oud(r); ++x)
            if (a[size_t(x)] >= 0) g.vormen.insert(a[size_t(x)]);
        for (qsizetype y = nieuw(r - 1) + 1; y < nieuw(r); ++y)
            g.vormen.insert(b[size_t(y)]);
        g.boven = std::min(g.boven, r);
        g.onder = std::max(g.onder, r);
    };
    std::vector<Groei> uit;
    for (qsizetype r = 0; r <= m; ++r) {
        if (leeg(r)) continue;
        Groei g{{r - 1, r}, r, r, {}};
        neemRun(g, r);
        Stuk& s = g.stuk;
        const auto neemt = [&g, &a, &oud](qsizetype k) { return g.vormen.contains(a[size_t(oud(k))]); };
        for (bool gegroeid = true; gegroeid;) {
            gegroeid = false;
            for (; s.voor >= 0 && (s.voor >= g.boven - marge || neemt(s.voor)); gegroeid = true)
                if (!leeg(s.voor--)) neemRun(g, s.voor + 1);
            if (!uit.empty() && s.voor < uit.back().stuk.na) {
                Groei& vorige = uit.back();
                if (vorige.vormen.size() > g.vormen.size()) std::swap(vorige.vormen, g.vormen);
                g.vormen.unite(vorige.vormen);
                g.stuk.voor = std::min(s.voor, vorige.stuk.voor);
                g.boven = vorige.boven;
                uit.pop_back();
                gegroeid = true;
            }
            for (; s.na < m && (s.na < g.onder + marge || neemt(s.na)); gegroeid = true)
                if (!leeg(++s.na)) neemRun(g, s.na);
        }
        r = s.na;
        uit.push_back(std::move(g));
    }
    std::vector<Stuk> stukken;
    for (const Groei& g : uit)
        stukken.push_back(g.stuk);
    return stukken;
}

// Fits one stretch. One too large for the memory of one alignment keeps its equal pairs, and each run of
// changed words between them is fitted alone; a run too large itself is fitted by position, and
// opPositie says why.
void pasStuk(const Woorden& w, const Paren& paren, Stuk s, Woordverschil& uit) {
    const auto paar = [&](qsizetype k) { return paarOf(paren, k, w.oud.size(), w.nieuw.size()); };
    const auto [o0, n0] = paar(s.voor);
    const auto [o1, n1] = paar(s.na);
    Passing passing(w, o0 + 1, o1, n0 + 1, n1, paren, s.voor + 1, s.na);
    std::vector<WoordZet> zetten;
    try {
        zetten = passing.pas();
    } catch (const std::length_error& e) {
        if (s.na - s.voor > 1) {
            for (qsizetype k = s.voor; k < s.na; ++k) {
                if (k > s.voor) uit.zetten.push_back({Zet::Paar});
                if (paar(k + 1) != std::pair{paar(k).first + 1, paar(k).second + 1})
                    pasStuk(w, paren, {k, k + 1}, uit);
            }
            return;
        }
        zetten = passing.opPositie();
        if (uit.opPositie.isEmpty()) uit.opPositie = QString::fromUtf8(e.what());
    }
    uit.zetten.insert(uit.zetten.end(), zetten.begin(), zetten.end());
}

} // namespace

Paren gelijkeDelen(const std::vector<int>& a, const std::vector<int>& b) {
    // The common ends pair first, on the whole lists: leaving out first what one side lacks could pair
    // a word at an end with a copy of it across the word left out.
    qsizetype begin = 0, eindA = qsizetype(a.size()), eindB = qsizetype(b.size());
    while (begin < eindA && begin < eindB && a[size_t(begin)] >= 0 && a[size_t(begin)] == b[size_t(begin)])
        ++begin;
    while (eindA > begin && eindB > begin && a[size_t(eindA - 1)] >= 0 &&
           a[size_t(eindA - 1)] == b[size_t(eindB - 1)])
        --eindA, --eindB;
    Paren paren;
    for (qsizetype k = 0; k < begin; ++k)
        paren.push_back({k, k});
    int grootste = 0;
    for (qsizetype i = begin; i < eindA; ++i)
        grootste = std::max(grootste, a[size_t(i)]);
    for (qsizetype j = begin; j < eindB; ++j)
        grootste = std::max(grootste, b[size_t(j)]);
    std::vector<std::uint8_t> inA(size_t(grootste) + 1), inB(size_t(grootste) + 1);
    for (qsizetype i = begin; i < eindA; ++i)
        if (a[size_t(i)] >= 0) inA[size_t(a[size_t(i)])] = 1;
    for (qsizetype j = begin; j < eindB; ++j)
        if (b[size_t(j)] >= 0) inB[size_t(b[size_t(j)])] = 1;
    // Between the ends, an entry the other side lacks pairs with nothing, so it can be left out.
    std::vector<int> fa, fb;
    std::vector<qsizetype> ia, ib;
    for (qsizetype i = begin; i < eindA; ++i)
        if (a[size_t(i)] >= 0 && inB[size_t(a[size_t(i)])]) fa.push_back(a[size_t(i)]), ia.push_back(i);
    for (qsizetype j = begin; j < eindB; ++j)
        if (b[size_t(j)] >= 0 && inA[size_t(b[size_t(j)])]) fb.push_back(b[size_t(j)]), ib.push_back(j);
    const size_t midden = paren.size();
    Myers(fa, fb, paren).los(0, qsizetype(fa.size()), 0, qsizetype(fb.size()));
    for (size_t k = midden; k < paren.size(); ++k)
        paren[k] = {ia[size_t(paren[k].first)], ib[size_t(paren[k].second)]};
    for (qsizetype k = 0; eindA + k < qsizetype(a.size()); ++k)
        paren.push_back({eindA + k, eindB + k});
    return paren;
}

Woordverschil verschilWoorden(const QStringList& oud, const std::vector<bool>& gat,
                              const QStringList& nieuw) {
    Woorden w{oud, gat, nieuw, nummerWoorden(oud, nieuw, false), {}, {}};
    w.nrOud = w.nr.h;
    for (size_t i = 0; i < w.nrOud.size(); ++i)
        if (gat[i]) w.nrOud[i] = -1;
    w.meer.resize(size_t(oud.size() + nieuw.size()) + 1);
    for (const int a : w.nrOud)
        if (a >= 0) ++w.meer[size_t(a)];
    for (const int b : w.nr.t)
        --w.meer[size_t(b)];
    const Paren paren = gelijkeDelen(w.nrOud, w.nr.t);
    Woordverschil uit;
    qsizetype k = 0; // the next equal pair
    for (const Stuk& s : stukken(paren, w.nrOud, w.nr.t)) {
        for (; k <= s.voor; ++k)
            uit.zetten.push_back({Zet::Paar});
        pasStuk(w, paren, s, uit);
        k = s.na;
    }
    for (; k < qsizetype(paren.size()); ++k)
        uit.zetten.push_back({Zet::Paar});
    return uit;
}
