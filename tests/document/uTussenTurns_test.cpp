#include "uTussenTurns.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(speakers(), (QStringList{QStringLiteral("SP_1"), QStringLiteral("[SP_2 - Ann]")}));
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
    EXPECT_EQ(speakers(), (QStringList{QStringLiteral("A"), QStringLiteral("[sp_2 - ann]"),
                                       QStringLiteral("[SP_1 - Bob]")}));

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
