#include "cxmlTestSupport.h"
#include "uTussenTurns.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class Turns : public ::testing::Test {
protected:
    void SetUp() override {
        c.maakCXMLfile(QString());
        c.lijstSprekers.Add(QStringLiteral("[SP_1 - Ann]"));
        c.lijstSprekers.Add(QStringLiteral("[SP_2 - Ann]"));
    }
    // A recognition word numbered nr with every attribute a glue copies.
    static void voegWoordToe(const IXMLTurn& turn, int nr, const QString& tekst) {
        const IXMLWord w = turn.Get_Recognition().Get_Word().Add();
        w.Set_Nr(nr);
        w.Set_StartMs(nr * 100);
        w.Set_EndMs(nr * 100 + 50);
        w.Set_Prob(90);
        w.Set_Prefix(QStringLiteral("("));
        w.Set_Postfix(QStringLiteral(")"));
        w.Set_Non_verbal(QStringLiteral("no"));
        w.Set_Speaker(QStringLiteral("SP_9"));
        w.Set_Text(tekst);
    }
    static QList<int> nummers(const IXMLTurn& turn) {
        QList<int> out;
        const IXMLWordList l = turn.Get_Recognition().Get_Word();
        for (int i = 0; i < l.GetCount(); ++i)
            out << l.Get_Item(i).Get_Nr();
        return out;
    }

    TCXMLfile c;
};

} // namespace

TEST_F(Turns, SplitPerSpeakerInsertsTurnsForKnownTags) {
    voegTurnToe(c, QStringLiteral("B"), QStringLiteral("first"), 0, 10000);
    const IXMLTurn gesplitst = voegTurnToe(
        c, QStringLiteral("SP_1"), QStringLiteral("Good morning\r\n[sp_2 - ann] Hello there"), 10000, 20000);
    voegWoordToe(gesplitst, 1, QStringLiteral("good"));
    voegTurnToe(c, QStringLiteral("C"), QStringLiteral("[laughs] [SP_1 - Ann]"), 20000, 21000);
    c.maakTurnPerSpreker();

    EXPECT_EQ(c.aantalTurns, 5);
    EXPECT_EQ(transcripties(c),
              (QStringList{QStringLiteral("first"), QStringLiteral("Good morning"),
                           QStringLiteral("Hello there"), QStringLiteral("[laughs]"), QString()}));
    EXPECT_EQ(sprekers(c),
              (QStringList{QStringLiteral("B"), QStringLiteral("SP_1"), QStringLiteral("sp_2 - ann"),
                           QStringLiteral("C"), QStringLiteral("SP_1 - Ann")}));
    EXPECT_EQ(tijden(c), (QList<int>{0, 10000, 10000, 15217, 15217, 20000, 20000, 21000, 21000, 21000}));
    const IXMLTurn ingevoegd = c.deDialoog.Get_Turn(2);
    EXPECT_EQ(c.deDialoog.Get_Turn(0).Get_Id(), QStringLiteral("0001")); // untouched
    EXPECT_EQ(gesplitst.Get_Id(), QStringLiteral("aangepast"));
    EXPECT_EQ(gesplitst.Get_SequenceNr(), -1);
    EXPECT_EQ(ingevoegd.Get_Id(), QStringLiteral("ingevoegd"));
    EXPECT_EQ(ingevoegd.Get_SequenceNr(), -1);
    // The split turn keeps its recognition; the inserted one gets none.
    EXPECT_EQ(gesplitst.Get_Recognition().Get_Word().GetCount(), 1);
    EXPECT_FALSE(ingevoegd.node().child("recognition"));
}

// The splitter reaches the known tags of a document object only while that object splits: afterwards,
// also after a failure, no pointer into it is left for a later call to read once it is gone.
TEST_F(Turns, SplittingLeavesTheSplitterNoPointerIntoTheDocumentObject) {
    for (const bool faalt : {false, true}) {
        {
            TCXMLfile weg;
            weg.maakCXMLfile(QString());
            weg.lijstSprekers.Add(QStringLiteral("[SP_1 - Bob]"));
            voegTurnToe(weg, QStringLiteral("A"), QStringLiteral("x [SP_1 - Bob] y"));
            voegTurnToe(weg, QStringLiteral("A"), QStringLiteral("z"));
            if (faalt) weg.deTurn.setAttributeText("startTime", QStringLiteral("soon"));
            if (faalt)
                EXPECT_THROW(weg.maakTurnPerSpreker(), std::invalid_argument);
            else
                weg.maakTurnPerSpreker();
            EXPECT_EQ(weg.deDialoog.GetCount(), 3);
        }
        EXPECT_EQ(bekendeSprekers, nullptr) << faalt;
    }
}

TEST_F(Turns, DeleteEmptyTurnsGivesTheirTimeToTheNeighbours) {
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("a"), 0, 1000);
    voegTurnToe(c, QStringLiteral("B"), QStringLiteral(" \r\n"), 1000, 2001);
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("c"), 2001, 3000);
    c.verwijderLegeTurns();
    EXPECT_EQ(c.aantalTurns, 2);
    EXPECT_EQ(tijden(c), (QList<int>{0, 1500, 1500, 3000})); // 1500.5 rounds to even

    TCXMLfile d;
    d.maakCXMLfile(QString());
    voegTurnToe(d, QStringLiteral("A"), QString(), 0, 1000);
    voegTurnToe(d, QStringLiteral("A"), QString(), 1000, 2000);
    voegTurnToe(d, QStringLiteral("B"), QStringLiteral("b"), 2000, 3000);
    voegTurnToe(d, QStringLiteral("B"), QString(), 3000, 4001);
    d.verwijderLegeTurns();
    // The first run moves the next start step by step: 500, then (500 + 2000) / 2 = 1250.
    EXPECT_EQ(transcripties(d), QStringList{QStringLiteral("b")});
    EXPECT_EQ(tijden(d), (QList<int>{1250, 3500}));
}

TEST_F(Turns, DeleteEmptyTurnsKeepsTheOnlyTurn) {
    voegTurnToe(c, QStringLiteral("A"), QString(), 0, 1000);
    voegTurnToe(c, QStringLiteral("A"), QString(), 1000, 2000);
    c.verwijderLegeTurns();
    EXPECT_EQ(c.aantalTurns, 1);
    EXPECT_EQ(tijden(c), (QList<int>{500, 2000}));
}

TEST_F(Turns, TidyNumbersTurnsAndCleansTexts) {
    const struct {
        const char* in;
        const char* uit;
    } cases[] = {
        {"  Well ...  so... yes\r\n", "Well... so... yes"},
        // Each marker begins a line of its own, the form in which storing a turn writes its text.
        {"a [SP_1 - Ann] b", "a\n[SP_1 - Ann] b"},
        {"a \r\n[SP_1 - Ann]\r\n b", "a\n[SP_1 - Ann] b"},
        {"[sp_1 - ann] hi", "[sp_1 - ann] hi"},
        {"x [unknown] y", "x\n[unknown] y"},
        {"a [laughs] [SP_1 - Ann] b", "a\n[laughs]\n[SP_1 - Ann] b"},
        {"a] b [SP_2 - Ann] c", "a] b\n[SP_2 - Ann] c"},
        {"[SP_1 - Ann] [SP_2 - Ann]", "[SP_1 - Ann]\n[SP_2 - Ann]"},
        // A marker glued to its words stays so; a marker glued to an ellipsis keeps it after the marker.
        {"a b[SP_2 - Ann]c d", "a b[SP_2 - Ann]c d"},
        {"wait [SP_2 - Ann] ... so", "wait\n[SP_2 - Ann]... so"},
    };
    for (const auto& t : cases)
        voegTurnToe(c, QStringLiteral("A"), QString::fromLatin1(t.in));
    c.aantalTurns = -7;
    for (int run = 0; run < 2; ++run) { // a second run changes nothing
        c.mooiTurns();
        for (int i = 0; i < c.deDialoog.GetCount(); ++i) {
            const IXMLTurn turn = c.deDialoog.Get_Turn(i);
            EXPECT_EQ(turn.Get_Transcription().Get_Utterance(), QString::fromLatin1(cases[i].uit))
                << cases[i].in;
            EXPECT_EQ(turn.Get_Id(), QString::number(i + 1));
            EXPECT_EQ(turn.Get_SequenceNr(), i + 1);
        }
    }
    EXPECT_EQ(c.aantalTurns, -7);
}

TEST_F(Turns, MergeRunsOfTheSameSpeaker) {
    const IXMLTurn eerste = voegTurnToe(c, QStringLiteral("A"), QStringLiteral(" one "), 0, 1000);
    voegWoordToe(eerste, 1, QStringLiteral("one"));
    voegWoordToe(voegTurnToe(c, QStringLiteral("A"), QStringLiteral("two"), 1000, 2000), 1,
                 QStringLiteral("two"));
    voegTurnToe(c, QStringLiteral("B"), QStringLiteral("three"), 2000, 3000);
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("four"), 3000, 4000);
    voegTurnToe(c, QStringLiteral("a"), QStringLiteral("five"), 4000, 5000);
    c.plakTurnsMetZelfdeSpreker();
    EXPECT_EQ(c.aantalTurns, 4);
    EXPECT_EQ(sprekers(c), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"),
                                        QStringLiteral("a")}));
    EXPECT_EQ(transcripties(c)[0], QStringLiteral("one two"));
    EXPECT_EQ(tijden(c).mid(0, 2), (QList<int>{0, 2000}));
    // The merged turn's recognised words follow, numbered as a glue numbers them.
    EXPECT_EQ(nummers(eerste), (QList<int>{1, 0}));
    EXPECT_EQ(eerste.Get_Recognition().Get_Word().Get_Item(1).Get_Text(), QStringLiteral("two"));
}

// A turn's speaker written as its label or as its tag is one speaker: such turns glue, whichever form
// comes first, and the glued turn keeps its own. Another letter case is another speaker, as before.
TEST_F(Turns, MergeTakesALabelAndItsTagForOneSpeaker) {
    const char* ids[] = {"SP_2 - Bob", "[SP_2 - Bob]", "[SP_1 - Ann]", "SP_1 - Ann", "[sp_1 - ann]"};
    for (int i = 0; i < 5; ++i)
        voegTurnToe(c, QString::fromLatin1(ids[i]), QString(QChar(u'a' + i)), 1000 * i, 1000 * i + 1000);
    c.plakTurnsMetZelfdeSpreker();
    EXPECT_EQ(sprekers(c), (QStringList{"SP_2 - Bob", "[SP_1 - Ann]", "[sp_1 - ann]"}));
    EXPECT_EQ(transcripties(c), (QStringList{"a b", "c d", "e"}));
    EXPECT_EQ(tijden(c), (QList<int>{0, 2000, 2000, 4000, 4000, 5000}));
}

// A piece Restructure splits off at a marker takes the label its words carry; it then glues with the next
// turn of that speaker, and each word keeps its time.
TEST_F(Turns, SplitPieceGluesWithItsSpeakersNextTurn) {
    c.lijstSprekers.Add(QStringLiteral("[SP_2 - Bob]"));
    const IXMLTurn eerste =
        voegTurnToe(c, QStringLiteral("SP_1 - Ann"), QStringLiteral("a b\n[SP_2 - Bob] c d"), 0, 1000);
    voegTranscriptieToe(eerste, {"a 0", "b 100", "c 600 SP_2 - Bob", "d 700 SP_2 - Bob"});
    voegTranscriptieToe(voegTurnToe(c, QStringLiteral("SP_2 - Bob"), QStringLiteral("e f"), 1000, 2000),
                        {"e 1000 SP_2 - Bob", "f 1100 SP_2 - Bob"});
    c.verwijderLegeTurns();
    c.maakTurnPerSpreker();
    c.plakTurnsMetZelfdeSpreker();
    EXPECT_EQ(sprekers(c), (QStringList{"SP_1 - Ann", "SP_2 - Bob"}));
    EXPECT_EQ(transcripties(c), (QStringList{"a b", "c d e f"}));
    EXPECT_EQ(tijden(c), (QList<int>{0, 190, 600, 2000}));
}

TEST_F(Turns, GlueWithNextAppendsTextsAndRenumbersCopiedWords) {
    const IXMLTurn eerste = voegTurnToe(c, QStringLiteral("A"), QStringLiteral("one "), 0, 1000);
    eerste.Get_Recognition().Set_Utterance(QStringLiteral("won"));
    for (int nr = 1; nr <= 3; ++nr)
        voegWoordToe(eerste, nr, QStringLiteral("w%1").arg(nr));
    const IXMLTurn tweede = voegTurnToe(c, QStringLiteral("B"), QStringLiteral("two"), 1000, 2000);
    tweede.Get_Recognition().Set_Utterance(QStringLiteral("too"));
    voegWoordToe(tweede, 7, QStringLiteral("x"));
    voegWoordToe(tweede, 8, QStringLiteral("y"));
    voegTurnToe(c, QStringLiteral("C"), QStringLiteral("three"), 2000, 3000);

    c.turnNum = 0;
    c.GlueWithNext();
    EXPECT_EQ(c.aantalTurns, 2);
    EXPECT_EQ(c.turnNum, 0);
    EXPECT_EQ(transcripties(c), (QStringList{QStringLiteral("one  two"), QStringLiteral("three")}));
    EXPECT_EQ(eerste.Get_Recognition().Get_Utterance(), QStringLiteral("won too"));
    EXPECT_EQ(eerste.Get_SpeakerId(), QStringLiteral("A"));
    EXPECT_EQ(tijden(c), (QList<int>{0, 2000, 2000, 3000}));
    EXPECT_EQ(nummers(eerste), (QList<int>{1, 2, 3, 0, 1}));
    const IXMLWord kopie = eerste.Get_Recognition().Get_Word().Get_Item(4);
    EXPECT_TRUE(c.eenWoord == kopie);
    EXPECT_EQ(kopie.Get_Text(), QStringLiteral("y"));
    EXPECT_EQ(kopie.Get_StartMs(), 800);
    EXPECT_EQ(kopie.Get_EndMs(), 850);
    EXPECT_EQ(kopie.Get_Prob(), 90);
    EXPECT_EQ(kopie.Get_Prefix(), QStringLiteral("("));
    EXPECT_EQ(kopie.Get_Postfix(), QStringLiteral(")"));
    EXPECT_EQ(kopie.Get_Non_verbal(), QStringLiteral("no"));
    EXPECT_TRUE(kopie.attributeText("speaker").isEmpty()); // the speaker is not copied
}

TEST_F(Turns, GlueCopiesWordsWhoseNumbersAreEmpty) {
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("a"), 0, 1000);
    const IXMLTurn tweede = voegTurnToe(c, QStringLiteral("B"), QStringLiteral("b"), 1000, 2000);
    const IXMLWord kaal = tweede.Get_Recognition().Get_Word().Add();
    kaal.Set_Text(QStringLiteral("bare"));
    kaal.setAttributeText("startMs", QStringLiteral("1.5e3"));
    c.turnNum = 0;
    c.GlueWithNext();
    EXPECT_EQ(c.aantalTurns, 1);
    EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("a b")});
    EXPECT_EQ(c.eenWoord.Get_Text(), QStringLiteral("bare"));
    EXPECT_EQ(c.eenWoord.attributeText("startMs"), QStringLiteral("1.5e3"));
    EXPECT_TRUE(c.eenWoord.attributeText("prob").isEmpty());
}

TEST_F(Turns, GlueWithPrevMakesThePreviousTurnCurrent) {
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("a"), 0, 1000);
    voegTurnToe(c, QStringLiteral("B"), QStringLiteral("b"), 1000, 2000);
    voegTurnToe(c, QStringLiteral("C"), QStringLiteral("c"), 2000, 3000);
    c.turnNum = 2;
    c.GlueWithPrev();
    EXPECT_EQ(c.turnNum, 1);
    EXPECT_EQ(transcripties(c), (QStringList{QStringLiteral("a"), QStringLiteral("b c")}));
    EXPECT_EQ(c.aantalTurns, 2);

    c.turnNum = 1;
    c.GlueWithBoth();
    EXPECT_TRUE(c.deTurn == c.deDialoog.Get_Turn(0));
    EXPECT_TRUE(c.wegTurn == c.deDialoog.Get_Turn(1));
    EXPECT_EQ(transcripties(c), (QStringList{QStringLiteral("a"), QStringLiteral("b c")}));
}

TEST_F(Turns, GluesAtTheEdgesChangeNothing) {
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("a"));
    voegTurnToe(c, QStringLiteral("B"), QStringLiteral("b"));
    for (const int n : {-1, 0, 1, 2, 5}) {
        c.turnNum = n;
        if (n >= 1) c.GlueWithNext();           // the last turn or beyond
        if (n <= 0 || n >= 2) c.GlueWithPrev(); // the first turn, none, or beyond the last
        c.GlueWithBoth();
        EXPECT_EQ(c.turnNum, n);
        EXPECT_EQ(transcripties(c), (QStringList{QStringLiteral("a"), QStringLiteral("b")})) << n;
    }
}

TEST_F(Turns, WithoutADocumentNothingHappens) {
    TCXMLfile leeg;
    leeg.maakTurnPerSpreker();
    leeg.verwijderLegeTurns();
    leeg.mooiTurns();
    leeg.plakTurnsMetZelfdeSpreker();
    leeg.GlueWithNext();
    leeg.GlueWithPrev();
    leeg.GlueWithBoth();
    EXPECT_EQ(leeg.aantalTurns, 0);
    EXPECT_FALSE(leeg.deDialoog);
}

namespace {

// Every turn's transcription words as "text start", joined by blanks; turns joined by " | ".
QString transcriptieWoorden(const TCXMLfile& c) {
    QStringList turns;
    for (int i = 0; i < c.deDialoog.GetCount(); ++i) {
        QStringList w;
        const IXMLWordList lijst = c.deDialoog.Get_Turn(i).Get_Transcription().Get_Word();
        for (int k = 0; k < lijst.GetCount(); ++k)
            w << lijst.Get_Item(k).Get_Text() + u' ' + QString::number(lijst.Get_Item(k).Get_StartMs());
        turns << w.join(u' ');
    }
    return turns.join(QStringLiteral(" | "));
}

} // namespace

// The words of a split turn go with the pieces their words went to, each keeping its times.
TEST_F(Turns, SplitPerSpeakerDealsTheWordsOut) {
    const IXMLTurn t = voegTurnToe(c, QStringLiteral("SP_1"),
                                   QStringLiteral("Good morning [SP_2 - Ann] Hello there[SP_1 - Ann]bye"));
    voegTranscriptieToe(t, {"Good 0", "morning 100", "Hello 200", "there 300", "bye 400"});
    const IXMLTurn zonder = voegTurnToe(c, QStringLiteral("SP_1"), QStringLiteral("[SP_2 - Ann] ja"));
    c.maakTurnPerSpreker();
    EXPECT_EQ(transcriptieWoorden(c),
              QStringLiteral("Good 0 morning 100 | Hello 200 there 300 | bye 400 | ja 0"));
    for (int i = 0; i < c.aantalTurns; ++i)
        EXPECT_TRUE(c.woordenKloppen(i)) << i;
    EXPECT_EQ(c.deDialoog.Get_Turn(1).Get_Transcription().Get_Word().Get_Item(1).Get_Nr(), 2);
    // The words a tag governed keep its label as their speaker, now that the tag has left the text.
    const QStringList labels{"", "", "SP_2 - Ann", "SP_2 - Ann", "SP_1 - Ann", "SP_2 - Ann"};
    QStringList gelezen;
    for (int i = 0; i < c.aantalTurns; ++i) {
        const IXMLWordList l = c.deDialoog.Get_Turn(i).Get_Transcription().Get_Word();
        for (int k = 0; k < l.GetCount(); ++k)
            gelezen << l.Get_Item(k).attributeText("speaker");
    }
    EXPECT_EQ(gelezen, labels);
}

// Glued turns keep the transcription words of both, each with its times; a turn without words brings
// its recognised ones.
TEST_F(Turns, GluesKeepTheWordsOfBothTurns) {
    const IXMLTurn een = voegTurnToe(c, QStringLiteral("A"), QStringLiteral("one two"), 0, 1000);
    voegTranscriptieToe(een, {"one 0", "-", "two 100"});
    const IXMLTurn twee = voegTurnToe(c, QStringLiteral("A"), QStringLiteral("three"), 1000, 2000);
    voegTranscriptieToe(twee, {"three 1000"});
    const IXMLTurn drie = voegTurnToe(c, QStringLiteral("A"), QStringLiteral("four"), 2000, 3000);
    voegWoordToe(drie, 30, QStringLiteral("four"));
    voegTurnToe(c, QStringLiteral("B"), QStringLiteral("five"), 3000, 4000);
    const IXMLTurn zes = voegTurnToe(c, QStringLiteral("B"), QStringLiteral("six"), 4000, 5000);
    voegTranscriptieToe(zes, {"six 4000"});
    c.plakTurnsMetZelfdeSpreker();
    EXPECT_EQ(transcriptieWoorden(c), QStringLiteral("one 0 two 100 three 1000 four 3000 | five 0 six 4000"));

    c.turnNum = 0;
    c.GlueWithNext();
    EXPECT_EQ(transcriptieWoorden(c), QStringLiteral("one 0 two 100 three 1000 four 3000 five 0 six 4000"));
    EXPECT_TRUE(c.woordenKloppen(0));
    EXPECT_EQ(c.deDialoog.Get_Turn(0).Get_Transcription().Get_Word().Get_Item(5).Get_Nr(), 6);
}

// Four turns of one speaker, "a [b", "c] d", "e [f" and "g h": glueing the first two would make a marker
// of "[b c]", and the words b and c would be words no more. Glueing the second and third would not.
class StrayBrackets : public Turns {
protected:
    void SetUp() override {
        Turns::SetUp();
        const char* teksten[] = {"a [b", "c] d", "e [f", "g h"};
        for (int i = 0; i < 4; ++i) {
            const QStringList woorden = QString::fromUtf8(teksten[i]).split(u' ');
            voegTranscriptieToe(
                voegTurnToe(c, QStringLiteral("A"), QString::fromUtf8(teksten[i]), i * 1000, (i + 1) * 1000),
                {woorden[0] + u' ' + QString::number(i * 1000),
                 woorden[1] + u' ' + QString::number(i * 1000 + 100)});
        }
    }
    QString dialoogXML() const {
        std::ostringstream out;
        c.deDialoog.node().print(out, "", pugi::format_raw);
        return QString::fromStdString(out.str());
    }
    const QString woorden = QStringLiteral("a 0 [b 100 | c] 1000 d 1100 | e 2000 [f 2100 | g 3000 h 3100");
    const QString geweigerd =
        QStringLiteral("Turns 1 and 2 were not glued: the \"[\" in the one and the \"]\" "
                       "in the other would make their words a speaker marker.");
};

// Glue with next or with previous: refused with a message before anything changes, the current turn
// still current; the next pair, whose brackets make no marker, glues.
TEST_F(StrayBrackets, GlueWithNextOrPrevRefusesAndChangesNothing) {
    EXPECT_EQ(transcriptieWoorden(c), woorden);
    for (const bool metVolgende : {true, false}) {
        SCOPED_TRACE(metVolgende);
        const QString voor = dialoogXML();
        c.turnNum = metVolgende ? 0 : 1;
        try {
            metVolgende ? c.GlueWithNext() : c.GlueWithPrev();
            ADD_FAILURE() << "glued";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), geweigerd);
        }
        EXPECT_EQ(dialoogXML(), voor);
        EXPECT_EQ(c.turnNum, metVolgende ? 0 : 1);
    }
    c.turnNum = 2;
    c.GlueWithPrev();
    EXPECT_EQ(transcripties(c), (QStringList{"a [b", "c] d e [f", "g h"}));
    EXPECT_EQ(transcriptieWoorden(c),
              QStringLiteral("a 0 [b 100 | c] 1000 d 1100 e 2000 [f 2100 | g 3000 h 3100"));
}

// Glueing the speaker's runs leaves the pair apart, with a line in the log, and glues the rest as usual:
// each word keeps its time and none comes under a marker.
TEST_F(StrayBrackets, GlueSameSpeakerLeavesThePairApart) {
    QStringList log;
    c.logRegel = [&log](const QString& regel) { log << regel; };
    c.plakTurnsMetZelfdeSpreker();
    EXPECT_EQ(log, QStringList{geweigerd});
    EXPECT_EQ(transcripties(c), (QStringList{"a [b", "c] d e [f g h"}));
    EXPECT_EQ(transcriptieWoorden(c),
              QStringLiteral("a 0 [b 100 | c] 1000 d 1100 e 2000 [f 2100 g 3000 h 3100"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(c.woordenKloppen(i)) << i;
        for (const TTekstWoord& w : woordenVanTekst(transcripties(c)[i]))
            EXPECT_FALSE(w.bestuurd) << w.tekst.toStdString();
    }
}

// A text that begins with a known tag: the turn becomes the piece of the tag its first words follow, with
// no empty piece for its own speaker or a tag before it; a new turn begins at each further tag. A text of
// tags alone keeps its pieces.
TEST_F(Turns, SplitOfATextThatBeginsWithATag) {
    const struct {
        const char* tekst;
        QStringList teksten, sprekers;
        QList<int> tijden;
    } gevallen[] = {
        {"[SP_1 - Ann] ab\r\n[SP_2 - Ann] cdef",
         {"ab", "cdef"},
         {"SP_1 - Ann", "SP_2 - Ann"},
         {1000, 1333, 1333, 2000}},
        {"[sp_2 - ann] ja", {"ja"}, {"sp_2 - ann"}, {1000, 2000}},
        // Of tags in a row before the first word the last counts, as for the words.
        {"[SP_1 - Ann] [SP_2 - Ann] ja", {"ja"}, {"SP_2 - Ann"}, {1000, 2000}},
        {"[SP_2 - Ann]\n[SP_1 - Ann] a [SP_2 - Ann] [SP_1 - Ann] b",
         {"a", "", "b"},
         {"SP_1 - Ann", "SP_2 - Ann", "SP_1 - Ann"},
         {1000, 1500, 1500, 1500, 1500, 2000}},
        {"[SP_1 - Ann] [SP_2 - Ann]",
         {"", "", ""},
         {"X", "SP_1 - Ann", "SP_2 - Ann"},
         {1000, 1000, 1000, 1000, 1000, 2000}},
    };
    for (const auto& g : gevallen) {
        TCXMLfile d;
        d.maakCXMLfile(QString());
        d.lijstSprekers = c.lijstSprekers;
        voegTurnToe(d, QStringLiteral("X"), QString::fromLatin1(g.tekst), 1000, 2000);
        d.maakTurnPerSpreker();
        EXPECT_EQ(transcripties(d), g.teksten) << g.tekst;
        EXPECT_EQ(sprekers(d), g.sprekers) << g.tekst;
        EXPECT_EQ(tijden(d), g.tijden) << g.tekst;
        EXPECT_EQ(d.deDialoog.Get_Turn(0).Get_Id(), QStringLiteral("aangepast")) << g.tekst;
        EXPECT_EQ(d.aantalTurns, g.teksten.size());
        EXPECT_EQ(d.aantalGesplitst, 1) << g.tekst;
    }
}

// The recognised words go with the transcription words whose times they share: each piece keeps only
// its own, a word the transcription left out goes with the piece before it, and a word without a time
// stays with the word before it. No word is lost or doubled; each piece's recognition text reads its
// words.
TEST_F(Turns, SplitDealsTheRecognitionOut) {
    const IXMLTurn t =
        voegTurnToe(c, QStringLiteral("A"), QStringLiteral("a b [SP_2 - Ann] c d [SP_1 - Ann] nieuw"));
    voegTranscriptieToe(t, {"a 100", "b 200", "c 400", "d 500", "nieuw 0"});
    t.Get_Recognition().Set_Utterance(QStringLiteral("a b uh c d"));
    for (const QString& w :
         QStringList{"a 100", "b 200", "- 0", "uh 300", "c 400", "d 500", "d 500", "hm 0"}) {
        const IXMLWord x = t.Get_Recognition().Get_Word().Add();
        x.Set_Nr(t.Get_Recognition().Get_Word().GetCount());
        x.Set_StartMs(w.section(u' ', 1).toLongLong());
        x.Set_EndMs(x.Get_StartMs() == 0 ? 0 : x.Get_StartMs() + 90);
        x.Set_Prob(w.startsWith(u'-') ? 100 : 60);
        x.Set_Speaker(QStringLiteral("S"));
        x.Set_Text(w.section(u' ', 0, 0));
    }
    const IXMLTurn laatste = voegTurnToe(c, QStringLiteral("B"), QStringLiteral("e"), 600, 700);
    laatste.Get_Recognition().Set_Utterance(QStringLiteral("e"));
    c.maakTurnPerSpreker();
    ASSERT_EQ(c.aantalTurns, 4);
    const auto herkend = [this](int i) {
        QStringList uit;
        const IXMLWordList l = c.deDialoog.Get_Turn(i).Get_Recognition().Get_Word();
        for (int k = 0; k < l.GetCount(); ++k)
            uit << QStringLiteral("%1 %2 %3 %4")
                       .arg(l.Get_Item(k).Get_Text())
                       .arg(l.Get_Item(k).Get_StartMs())
                       .arg(l.Get_Item(k).Get_Nr())
                       .arg(l.Get_Item(k).Get_Speaker());
        return uit;
    };
    EXPECT_EQ(herkend(0), (QStringList{"a 100 1 S", "b 200 2 S", "- 0 3 S", "uh 300 4 S"}));
    EXPECT_EQ(herkend(1), (QStringList{"c 400 5 S", "d 500 6 S", "d 500 7 S", "hm 0 8 S"}));
    EXPECT_FALSE(c.deDialoog.Get_Turn(2).node().child("recognition")); // its time lies before the others
    EXPECT_EQ(c.deDialoog.Get_Turn(0).Get_Recognition().Get_Utterance(), QStringLiteral("a b uh"));
    EXPECT_EQ(c.deDialoog.Get_Turn(1).Get_Recognition().Get_Utterance(), QStringLiteral("c d d hm"));
    EXPECT_EQ(laatste.Get_Recognition().Get_Utterance(), QStringLiteral("e")); // not split, not touched

    // Pieces whose words begin at the same time cannot be told apart: the split turn keeps it all.
    TCXMLfile d;
    d.maakCXMLfile(QString());
    d.lijstSprekers = c.lijstSprekers;
    const IXMLTurn u = voegTurnToe(d, QStringLiteral("A"), QStringLiteral("a [SP_2 - Ann] b"));
    u.Get_Recognition().Set_Utterance(QStringLiteral("A, b."));
    voegWoordToe(u, 1, QStringLiteral("a"));
    voegWoordToe(u, 2, QStringLiteral("b"));
    voegTranscriptieToe(u, {"a", "b"});
    d.maakTurnPerSpreker();
    EXPECT_EQ(u.Get_Recognition().Get_Word().GetCount(), 2);
    EXPECT_EQ(u.Get_Recognition().Get_Utterance(), QStringLiteral("A, b."));
    EXPECT_FALSE(d.deDialoog.Get_Turn(1).node().child("recognition"));
}

// Split pieces run over the times of their words that reach into the turn: a word wholly outside it (a
// stale time) and a typed word without a time say nothing; the piece of the latter shares out the time
// left before the next piece's words.
TEST_F(Turns, SplitPiecesRunOverTheirWordsInTheTurn) {
    const IXMLTurn t = voegTurnToe(c, QStringLiteral("A"),
                                   QStringLiteral("a b [SP_2 - Ann] nieuw [SP_1 - Ann] c"), 1000, 3000);
    voegTranscriptieToe(t, {"a 950", "b 5000", "nieuw", "c 2500"});
    t.Get_Transcription().Get_Word().Get_Item(2).Set_EndMs(0); // typed: 0-0
    c.maakTurnPerSpreker();
    EXPECT_EQ(tijden(c), (QList<int>{1000, 1040, 1040, 2500, 2500, 3000}));
    EXPECT_EQ(transcriptieWoorden(c), QStringLiteral("a 950 b 5000 | nieuw 0 | c 2500"));
}
