#include "cxmlTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SRTImport : public ::testing::Test {
protected:
    QString schrijf(const QString& naam, const QString& inhoud) {
        const QString path = dir.filePath(naam);
        tekst::writeFile(path, inhoud.toUtf8());
        return path;
    }
    QString xml() const { return dir.filePath(QStringLiteral("talk.xml")); }

    TCXMLfile c;
    QTemporaryDir dir;
};

const QString drieCues = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                                        "2\n00:00:03,000 --> 00:00:04,500\nTwo\n\n"
                                        "3\n00:00:05,000 --> 00:00:06,000\nThree\n\n");

} // namespace

TEST_F(SRTImport, OneTurnPerCueWithAlternatingSpeakers) {
    ASSERT_TRUE(c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), drieCues)));
    EXPECT_FALSE(c.Fout);
    EXPECT_EQ(c.cxmlFilenaam, xml());
    EXPECT_EQ(c.aantalTurns, 3);
    EXPECT_EQ(c.aantalSprekers, 0);
    EXPECT_EQ(c.turnNum, 2);
    EXPECT_TRUE(c.deTurn == c.deDialoog.Get_Turn(2));
    EXPECT_EQ(c.deTurn.Get_Recognition().Get_Utterance(), QStringLiteral("Three"));
    EXPECT_EQ(c.deTurn.Get_Recognition().Get_Word().GetCount(), 0);

    TCXMLfile saved; // what was written beside the SRT file
    ASSERT_TRUE(saved.leesCXMLfile(xml()));
    EXPECT_EQ(sprekers(saved), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(transcripties(saved),
              (QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
    EXPECT_EQ(tijden(saved), (QList<int>{1000, 2000, 3000, 4500, 5000, 6000}));
    EXPECT_EQ(saved.deAVfile.Get_Filename(), QStringLiteral("talk.wav"));
}

struct SRTCase {
    const char* naam;
    const char* bestand;
    bool verruim;
    int charLengte;
    const char* inhoud;
    QStringList teksten;
    QList<int> tijden;
};

class SRTModes : public SRTImport, public ::testing::WithParamInterface<SRTCase> {};

TEST_P(SRTModes, GathersCuesIntoTurns) {
    const SRTCase& t = GetParam();
    c.verruim = t.verruim;
    c.charLengte = t.charLengte;
    ASSERT_TRUE(
        c.maakCXMLfileFromSRT(schrijf(QString::fromLatin1(t.bestand), QString::fromLatin1(t.inhoud))));
    EXPECT_EQ(c.cxmlFilenaam, xml());
    EXPECT_EQ(transcripties(c), t.teksten);
    EXPECT_EQ(tijden(c), t.tijden);
}

const char* tweeRegels =
    "1\n00:00:01,000 --> 00:00:02,000\n  Hello  \nworld\n\n2\n00:00:03,000 --> 00:00:04,000\nBye";
const char* woorden = "1\n00:00:00,100 --> 00:00:00,200\none\n\n2\n00:00:00,200 --> 00:00:00,300\ntwo\n\n"
                      "3\n00:00:00,300 --> 00:00:00,400\nthree\n\n4\n00:00:00,400 --> 00:00:00,500\nfour";

INSTANTIATE_TEST_SUITE_P(
    All, SRTModes,
    ::testing::Values(
        SRTCase{"CuePerTurnTwoLinesNoFinalBlank",
                "talk.srt",
                false,
                250,
                tweeRegels,
                {QStringLiteral("Hello world"), QStringLiteral("Bye")},
                {1000, 2000, 3000, 4000}},
        SRTCase{"VerruimShortTurnsNoFinalBlank",
                "talk.srt",
                true,
                1,
                tweeRegels,
                {QStringLiteral("Hello world"), QStringLiteral("Bye")},
                {1000, 2000, 3000, 4000}},
        SRTCase{"VerruimIntoOneTurn",
                "talk.srt",
                true,
                1000,
                tweeRegels,
                {QStringLiteral("Hello world Bye")},
                {1000, 4000}},
        SRTCase{"WordFileAnyCase",
                "talk.WORD.SRT",
                false,
                10,
                woorden,
                {QStringLiteral("one two three"), QStringLiteral("four")},
                {100, 400, 400, 500}},
        SRTCase{"StrayLinesSkipped",
                "talk.srt",
                false,
                250,
                "garbage\n1\n00:00:01,000 --> 00:00:02,000\nA\n\nnote\n7\n00:00:03,000 --> 00:00:04,000\nB\n",
                {QStringLiteral("A"), QStringLiteral("B")},
                {1000, 2000, 3000, 4000}},
        // A cue without text ends at its own empty line instead of taking the next cue's lines as text.
        SRTCase{"VerruimCueWithoutText",
                "talk.srt",
                true,
                1,
                "1\n00:00:01,000 --> 00:00:02,000\n\n2\n00:00:03,000 --> 00:00:04,000\nHi\n\n"
                "3\n00:00:05,000 --> 00:00:06,000\nYo\n",
                {QStringLiteral("Hi"), QStringLiteral("Yo")},
                {1000, 4000, 5000, 6000}},
        // Truncated ends: nothing is read past the last line.
        SRTCase{"VerruimEndsOnANumber",
                "talk.srt",
                true,
                1000,
                "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2",
                {QStringLiteral("A")},
                {1000, 2000}},
        SRTCase{"CuePerTurnEndsOnATimeLine",
                "talk.srt",
                false,
                250,
                "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000",
                {QStringLiteral("A"), QString()},
                {1000, 2000, 3000, 4000}},
        SRTCase{"WordFileEndsOnATimeLine",
                "talk.word.srt",
                false,
                1000,
                "1\n00:00:01,000 --> 00:00:02,000\none\n\n2\n00:00:03,000 --> 00:00:04,000",
                {QStringLiteral("one")},
                {1000, 4000}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(SRTImport, SpeakerLabelsBecomeSpeakersAndLoseTheirColon) {
    ASSERT_TRUE(c.maakCXMLfileFromSRT(
        schrijf(QStringLiteral("talk.srt"), QStringLiteral("\xEF\xBB\xBF\r\n1\r\n00:00:01,000 --> "
                                                           "00:00:02,000\r\n[SPEAKER_00]: Hi\r\n"))));
    EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("[SPEAKER_00] Hi")});
    EXPECT_EQ(sprekers(c), QStringList{QStringLiteral("A")});
    EXPECT_EQ(c.aantalSprekers, 1);
    ASSERT_EQ(c.deSprekers.GetCount(), 1);
    EXPECT_EQ(c.deSprekers.Get_Speaker(0).Get_Id(), QStringLiteral("SP_1"));
    EXPECT_EQ(c.deSprekers.Get_Speaker(0).Get_Name(), QStringLiteral("\"SPEAKER_00\""));
}

TEST_F(SRTImport, FileWithoutCuesWritesNothingAndKeepsTheOpenDocument) {
    ASSERT_TRUE(c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), drieCues)));
    const QByteArray before = tekst::readFile(xml());
    const IXMLDialogue open = c.deDialoog;
    for (const char* inhoud : {"", "just a note\nno cues\n", "\n\n12\n"}) {
        c.Fout = false;
        EXPECT_FALSE(c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), QString::fromLatin1(inhoud))))
            << inhoud;
        EXPECT_TRUE(c.Fout);
        EXPECT_EQ(tekst::readFile(xml()), before);
        EXPECT_TRUE(c.deDialoog == open);
        EXPECT_EQ(c.aantalTurns, 3);
    }
    ASSERT_TRUE(c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), drieCues)));
    EXPECT_FALSE(c.Fout); // each import reports its own outcome
}

TEST_F(SRTImport, UnreadableCueTimesFailBeforeAnythingChanges) {
    c.maakCXMLfile(QStringLiteral("/open/doc.xml"));
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("keep"));
    const struct {
        bool verruim;
        const char* inhoud;
    } cases[] = {
        {false, "1\n1:00:00,000 --> 00:00:02,000\nx\n"}, // the reader takes fixed positions
        {false, "1\nHello\n"},                           // no time line at all
        {true, "1\n00:00:01,000-->00:00:02,000\nx\n"},   // no " -->"
        {true, "1\nHello\n\n"},
    };
    for (const auto& t : cases) {
        c.verruim = t.verruim;
        EXPECT_THROW(
            c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), QString::fromLatin1(t.inhoud))),
            std::invalid_argument)
            << t.inhoud;
        EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("keep")});
        EXPECT_EQ(c.cxmlFilenaam, QStringLiteral("/open/doc.xml"));
        EXPECT_FALSE(QFile::exists(xml()));
    }
    EXPECT_THROW(c.maakCXMLfileFromSRT(dir.filePath(QStringLiteral("missing.srt"))), std::runtime_error);
}

TEST_F(SRTImport, ADocumentThatCannotBeWrittenKeepsTheOpenOne) {
    c.maakCXMLfile(QStringLiteral("/open/doc.xml"));
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("keep"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("talk.xml"))); // in the way of the new file
    EXPECT_THROW(c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), drieCues)), std::runtime_error);
    EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("keep")});
    EXPECT_EQ(c.cxmlFilenaam, QStringLiteral("/open/doc.xml"));
    EXPECT_EQ(c.turnNum, 0);
}

// Every subtitle file of the corpus gives a document or a clear failure; copies are imported so that
// nothing is written beside the corpus.
TEST_F(SRTImport, CorpusFilesImportOrFailClearly) {
    const QDir corpus(QStringLiteral(VELMORA_CORPUS_DIR "/srt"));
    if (!corpus.exists()) GTEST_SKIP() << "no corpus at " << corpus.path().toStdString();
    QDirIterator it(corpus.path(), {QStringLiteral("*.srt")}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString bron = it.next();
        const QString kopie = dir.filePath(it.fileName());
        QFile::remove(kopie);
        ASSERT_TRUE(QFile::copy(bron, kopie)) << bron.toStdString();
        ++files;
        for (const bool verruim : {false, true}) {
            TCXMLfile d;
            d.verruim = verruim;
            try {
                if (!d.maakCXMLfileFromSRT(kopie)) {
                    EXPECT_TRUE(d.Fout);
                    continue;
                }
                EXPECT_GT(d.aantalTurns, 0) << bron.toStdString();
                EXPECT_TRUE(QFile::exists(d.cxmlFilenaam));
                for (int i = 0; i < d.aantalTurns; ++i) {
                    const IXMLTurn turn = d.deDialoog.Get_Turn(i);
                    EXPECT_LE(turn.Get_StartTime(), turn.Get_EndTime())
                        << bron.toStdString() << " turn " << i;
                }
            } catch (const std::invalid_argument& e) {
                EXPECT_STRNE(e.what(), "") << bron.toStdString();
            }
        }
    }
    RecordProperty("files", files);
}

class CTMImport : public SRTImport {};

TEST_F(CTMImport, LinesWithoutSpeakerCycleByHundreds) {
    QString inhoud;
    for (int i = 0; i < 250; ++i)
        inhoud += QStringLiteral("f 1 %1 0.5 w%2 0.9\n").arg(i).arg(i + 1);
    c.maakCXMLfileFromCTM(schrijf(QStringLiteral("talk.ctm"), inhoud));
    EXPECT_EQ(c.cxmlFilenaam, xml());
    EXPECT_TRUE(QFile::exists(xml()));
    EXPECT_EQ(c.aantalTurns, 3);
    EXPECT_EQ(c.aantalSprekers, 0);
    EXPECT_EQ(c.turnNum, 2);
    EXPECT_EQ(sprekers(c),
              (QStringList{QStringLiteral("SP_2 B"), QStringLiteral("SP_1 A"), QStringLiteral("SP_2 B")}));
    const QList<int> woorden{99, 100, 51};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.deDialoog.Get_Turn(i).Get_Recognition().Get_Word().GetCount(), woorden[i]) << i;
    EXPECT_EQ(tijden(c), (QList<int>{0, 98500, 99000, 198500, 199000, 249500}));
    EXPECT_TRUE(transcripties(c)[2].startsWith(QStringLiteral("w200 w201 ")));
}

TEST_F(CTMImport, SpeakerFieldWordsAndShortLines) {
    c.maakCXMLfileFromCTM(
        schrijf(QStringLiteral("talk.ctm"),
                QStringLiteral("f 1 1.5 0.25 hello 0.9\n\nf 1 2\n"
                               "f 1 1.75 0.5 there 0.8 SP_1\nf 1 2.25 0.5 \"you all\" 1 SP_1\n")));
    EXPECT_EQ(transcripties(c), (QStringList{QStringLiteral("hello"), QStringLiteral("there you all")}));
    EXPECT_EQ(sprekers(c), (QStringList{QStringLiteral("SP_2 B"), QStringLiteral("SP_1")}));
    EXPECT_EQ(tijden(c), (QList<int>{1500, 1750, 1750, 2750}));
    const IXMLTurn tweede = c.deDialoog.Get_Turn(1);
    EXPECT_EQ(tweede.Get_Recognition().Get_Utterance(), QStringLiteral("there you all"));
    const IXMLWord woord = tweede.Get_Recognition().Get_Word().Get_Item(1);
    EXPECT_EQ(woord.Get_Nr(), 2);
    EXPECT_EQ(woord.Get_Text(), QStringLiteral("you all"));
    EXPECT_EQ(woord.Get_Prob(), 100);
    EXPECT_EQ(woord.Get_Speaker(), QStringLiteral("SP_1"));
}

TEST_F(CTMImport, FirstWordOpensATurnEvenWithAnEmptySpeaker) {
    c.maakCXMLfileFromCTM(
        schrijf(QStringLiteral("talk.ctm"), QStringLiteral("f 1 0 1 a 1 \"\"\nf 1 1 1 b 1 \"\"\n")));
    EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("a b")});
    EXPECT_EQ(c.deTurn.Get_Recognition().Get_Word().GetCount(), 2);
    EXPECT_THROW(c.maakCXMLfileFromCTM(schrijf(QStringLiteral("talk.ctm"), QStringLiteral("f 1 x 1 a 1\n"))),
                 std::invalid_argument);
}
