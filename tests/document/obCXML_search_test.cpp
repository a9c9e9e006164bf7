/*
 * Tests search and replace on a TCXMLfile: ZoekVervang on the turn texts, ZoekVervangSprekers on
 * speaker labels in texts, ids and words, and schrijfDefaultSpreker for turns whose speaker is
 * unknown. Each test starts from an empty document, adds turns with voegTurnToe, and reads results
 * back through the transcripties and sprekers helpers. sTinT holds the numbers of the turns the
 * last search hit.
 */
#include "cxmlTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class Search : public ::testing::Test {
protected:
    // Begins an empty document, so turns can be added; the last test shows that without one
    // nothing is found.
    void SetUp() override { c.maakCXMLfile(QString()); }
    TCXMLfile c;
};

// One case: the turn text, the search, the replacement, the text expected after it, and the number
// of replacements.
struct ZoekCase {
    const char* tekst;
    const char* zoek;
    const char* vervang;
    const char* uit;
    int aantal;
};

class WholeWords : public Search, public ::testing::WithParamInterface<ZoekCase> {};

TEST_P(WholeWords, ReplacesOnlyBetweenDelimiters) {
    const ZoekCase& t = GetParam();
    voegTurnToe(c, QStringLiteral("A"), QString::fromUtf8(t.tekst));
    EXPECT_EQ(c.ZoekVervang(QString::fromUtf8(t.zoek), QString::fromUtf8(t.vervang)), t.aantal);
    EXPECT_EQ(transcripties(c), QStringList{QString::fromUtf8(t.uit)});
    // With one turn, a hit leaves its 1-based number "1".
    EXPECT_EQ(c.sTinT, t.aantal > 0 ? QStringLiteral("1") : QString());
}

// In these cases a blank, '.', ',', '?', '!' or either end of the text bounds a word, while a
// newline, ':', ';', brackets and quotes do not. Matching is case-sensitive, a replacement holding
// the search is not matched again, and an empty search replaces nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeWords,
    ::testing::Values(
        ZoekCase{"de man, de vrouw.", "de", "het", "het man, het vrouw.", 2},
        ZoekCase{"denk de.", "de", "het", "denk het.", 1},
        ZoekCase{"de\nman de:x de;y (de) \"de\"", "de", "X", "de\nman de:x de;y (de) \"de\"", 0},
        ZoekCase{"ja de? en!de", "de", "X", "ja X? en!X", 2}, ZoekCase{"De man", "de", "X", "De man", 0},
        ZoekCase{"kat kat", "kat", "kat!", "kat! kat!", 2}, ZoekCase{"de man", "de", "", " man", 1},
        ZoekCase{"de oude man. de", "de oude", "die", "die man. de", 1}, ZoekCase{"de", "", "X", "de", 0}));

} // namespace

TEST_F(Search, RemembersTurnNumbersSortedAsText) {
    for (int i = 1; i <= 1000; ++i) {
        // Four hit turns each hold "de" twice, so eight replacements are expected.
        const bool raak = i == 7 || i == 12 || i == 101 || i == 1000;
        voegTurnToe(c, QStringLiteral("A"), raak ? QStringLiteral("de de") : QStringLiteral("niets"));
    }
    EXPECT_EQ(c.ZoekVervang(QStringLiteral("de"), QStringLiteral("het")), 8);
    // Sorted as text: "1000" comes before "101" because '0' is less than '1' at the third
    // character.
    EXPECT_EQ(c.sTinT, QStringLiteral("7, 12, 1000, 101"));
    EXPECT_EQ(c.ZoekVervang(QString(), QStringLiteral("het")), 0); // an empty search forgets the last hits
    EXPECT_EQ(c.sTinT, QString());
    // Nothing left to find: the first search already changed every "de" to "het".
    EXPECT_EQ(c.ZoekVervang(QStringLiteral("de"), QStringLiteral("het")), 0);
    EXPECT_EQ(c.sTinT, QString());
}

TEST_F(Search, SpeakerLabelsAreReplacedInIdsAndQuotedInTexts) {
    voegTurnToe(c, QStringLiteral("SPEAKER_00 SPEAKER_00"),
                QStringLiteral("\"SPEAKER_00\" zegt \"SPEAKER_00\""));
    voegTurnToe(c, QStringLiteral("B"), QStringLiteral("SPEAKER_00 \"SPEAKER_00\""));
    // The three quoted labels in the texts change; the ids hold no quotes and stay as they are.
    EXPECT_EQ(c.ZoekVervangSprekers(QStringLiteral("\"SPEAKER_00\""), QStringLiteral("\"Ann\"")), 3);
    EXPECT_EQ(transcripties(c),
              (QStringList{QStringLiteral("\"Ann\" zegt \"Ann\""), QStringLiteral("SPEAKER_00 \"Ann\"")}));
    EXPECT_EQ(sprekers(c), (QStringList{QStringLiteral("SPEAKER_00 SPEAKER_00"), QStringLiteral("B")}));

    // Without its quotes only the first match in each speaker id changes.
    EXPECT_EQ(c.ZoekVervangSprekers(QStringLiteral("SPEAKER_00"), QStringLiteral("Bob")), 0);
    EXPECT_EQ(sprekers(c), (QStringList{QStringLiteral("Bob SPEAKER_00"), QStringLiteral("B")}));
    EXPECT_EQ(transcripties(c)[1], QStringLiteral("SPEAKER_00 \"Ann\""));

    // An empty search changes nothing, speaker ids included.
    EXPECT_EQ(c.ZoekVervangSprekers(QString(), QStringLiteral("X")), 0);
    EXPECT_EQ(sprekers(c), (QStringList{QStringLiteral("Bob SPEAKER_00"), QStringLiteral("B")}));
}

// A quoted name is replaced in the words' speakers as in the texts; an unquoted one only in the ids. A word
// keeps its times and gains no speaker it did not have.
TEST_F(Search, SpeakerNamesAreReplacedInTheWordsToo) {
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("SP_1 - \"SPEAKER_00\""),
                                      QStringLiteral("[SP_1 - \"SPEAKER_00\"] hello there"));
    for (const IXMLWordList& lijst : {turn.Get_Recognition().Get_Word(), turn.Get_Transcription().Get_Word()})
        for (const char* tekst : {"hello", "there", "now"}) {
            const IXMLWord w = lijst.Add();
            // Taken after Add, so the three words start at 100, 200 and 300.
            w.Set_StartMs(lijst.GetCount() * 100);
            if (std::strcmp(tekst, "now") != 0) w.Set_Speaker(QStringLiteral("SP_1 - \"SPEAKER_00\""));
            w.Set_Text(QString::fromUtf8(tekst));
        }
    const auto woorden = [](const IXMLWordList& lijst) {
        QStringList uit;
        for (int k = 0; k < lijst.GetCount(); ++k)
            uit << lijst.Get_Item(k).Get_Text() + u' ' + QString::number(lijst.Get_Item(k).Get_StartMs()) +
                       u' ' + QString::fromUtf8(lijst.Get_Item(k).node().attribute("speaker").value());
        return uit;
    };
    EXPECT_EQ(c.ZoekVervangSprekers(QStringLiteral("SPEAKER_00"), QStringLiteral("Bob")), 0);
    EXPECT_EQ(
        woorden(turn.Get_Recognition().Get_Word()),
        (QStringList{"hello 100 SP_1 - \"SPEAKER_00\"", "there 200 SP_1 - \"SPEAKER_00\"", "now 300 "}));
    // The quotes go with the search, so the new name appears without quotes.
    EXPECT_EQ(c.ZoekVervangSprekers(QStringLiteral("\"SPEAKER_00\""), QStringLiteral("Ann")), 1);
    EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("[SP_1 - Ann] hello there")});
    for (const IXMLWordList& lijst : {turn.Get_Recognition().Get_Word(), turn.Get_Transcription().Get_Word()})
        EXPECT_EQ(woorden(lijst).mid(0, 2), (QStringList{"hello 100 SP_1 - Ann", "there 200 SP_1 - Ann"}));
    EXPECT_EQ(woorden(turn.Get_Recognition().Get_Word())[2], QStringLiteral("now 300 "));
    EXPECT_TRUE(c.woordenKloppen(0)); // "now", which the text no longer holds, went with the new text
}

TEST_F(Search, DefaultSpeakerOnlyForUnknownSpeakers) {
    c.lijstSprekers.Add(QStringLiteral("[SP_1 - Ann]"));
    c.lijstSprekers.Add(QStringLiteral("[SP_2 - Bob]"));
    for (const char* s : {"A", "", "[sp_3 - x]", "[sp_2 - bob]", "SP_2 - Bob", "sp_1 - ann", "[SP_2 - Bob"})
        voegTurnToe(c, QString::fromLatin1(s), QString());
    // Known names match ignoring case and without brackets; "A", the empty id, "[sp_3 - x]" and
    // the unclosed "[SP_2 - Bob" are rewritten, which makes 4.
    EXPECT_EQ(c.schrijfDefaultSpreker(QStringLiteral("[SP_1 - Ann]")), 4);
    const QString ann = QStringLiteral("[SP_1 - Ann]");
    EXPECT_EQ(sprekers(c), (QStringList{ann, ann, ann, QStringLiteral("[sp_2 - bob]"),
                                        QStringLiteral("SP_2 - Bob"), QStringLiteral("sp_1 - ann"), ann}));

    c.lijstSprekers.Clear();
    // With no known speakers, all seven turns count as unknown.
    EXPECT_EQ(c.schrijfDefaultSpreker(QStringLiteral("X")), 7);
}

TEST_F(Search, WithoutADocumentNothingIsFound) {
    TCXMLfile leeg;
    EXPECT_EQ(leeg.ZoekVervang(QStringLiteral("a"), QStringLiteral("b")), 0);
    EXPECT_EQ(leeg.ZoekVervangSprekers(QStringLiteral("a"), QStringLiteral("b")), 0);
    EXPECT_EQ(leeg.schrijfDefaultSpreker(QStringLiteral("a")), 0);
}
