/*
 * Tests the tekst helpers, one area per test. The areas are ASCII-only trimming and case folding,
 * extension changing, markup escaping, and half-to-even rounding with range checks. They also
 * cover locale-free formatting, strict number parsing, quoted splitting and line splitting.
 * Further tests cover decoding by byte-order mark and where text stops being well-formed, UTF-8
 * checks with line lookup, short quoting of input for messages, line-file round trips and the
 * sorted TStringList. Most tests call free functions on literals. GeneralFormatIgnoresLocale
 * changes the process locale and sets it back to "C" at its end. The file tests work inside a
 * QTemporaryDir.
 */
#include "defTekst.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

using namespace tekst;

TEST(defTekst, TrimTakesCodesUpTo32Only) {
    // Every code up to 32 is trimmed from both ends, the control code \x01 as well as tab, CR and
    // LF, while the inner blank stays.
    EXPECT_EQ(trim(QStringLiteral("\x01\t a b \r\n")), QStringLiteral("a b"));
    // A no-break space is not trimmed: only codes <= 32 are.
    EXPECT_EQ(trim(QStringLiteral("\u00A0x ")), QStringLiteral("\u00A0x"));
    // Text made only of blanks trims to an empty string.
    EXPECT_EQ(trim(QStringLiteral("   ")), QString());
    // Only blanks collapse; a tab between them stays.
    EXPECT_EQ(collapseBlanks(QStringLiteral("  a   b \t  c ")), QStringLiteral(" a b \t c "));
}

TEST(defTekst, CaseFoldingIsAsciiOnly) {
    // Only A to Z and a to z change case: É in lower and é in upper come back unchanged.
    EXPECT_EQ(lower(QStringLiteral("ABC\u00C9")), QStringLiteral("abc\u00C9"));
    EXPECT_EQ(upper(QStringLiteral("abc\u00E9")), QStringLiteral("ABC\u00E9"));
    EXPECT_TRUE(sameText(QStringLiteral("Word.SRT"), QStringLiteral("word.srt")));
    // With folding limited to ASCII, the capital and small accented letters stay different.
    EXPECT_FALSE(sameText(QStringLiteral("\u00C9"), QStringLiteral("\u00E9")));
    // compareText folds ASCII case before comparing, so this is "abc" against "abd", and 'c' is
    // below 'd'.
    EXPECT_LT(compareText(QStringLiteral("abc"), QStringLiteral("ABD")), 0);
    EXPECT_TRUE(endsWithText(QStringLiteral("x.WORD.srt"), QStringLiteral(".word.srt")));
    // The match ignores ASCII case, and the result is a QString index: "Speaker" starts at 2.
    EXPECT_EQ(indexOfText(QStringLiteral("a Speaker b"), QStringLiteral("SPEAKER")), 2);
    // A search text longer than the text gives -1.
    EXPECT_EQ(indexOfText(QStringLiteral("ab"), QStringLiteral("abc")), -1);
    // Every case variant of the search text is replaced, not only the exact spelling.
    EXPECT_EQ(replaceText(QStringLiteral("Ann ANN ann"), QStringLiteral("ann"), QStringLiteral("Annie")),
              QStringLiteral("Annie Annie Annie"));
    // An empty search text leaves the text unchanged rather than inserting at every position.
    EXPECT_EQ(replaceText(QStringLiteral("x"), QString(), QStringLiteral("y")), QStringLiteral("x"));
    // The byte overload folds ASCII case in path texts of the form the JSON token reader produces.
    EXPECT_TRUE(sameText(std::string_view("Segments[3].Words[0]"), std::string_view("segments[3].words[0]")));
    EXPECT_FALSE(sameText(std::string_view("\xC3\x89"), std::string_view("\xC3\xA9"))); // not ASCII: kept
    // Texts of different lengths are never equal, even when one is a prefix of the other.
    EXPECT_FALSE(sameText(std::string_view("ab"), std::string_view("abc")));
}

TEST(defTekst, ChangesTheExtensionAfterTheLastSlash) {
    EXPECT_EQ(changeFileExt(QStringLiteral("/d/talk.json"), QStringLiteral(".xml")),
              QStringLiteral("/d/talk.xml"));
    // Only the part after the last dot is replaced: "my.talk.json" keeps "my.talk".
    EXPECT_EQ(changeFileExt(QStringLiteral("my.talk.json"), QStringLiteral(".xml")),
              QStringLiteral("my.talk.xml"));
    // A dot in a folder name does not count, so the name without an extension gets ".xml"
    // appended.
    EXPECT_EQ(changeFileExt(QStringLiteral("/a.b/talk"), QStringLiteral(".xml")),
              QStringLiteral("/a.b/talk.xml"));
    // Only the final ".srt" goes, so the inner ".json" stays.
    EXPECT_EQ(changeFileExt(QStringLiteral("t.json.srt"), QStringLiteral(".xml")),
              QStringLiteral("t.json.xml"));
}

TEST(defTekst, EscapesMarkupAndInAttributesTheQuote) {
    const QString s = QStringLiteral("R&D <b>\"x\"</b> &amp;");
    // An existing entity is escaped again, so "&amp;" becomes "&amp;amp;". Without the flag the
    // double quote stays.
    EXPECT_EQ(escapeMarkup(s), QStringLiteral("R&amp;D &lt;b&gt;\"x\"&lt;/b&gt; &amp;amp;"));
    // With the flag set, double quotes also become &quot;, for text placed inside an attribute.
    EXPECT_EQ(escapeMarkup(s, true), QStringLiteral("R&amp;D &lt;b&gt;&quot;x&quot;&lt;/b&gt; &amp;amp;"));
}

TEST(defTekst, RoundsHalfToEven) {
    const std::pair<long double, std::int64_t> cases[] = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-2.5L, -2}, {62.5L, 62}, {12.5L, 12}, {37.5L, 38}, {2.5000001L, 3}};
    for (auto [x, want] : cases)
        EXPECT_EQ(roundToInt64(x), want) << double(x);
    // -2^63 is exactly INT64_MIN and is accepted. +2^63 is one past INT64_MAX and throws
    // out_of_range, as do 1e300 and NaN.
    EXPECT_EQ(roundToInt64(-0x1p63L), INT64_MIN);
    EXPECT_THROW(roundToInt64(0x1p63L), std::out_of_range);
    EXPECT_THROW(roundToInt64(1e300L), std::out_of_range);
    EXPECT_THROW(roundToInt64(std::numeric_limits<long double>::quiet_NaN()), std::out_of_range);
}

TEST(defTekst, RoundsTo32BitsOrRefuses) {
    EXPECT_EQ(roundToInt32(2.5L), 2);
    // -2147483648.4 rounds to INT32_MIN, so the range is checked after rounding, not on the input.
    EXPECT_EQ(roundToInt32(-2147483648.4L), INT32_MIN);
    EXPECT_EQ(roundToInt32(2147483647.0L), INT32_MAX);
    // 2147483647.5 rounds half to even up to 2147483648, one past INT32_MAX, so it throws.
    EXPECT_THROW(roundToInt32(2147483647.5L), std::out_of_range);
    // -2147483648.6 rounds to -2147483649, one below INT32_MIN.
    EXPECT_THROW(roundToInt32(-2147483648.6L), std::out_of_range);
    EXPECT_THROW(roundToInt32(std::numeric_limits<long double>::quiet_NaN()), std::out_of_range);
}

TEST(defTekst, GeneralFormatIgnoresLocale) {
    // setlocale changes the locale of the whole process. Where de_DE is not installed the call
    // fails and the test still runs under the old locale. The reset at the end runs even after a
    // failed EXPECT, since EXPECT does not return.
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // decimal comma where installed; must not matter
    EXPECT_EQ(formatGeneral(0), QStringLiteral("0"));
    EXPECT_EQ(formatGeneral(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(formatGeneral(1500), QStringLiteral("1500"));
    // The widened float shows its binary error at 15 significant digits.
    EXPECT_EQ(formatGeneral(double(0.1f)), QStringLiteral("0.100000001490116"));
    EXPECT_EQ(formatGeneral(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NaN"));
    // Surrounding blanks are allowed and trimmed, and the '.' stays the decimal point under the
    // German locale.
    EXPECT_EQ(toFloat(QStringLiteral(" 12.5 ")), 12.5L);
    EXPECT_EQ(toFloat(QStringLiteral("-1e3")), -1000.0L);
    std::setlocale(LC_ALL, "C");
}

TEST(defTekst, StrictNumbers) {
    EXPECT_EQ(toInt32(QStringLiteral("-1")), -1);
    // 5000000000 needs more than 32 bits, so only toInt64 accepts it.
    EXPECT_EQ(toInt64(QStringLiteral("5000000000")), 5000000000LL);
    EXPECT_EQ(toInt32(QStringLiteral("+7")), 7);
    // Each of these throws invalid_argument, even the out-of-range "99999999999". The bad inputs
    // are an empty text, trailing characters, a decimal point, and a sign that is doubled or
    // stands alone.
    for (const char* bad : {"", "1:", "12a", "1.5", "99999999999", "+-5", "+", "++5"})
        EXPECT_THROW(toInt32(QString::fromLatin1(bad)), std::invalid_argument) << bad;
    // A decimal comma, letters and a doubled or mixed sign are each refused.
    for (const char* bad : {"", "1,5", "abc", "--1", "+-1"})
        EXPECT_THROW(toFloat(QString::fromLatin1(bad)), std::invalid_argument) << bad;
    try { // outside input in the message is short and free of control characters
        toInt32(QStringLiteral("7\x01") + QString(500, u'x'));
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        // \x01 becomes a space, and the 502-character input is cut to 80 characters ("7", a space
        // and 78 'x'), followed by "...".
        EXPECT_EQ(std::string(e.what()), "'7 " + std::string(78, 'x') + "...' is not a valid integer value");
    }
    // The width is a minimum: 10000 keeps all five digits.
    EXPECT_EQ(zeroPad(7, 4), QStringLiteral("0007"));
    EXPECT_EQ(zeroPad(10000, 4), QStringLiteral("10000"));
    // The sign is not counted in the width: -5 with width 2 gives "-05". INT64_MIN prints all 19
    // digits.
    EXPECT_EQ(zeroPad(-5, 2), QStringLiteral("-05"));
    EXPECT_EQ(zeroPad(INT64_MIN, 2), QStringLiteral("-9223372036854775808"));
}

TEST(defTekst, SplitAtBlanksWithQuotedItems) {
    // Blanks (space, tab, newline) separate items. A double quote groups an item, and "" inside it
    // is one literal quote. A closing quote ends the item even with no blank after it, so "ab"cd
    // gives ab and cd. An unclosed quote runs to the end, a quote inside an unquoted item is kept,
    // and a null text gives no items.
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("  a \t b\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("\"a b\" c"), {QStringLiteral("a b"), QStringLiteral("c")}},
        {QStringLiteral("\"say \"\"hi\"\"\""), {QStringLiteral("say \"hi\"")}},
        {QStringLiteral("\"ab\"cd"), {QStringLiteral("ab"), QStringLiteral("cd")}},
        {QStringLiteral("\"open to end"), {QStringLiteral("open to end")}},
        {QStringLiteral("x\"y"), {QStringLiteral("x\"y")}},
        {QString(), {}},
    };
    for (const auto& [in, want] : cases)
        EXPECT_EQ(splitAtBlanks(in), want) << in.toStdString();
}

TEST(defTekst, LinesEndAtCrLfOrBoth) {
    // \r, \n and \r\n each end exactly one line, so a CR LF pair does not give an empty line.
    EXPECT_EQ(
        splitLines(QStringLiteral("a\rb\nc\r\nd")),
        (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    // An empty line in the middle is kept, but the final terminator adds no empty line.
    EXPECT_EQ(splitLines(QStringLiteral("a\n\nb\n")),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_EQ(splitLines(QString()), QStringList());
}

TEST(defTekst, DecodesByByteOrderMark) {
    const QString want = QStringLiteral("h\u00E9");
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBFh\xC3\xA9")), want);
    EXPECT_EQ(decodeText(QByteArray("h\xC3\xA9")), want);
    // The explicit length keeps the embedded zero bytes, where the single-argument QByteArray
    // constructor would stop at the first zero.
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFEh\0\xE9\0", 6)), want);
    EXPECT_EQ(decodeText(QByteArray("\xFE\xFF\0h\0\xE9", 6)), want);
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFE\0\0h\0\0\0\xE9\0\0\0", 12)), want);
    // The six cases are: UTF-8 with and without a mark, UTF-16 little- and big-endian, and UTF-32
    // little- and big-endian. All six must decode to the same "hé".
    EXPECT_EQ(decodeText(QByteArray("\0\0\xFE\xFF\0\0\0h\0\0\0\xE9", 12)), want);
}

// Where wide text stops being well-formed, as a position in the text; what follows is still decoded.
TEST(defTekst, FindsWhereTextStopsBeingWellFormedInItsEncoding) {
    const struct {
        QByteArray bytes;
        // `bad` is a position in the decoded text, in QChars, and is -1 when the whole text is
        // well-formed.
        qsizetype bad;
        // The decoded text before `bad`. A character beyond U+FFFF, like the one in the first
        // case, counts as two QChars here.
        QString before;
    } cases[] = {
        {QByteArray("\xFF\xFEh\0\x3D\xD8\x00\xDE", 8), -1, QStringLiteral("h\U0001F600")},
        {QByteArray("\xFF\xFEh\0\x00\xD8i\0", 8), 1, QStringLiteral("h")},         // high surrogate alone
        {QByteArray("\xFE\xFF\0h\xDC\x00", 6), 1, QStringLiteral("h")},            // low surrogate alone
        {QByteArray("\xFE\xFF\0h\xD8\x00", 6), 1, QStringLiteral("h")},            // high one at the end
        {QByteArray("\xFF\xFEh\0i", 5), 1, QStringLiteral("h")},                   // an odd byte left
        {QByteArray("\xFF\xFE\0\0h\0\0\0\0\0\x11\0", 12), 1, QStringLiteral("h")}, // above U+10FFFF
        {QByteArray("\0\0\xFE\xFF\0\0\xDF\xFF", 8), 0, QString()},                 // a surrogate code
        {QByteArray("\0\0\xFE\xFF\0\0\0h\0\0", 10), 1, QStringLiteral("h")},       // two bytes left
        {QByteArray("\xEF\xBB\xBFh\xE9"), 1, QStringLiteral("h")},                 // not UTF-8
    };
    for (const auto& c : cases) {
        // Seeded with -2, a value decodeText never writes, so a missing write fails the check.
        qsizetype bad = -2;
        const QString text = decodeText(c.bytes, &bad);
        EXPECT_EQ(bad, c.bad) << c.bytes.toHex().constData();
        // With no fault the whole text is compared, otherwise only the part before the fault.
        EXPECT_EQ(text.left(bad < 0 ? text.size() : bad), c.before) << c.bytes.toHex().constData();
        // Asking for the fault position must not change the decoded text.
        EXPECT_EQ(text, decodeText(c.bytes)) << c.bytes.toHex().constData();
        if (bad >= 0) {
            // Decoding goes on at the fault, so at least one character stands at position `bad`.
            EXPECT_GT(text.size(), bad) << c.bytes.toHex().constData();
        }
    }
}

TEST(defTekst, FindsTheFirstByteThatIsNotUtf8) {
    const struct {
        QByteArray bytes;
        qsizetype at;
    } cases[] = {
        {"plain ascii\n", -1},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", -1},
        {"ab\xE9"
         "cd",
         2},                     // Latin-1
        {"\xC0\xAF", 0},         // overlong "/"
        {"\xE0\x80\xAF", 0},     // overlong, three bytes
        {"x\xED\xA0\x80", 1},    // surrogate
        {"\xF4\x90\x80\x80", 0}, // above U+10FFFF
        {"ok\xE2\x82", 2},       // cut short at the end
        {"\xC3\xA9\x80", 2},     // stray continuation byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(tekst::invalidUtf8At(c.bytes), c.at) << c.bytes.toHex().constData();
    // The third argument starts the scan at byte 1, past the bad byte 0, and the result 3 is still
    // counted from the start of the array.
    EXPECT_EQ(tekst::invalidUtf8At("\xE9"
                                   "ab\xE9",
                                   1),
              3);
    EXPECT_EQ(tekst::lineOfOffset("a\nb\nc\xE9", 5), 3);
    EXPECT_EQ(tekst::lineOfOffset("abc", 0), 1);
}

TEST(defTekst, QuotesInputShortAndWithoutControls) {
    EXPECT_EQ(tekst::quoteInput(QStringLiteral("a\tb\x01"
                                               "c")),
              QStringLiteral("a b c"));
    const QString longLine(200, u'x');
    // A 200-character line is cut to its first 80 characters, followed by "...".
    EXPECT_EQ(tekst::quoteInput(longLine), QString(80, u'x') + QStringLiteral("..."));
    // A surrogate pair at the cut is kept whole or left out, never halved.
    const QString pair = QString(79, u'y') + QString::fromUcs4(U"\U0001F600") + QChar(u'z');
    // 79 'y' plus the two-unit pair would need 81 units, so the pair is left out and the cut falls
    // at 79.
    EXPECT_EQ(tekst::quoteInput(pair), QString(79, u'y') + QStringLiteral("..."));
}

TEST(defTekst, LineFilesRoundTripWithMark) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.txt"));
    // The last element is an empty line.
    writeLines(path, {QStringLiteral("one"), QStringLiteral("tw\u00F6"), QString()});
    // The file gets a UTF-8 mark and a '\n' after every line, the last one included, so the empty
    // third line shows up as "\n\n".
    EXPECT_EQ(readFile(path), QByteArray("\xEF\xBB\xBFone\ntw\xC3\xB6\n\n"));
    // Reading drops the mark, and the final '\n' adds no extra line, so the list comes back
    // unchanged.
    EXPECT_EQ(readLines(path), (QStringList{QStringLiteral("one"), QStringLiteral("tw\u00F6"), QString()}));
    EXPECT_THROW(readLines(dir.filePath(QStringLiteral("missing.txt"))), std::runtime_error);
    // A missing file and a missing folder each throw runtime_error rather than returning an empty
    // result.
    EXPECT_THROW(writeLines(dir.filePath(QStringLiteral("no/such/dir/x.txt")), {}), std::runtime_error);
}

// Bytes that are not UTF-8 are refused, naming the file and the line, instead of read as U+FFFD; a
// UTF-16 or UTF-32 byte-order mark says the text is not UTF-8 at all.
TEST(defTekst, ReadingTextRefusesBytesThatAreNotUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.srt"));
    const struct {
        QByteArray bytes;
        // 0 means the bytes must read. Any other number is the line the error message must name.
        int line; // 0: read
    } cases[] = {
        {"one\r\ntwo\n\xE9t\xE9\n", 3},        // Latin-1 on the third line
        {"\xEF\xBB\xBFok\n\xC3\xA9\n\xC3", 3}, // a character cut short at the end
        {"\xEF\xBB\xBFok\n\xC3\xA9\n", 0},
        {QByteArray("\xFF\xFEo\0k\0", 6), 0},
    };
    for (const auto& c : cases) {
        writeFile(path, c.bytes);
        try {
            const QString text = readText(path);
            // Reaching this line for a case that expects an error fails the check.
            EXPECT_EQ(c.line, 0) << c.bytes.toHex().constData();
            EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), '"' + path.toStdString() + "\" is not UTF-8 text (line " +
                                                 std::to_string(c.line) +
                                                 "); save it as UTF-8 and import it again");
        }
    }
}

TEST(defTekst, SortedListIgnoresDuplicatesAndAsciiCase) {
    // The list is sorted and skips duplicates. "B" counts as a duplicate of "b" under ASCII case
    // folding, so only the first spelling stays.
    TStringList l(true, TStringList::Dupes::Ignore);
    for (const char* s : {"012", "003", "b", "B", "003", "a"})
        l.Add(QString::fromLatin1(s));
    // The order follows character codes: digits before letters, and "003" before "012".
    EXPECT_EQ(l.items(), (QStringList{QStringLiteral("003"), QStringLiteral("012"), QStringLiteral("a"),
                                      QStringLiteral("b")}));
    // IndexOf also ignores ASCII case, so "A" finds "a" at index 2.
    EXPECT_EQ(l.IndexOf(QStringLiteral("A")), 2);
    TStringList plain;
    plain.Add(QStringLiteral("x"));
    plain.Add(QStringLiteral("x"));
    // A default list keeps duplicates.
    EXPECT_EQ(plain.Count(), 2);
    // Inserting at a chosen index is refused with logic_error on a sorted list.
    EXPECT_THROW(l.Insert(0, QStringLiteral("z")), std::logic_error);
}
