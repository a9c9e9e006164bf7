/*
 * Aligns two token lists globally by Needleman–Wunsch. Tokens are first cleaned by nwPulito and
 * numbered, so that equal cleaned texts share a number. vulSpoor fills a trace matrix of direction
 * letters while keeping only two rows of scores. nwNeedlemanWunsch then walks that trace back from
 * the bottom-right corner, writing "_" for each gap, and reverses the result into the aligned
 * lists. The differing positions are then counted again on the cleaned tokens.
 */
#include "obNeedlemanWunsch.h"

#include "defUitlijning.h"

#include <vector>

namespace {

const QString gatToken = QStringLiteral("_");

// Each cleaned token as a number, equal numbers for identical cleaned texts, so that a matrix cell
// compares two integers.
struct Tokennummers {
    std::vector<int> a, b;
};

// One map serves both calls, so a token of seq1 and a token of seq2 with the same cleaned text get
// the same number.
Tokennummers nummer(const tekst::TStringList& seq1, const tekst::TStringList& seq2) {
    QHash<QString, int> vormen;
    std::vector<int> a = nummerVormen(seq1.items(), vormen, &TNeedlemanWunsch::nwPulito);
    return {std::move(a), nummerVormen(seq2.items(), vormen, &TNeedlemanWunsch::nwPulito)};
}

} // namespace

QString TNeedlemanWunsch::nwPulito(const QString& seq) {
    QString s = tekst::lower(seq);
    s.removeIf([](QChar c) { return QStringView(u".,?!:;").contains(c); });
    return tekst::trim(s);
}

// Only the direction letters are kept for the whole matrix; the scores need just the row above.
std::vector<char> TNeedlemanWunsch::vulSpoor(const tekst::TStringList& seq1,
                                             const tekst::TStringList& seq2) const {
    const Tokennummers nr = nummer(seq1, seq2);
    const size_t n = nr.a.size(), m = nr.b.size(), breed = m + 1;
    // Every cell starts as 'L', so row 0 steps left during the walk back; each row then sets
    // column 0 to 'U', and the corner becomes '0'.
    std::vector<char> spoor((n + 1) * breed, 'L');
    std::vector<std::int32_t> boven(breed), rij(breed);
    for (size_t j = 0; j <= m; ++j)
        boven[j] = std::int32_t(j) * gapPenalty;
    for (size_t i = 1; i <= n; ++i) {
        rij[0] = std::int32_t(i) * gapPenalty;
        spoor[i * breed] = 'U';
        for (size_t j = 1; j <= m; ++j) {
            const std::int32_t diagonaal =
                boven[j - 1] + (nr.a[i - 1] == nr.b[j - 1] ? matchScore : mismatchPenalty);
            const std::int32_t omhoog = boven[j] + gapPenalty, links = rij[j - 1] + gapPenalty;
            char& richting = spoor[i * breed + j];
            // With the default scores, "a" against "b" gives diagonal 0-1=-1, up -2-2=-4 and left
            // -2-2=-4, so the diagonal is kept.
            rij[j] = diagonaal;
            richting = 'D';
            if (omhoog > rij[j]) rij[j] = omhoog, richting = 'U';
            if (links > rij[j]) rij[j] = links, richting = 'L';
        }
        // After the swap, boven holds the finished row; each rij cell is written before it is read
        // again.
        std::swap(boven, rij);
    }
    spoor[0] = '0';
    return spoor;
}

std::int32_t TNeedlemanWunsch::nwNeedlemanWunsch(const tekst::TStringList& seq1,
                                                 const tekst::TStringList& seq2, tekst::TStringList& aligned1,
                                                 tekst::TStringList& aligned2) const {
    eisUitlijnGeheugen(size_t(seq1.Count()), size_t(seq2.Count()));
    const std::vector<char> spoor = vulSpoor(seq1, seq2);
    const size_t breed = size_t(seq2.Count()) + 1;
    // Built apart first, so that an aligned list may also be one of the sequences.
    QStringList uit1, uit2;
    int i = seq1.Count(), j = seq2.Count();
    // Row 0 reads 'L' and column 0 reads 'U', so neither i nor j can drop below zero.
    while (i > 0 || j > 0) {
        const char richting = spoor[size_t(i) * breed + size_t(j)];
        uit1.append(richting == 'L' ? gatToken : seq1[--i]);
        uit2.append(richting == 'U' ? gatToken : seq2[--j]);
    }
    aligned1.Clear();
    aligned2.Clear();
    // The walk back collects the pairs from last to first, so reading the lists backwards restores
    // their order.
    for (qsizetype k = uit1.size() - 1; k >= 0; --k) {
        aligned1.Add(uit1[k]);
        aligned2.Add(uit2[k]);
    }
    return nwAantalVerschillen(aligned1, aligned2);
}

std::int32_t TNeedlemanWunsch::nwAantalVerschillen(const tekst::TStringList& aligned1,
                                                   const tekst::TStringList& aligned2) {
    std::int32_t verschillen = 0; // an alignment gives both lists the same length
    for (int k = 0; k < aligned1.Count(); ++k)
        if (nwPulito(aligned1[k]) != nwPulito(aligned2[k])) ++verschillen;
    return verschillen;
}
