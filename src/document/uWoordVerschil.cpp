#include "uWoordVerschil.h"

#include "defUitlijning.h"
#include "unitNeedlemanWunschCXML.h"

#include <QHash>

#include <algorithm>
#include <compare>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using Paren = std::vector<std::pair<qsizetype, qsizetype>>;

// Myers' diff in linear memory: the common ends pair directly, and what lies between is split where the
// shortest edit paths from both ends meet (as diff-match-patch bisects), each half solved the same way.
// Finding where they meet costs the square of the edits between, so a piece with more than twice
// `zwaar` edits is split where the path from either end that got furthest after `zwaar` edits ends, as
// git's diff does: the cost then grows with the words, not their square, where corrections are dense,
// and the fit of each stretch takes in what lies near that path.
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
            if (d >= zwaar) return verst(a0, b0, n, m, voor, terug, d, off);
        }
        return {a1, b0}; // nothing in common: all of a goes, all of b comes
    }

    static constexpr qsizetype zwaar = 256;

    // Of the ends of the paths of d edits from the start (`voor`) and from the end (`terug`) that lie
    // within the piece, the one that got furthest.
    static std::pair<qsizetype, qsizetype> verst(qsizetype a0, qsizetype b0, qsizetype n, qsizetype m,
                                                 const std::vector<qsizetype>& voor,
                                                 const std::vector<qsizetype>& terug, qsizetype d,
                                                 qsizetype off) {
        qsizetype beste = -1;
        std::pair<qsizetype, qsizetype> uit{a0, b0};
        for (qsizetype k = -d; k <= d; k += 2) {
            for (const bool vooruit : {true, false}) {
                const qsizetype x = (vooruit ? voor : terug)[size_t(off + k)], y = x - k;
                if (x < 0 || x > n || y < 0 || y > m || x + y <= beste) continue;
                beste = x + y;
                uit = vooruit ? std::pair{a0 + x, b0 + y} : std::pair{a0 + n - x, b0 + m - y};
            }
        }
        return uit;
    }

    const std::vector<int>& a_;
    const std::vector<int>& b_;
    Paren& uit_;
};

// How far, in words, a fit looks beyond the longest common subsequence. Equally long pairings differ where
// a word has a copy near it (a repeated word, a repetition loop of a short phrase) or where a join or split
// beside a run of changes takes in a word the subsequence paired. 8 reaches loops of phrases of up to 8
// words and joins or splits of as many words; a fit's cost grows in proportion to it. It is how many equal
// pairs a fit takes in on each side of a run of changes, how near a copy must lie to make a pair one that
// could as well pair with the copy, and how many cells a fit works out on each side of the subsequence.
constexpr qsizetype reikwijdte = 8;

// Pair k of the diff's pairs of `nOud` old and `nNieuw` new words; pair -1 stands before the first words
// and pair paren.size() after the last.
std::pair<qsizetype, qsizetype> paarOf(const Paren& paren, qsizetype k, qsizetype nOud, qsizetype nNieuw) {
    if (k < 0) return {-1, -1};
    return k == qsizetype(paren.size()) ? std::pair{nOud, nNieuw} : paren[size_t(k)];
}

// Whether an equal pair's word has another copy on either side no further than a fit looks, so that it
// could as well pair with that copy.
bool dubbelzinnig(const std::vector<int>& a, const std::vector<int>& b,
                  std::pair<qsizetype, qsizetype> paar) {
    const auto [i, j] = paar;
    const qsizetype nA = qsizetype(a.size()), nB = qsizetype(b.size());
    const int vorm = a[size_t(i)];
    for (qsizetype d = 1; d <= reikwijdte; ++d)
        if ((j + d < nB && b[size_t(j + d)] == vorm) || (j - d >= 0 && b[size_t(j - d)] == vorm) ||
            (i + d < nA && a[size_t(i + d)] == vorm) || (i - d >= 0 && a[size_t(i - d)] == vorm))
            return true;
    return false;
}

// --- which stretches are fitted

// A stretch of the lists one fit decides: what lies between the equal pairs `voor` and `na` (indexes
// into the diff's pairs; -1 and their number stand for the ends).
struct Stuk {
    qsizetype voor, na;
};

// A longest common subsequence pairs a repeated word with whichever copy it meets first, so each run of
// changed words is fitted together with the equal pairs around it. Two runs are fitted as one where those
// pairs meet, and where every pair between them could as well pair with another copy of its word: along a
// repetition loop, where the copies stand between two edits is one choice, and fitted apart the edits
// could each choose another.
std::vector<Stuk> stukken(const Paren& paren, const std::vector<int>& a, const std::vector<int>& b) {
    const qsizetype m = qsizetype(paren.size());
    const auto paar = [&](qsizetype k) { return paarOf(paren, k, qsizetype(a.size()), qsizetype(b.size())); };
    // Run r lies between the pairs r - 1 and r.
    const auto heeftWoorden = [&](qsizetype r) {
        return paar(r - 1).first + 1 != paar(r).first || paar(r - 1).second + 1 != paar(r).second;
    };
    const auto samen = [&](qsizetype vorige, qsizetype r) {
        if (r - vorige <= 2 * reikwijdte) return true;
        for (qsizetype k = vorige; k < r; ++k)
            if (!dubbelzinnig(a, b, paren[size_t(k)])) return false;
        return true;
    };
    const auto stuk = [m](qsizetype eerste, qsizetype laatste) {
        return Stuk{std::max<qsizetype>(eerste - 1 - reikwijdte, -1), std::min(laatste + reikwijdte, m)};
    };
    std::vector<Stuk> uit;
    qsizetype eerste = -1, laatste = -1; // the first and last run of the stretch being gathered
    for (qsizetype r = 0; r <= m; ++r) {
        if (!heeftWoorden(r)) continue;
        if (eerste >= 0 && !samen(laatste, r)) {
            uit.push_back(stuk(eerste, laatste));
            eerste = -1;
        }
        if (eerste < 0) eerste = r;
        laatste = r;
    }
    if (eerste >= 0) uit.push_back(stuk(eerste, laatste));
    return uit;
}

// --- the fit of a stretch

// A pairing's worth, its parts weighed in this order: the words it pairs as equal, alone or written
// together (a join or a split counts as one), so that a fit keeps at least as many as a longest common
// subsequence; its score (+2 an equal pair, a join or a split, -1 an unequal pair, -2 a word without
// partner); how alike its unequal pairs are; and how near its equal pairs stay to the diagonal of the
// nearer end of the stretch, where the words stand in place (of copies that fit alike, the one in its
// place).
struct Score {
    std::int32_t gelijk = 0, punten = 0, gelijkenis = 0;
    std::int64_t afstand = 0; // minus the distances, summed over a stretch of any length
    auto operator<=>(const Score&) const = default;
    bool bestaat() const { return gelijk >= 0; } // false for geenScore only
};

constexpr Score geenScore{-1}; // no path: below every path, and nothing is added to it
constexpr Score losScore{0, -2}, samenScore{1, 2};

// A move worth `zet` to the best path `na` after it.
Score verder(const Score& na, const Score& zet) {
    if (!na.bestaat() || !zet.bestaat()) return geenScore;
    return {na.gelijk + zet.gelijk, na.punten + zet.punten, na.gelijkenis + zet.gelijkenis,
            na.afstand + zet.afstand};
}

bool isLeesteken(char16_t c) {
    return std::u16string_view(u".,:;?!").find(c) != std::u16string_view::npos;
}

// What joins, splits and likeness compare of each of some words: the word without white space, hyphens
// and apostrophes, so that "e mail", "e-mail", "it s", "it's" and "b c" with a non-breaking space read
// alike, ASCII letters in upper case. All words' letters lie in one buffer.
class Letters {
public:
    template <typename Woord> Letters(qsizetype n, const Woord& woord) {
        begin_.reserve(size_t(n) + 1);
        begin_.push_back(0);
        for (qsizetype k = 0; k < n; ++k) {
            for (const QChar c : woord(k)) {
                const char16_t u = c.unicode();
                if (u > 32 && !c.isSpace() && u != u'-' && u != u'\'' && u != u'\u2019')
                    tekens_.push_back(u >= u'a' && u <= u'z' ? char16_t(u - 32) : u);
            }
            begin_.push_back(tekens_.size());
            const bool leesteken = begin_.back() > begin_[size_t(k)] && isLeesteken(tekens_.back());
            vormEind_.push_back(begin_.back() - (leesteken ? 1 : 0));
        }
    }
    std::u16string_view operator[](qsizetype k) const { return deel(k, begin_[size_t(k) + 1]); }
    // As a word is compared: one punctuation mark at its end left out.
    std::u16string_view vorm(qsizetype k) const { return deel(k, vormEind_[size_t(k)]); }

private:
    std::u16string_view deel(qsizetype k, size_t eind) const {
        return std::u16string_view(tekens_).substr(begin_[size_t(k)], eind - begin_[size_t(k)]);
    }

    std::u16string tekens_;
    std::vector<size_t> begin_, vormEind_;
};

// How alike two word forms are: the characters they begin and end with in common. A punctuation mark
// alone is less like a word than any word is.
std::int32_t gelijkenis(std::u16string_view a, std::u16string_view b) {
    if (a.empty() != b.empty()) return -1;
    const size_t kort = std::min(a.size(), b.size());
    size_t voor = 0, na = 0;
    while (voor < kort && a[voor] == b[voor])
        ++voor;
    while (na < kort - voor && a[a.size() - 1 - na] == b[b.size() - 1 - na])
        ++na;
    return std::int32_t(voor + na);
}

// How many words, written together from the first on, read as `doel` (one punctuation mark at the end of
// either left out, as words are compared): the fewest past the first, which alone pairs as a word of its
// own; 0 where none do. Compared letter by letter, so a long join costs its length. `deel(k)` gives the
// letters of word k, or nothing where the words stop; a word without letters stops them too.
template <typename Deel> qsizetype samenGelezen(std::u16string_view doel, const Deel& deel) {
    const size_t lengte = doel.size() - (!doel.empty() && isLeesteken(doel.back()) ? 1 : 0);
    size_t gelezen = 0;
    for (qsizetype k = 1;; ++k) {
        const std::optional<std::u16string_view> woord = deel(k - 1);
        if (!woord || woord->empty()) return 0;
        for (size_t x = 0; x < woord->size(); ++x) {
            const char16_t c = (*woord)[x];
            if (gelezen == lengte) // only a punctuation mark may end what reads as `doel`
                return k > 1 && x + 1 == woord->size() && isLeesteken(c) ? k : 0;
            if (c != doel[gelezen++]) return 0;
        }
        if (gelezen == lengte && k > 1 && !isLeesteken(woord->back())) return k;
    }
}

// Everything the fits need of the two word lists, worked out once.
struct Woorden {
    const QStringList& oud;
    const std::vector<bool>& gat;
    const QStringList& nieuw;
    Woordnummers nr;        // equal numbers for equal forms
    std::vector<int> nrOud; // nr.h with -1 for a gap word, which equals nothing
};

// The cells of a stretch a fit works out: in row i (i old words done) the columns (new words done) van(i)
// to tot(i). They hold the path of the longest common subsequence with each run of changed words whole,
// and `reikwijdte` cells on either side, so that a long stretch with few changes costs in proportion to
// its length. Both bounds only grow from row to row, which lets the cells beside those of a row read as
// no path.
class Band {
public:
    // `pad`: the equal pairs of the subsequence, within the stretch of p old and q new words.
    Band(qsizetype p, qsizetype q, const Paren& pad) : van_(size_t(p + 1), q), tot_(size_t(p + 1), 0) {
        std::pair<qsizetype, qsizetype> a{-1, -1};
        const auto dek = [&](std::pair<qsizetype, qsizetype> b) { // from after pair a to pair b
            for (qsizetype i = a.first + 1; i <= b.first; ++i) {
                van_[size_t(i)] = std::min(van_[size_t(i)], a.second + 1);
                tot_[size_t(i)] = std::max(tot_[size_t(i)], b.second);
            }
            a = b;
        };
        for (const auto& b : pad)
            dek(b);
        dek({p, q});
        for (qsizetype i = p; i >= 0; --i)
            van_[size_t(i)] = std::max<qsizetype>(
                0, std::min(van_[size_t(i)] - reikwijdte, i < p ? van_[size_t(i + 1)] : q));
        for (qsizetype i = 0; i <= p; ++i)
            tot_[size_t(i)] =
                std::min(q, std::max(tot_[size_t(i)] + reikwijdte, i > 0 ? tot_[size_t(i - 1)] : 0));
        rijBegin_.reserve(size_t(p + 2));
        rijBegin_.push_back(0);
        for (qsizetype i = 0; i <= p; ++i)
            rijBegin_.push_back(rijBegin_.back() + size_t(tot(i) - van(i) + 1));
    }

    qsizetype van(qsizetype i) const { return van_[size_t(i)]; }
    qsizetype tot(qsizetype i) const { return tot_[size_t(i)]; }
    bool binnen(qsizetype i, qsizetype j) const {
        return i >= 0 && i < qsizetype(van_.size()) && j >= van(i) && j <= tot(i);
    }
    size_t cel(qsizetype i, qsizetype j) const { return rijBegin_[size_t(i)] + size_t(j - van(i)); }
    size_t cellen() const { return rijBegin_.back(); }

private:
    std::vector<qsizetype> van_, tot_;
    std::vector<size_t> rijBegin_;
};

// A join (old words i .. i + k - 1 into new word j) or a split (old word i into new words j .. j + k - 1),
// positions within the stretch.
struct Kandidaat {
    qsizetype i, j, k;
    Zet zet;
};

// The fit of the old words o0 .. o1 - 1 with the new words n0 .. n1 - 1, which lie between two equal
// pairs that stay (or the ends): of the pairings through the band's cells, the one worth most (Score).
class Passing {
public:
    // `paren` the equal pairs of a longest common subsequence, those from `eerste` to `laatste` lying in
    // the stretch.
    Passing(const Woorden& w, qsizetype o0, qsizetype o1, qsizetype n0, qsizetype n1, const Paren& paren,
            qsizetype eerste, qsizetype laatste)
        : w_(w), o0_(o0), n0_(n0), p_(o1 - o0), q_(n1 - n0), pad_(lokaal(paren, eerste, laatste)),
          band_(p_, q_, pad_) {}

    // Throws std::length_error when the stretch is too large to align.
    std::vector<WoordZet> pas() {
        // The band holds at most (p + 1)(q + 1) cells, so with more than fit this throws.
        if (band_.cellen() > uitlijnGeheugen) eisUitlijnGeheugen(size_t(p_), size_t(q_));
        const Letters oud(p_, [this](qsizetype i) -> const QString& { return oudWoord(i); });
        const Letters nieuw(q_, [this](qsizetype j) -> const QString& { return nieuwWoord(j); });
        volgPad();
        zoekKandidaten(oud, nieuw);
        vul(oud, nieuw);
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

    // The pairs from `eerste` to `laatste` in positions within the stretch.
    Paren lokaal(const Paren& paren, qsizetype eerste, qsizetype laatste) const {
        Paren uit;
        uit.reserve(size_t(laatste - eerste));
        for (qsizetype k = eerste; k < laatste; ++k)
            uit.push_back({paren[size_t(k)].first - o0_, paren[size_t(k)].second - n0_});
        return uit;
    }

    bool isGat(qsizetype i) const { return w_.gat[size_t(o0_ + i)]; }
    int nrOud(qsizetype i) const { return w_.nrOud[size_t(o0_ + i)]; }
    int nrNieuw(qsizetype j) const { return w_.nr.t[size_t(n0_ + j)]; }
    const QString& oudWoord(qsizetype i) const { return w_.oud[o0_ + i]; }
    const QString& nieuwWoord(qsizetype j) const { return w_.nieuw[n0_ + j]; }

    // Where each word would stand on the other side: at its equal pair, or in proportion within the run
    // of changed words it lies in.
    void volgPad() {
        naarNieuw_.resize(size_t(p_));
        naarOud_.resize(size_t(q_));
        std::pair<qsizetype, qsizetype> a{-1, -1};
        for (size_t k = 0; k <= pad_.size(); ++k) {
            const std::pair b = k < pad_.size() ? pad_[k] : std::pair{p_, q_};
            const qsizetype oud = b.first - a.first - 1, nieuw = b.second - a.second - 1;
            for (qsizetype x = 0; x < oud; ++x)
                naarNieuw_[size_t(a.first + 1 + x)] = a.second + 1 + x * nieuw / oud;
            for (qsizetype y = 0; y < nieuw; ++y)
                naarOud_[size_t(a.second + 1 + y)] = a.first + 1 + y * oud / nieuw;
            if (k < pad_.size()) {
                naarNieuw_[size_t(b.first)] = b.second;
                naarOud_[size_t(b.second)] = b.first;
            }
            a = b;
        }
    }

    // Joins into each new word and splits of each old word, sought from the cells near where the
    // subsequence places the word. A join or split starts at an unequal pair: a word that stays equal
    // takes no deleted word into a join, nor a typed one into a split.
    void zoekKandidaten(const Letters& oud, const Letters& nieuw) {
        for (qsizetype j = 0; j < q_; ++j)
            for (qsizetype i = std::max<qsizetype>(0, naarOud_[size_t(j)] - reikwijdte);
                 i <= std::min(p_ - 1, naarOud_[size_t(j)] + reikwijdte); ++i) {
                if (!band_.binnen(i, j) || isGat(i) || nrOud(i) == nrNieuw(j)) continue;
                const qsizetype k =
                    samenGelezen(nieuw[j], [&](qsizetype d) -> std::optional<std::u16string_view> {
                        if (i + d >= p_ || isGat(i + d) || band_.van(i + d + 1) > j + 1) return std::nullopt;
                        return oud[i + d];
                    });
                if (k > 0) kandidaten_.push_back({i, j, k, Zet::Samen});
            }
        for (qsizetype i = 0; i < p_; ++i)
            for (qsizetype j = std::max<qsizetype>(0, naarNieuw_[size_t(i)] - reikwijdte);
                 j <= std::min(q_ - 1, naarNieuw_[size_t(i)] + reikwijdte); ++j) {
                if (!band_.binnen(i, j) || isGat(i) || nrOud(i) == nrNieuw(j)) continue;
                const qsizetype k =
                    samenGelezen(oud[i], [&](qsizetype d) -> std::optional<std::u16string_view> {
                        if (j + d >= q_ || j + d + 1 > band_.tot(i + 1)) return std::nullopt;
                        return nieuw[j + d];
                    });
                if (k > 0) kandidaten_.push_back({i, j, k, Zet::Splits});
            }
        // In the order the fit meets them: rows and columns from the last.
        std::sort(kandidaten_.begin(), kandidaten_.end(),
                  [](const Kandidaat& a, const Kandidaat& b) { return a.i != b.i ? a.i > b.i : a.j > b.j; });
        // A join needs the score of the cell after it, rows below the one just before its own.
        for (size_t c = 0; c < kandidaten_.size(); ++c)
            if (kandidaten_[c].zet == Zet::Samen)
                nodig_.push_back({kandidaten_[c].i + kandidaten_[c].k, kandidaten_[c].j + 1, c});
        std::sort(nodig_.begin(), nodig_.end(), [](const Nodig& a, const Nodig& b) { return a.i > b.i; });
        bewaard_.assign(kandidaten_.size(), geenScore);
    }

    // Old word i, of form `a`, paired with new word j: an equal pair, or an unequal one scored by how alike
    // their forms are.
    Score paarScore(qsizetype i, qsizetype j, int a, std::u16string_view vormA, const Letters& nieuw) const {
        if (a == nrNieuw(j)) return {1, 2, 0, -std::min(std::abs(i - j), std::abs(i - j - (p_ - q_)))};
        return {0, -1, gelijkenis(vormA, nieuw.vorm(j))};
    }

    // The best of the joins and splits from cell (i, j), each to the best path after it; `kandidaat_` the
    // next candidate the fit meets.
    Score kandidaatScore(qsizetype i, qsizetype j, const std::vector<Score>& onder) {
        Score beste = geenScore;
        for (; kandidaat_ != kandidaten_.size() && kandidaten_[kandidaat_].i == i &&
               kandidaten_[kandidaat_].j == j;
             ++kandidaat_) {
            const Kandidaat& c = kandidaten_[kandidaat_];
            const Score na = c.zet == Zet::Samen            ? bewaard_[kandidaat_]
                             : band_.binnen(i + 1, j + c.k) ? onder[size_t(j + c.k)]
                                                            : geenScore;
            const Score via = verder(na, samenScore);
            if (!(beste < via)) continue;
            beste = via;
            gekozen_.insert(band_.cel(i, j), c);
        }
        return beste;
    }

    // The best score from each cell (i old and j new words done) to the end, rows from the last: a path
    // found forwards then meets the pairs first where scores tie, as a fit by position would. Each cell
    // records which moves from it reach that score.
    void vul(const Letters& oud, const Letters& nieuw) {
        regels_.assign(band_.cellen(), 0);
        // Cells beside those of a row are never written, or set to no path: bounds only grow.
        std::vector<Score> rij(size_t(q_ + 2), geenScore), onder(size_t(q_ + 2), geenScore);
        const auto kies = [](Score& beste, const Score& zet) {
            if (beste < zet) beste = zet;
        };
        kandidaat_ = 0;
        auto nodig = nodig_.cbegin();
        for (qsizetype i = p_; i >= 0; --i) {
            const qsizetype van = band_.van(i), tot = band_.tot(i);
            rij[size_t(tot + 1)] = geenScore;
            std::uint8_t* regels = regels_.data() + band_.cel(i, van) - van;
            const bool oudWoord = i < p_, kanPaar = oudWoord && !isGat(i);
            const int a = kanPaar ? nrOud(i) : -1;
            const std::u16string_view vormA = kanPaar ? oud.vorm(i) : std::u16string_view();
            for (qsizetype j = tot; j >= van; --j) {
                // A new word is the move left over where none of the others reaches the best score.
                Score best = i == p_ && j == q_ ? Score{} : geenScore, weg = geenScore, paar = geenScore;
                if (j < q_) kies(best, verder(rij[size_t(j + 1)], losScore));
                if (oudWoord) kies(best, weg = verder(onder[size_t(j)], losScore));
                if (kanPaar && j < q_)
                    kies(best, paar = verder(onder[size_t(j + 1)], paarScore(i, j, a, vormA, nieuw)));
                const Score samen = kandidaatScore(i, j, onder);
                kies(best, samen);
                regels[j] = std::uint8_t((paar == best ? paarKlopt : 0) | (weg == best ? wegKlopt : 0) |
                                         (samen == best ? kandidaatKlopt : 0));
                rij[size_t(j)] = best;
            }
            for (; nodig != nodig_.cend() && nodig->i == i; ++nodig)
                if (band_.binnen(i, nodig->j)) bewaard_[nodig->kandidaat] = rij[size_t(nodig->j)];
            std::swap(rij, onder);
        }
    }

    // Of the moves that hold, a join or split first, then a pair, a deleted old word, a new word.
    std::vector<WoordZet> terug() const {
        std::vector<WoordZet> uit;
        qsizetype i = 0, j = 0;
        while (i < p_ || j < q_) {
            const std::uint8_t r = regels_[band_.cel(i, j)];
            if (r & kandidaatKlopt) {
                const Kandidaat c = gekozen_.value(band_.cel(i, j));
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

    // A cell whose score a join needs: the cell after the join, and the join.
    struct Nodig {
        qsizetype i, j;
        size_t kandidaat;
    };

    const Woorden& w_;
    const qsizetype o0_, n0_, p_, q_;
    const Paren pad_; // the subsequence's equal pairs, within the stretch
    const Band band_;
    std::vector<qsizetype> naarNieuw_, naarOud_; // where each word would stand on the other side
    std::vector<Kandidaat> kandidaten_;
    size_t kandidaat_ = 0; // the next the fit meets
    std::vector<Nodig> nodig_;
    std::vector<Score> bewaard_;       // per join, the score of the cell after it
    QHash<size_t, Kandidaat> gekozen_; // the join or split that holds at a cell
    std::vector<std::uint8_t> regels_; // per cell, which moves hold
};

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
    Woorden w{oud, gat, nieuw, nummerWoorden(oud, nieuw, false), {}};
    w.nrOud = w.nr.h;
    for (size_t i = 0; i < w.nrOud.size(); ++i)
        if (gat[i]) w.nrOud[i] = -1;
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
