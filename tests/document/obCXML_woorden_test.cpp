#include "obCXML.h"

#include "cxmlTestSupport.h"
#include "printQString.h"
#include "uTekstWoorden.h"
#include "uWoordVerschil.h"
#include "unitNeedlemanWunschCXML.h"
#include "wordLines.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// The words as "nr text start speaker", with "*" after the start of an element that kept its affix.
QStringList woorden(const IXMLTurn& turn) {
    QStringList uit;
    const IXMLWordList lijst = turn.Get_Transcription().Get_Word();
    for (int k = 0; k < lijst.GetCount(); ++k) {
        const IXMLWord w = lijst.Get_Item(k);
        uit << QStringLiteral("%1 %2 %3%4 %5")
                   .arg(w.Get_Nr())
                   .arg(w.Get_Text())
                   .arg(w.Get_StartMs())
                   .arg(w.Get_Prefix() == u"(" ? QStringLiteral("*") : QString())
                   .arg(w.Get_Speaker())
                   .trimmed();
    }
    return uit;
}

struct Geval {
    const char* naam;
    QStringList oud;
    const char* tekst;
    QStringList nieuw;
};

class PasWoordenAan : public ::testing::TestWithParam<Geval> {};

TEST_P(PasWoordenAan, WordsFollowTheTextByContent) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("A"), QString::fromUtf8(GetParam().tekst));
    voegTranscriptieToe(turn, GetParam().oud);
    c.pasWoordenAan(0);
    EXPECT_EQ(woorden(turn), GetParam().nieuw);
    EXPECT_TRUE(c.woordenKloppen(0));
    EXPECT_FALSE(c.houdWoordenBij(0)); // in line: nothing more to do
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasWoordenAan,
    ::testing::Values(
        Geval{"inserted",
              {"we 0", "go 100", "home 200"},
              "we really go home",
              {"1 we 0*", "2 really 0", "3 go 100*", "4 home 200*"}},
        Geval{"deleted", {"we 0", "go 100", "home 200"}, "we home", {"1 we 0*", "2 home 200*"}},
        Geval{"changed",
              {"we 0", "go 100", "home 200"},
              "we went home",
              {"1 we 0*", "2 went 100*", "3 home 200*"}},
        // Letter case and one trailing punctuation mark do not make another word.
        Geval{"case and punctuation",
              {"we 0", "go 100", "home 200"},
              "We go home.",
              {"1 We 0*", "2 go 100*", "3 home. 200*"}},
        // A marker governs the words after it up to the next one, added, removed or moved; a word
        // before the first marker keeps its own speaker.
        Geval{"marker added",
              {"a 0 Ann", "b 100 Ann", "c 200 Ann", "d 300 Ann"},
              "[Ann] a b\n[Bob] c d",
              {"1 a 0* Ann", "2 b 100* Ann", "3 c 200* Bob", "4 d 300* Bob"}},
        Geval{"marker removed",
              {"a 0 Ann", "b 100 Ann", "c 200 Bob", "d 300 Bob"},
              "[Ann] a b c d",
              {"1 a 0* Ann", "2 b 100* Ann", "3 c 200* Ann", "4 d 300* Ann"}},
        Geval{"marker moved",
              {"a 0 X", "b 100 B", "c 200"},
              "a [A] b c",
              {"1 a 0* X", "2 b 100* A", "3 c 200* A"}},
        Geval{"words before the first marker",
              {"a 0 X", "b 100 Y", "c 200"},
              "a b [Z] c",
              {"1 a 0* X", "2 b 100* Y", "3 c 200* Z"}},
        Geval{"new word after a marker", {"a 0"}, "a [SP_2 - Bob] b", {"1 a 0*", "2 b 0 SP_2 - Bob"}},
        // A corrected word pairs with the old word it is most like, not with a deleted or an inserted
        // neighbour.
        Geval{"correction beside a deletion",
              {"I 0", "um 100", "their 200", "car 300"},
              "I there car",
              {"1 I 0*", "2 there 200*", "3 car 300*"}},
        Geval{"correction beside an insertion",
              {"I 0", "their 100", "car 200"},
              "I saw there car",
              {"1 I 0*", "2 saw 0", "3 there 100*", "4 car 200*"}},
        // Retyped completely: the elements are kept in order, the rest deleted.
        Geval{"retyped", {"a 0", "b 100", "c 200", "d 300"}, "x y z", {"1 x 0*", "2 y 100*", "3 z 200*"}},
        Geval{"gap words present", {"a 0", "-", "b 100", "-"}, "a b c", {"1 a 0*", "2 b 100*", "3 c 0"}},
        Geval{"empty text", {"a 0", "b 100"}, "", {"1  0*"}},
        Geval{"no old words", {}, "a b", {"1 a 0", "2 b 0"}},
        // A recogniser's bracketed token is a marker: the words after it keep their times.
        Geval{"bracketed token",
              {"we 0", "[Music] 100", "go 200", "home 300"},
              "we [Music] go home",
              {"1 we 0*", "2 go 200* Music", "3 home 300* Music"}},
        // Two markers at the end make no word, whatever blanks their labels hold.
        Geval{"markers at the end",
              {"hello 0", "there 100"},
              "hello [SP_1 - Ann] [SP_2 - Bob]",
              {"1 hello 0*"}}),
    [](const ::testing::TestParamInfo<Geval>& info) {
        std::string n = info.param.naam;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// A kept element keeps every attribute but its number and text; unreadable numbers become 0.
TEST(PasWoordenAan, KeptElementsKeepTheirAttributes) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("A"), QStringLiteral("Hello"));
    const IXMLWord w = turn.Get_Transcription().Get_Word().Add();
    w.Set_Nr(7);
    w.setAttributeText("startMs", QStringLiteral("1,5"));
    w.Set_EndMs(900);
    w.Set_Prob(93);
    w.Set_Non_verbal(QStringLiteral("laugh"));
    w.Set_Speaker(QStringLiteral("SP_1"));
    w.Set_Text(QStringLiteral("hallo"));
    c.pasWoordenAan(0);
    ASSERT_EQ(turn.Get_Transcription().Get_Word().GetCount(), 1);
    EXPECT_EQ(w.Get_Nr(), 1);
    EXPECT_EQ(w.attributeText("startMs"), QStringLiteral("0"));
    EXPECT_EQ(w.Get_EndMs(), 900);
    EXPECT_EQ(w.Get_Prob(), 93);
    EXPECT_EQ(w.Get_Non_verbal(), QStringLiteral("laugh"));
    EXPECT_EQ(w.Get_Speaker(), QStringLiteral("SP_1"));
    EXPECT_EQ(w.Get_Text(), QStringLiteral("Hello"));
}

// A turn without transcription words starts from copies of the recognised words.
TEST(PasWoordenAan, AnEmptyListStartsFromTheRecognition) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("A"), QStringLiteral("we go now"));
    const IXMLWordList herkend = turn.Get_Recognition().Get_Word();
    for (int k = 0; k < 3; ++k) {
        const IXMLWord w = herkend.Add();
        w.Set_Nr(k + 1);
        w.Set_StartMs(500 + 100 * k);
        w.Set_EndMs(590 + 100 * k);
        w.Set_Prob(60);
        w.Set_Speaker(QStringLiteral("SPEAKER_00"));
        w.Set_Text(QStringList{"we", "go", "home"}[k]);
    }
    EXPECT_TRUE(c.houdWoordenBij(0));
    EXPECT_EQ(woorden(turn),
              (QStringList{"1 we 500 SPEAKER_00", "2 go 600 SPEAKER_00", "3 now 700 SPEAKER_00"}));
    EXPECT_EQ(herkend.GetCount(), 3);
}

// Changed words too many to align within the memory set aside are fitted by position, and a log line
// says so; the equal words at both ends still pair by content.
TEST(PasWoordenAan, TooManyChangedWordsAreFittedByPosition) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    QStringList log;
    c.logRegel = [&log](const QString& r) { log << r; };
    QStringList oud{"first 0"}, tekst{"first"};
    for (int k = 0; k < 24000; ++k) {
        oud << QStringLiteral("o%1 %2").arg(k).arg(100 * (k + 1));
        tekst << QStringLiteral("n%1").arg(k);
    }
    oud << QStringLiteral("last 9999999");
    tekst << QStringLiteral("n24000") << QStringLiteral("last");
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("A"), tekst.join(u' '));
    voegTranscriptieToe(turn, oud);
    c.pasWoordenAan(0);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0],
              QStringLiteral("Turn 1: the changed words were fitted to the text by position: 24000 by "
                             "24001 words are too many to align within the 512 MiB set aside for "
                             "one alignment"));
    const QStringList uit = woorden(turn);
    ASSERT_EQ(uit.size(), 24003);
    EXPECT_EQ(uit[0], QStringLiteral("1 first 0*"));
    EXPECT_EQ(uit[1], QStringLiteral("2 n0 100*"));
    EXPECT_EQ(uit[24000], QStringLiteral("24001 n23999 2400000*"));
    EXPECT_EQ(uit[24001], QStringLiteral("24002 n24000 0"));
    EXPECT_EQ(uit[24002], QStringLiteral("24003 last 9999999*"));
}

TEST(PasWoordenAan, WordsStandForTheirText) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("A"), QStringLiteral("[SP_1] a b"));
    voegTranscriptieToe(turn, {"a 0 SP_1", "-", "b 100 SP_1"});
    EXPECT_TRUE(c.woordenKloppen(0)); // gap words aside
    turn.Get_Transcription().Get_Word().Get_Item(2).Set_Speaker(QStringLiteral("SP_2"));
    EXPECT_FALSE(c.woordenKloppen(0)); // the marker governs b too
    turn.Get_Transcription().Set_Utterance(QStringLiteral("a b"));
    EXPECT_TRUE(c.woordenKloppen(0));
    turn.Get_Transcription().Set_Utterance(QStringLiteral("a b c"));
    EXPECT_FALSE(c.woordenKloppen(0));
    turn.Get_Transcription().Set_Utterance(QString());
    EXPECT_FALSE(c.woordenKloppen(0)); // an empty text has one empty word
}

// A word typed before a lone "..." and then joined to it, as saving tidies it: "Hello..." takes the time
// of the "..." it joined, the typed word having none.
TEST(PasWoordenAan, AWordJoinedToAnEllipsisTakesItsTime) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("A"), QStringLiteral("Hello ..."));
    voegTranscriptieToe(turn, {"... 80"});
    c.pasWoordenAan(0);
    EXPECT_EQ(transcriptieTijden(turn), (QStringList{"Hello 0-0", "... 80-170"}));
    turn.Get_Transcription().Set_Utterance(QStringLiteral("Hello..."));
    c.pasWoordenAan(0);
    EXPECT_EQ(transcriptieTijden(turn), QStringList{"Hello... 80-170"});
}

// Old words given as text and start (90 ms long, confidence 80), a start of -1 for a gap word of the save
// alignment; a text may hold a blank, as a recogniser's word can.
void voegWoordenToe(const IXMLTurn& turn, const QList<std::pair<QString, int>>& woorden) {
    const IXMLWordList lijst = turn.Get_Transcription().Get_Word();
    for (const auto& [tekst, start] : woorden) {
        const IXMLWord w = lijst.Add();
        TCXMLfile::zetLeegWoord(w, lijst.GetCount(), start < 0 ? 100 : 80);
        if (start >= 0) {
            w.Set_StartMs(start);
            w.Set_EndMs(start + 90);
        }
        w.Set_Text(tekst);
    }
}

// The words of `tekst` as "text start-end" once the old words have been fitted to it; the fit is checked
// to stand for the text.
QStringList gepast(const QList<std::pair<QString, int>>& oud, const QString& tekst) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("A"), tekst);
    voegWoordenToe(turn, oud);
    c.pasWoordenAan(0);
    EXPECT_TRUE(c.woordenKloppen(0)) << tekst.toStdString();
    return transcriptieTijden(turn);
}

// Every unchanged word keeps its own time whatever was deleted or typed around it. Old words the text writes
// as one word are joined into the first of them, which spans their times: from the start of the first that
// has a time to the end of the last that has one. An old word the text writes as several gives every
// piece its time.
TEST(PasWoordenAan, UnchangedWordsKeepTheirOwnTime) {
    const struct {
        const char* naam;
        QList<std::pair<QString, int>> oud;
        const char* tekst;
        QStringList nieuw;
    } gevallen[] = {
        {"a filler deleted and a word typed beside the word after it",
         {{"we", 0}, {"um", 100}, {"go", 200}, {"home", 300}},
         "we go back home",
         {"we 0-90", "go 200-290", "back 0-0", "home 300-390"}},
        {"a filler deleted before, a word typed after",
         {{"uh", 0}, {"yes", 100}},
         "yes indeed",
         {"yes 100-190", "indeed 0-0"}},
        {"a word typed before, a filler deleted after",
         {{"yes", 0}, {"uh", 100}},
         "well yes",
         {"well 0-0", "yes 0-90"}},
        {"an ellipsis joined",
         {{"wait", 0}, {"...", 100}, {"what", 200}},
         "wait... what",
         {"wait... 0-190", "what 200-290"}},
        {"two words joined",
         {{"we", 0}, {"can", 100}, {"not", 200}, {"go", 300}},
         "we cannot go",
         {"we 0-90", "cannot 100-290", "go 300-390"}},
        {"three words joined",
         {{"a", 0}, {"to", 100}, {"do", 200}, {"list", 300}},
         "a ToDoList",
         {"a 0-90", "ToDoList 100-390"}},
        // Only adjacent words that were deleted or changed join; others stay apart.
        {"words not adjacent", {{"can", 0}, {"we", 100}, {"not", 200}}, "cannot", {"cannot 0-90"}},
        {"a join beside a typed word",
         {{"we", 0}, {"can", 100}, {"not", 200}},
         "we cannot either",
         {"we 0-90", "cannot 100-290", "either 0-0"}},
        {"a word written with a blank inside, read at it",
         {{"Bonjour !", 0}, {"Anne", 100}},
         "Bonjour ! Anne",
         {"Bonjour 0-90", "! 0-90", "Anne 100-190"}},
        {"a word typed as two",
         {{"we", 0}, {"cannot", 100}},
         "we can not",
         {"we 0-90", "can 100-190", "not 100-190"}},
        {"a non-breaking space inside a word",
         {{"Anne\u00a0!", 0}, {"oui", 100}},
         "Anne\u00a0! oui",
         {"Anne\u00a0! 0-90", "oui 100-190"}},
        {"a non-breaking space typed as a blank",
         {{"Anne\u00a0!", 0}, {"oui", 100}},
         "Anne ! oui",
         {"Anne 0-90", "! 0-90", "oui 100-190"}},
        {"a dash typed beside a gap word",
         {{"a", 0}, {"-", -1}, {"b", 200}, {"c", 300}},
         "a b - c",
         {"a 0-90", "b 200-290", "- 0-0", "c 300-390"}},
        {"the same word twice, one deleted",
         {{"I", 0}, {"I", 100}, {"think", 200}},
         "I think",
         {"I 0-90", "think 200-290"}},
        // A word that stays equal takes no deleted word into a join, nor a typed one into a split: a
        // recogniser's punctuation token keeps its time to itself.
        {"a word beside a deleted punctuation token",
         {{"a", 0}, {",", 100}, {"q", 200}},
         "a pr",
         {"a 0-90", "pr 200-290"}},
        {"a join beside a deleted punctuation token",
         {{"we", 0}, {"can", 100}, {"not", 200}, {".", 300}},
         "we cannot",
         {"we 0-90", "cannot 100-290"}},
        {"a punctuation mark typed apart",
         {{"a,", 0}, {"b", 100}},
         "a , b",
         {"a 0-90", ", 0-0", "b 100-190"}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(gepast(g.oud, QString::fromUtf8(g.tekst)), g.nieuw) << g.naam;
}

// Old word k of `oud` (words split at blanks) runs from 100·k to 100·k + 90: the words of `tekst` once
// fitted, as they must read. Each case is also tried between two deleted words, where the common ends of
// the lists no longer hold the edit and every time is 100 ms later.
void pastOokTussenWeggelaten(const char* oud, const char* tekst, const QStringList& nieuw) {
    QList<std::pair<QString, int>> woorden;
    for (const QString& w : QString::fromUtf8(oud).split(u' '))
        woorden.append({w, 100 * int(woorden.size())});
    EXPECT_EQ(gepast(woorden, QString::fromUtf8(tekst)), nieuw) << tekst;
    QStringList later;
    for (const QString& w : nieuw) {
        const qsizetype spatie = w.lastIndexOf(u' '), streep = w.lastIndexOf(u'-');
        const int van = w.mid(spatie + 1, streep - spatie - 1).toInt(), tot = w.mid(streep + 1).toInt();
        later << (tot == 0 ? w
                           : QStringLiteral("%1 %2-%3").arg(w.left(spatie)).arg(van + 100).arg(tot + 100));
    }
    woorden.prepend({QStringLiteral("um"), 0});
    for (int k = 1; k < woorden.size(); ++k)
        woorden[k].second += 100;
    woorden.append({QStringLiteral("uh"), 100 * int(woorden.size())});
    EXPECT_EQ(gepast(woorden, QString::fromUtf8(tekst)), later) << tekst << " between deleted words";
}

// Words repeated near an edit: of the pairings that keep as many equal words, the one a person would. Each
// unchanged word keeps its own copy's time, and a changed word next to a repeat pairs where a join, a split
// or a likeness fits.
TEST(PasWoordenAan, RepeatedWordsKeepTheirOwnCopy) {
    const struct {
        const char* oud;
        const char* tekst;
        QStringList nieuw;
    } gevallen[] = {
        {"we the the park", "we saw the park", {"we 0-90", "saw 100-190", "the 200-290", "park 300-390"}},
        {"I I think", "Hi I think", {"Hi 0-90", "I 100-190", "think 200-290"}},
        {"hay de generación de Elite",
         "hay degeneración de Elite",
         {"hay 0-90", "degeneración 100-290", "de 300-390", "Elite 400-490"}},
        {"to up to 50", "toup to 50", {"toup 0-190", "to 200-290", "50 300-390"}},
        {"a ha ha ha ha b",
         "a ha haha ha b",
         {"a 0-90", "ha 100-190", "haha 200-390", "ha 400-490", "b 500-590"}},
        {"ok ok ok ok", "ok o k ok ok", {"ok 0-90", "o 100-190", "k 100-190", "ok 200-290", "ok 300-390"}},
        {"I don't, I don't know.",
         "I don't,I don't know.",
         {"I 0-90", "don't,I 100-290", "don't 300-390", "know. 400-490"}},
        // A hyphen, an apostrophe and a non-breaking space inside a word do not keep a join or split apart.
        {"my e mail box", "my e-mail box", {"my 0-90", "e-mail 100-290", "box 300-390"}},
        {"my e-mail box", "my e mail box", {"my 0-90", "e 100-190", "mail 100-190", "box 200-290"}},
        {"it s good", "it's good", {"it's 0-190", "good 200-290"}},
        {"it s good", "it’s good", {"it’s 0-190", "good 200-290"}},
        {"a b c d", "a b\u00a0c d", {"a 0-90", "b\u00a0c 100-290", "d 300-390"}},
        // What holds already.
        {"the the cat", "the cat", {"the 0-90", "cat 200-290"}},
        {"the to you the to to the to ha",
         "the to you theto to to ha",
         {"the 0-90", "to 100-190", "you 200-290", "theto 300-490", "to 500-590", "to 700-790",
          "ha 800-890"}},
        {"the the park", "the big park", {"the 0-90", "big 100-190", "park 200-290"}},
        {"no no no no", "no no no", {"no 0-90", "no 100-190", "no 200-290"}},
        {"no no no no", "no no yes no no", {"no 0-90", "no 100-190", "yes 0-0", "no 200-290", "no 300-390"}},
    };
    for (const auto& g : gevallen)
        pastOokTussenWeggelaten(g.oud, g.tekst, g.nieuw);
}

// A corrected word keeps the time of the word it replaces, whatever else the turn gains: a copy of its old
// form typed elsewhere is a word of its own, as a word's time cannot cross a word that stays equal.
TEST(PasWoordenAan, ACorrectedWordKeepsItsTimeWhateverTheTurnGains) {
    const struct {
        const char* oud;
        const char* tekst;
        QStringList nieuw;
    } gevallen[] = {
        {"we can go and you can see",
         "we can can go and you cen see",
         {"we 0-90", "can 100-190", "can 0-0", "go 200-290", "and 300-390", "you 400-490", "cen 500-590",
          "see 600-690"}},
        {"we can go and you can see",
         "we can go and can you cen see",
         {"we 0-90", "can 100-190", "go 200-290", "and 300-390", "can 0-0", "you 400-490", "cen 500-590",
          "see 600-690"}},
        {"I saw the dog and cat",
         "I saw a dog and the cat",
         {"I 0-90", "saw 100-190", "a 200-290", "dog 300-390", "and 400-490", "the 0-0", "cat 500-590"}},
        {"you're here and you go",
         "you 're here and yeu go",
         {"you 0-90", "'re 0-90", "here 100-190", "and 200-290", "yeu 300-390", "go 400-490"}},
        {"the next intelligent step of the jet",
         "the next inteleigent step of intelligent jet",
         {"the 0-90", "next 100-190", "inteleigent 200-290", "step 300-390", "of 400-490",
          "intelligent 500-590", "jet 600-690"}},
    };
    for (const auto& g : gevallen)
        pastOokTussenWeggelaten(g.oud, g.tekst, g.nieuw);
}

// Random small edits of word lists drawn from a few words, so that words repeat often near every edit:
// each word left as it was keeps its time, a join spans its two words and the pieces of a split lie
// inside their word (each time, or that of equal words at most three places away: a repeated word
// deleted beside one could be either), a typed word has no time, and of two swapped words one keeps a
// time. Edits stand apart, with a word left as it was between them; a word is typed only where none is
// deleted or moved, as a deleted word beside a typed one reads as a changed one.
TEST(PasWoordenAan, SmallEditsAmongRepeatedWords) {
    // No word is two others written together, and no piece of a split is a word of the list.
    const QStringList woordenschat{"the", "de", "to", "ha", "you", "I"};
    enum Soort { gelijk, hoofdletter, weg, getypt, samen, splits, gewisseld };
    std::mt19937 kans(33);
    for (int ronde = 0; ronde < 4000; ++ronde) {
        const int n = 4 + int(kans() % 24);
        QList<std::pair<QString, int>> oud;
        for (int k = 0; k < n; ++k)
            oud.append({woordenschat[int(kans() % unsigned(woordenschat.size()))], 100 * k});
        std::vector<Soort> soort(size_t(n), gelijk);
        const bool typen = kans() % 2 == 0;
        for (int e = 1 + int(kans() % 3); e > 0; --e) {
            const int k = int(kans() % unsigned(n - 1));
            const auto vrij = [&](int van, int tot) {
                for (int x = std::max(van, 0); x <= std::min(tot, n - 1); ++x)
                    if (soort[size_t(x)] != gelijk) return false;
                return true;
            };
            if (!vrij(k - 1, k + 2)) continue;
            const Soort s = std::array{hoofdletter, weg, getypt, samen, splits, gewisseld}[kans() % 6];
            if ((s == getypt) != typen && (s == getypt || s == weg || s == gewisseld)) continue;
            if (s == splits && oud[k].first.size() < 2) continue;
            if ((s == samen || s == gewisseld) && oud[k].first == oud[k + 1].first) continue;
            // A word moved next to a copy of itself, or away from one, could be either copy.
            if (s == gewisseld &&
                (oud.value(k + 2).first == oud[k].first || oud.value(k - 1).first == oud[k + 1].first ||
                 oud.value(k + 2).first == oud[k + 1].first || oud.value(k - 1).first == oud[k].first))
                continue;
            soort[size_t(k)] = s;
            if (s == samen || s == gewisseld) soort[size_t(k + 1)] = s;
        }
        // A repeated word deleted could be any copy in its row of copies; the one beside a swapped word
        // reads as changed, where it stands, into the word that moved there.
        bool naastWissel = false;
        for (int k = 0; k < n; ++k) {
            if (soort[size_t(k)] != weg) continue;
            int van = k, tot = k;
            while (van > 0 && oud[van - 1].first == oud[k].first)
                --van;
            while (tot + 1 < n && oud[tot + 1].first == oud[k].first)
                ++tot;
            naastWissel = naastWissel || (van > 0 && soort[size_t(van - 1)] == gewisseld) ||
                          (tot + 1 < n && soort[size_t(tot + 1)] == gewisseld);
        }
        if (naastWissel) continue;
        // The text, and for each of its words what it must show: "=k" a time of an equal word near old
        // word k, "0" none, "j k" the span of old words k and k + 1, "in k" inside old word k, "w k" one
        // of a swapped pair.
        QStringList tekst, eis;
        for (int k = 0; k < n; ++k) {
            const QString w = oud[k].first;
            switch (soort[size_t(k)]) {
            case gelijk:
                tekst << w, eis << QStringLiteral("=%1").arg(k);
                break;
            case hoofdletter:
                tekst << w.toUpper(), eis << QStringLiteral("=%1").arg(k);
                break;
            case weg:
                break;
            case getypt:
                tekst << QStringLiteral("new%1").arg(k) << w, eis << "0" << QStringLiteral("=%1").arg(k);
                break;
            case samen:
                tekst << w + oud[k + 1].first, eis << QStringLiteral("j %1").arg(k), ++k;
                break;
            case splits:
                tekst << w.left(1) << w.mid(1),
                    eis << QStringLiteral("in %1").arg(k) << QStringLiteral("in %1").arg(k);
                break;
            case gewisseld:
                tekst << oud[k + 1].first << w,
                    eis << QStringLiteral("w1 %1").arg(k + 1) << QStringLiteral("w2 %1").arg(k);
                ++k;
                break;
            }
        }
        if (tekst.isEmpty()) continue;
        const QStringList uit = gepast(oud, tekst.join(u' '));
        ASSERT_EQ(uit.size(), tekst.size());
        const auto tijd = [](const QString& regel) { return regel.mid(regel.lastIndexOf(u' ') + 1); };
        const auto span = [&oud](int van, int tot) {
            return QStringLiteral("%1-%2").arg(oud[van].second).arg(oud[tot].second + 90);
        };
        // The time of `woorden` old words in a row equal to those from k, at most three places away.
        const auto dichtbij = [&](int k, const QString& t, int woorden = 1) {
            for (int x = std::max(0, k - 3); x <= std::min(n - woorden, k + 3); ++x) {
                bool gelijk = true;
                for (int d = 0; d < woorden; ++d)
                    gelijk = gelijk && oud[x + d].first == oud[k + d].first;
                if (gelijk && span(x, x + woorden - 1) == t) return true;
            }
            return false;
        };
        const std::string geval = (tekst.join(u' ') + QStringLiteral(" <- ") +
                                   [&] {
                                       QStringList o;
                                       for (const auto& [w, start] : oud)
                                           o << w;
                                       return o.join(u' ');
                                   }() +
                                   QStringLiteral(" | ") + uit.join(QStringLiteral(", ")))
                                      .toStdString();
        for (qsizetype j = 0; j < uit.size(); ++j) {
            const QStringList e = eis[j].split(u' ');
            const QString t = tijd(uit[j]);
            if (e[0] == u"0") {
                ASSERT_EQ(t, QStringLiteral("0-0")) << geval;
            } else if (e[0].startsWith(u'=')) {
                ASSERT_TRUE(dichtbij(e[0].mid(1).toInt(), t)) << geval;
            } else if (e[0] == u"j") {
                ASSERT_TRUE(dichtbij(e[1].toInt(), t, 2)) << geval;
            } else if (e[0] == u"in") {
                ASSERT_TRUE(dichtbij(e[1].toInt(), t)) << geval;
            } else { // a swapped word is moved (no time) or keeps its time, and one of the two keeps it
                ASSERT_TRUE(t == u"0-0" || dichtbij(e[1].toInt(), t)) << geval;
                if (e[0] == u"w2") {
                    ASSERT_FALSE(t == u"0-0" && tijd(uit[j - 1]) == u"0-0") << geval;
                }
            }
        }
    }
}

// Old word k of `woorden` (old word x from 100·x to 100·x + 90) corrected, and a copy of its old form
// typed before old word `kopie` (not beside it: see below): the corrected word must keep exactly the time
// of the word it replaces, every word left as it was its time or that of an equal word at most three
// places away. Empty where that holds, else the case and what it gave.
std::string verbeterdMetKopie(const QStringList& woorden, int k, int kopie) {
    const int n = int(woorden.size());
    const auto gelijk = [](const QString& x, const QString& y) { return vergelijkWoorden(x, y, false) == 0; };
    const QString w = woorden[k], fout = w.left(w.size() - 1) + (w.endsWith(u'q') ? u'z' : u'q');
    QList<std::pair<QString, int>> oud;
    for (int x = 0; x < n; ++x)
        oud.append({woorden[x], 100 * x});
    QStringList tekst;
    std::vector<int> eis; // the old word whose time it has (or an equal one near it); -1 typed
    for (int x = 0; x <= n; ++x) {
        if (x == kopie) tekst << w, eis.push_back(-1);
        if (x < n) tekst << (x == k ? fout : woorden[x]), eis.push_back(x);
    }
    const QStringList uit = gepast(oud, tekst.join(u' '));
    const std::string geval =
        (tekst.join(u' ') + QStringLiteral(" | ") + uit.join(QStringLiteral(", "))).toStdString();
    if (uit.size() != tekst.size()) return geval;
    const auto tijd = [](int x) { return QStringLiteral("%1-%2").arg(100 * x).arg(100 * x + 90); };
    // A copy typed into a row of copies cannot be told from them: any of them has no time.
    const auto inRij = [&](int e) {
        for (int x = std::min(e, kopie); x < std::max(e + 1, kopie); ++x)
            if (!gelijk(woorden[x], w)) return false;
        return true;
    };
    for (qsizetype j = 0; j < uit.size(); ++j) {
        const int e = eis[size_t(j)];
        const QString t = uit[j].mid(uit[j].lastIndexOf(u' ') + 1);
        if (e < 0 || (e == k && t == tijd(k)) || (e != k && t == u"0-0" && inRij(e))) continue;
        bool dichtbij = false;
        for (int x = std::max(0, e - 3); x <= std::min(n - 1, e + 3) && e != k; ++x)
            dichtbij = dichtbij || (gelijk(woorden[x], woorden[e]) && tijd(x) == t);
        if (!dichtbij) return geval;
    }
    return {};
}

// Beside the corrected word, or joined to it by a row of copies (equal as words are compared), a typed copy
// pairs with the old word: that keeps one more word equal, and the corrected word reads as typed.
bool kopieTelt(const QStringList& woorden, int k, int kopie) {
    const auto rijTot = [&](int van, int tot) {
        for (int x = van; x < tot; ++x)
            if (vergelijkWoorden(woorden[x], woorden[k], false) != 0) return false;
        return true;
    };
    return kopie != k && kopie != k + 1 && !(kopie < k && rijTot(kopie, k)) &&
           !(kopie > k && rijTot(k + 1, kopie));
}

// Random typo fixes, each with a copy of the corrected word's old form typed elsewhere in the turn.
TEST(PasWoordenAan, ACorrectedWordKeepsItsTimeBesideACopyTypedElsewhere) {
    const QStringList woordenschat{"we", "can", "go", "and", "you", "see", "the", "dog", "cat", "next"};
    std::mt19937 kans(380);
    for (int ronde = 0; ronde < 3000; ++ronde) {
        QStringList woorden;
        for (int x = 4 + int(kans() % 24); x > 0; --x)
            woorden << woordenschat[int(kans() % unsigned(woordenschat.size()))];
        const int k = int(kans() % unsigned(woorden.size())),
                  kopie = int(kans() % unsigned(woorden.size() + 1));
        if (kopieTelt(woorden, k, kopie)) {
            ASSERT_EQ(verbeterdMetKopie(woorden, k, kopie), "");
        }
    }
}

// The same on the turns of every recogniser file of the corpus, imported and read back: in each turn, words
// of three letters or more corrected one at a time, each with a copy of its old form typed a few words
// away.
TEST(PasWoordenAan, CorpusTyposKeepTheirTimeBesideACopyTypedElsewhere) {
    QDirIterator bestanden(QStringLiteral(VELMORA_CORPUS_DIR), {QStringLiteral("*.json")}, QDir::Files,
                           QDirIterator::Subdirectories);
    if (!bestanden.hasNext()) GTEST_SKIP() << "the corpus is absent";
    std::mt19937 kans(381);
    int verbeterd = 0;
    while (bestanden.hasNext()) {
        const QString bron = bestanden.next();
        QTemporaryDir map;
        TCXMLfile c;
        const QString kopie = importeerKopie(c, bron, map.path());
        ASSERT_FALSE(kopie.isEmpty());
        if (c.Fout) continue; // a file the import refuses has its own tests
        ASSERT_TRUE(
            c.leesCXMLfile(tekst::changeFileExt(kopie, QStringLiteral(".xml")))); // as the window does
        for (int i = 0; i < c.deDialoog.GetCount(); ++i) {
            const QStringList woorden =
                TCXMLfile::woordTeksten(c.deDialoog.Get_Turn(i).Get_Transcription().Get_Word(), false);
            // A recogniser's word with a blank inside ("inédit ?") reads as several words of a text.
            if (woordenVanTekst(woorden.join(u' ')).size() != woorden.size()) continue;
            for (int k = 0; k < woorden.size(); ++k) {
                const int elders = k + (kans() % 2 ? 1 : -1) * int(2 + kans() % 6);
                if (woorden[k].size() < 3 || elders < 0 || elders > woorden.size() ||
                    !kopieTelt(woorden, k, elders))
                    continue;
                ASSERT_EQ(verbeterdMetKopie(woorden, k, elders), "") << bron.toStdString();
                ++verbeterd;
            }
        }
    }
    EXPECT_GT(verbeterd, 1000);
}

// The common ends pair first, on the whole lists: a word at an end pairs with its copy there, not with
// one across a word the other side lacks.
TEST(GelijkeDelen, TheCommonEndsPairFirst) {
    using Paren = std::vector<std::pair<qsizetype, qsizetype>>;
    EXPECT_EQ(gelijkeDelen({0, 1}, {1, 1}), (Paren{{1, 1}}));
    EXPECT_EQ(gelijkeDelen({1, 0}, {1, 1}), (Paren{{0, 0}}));
}

// The diff pairs as many equal words as any pairing in order can: against the length of a longest common
// subsequence worked out cell by cell, for many small word lists over few words, negative ones equal to
// nothing.
TEST(GelijkeDelen, ALongestCommonSubsequence) {
    EXPECT_TRUE(gelijkeDelen({-2, -3}, {-3, -2}).empty());
    std::mt19937 kans(7);
    for (int ronde = 0; ronde < 3000; ++ronde) {
        const int soorten = 1 + int(kans() % 5);
        const auto maak = [&] {
            std::vector<int> v(kans() % 40);
            for (int& x : v)
                x = int(kans() % unsigned(soorten + 2)) - 2;
            return v;
        };
        const std::vector<int> a = maak(), b = maak();
        std::vector<std::vector<int>> l(a.size() + 1, std::vector<int>(b.size() + 1));
        for (size_t i = a.size(); i-- > 0;)
            for (size_t j = b.size(); j-- > 0;)
                l[i][j] =
                    a[i] >= 0 && a[i] == b[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
        const auto paren = gelijkeDelen(a, b);
        ASSERT_EQ(int(paren.size()), l[0][0]) << ronde;
        for (size_t k = 0; k < paren.size(); ++k) {
            const auto [i, j] = paren[k];
            ASSERT_TRUE(a[size_t(i)] >= 0 && a[size_t(i)] == b[size_t(j)]) << ronde;
            if (k > 0) {
                ASSERT_TRUE(i > paren[k - 1].first && j > paren[k - 1].second) << ronde;
            }
        }
    }
}

// Many repeated words written together ("ha ha ha ha" as "haha haha") join pair by pair, each join
// spanning its own two words.
TEST(PasWoordenAan, RepeatedWordsJoinedPairByPair) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    QList<std::pair<QString, int>> oud;
    QStringList tekst, verwacht;
    for (int k = 0; k < 4000; ++k)
        oud.append({QStringLiteral("ha"), 100 * k});
    for (int k = 0; k < 2000; ++k) {
        tekst << QStringLiteral("haha");
        verwacht << QStringLiteral("haha %1-%2").arg(200 * k).arg(200 * k + 190);
    }
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("A"), tekst.join(u' '));
    voegWoordenToe(turn, oud);
    c.pasWoordenAan(0);
    EXPECT_EQ(transcriptieTijden(turn), verwacht);
}

// Two words joined inside a long turn made of runs of one repeated word: the join spans its two words and
// every other word keeps its own time, also with words typed at both ends of the turn.
TEST(PasWoordenAan, AJoinAmongRunsOfARepeatedWord) {
    QList<std::pair<QString, int>> oud;
    for (int run = 0; oud.size() < 5000; ++run) {
        for (int k = 10 + (run * 13) % 40; k > 0; --k)
            oud.append({QStringLiteral("ha"), 100 * int(oud.size())});
        oud.append({QStringLiteral("hm"), 100 * int(oud.size())});
    }
    const int samen = 2611; // inside a run of "ha"
    ASSERT_TRUE(oud[samen].first == u"ha" && oud[samen + 1].first == u"ha" && oud[samen - 1].first == u"ha");
    QStringList tekst, verwacht;
    for (int k = 0; k < oud.size(); ++k) {
        tekst << (k == samen ? QStringLiteral("haha") : oud[k].first);
        const int eind = oud[k == samen ? k + 1 : k].second + 90;
        verwacht << QStringLiteral("%1 %2-%3").arg(tekst.last()).arg(oud[k].second).arg(eind);
        k += k == samen;
    }
    EXPECT_EQ(gepast(oud, tekst.join(u' ')), verwacht);
    EXPECT_EQ(gepast(oud, QStringLiteral("so ") + tekst.join(u' ') + QStringLiteral(" then")),
              QStringList{QStringLiteral("so 0-0")} + verwacht + QStringList{QStringLiteral("then 0-0")});
}

// A repetition loop edited at both ends: a word typed before it and its last phrase joined. Every copy
// keeps its own time, the typed copy none (it cannot be told from the copy it was typed beside, so the
// first keeps its time, as the common ends pair first), and the join spans its two words.
TEST(PasWoordenAan, ALoopEditedAtBothEndsKeepsEveryCopyInPlace) {
    for (const int herhalingen : {10, 100, 1000}) {
        QList<std::pair<QString, int>> oud;
        for (int k = 0; k < herhalingen; ++k)
            oud.append({{QStringLiteral("I'm"), 200 * k}, {QStringLiteral("sorry"), 200 * k + 100}});
        for (const char* w : {"sorry", "I'm", "sorry"})
            oud.append({QString::fromUtf8(w), 100 * int(oud.size())});
        QStringList tekst{QStringLiteral("I'm")},
            verwacht{QStringLiteral("I'm 0-90"), QStringLiteral("I'm 0-0")};
        for (int k = 0; k < oud.size() - 2; ++k) {
            tekst << oud[k].first;
            if (k > 0)
                verwacht << QStringLiteral("%1 %2-%3").arg(oud[k].first).arg(100 * k).arg(100 * k + 90);
        }
        const int n = int(oud.size());
        tekst << QStringLiteral("I'msorry");
        verwacht << QStringLiteral("I'msorry %1-%2").arg(100 * (n - 2)).arg(100 * (n - 1) + 90);
        EXPECT_EQ(gepast(oud, tekst.join(u' ')), verwacht) << herhalingen;
    }
}

// Random loops of a two-word phrase edited at both ends: a copy of a word typed beside it, a word deleted,
// two words joined, a word split. Every word further than four words from an edit keeps exactly its own
// time, a join its two words' span; nearer, a word keeps the time of an equal word at most three places
// away, or a typed copy took it. A word deleted at one end and one typed at the other read as well the
// other way round, with every copy one repetition further: those pairs of edits are left out.
TEST(PasWoordenAan, LoopsEditedAtBothEnds) {
    const QStringList woordenschat{"I'm", "sorry", "thank", "you", "so", "much"};
    enum Soort { getypt, weg, samen, splits };
    std::mt19937 kans(38);
    for (int ronde = 0; ronde < 600; ++ronde) {
        const QString u = woordenschat[int(kans() % 6)], v = woordenschat[int(kans() % 6)];
        const Soort begin = Soort(kans() % 4), eind = Soort(kans() % 4);
        if (u == v || (begin == getypt && eind == weg) || (begin == weg && eind == getypt)) continue;
        const int n = 2 * (3 + int(kans() % 60));
        QList<std::pair<QString, int>> oud;
        for (int k = 0; k < n; ++k)
            oud.append({k % 2 ? v : u, 100 * k});
        // The text, and for each of its words the old word whose time it must have: k, -1 for a typed
        // copy, or -2 - k for the join of k and k + 1.
        QStringList tekst;
        std::vector<int> eis;
        const auto voeg = [&](const QString& w, int e) { tekst << w, eis.push_back(e); };
        const auto bewerk = [&](Soort s, int k, bool achter) {
            const QString& w = oud[k].first;
            switch (s) {
            case getypt:
                if (!achter) voeg(w, -1);
                voeg(w, k);
                if (achter) voeg(w, -1);
                break;
            case weg:
                break;
            case samen:
                voeg(w + oud[k + 1].first, -2 - k);
                break;
            case splits:
                voeg(w.left(1), k), voeg(w.mid(1), k);
                break;
            }
        };
        const int laatste = eind == samen ? n - 2 : n - 1;
        bewerk(begin, 0, false);
        for (int k = begin == samen ? 2 : 1; k < laatste; ++k)
            voeg(oud[k].first, k);
        bewerk(eind, laatste, true);

        const QStringList uit = gepast(oud, tekst.join(u' '));
        ASSERT_EQ(uit.size(), tekst.size());
        const auto span = [&oud](int van, int tot) {
            return QStringLiteral("%1-%2").arg(oud[van].second).arg(oud[tot].second + 90);
        };
        const auto dichtbij = [&](int k, const QString& t, int woorden) {
            for (int x = std::max(0, k - 3); x <= std::min(n - woorden, k + 3); ++x)
                if (oud[x].first == oud[k].first && span(x, x + woorden - 1) == t) return true;
            return false;
        };
        const std::string geval =
            (tekst.join(u' ') + QStringLiteral(" | ") + uit.join(QStringLiteral(", "))).toStdString();
        for (qsizetype j = 0; j < uit.size(); ++j) {
            const QString t = uit[j].mid(uit[j].lastIndexOf(u' ') + 1);
            const int e = eis[size_t(j)], k = e >= -1 ? e : -2 - e;
            if (e == -1) {
                ASSERT_TRUE(t == u"0-0" || dichtbij(j < 3 ? 0 : n - 1, t, 1)) << geval;
            } else if (k >= 5 && k < n - 5) {
                ASSERT_EQ(t, e < -1 ? span(k, k + 1) : span(k, k)) << geval;
            } else {
                ASSERT_TRUE(dichtbij(k, t, e < -1 ? 2 : 1) || (e >= 0 && t == u"0-0")) << geval;
            }
        }
    }
}

// Edits far apart in a long turn touch only the words edited: every word between keeps its own time and
// nothing is fitted by position.
TEST(PasWoordenAan, EditsFarApartInALongTurnMoveNoTime) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    QStringList log;
    c.logRegel = [&log](const QString& r) { log << r; };
    const QStringList woordenschat{"de", "het", "een", "gesprek", "vandaag", "goed"};
    const int n = 40000;
    QList<std::pair<QString, int>> oud;
    QStringList tekst, verwacht;
    for (int k = 0; k < n; ++k) {
        const QString w = woordenschat[(k * 7) % woordenschat.size()];
        oud.append({w, 100 * k});
        if (k == 1) tekst << QStringLiteral("nieuw"), verwacht << QStringLiteral("nieuw 0-0");
        if (k == n - 2) continue; // deleted
        tekst << (k == n - 5 ? QStringLiteral("anders") : w);
        verwacht << QStringLiteral("%1 %2-%3").arg(tekst.last()).arg(100 * k).arg(100 * k + 90);
    }
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("A"), tekst.join(u' '));
    voegWoordenToe(turn, oud);
    c.pasWoordenAan(0);
    EXPECT_EQ(transcriptieTijden(turn), verwacht);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
}

// Dense corrections in a long turn, far more than the diff works out exactly in one piece: every 8th word
// replaced, a word typed before one and one deleted in every 24. Each replaced word takes the time of the
// word it replaces, a typed word has none, and every other word keeps its own.
TEST(PasWoordenAan, DenseEditsInALongTurnMoveNoTime) {
    const QStringList woordenschat{"de", "het", "een", "gesprek", "vandaag", "goed"};
    const int n = 20000;
    QList<std::pair<QString, int>> oud;
    QStringList tekst, verwacht;
    for (int k = 0; k < n; ++k) {
        const QString w = woordenschat[(k * 7) % woordenschat.size()];
        oud.append({w, 100 * k});
        if (k % 24 == 12) continue; // deleted
        if (k % 24 == 4)
            tekst << QStringLiteral("voor%1").arg(k), verwacht << tekst.last() + QStringLiteral(" 0-0");
        tekst << (k % 8 == 0 ? QStringLiteral("anders%1").arg(k) : w);
        verwacht << QStringLiteral("%1 %2-%3").arg(tekst.last()).arg(100 * k).arg(100 * k + 90);
    }
    EXPECT_EQ(gepast(oud, tekst.join(u' ')), verwacht);
}

// A dash the user typed over a word without times and with confidence 100 looks like a gap word of the
// save alignment: while the words stand for the text it stands for the text's "-". Once the text changes
// no gap word pairs with a typed word, so the dash is fitted as a word like any other: it gets an element
// of its own, which no export takes for a gap, and the save alignment keeps it.
TEST(PasWoordenAan, ATypedDashIsNoGapWord) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("A"), QStringLiteral("a -"));
    voegTranscriptieToe(turn, {"a 0 SP_1", "b 0 SP_1"});
    const IXMLWord b = turn.Get_Transcription().Get_Word().Get_Item(1);
    b.Set_EndMs(0);
    b.Set_Prob(100);
    c.pasWoordenAan(0);
    EXPECT_TRUE(TCXMLfile::isGatwoord(b));
    EXPECT_TRUE(c.woordenKloppen(0));
    EXPECT_FALSE(c.houdWoordenBij(0));
    turn.Get_Transcription().Set_Utterance(QStringLiteral("a - c"));
    EXPECT_TRUE(c.houdWoordenBij(0));
    EXPECT_EQ(woorden(turn), (QStringList{"1 a 0* SP_1", "2 - 0", "3 c 0"}));
    EXPECT_FALSE(TCXMLfile::isGatwoord(turn.Get_Transcription().Get_Word().Get_Item(1)));
    turn.Get_Recognition().Set_Utterance(QStringLiteral("a b c"));
    c.doeNeedleman_Wunsch_Enkel(0);
    EXPECT_EQ(woorden(turn), (QStringList{"1 a 0* SP_1", "2 - 0", "3 c 0"}));
}

// A word of the text that the document's loader would read back otherwise (a leading byte-order mark, an
// ideographic space at its end) is written as it reads back, so a saved and reopened turn stands for its
// text and storing it changes nothing.
TEST(PasWoordenAan, WordsReadBackAsWritten) {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("t.xml"));
    {
        TCXMLfile c;
        c.maakCXMLfile(pad);
        voegTurnToe(c, QStringLiteral("A"), QStringLiteral("a \ufeffb c\u3000 d"));
        c.pasWoordenAan(0);
        c.schrijfCXMLfile(pad);
    }
    TCXMLfile c;
    ASSERT_TRUE(c.leesCXMLfile(pad));
    EXPECT_EQ(woorden(c.deDialoog.Get_Turn(0)), (QStringList{"1 a 0", "2 \ufeffb 0", "3 c 0", "4 d 0"}));
    EXPECT_TRUE(c.woordenKloppen(0));
}

// A marker deleted or moved takes its label from the words it no longer governs: such a word gets the
// speaker of the word before it, or the turn's speaker when it is the first. The text the words stood
// for tells which words a marker labelled: a word that kept its own speaker keeps it.
struct MarkerGeval {
    const char* naam;
    const char* turnSpreker;
    QStringList oud;     // the words, standing for the first text
    QStringList teksten; // the text the words stand for, then the texts set one after the other
    QStringList sprekers;
};

QStringList sprekersVan(const IXMLTurn& turn) {
    QStringList uit;
    const IXMLWordList lijst = turn.Get_Transcription().Get_Word();
    for (int k = 0; k < lijst.GetCount(); ++k)
        uit << lijst.Get_Item(k).lookAtAttribute("speaker");
    return uit;
}

class MarkerWeg : public ::testing::TestWithParam<MarkerGeval> {};

TEST_P(MarkerWeg, AWordNoMarkerGovernsLosesItsLabel) {
    const MarkerGeval& g = GetParam();
    TCXMLfile c;
    c.maakCXMLfile(QString());
    const IXMLTurn turn = voegTurnToe(c, QString::fromUtf8(g.turnSpreker), g.teksten[0]);
    voegTranscriptieToe(turn, g.oud);
    for (qsizetype k = 1; k < g.teksten.size(); ++k)
        c.zetUiting(0, g.teksten[k]);
    EXPECT_EQ(turn.Get_Transcription().Get_Utterance(), g.teksten.last());
    EXPECT_TRUE(c.houdWoordenBij(0));
    EXPECT_EQ(sprekersVan(turn), g.sprekers);
    EXPECT_TRUE(c.woordenKloppen(0));
    EXPECT_FALSE(c.houdWoordenBij(0)); // fitted: the next store leaves the words as they are
}

const QString ann = QStringLiteral("SP_1 - Ann"), bob = QStringLiteral("SP_2 - Bob");
const QString gesplitst = QStringLiteral("a b\n[SP_2 - Bob] c d");
const QStringList annEnBob{"a 0 SP_1 - Ann", "b 100 SP_1 - Ann", "c 200 SP_2 - Bob", "d 300 SP_2 - Bob"};

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkerWeg,
    ::testing::Values(
        MarkerGeval{"deleted", "SP_1 - Ann", annEnBob, {gesplitst, "a b c d"}, {ann, ann, ann, ann}},
        MarkerGeval{
            "movedRight", "SP_1 - Ann", annEnBob, {gesplitst, "a b c\n[SP_2 - Bob] d"}, {ann, ann, ann, bob}},
        MarkerGeval{
            "movedLeft", "SP_1 - Ann", annEnBob, {gesplitst, "a\n[SP_2 - Bob] b c d"}, {ann, bob, bob, bob}},
        MarkerGeval{"changedWord", "SP_1 - Ann", annEnBob, {gesplitst, "a b see d"}, {ann, ann, ann, ann}},
        MarkerGeval{"joinedWords", "SP_1 - Ann", annEnBob, {gesplitst, "a b cd"}, {ann, ann, ann}},
        MarkerGeval{"gapWords",
                    "SP_1 - Ann",
                    {"a 0 SP_1 - Ann", "-", "b 100 SP_1 - Ann", "-", "c 200 SP_2 - Bob", "d 300 SP_2 - Bob"},
                    {gesplitst, "a b c d"},
                    {ann, ann, ann, ann}},
        // The words before the marker have no speaker of their own: nor do the words it governed.
        MarkerGeval{"noSpeakerBefore",
                    "A",
                    {"a 0", "b 100", "c 200 SP_2 - Bob", "d 300 SP_2 - Bob"},
                    {gesplitst, "a b c d"},
                    {"", "", "", ""}},
        MarkerGeval{"diarisedSpeakersKept",
                    "A",
                    {"a 0 SPEAKER_00", "b 100 SPEAKER_01", "c 200 SP_2 - Bob", "d 300 SP_2 - Bob"},
                    {gesplitst, "a b c d"},
                    {"SPEAKER_00", "SPEAKER_01", "SPEAKER_01", "SPEAKER_01"}},
        // c never took the marker's label (its words were not fitted since): it keeps its own speaker.
        MarkerGeval{"labelNeverTaken",
                    "SP_1 - Ann",
                    {"a 0 SP_1 - Ann", "b 100 SP_1 - Ann", "c 200 SPEAKER_07", "d 300 SP_2 - Bob"},
                    {gesplitst, "a b c d"},
                    {ann, ann, "SPEAKER_07", "SPEAKER_07"}},
        MarkerGeval{"firstMarkerDeleted",
                    "SP_1 - Ann",
                    {"a 0 SP_2 - Bob", "b 100 SP_2 - Bob"},
                    {"[SP_2 - Bob] a b", "a b"},
                    {ann, ann}},
        // The turn's speaker is a label (the turn menu's, or an import's raw one), or an import without
        // speakers named it "A": no speaker.
        MarkerGeval{"rawTurnLabel",
                    "SPEAKER_01",
                    {"a 0 SP_2 - Bob", "b 100 SP_2 - Bob"},
                    {"[SP_2 - Bob] a b", "a b"},
                    {"SPEAKER_01", "SPEAKER_01"}},
        MarkerGeval{"turnOfAnImportWithoutSpeakers",
                    "A",
                    {"a 0 SP_2 - Bob", "b 100 SP_2 - Bob"},
                    {"[SP_2 - Bob] a b", "a b"},
                    {"", ""}},
        // A turn speaker saved as a tag by an earlier split is that speaker's label.
        MarkerGeval{"bracketedTurnSpeaker",
                    "[SP_1 - Ann]",
                    {"a 0 SP_2 - Bob", "b 100 SP_2 - Bob"},
                    {"[SP_2 - Bob] a b", "a b"},
                    {ann, ann}},
        MarkerGeval{"bobsTurnBeginningWithBobsMarker",
                    "SP_2 - Bob",
                    {"a 0 SP_2 - Bob", "b 100 SP_2 - Bob"},
                    {"[SP_2 - Bob] a b", "a b"},
                    {bob, bob}},
        // Stored, then tidied by the save, fitted once: the words stood for the first text.
        MarkerGeval{"changedTwiceBeforeTheFit",
                    "SP_1 - Ann",
                    annEnBob,
                    {gesplitst, "a b c d", "a b c\n[SP_3 - Cy] d"},
                    {ann, ann, ann, "SP_3 - Cy"}}),
    [](const ::testing::TestParamInfo<MarkerGeval>& info) { return std::string(info.param.naam); });

// Without the text the words stood for (a text set without zetUiting, a document loaded so), a label
// cannot be told from a word's own speaker: the words no marker governs keep theirs.
TEST(MarkerWeg, WithoutTheOldTextTheSpeakersStay) {
    TCXMLfile c;
    c.maakCXMLfile(QString());
    const IXMLTurn turn = voegTurnToe(c, QStringLiteral("SP_1 - Ann"), gesplitst);
    voegTranscriptieToe(turn, annEnBob);
    turn.Get_Transcription().Set_Utterance(QStringLiteral("a b c d"));
    c.pasWoordenAan(0);
    EXPECT_EQ(sprekersVan(turn), (QStringList{ann, ann, bob, bob}));
}

} // namespace
