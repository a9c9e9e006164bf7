#include "uLeesSRTVTTs.h"

#include "defWaves.h"

#include <QFileInfo>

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
// brackets, with a blank on either side; each "[" takes the first "]" after it. One pass from left to
// right (what `door` gives is not searched again), so a text full of brackets costs no more than its
// length. A text without such a part comes back as it is, any other trimmed.
template <typename F> QString vervangHaken(const QString& s, const QString& open, F door) {
    QString uit;
    qsizetype van = 0;
    for (;;) {
        const qsizetype a = s.indexOf(open, van);
        const qsizetype b = a < 0 ? -1 : s.indexOf(u']', a + 1);
        if (b < 0) break;
        const QString plaats = door(s.mid(a + 1, b - a - 1));
        uit += QStringView(s).mid(van, a - van);
        uit += plaats.isEmpty() ? QStringLiteral(" ") : u' ' + plaats + u' ';
        van = b + 1;
    }
    if (van == 0) return s;
    uit += QStringView(s).mid(van);
    return tekst::trim(uit);
}

QString verwijderHaken(const QString& s) {
    return vervangHaken(s, QStringLiteral("["), [](const QString&) { return QString(); });
}

// "SP_1 - Ann Smith" gives "Ann Smith"; a text without " - " stays as it is.
QString naStreep(const QString& s) {
    return s.contains(QStringLiteral(" - ")) ? tekst::trim(s.mid(s.indexOf(QStringLiteral(" -")) + 2)) : s;
}

// A longer "name" is taken for text: a voice tag opens every part of a split cue, so a long one would
// be written again with each part.
constexpr qsizetype langsteStemNaam = 200;

// A speaker's name as a voice tag that the writers take for one: "<" and ">" as entities so that the tag
// ends where the name does, "|" (a line break in a cue) as a blank so that the tag stays on one line,
// cut to langsteStemNaam characters. An empty name gets no voice tag: "<v >" is not valid WebVTT.
QString stemTag(const QString& naam) {
    QString uit;
    for (qsizetype i = 0; i < naam.size(); ++i) {
        const QChar c = naam[i];
        QString teken = c == u'<'   ? QStringLiteral("&lt;")
                        : c == u'>' ? QStringLiteral("&gt;")
                        : c == u'|' ? QStringLiteral(" ")
                                    : QString(c);
        if (c.isHighSurrogate() && i + 1 < naam.size()) teken += naam[++i];
        if (uit.size() + teken.size() > langsteStemNaam) break;
        uit += teken;
    }
    if (tekst::trim(uit).isEmpty()) return QString();
    return QStringLiteral("<v ") + uit + u'>';
}

// A voice tag as WebVTT writes it: the name read back from stemTag's entities, then escaped whole.
QString vttStem(const QString& tag) {
    QString naam = tekst::trim(tag.mid(3, tag.size() - 4));
    naam.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"));
    return QStringLiteral("<v ") + tekst::escapeMarkup(naam) + u'>';
}

// Finds the voice tags "<v name>" (a name that is not blank, holds no "<" and no "|", and is at most
// langsteStemNaam long) of a text from left to right: a tag never spans a line break. Its searches only move
// forward, so a walk over the whole text stays linear however many "<v " lack their ">".
class StemZoeker {
public:
    explicit StemZoeker(const QString& s) : s_(s) {}

    // Length of the voice tag at i, 0 if none; i never decreases from one call to the next.
    qsizetype lengte(qsizetype i) {
        if (QStringView(s_).mid(i, 3) != QLatin1String("<v ")) return 0;
        const qsizetype j = volgende(sluit_, i + 3, [](QChar c) { return c == u'>'; });
        if (j == s_.size() || j - i - 3 > langsteStemNaam) return 0;
        if (volgende(open_, i + 3, [](QChar c) { return c == u'<' || c == u'|'; }) < j) return 0;
        return volgende(teken_, i + 3, [](QChar c) { return c.unicode() > 32; }) < j ? j - i + 1 : 0;
    }

private:
    // The first position from `van` on whose character passes `past` (the text's length if none),
    // remembered in `plek` for the next call.
    template <typename P> qsizetype volgende(qsizetype& plek, qsizetype van, P past) {
        if (plek >= van) return plek;
        for (plek = van; plek < s_.size() && !past(s_[plek]); ++plek) {
        }
        return plek;
    }

    const QString& s_;
    qsizetype sluit_ = -1, open_ = -1, teken_ = -1; // the next ">", "<" or "|", character above 32
};

enum class Stuk { Teken, Stem, Sluit };

// Walks s as single characters, voice tags and closing tags "</v>": f(kind, position, length).
template <typename F> void doorloop(const QString& s, F f) {
    StemZoeker stemmen(s);
    for (qsizetype i = 0; i < s.size();) {
        qsizetype n = stemmen.lengte(i);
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
        delen.back().tekst += QStringView(s).mid(i, n);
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
        uit += vttStem(d.tekst);
        open = true;
    }
    return uit;
}

// The cue's speaker as a voice tag: herschrijfSprekers made one already, a plain name gets one.
QString stemVan(const QString& sp) {
    const QString s = tekst::trim(sp);
    return StemZoeker(s).lengte(0) == s.size() ? s : stemTag(s);
}

QString mooiTekst(const QString& t) {
    QString s = blanko(verwijderHaken(t));
    if (s.startsWith(u':')) s = tekst::trim(s.mid(1));
    s = tekst::collapseBlanks(s);
    return tekst::trim(s);
}

// A run of dashes before ">" shrinks to one, so that no text line reads as a time line ("-->").
QString zonderPijlen(const QString& s) {
    QString uit;
    uit.reserve(s.size());
    qsizetype streepjes = 0; // dashes at the end of uit
    for (QChar c : s) {
        if (c == u'>' && streepjes > 1) uit.chop(streepjes - 1);
        streepjes = c == u'-' ? streepjes + 1 : 0;
        uit += c;
    }
    return uit;
}

// No time before 0: a turn shifted before the start would otherwise be written by its magnitude.
void klemTijden(TCue& c) {
    c.st = std::max<std::int64_t>(c.st, 0);
    c.et = std::max<std::int64_t>(c.et, 0);
}

// Where two overlapping neighbours meet so that both keep a positive length: halfway between a's end
// and b's start, or b's start when b lies inside a; failing that, halfway through both. -1 when no
// millisecond lies inside both.
std::int64_t ontmoeting(const TCue& a, const TCue& b) {
    const std::int64_t punten[] = {
        a.et >= b.et ? b.st : tekst::roundToInt64((static_cast<long double>(a.et) + b.st) / 2),
        tekst::roundToInt64((static_cast<long double>(a.st) + b.et) / 2)};
    for (std::int64_t m : punten)
        if (a.st < m && m < b.et) return m;
    return -1;
}

// b's text goes on a line of its own below a's, opened by b's voice when that is another, and a lasts
// until b ends.
void voegSamen(TCue& a, const TCue& b) {
    const bool eigenStem = !b.sp.isEmpty() && b.sp != a.sp && splitsStem(b.T).first.isEmpty();
    a.T += u'|' + (eigenStem ? metStem(stemVan(b.sp), b.T) : b.T);
    a.et = std::max(a.et, b.et);
}

// Where a text may be cut: at a blank outside a voice tag (the blank then belongs to neither side), or,
// in a word too long for the limit, after any character that ends neither half a voice tag nor half a
// surrogate pair.
struct Snijplekken {
    std::vector<bool> spatie, na;
};

Snijplekken snijplekken(const QString& s) {
    Snijplekken plekken{std::vector<bool>(size_t(s.size()), false),
                        std::vector<bool>(size_t(s.size()), false)};
    doorloop(s, [&](Stuk soort, qsizetype i, qsizetype n) {
        plekken.spatie[size_t(i)] = soort == Stuk::Teken && s[i] == u' ';
        plekken.na[size_t(i + n - 1)] = soort != Stuk::Teken || !s[i].isHighSurrogate();
    });
    return plekken;
}

// A cut of the `lengte` characters from `begin`: the first part holds `eind` of them, the rest follows
// after `verder` (one more when the cut takes a blank); verder 0 means no cut.
struct Snede {
    qsizetype eind = 0, verder = 0;
};

// The blank nearest to p (1-based; the later one at equal distance) no farther than `bereik`; failing
// that, a word longer than the limit is cut at the place nearest to p.
Snede zoekSpatie(const Snijplekken& plekken, qsizetype begin, qsizetype lengte, qsizetype p,
                 qsizetype bereik) {
    auto spatie = [&](qsizetype q) { return q >= 1 && q <= lengte && plekken.spatie[size_t(begin + q - 1)]; };
    for (qsizetype c = 0; c <= bereik && (p + c <= lengte || p - c >= 1); ++c) {
        if (spatie(p + c)) return {p + c - 1, p + c};
        if (spatie(p - c)) return {p - c - 1, p - c};
    }
    auto na = [&](qsizetype q) { return q >= 1 && q < lengte && plekken.na[size_t(begin + q - 1)]; };
    for (qsizetype c = 0; p + c < lengte || p - c >= 1; ++c) {
        if (na(p + c)) return {p + c, p + c};
        if (na(p - c)) return {p - c, p - c};
    }
    return {};
}

// Whether, after this line of a cue, a "<v" is open that a blank before the next line could make a voice
// tag of ("<v a" then ">", "<v" then "a>"), given whether one was open before it. Such a "tag" spans a line
// break, so it was text (a "|" in a name) and is read back so.
bool stemOpen(const QString& regel, bool open) {
    if (open && !regel.contains(u'>')) return true;
    const qsizetype p = regel.lastIndexOf(QLatin1String("<v"));
    if (p < 0 || regel.indexOf(u'>', p) >= 0) return false;
    return p + 2 == regel.size() || regel[p + 2] == u' ';
}

bool isTijdRegel(const QString& regel) {
    return regel.contains(QStringLiteral(" --> "));
}

QString tijdRegel(const TCue& c, QChar weg, QChar door) {
    QString regel = FormatSRTTime(c.st) + QStringLiteral(" --> ") + FormatSRTTime(c.et);
    return regel.replace(weg, door);
}

} // namespace

void TleesSRTs::leesBestand() {
    TLeesSubtitles::leesBestand();
    leesCues(); // also without lines: an empty file leaves no cue
}

void TleesSRTs::maakRecords(std::int32_t N) {
    if (N < 0) throw std::out_of_range("The number of cues cannot be negative: " + std::to_string(N));
    aantalCues = N;
    if (Cues.size() < size_t(N)) Cues.resize(size_t(N));
}

void TleesSRTs::leesCues() {
    maakRecords(aantalRegels);
    aantalCues = 0; // counts the cues read, so that it is right when a time line cannot be read
    auto tijd = [this](std::int32_t j, const QString& deel, const char* welke) {
        try {
            return ParseSRTTimeMs(tekst::trim(deel));
        } catch (const std::invalid_argument&) {
            throw std::invalid_argument(std::string("Cannot read the ") + welke +
                                        " time of the time line at line " +
                                        std::to_string(bronRegels.at(size_t(j))) + " of \"" +
                                        tekst::quoteInput(QFileInfo(fileNaam).fileName()).toStdString() +
                                        "\": \"" + tekst::quoteInput(deRegels[j]).toStdString() + '"');
        }
    };
    for (std::int32_t j = 0; j < aantalRegels; ++j) {
        const QString regel = deRegels[j];
        if (!isTijdRegel(regel)) continue;
        TCue cue{aantalCues + 1, tijd(j, regel.left(regel.indexOf(u' ') + 1), "start"),
                 tijd(j, regel.mid(regel.indexOf(QStringLiteral("> ")) + 1), "end"), QString(), QString()};
        bool stem = false; // a "<v" is open at the end of the text so far
        for (std::int32_t r = j + 1; r < deRegels.Count() && !eindeVanCue(r); ++r) {
            if (!cue.T.isEmpty()) cue.T += stem ? u'|' : u' '; // in place: a cue of many lines stays linear
            cue.T += deRegels[r];
            stem = stemOpen(deRegels[r], stem);
        }
        cue.T = tekst::trim(cue.T);
        Cues[aantalCues++] = cue;
    }
}

// A cue's text ends at an empty line, or where the next cue begins without one: at a time line, or at
// the number line before it. So no line is read into more than one cue.
bool TleesSRTs::eindeVanCue(std::int32_t r) const {
    const QString& regel = deRegels[r];
    if (regel.isEmpty() || isTijdRegel(regel)) return true;
    const bool nummer =
        std::all_of(regel.begin(), regel.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return nummer && r + 1 < deRegels.Count() && isTijdRegel(deRegels[r + 1]);
}

void TleesSRTs::herschrijfSprekers() {
    auto naarStem = [](const QString& naam) { return stemTag(naStreep(tekst::trim(naam))); };
    for (std::int32_t i = 0; i < aantalCues; ++i)
        Cues[i].sp = stemTag(naStreep(Cues[i].sp));
    for (std::int32_t i = 0; i < aantalCues; ++i)
        Cues[i].T = tekst::trim(vervangHaken(Cues[i].T, QStringLiteral("[SP"), naarStem));
}

void TleesSRTs::maakMooi() {
    for (std::int32_t i = 0; i < aantalCues; ++i) {
        Cues[i].T = mooiTekst(Cues[i].T);
        klemTijden(Cues[i]); // before splitting, so that the parts share only the time that is written
    }
    // The parts are gathered apart and put in place once: inserting each would move every later cue.
    std::vector<TCue> uit;
    uit.reserve(size_t(aantalCues));
    for (std::int32_t i = 0; i < aantalCues; ++i)
        splitsCue(Cues[i], uit);
    const auto n = std::int32_t(uit.size());
    uit.insert(uit.end(), std::make_move_iterator(Cues.begin() + aantalCues),
               std::make_move_iterator(Cues.end()));
    Cues.swap(uit);
    aantalCues = n;
    for (std::int32_t k = 0; k < aantalCues; ++k)
        Cues[k].id = k + 1;
}

// Adds the cue to `uit`, split into parts of equal duration when its text is too long, the lines of
// each part broken; a word longer than the limits is cut too (zoekSpatie), so no part or line grows
// without bound. Every search for a cut looks at the text once marked, so a long text costs no more
// than its length.
void TleesSRTs::splitsCue(const TCue& cue, std::vector<TCue>& uit) const {
    const auto [stem, s] = splitsStem(cue.T);
    auto deel = [this](const QString& stuk, const QString& standaard) {
        const auto [eigen, rest] = splitsStem(stuk);
        return metStem(eigen.isEmpty() ? standaard : eigen, breekRegel(rest));
    };
    const std::int64_t n = std::int64_t(s.size() / grens(maxSTlengte)) + 1;
    const std::int64_t basis = cue.st, eind = cue.et;
    const std::int64_t d = tekst::roundToInt64((eind - basis) / static_cast<long double>(n));
    // A cue too short to give every part a millisecond stays whole: its parts would have no length.
    if (s.size() <= grens(maxSTlengte) || eind - basis < n) {
        uit.push_back(cue);
        uit.back().T = deel(s, stem);
        return;
    }
    const Snijplekken plekken = snijplekken(s);
    QString voor = stem; // voice tag that opens the next part
    qsizetype begin = 0; // the rest of s starts here
    std::int64_t k = 1;
    for (; k < n; ++k) {
        const qsizetype rest = s.size() - begin;
        const Snede snede =
            zoekSpatie(plekken, begin, rest, tekst::roundToInt64(rest / static_cast<long double>(n + 1 - k)),
                       qsizetype(grens(maxSTlengte)));
        if (snede.verder == 0) break;
        const QString stuk = s.mid(begin, snede.eind);
        eenCue = TCue{-1, basis + (k - 1) * d, basis + k * d, deel(stuk, voor), cue.sp};
        uit.push_back(eenCue);
        voor = laatsteStem(metStem(voor, stuk));
        begin += snede.verder;
    }
    TCue laatst = cue;
    laatst.st = k == n ? eind - d : basis + (k - 1) * d;
    laatst.T = deel(s.mid(begin), voor);
    uit.push_back(laatst);
}

QString TleesSRTs::breekRegel(const QString& s) const {
    if (s.size() <= grens(maxRGlengte)) return s;
    const Snede snede = zoekSpatie(snijplekken(s), 0, s.size(), tekst::roundToInt64(s.size() / 2.0L),
                                   qsizetype(grens(maxRGlengte)));
    return snede.verder == 0 ? s : s.left(snede.eind) + u'|' + s.mid(snede.verder);
}

// The cues that hold text, in order of start, with times fit for both formats: none before 0, starts
// that never decrease, no cue overlapping the next, every cue ending after it starts. Overlapping
// neighbours meet (see ontmoeting); a cue of no length, or one that leaves its neighbour no room, is
// joined to the cue before it (the first to the one after). Cues without text are dropped: an empty
// body would end an SRT or WebVTT cue early. A second run changes nothing.
void TleesSRTs::herstelOverlap() {
    std::vector<TCue> rij;
    for (std::int32_t i = 0; i < aantalCues; ++i) {
        if (!heeftTekst(Cues[i].T)) continue;
        rij.push_back(Cues[i]);
        klemTijden(rij.back());
        rij.back().et = std::max(rij.back().et, rij.back().st);
    }
    std::stable_sort(rij.begin(), rij.end(), [](const TCue& a, const TCue& b) { return a.st < b.st; });
    std::vector<TCue> uit;
    for (TCue& b : rij) {
        TCue* a = uit.empty() ? nullptr : &uit.back();
        const bool beideLengte = a && a->st < a->et && b.st < b.et;
        if (!a || (beideLengte && a->et <= b.st)) {
            uit.push_back(b);
            continue;
        }
        const std::int64_t m = beideLengte ? ontmoeting(*a, b) : -1;
        if (m < 0) {
            voegSamen(*a, b);
            continue;
        }
        a->et = b.st = m;
        uit.push_back(b);
    }
    if (uit.size() == 1 && uit[0].et == uit[0].st) ++uit[0].et; // every cue at one instant: no time to share
    std::move(uit.begin(), uit.end(), Cues.begin());
    aantalCues = std::int32_t(uit.size());
    for (std::int32_t k = 0; k < aantalCues; ++k)
        Cues[k].id = k + 1;
}

void TleesSRTs::voegTekstToe(const QString& body) {
    for (const QString& stuk : zonderPijlen(blanko(body)).split(u'|'))
        if (zichtbaar(stuk)) deRegels.Add(stuk);
}

void TleesSRTs::schrijfSRTResultaat() {
    herstelOverlap();
    deRegels.Clear();
    for (std::int32_t i = 0; i < aantalCues; ++i) {
        const TCue& c = Cues[i];
        deRegels.Add(QString::number(i + 1));
        deRegels.Add(tijdRegel(c, u'.', u','));
        voegTekstToe(c.sp.isEmpty() ? c.T : tekst::trim(c.sp + u'|' + c.T));
        deRegels.Add(QString());
    }
}

void TleesSRTs::schrijfVTTResultaat() {
    herstelOverlap();
    deRegels.Clear();
    deRegels.Add(QStringLiteral("WEBVTT"));
    deRegels.Add(QString());
    for (std::int32_t i = 0; i < aantalCues; ++i) {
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
