#include "uLeesSRTVTTs.h"

#include "defWaves.h"

#include <algorithm>
#include <stdexcept>
#include <string>

TCue eenCue;
std::vector<TCue> reserveCues;

namespace {

// Also the Unicode spaces: subtitle readers take a line of nothing else for an empty one.
bool isBlank(QChar c) {
    return c.unicode() <= 32 || c.isSpace() || c.unicode() == 0xFEFF;
}

bool zichtbaar(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return !isBlank(c); });
}

// Limits below one character would split every character and divide by zero.
long double grens(float lengte) {
    return lengte >= 1.0f ? lengte : 1.0L;
}

// Line feeds, carriage returns and tabs become blanks: a bare CR would end a line in the written file.
QString blanko(QString s) {
    for (QChar& c : s)
        if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
    return s;
}

// Replaces every bracketed part that opens with `open` by what `door` makes of the text between the
// brackets; each "[" takes the first "]" after it. Every round removes a "]", so the loop ends.
template <typename F> QString vervangHaken(QString s, const QString& open, F door) {
    for (;;) {
        const qsizetype a = s.indexOf(open);
        const qsizetype b = a < 0 ? -1 : s.indexOf(u']', a + 1);
        if (b < 0) return s;
        const QString plaats = door(s.mid(a + 1, b - a - 1));
        s = tekst::trim(s.left(a) + u' ' + (plaats.isEmpty() ? QString() : plaats + u' ') + s.mid(b + 1));
    }
}

QString verwijderHaken(const QString& s) {
    return vervangHaken(s, QStringLiteral("["), [](const QString&) { return QString(); });
}

// "SP_1 - Ann Smith" gives "Ann Smith"; a text without " - " stays as it is.
QString naStreep(const QString& s) {
    return s.contains(QStringLiteral(" - ")) ? tekst::trim(s.mid(s.indexOf(QStringLiteral(" -")) + 2)) : s;
}

// An empty name gets no voice tag: "<v >" is not valid WebVTT.
QString stemTag(const QString& naam) {
    return tekst::trim(naam).isEmpty() ? QString() : QStringLiteral("<v ") + naam + u'>';
}

// Length of the voice tag "<v name>" at i (a name that is not blank and holds no "<"), 0 if none.
qsizetype stemLengte(const QString& s, qsizetype i) {
    if (QStringView(s).mid(i, 3) != QLatin1String("<v ")) return 0;
    const qsizetype j = s.indexOf(u'>', i + 3);
    if (j < 0) return 0;
    const QString naam = s.mid(i + 3, j - i - 3);
    return naam.contains(u'<') || tekst::trim(naam).isEmpty() ? 0 : j - i + 1;
}

enum class Stuk { Teken, Stem, Sluit };

// Walks s as single characters, voice tags and closing tags "</v>": f(kind, position, length).
template <typename F> void doorloop(const QString& s, F f) {
    for (qsizetype i = 0; i < s.size();) {
        qsizetype n = stemLengte(s, i);
        Stuk soort = Stuk::Stem;
        if (n == 0 && QStringView(s).mid(i, 4) == QLatin1String("</v>")) {
            n = 4;
            soort = Stuk::Sluit;
        }
        if (n == 0) {
            n = 1;
            soort = Stuk::Teken;
        }
        f(soort, i, n);
        i += n;
    }
}

bool isTekst(const QString& s, Stuk soort, qsizetype i) {
    return soort == Stuk::Teken && !isBlank(s[i]) && s[i] != u'|';
}

// True when s holds more than voice tags, line-break marks and blanks.
bool heeftTekst(const QString& s) {
    bool ja = false;
    doorloop(s, [&](Stuk soort, qsizetype i, qsizetype) { ja = ja || isTekst(s, soort, i); });
    return ja;
}

QString laatsteStem(const QString& s) {
    QString stem;
    doorloop(s, [&](Stuk soort, qsizetype i, qsizetype n) {
        if (soort == Stuk::Stem) stem = s.mid(i, n);
    });
    return stem;
}

// The voice tags that open s, and the text after them.
std::pair<QString, QString> splitsStem(const QString& s) {
    qsizetype eind = 0;
    bool klaar = false;
    doorloop(s, [&](Stuk soort, qsizetype i, qsizetype n) {
        if (klaar) return;
        if (soort == Stuk::Stem)
            eind = i + n;
        else
            klaar = soort == Stuk::Sluit || !isBlank(s[i]);
    });
    return {tekst::trim(s.left(eind)), tekst::trim(s.mid(eind))};
}

QString metStem(const QString& stem, const QString& t) {
    return stem.isEmpty() ? t : tekst::trim(stem + u' ' + t);
}

// WebVTT cue text: everything but the voice tags escaped, each voice span closed before the next opens,
// and a voice tag with no text before the next one dropped.
QString vttTekst(const QString& s) {
    struct Deel {
        Stuk soort;
        QString tekst;
        bool heeftTekst;
    };
    std::vector<Deel> delen;
    doorloop(s, [&](Stuk soort, qsizetype i, qsizetype n) {
        if (soort != Stuk::Teken || delen.empty() || delen.back().soort != Stuk::Teken)
            delen.push_back({soort, QString(), false});
        delen.back().tekst += s.mid(i, n);
        delen.back().heeftTekst = delen.back().heeftTekst || isTekst(s, soort, i);
    });
    QString uit;
    bool open = false;
    for (size_t k = 0; k < delen.size(); ++k) {
        const Deel& d = delen[k];
        if (d.soort == Stuk::Teken) {
            uit += tekst::escapeMarkup(d.tekst);
            continue;
        }
        const bool spreekt = d.soort == Stuk::Stem && k + 1 < delen.size() && delen[k + 1].heeftTekst;
        if (open && (spreekt || d.soort == Stuk::Sluit)) uit += QStringLiteral("</v>");
        if (d.soort == Stuk::Sluit) open = false;
        if (!spreekt) continue;
        uit += stemTag(tekst::escapeMarkup(tekst::trim(d.tekst.mid(3, d.tekst.size() - 4))));
        open = true;
    }
    return uit;
}

// The cue's speaker as a voice tag: herschrijfSprekers made one already, a plain name gets one.
QString stemVan(const QString& sp) {
    const QString s = tekst::trim(sp);
    return stemLengte(s, 0) == s.size() ? s : stemTag(s);
}

QString mooiTekst(const QString& t) {
    QString s = blanko(verwijderHaken(t));
    if (s.startsWith(u':')) s = tekst::trim(s.mid(1));
    s = tekst::collapseBlanks(s);
    return tekst::trim(s);
}

QString tijdRegel(const TCue& c, QChar weg, QChar door) {
    QString regel = FormatSRTTime(c.st) + QStringLiteral(" --> ") + FormatSRTTime(c.et);
    return regel.replace(weg, door);
}

} // namespace

void TleesSRTs::leesBestand() {
    TLeesSubtitles::leesBestand();
    if (aantalRegels > 0) leesCues();
}

void TleesSRTs::maakRecords(std::int32_t N) {
    if (N < 0) throw std::out_of_range("The number of cues cannot be negative: " + std::to_string(N));
    aantalCues = N;
    if (Cues.size() < size_t(N)) Cues.resize(size_t(N));
}

void TleesSRTs::leesCues() {
    maakRecords(aantalRegels);
    aantalCues = 0; // counts the cues read, so that it is right when a time line cannot be read
    auto tijd = [this](const QString& regel, const QString& deel) {
        try {
            return ParseSRTTimeMs(tekst::trim(deel));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("Cannot read the time line \"" + regel.toStdString() + "\" of \"" +
                                        fileNaam.toStdString() + "\": " + e.what());
        }
    };
    for (std::int32_t j = 0; j < aantalRegels; ++j) {
        const QString regel = deRegels[j];
        if (!regel.contains(QStringLiteral(" --> "))) continue;
        TCue cue{aantalCues + 1, tijd(regel, regel.left(regel.indexOf(u' ') + 1)),
                 tijd(regel, regel.mid(regel.indexOf(QStringLiteral("> ")) + 1)), QString(), QString()};
        for (std::int32_t r = j + 1; r < deRegels.Count() && !deRegels[r].isEmpty(); ++r)
            cue.T = tekst::trim(cue.T + u' ' + deRegels[r]);
        Cues[aantalCues++] = cue;
    }
}

void TleesSRTs::herschrijfSprekers() {
    auto naarStem = [](const QString& naam) { return stemTag(naStreep(tekst::trim(naam))); };
    for (std::int32_t i = 0; i < aantalCues; ++i)
        Cues[i].sp = stemTag(naStreep(Cues[i].sp));
    for (std::int32_t i = 0; i < aantalCues; ++i)
        Cues[i].T = tekst::trim(vervangHaken(Cues[i].T, QStringLiteral("[SP"), naarStem));
}

void TleesSRTs::maakMooi() {
    for (std::int32_t i = 0; i < aantalCues; ++i)
        Cues[i].T = mooiTekst(Cues[i].T);
    for (std::int32_t i = 0; i < aantalCues;)
        i += splitsCue(i);
    for (std::int32_t k = 0; k < aantalCues; ++k)
        Cues[k].id = k + 1;
}

// Splits cue i into parts of equal duration when its text is too long and breaks the lines of each
// part; returns the number of cues it became. A text without a blank to cut at stays whole and unbroken.
std::int32_t TleesSRTs::splitsCue(std::int32_t i) {
    auto [stem, s] = splitsStem(Cues[i].T);
    auto deel = [this](const QString& stuk, const QString& standaard) {
        const auto [eigen, rest] = splitsStem(stuk);
        return metStem(eigen.isEmpty() ? standaard : eigen, breekRegel(rest));
    };
    const std::int64_t n = std::int64_t(s.size() / grens(maxSTlengte)) + 1;
    const std::int64_t basis = Cues[i].st, eind = Cues[i].et;
    const std::int64_t d = tekst::roundToInt64((eind - basis) / static_cast<long double>(n));
    // A cue too short to give every part a millisecond stays whole: its parts would have no length.
    if (s.size() <= grens(maxSTlengte) || eind - basis < n) {
        Cues[i].T = deel(s, stem);
        return 1;
    }
    const QString spreker = Cues[i].sp;
    QString voor = stem; // voice tag that opens the next part
    std::int32_t gemaakt = 0;
    for (std::int64_t k = 1; k < n; ++k) {
        const qsizetype p =
            zoekSpatie(s, tekst::roundToInt64(s.size() / static_cast<long double>(n + 1 - k)));
        if (p == 0) break;
        const QString stuk = s.left(p - 1);
        eenCue = TCue{-1, basis + (k - 1) * d, basis + k * d, deel(stuk, voor), spreker};
        Cues.insert(Cues.begin() + i + gemaakt, eenCue);
        ++gemaakt;
        ++aantalCues;
        voor = laatsteStem(metStem(voor, stuk));
        s = s.mid(p);
    }
    TCue& laatst = Cues[i + gemaakt];
    laatst.st = gemaakt == n - 1 ? eind - d : basis + gemaakt * d;
    laatst.T = deel(s, voor);
    return gemaakt + 1;
}

qsizetype TleesSRTs::zoekSpatie(const QString& s, qsizetype p) const {
    std::vector<bool> inStem(size_t(s.size()), false); // a blank inside a voice tag is no place to cut
    doorloop(s, [&](Stuk soort, qsizetype i, qsizetype n) {
        for (qsizetype k = i; soort == Stuk::Stem && k < i + n; ++k)
            inStem[size_t(k)] = true;
    });
    auto snijbaar = [&](qsizetype q) {
        return q >= 1 && q <= s.size() && s[q - 1] == u' ' && !inStem[q - 1];
    };
    for (qsizetype c = 0; p + c <= s.size() || p - c >= 1; ++c) {
        if (snijbaar(p + c)) return p + c;
        if (snijbaar(p - c)) return p - c;
    }
    return 0;
}

QString TleesSRTs::breekRegel(const QString& s) const {
    if (s.size() <= grens(maxRGlengte)) return s;
    const qsizetype p = zoekSpatie(s, tekst::roundToInt64(s.size() / 2.0L));
    QString uit = s;
    if (p > 0) uit[p - 1] = u'|';
    return uit;
}

// Cues whose text is empty are not written: an empty body would end an SRT or WebVTT cue early.
std::vector<std::int32_t> TleesSRTs::teSchrijven() const {
    std::vector<std::int32_t> rij;
    for (std::int32_t i = 0; i < aantalCues; ++i)
        if (heeftTekst(Cues[i].T)) rij.push_back(i);
    return rij;
}

// Overlapping neighbours meet halfway. Where halfway would turn a cue round (one cue inside the other,
// or cues out of order) they meet at the later cue's start or the earlier cue's end instead, and where
// no point lies inside both they stay as they are. No cue ends before it starts afterwards.
void TleesSRTs::herstelOverlap(const std::vector<std::int32_t>& rij) {
    for (std::int32_t i : rij)
        if (Cues[i].et < Cues[i].st) Cues[i].et = Cues[i].st;
    for (size_t k = 0; k + 1 < rij.size(); ++k) {
        TCue& a = Cues[rij[k]];
        TCue& b = Cues[rij[k + 1]];
        if (a.et <= b.st) continue;
        const std::int64_t punten[] = {tekst::roundToInt64((static_cast<long double>(a.et) + b.st) / 2), b.st,
                                       a.et};
        for (std::int64_t m : punten) {
            if (a.st < m && m < b.et) {
                a.et = b.st = m;
                break;
            }
        }
    }
}

void TleesSRTs::voegTekstToe(const QString& body) {
    QString t = blanko(body);
    while (t.contains(QStringLiteral("-->")))
        t.replace(QStringLiteral("-->"), QStringLiteral("->"));
    for (const QString& stuk : t.split(u'|'))
        if (zichtbaar(stuk)) deRegels.Add(stuk);
}

void TleesSRTs::schrijfSRTResultaat() {
    const std::vector<std::int32_t> rij = teSchrijven();
    herstelOverlap(rij);
    deRegels.Clear();
    std::int32_t nummer = 0;
    for (std::int32_t i : rij) {
        const TCue& c = Cues[i];
        deRegels.Add(QString::number(++nummer));
        deRegels.Add(tijdRegel(c, u'.', u','));
        voegTekstToe(c.sp.isEmpty() ? c.T : tekst::trim(c.sp + u'|' + c.T));
        deRegels.Add(QString());
    }
}

void TleesSRTs::schrijfVTTResultaat() {
    const std::vector<std::int32_t> rij = teSchrijven();
    herstelOverlap(rij);
    deRegels.Clear();
    deRegels.Add(QStringLiteral("WEBVTT"));
    deRegels.Add(QString());
    for (std::int32_t i : rij) {
        const TCue& c = Cues[i];
        deRegels.Add(tijdRegel(c, u',', u'.'));
        voegTekstToe(tekst::trim(vttTekst(c.sp.isEmpty() ? c.T : stemVan(c.sp) + u' ' + c.T)));
        deRegels.Add(QString());
    }
}

void TleesSRTs::veruimToontijd(std::int64_t tV, std::int64_t tN) {
    if (aantalCues < 1) return;
    Cues[0].st = Cues[0].st > tV ? Cues[0].st - tV : 0;
    const long double som = static_cast<long double>(tV) + tN;
    for (std::int32_t i = 1; i < aantalCues; ++i) {
        const std::int64_t gat = Cues[i].st - Cues[i - 1].et;
        if (gat > som) {
            Cues[i - 1].et += tN;
            Cues[i].st -= tV;
        } else if (som != 0) { // with nothing to share there is nothing to move
            Cues[i - 1].et += std::int64_t(gat * static_cast<long double>(tN) / som);
            Cues[i].st -= std::int64_t(tV / som * gat);
        }
    }
    Cues[aantalCues - 1].et += tN;
}

void TleesSRTs::tempCues(std::int32_t M) {
    if (M > 0 && reserveCues.size() < size_t(M)) reserveCues.resize(size_t(M));
}

QString TleesSRTs::vervangOveral(QString S, const QString& X) const {
    while (!X.isEmpty() && S.contains(X))
        S.replace(X, QStringLiteral(" "));
    return tekst::trim(S);
}

QString TleesSRTs::cleanText(const QString& S) const {
    static const QString tekens[] = {QStringLiteral("."),      QStringLiteral(","),  QStringLiteral("!"),
                                     QStringLiteral("-"),      QStringLiteral("."),  QStringLiteral("?"),
                                     QStringLiteral(":"),      QStringLiteral(";"),  QStringLiteral("\u2018"),
                                     QStringLiteral("\u2019"), QStringLiteral("\""), QStringLiteral("\u2026"),
                                     QStringLiteral("'"),      QStringLiteral("  ")};
    QString s = S;
    for (const QString& x : tekens)
        s = vervangOveral(s, x);
    return tekst::trim(tekst::lower(s));
}

void TleesSRTs::cleanReserve() {
    if (reserveCues.size() < size_t(std::max(aantalCues, 0)))
        throw std::out_of_range("The reserve holds fewer than " + std::to_string(aantalCues) + " cues");
    for (std::int32_t i = 0; i < aantalCues; ++i)
        reserveCues[size_t(i)].T = tekst::trim(cleanText(verwijderHaken(reserveCues[size_t(i)].T)));
}

QString TleesSRTs::geefRegel(std::int32_t sr) const {
    if (sr < 1 || sr > aantalCues) throw std::out_of_range("There is no cue number " + std::to_string(sr));
    return tekst::trim(Cues[size_t(sr - 1)].T);
}
