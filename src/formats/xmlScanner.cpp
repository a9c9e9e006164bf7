/*
 * Checks a UTF-8 XML document for well-formedness and rewrites carriage returns in element text as
 * character references, working byte by byte over a QByteArrayView without building a tree.
 * findXMLFault first rejects bytes that are not UTF-8 and forbidden raw characters, then runs
 * Scanner::document, whose parse methods advance one shared cursor i_ and throw Fault at the first
 * error. withCarriageReturnsAsReferences runs the same scan with a list that text() fills with the
 * text stretches holding a CR, and copies the document with those CRs replaced. utf8Document
 * converts the input to UTF-8 first, and positionOf turns a fault's byte offset into a line and
 * column for messages.
 */
#include "xmlScanner.h"

#include "defTekst.h"

#include <QByteArrayView>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Thrown by Scanner::fail and caught only by findXMLFault and withCarriageReturnsAsReferences; at
// is a byte offset into the UTF-8 bytes being scanned.
struct Fault {
    qsizetype at;
    QString why;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The characters XML 1.0 lets a name begin with, and those it lets follow.
bool isNameStart(char32_t c) {
    // ASCII is settled by its own test, so the common case never reaches the long range list
    // below.
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

// A name character is any name-start character, or a digit, "-", ".", U+00B7, a combining mark in
// U+0300..U+036F, or U+203F..U+2040.
bool isNameChar(char32_t c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What a version number and an encoding name may hold (expat's reading of both).
bool isVersionChar(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

// The characters a public identifier may hold.
bool isPubidChar(char c) {
    return c == ' ' || c == '\r' || c == '\n' || isAsciiLetter(c) || (c >= '0' && c <= '9') ||
           (c != '\0' && std::strchr("-'()+,./:=?;!*#@$_%", c) != nullptr);
}

bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    // c | 0x20 folds an ASCII capital to lower case, so 'B' and 'b' both give 11.
    if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
    return -1;
}

QString quotedName(QByteArrayView name) {
    return u'"' + tekst::quoteInput(QString::fromUtf8(name)) + u'"';
}

// Offset of the first control character other than tab, LF and CR, or of U+FFFE or U+FFFF, or -1.
qsizetype forbiddenCharacterAt(QByteArrayView b) {
    // Scanning single bytes is enough for the controls: in valid UTF-8, every byte of a multi-byte
    // sequence is at least 0x80, so it can never match a control.
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return i;
        // EF BF BE and EF BF BF are the UTF-8 forms of U+FFFE and U+FFFF; masking the third byte
        // with 0xFE matches both in one test.
        if (c == 0xEF && i + 2 < b.size() && static_cast<unsigned char>(b[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(b[i + 2]) & 0xFE) == 0xBE)
            return i;
    }
    return -1;
}

// Walks a UTF-8 document in one pass, throwing Fault at the first place that is not well-formed.
// With `texts`, it notes the stretches of element text that hold a CR.
class Scanner {
public:
    // Up to this many attributes, each new one is compared with the earlier ones; past it,
    // checkManyAttributes sorts the list once, so a tag with many attributes does not cost
    // quadratic time.
    static constexpr size_t manyAttributes = 16;

    // The views in open_, entities_ and attributes_ point into bytes, so the buffer must outlive
    // the scanner.
    Scanner(QByteArrayView bytes, std::vector<std::pair<qsizetype, qsizetype>>* texts = nullptr)
        : b_(bytes), n_(bytes.size()), texts_(texts) {}
    void document();

private:
    [[noreturn]] static void fail(qsizetype at, const QString& why) { throw Fault{at, why}; }
    // sliced(i_) is empty at the end, so at() is false there rather than reading past the buffer.
    bool at(const char* s) const { return b_.sliced(i_).startsWith(s); }
    // Returns '\0' past the end, which matches no test that the callers make, so lookahead near
    // the end needs no bounds check.
    char peek(qsizetype k = 0) const { return i_ + k < n_ ? b_[i_ + k] : '\0'; }
    char32_t characterAt(qsizetype i, int& length) const;
    bool nameStartsAt(qsizetype i) const;
    void skipBlanks();
    bool skipBlanksBefore(const char* what);
    void skipPast(const char* end, qsizetype from, const char* what);
    QByteArrayView name();
    void declaration();
    bool pseudoAttribute(const char* name, QByteArrayView& value);
    bool misc();
    void element();
    void startTag();
    void attribute();
    void checkManyAttributes() const;
    void endTag();
    void text();
    void reference();
    void characterReference(qsizetype amp);
    void comment();
    void processingInstruction();
    void doctype();
    void externalId();
    void literal(bool publicId);
    void internalSubset();
    void declarationRest(qsizetype from);
    void quoted();

    QByteArrayView b_;
    qsizetype n_;
    qsizetype i_ = 0;
    std::vector<QByteArrayView> open_;     // names of the open elements
    std::vector<QByteArrayView> entities_; // general entities the document type declares
    std::vector<std::pair<QByteArrayView, qsizetype>> attributes_; // names and offsets, of one tag
    std::vector<std::pair<qsizetype, qsizetype>>* texts_;
};

void Scanner::document() {
    // A UTF-8 byte-order mark is skipped. A declaration is read only when "<?xml" is followed by a
    // blank or "?", so "<?xml-stylesheet" goes on to misc() as a processing instruction.
    if (at("\xEF\xBB\xBF")) i_ += 3;
    if (at("<?xml") && (isBlank(peek(5)) || peek(5) == '?')) declaration();
    // Comments and processing instructions may come before and after the document type
    // declaration. A second "<!DOCTYPE" ends this loop, and the checks below then report it as
    // unexpected content.
    for (bool doctypeSeen = false;;) {
        if (misc()) continue;
        if (doctypeSeen || !at("<!DOCTYPE")) break;
        doctypeSeen = true;
        doctype();
    }
    if (i_ >= n_) fail(i_, QStringLiteral("the file holds no document element"));
    if (peek() != '<' || peek(1) == '!' || peek(1) == '/')
        fail(i_, QStringLiteral("unexpected content before the document element"));
    element();
    while (misc()) {
    }
    if (i_ < n_) fail(i_, QStringLiteral("unexpected content after the document element"));
}

// Blanks, a comment or a processing instruction outside the document element; false when none is next.
bool Scanner::misc() {
    skipBlanks();
    if (at("<!--"))
        comment();
    else if (at("<?"))
        processingInstruction();
    else
        return false;
    return true;
}

void Scanner::skipBlanks() {
    while (i_ < n_ && isBlank(b_[i_]))
        ++i_;
}

// Skips blanks when `what` follows them, failing when none stood before it; false (nothing skipped) when
// `what` does not follow.
bool Scanner::skipBlanksBefore(const char* what) {
    const qsizetype before = i_;
    skipBlanks();
    if (!at(what)) {
        i_ = before;
        return false;
    }
    // For example, "version" directly after "<?xml" passes, but "<?xmlversion" would fail here
    // because no blank stands before "version".
    if (i_ == before) fail(i_, QStringLiteral("a blank was expected before \"%1\"").arg(QLatin1String(what)));
    return true;
}

// The character of the UTF-8 sequence at i (the bytes are known to be UTF-8) and its length in bytes.
char32_t Scanner::characterAt(qsizetype i, int& length) const {
    const auto c = static_cast<unsigned char>(b_[i]);
    // The length is taken from the lead byte alone. This relies on the bytes already having passed
    // the UTF-8 check in findXMLFault.
    length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (i + length > n_) return 0; // cannot happen in UTF-8; no name character
    // 0x7F >> length keeps the payload bits of the lead byte: for length 2 that mask is 0x1F, so
    // C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
    char32_t u = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length; ++k)
        u = (u << 6) | (static_cast<unsigned char>(b_[i + k]) & 0x3F);
    return u;
}

bool Scanner::nameStartsAt(qsizetype i) const {
    int length = 0;
    return i < n_ && isNameStart(characterAt(i, length));
}

void Scanner::skipPast(const char* end, qsizetype from, const char* what) {
    // Searching starts at the cursor rather than at `from`, while a fault is reported at `from`,
    // the start of the construct that was left open.
    const qsizetype k = b_.indexOf(QByteArrayView(end), i_);
    if (k < 0) fail(from, QStringLiteral("%1 not closed").arg(QLatin1String(what)));
    i_ = k + qsizetype(std::strlen(end));
}

QByteArrayView Scanner::name() {
    const qsizetype start = i_;
    if (!nameStartsAt(i_)) fail(i_, QStringLiteral("a name was expected"));
    int length = 0;
    while (i_ < n_ && isNameChar(characterAt(i_, length)))
        i_ += length;
    return b_.sliced(start, i_ - start);
}

// The XML declaration: a version, then an encoding and a standalone flag when given, in this order.
void Scanner::declaration() {
    const qsizetype start = i_;
    i_ += 5; // "<?xml"
    QByteArrayView value;
    // Gives the byte offset of the current value within the buffer, so a fault points at the value
    // instead of at "<?xml".
    auto valueAt = [&] { return value.data() - b_.data(); };
    // The pseudo-attributes are tried once each, in order. Any other order, such as standalone
    // before encoding, leaves text that the check for "?>" below reports as unexpected.
    if (!pseudoAttribute("version", value))
        fail(start, QStringLiteral("the XML declaration names no version"));
    if (!std::all_of(value.begin(), value.end(), isVersionChar))
        fail(valueAt(), QStringLiteral("a version that is no version number"));
    if (pseudoAttribute("encoding", value) && (value.isEmpty() || !isAsciiLetter(value[0]) ||
                                               !std::all_of(value.begin(), value.end(), isVersionChar)))
        fail(valueAt(), QStringLiteral("an encoding that is no encoding name"));
    if (pseudoAttribute("standalone", value) && value != "yes" && value != "no")
        fail(valueAt(), QStringLiteral("standalone must be \"yes\" or \"no\""));
    skipBlanks();
    if (!at("?>")) fail(i_, QStringLiteral("unexpected content in the XML declaration"));
    i_ += 2;
}

// One pseudo-attribute of the declaration: a blank, its name, "=" and a quoted value; false (nothing
// read) when the name does not come next.
bool Scanner::pseudoAttribute(const char* name, QByteArrayView& value) {
    if (!skipBlanksBefore(name)) return false;
    i_ += qsizetype(std::strlen(name));
    skipBlanks();
    if (peek() != '=') fail(i_, QStringLiteral("\"=\" was expected after %1").arg(QLatin1String(name)));
    ++i_;
    skipBlanks();
    const char quote = peek();
    if (quote != '"' && quote != '\'') fail(i_, QStringLiteral("a value in quotes was expected"));
    const qsizetype open = i_;
    quoted();
    // The value excludes both quotes: after quoted(), i_ is one past the closing quote, so the
    // value spans i_ - open - 2 bytes.
    value = b_.sliced(open + 1, i_ - open - 2);
    return true;
}

// The document element and everything in it, without recursion: nesting depth is the file's choice.
void Scanner::element() {
    startTag();
    // Nesting is tracked only by the open_ stack. The loop ends when the end tag of the document
    // element pops the last name, and the content after it is left to document().
    while (!open_.empty()) {
        if (i_ >= n_) fail(i_, QStringLiteral("element %1 is not closed").arg(quotedName(open_.back())));
        if (peek() != '<')
            text();
        else if (at("</"))
            endTag();
        else if (at("<!--"))
            comment();
        else if (at("<![CDATA["))
            skipPast("]]>", i_, "CDATA section");
        else if (at("<?"))
            processingInstruction();
        else
            startTag();
    }
}

void Scanner::startTag() {
    ++i_; // "<"
    const QByteArrayView tag = name();
    attributes_.clear();
    while (true) {
        // The blank is noted before it is skipped, so an attribute that directly follows the name
        // or the closing quote of the previous value, as in b="1"c="2", fails here.
        const bool blank = isBlank(peek());
        skipBlanks();
        if (peek() == '>' || at("/>")) break;
        if (!blank) fail(i_, QStringLiteral("a blank or the end of the tag was expected"));
        attribute();
    }
    checkManyAttributes();
    // An empty-element tag "/>" opens nothing, so only ">" pushes the name onto open_; the cursor
    // then moves past one or two bytes.
    if (peek() == '>') open_.push_back(tag);
    i_ += peek() == '>' ? 1 : 2;
}

// Elements hold few attributes, checked one by one as they come; a long list is checked by sorting.
void Scanner::checkManyAttributes() const {
    if (attributes_.size() <= manyAttributes) return;
    auto sorted = attributes_;
    // Sorting orders the pairs by name, then by offset, so in each run of equal names every entry
    // after the first is a repeat. Taking the smallest of their offsets reports the same place
    // that the one-by-one check reports.
    std::sort(sorted.begin(), sorted.end());
    qsizetype first = -1;
    for (size_t k = 1; k < sorted.size(); ++k)
        if (sorted[k].first == sorted[k - 1].first && (first < 0 || sorted[k].second < first))
            first = sorted[k].second;
    if (first >= 0) fail(first, QStringLiteral("an attribute twice"));
}

void Scanner::attribute() {
    const qsizetype start = i_;
    const QByteArrayView key = name();
    // Once the list holds manyAttributes entries, the linear check stops and checkManyAttributes
    // takes over after the tag ends.
    if (attributes_.size() < manyAttributes)
        for (const auto& earlier : attributes_)
            if (earlier.first == key) fail(start, QStringLiteral("attribute %1 twice").arg(quotedName(key)));
    attributes_.emplace_back(key, start);
    skipBlanks();
    if (peek() != '=') fail(i_, QStringLiteral("\"=\" was expected after attribute %1").arg(quotedName(key)));
    ++i_;
    skipBlanks();
    const char quote = peek();
    if (quote != '"' && quote != '\'') fail(i_, QStringLiteral("an attribute value must stand in quotes"));
    for (++i_;;) {
        if (i_ >= n_)
            fail(start, QStringLiteral("the value of attribute %1 is not closed").arg(quotedName(key)));
        const char c = b_[i_];
        if (c == quote) break;
        if (c == '<') fail(i_, QStringLiteral("\"<\" in an attribute value"));
        if (c == '&')
            reference();
        else
            ++i_;
    }
    ++i_;
}

void Scanner::endTag() {
    const qsizetype start = i_;
    i_ += 2;
    const QByteArrayView tag = name();
    skipBlanks();
    if (peek() != '>') fail(i_, QStringLiteral("\">\" was expected"));
    ++i_;
    // The name is compared with the innermost open element. A stray end tag cannot reach this
    // point with open_ empty, because element() stops once open_ empties.
    if (tag != open_.back())
        fail(start, QStringLiteral("\"</%1>\" where \"</%2>\" was expected")
                        .arg(tekst::quoteInput(QString::fromUtf8(tag)),
                             tekst::quoteInput(QString::fromUtf8(open_.back()))));
    open_.pop_back();
}

void Scanner::text() {
    const qsizetype start = i_;
    bool cr = false;
    while (i_ < n_ && b_[i_] != '<') {
        const char c = b_[i_];
        if (c == '&') {
            reference();
            continue;
        }
        if (c == ']' && at("]]>")) fail(i_, QStringLiteral("\"]]>\" in text"));
        // A CR only marks the stretch; withCarriageReturnsAsReferences replaces it later. The
        // stretch ends at "<", so text broken by a comment or a child element is recorded as
        // separate stretches.
        cr |= c == '\r';
        ++i_;
    }
    if (texts_ && cr) texts_->emplace_back(start, i_);
}

void Scanner::reference() {
    const qsizetype amp = i_++;
    // The five predefined entities pass. An entity that the document type declares fails with its
    // own message, because it is not expanded.
    if (peek() == '#') return characterReference(amp);
    if (!nameStartsAt(i_)) fail(amp, QStringLiteral("\"&\" that begins no reference (write \"&amp;\")"));
    const QByteArrayView entity = name();
    if (peek() != ';') fail(amp, QStringLiteral("\"&\" that begins no reference (write \"&amp;\")"));
    ++i_;
    for (const char* predefined : {"lt", "gt", "amp", "apos", "quot"})
        if (entity == predefined) return;
    if (std::find(entities_.begin(), entities_.end(), entity) != entities_.end())
        fail(amp,
             QStringLiteral("entity %1 of the document type, which is not expanded").arg(quotedName(entity)));
    fail(amp, QStringLiteral("undeclared entity %1").arg(quotedName(entity)));
}

void Scanner::characterReference(qsizetype amp) {
    ++i_; // "#"
    // Only a lowercase 'x' starts a hexadecimal reference; "&#X41;" reads 'X' as no digit and
    // fails as malformed.
    const bool hex = peek() == 'x';
    if (hex) ++i_;
    char32_t value = 0;
    qsizetype digits = 0;
    for (int d; (d = digitValue(peek(), hex)) >= 0; ++i_, ++digits)
        value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(d), 0x110000);
    if (digits == 0 || peek() != ';') fail(amp, QStringLiteral("a malformed character reference"));
    ++i_;
    if (!isXmlChar(value)) fail(amp, QStringLiteral("a character reference to a character XML cannot hold"));
}

void Scanner::comment() {
    const qsizetype start = i_;
    // The first "--" after "<!--" has to be the end "-->"; any other "--" is a fault at that
    // place.
    const qsizetype dashes = b_.indexOf(QByteArrayView("--"), i_ + 4);
    if (dashes < 0) fail(start, QStringLiteral("comment not closed"));
    if (dashes + 2 >= n_ || b_[dashes + 2] != '>') fail(dashes, QStringLiteral("\"--\" inside a comment"));
    i_ = dashes + 3;
}

void Scanner::processingInstruction() {
    const qsizetype start = i_;
    i_ += 2;
    const QByteArrayView target = name();
    // The target "xml", as tekst::sameText judges it, is the declaration, which document() accepts
    // only at the very start.
    if (tekst::sameText(std::string_view(target.data(), size_t(target.size())), "xml"))
        fail(start,
             QStringLiteral("a processing instruction named \"xml\" (a declaration not at the start)"));
    if (!at("?>") && !isBlank(peek())) fail(i_, QStringLiteral("a blank was expected"));
    skipPast("?>", start, "processing instruction");
}

// "<!DOCTYPE", a blank, the name, an external identifier and an internal subset when given, ">".
void Scanner::doctype() {
    const qsizetype start = i_;
    i_ += 9; // "<!DOCTYPE"
    if (!isBlank(peek())) fail(i_, QStringLiteral("a blank was expected after \"<!DOCTYPE\""));
    skipBlanks();
    name();
    externalId();
    skipBlanks();
    // The internal subset, when present, is read up to its "]", and then blanks may come before
    // the closing ">".
    if (peek() == '[') {
        ++i_;
        internalSubset();
        skipBlanks();
    }
    if (i_ >= n_) fail(start, QStringLiteral("document type declaration not closed"));
    if (peek() != '>') fail(i_, QStringLiteral("unexpected content in the document type declaration"));
    ++i_;
}

// SYSTEM and a literal, or PUBLIC, a public identifier and a literal; nothing when neither comes next.
void Scanner::externalId() {
    const bool system = skipBlanksBefore("SYSTEM");
    if (!system && !skipBlanksBefore("PUBLIC")) return;
    // "SYSTEM" and "PUBLIC" both have six letters, so one step skips either keyword. PUBLIC is
    // followed by the public identifier and then the system literal.
    i_ += 6;
    if (!system) literal(true);
    literal(false);
}

// A blank and a quoted literal; a public identifier holds only the characters XML allows there.
void Scanner::literal(bool publicId) {
    if (!isBlank(peek())) fail(i_, QStringLiteral("a blank was expected"));
    skipBlanks();
    const qsizetype open = i_;
    if (peek() != '"' && peek() != '\'') fail(i_, QStringLiteral("a literal in quotes was expected"));
    quoted();
    if (!publicId) return;
    // The check covers the bytes between the quotes: open is the opening quote and i_ - 1 is the
    // closing one.
    for (qsizetype k = open + 1; k < i_ - 1; ++k)
        if (!isPubidChar(b_[k])) fail(k, QStringLiteral("a character a public identifier cannot hold"));
}

void Scanner::internalSubset() {
    while (true) {
        skipBlanks();
        if (i_ >= n_) fail(i_, QStringLiteral("document type declaration not closed"));
        const qsizetype start = i_;
        if (peek() == ']') {
            ++i_;
            return;
        }
        if (at("<!--")) {
            comment();
        } else if (at("<?")) {
            processingInstruction();
        } else if (at("<!ENTITY")) {
            i_ += 8;
            skipBlanks();
            // Only general entities are recorded, for the message in reference(); a "%" introduces
            // a parameter entity, which is not recorded.
            if (peek() != '%') entities_.push_back(name());
            declarationRest(start);
        } else if (at("<!")) {
            // The other markup declarations are not checked in detail; declarationRest only finds
            // their end.
            declarationRest(start);
        } else if (peek() == '%') {
            ++i_;
            name();
            if (peek() != ';') fail(i_, QStringLiteral("\";\" was expected"));
            ++i_;
        } else {
            fail(i_, QStringLiteral("unexpected content in the document type"));
        }
    }
}

void Scanner::declarationRest(qsizetype from) {
    while (true) {
        if (i_ >= n_) fail(from, QStringLiteral("declaration not closed"));
        const char c = b_[i_];
        // Quoted strings are skipped whole, so a ">" inside an entity value or a literal does not
        // end the declaration.
        if (c == '"' || c == '\'') {
            quoted();
        } else {
            ++i_;
            if (c == '>') return;
        }
    }
}

void Scanner::quoted() {
    // The quote character at the cursor is the one searched for, so single and double quotes each
    // close only themselves.
    const qsizetype close = b_.indexOf(b_[i_], i_ + 1);
    if (close < 0) fail(i_, QStringLiteral("quoted text not closed"));
    i_ = close + 1;
}

bool isLatin1(const QByteArray& bytes) {
    // Only a declaration at the very start, with no byte-order mark, is examined. Of it, only the
    // first 200 bytes are looked at, read as Latin-1 so that no byte fails to decode.
    if (!bytes.startsWith("<?xml")) return false;
    static const QRegularExpression encoding(
        QStringLiteral("^<\\?xml[^>]*\\sencoding\\s*=\\s*[\"']([^\"']*)"));
    const QString name = encoding.match(QString::fromLatin1(bytes.left(200))).captured(1);
    return tekst::sameText(name, QStringLiteral("ISO-8859-1")) ||
           tekst::sameText(name, QStringLiteral("latin1"));
}

} // namespace

QByteArray utf8Document(const QByteArray& bytes, XMLFault& fault) {
    fault = XMLFault();
    // A declared Latin-1 document is converted whole: each byte becomes the character of the same
    // number, then UTF-8.
    if (isLatin1(bytes)) return QString::fromLatin1(bytes).toUtf8();
    const tekst::ByteOrderMark bom = tekst::byteOrderMark(bytes);
    // When tekst::byteOrderMark reports UTF-8, the bytes are returned unchanged; any invalid UTF-8
    // is left for findXMLFault to find.
    if (bom.encoding == QStringConverter::Utf8) return bytes;
    qsizetype bad = -1;
    const QString text = tekst::decodeText(bytes, &bad);
    if (bad < 0) return text.toUtf8();
    // The fault offset is counted in the UTF-8 that is returned: if "<a>" decodes before the bad
    // character, the offset is 3, which is where the replacement character stands.
    const QByteArray before = QStringView(text).first(bad).toUtf8();
    fault = {before.size(), QStringLiteral("bytes that are not %1")
                                .arg(QLatin1String(QStringConverter::nameForEncoding(bom.encoding)))};
    return before + QStringView(text).sliced(bad).toUtf8();
}

XMLFault findXMLFault(const QByteArray& utf8) {
    // The order matters: characterAt and the scanner rely on valid UTF-8, and
    // forbiddenCharacterAt's byte test relies on it too.
    const qsizetype badByte = tekst::invalidUtf8At(utf8);
    if (badByte >= 0) return {badByte, QStringLiteral("bytes that are not UTF-8")};
    const qsizetype badChar = forbiddenCharacterAt(utf8);
    if (badChar >= 0) return {badChar, QStringLiteral("a character XML cannot hold")};
    try {
        Scanner(utf8).document();
    } catch (const Fault& f) {
        return {f.at, f.why};
    }
    return {};
}

QString positionOf(const QByteArray& utf8, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, utf8.size());
    const qsizetype lineStart =
        offset == 0 ? 0 : utf8.lastIndexOf('\n', offset - 1) + 1; // -1 searches from the end
    // Characters, as an editor counts them: a character beyond U+FFFF is one column, not two UTF-16 units.
    const QString before = QString::fromUtf8(utf8.mid(lineStart, offset - lineStart));
    // Example: before "c" on a line "ab😀c", the UTF-16 text holds 4 units with one low surrogate,
    // so 4 - 1 + 1 gives column 4.
    const qsizetype column =
        before.size() -
        std::count_if(before.begin(), before.end(), [](QChar c) { return c.isLowSurrogate(); }) + 1;
    return QStringLiteral("line %1, column %2").arg(tekst::lineOfOffset(utf8, offset)).arg(column);
}

QByteArray withCarriageReturnsAsReferences(const QByteArray& xml) {
    // Without a CR the input is returned as it is, and no scan is needed.
    if (!xml.contains('\r')) return xml;
    std::vector<std::pair<qsizetype, qsizetype>> texts;
    try {
        Scanner(xml, &texts).document();
    } catch (const Fault& f) { // the document model wrote something it would not read back
        throw std::logic_error("Written XML is not well-formed: " + f.why.toStdString());
    }
    QByteArray out;
    out.reserve(xml.size() + 64);
    qsizetype from = 0;
    // The stretches come from one forward scan, so they are in ascending order and do not overlap.
    // The bytes between them, including CRs in attribute values, comments and CDATA sections, are
    // copied unchanged.
    for (const auto& [start, end] : texts) {
        out += QByteArrayView(xml).sliced(from, start - from);
        for (qsizetype k = start; k < end; ++k) {
            if (xml[k] == '\r')
                out += "&#13;";
            else
                out += xml[k];
        }
        from = end;
    }
    out += QByteArrayView(xml).sliced(from);
    return out;
}
