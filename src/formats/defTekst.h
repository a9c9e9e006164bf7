// defTekst: the text and number helpers every unit of the document and formats libraries shares.
// Trimming, ASCII-only case folding, round half to even, the general number format with "." whatever
// the locale, markup escaping, UTF-8 line files, sorted string lists and the quoted-item splitter.
// QtCore only; nothing here may depend on the window.
#pragma once

#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <cstdint>
#include <string_view>

namespace tekst {

// Trimming removes every character whose code is at most 32 (QString::trimmed would take Unicode spaces).
QString trim(const QString& s);
QString trimLeft(const QString& s);
QString trimRight(const QString& s);
// Codes up to 32 and Unicode white space (QChar::isSpace) taken off both ends: how the XML loader trims
// an element's text.
QString trimWhiteSpace(const QString& s);

// Every run of blanks (code 32) becomes one blank.
QString collapseBlanks(const QString& s);

// Case folding of the ASCII letters only.
QString lower(const QString& s);
QString upper(const QString& s);
int compareText(const QString& a, const QString& b); // <0, 0, >0 ignoring ASCII case
bool sameText(const QString& a, const QString& b);
bool sameText(std::string_view a, std::string_view b); // UTF-8 bytes, the same ASCII-only folding
bool endsWithText(const QString& s, const QString& suffix);
int indexOfText(const QString& s, const QString& what, int from = 0); // -1 when absent
// Every match of `what` replaced, ignoring ASCII case; an empty `what` changes nothing.
QString replaceText(QString s, const QString& what, const QString& with);

// Round to nearest, halves to the even neighbour.
std::int64_t roundToInt64(long double x); // throws std::out_of_range beyond 64 bits or for NaN
std::int32_t roundToInt32(long double x); // throws std::out_of_range beyond 32 bits or for NaN

// General format, at most `digits` significant digits, "." as separator, no trailing zeros;
// "NaN", "INF" and "-INF" for the special values.
QString formatGeneral(long double x, int digits = 15);
// Whole number with at least `width` digits, zero-padded ("%.*d"); a minus sign goes in front.
QString zeroPad(std::int64_t n, int width);

// Strict conversions; blanks and control characters around the text are allowed.
// They throw std::invalid_argument with a clear message when the text is not such a number.
std::int32_t toInt32(const QString& s);
std::int64_t toInt64(const QString& s);
long double toFloat(const QString& s); // "." as decimal separator, optional exponent

// Items separated by runs of U+0001..U+0020; an item opening with a double quote runs to the
// matching quote (a doubled quote inside stands for one) or to the end of the text.
QStringList splitAtBlanks(const QString& s);

// Lines of a text ending at CR, LF or CR LF; a final line break adds no empty line.
QStringList splitLines(const QString& s);
// Each line followed by a line feed.
QString joinLines(const QStringList& lines);

// Text for HTML or WebVTT that is not read as markup: "&", "<" and ">" as entities, and inside an
// attribute value also the double quote that would end it.
QString escapeMarkup(const QString& s, bool inAttribute = false);

// The name with its extension (from the last "." after the last "/") replaced by `ext`, or with `ext`
// appended when it has none.
QString changeFileExt(const QString& name, const QString& ext);

// The encoding a byte-order mark at the start of the bytes names, and the mark's size (UTF-8, size 0,
// without one).
struct ByteOrderMark {
    QStringConverter::Encoding encoding;
    qsizetype size;
};
ByteOrderMark byteOrderMark(const QByteArray& bytes);
// Text of a file's bytes: a UTF-8, UTF-16 or UTF-32 byte-order mark decides, otherwise UTF-8. With `bad`,
// also where the bytes stop being well-formed in that encoding (a byte that is not UTF-8, a lone
// surrogate, a code above U+10FFFF, bytes left over at the end): the position in the text (UTF-16 code
// units) of the first character they would have given, -1 when there is none. The text goes on after it
// as well as it can be decoded.
QString decodeText(const QByteArray& bytes, qsizetype* bad = nullptr);
// Offset of the first byte from `from` on that is not part of well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), or -1 when all of it is.
qsizetype invalidUtf8At(const QByteArray& bytes, qsizetype from = 0);
// Number (from 1) of the line holding byte `offset`, lines ending at LF.
qsizetype lineOfOffset(const QByteArray& bytes, qsizetype offset);

// A piece of outside input fit to quote in a message: at most `maxChars` characters (cut with "..."),
// control characters shown as blanks.
QString quoteInput(const QString& s, qsizetype maxChars = 80);
QByteArray readFile(const QString& path); // throws std::runtime_error when unreadable
// The text of a file as decodeText reads it, for the imports: it must be well-formed in its encoding, else
// std::runtime_error names the file and the first bad line, so that no byte of a user's file silently
// becomes U+FFFD or "?".
QString readText(const QString& path);
QStringList readLines(const QString& path); // decodeText + splitLines
// Writes through a temporary file renamed over the target, so a failure never leaves half a file; only
// a writable file in a folder where no temporary file can be made is written in place.
void writeFile(const QString& path, const QByteArray& bytes);   // throws std::runtime_error
void writeLines(const QString& path, const QStringList& lines); // BOM EF BB BF, LF after every line

// An ordered list of lines with the options the document operations use.
class TStringList {
public:
    enum class Dupes { Accept, Ignore };

    TStringList() = default;
    TStringList(bool sorted, Dupes dupes, bool caseSensitive = false)
        : sorted_(sorted), dupes_(dupes), caseSensitive_(caseSensitive) {}

    // Returns the index of the line (of the existing one when a duplicate is ignored).
    int Add(const QString& s);
    void Insert(int index, const QString& s); // not for sorted lists
    void Delete(int index);
    void Clear() { items_.clear(); }
    int Count() const { return int(items_.size()); }
    const QString& operator[](int i) const { return items_.at(i); }
    QString& operator[](int i) { return items_[i]; }
    int IndexOf(const QString& s) const;

    QString Text() const { return joinLines(items_); }
    void SetText(const QString& s);
    void LoadFromFile(const QString& path) { SetText(decodeText(readFile(path))); }
    void SaveToFile(const QString& path) const { writeLines(path, items_); }

    const QStringList& items() const { return items_; }
    QStringList::const_iterator begin() const { return items_.cbegin(); }
    QStringList::const_iterator end() const { return items_.cend(); }

private:
    int compare(const QString& a, const QString& b) const;
    int lowerBound(const QString& s) const;

    QStringList items_;
    bool sorted_ = false;
    Dupes dupes_ = Dupes::Accept;
    bool caseSensitive_ = false;
};

} // namespace tekst
