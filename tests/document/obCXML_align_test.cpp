/*
 * Tests TCXMLfile's alignment of each turn's recognition words with its transcription words. Where
 * one side has no counterpart, a gap word "-" is inserted into the other side, then both lists are
 * renumbered from 1 and one cost line per turn is logged in mededeling. The fixture is a friend,
 * so it can reach slH, slT and the private steps. Its turns put recognition words at 1000 ms and
 * transcription words at 2000 ms in 100 ms steps, so a test can tell from a word's start time
 * which word it came from. The tests also cover running twice, too-large turns, word lists that
 * lag their text, and the helper steps.
 */
#include "obCXML.h"
#include "printQString.h"
#include "uTekstWoorden.h"
#include "unitNeedlemanWunschCXML.h"

#include <gtest/gtest.h>

// Friend of TCXMLfile: reaches the private steps of the alignment.
class TCXMLfileTest : public ::testing::Test {
protected:
    // An empty document gives maakTurn a dialogue to append turns to.
    void SetUp() override { c.maakCXMLfile(QString()); }

    // A turn with recognition words and a transcription text whose words are rebuilt one per word,
    // as the window stores them.
    IXMLTurn turn(const QString& herkend, const QString& tekst) {
        c.maakTurn();
        const IXMLTurn t = c.deTurn;
        // Recognition words are numbered from 1 and transcription words from 0, so a transcription
        // renumbered to "1 2 …" shows that alignment touched it.
        voegToe(t.Get_Recognition().Get_Word(), herkend.split(u' ', Qt::SkipEmptyParts), 1, 1000);
        t.Get_Recognition().Set_Utterance(herkend);
        t.Get_Transcription().Set_Utterance(tekst);
        QStringList woorden;
        for (const TTekstWoord& w : woordenVanTekst(tekst))
            woorden << w.tekst;
        voegToe(t.Get_Transcription().Get_Word(), woorden, 0, 2000);
        return t;
    }
    // Word j gets nr eerste+j, a start of tijd+100·j and an end 50 ms later, prob 70 and speaker
    // SP_1. For example, the third transcription word gets nr 2 and runs from 2200 to 2250.
    static void voegToe(const IXMLWordList& lijst, const QStringList& woorden, int eerste, int tijd) {
        int j = 0;
        for (const QString& w : woorden) {
            const IXMLWord x = lijst.Add();
            x.Set_Nr(eerste + j);
            x.Set_StartMs(tijd + 100 * j);
            x.Set_EndMs(tijd + 100 * j + 50);
            x.Set_Prob(70);
            x.Set_Speaker(QStringLiteral("SP_1"));
            x.Set_Text(w);
            ++j;
        }
    }
    static QString teksten(const IXMLWordList& l) {
        QStringList s;
        for (int k = 0; k < l.GetCount(); ++k)
            s << l.Get_Item(k).Get_Text();
        return s.join(u' ');
    }
    static QString nummers(const IXMLWordList& l) {
        QStringList s;
        for (int k = 0; k < l.GetCount(); ++k)
            s << QString::number(l.Get_Item(k).Get_Nr());
        return s.join(u' ');
    }
    // Raw XML shows every attribute in its order, which shows what a gap word carries.
    static QString woordXML(const IXMLWord& w) {
        std::ostringstream out;
        w.node().print(out, "", pugi::format_raw);
        return QString::fromStdString(out.str());
    }
    // The transcription words the alignment of a turn with this text aligns.
    QString woorden(const QString& uiting) {
        turn(QStringLiteral("x"), uiting);
        c.doeNeedleman_Wunsch_Enkel(c.deDialoog.GetCount() - 1);
        return slT().items().join(u'|');
    }
    // The whole document serialised, used to prove that a step changed nothing.
    std::string body() const { return xmlBytes(*c.deConversatie.doc(), false).toStdString(); }
    const tekst::TStringList& slH() const { return c.slH; }
    const tekst::TStringList& slT() const { return c.slT; }
    void sorteer(const IXMLWordList& l) { c.sorteerWoorden(l); }

    TCXMLfile c;
};

TEST_F(TCXMLfileTest, EqualWordsArePairedAndNumbered) {
    const IXMLTurn t = turn(QStringLiteral("Hello, world"), QStringLiteral("hello world."));
    // Cost 0 shows that "Hello," pairs with "hello", so the comparison looks past case and
    // punctuation. The transcription keeps its own texts.
    EXPECT_EQ(c.doeNeedleman_Wunsch_Enkel(0), 0);
    EXPECT_EQ(nummers(t.Get_Recognition().Get_Word()), QStringLiteral("1 2"));
    EXPECT_EQ(nummers(t.Get_Transcription().Get_Word()), QStringLiteral("1 2"));
    EXPECT_EQ(teksten(t.Get_Transcription().Get_Word()), QStringLiteral("hello world."));
    // A single-turn alignment keeps the turn's words.
    EXPECT_EQ(slH().items().join(u' '), QStringLiteral("Hello, world"));
    EXPECT_EQ(slT().items().join(u' '), QStringLiteral("hello world."));
}

TEST_F(TCXMLfileTest, MissingTranscriptionWordGetsAGapWord) {
    const IXMLTurn t = turn(QStringLiteral("a b c"), QStringLiteral("a c"));
    EXPECT_EQ(c.doeNeedleman_Wunsch_Enkel(0), 1);
    const IXMLWordList w = t.Get_Transcription().Get_Word();
    EXPECT_EQ(teksten(w), QStringLiteral("a - c"));
    EXPECT_EQ(nummers(w), QStringLiteral("1 2 3"));
    EXPECT_EQ(nummers(t.Get_Recognition().Get_Word()), QStringLiteral("1 2 3"));
    // A gap word has zero times, prob 100 and empty prefix, postfix and non-verbal attributes, and
    // takes its place's number.
    EXPECT_EQ(woordXML(w.Get_Item(1)),
              QStringLiteral("<word nr=\"2\" startMs=\"0\" endMs=\"0\" prob=\"100\" "
                             "prefix=\"\" postfix=\"\" non-verbal=\"\"><text>-</text></word>"));
    // 2100 is the start of the second original transcription word, so c was not overwritten by the
    // gap.
    EXPECT_EQ(w.Get_Item(2).Get_StartMs(), 2100); // c keeps its own times
}

TEST_F(TCXMLfileTest, MissingRecognitionWordGetsAGapWord) {
    const IXMLTurn t = turn(QStringLiteral("a c"), QStringLiteral("a b c"));
    EXPECT_EQ(c.doeNeedleman_Wunsch_Enkel(0), 1);
    EXPECT_EQ(teksten(t.Get_Recognition().Get_Word()), QStringLiteral("a - c"));
    // A recognition gap word also gets prob 100.
    EXPECT_EQ(t.Get_Recognition().Get_Word().Get_Item(1).Get_Prob(), 100);
    EXPECT_EQ(nummers(t.Get_Recognition().Get_Word()), QStringLiteral("1 2 3"));
    EXPECT_EQ(teksten(t.Get_Transcription().Get_Word()), QStringLiteral("a b c"));
}

TEST_F(TCXMLfileTest, RunningTwiceChangesNothing) {
    turn(QStringLiteral("a b c"), QStringLiteral("a c"));
    turn(QStringLiteral("a c"), QStringLiteral("[SP_1 - Ann] a - c")); // the dash is the user's word
    turn(QStringLiteral("x y"), QString());
    turn(QString(), QStringLiteral("p q"));
    // The first run already produces the gap words. The second run must find every turn aligned
    // and log the same lines.
    ASSERT_TRUE(c.doeNeedleman_Wunsch());
    const std::string eens = body();
    const QStringList regels = c.mededeling.items();
    ASSERT_TRUE(c.doeNeedleman_Wunsch());
    EXPECT_EQ(body(), eens);
    EXPECT_EQ(c.mededeling.items(), regels);
    const IXMLTurn dash = c.deDialoog.Get_Turn(1);
    EXPECT_EQ(teksten(dash.Get_Recognition().Get_Word()), QStringLiteral("a - c"));
    EXPECT_EQ(dash.Get_Transcription().Get_Word().Get_Item(1).Get_StartMs(), 2100);
    // An empty text keeps one empty word.
    EXPECT_EQ(teksten(c.deDialoog.Get_Turn(2).Get_Transcription().Get_Word()), QStringLiteral("- "));
    // An empty recognition text gives two gap words facing p and q.
    EXPECT_EQ(teksten(c.deDialoog.Get_Turn(3).Get_Recognition().Get_Word()), QStringLiteral("- -"));
}

TEST_F(TCXMLfileTest, LogLinesOnePerTurn) {
    // With no turns the run returns false and logs nothing.
    EXPECT_FALSE(c.doeNeedleman_Wunsch());
    EXPECT_EQ(c.mededeling.Count(), 0);
    turn(QStringLiteral("a b c"), QStringLiteral("a c"));
    turn(QStringLiteral("a a"), QStringLiteral("a"));
    turn(QStringLiteral("x"), QStringLiteral("y"));
    turn(QStringLiteral("a c"), QStringLiteral("a - c")); // a gap facing a word "-" costs nothing
    // This earlier line is gone afterwards: a full run replaces the log instead of appending to
    // it.
    c.mededeling.Add(QStringLiteral("old"));
    ASSERT_TRUE(c.doeNeedleman_Wunsch());
    // Each line is the cost, then the recognition and transcription word counts. For example, "a
    // a" against "a" costs one gap with counts (2,1), and a gap facing the user's word "-" costs
    // 0.
    EXPECT_EQ(c.mededeling.items(), (QStringList{QStringLiteral("Kost: 1 (slH,slT) = (3,2)"),
                                                 QStringLiteral("Kost: 1 (slH,slT) = (2,1)"),
                                                 QStringLiteral("Kost: 1 (slH,slT) = (1,1)"),
                                                 QStringLiteral("Kost: 0 (slH,slT) = (2,3)")}));
    // A full run leaves both work lists empty and deTurn on the last turn.
    EXPECT_EQ(slH().Count() + slT().Count(), 0);
    EXPECT_EQ(c.deTurn, c.deDialoog.Get_Turn(3));
    const IXMLTurn tie = c.deDialoog.Get_Turn(1);
    // With two equal choices, the one "a" pairs with the later recognition "a", so the gap comes
    // first.
    EXPECT_EQ(teksten(tie.Get_Transcription().Get_Word()), QStringLiteral("- a")); // the tie pairs the last
}

// Text that the quoted-item splitter would read otherwise (quotes, a speaker tag at the end) is aligned
// word for word as storing splits it, and written back.
TEST_F(TCXMLfileTest, QuotedAndTrailingTagTextsAreAligned) {
    const IXMLTurn quote = turn(QStringLiteral("he said uh go home"), QStringLiteral("he said \"go home\""));
    const IXMLTurn tag = turn(QStringLiteral("hello there"), QStringLiteral("hello there [SP_2]"));
    ASSERT_TRUE(c.doeNeedleman_Wunsch());
    EXPECT_EQ(c.mededeling.items(), (QStringList{QStringLiteral("Kost: 3 (slH,slT) = (5,4)"),
                                                 QStringLiteral("Kost: 1 (slH,slT) = (2,3)")}));
    const IXMLWordList w = quote.Get_Transcription().Get_Word();
    // The quoted text stays split as storing splits it: "go and home" are separate words that keep
    // their quotes.
    EXPECT_EQ(teksten(w), QStringLiteral("he said - \"go home\""));
    EXPECT_EQ(nummers(w), QStringLiteral("1 2 3 4 5"));
    // 2200 is the third original transcription word's start (2000 + 2·100).
    EXPECT_EQ(w.Get_Item(3).Get_StartMs(), 2200); // "go keeps its own times and faces go
    EXPECT_EQ(quote.Get_Recognition().Get_Word().Get_Item(3).Get_Text(), QStringLiteral("go"));
    // The trailing tag leaves an empty transcription word, and a recognition gap is added to face
    // it.
    EXPECT_EQ(teksten(tag.Get_Recognition().Get_Word()), QStringLiteral("hello there -"));
    EXPECT_EQ(nummers(tag.Get_Transcription().Get_Word()), QStringLiteral("1 2 3"));
}

// A turn too large for the memory set aside for aligning stays as it was; the others are aligned.
TEST_F(TCXMLfileTest, TurnTooLargeToAlignIsLeftAlone) {
    QStringList groot;
    // 24000 words on each side is more than one alignment may use within its 512 MiB limit.
    for (int k = 0; k < 24000; ++k)
        groot << QStringLiteral("w%1").arg(k);
    turn(groot.join(u' '), groot.join(u' '));
    turn(QStringLiteral("a b c"), QStringLiteral("a c"));
    const std::string voor = body();
    // The refused single alignment throws std::length_error before changing anything, as the
    // unchanged body shows.
    EXPECT_THROW(c.doeNeedleman_Wunsch_Enkel(0), std::length_error);
    EXPECT_EQ(body(), voor);
    ASSERT_TRUE(c.doeNeedleman_Wunsch());
    // The full run logs the refused turn with cost "-" and its reason, then goes on to align the
    // next turn.
    EXPECT_EQ(
        c.mededeling.items(),
        (QStringList{QStringLiteral("Kost: - (slH,slT) = (24000,24000) not aligned: 24000 by 24000 words "
                                    "are too many to align within the 512 MiB set aside for one alignment"),
                     QStringLiteral("Kost: 1 (slH,slT) = (3,2)")}));
    EXPECT_EQ(teksten(c.deDialoog.Get_Turn(1).Get_Transcription().Get_Word()), QStringLiteral("a - c"));
    // The large turn keeps the fixture's numbering from 0, which shows it was not renumbered.
    EXPECT_EQ(nummers(c.deDialoog.Get_Turn(0).Get_Transcription().Get_Word()).left(5),
              QStringLiteral("0 1 2"));
}

// Words that lag their text (none yet, a text replaced without them, gap words of an earlier run under
// a text changed since) are fitted to it by content first, so each word keeps its times and is aligned.
TEST_F(TCXMLfileTest, WordsThatLagTheTextAreFittedFirst) {
    const IXMLTurn zonder = turn(QStringLiteral("a b c"), QString());
    zonder.Get_Transcription().Set_Utterance(QStringLiteral("a b c")); // text, but no transcription words
    const IXMLTurn oud = turn(QStringLiteral("a b"), QStringLiteral("a b"));
    oud.Get_Transcription().Set_Utterance(QStringLiteral("a new text here"));
    const IXMLTurn uitgelijnd = turn(QStringLiteral("a b c"), QStringLiteral("a c"));
    c.doeNeedleman_Wunsch_Enkel(2); // a gap word in the transcription, then a text that no longer fits
    uitgelijnd.Get_Transcription().Set_Utterance(QStringLiteral("a c d e"));
    const IXMLTurn anders = turn(QStringLiteral("a b c"), QStringLiteral("a b c"));
    anders.Get_Transcription().Set_Utterance(QStringLiteral("a x c")); // as many words, but others
    // Before aligning, lagging words are refitted to the text by content. Matching words keep
    // their times, a word in another's position takes that word's times, and extra words get time
    // 0. A turn with no transcription words gets copies of the recognition words.
    ASSERT_TRUE(c.doeNeedleman_Wunsch());
    EXPECT_EQ(c.mededeling.items(), (QStringList{QStringLiteral("Kost: 0 (slH,slT) = (3,3)"),
                                                 QStringLiteral("Kost: 3 (slH,slT) = (2,4)"),
                                                 QStringLiteral("Kost: 3 (slH,slT) = (3,4)"),
                                                 QStringLiteral("Kost: 1 (slH,slT) = (3,3)")}));
    const auto tijden = [](const IXMLTurn& t) {
        QStringList s;
        const IXMLWordList w = t.Get_Transcription().Get_Word();
        for (int k = 0; k < w.GetCount(); ++k)
            s << w.Get_Item(k).Get_Text() + u' ' + QString::number(w.Get_Item(k).Get_StartMs());
        return s.join(QStringLiteral(", "));
    };
    EXPECT_EQ(tijden(zonder), QStringLiteral("a 1000, b 1100, c 1200")); // copies of the recognition
    EXPECT_EQ(tijden(oud), QStringLiteral("a 2000, new 2100, text 0, here 0"));
    // The earlier run's gap word is dropped. c keeps 2100, the second original word's start, and d
    // and e are new words with time 0.
    EXPECT_EQ(tijden(uitgelijnd), QStringLiteral("a 2000, c 2100, d 0, e 0"));
    EXPECT_EQ(tijden(anders), QStringLiteral("a 2000, x 2100, c 2200"));
    EXPECT_EQ(nummers(anders.Get_Transcription().Get_Word()), QStringLiteral("1 2 3"));
}

// The words of the text as storing the turn makes them (uTekstWoorden), without the markers' labels; a
// text without words is one empty word.
TEST_F(TCXMLfileTest, UtteranceToWords) {
    // Speaker markers and their labels are dropped, and newlines split words. Quotes stay attached
    // to their words, and a doubled blank adds no word.
    EXPECT_EQ(woorden(QStringLiteral("[SP_1 - Ann]\nHello there\n[SP_2 - Bob]\nHi")),
              QStringLiteral("Hello|there|Hi"));
    EXPECT_EQ(woorden(QStringLiteral("Hello\nthere")), QStringLiteral("Hello|there"));
    EXPECT_EQ(woorden(QStringLiteral("say \"hello  world\"now")), QStringLiteral("say|\"hello|world\"now"));
    EXPECT_EQ(woorden(QStringLiteral("hello [SP_2]")), QStringLiteral("hello|"));
    // Whitespace alone gives one empty word, so the join is empty while slT holds one item.
    EXPECT_EQ(woorden(QStringLiteral(" \t ")), QString());
    EXPECT_EQ(slT().Count(), 1);
    EXPECT_EQ(woorden(QStringLiteral("[only a tag]")), QString());
    EXPECT_EQ(slT().Count(), 1);
}

TEST_F(TCXMLfileTest, MaakRegelSchoon) {
    // Newlines and bracketed tags are removed, the ends are trimmed and inner blanks are kept. A
    // "]" that comes before its "[" is not a tag.
    EXPECT_EQ(c.maakRegelSchoon(QStringLiteral("a\nb")), QStringLiteral("ab"));
    EXPECT_EQ(c.maakRegelSchoon(QStringLiteral("x [t] y")), QStringLiteral("x  y")); // three blanks leave two
    EXPECT_EQ(c.maakRegelSchoon(QStringLiteral(" [SP_1]  Hello ")), QStringLiteral("Hello"));
    EXPECT_EQ(c.maakRegelSchoon(QStringLiteral("a ] b [c")), QStringLiteral("a ] b [c"));
}

TEST_F(TCXMLfileTest, VulRandTwoordenFillsEmptyLists) {
    // With no turns nothing is filled and the call returns false.
    EXPECT_FALSE(c.vulRandTwoorden());
    const IXMLTurn eerste = turn(QString(), QStringLiteral("p q"));
    eerste.Get_Recognition().Set_Utterance(QStringLiteral(" [SP_1] Hello  world\n"));
    c.maakTurn();
    c.deTurn.Get_Recognition().Set_Utterance(QStringLiteral("x"));
    c.deTurn.Get_Transcription().Set_Utterance(QStringLiteral("x"));
    EXPECT_TRUE(c.vulRandTwoorden());
    const IXMLWordList h = eerste.Get_Recognition().Get_Word();
    EXPECT_EQ(teksten(h), QStringLiteral("Hello world"));
    // Filled words are split from the cleaned utterance, numbered from 1, with zero times, prob
    // 100 and none of the prefix attributes.
    EXPECT_EQ(
        woordXML(h.Get_Item(1)),
        QStringLiteral("<word nr=\"2\" startMs=\"0\" endMs=\"0\" prob=\"100\"><text>world</text></word>"));
    EXPECT_EQ(teksten(eerste.Get_Transcription().Get_Word()), QStringLiteral("p q")); // had words
    // eenWoord is left on the last word filled, here the second turn's single transcription word.
    EXPECT_EQ(c.eenWoord, c.deTurn.Get_Transcription().Get_Word().Get_Item(0));
    EXPECT_EQ(c.correctWords, nullptr);
    // Lists filled by the first call are no longer empty, so a second call returns false.
    EXPECT_FALSE(c.vulRandTwoorden()); // nothing empty any more
}

TEST_F(TCXMLfileTest, UTnaarWLKeepsTags) {
    turn(QStringLiteral("a b"), QString());
    c.deTurn.Get_Transcription().Set_Utterance(QStringLiteral("[SP_1 - Ann]   hi\nthere"));
    // Splits the current turn's transcription on any whitespace and keeps the tag's pieces as
    // words. It returns slT's count and fills slH from the recognition words.
    EXPECT_EQ(c.UTnaarWL(), 5);
    EXPECT_EQ(slT().items().join(u'|'), QStringLiteral("[SP_1|-|Ann]|hi|there"));
    EXPECT_EQ(slH().items().join(u'|'), QStringLiteral("a|b"));
}

TEST_F(TCXMLfileTest, SortMovesValuesNotElements) {
    const IXMLTurn t = turn(QStringLiteral("c a b"), QString());
    const IXMLWordList l = t.Get_Recognition().Get_Word();
    const int nr[] = {3, 1, 2};
    for (int k = 0; k < 3; ++k) {
        l.Get_Item(k).Set_Nr(nr[k]);
        l.Get_Item(k).Set_Speaker(QStringLiteral("S%1").arg(k));
    }
    sorteer(l);
    EXPECT_EQ(teksten(l), QStringLiteral("a b c"));
    EXPECT_EQ(nummers(l), QStringLiteral("1 2 3"));
    // Sorting by nr moves text, nr and times between elements: "a" was the second element,
    // starting at 1100.
    EXPECT_EQ(l.Get_Item(0).Get_StartMs(), 1100);
    // The speaker stays with its element, so position 0 keeps S0.
    EXPECT_EQ(l.Get_Item(0).Get_Speaker(), QStringLiteral("S0"));
}

TEST(TCXMLfileAlign, WithoutDocumentNothingHappens) {
    TCXMLfile leeg;
    // Without a document, each step returns nothing done.
    EXPECT_FALSE(leeg.doeNeedleman_Wunsch());
    EXPECT_EQ(leeg.mededeling.Count(), 0);
    EXPECT_FALSE(leeg.vulRandTwoorden());
    EXPECT_EQ(leeg.UTnaarWL(), 0);
    // A turn index outside the dialogue throws std::out_of_range, whether the dialogue is missing,
    // past its end or negative.
    EXPECT_THROW(leeg.doeNeedleman_Wunsch_Enkel(0), std::out_of_range);
    leeg.maakCXMLfile(QString());
    leeg.maakTurn();
    EXPECT_THROW(leeg.doeNeedleman_Wunsch_Enkel(1), std::out_of_range);
    EXPECT_THROW(leeg.doeNeedleman_Wunsch_Enkel(-1), std::out_of_range);
    // A turn with no texts has one empty transcription word facing a recognition gap, so it costs
    // 1.
    EXPECT_EQ(leeg.doeNeedleman_Wunsch_Enkel(0), 1); // the empty text's one empty word faces a gap
}
