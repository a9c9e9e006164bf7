/*
 * Checks word comparison, Max3 and the word alignment by NeedlemanWunschWoorden. The alignment
 * returns a cost and leaves its result in the shared uitgelijndH, uitgelijndT and
 * uitlijningStappen. Each test therefore reads those right after its own call, before another
 * alignment overwrites them. Inputs are written as blank-separated strings and made into word
 * lists by lijst; aligned lists are joined back by samen for comparison.
 */
#include "unitNeedlemanWunschCXML.h"

#include <gtest/gtest.h>

namespace {

// Splits at blanks into a word list, one entry per word.
tekst::TStringList lijst(const QString& woorden) {
    tekst::TStringList l;
    for (const QString& w : tekst::splitAtBlanks(woorden))
        l.Add(w);
    return l;
}

// Joins with single spaces, so a gap shows as a lone "-" and an empty list as an empty string.
QString samen(const tekst::TStringList& l) {
    return l.items().join(u' ');
}

// One comparison case: gelijk says whether vergelijkWoorden returns 0 for a and b under the given
// case flag.
struct Vergelijking {
    const char* a;
    const char* b;
    bool hoofdlettergevoelig;
    bool gelijk;
};

class VergelijkWoorden : public ::testing::TestWithParam<Vergelijking> {};

// Each word loses at most one trailing mark before comparing. So "word!?" against "word" becomes
// "word!" against "word" and differs, while "word!?" against "word!!" becomes "word!" twice and
// matches. Without case sensitivity only ASCII letters fold, so "Élan" and "élan" stay different.
TEST_P(VergelijkWoorden, DropsOneTrailingMarkAndFoldsAsciiOnly) {
    const Vergelijking& v = GetParam();
    const std::int32_t r =
        vergelijkWoorden(QString::fromUtf8(v.a), QString::fromUtf8(v.b), v.hoofdlettergevoelig);
    EXPECT_EQ(r == 0, v.gelijk) << v.a << " / " << v.b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VergelijkWoorden,
    ::testing::Values(
        Vergelijking{"Hello,", "hello", false, true}, Vergelijking{"world", "world.", false, true},
        Vergelijking{"word!?", "word", false, false}, Vergelijking{"word!?", "word!!", false, true},
        Vergelijking{"Hello", "hello", true, false}, Vergelijking{"hello;", "hello:", true, true},
        Vergelijking{"Élan", "élan", false, false}, Vergelijking{"-.", "-", false, true},
        Vergelijking{"-?", "-", false, true}, Vergelijking{".", "", false, true},
        Vergelijking{"", "", false, true}, Vergelijking{"a", "", false, false}));

// Ties and all-negative inputs still give the largest value.
TEST(Max3, TakesTheLargest) {
    EXPECT_EQ(Max3(1, 2, 3), 3);
    EXPECT_EQ(Max3(-1, -5, -2), -1);
    EXPECT_EQ(Max3(4, 4, 0), 4);
}

// One alignment case: uitH and uitT are the aligned lists joined by spaces with "-" for a gap, and
// kost is the expected return value.
struct Uitlijning {
    const char* h;
    const char* t;
    const char* uitH;
    const char* uitT;
    std::int32_t kost;
};

class NeedlemanWunschWoordenTest : public ::testing::TestWithParam<Uitlijning> {};

// Besides the texts, there must be one step per column, and a gap step must show "-" in the list
// that has the gap.
TEST_P(NeedlemanWunschWoordenTest, AlignsAndCounts) {
    const Uitlijning& u = GetParam();
    EXPECT_EQ(NeedlemanWunschWoorden(lijst(QString::fromUtf8(u.h)), lijst(QString::fromUtf8(u.t)), false),
              u.kost);
    EXPECT_EQ(samen(uitgelijndH), QString::fromUtf8(u.uitH));
    EXPECT_EQ(samen(uitgelijndT), QString::fromUtf8(u.uitT));
    // Asserted so the loop below never indexes past the step list.
    ASSERT_EQ(int(uitlijningStappen.size()), uitgelijndH.Count());
    for (int k = 0; k < uitgelijndH.Count(); ++k) {
        const Stap s = uitlijningStappen[size_t(k)];
        if (s == Stap::GatInH) {
            EXPECT_EQ(uitgelijndH[k], QStringLiteral("-"));
        }
        if (s == Stap::GatInT) {
            EXPECT_EQ(uitgelijndT[k], QStringLiteral("-"));
        }
    }
}

// The cost counts the columns that are not a match: each unequal pair, and each gap facing a word
// other than "-". For "a b c" against "a c" the one gap gives 1. "Hello, world" against "hello
// world." costs 0, because comparison drops one trailing mark and folds case.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeedlemanWunschWoordenTest,
    ::testing::Values(Uitlijning{"Hello, world", "hello world.", "Hello, world", "hello world.", 0},
                      Uitlijning{"a b c", "a c", "a b c", "a - c", 1},
                      Uitlijning{"a c", "a b c", "a - c", "a b c", 1},
                      // Ties go to the pairing: the single word faces the last one.
                      Uitlijning{"a a", "a", "a a", "- a", 1}, Uitlijning{"x", "y", "x", "y", 1},
                      Uitlijning{"", "a b", "- -", "a b", 2}, Uitlijning{"a b", "", "a b", "- -", 2},
                      Uitlijning{"", "", "", "", 0},
                      // A gap facing a word that reads "-" costs nothing; facing any other word it does.
                      Uitlijning{"a c", "a - c", "a - c", "a - c", 0},
                      Uitlijning{"a c", "a -. c", "a - c", "a -. c", 0},
                      Uitlijning{"x y z", "x z", "x y z", "x - z", 1},
                      // Ties from the end: a pairing, then a recognition word against a gap.
                      Uitlijning{"a b a", "b a b", "- a b a", "b a b -", 2},
                      // Two unequal pairs (-1 each) tie with gap, pair, gap (-2 +2 -2): the pairs win.
                      Uitlijning{"the cat", "cat the", "the cat", "cat the", 2}));

// A "-" written in the text is a word like any other: paired with "-" it is a Paar step, so gaps
// must be read from uitlijningStappen, not from the aligned text.
TEST(NeedlemanWunschWoorden, MarksGapsByStepNotByText) {
    NeedlemanWunschWoorden(lijst(QStringLiteral("a c")), lijst(QStringLiteral("a - c")), false);
    EXPECT_EQ(uitlijningStappen, (std::vector<Stap>{Stap::Paar, Stap::GatInH, Stap::Paar}));
    NeedlemanWunschWoorden(lijst(QStringLiteral("a - c")), lijst(QStringLiteral("a - c")), false);
    EXPECT_EQ(uitlijningStappen, (std::vector<Stap>{Stap::Paar, Stap::Paar, Stap::Paar}));
}

// A turn whose matrix would not fit in the memory set aside is refused before anything is made,
// and the last alignment stays as it was.
TEST(NeedlemanWunschWoorden, RefusesATurnTooLargeForTheMemory) {
    // A small alignment first, so the check at the end can see that its result outlives the
    // refused call.
    NeedlemanWunschWoorden(lijst(QStringLiteral("a b")), lijst(QStringLiteral("a b")), false);
    tekst::TStringList h, t;
    // 70000 words on each side is past what the alignment accepts; the refusal message must name
    // that word count.
    for (int k = 0; k < 70000; ++k) {
        h.Add(QStringLiteral("w"));
        t.Add(QStringLiteral("w"));
    }
    try {
        NeedlemanWunschWoorden(h, t, false);
        ADD_FAILURE() << "no exception";
    } catch (const std::length_error& e) {
        EXPECT_NE(std::string(e.what()).find("70000"), std::string::npos) << e.what();
    }
    EXPECT_EQ(samen(uitgelijndH), QStringLiteral("a b"));
}

// Each list holds one word. Folded they pair as equal at cost 0; case-sensitive they form one
// unequal pair at cost 1.
TEST(NeedlemanWunschWoorden, CaseSensitiveFlag) {
    EXPECT_EQ(NeedlemanWunschWoorden(lijst(QStringLiteral("Aa")), lijst(QStringLiteral("aA")), false), 0);
    EXPECT_EQ(NeedlemanWunschWoorden(lijst(QStringLiteral("Aa")), lijst(QStringLiteral("aA")), true), 1);
}

TEST(NeedlemanWunschWoorden, LongerTurnsStayWithinBounds) {
    tekst::TStringList h, t;
    for (int k = 0; k < 300; ++k)
        h.Add(QString::number(k % 17));
    for (int k = 0; k < 250; ++k)
        t.Add(QString::number((k * 3) % 19));
    NeedlemanWunschWoorden(h, t, false);
    // Each column uses a word from at least one side, so the aligned length lies between the
    // longer list (300) and the sum of both (550).
    EXPECT_GE(uitgelijndH.Count(), 300);
    EXPECT_LE(uitgelijndH.Count(), 550);
    EXPECT_EQ(uitgelijndH.Count(), uitgelijndT.Count());
    int vanH = 0, vanT = 0;
    for (const Stap s : uitlijningStappen) {
        // A step that is not a gap in H uses up a word of H, and likewise for T, so counting steps
        // gives back the input lengths.
        vanH += s != Stap::GatInH;
        vanT += s != Stap::GatInT;
    }
    EXPECT_EQ(vanH, 300);
    EXPECT_EQ(vanT, 250);
}

} // namespace
