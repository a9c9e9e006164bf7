/*
 * Provides shared text helpers: ASCII-only case folding, trimming and comparison, strict number
 * parsing and formatting that throw instead of guessing, line and item splitting, markup escaping,
 * and file input and output. Reading runs readFile, then decodeText, which picks the encoding with
 * byteOrderMark, decodes UTF-16 or UTF-32 itself or checks UTF-8 with invalidUtf8At, and reports
 * the first bad character; readText turns that into a line number. Writing runs through joinLines
 * and writeFile. TStringList keeps items either sorted by its comparison, searched by binary
 * search, or in insertion order.
 */
#include "defTekst.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tekst {

namespace {

// Every code from NUL through space counts, so tabs, newlines and other ASCII control characters
// are trimmed, but Unicode spaces such as U+00A0 are not.
bool isLow(QChar c) {
    return c.unicode() <= 32;
}

// Folds only A to Z; accented letters stay as they are, so every case-insensitive function here
// ignores ASCII case only.
QChar foldAscii(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
}

// One byte per UTF-16 unit; the empty result for non-ASCII input is then rejected by the number
// parsers through their t.empty() test.
std::string asciiOf(const QString& s) {
    std::string out;
    out.reserve(size_t(s.size()));
    for (QChar c : s) {
        if (c.unicode() > 127) return {}; // no number holds other characters
        out.push_back(char(c.unicode()));
    }
    return out;
}

// The input passes through quoteInput, so a long or multi-line value stays short and on one line
// in the message.
[[noreturn]] void notANumber(const QString& s, const char* kind) {
    throw std::invalid_argument("'" + quoteInput(s).toStdString() + "' is not a valid " + kind + " value");
}

// The whole trimmed text must be one integer: " 42 " gives 42, while "12a" leaves ptr short of the
// end and "99999999999" overflows int32 with result_out_of_range; both throw invalid_argument.
template <typename Int> Int toInteger(const QString& s, const char* kind) {
    const std::string t = asciiOf(trim(s));
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // A plus sign only before digits: from_chars would take the "-5" left of "+-5".
    if (last - first > 1 && *first == '+' && first[1] != '-') ++first;
    Int value{};
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (t.empty() || ec != std::errc() || ptr != last) notANumber(s, kind);
    return value;
}

} // namespace

QString trim(const QString& s) {
    return trimRight(trimLeft(s));
}

// Unlike trim, also removes Unicode white space such as the no-break space; the input comes back
// unchanged when nothing is removed.
QString trimWhiteSpace(const QString& s) {
    const auto wit = [](QChar c) { return isLow(c) || c.isSpace(); };
    qsizetype a = 0, b = s.size();
    while (a < b && wit(s[a]))
        ++a;
    while (b > a && wit(s[b - 1]))
        --b;
    return a == 0 && b == s.size() ? s : s.mid(a, b - a);
}

QString trimLeft(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && isLow(s[i]))
        ++i;
    return i == 0 ? s : s.mid(i);
}

QString trimRight(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && isLow(s[n - 1]))
        --n;
    return n == s.size() ? s : s.left(n);
}

// Shrinks each run of U+0020 to one blank; tabs are kept, so "a \t b" stays as it is, and single
// blanks at either end remain.
QString collapseBlanks(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c != u' ' || out.isEmpty() || out.back() != u' ') out += c;
    return out;
}

QString lower(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        c = foldAscii(c);
    return out;
}

QString upper(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(char16_t(c.unicode() - 32));
    return out;
}

// Compares UTF-16 units after ASCII folding: "abc" against "ABD" gives -1 at the third unit, and a
// proper prefix sorts first, so "ab" comes before "abc".
int compareText(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = foldAscii(a[i]).unicode(), y = foldAscii(b[i]).unicode();
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool sameText(const QString& a, const QString& b) {
    return a.size() == b.size() && compareText(a, b) == 0;
}

// The four-iterator std::equal also returns false when the lengths differ.
bool sameText(std::string_view a, std::string_view b) {
    auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return fold(x) == fold(y); });
}

bool endsWithText(const QString& s, const QString& suffix) {
    return s.size() >= suffix.size() && sameText(s.right(suffix.size()), suffix);
}

// A negative from starts at 0; when what is longer than s, last is negative and the result is -1.
// An empty what matches at from itself while that lies within the string.
int indexOfText(const QString& s, const QString& what, int from) {
    const qsizetype last = s.size() - what.size();
    for (qsizetype i = std::max(from, 0); i <= last; ++i) {
        qsizetype k = 0;
        while (k < what.size() && foldAscii(s[i + k]) == foldAscii(what[k]))
            ++k;
        if (k == what.size()) return int(i);
    }
    return -1;
}

QString replaceText(QString s, const QString& what, const QString& with) {
    // An empty what would match at every position, so the text is returned unchanged.
    if (what.isEmpty()) return s;
    // Matching ignores ASCII case, and the search resumes after the inserted text, so a
    // replacement containing what is not replaced again: replaceText("aa", "a", "aa") gives
    // "aaaa".
    for (int p = indexOfText(s, what); p >= 0; p = indexOfText(s, what, p + int(with.size())))
        s.replace(p, what.size(), with);
    return s;
}

// Beyond the range (or NaN) a conversion would be undefined: refuse rather than invent a number.
long double roundWithin(long double x, long double lowest, long double beyond) {
    // Rounds in the current floating-point mode, by default to nearest with ties to even, so 2.5
    // becomes 2; the range is half-open, with lowest accepted and beyond refused.
    const long double r = std::nearbyintl(x);
    if (!(r >= lowest && r < beyond))
        throw std::out_of_range("The number " + formatGeneral(x).toStdString() + " is out of range");
    return r;
}

std::int64_t roundToInt64(long double x) {
    // Bounds are exactly -2^63 and 2^63, so every accepted value fits int64; 2^63 itself throws.
    return static_cast<std::int64_t>(roundWithin(x, -0x1p63L, 0x1p63L));
}

std::int32_t roundToInt32(long double x) {
    return static_cast<std::int32_t>(roundWithin(x, -0x1p31L, 0x1p31L));
}

QString formatGeneral(long double x, int digits) {
    if (std::isnan(x)) return QStringLiteral("NaN");
    if (std::isinf(x)) return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[64];
    // The same digits either way; the double conversion is many times faster where it holds the value.
    const double d = static_cast<double>(x);
    const auto res = static_cast<long double>(d) == x
                         ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, digits)
                         : std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
    QString out = QString::fromLatin1(buf, res.ptr - buf);
    // A negative zero would otherwise print as -0.
    if (out == QLatin1String("-0")) out = QStringLiteral("0");
    return out;
}

// Pads the digits, not the sign: zeroPad(-7, 3) gives -007, and a number already wider than width
// is left as is.
QString zeroPad(std::int64_t n, int width) {
    // The magnitude as unsigned: negating the smallest int64 would overflow.
    const std::uint64_t magnitude = n < 0 ? 0 - std::uint64_t(n) : std::uint64_t(n);
    const QString digits = QString::number(magnitude);
    const QString padded = digits.size() < width ? QString(width - digits.size(), u'0') + digits : digits;
    return n < 0 ? u'-' + padded : padded;
}

std::int32_t toInt32(const QString& s) {
    return toInteger<std::int32_t>(s, "integer");
}

std::int64_t toInt64(const QString& s) {
    return toInteger<std::int64_t>(s, "integer");
}

// Floating-point from_chars takes no leading plus, so one sign is removed here and applied
// afterwards; a lone sign or a second one, as in "+-1" or "--1", is refused.
long double toFloat(const QString& s) {
    const std::string t = asciiOf(trim(s));
    const char* first = t.data();
    const char* last = t.data() + t.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) negative = *first++ == '-';
    long double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (t.empty() || first == last || *first == '-' || *first == '+' || ec != std::errc() || ptr != last)
        notANumber(s, "floating point");
    return negative ? -value : value;
}

// Separators are codes 1 to 32, so NUL is not one. An item starting with a double quote runs to
// its closing quote, a doubled quote standing for one: a "b ""c""" d gives a, b "c" and d. An
// unclosed quote runs to the end.
QStringList splitAtBlanks(const QString& s) {
    QStringList items;
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto isSep = [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; };
    while (true) {
        while (i < n && isSep(s[i]))
            ++i;
        if (i >= n) break;
        QString item;
        // A quoted item ends at its closing quote even when letters follow, so "ab"cd yields ab
        // and then cd as a separate item.
        if (s[i] == u'"') {
            ++i;
            while (i < n) {
                if (s[i] == u'"') {
                    if (i + 1 < n && s[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += s[i++];
            }
        } else {
            const qsizetype start = i;
            while (i < n && !isSep(s[i]))
                ++i;
            item = s.mid(start, i - start);
        }
        items << item;
    }
    return items;
}

// CR, LF and CR LF each end a line: "a\r\nb\n" gives a and b, and "a\n\nb" gives a, an empty line
// and b. A final terminator adds no empty line, and an empty string gives none.
QStringList splitLines(const QString& s) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s[i];
        if (c != u'\r' && c != u'\n') continue;
        lines << s.mid(start, i - start);
        // Without this skip, CR LF would count as two breaks and add an empty line.
        if (c == u'\r' && i + 1 < n && s[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines << s.mid(start);
    return lines;
}

// Every line, the last included, gets an LF, so splitLines of the result returns the same lines
// when none holds CR or LF.
QString joinLines(const QStringList& lines) {
    QString out;
    qsizetype size = 0;
    for (const QString& l : lines)
        size += l.size() + 1;
    out.reserve(size);
    for (const QString& l : lines) {
        out += l;
        out += u'\n';
    }
    return out;
}

QString escapeMarkup(const QString& s, bool inAttribute) {
    QString out = s;
    // & goes first so the entities added afterwards are not escaped a second time.
    out.replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;"));
    out.replace(u'>', QLatin1String("&gt;"));
    if (inAttribute) out.replace(u'"', QLatin1String("&quot;"));
    return out;
}

// Only / counts as a separator: "a/b.tar.gz" with ".txt" gives "a/b.tar.txt", and "dir.v2/file"
// keeps its folder dot and gives "dir.v2/file.txt".
QString changeFileExt(const QString& name, const QString& ext) {
    const qsizetype slash = name.lastIndexOf(u'/');
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > slash ? name.left(dot) : name) + ext;
}

// Returns the encoding and the mark's length in bytes; without a mark it is UTF-8 with size 0, so
// callers can always skip size bytes.
ByteOrderMark byteOrderMark(const QByteArray& bytes) {
    const auto startsWith = [&bytes](std::initializer_list<unsigned char> bom) {
        return bytes.size() >= qsizetype(bom.size()) &&
               std::equal(bom.begin(), bom.end(), bytes.constData(),
                          [](unsigned char b, char c) { return b == static_cast<unsigned char>(c); });
    };
    // UTF-32 LE must be tested before UTF-16 LE: its mark begins with the same two bytes.
    if (startsWith({0xFF, 0xFE, 0x00, 0x00})) return {QStringConverter::Utf32LE, 4};
    if (startsWith({0x00, 0x00, 0xFE, 0xFF})) return {QStringConverter::Utf32BE, 4};
    if (startsWith({0xEF, 0xBB, 0xBF})) return {QStringConverter::Utf8, 3};
    if (startsWith({0xFF, 0xFE})) return {QStringConverter::Utf16LE, 2};
    if (startsWith({0xFE, 0xFF})) return {QStringConverter::Utf16BE, 2};
    return {QStringConverter::Utf8, 0};
}

namespace {

// The characters of UTF-16 or UTF-32 bytes from `from` on, each code unit that is not well-formed (a lone
// surrogate, a code above U+10FFFF, bytes left over at the end) as U+FFFD; `bad` is the position in the
// text of the first of those, or -1. Qt's decoder (6.4) lets such units through unreported.
QString decodeWide(const QByteArray& bytes, QStringConverter::Encoding encoding, qsizetype from,
                   qsizetype& bad) {
    const bool utf32 = encoding == QStringConverter::Utf32LE || encoding == QStringConverter::Utf32BE;
    const bool bigEndian = encoding == QStringConverter::Utf16BE || encoding == QStringConverter::Utf32BE;
    const int size = utf32 ? 4 : 2;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    // Assembles one code unit from size bytes, least significant first unless big-endian; the
    // UTF-16LE bytes 41 00 give U+0041.
    auto unit = [&](qsizetype i) {
        char32_t u = 0;
        for (int k = 0; k < size; ++k)
            u |= char32_t(b[i + k]) << (8 * (bigEndian ? size - 1 - k : k));
        return u;
    };
    QString text;
    text.reserve((n - from) / size + 1);
    bad = -1;
    for (qsizetype i = from; i < n; i += size) {
        // A partial unit at the end becomes 0xFFFFFFFF, which falls into the above-U+10FFFF branch
        // and yields U+FFFD; the next step passes n. UTF-16LE bytes FF FE 41 00 42 give A and
        // U+FFFD, with bad 1.
        const char32_t u = i + size <= n ? unit(i) : 0xFFFFFFFF;
        // A pair is taken together only in UTF-16 and only when a low surrogate follows within the
        // data; in UTF-32 any surrogate value is ill-formed.
        if (!utf32 && QChar::isHighSurrogate(u) && i + 2 * size <= n &&
            QChar::isLowSurrogate(unit(i + size))) {
            text += QChar(char16_t(u));
            i += size;
            text += QChar(char16_t(unit(i)));
        } else if (QChar::isSurrogate(u) || u > 0x10FFFF) {
            // bad counts positions in the QString, so an earlier surrogate pair counts as two.
            if (bad < 0) bad = text.size();
            text += QChar(QChar::ReplacementCharacter);
        } else if (QChar::requiresSurrogates(u)) {
            text += QChar(QChar::highSurrogate(u));
            text += QChar(QChar::lowSurrogate(u));
        } else {
            text += QChar(char16_t(u));
        }
    }
    return text;
}

} // namespace

// bad receives a position in the returned text, or -1 for well-formed input; a null pointer skips
// the extra UTF-8 scan.
QString decodeText(const QByteArray& bytes, qsizetype* bad) {
    const ByteOrderMark bom = byteOrderMark(bytes);
    if (bom.encoding != QStringConverter::Utf8) {
        qsizetype first = -1;
        QString text = decodeWide(bytes, bom.encoding, bom.size, first);
        if (bad) *bad = first;
        return text;
    }
    const QByteArrayView utf8 = QByteArrayView(bytes).sliced(bom.size);
    if (bad) {
        // invalidUtf8At returns a byte offset from the start of bytes, mark included; decoding the
        // valid bytes before it turns that offset into a text position.
        const qsizetype stop = invalidUtf8At(bytes, bom.size);
        *bad = stop < 0 ? -1 : QString::fromUtf8(utf8.first(stop - bom.size)).size();
    }
    return QString::fromUtf8(utf8);
}

// Returns the offset of the lead byte of the first ill-formed sequence at or after from, or -1; a
// negative from starts at 0.
qsizetype invalidUtf8At(const QByteArray& bytes, qsizetype from) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = std::max<qsizetype>(from, 0);
    while (i < n) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Lead byte: length and the range the first continuation byte may take (Unicode table 3-7).
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        // Bytes 80 to C1 and F5 to FF never lead. The narrowed ranges refuse overlong forms and
        // surrogates: C0 80 fails at C0, E0 80 80 because 80 is below A0, and ED A0 80 because A0
        // is above 9F.
        if (c >= 0xC2 && c <= 0xDF)
            len = 2;
        else if (c == 0xE0)
            len = 3, lo = 0xA0;
        else if (c == 0xED)
            len = 3, hi = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF)
            len = 3;
        else if (c == 0xF0)
            len = 4, lo = 0x90;
        else if (c == 0xF4)
            len = 4, hi = 0x8F;
        else if (c >= 0xF1 && c <= 0xF3)
            len = 4;
        else
            return i;
        // A sequence cut off by the end of the data is ill-formed as well; later continuation
        // bytes must lie in 80 to BF.
        if (i + len > n || b[i + 1] < lo || b[i + 1] > hi) return i;
        for (int k = 2; k < len; ++k)
            if (b[i + k] < 0x80 || b[i + k] > 0xBF) return i;
        i += len;
    }
    return -1;
}

qsizetype lineOfOffset(const QByteArray& bytes, qsizetype offset) {
    return QByteArrayView(bytes).first(std::clamp<qsizetype>(offset, 0, bytes.size())).count('\n') + 1;
}

// Cuts to maxChars units, stepping back one rather than splitting a surrogate pair, turns control
// characters into blanks so the quote stays on one line, and marks a cut with an ellipsis.
QString quoteInput(const QString& s, qsizetype maxChars) {
    qsizetype n = std::min(s.size(), maxChars);
    if (n < s.size() && n > 0 && s[n - 1].isHighSurrogate()) --n; // never half a character
    QString out = s.left(n);
    for (QChar& c : out)
        if (c.unicode() < 32 || c.unicode() == 127) c = u' ';
    if (n < s.size()) out += u"...";
    return out;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file \"" + path.toStdString() +
                                 "\": " + f.errorString().toStdString());
    return f.readAll();
}

// The line in the message counts the LF characters in the decoded text before the first bad
// character.
QString readText(const QString& path) {
    const QByteArray bytes = readFile(path);
    qsizetype bad = -1;
    const QString text = decodeText(bytes, &bad);
    if (bad >= 0)
        throw std::runtime_error('"' + path.toStdString() + "\" is not " +
                                 QStringConverter::nameForEncoding(byteOrderMark(bytes).encoding) +
                                 " text (line " +
                                 std::to_string(QStringView(text).first(bad).count(u'\n') + 1) +
                                 "); save it as UTF-8 and import it again");
    return text;
}

// Unlike readText, nothing is reported for ill-formed input; those units arrive as replacement
// characters.
QStringList readLines(const QString& path) {
    return splitLines(decodeText(readFile(path)));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    f.setDirectWriteFallback(true); // only where the folder refuses the temporary file, not atomic then
    // A failed open, a short write or a failed commit throws runtime_error; outside the
    // direct-write fallback the target is replaced only by commit.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error("Cannot write file \"" + path.toStdString() +
                                 "\": " + f.errorString().toStdString());
}

void writeLines(const QString& path, const QStringList& lines) {
    // The UTF-8 mark is the one byteOrderMark recognises on reading, and every line, the last too,
    // ends with LF.
    writeFile(path, QByteArray("\xEF\xBB\xBF") + joinLines(lines).toUtf8());
}

// Case-sensitive mode uses Qt's ordinal comparison of UTF-16 units; otherwise compareText's ASCII
// folding.
int TStringList::compare(const QString& a, const QString& b) const {
    return caseSensitive_ ? a.compare(b) : compareText(a, b);
}

// Needs items_ ordered by compare; returns the first position not less than s, which lies before
// any equal items.
int TStringList::lowerBound(const QString& s) const {
    const auto it =
        std::lower_bound(items_.cbegin(), items_.cend(), s,
                         [this](const QString& a, const QString& b) { return compare(a, b) < 0; });
    return int(it - items_.cbegin());
}

// Unsorted lists append, dropping a duplicate only under Dupes::Ignore after a linear IndexOf.
// Sorted lists insert at the lower bound, so a new duplicate goes before equal items unless Ignore
// returns the existing index.
int TStringList::Add(const QString& s) {
    if (!sorted_) {
        if (dupes_ == Dupes::Ignore) {
            const int found = IndexOf(s);
            if (found >= 0) return found;
        }
        items_ << s;
        return Count() - 1;
    }
    const int at = lowerBound(s);
    if (dupes_ == Dupes::Ignore && at < Count() && compare(items_[at], s) == 0) return at;
    items_.insert(at, s);
    return at;
}

void TStringList::Insert(int index, const QString& s) {
    // Placing an item by index would break the order that lowerBound depends on.
    if (sorted_) throw std::logic_error("Operation not allowed on sorted list");
    if (index < 0 || index > Count()) throw std::out_of_range("List index out of bounds");
    items_.insert(index, s);
}

void TStringList::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
    items_.removeAt(index);
}

int TStringList::IndexOf(const QString& s) const {
    if (sorted_) {
        const int at = lowerBound(s);
        return at < Count() && compare(items_[at], s) == 0 ? at : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (compare(items_[i], s) == 0) return i;
    return -1;
}

// Each line goes through Add, so a sorted list reorders them and Dupes::Ignore drops repeats.
void TStringList::SetText(const QString& s) {
    Clear();
    for (const QString& line : splitLines(s))
        Add(line);
}

} // namespace tekst
