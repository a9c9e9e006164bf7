/*
 * Tests TNeedlemanWunsch, which aligns two token lists and counts how many positions differ. Each
 * test builds its token lists by splitting a string at blanks, and checks results as the tokens
 * joined by '|'. Tokens are compared by their nwPulito form, but the aligned lists keep the tokens
 * as given, with '_' marking a gap. The return value counts the gap and mismatch positions, and it
 * is written only into the output lists passed to the call.
 */
#include "obNeedlemanWunsch.h"

#include <gtest/gtest.h>

namespace {

// Splits at blanks only, so punctuation stays on its token and an empty string gives an empty
// list.
tekst::TStringList lijst(const QString& tokens) {
    tekst::TStringList l;
    for (const QString& w : tekst::splitAtBlanks(tokens))
        l.Add(w);
    return l;
}

// An empty list gives an empty string, and a gap shows as its '_' token.
QString samen(const tekst::TStringList& l) {
    return l.items().join(u'|');
}

TEST(TNeedlemanWunsch, StartsWithTheScoresAndEmptyLists) {
    const TNeedlemanWunsch nw;
    EXPECT_EQ(nw.matchScore, 1);
    EXPECT_EQ(nw.mismatchPenalty, -1);
    EXPECT_EQ(nw.gapPenalty, -2);
    // Summing the five counts checks that every list starts empty in one expectation.
    EXPECT_EQ(nw.H.Count() + nw.T.Count() + nw.P.Count() + nw.alignedH.Count() + nw.alignedT.Count(), 0);
}

TEST(TNeedlemanWunsch, NwPulito) {
    // Blanks are trimmed and the marks . , ? ! : ; are dropped anywhere in the token; a token of
    // only marks becomes empty, while '_' is kept.
    EXPECT_EQ(TNeedlemanWunsch::nwPulito(QStringLiteral("  Wat?!.  ")), QStringLiteral("wat"));
    EXPECT_EQ(TNeedlemanWunsch::nwPulito(QStringLiteral("a.b,c?d!e:f;g")), QStringLiteral("abcdefg"));
    EXPECT_EQ(TNeedlemanWunsch::nwPulito(QStringLiteral("...")), QString());
    EXPECT_EQ(TNeedlemanWunsch::nwPulito(QStringLiteral("_")), QStringLiteral("_"));
    // These expectations fix an accented capital at the start to keep its case while the rest is
    // lowered.
    EXPECT_EQ(TNeedlemanWunsch::nwPulito(QStringLiteral("ÉCOLE-A")), QStringLiteral("École-a"));
    EXPECT_EQ(TNeedlemanWunsch::nwPulito(QStringLiteral(" . x ")), QStringLiteral("x"));
}

struct Geval {
    const char* seq1;
    const char* seq2;
    const char* aligned1;
    const char* aligned2;
    std::int32_t verschillen;
};

class Uitlijnen : public ::testing::TestWithParam<Geval> {};

TEST_P(Uitlijnen, AlignsTokensAsGiven) {
    const Geval& g = GetParam();
    TNeedlemanWunsch nw;
    nw.H = lijst(QString::fromUtf8(g.seq1));
    nw.T = lijst(QString::fromUtf8(g.seq2));
    // P holds a marker so the test can show that the alignment leaves P untouched.
    nw.P.Add(QStringLiteral("SP_1"));
    EXPECT_EQ(nw.nwNeedlemanWunsch(nw.H, nw.T, nw.alignedH, nw.alignedT), g.verschillen);
    EXPECT_EQ(samen(nw.alignedH), QString::fromUtf8(g.aligned1));
    EXPECT_EQ(samen(nw.alignedT), QString::fromUtf8(g.aligned2));
    EXPECT_EQ(samen(nw.P), QStringLiteral("SP_1"));
}

// 'Hello,' pairs with 'hello' at no cost. 'the cat' against 'cat the' scores -2 as two mismatches,
// above -3 for gap, match, gap, so it counts 2. In the last case _/b, a/a, b/b, a/_ score -2+1+1-2
// = -2, above -3 for three mismatches.
INSTANTIATE_TEST_SUITE_P(
    Cases, Uitlijnen,
    ::testing::Values(Geval{"a a", "a", "a|a", "_|a", 1},
                      Geval{"Hello, World!", "hello world", "Hello,|World!", "hello|world", 0},
                      Geval{"the cat", "cat the", "the|cat", "cat|the", 2}, Geval{"", "a b", "_|_", "a|b", 2},
                      Geval{"a b", "", "a|b", "_|_", 2}, Geval{"", "", "", "", 0},
                      Geval{"... x", "! x", "...|x", "!|x", 0}, Geval{"a b c", "a c", "a|b|c", "a|_|c", 1},
                      Geval{"a c", "a b c", "a|_|c", "a|b|c", 1}, Geval{"_ x", "_ x", "_|x", "_|x", 0},
                      // The last cell ties up and left: up wins.
                      Geval{"a b a", "b a b", "_|a|b|a", "b|a|b|_", 2}));

// The member aligned lists hold old contents to show that only the lists passed in are written.
TEST(TNeedlemanWunsch, CountsOverTheListsPassedIn) {
    TNeedlemanWunsch nw;
    nw.alignedH = lijst(QStringLiteral("p q r"));
    nw.alignedT = lijst(QStringLiteral("x y z"));
    tekst::TStringList uit1, uit2;
    EXPECT_EQ(nw.nwNeedlemanWunsch(lijst(QStringLiteral("a b")), lijst(QStringLiteral("a b")), uit1, uit2),
              0);
    EXPECT_EQ(samen(uit1), QStringLiteral("a|b"));
    EXPECT_EQ(samen(nw.alignedH), QStringLiteral("p|q|r"));
}

TEST(TNeedlemanWunsch, AnAlignedListMayBeOneOfTheSequences) {
    TNeedlemanWunsch nw;
    tekst::TStringList a = lijst(QStringLiteral("a c")), b = lijst(QStringLiteral("a b c"));
    // The same lists serve as input and output; the result still reflects the inputs as they were
    // before the call.
    EXPECT_EQ(nw.nwNeedlemanWunsch(a, b, a, b), 1);
    EXPECT_EQ(samen(a), QStringLiteral("a|_|c"));
    EXPECT_EQ(samen(b), QStringLiteral("a|b|c"));
}

// A turn whose trace matrix would not fit in the memory set aside is refused before anything is made.
TEST(TNeedlemanWunsch, RefusesATurnTooLargeForTheMemory) {
    TNeedlemanWunsch nw;
    // 70000 tokens per side would need a trace matrix of 70000 × 70000 = 4.9e9 cells.
    for (int k = 0; k < 70000; ++k) {
        nw.H.Add(QStringLiteral("w"));
        nw.T.Add(QStringLiteral("w"));
    }
    nw.alignedH.Add(QStringLiteral("old"));
    try {
        nw.nwNeedlemanWunsch(nw.H, nw.T, nw.alignedH, nw.alignedT);
        ADD_FAILURE() << "no exception";
    } catch (const std::length_error& e) {
        // The message must name the sequence length.
        EXPECT_NE(std::string(e.what()).find("70000"), std::string::npos) << e.what();
    }
    // A refused turn leaves the output list as it was.
    EXPECT_EQ(samen(nw.alignedH), QStringLiteral("old"));
}

TEST(TNeedlemanWunsch, ReadsTheScoresAtEveryAlignment) {
    TNeedlemanWunsch nw;
    nw.gapPenalty = 0; // gaps are free: unequal tokens no longer pair
    tekst::TStringList uit1, uit2;
    // With free gaps, x/_ and _/y together score 0, above the mismatch's -1, so two gap positions
    // are counted and y comes first.
    EXPECT_EQ(nw.nwNeedlemanWunsch(lijst(QStringLiteral("x")), lijst(QStringLiteral("y")), uit1, uit2), 2);
    EXPECT_EQ(samen(uit1), QStringLiteral("_|x"));
    EXPECT_EQ(samen(uit2), QStringLiteral("y|_"));
}

} // namespace
