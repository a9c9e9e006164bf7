/*
 * Builds a small tree from Newsegments. Each segment added under the "segments" root holds a
 * detekst element with attributes and own text, plus a word list of its own. An attribute never
 * set reads as an empty string, and indexing past the end of a word list throws runtime_error.
 */
#include "json2xml.h"

#include <gtest/gtest.h>

TEST(json2xml, SegmentsHoldTextAndTheirOwnWordLists) {
    const IXMLSegmentsType root = Newsegments();
    EXPECT_EQ(root.NodeName(), QStringLiteral("segments"));
    const IXMLSegmentType first = root.Add();
    const IXMLSegmentType second = root.Add();
    first.Get_Detekst().Set_Start(QStringLiteral("1.5"));
    first.Get_Detekst().setOwnText(QStringLiteral(" Hi all"));
    first.Get_Words().Add().setOwnText(QStringLiteral("Hi"));
    first.Get_Words().Add().Set_Score(QStringLiteral("0.5"));
    // Insert(0) on an empty word list adds its first item.
    second.Get_Words().Insert(0).setOwnText(QStringLiteral("x"));

    ASSERT_EQ(root.GetCount(), 2);
    // Get_Segment(1) compares equal to the handle that the second Add returned.
    EXPECT_TRUE(root.Get_Segment(1) == second);
    EXPECT_EQ(root.Get_Segment(0).Get_Detekst().Get_Start(), QStringLiteral("1.5"));
    EXPECT_EQ(root.Get_Segment(0).Get_Detekst().ownText(), QStringLiteral(" Hi all"));
    EXPECT_EQ(root.Get_Segment(0).Get_Detekst().Get_End(), QString()); // absent reads empty
    EXPECT_EQ(first.Get_Words().GetCount(), 2);
    EXPECT_EQ(first.Get_Words().Get_Item(1).Get_Score(), QStringLiteral("0.5"));
    EXPECT_EQ(second.Get_Words().GetCount(), 1);
    EXPECT_EQ(second.Get_Words().Get_Item(0).ownText(), QStringLiteral("x"));
    EXPECT_THROW(second.Get_Words().Get_Item(1), std::runtime_error);
}
