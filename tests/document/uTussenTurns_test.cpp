#include "uTussenTurns.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class uTussenTurns : public ::testing::Test {
protected:
    void SetUp() override {
        tags.Add(QStringLiteral("[SP_1 - Bob]"));
        tags.Add(QStringLiteral("[SP_2 - Ann]"));
        bekendeSprekers = &tags;
    }
    void TearDown() override { bekendeSprekers = nullptr; }

    static QStringList texts() {
        QStringList out;
        for (const TTurnRec& r : tussenTurns)
            out << r.Tekst;
        return out;
    }
    static QStringList speakers() {
        QStringList out;
        for (const TTurnRec& r : tussenTurns)
            out << r.Sprk;
        return out;
    }

    tekst::TStringList tags;
};

} // namespace

TEST_F(uTussenTurns, MaakEenRegelJoinsLinesAndBlanks) {
    EXPECT_EQ(maakEenRegel(QStringLiteral("  a\r\n\r\nb   c \t")), QStringLiteral("a b c"));
    EXPECT_EQ(maakEenRegel(QStringLiteral("\n")), QString());
}

TEST_F(uTussenTurns, SplitsAtKnownTagsAndSharesTimeByLength) {
    ASSERT_EQ(splitsTurn(QStringLiteral("SP_1"), QStringLiteral("Good morning [SP_2 - Ann] Hello there"),
                         10000, 20000),
              2);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Good morning"), QStringLiteral("Hello there")}));
    // A piece after a tag belongs to the tag's speaker, written as a label: the tag without its brackets.
    EXPECT_EQ(speakers(), (QStringList{QStringLiteral("SP_1"), QStringLiteral("SP_2 - Ann")}));
    EXPECT_EQ(tussenTurns[0].id, 1);
    EXPECT_EQ(tussenTurns[1].id, 2);
    EXPECT_EQ(tussenTurns[0].st, 10000);
    EXPECT_EQ(tussenTurns[0].et, 15217); // 12 * 10000 / 23 = 5217.39...
    EXPECT_EQ(tussenTurns[1].st, 15217);
    EXPECT_EQ(tussenTurns[1].et, 20000);
}

TEST_F(uTussenTurns, TagsMatchIgnoringCaseAndUnknownBracketsStay) {
    EXPECT_EQ(splitsTurn(QStringLiteral("A"), QStringLiteral("x [laughs] y"), 0, 100), 1);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("x [laughs] y")});
    EXPECT_EQ(tussenTurns[0].et, 100);

    EXPECT_EQ(
        splitsTurn(QStringLiteral("A"), QStringLiteral("x [laughs][sp_2 - ann] y [SP_1 - Bob]z"), 0, 100), 3);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("x [laughs]"), QStringLiteral("y"), QStringLiteral("z")}));
    EXPECT_EQ(speakers(),
              (QStringList{QStringLiteral("A"), QStringLiteral("sp_2 - ann"), QStringLiteral("SP_1 - Bob")}));

    bekendeSprekers = nullptr; // no list: nothing is a known tag
    EXPECT_EQ(splitsTurn(QStringLiteral("A"), QStringLiteral("x [SP_1 - Bob] y"), 0, 100), 1);
}

TEST_F(uTussenTurns, EmptyPiecesGetNoTime) {
    // A text opening with a tag: the turn's own speaker keeps an empty piece of no length.
    ASSERT_EQ(splitsTurn(QStringLiteral("SP_1"), QStringLiteral("[SP_2 - Ann] Hello"), 500, 900), 2);
    EXPECT_EQ(tussenTurns[0].Tekst, QString());
    EXPECT_EQ(tussenTurns[0].st, 500);
    EXPECT_EQ(tussenTurns[0].et, 500);
    EXPECT_EQ(tussenTurns[1].st, 500);
    EXPECT_EQ(tussenTurns[1].et, 900);

    // Only tags, so no length to divide by: every share is zero and the last piece ends the turn.
    ASSERT_EQ(splitsTurn(QStringLiteral("SP_1"), QStringLiteral("[SP_2 - Ann] [SP_1 - Bob]"), 500, 900), 3);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(tussenTurns[i].st, 500) << i;
    EXPECT_EQ(tussenTurns[0].et, 500);
    EXPECT_EQ(tussenTurns[1].et, 500);
    EXPECT_EQ(tussenTurns[2].et, 900);
}

TEST_F(uTussenTurns, ShareRoundsHalfToEven) {
    // Pieces of 1 and 3 characters over 10 ms: 2.5 rounds to 2.
    ASSERT_EQ(splitsTurn(QStringLiteral("A"), QStringLiteral("a [SP_1 - Bob] bcd"), 0, 10), 2);
    EXPECT_EQ(tussenTurns[0].et, 2);
    EXPECT_EQ(tussenTurns[1].st, 2);
}

// A piece whose words have times runs over them; only the pieces without share out by length the time
// left between their neighbours. The first piece keeps the turn's start and the last its end, no piece
// leaves the turn and none begins before the one before it ends.
TEST_F(uTussenTurns, PiecesWithWordTimesRunOverTheirWords) {
    using T = TWoordTijd;
    const std::optional<T> o; // a piece without word times
    const struct {
        const char* tekst;
        std::int64_t start, eind;
        std::vector<std::optional<T>> woordTijden;
        std::vector<std::int64_t> tijden; // start and end of each piece
    } gevallen[] = {
        // No piece timed, or no times given: shared by length.
        {"Good morning [SP_2 - Ann] Hello there", 10000, 20000, {o, o}, {10000, 15217, 15217, 20000}},
        {"Good morning [SP_2 - Ann] Hello there", 10000, 20000, {}, {10000, 15217, 15217, 20000}},
        {"a [SP_2 - Ann] b c d e f g h i", 0, 9790, {T{0, 90}, T{9000, 9790}}, {0, 90, 9000, 9790}},
        // The turn's start and end stay with the first and the last piece.
        {"a [SP_2 - Ann] b", 0, 10000, {T{2000, 3000}, T{6000, 8000}}, {0, 3000, 6000, 10000}},
        // Untimed pieces share the gap between timed ones by length, rounded half to even (2.5 to 2).
        {"a [SP_2 - Ann] xx [SP_1 - Bob] yyyyyy [SP_2 - Ann] z",
         0,
         1000,
         {T{0, 100}, o, o, T{900, 1000}},
         {0, 100, 100, 300, 300, 900, 900, 1000}},
        {"a [SP_2 - Ann] x [SP_1 - Bob] yyy [SP_2 - Ann] z",
         0,
         100,
         {T{0, 10}, o, o, T{20, 100}},
         {0, 10, 10, 12, 12, 20, 20, 100}},
        {"xx [SP_2 - Ann] a", 0, 1000, {o, T{600, 700}}, {0, 600, 600, 1000}},
        {"a [SP_2 - Ann] xx", 0, 1000, {T{100, 200}, o}, {0, 200, 200, 1000}},
        {"a [SP_2 - Ann] [SP_1 - Bob] c",
         0,
         1000,
         {T{0, 100}, o, T{900, 1000}},
         {0, 100, 100, 100, 900, 1000}},
        // Word times beyond the turn are cut to it; a piece begins no earlier than the one before ends.
        {"a [SP_2 - Ann] b", 1000, 2000, {T{900, 1200}, T{1800, 2100}}, {1000, 1200, 1800, 2000}},
        {"a [SP_2 - Ann] b", 0, 1000, {T{0, 100}, T{1500, 1600}}, {0, 100, 1000, 1000}},
        {"a [SP_2 - Ann] b [SP_1 - Bob] c",
         0,
         1000,
         {T{0, 500}, T{300, 400}, T{600, 700}},
         {0, 500, 500, 500, 600, 1000}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        splitsOpSprekers(QStringLiteral("A"), QString::fromLatin1(g.tekst));
        EXPECT_EQ(verdeelTijd(g.start, g.eind, g.woordTijden), std::int32_t(g.tijden.size() / 2));
        std::vector<std::int64_t> tijden;
        for (const TTurnRec& r : tussenTurns)
            tijden.insert(tijden.end(), {r.st, r.et});
        EXPECT_EQ(tijden, g.tijden);
    }
}
