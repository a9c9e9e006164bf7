#include "uTekstWoorden.h"

#include "printQString.h"

#include <gtest/gtest.h>

namespace {

// Words as "text", or "text/label" where a marker governs them, joined by "|".
QString samen(const QList<TTekstWoord>& woorden) {
    QStringList uit;
    for (const TTekstWoord& w : woorden)
        uit << (w.bestuurd ? w.tekst + u'/' + w.spreker : w.tekst);
    return uit.join(u'|');
}

struct Geval {
    const char* tekst;
    const char* woorden;
};

class WoordenVanTekst : public ::testing::TestWithParam<Geval> {};

TEST_P(WoordenVanTekst, SplitsAsStoringATurnDoes) {
    EXPECT_EQ(samen(woordenVanTekst(QString::fromUtf8(GetParam().tekst))),
              QString::fromUtf8(GetParam().woorden))
        << GetParam().tekst;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WoordenVanTekst,
    ::testing::Values(
        Geval{"", ""}, Geval{" \t\r\n ", ""}, Geval{"one", "one"},
        Geval{"  one\ttwo\n\nthree  ", "one|two|three"},
        // A marker governs the words after it up to the next one; words before the first have none.
        Geval{"[SP_1 - Ann]\nHello there\n[SP_2 - Bob]\nHi", "Hello/SP_1 - Ann|there/SP_1 - Ann|Hi/SP_2 - Bob"},
        Geval{"a b [X] c d", "a|b|c/X|d/X"}, Geval{"[] a", "a/"},
        // Quotes are characters of their words.
        Geval{"he said \"go home\"", "he|said|\"go|home\""},
        // A marker at the end gives an empty word carrying it; two or more give none,
        // whatever blanks their labels hold.
        Geval{"hello there [SP_2]", "hello|there|/SP_2"}, Geval{"a [X] [Y]", "a"},
        Geval{"hello [SP_1 - Ann] [SP_2 - Bob]", "hello"}, Geval{"a [X] [Y] [Z]", "a"},
        Geval{"a[X - 1][Y - 2]", "a"}, Geval{"[A] [B]", ""}, Geval{"[only a tag]", "/only a tag"},
        Geval{"[A] [B] x y", "x/B|y/B"}, Geval{"there[SP_2] Hi", "there|Hi/SP_2"}, Geval{"a[X]b", "a|b/X"},
        Geval{"a [b c", "a|[b|c"}, Geval{"x] [y] z", "x]|z/y"}, Geval{"a]b [c] d", "a]b|d/c"},
        // A word is trimmed of Unicode white space, as the document's loader trims a text; one that is
        // nothing else is no word. A byte-order mark is a character of its word.
        Geval{"a\u3000 \u3000 \u00a0b \ufeffc", "a|b|\ufeffc"}));

// Long texts are read in one pass; markers far apart still find their words.
TEST(WoordenVanTekst, LongTextWithMarkersFarApart) {
    QStringList tekst;
    for (int k = 0; k < 20000; ++k)
        tekst << (k % 5000 == 0 ? QStringLiteral("[S%1] w%2").arg(k).arg(k) : QStringLiteral("w%1").arg(k));
    const QList<TTekstWoord> woorden = woordenVanTekst(tekst.join(u' '));
    ASSERT_EQ(woorden.size(), 20000);
    EXPECT_EQ(woorden[15000].tekst, QStringLiteral("w15000"));
    EXPECT_EQ(woorden[15000].spreker, QStringLiteral("S15000"));
    EXPECT_EQ(woorden[19999].spreker, QStringLiteral("S15000"));
    EXPECT_EQ(woorden[4999].spreker, QStringLiteral("S0"));
}

TEST(SchoneTekst, BlanksForBreaksAndTabsCollapsedAndTrimmed) {
    EXPECT_EQ(schoneTekst(QStringLiteral(" a\r\n\tb  c\x01")), QStringLiteral("a b c"));
}

// The stored form: each marker after a blank begins a line, a glued one stays glued, the ends trimmed as
// the loader trims them; storing it again changes nothing, and its words are those of the text.
TEST(BewaarVorm, OneFormStoredAgainUnchanged) {
    const struct {
        QString in, uit;
    } gevallen[] = {
        {QStringLiteral("a [SP_1 - Ann] b"), QStringLiteral("a\n[SP_1 - Ann] b")},
        {QStringLiteral("a \r\n[SP_1 - Ann]\r\n b"), QStringLiteral("a\n[SP_1 - Ann] b")},
        {QStringLiteral("[A] [B] x"), QStringLiteral("[A]\n[B] x")},
        {QStringLiteral("a b[SP_2 - Bob]c d"), QStringLiteral("a b[SP_2 - Bob]c d")},
        {QStringLiteral("  one\ttwo\n\nthree  "), QStringLiteral("one two three")},
        {QStringLiteral("a [b c"), QStringLiteral("a\n[b c")},
        {QStringLiteral("\u00a0Anne\u00a0! \u3000"), QStringLiteral("Anne\u00a0!")},
        {QStringLiteral("a \ufeff[X] b"), QStringLiteral("a \ufeff[X] b")},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(bewaarVorm(g.in), g.uit) << g.in.toStdString();
        EXPECT_EQ(bewaarVorm(g.uit), g.uit) << g.in.toStdString();
        EXPECT_EQ(samen(woordenVanTekst(g.uit)), samen(woordenVanTekst(g.in))) << g.in.toStdString();
    }
}

// Joining two texts with a blank makes a marker exactly when the predicate says so: otherwise the words
// of the joined text are those of the two (a marker's empty word at the end aside).
TEST(MaaktMarker, WhenTheJoinWouldCloseAStrayBracket) {
    const auto woorden = [](const QString& t) {
        QStringList uit;
        for (const TTekstWoord& w : woordenVanTekst(t))
            if (!w.tekst.isEmpty()) uit << w.tekst;
        return uit;
    };
    const struct {
        const char *eerste, *tweede;
        bool marker;
    } gevallen[] = {
        {"a b", "c d", false},
        {"a [b", "c] d", true},
        {"a [b", "c d", false},   // nothing closes it
        {"a [b]", "c] d", false}, // the first text's bracket is closed there
        {"a b", "c] d", false},   // nothing to close
        {"a ]", "[b] c", false},
        {"[SP_1 - Ann] a", "[SP_2 - Bob] b", false},
        {"a [b [c", "x\n[SP_2 - Bob] y", true},
        {"x[b", "c]", true},
        {"a [", "] b", true},
        {"[A] a [b", "c] [B] d", true},
        {"a ] [b", "c]", true},
    };
    for (const auto& g : gevallen) {
        const QString eerste = QString::fromUtf8(g.eerste), tweede = QString::fromUtf8(g.tweede);
        EXPECT_EQ(maaktMarker(eerste, tweede), g.marker) << g.eerste << " + " << g.tweede;
        EXPECT_EQ(woorden(eerste + u' ' + tweede) != woorden(eerste) + woorden(tweede), g.marker)
            << g.eerste << " + " << g.tweede;
    }
}

} // namespace
