#include "obNeedlemanWunsch.h"

#include <vector>

namespace {

const QString gatToken = QStringLiteral("_");

} // namespace

QString TNeedlemanWunsch::nwPulito(const QString& seq) {
    QString s = tekst::lower(seq);
    s.removeIf([](QChar c) { return QStringView(u".,?!:;").contains(c); });
    return tekst::trim(s);
}

std::int32_t TNeedlemanWunsch::nwNeedlemanWunsch(const tekst::TStringList& seq1,
                                                 const tekst::TStringList& seq2, tekst::TStringList& aligned1,
                                                 tekst::TStringList& aligned2) const {
    const int n = seq1.Count(), m = seq2.Count(), breed = m + 1;
    std::vector<QString> a, b;
    for (const QString& s : seq1)
        a.push_back(nwPulito(s));
    for (const QString& s : seq2)
        b.push_back(nwPulito(s));
    std::vector<std::int32_t> score(size_t((n + 1) * breed));
    std::vector<char> spoor(score.size());
    for (int i = 0; i <= n; ++i) {
        score[size_t(i * breed)] = i * gapPenalty;
        spoor[size_t(i * breed)] = 'U';
    }
    for (int j = 0; j <= m; ++j) {
        score[size_t(j)] = j * gapPenalty;
        spoor[size_t(j)] = 'L';
    }
    spoor[0] = '0';
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) {
            const size_t c = size_t(i * breed + j);
            const std::int32_t diagonaal =
                score[c - size_t(breed) - 1] +
                (a[size_t(i - 1)] == b[size_t(j - 1)] ? matchScore : mismatchPenalty);
            const std::int32_t boven = score[c - size_t(breed)] + gapPenalty;
            const std::int32_t links = score[c - 1] + gapPenalty;
            score[c] = diagonaal;
            spoor[c] = 'D';
            if (boven > score[c]) score[c] = boven, spoor[c] = 'U';
            if (links > score[c]) score[c] = links, spoor[c] = 'L';
        }

    // Built apart first, so that an aligned list may also be one of the sequences.
    QStringList uit1, uit2;
    int i = n, j = m;
    while (i > 0 || j > 0) {
        const char richting = spoor[size_t(i * breed + j)];
        uit1.prepend(richting == 'L' ? gatToken : seq1[--i]);
        uit2.prepend(richting == 'U' ? gatToken : seq2[--j]);
    }
    aligned1.Clear();
    aligned2.Clear();
    for (const QString& s : uit1)
        aligned1.Add(s);
    for (const QString& s : uit2)
        aligned2.Add(s);
    return nwAantalVerschillen(aligned1, aligned2);
}

std::int32_t TNeedlemanWunsch::nwAantalVerschillen(const tekst::TStringList& aligned1,
                                                   const tekst::TStringList& aligned2) {
    std::int32_t verschillen = 0; // an alignment gives both lists the same length
    for (int k = 0; k < aligned1.Count(); ++k)
        if (nwPulito(aligned1[k]) != nwPulito(aligned2[k])) ++verschillen;
    return verschillen;
}
