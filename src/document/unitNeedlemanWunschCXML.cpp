#include "unitNeedlemanWunschCXML.h"

#include <QHash>

#include <algorithm>

tekst::TStringList uitgelijndH;
tekst::TStringList uitgelijndT;
std::vector<Stap> uitlijningStappen;

namespace {

const QString gatToken = QStringLiteral("-");

// The form in which two words are compared: without one trailing punctuation mark, ASCII-folded.
QString vergelijkVorm(const QString& woord, bool hoofdlettergevoelig) {
    QString v = woord;
    if (!v.isEmpty() && QStringView(u".,:;?!").contains(v.back())) v.chop(1);
    return hoofdlettergevoelig ? v : tekst::upper(v);
}

// Each word as the number of its comparison form, so that a matrix cell compares two integers.
struct Woordnummers {
    std::vector<int> h, t;
};

Woordnummers nummer(const tekst::TStringList& h, const tekst::TStringList& t, bool hoofdlettergevoelig) {
    QHash<QString, int> vormen;
    auto lijst = [&](const tekst::TStringList& woorden) {
        std::vector<int> v;
        v.reserve(size_t(woorden.Count()));
        for (const QString& w : woorden) {
            const QString vorm = vergelijkVorm(w, hoofdlettergevoelig);
            auto it = vormen.constFind(vorm);
            if (it == vormen.cend()) it = vormen.insert(vorm, int(vormen.size()));
            v.push_back(it.value());
        }
        return v;
    };
    return {lijst(h), lijst(t)};
}

} // namespace

std::int32_t Max3(std::int32_t a, std::int32_t b, std::int32_t c) {
    return std::max({a, b, c});
}

std::int32_t vergelijkWoorden(const QString& a, const QString& b, bool hoofdlettergevoelig) {
    return QString::compare(vergelijkVorm(a, hoofdlettergevoelig), vergelijkVorm(b, hoofdlettergevoelig));
}

std::int32_t NeedlemanWunschWoorden(const tekst::TStringList& h, const tekst::TStringList& t,
                                    bool hoofdlettergevoelig) {
    uitgelijndH.Clear();
    uitgelijndT.Clear();
    uitlijningStappen.clear();
    const Woordnummers nr = nummer(h, t, hoofdlettergevoelig);
    const size_t n = nr.h.size(), m = nr.t.size(), breed = m + 1;
    std::vector<std::int32_t> f((n + 1) * breed);
    for (size_t i = 0; i <= n; ++i)
        f[i * breed] = -2 * std::int32_t(i);
    for (size_t j = 0; j <= m; ++j)
        f[j] = -2 * std::int32_t(j);
    auto score = [&](size_t i, size_t j) { return nr.h[i - 1] == nr.t[j - 1] ? 2 : -1; };
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j)
            f[i * breed + j] = Max3(f[(i - 1) * breed + j - 1] + score(i, j), f[(i - 1) * breed + j] - 2,
                                    f[i * breed + j - 1] - 2);

    // From the end backwards: a pairing first, then a recognition word against a gap.
    std::vector<Stap> stappen;
    size_t i = n, j = m;
    while (i > 0 || j > 0) {
        const std::int32_t hier = f[i * breed + j];
        if (i > 0 && j > 0 && hier == f[(i - 1) * breed + j - 1] + score(i, j)) {
            stappen.push_back(Stap::Paar);
            --i, --j;
        } else if (i > 0 && hier == f[(i - 1) * breed + j] - 2) {
            stappen.push_back(Stap::GatInT);
            --i;
        } else {
            stappen.push_back(Stap::GatInH);
            --j;
        }
    }
    std::reverse(stappen.begin(), stappen.end());

    std::int32_t verschillen = 0;
    for (const Stap s : stappen) {
        uitgelijndH.Add(s == Stap::GatInH ? gatToken : h[int(i)]);
        uitgelijndT.Add(s == Stap::GatInT ? gatToken : t[int(j)]);
        // Every gap counts, even against a word that reads "-": a dash in the text is an ordinary word.
        if (s != Stap::Paar || nr.h[i] != nr.t[j]) ++verschillen;
        if (s != Stap::GatInH) ++i;
        if (s != Stap::GatInT) ++j;
    }
    uitlijningStappen = std::move(stappen);
    return verschillen;
}
