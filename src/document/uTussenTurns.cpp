#include "uTussenTurns.h"

std::vector<TTurnRec> tussenTurns;
const tekst::TStringList* bekendeSprekers = nullptr;

namespace {

bool isBekend(const QString& tag) {
    return bekendeSprekers && bekendeSprekers->IndexOf(tag) >= 0;
}

void voegStukToe(const QString& spreker, const QString& tekst) {
    TTurnRec stuk;
    stuk.id = std::int32_t(tussenTurns.size()) + 1;
    stuk.Sprk = spreker;
    stuk.Tekst = tekst::trim(tekst);
    tussenTurns.push_back(stuk);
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
        if (!isBekend(tag)) {
            p = t.indexOf(u'[', q);
            continue;
        }
        voegStukToe(huidige, t.left(p));
        huidige = tag;
        t = t.mid(q + 1);
        p = t.indexOf(u'[');
    }
    voegStukToe(huidige, t);
}

std::int32_t verdeelTijd(std::int64_t start, std::int64_t eind) {
    const auto n = std::int32_t(tussenTurns.size());
    if (n == 1) {
        tussenTurns[0].st = start;
        tussenTurns[0].et = eind;
        return 1;
    }
    qsizetype lengte = 0;
    for (const TTurnRec& stuk : tussenTurns)
        lengte += stuk.Tekst.size();
    // Pieces that are all empty get no share; the last one then takes the whole time below.
    const double f = lengte == 0 ? 0.0 : double((long double)(eind - start) / (long double)lengte);
    std::int64_t c = start;
    for (TTurnRec& stuk : tussenTurns) {
        stuk.st = c;
        c += tekst::roundToInt64((long double)f * (long double)stuk.Tekst.size());
        stuk.et = c;
    }
    if (n > 0) tussenTurns.back().et = eind;
    return n;
}

std::int32_t splitsTurn(const QString& spreker, const QString& tekst, std::int64_t start, std::int64_t eind) {
    splitsOpSprekers(spreker, tekst);
    return verdeelTijd(start, eind);
}
