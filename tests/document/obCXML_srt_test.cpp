/*
 * Drives TCXMLfile's SRT and CTM imports with small files written into a temporary folder, and
 * checks the turns, speakers, times and messages they produce. Each test writes an input with
 * schrijf and imports it into the fixture's document c. It then inspects c, or reloads the XML
 * written beside the input through a second TCXMLfile. Refusal tests first open another document
 * holding one turn, so they can show that a failed import leaves that document, its file name and
 * the folder unchanged. The corpus test compares every import with cueTeksten, which reads the
 * same file separately.
 */
#include "cxmlTestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

class SRTImport : public ::testing::Test {
protected:
    // Writes inhoud as UTF-8 under naam in the temporary folder and returns the full path, so the
    // import finds its input there and writes its XML beside it.
    QString schrijf(const QString& naam, const QString& inhoud) {
        const QString path = dir.filePath(naam);
        tekst::writeFile(path, inhoud.toUtf8());
        return path;
    }
    // The document name the imports are expected to choose: talk.xml in the input's folder, for
    // talk.srt, talk.WORD.SRT, talk.word.srt and talk.ctm alike.
    QString xml() const { return dir.filePath(QStringLiteral("talk.xml")); }

    // The document under test; gtest builds a new fixture for each test, so no test sees another's
    // document.
    TCXMLfile c;
    // Removed with its contents when the fixture is destroyed, so files from one test never reach
    // the next.
    QTemporaryDir dir;
};

// `voor` in a wide encoding with its byte-order mark, then raw bytes that break that encoding.
QByteArray breed(QStringConverter::Encoding codering, const QString& voor, const QByteArray& rauw) {
    // WriteBom puts the byte-order mark first, so the import reads the file as that encoding, as
    // the messages naming UTF-16LE and UTF-32BE show; the raw bytes are appended after encoding
    // and reach the file unconverted.
    return QStringEncoder(codering, QStringConverter::Flag::WriteBom)(voor) + rauw;
}

// Three well-formed cues; the second ends at 4,500, so the milliseconds show up in the expected
// time 4500.
const QString drieCues = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                                        "2\n00:00:03,000 --> 00:00:04,500\nTwo\n\n"
                                        "3\n00:00:05,000 --> 00:00:06,000\nThree\n\n");

} // namespace

TEST_F(SRTImport, OneTurnPerCueWithAlternatingSpeakers) {
    ASSERT_TRUE(c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), drieCues)));
    EXPECT_FALSE(c.Fout);
    EXPECT_EQ(c.cxmlFilenaam, xml());
    // Without verruim each cue becomes one turn; aantalSprekers stays 0 because no speaker labels
    // appear, yet the saved turns still alternate between A and B.
    EXPECT_EQ(c.aantalTurns, 3);
    EXPECT_EQ(c.aantalSprekers, 0);
    // The import leaves turnNum and deTurn on the last turn it created, index 2 of three.
    EXPECT_EQ(c.turnNum, 2);
    EXPECT_TRUE(c.deTurn == c.deDialoog.Get_Turn(2));
    EXPECT_EQ(c.deTurn.Get_Recognition().Get_Utterance(), QStringLiteral("Three"));
    // SRT cues carry no word timings, so the recognition holds the text but no word entries.
    EXPECT_EQ(c.deTurn.Get_Recognition().Get_Word().GetCount(), 0);

    TCXMLfile saved; // what was written beside the SRT file
    ASSERT_TRUE(saved.leesCXMLfile(xml()));
    EXPECT_EQ(sprekers(saved), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(transcripties(saved),
              (QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
    // Start and end of each turn in milliseconds, in order: 00:00:03,000 --> 00:00:04,500 gives
    // 3000 and 4500.
    EXPECT_EQ(tijden(saved), (QList<int>{1000, 2000, 3000, 4500, 5000, 6000}));
    // The audio name is the document's base name with .wav.
    EXPECT_EQ(saved.deAVfile.Get_Filename(), QStringLiteral("talk.wav"));
}

// One parameterised import: the file name, whose .word.srt ending selects word mode; the joining
// switch and length limit copied onto the document; the input text; the expected transcriptions;
// and each turn's start and end flattened into one list.
struct SRTCase {
    const char* naam;
    const char* bestand;
    bool verruim;
    int charLengte;
    const char* inhoud;
    QStringList teksten;
    QList<int> tijden;
};

// Reuses SRTImport's folder and document, so each parameter gets a fresh pair.
class SRTModes : public SRTImport, public ::testing::WithParamInterface<SRTCase> {};

TEST_P(SRTModes, GathersCuesIntoTurns) {
    const SRTCase& t = GetParam();
    // Both settings are set before the import, which uses them while gathering cues into turns.
    c.verruim = t.verruim;
    c.charLengte = t.charLengte;
    ASSERT_TRUE(
        c.maakCXMLfileFromSRT(schrijf(QString::fromLatin1(t.bestand), QString::fromLatin1(t.inhoud))));
    EXPECT_EQ(c.cxmlFilenaam, xml());
    EXPECT_EQ(transcripties(c), t.teksten);
    EXPECT_EQ(tijden(c), t.tijden);
}

// Cue text is trimmed and its lines are joined with one blank. The second cue has no final
// newline, so its last line must still be taken as text.
const char* tweeRegels =
    "1\n00:00:01,000 --> 00:00:02,000\n  Hello  \nworld\n\n2\n00:00:03,000 --> 00:00:04,000\nBye";
// Four adjacent 100 ms cues, one word each. With charLengte 10 in word mode, "one two three" (13
// characters) ends a turn that runs from 100 to 400, and "four" forms the next turn, from 400 to
// 500.
const char* woorden = "1\n00:00:00,100 --> 00:00:00,200\none\n\n2\n00:00:00,200 --> 00:00:00,300\ntwo\n\n"
                      "3\n00:00:00,300 --> 00:00:00,400\nthree\n\n4\n00:00:00,400 --> 00:00:00,500\nfour";

// The middle cue has a time line but no text, and two empty lines follow it.
const char* cueZonderTekst = "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\n\n\n"
                             "3\n00:00:05,000 --> 00:00:06,000\nB\n";
// Cue 1 has an empty line inside its text, cue 2 is followed by two empty lines, and cue 3's text
// starts after an empty line.
const char* legeRegels =
    "1\n00:00:01,000 --> 00:00:02,000\n?\n\nYeah.\n\n2\n00:00:03,000 --> 00:00:04,000\nWhy\n\n\n"
    "3\n00:00:05,000 --> 00:00:06,000\n\nNo\n";

// With charLengte 1 every cue with text ends its turn; with 1000 "Hello world" and "Bye" join into
// one turn from 1000 to 4000; with 3, "Why" (3 characters) still ends its turn. In the joining and
// word modes a cue without text gives no turn of its own, and its start opens the next one, as
// "Hi" starting at 1000 shows. Ending on a time line gives an empty turn per cue but only extends
// the end in word mode.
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
        // Lines before the first cue are skipped; text after a cue's empty line still belongs to it.
        SRTCase{"StrayLines",
                "talk.srt",
                false,
                250,
                "garbage\n1\n00:00:01,000 --> 00:00:02,000\nA\n\nnote\n7\n00:00:03,000 --> 00:00:04,000\nB\n",
                {QStringLiteral("A note"), QStringLiteral("B")},
                {1000, 2000, 3000, 4000}},
        // A cue without text followed by the separating empty line, in both joining modes.
        SRTCase{"VerruimCueWithoutTextThenEmptyLine",
                "talk.srt",
                true,
                1,
                cueZonderTekst,
                {QStringLiteral("A"), QStringLiteral("B")},
                {1000, 2000, 3000, 6000}},
        SRTCase{"WordFileCueWithoutTextThenEmptyLine",
                "talk.word.srt",
                false,
                1,
                cueZonderTekst,
                {QStringLiteral("A"), QStringLiteral("B")},
                {1000, 2000, 3000, 6000}},
        // Empty lines inside a cue's text and doubled between cues, in all three modes.
        SRTCase{"CuePerTurnExtraEmptyLines",
                "talk.srt",
                false,
                250,
                legeRegels,
                {QStringLiteral("? Yeah."), QStringLiteral("Why"), QStringLiteral("No")},
                {1000, 2000, 3000, 4000, 5000, 6000}},
        SRTCase{"VerruimExtraEmptyLines",
                "talk.srt",
                true,
                3,
                legeRegels,
                {QStringLiteral("? Yeah."), QStringLiteral("Why"), QStringLiteral("No")},
                {1000, 2000, 3000, 4000, 5000, 6000}},
        SRTCase{"WordFileExtraEmptyLines",
                "talk.word.srt",
                false,
                100,
                legeRegels,
                {QStringLiteral("? Yeah. Why No")},
                {1000, 6000}},
        // Its separating empty line missing, a cue holds two time lines: each sets start and end.
        SRTCase{"CuePerTurnTwoTimeLines",
                "talk.srt",
                false,
                250,
                "1\n00:00:01,000 --> 00:00:02,000\nHello\n2\n00:00:03,000 --> 00:00:04,000\nWorld\n",
                {QStringLiteral("Hello 2 World")},
                {3000, 4000}},
        // A text line holding an arrow is text.
        SRTCase{"CuePerTurnArrowInText",
                "talk.srt",
                false,
                250,
                "1\n00:00:01,000 --> 00:00:02,000\nA --> B\n\n2\n00:00:03,000 --> 00:00:04,000\n-->\n",
                {QStringLiteral("A --> B"), QStringLiteral("-->")},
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

// A label counted as a speaker loses its colon but stays in the text; CRLF line ends and the bytes
// before the first line do not stop the cue from being read.
TEST_F(SRTImport, SpeakerLabelsBecomeSpeakersAndLoseTheirColon) {
    ASSERT_TRUE(c.maakCXMLfileFromSRT(
        schrijf(QStringLiteral("talk.srt"), QStringLiteral("\xEF\xBB\xBF\r\n1\r\n00:00:01,000 --> "
                                                           "00:00:02,000\r\n[SPEAKER_00]: Hi\r\n"))));
    EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("[SPEAKER_00] Hi")});
    EXPECT_EQ(sprekers(c), QStringList{QStringLiteral("A")});
    // One counted label gives one speaker entry, with id SP_1 and the label in quotes as its name.
    EXPECT_EQ(c.aantalSprekers, 1);
    ASSERT_EQ(c.deSprekers.GetCount(), 1);
    EXPECT_EQ(c.deSprekers.Get_Speaker(0).Get_Id(), QStringLiteral("SP_1"));
    EXPECT_EQ(c.deSprekers.Get_Speaker(0).Get_Name(), QStringLiteral("\"SPEAKER_00\""));
}

TEST_F(SRTImport, FileWithoutCuesWritesNothingAndKeepsTheOpenDocument) {
    ASSERT_TRUE(c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), drieCues)));
    const QByteArray before = tekst::readFile(xml());
    const IXMLDialogue open = c.deDialoog;
    // Inputs where no number line is followed by a time line: empty, plain text, a lone number,
    // and numbers followed by text.
    for (const char* inhoud : {"", "just a note\nno cues\n", "\n\n12\n", "1\nHello\n\n2\n"}) {
        for (const bool verruim : {false, true}) {
            // Fout is cleared by hand first, so the check below shows that this import set it.
            c.Fout = false;
            c.verruim = verruim;
            EXPECT_FALSE(
                c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), QString::fromLatin1(inhoud))))
                << inhoud;
            EXPECT_TRUE(c.Fout);
            // Without cues nothing is written: talk.xml keeps the bytes of the first import, and
            // the dialogue and turn count stay those of drieCues.
            EXPECT_EQ(tekst::readFile(xml()), before);
            EXPECT_TRUE(c.deDialoog == open);
            EXPECT_EQ(c.aantalTurns, 3);
        }
    }
    ASSERT_TRUE(c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), drieCues)));
    EXPECT_FALSE(c.Fout); // each import reports its own outcome
}

// A file the import cannot read, or a cue that ends before it starts, is refused with a message naming
// the file and the line, quoting at most 80 characters of it without control characters; nothing is
// written and the open document stays.
TEST_F(SRTImport, RefusedFilesSayWhyAndChangeNothing) {
    // A different open document with one turn, "keep", so any change by a refused import shows.
    c.maakCXMLfile(QStringLiteral("/open/doc.xml"));
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("keep"));
    const QString pad = dir.filePath(QStringLiteral("talk.srt"));
    const std::string bestand = '"' + pad.toStdString() + '"';
    const std::string hoeTijd = "cannot be read: it should read hh:mm:ss,mmm --> hh:mm:ss,mmm";
    const struct {
        QByteArray inhoud;
        std::string melding;
    } cases[] = {
        {"1\n00:00:01,000 --> 00:00:02,000\nd\xE9j\xE0 vu\n",
         bestand + " is not UTF-8 text (line 3); save it as UTF-8 and import it again"},
        {breed(QStringConverter::Utf16LE, "1\n00:00:01,000 --> 00:00:02,000\nd", QByteArray("\x00\xDC", 2)),
         bestand + " is not UTF-16LE text (line 3); save it as UTF-8 and import it again"},
        {breed(QStringConverter::Utf32BE, "1\n00:00:01,000 --> 00:00:02,000\nx\n",
               QByteArray("\0\x11\0\0", 4)),
         bestand + " is not UTF-32BE text (line 4); save it as UTF-8 and import it again"},
        {"\r\n\r\n1\r\n00:00:01,000-->00:00:02,000\r\nx\r\n",
         "Line 4 of " + bestand +
             ": the time line \"00:00:01,000-->00:00:02,000\" cannot be read: \"-->\" needs a blank on "
             "both sides"},
        {"1\n1:00:00,000 --> 00:00:02,000\nx\n",
         "Line 2 of " + bestand + ": the time line \"1:00:00,000 --> 00:00:02,000\" " + hoeTijd},
        {"1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:0\x01,000 --> " + QByteArray(5000, 'x') + "\nB\n",
         "Line 6 of " + bestand + ": the time line \"00:00:0 ,000 --> " + std::string(63, 'x') + "...\" " +
             hoeTijd},
        {"some text\n00:00:00,500 --> 00:00:07,000\n",
         bestand + " has no cue numbers: the time line on line 2 has no number line before it"},
        {"1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:05,000 --> 00:00:03,000\nB\n",
         "Line 6 of " + bestand + ": the time line \"00:00:05,000 --> 00:00:03,000\" ends before it starts"},
        {"1\n00:00:01,000 --> 00:00:02,000\nA\n00:00:02,000 --> 00:00:01,999\n",
         "Line 4 of " + bestand + ": the time line \"00:00:02,000 --> 00:00:01,999\" ends before it starts"},
    };
    for (const auto& t : cases) {
        // Both modes must give the same message and leave the same state.
        for (const bool verruim : {false, true}) {
            c.verruim = verruim;
            tekst::writeFile(pad, t.inhoud);
            // Refusal must come as an exception: a normal return, true or false, fails the case.
            try {
                c.maakCXMLfileFromSRT(pad);
                ADD_FAILURE() << t.melding;
            } catch (const std::exception& e) {
                EXPECT_EQ(e.what(), t.melding);
            }
            EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("keep")});
            EXPECT_EQ(c.cxmlFilenaam, QStringLiteral("/open/doc.xml"));
            // The refused import must not have created talk.xml beside the input.
            EXPECT_FALSE(QFile::exists(xml()));
        }
    }
    // A missing input throws runtime_error rather than returning false.
    EXPECT_THROW(c.maakCXMLfileFromSRT(dir.filePath(QStringLiteral("missing.srt"))), std::runtime_error);
}

TEST_F(SRTImport, ADocumentThatCannotBeWrittenKeepsTheOpenOne) {
    c.maakCXMLfile(QStringLiteral("/open/doc.xml"));
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("keep"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("talk.xml"))); // in the way of the new file
    // The failure to write the new document is thrown, not returned.
    EXPECT_THROW(c.maakCXMLfileFromSRT(schrijf(QStringLiteral("talk.srt"), drieCues)), std::runtime_error);
    EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("keep")});
    EXPECT_EQ(c.cxmlFilenaam, QStringLiteral("/open/doc.xml"));
    // turnNum also keeps the value of the open document.
    EXPECT_EQ(c.turnNum, 0);
}

namespace {

// The cue texts of an SRT file read apart from the import: every non-empty line after a cue's time line
// up to the next cue, leaving out time lines and the numbers of cues that have none; speaker labels lose
// their colon. A cue begins at a number line followed by a time line, at the start or after an empty line.
QString cueTeksten(const QString& pad) {
    // A cue number: digits with an optional sign and nothing else on the line.
    static const QRegularExpression nummer(QStringLiteral("^[+-]?\\d+$"));
    // A time line needs the start time, the arrow with blanks and the hours, minutes and seconds
    // of the end; anything after that is not checked.
    static const QRegularExpression tijd(QStringLiteral("^\\d+:\\d+:\\d+([,.]\\d*)? --> \\d+:\\d+:\\d+"));
    const QStringList regels = tekst::readLines(pad);
    QStringList stukken;
    // naLeeg starts true so a cue can begin on the first line; inCue stays false until the first
    // cue, so stray lines before it are skipped.
    bool inCue = false, naLeeg = true;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString r = tekst::trim(regels[i]);
        if (naLeeg && nummer.match(r).hasMatch() && i + 1 < regels.size() &&
            tijd.match(tekst::trim(regels[i + 1])).hasMatch()) {
            inCue = true;
            naLeeg = false;
            // Steps over the time line, which is never text.
            ++i;
        } else if (r.isEmpty()) {
            naLeeg = true;
        } else if (inCue && !tijd.match(r).hasMatch() && !(naLeeg && nummer.match(r).hasMatch())) {
            stukken << r;
        }
    }
    static const QRegularExpression label(QStringLiteral("(\\[SPEAKER_\\d+\\]):"));
    // Joins the pieces with single blanks, as the corpus test joins the saved turns, and removes
    // the colon after each [SPEAKER_n] label.
    return stukken.join(u' ').replace(label, QStringLiteral("\\1"));
}

// Why corpus files are refused, as the table beside this test names them, and how each shows.
bool geweigerdOmdat(const QString& reden, const char* melding, bool geenCue) {
    // A refusal for lack of cues shows as no exception with Fout set; the caller passes that as
    // geenCue.
    if (reden == u"no cue") return geenCue;
    if (reden == u"not UTF-8") return std::strstr(melding, "is not UTF-8 text") != nullptr;
    if (reden == u"no cue numbers") return std::strstr(melding, "has no cue numbers") != nullptr;
    if (reden == u"arrow without blanks")
        return std::strstr(melding, "needs a blank on both sides") != nullptr;
    // A reason the table names but this function does not know fails the test instead of passing.
    ADD_FAILURE() << "unknown reason " << reden.toStdString();
    return false;
}

// Reads the refusal table: a file name and a reason per line, separated by one tab; lines starting
// with # and lines without exactly two fields are ignored, and a later line for the same name
// replaces an earlier one.
QMap<QString, QString> weigeringen() {
    QMap<QString, QString> uit;
    for (const QString& regel :
         tekst::readLines(QStringLiteral(VELMORA_TEST_DIR "/document/srtCorpusRefusals.txt"))) {
        const QStringList velden = regel.split(u'\t');
        if (velden.size() == 2 && !regel.startsWith(u'#')) uit.insert(velden[0], velden[1]);
    }
    return uit;
}

} // namespace

// Every subtitle file of the corpus, in all three modes, gives turns holding exactly its cue texts or is
// refused for the reason the table gives. Copies are imported so that nothing is written beside the corpus.
TEST_F(SRTImport, CorpusFilesImportWhollyOrAreRefusedForAListedReason) {
    const QDir corpus(QStringLiteral(VELMORA_CORPUS_DIR "/srt"));
    // Skips instead of failing when the corpus folder is absent.
    if (!corpus.exists()) GTEST_SKIP() << "no corpus at " << corpus.path().toStdString();
    const QMap<QString, QString> redenen = weigeringen();
    // The three modes: one turn per cue, turns joined up to 250 characters, and word mode with a
    // 20-character limit, chosen by the .word.srt ending of the copy's name.
    const struct {
        const char* naam;
        bool verruim;
        int charLengte;
    } modi[] = {{"cue.srt", false, 250}, {"joined.srt", true, 250}, {"words.word.srt", false, 20}};
    for (const QString& naam : corpus.entryList({QStringLiteral("*.srt")}, QDir::Files)) {
        const QString bron = corpus.filePath(naam);
        for (const auto& modus : modi) {
            SCOPED_TRACE(naam.toStdString() + " as " + modus.naam);
            const QString kopie = dir.filePath(QString::fromLatin1(modus.naam));
            // QFile::copy does not overwrite, so the copy from the previous file or mode is
            // removed first.
            QFile::remove(kopie);
            ASSERT_TRUE(QFile::copy(bron, kopie));
            // A fresh document for each file and mode, so nothing carries over between imports.
            TCXMLfile d;
            d.verruim = modus.verruim;
            d.charLengte = modus.charLengte;
            bool gelukt = false;
            std::string melding;
            try {
                gelukt = d.maakCXMLfileFromSRT(kopie);
            } catch (const std::exception& e) {
                melding = e.what();
            }
            // Listed files must fail, either with an exception or with a false return, Fout set
            // and no message.
            if (redenen.contains(naam)) {
                EXPECT_FALSE(gelukt);
                EXPECT_TRUE(geweigerdOmdat(redenen[naam], melding.c_str(), melding.empty() && d.Fout))
                    << melding;
                continue;
            }
            ASSERT_TRUE(gelukt) << melding;
            TCXMLfile saved;
            // Reading the saved file back makes the check cover what was written, not only what
            // was in memory.
            ASSERT_TRUE(saved.leesCXMLfile(d.cxmlFilenaam));
            QStringList teksten = transcripties(saved);
            // Turns without text, such as a last cue ending on its time line, are dropped before
            // comparing.
            teksten.removeAll(QString());
            // All cue text must appear once and in order, whatever its grouping into turns.
            EXPECT_EQ(teksten.join(u' '), cueTeksten(kopie));
            for (int i = 0; i < saved.deDialoog.GetCount(); ++i) {
                const IXMLTurn turn = saved.deDialoog.Get_Turn(i);
                // Every turn must end at or after its start.
                EXPECT_LE(turn.Get_StartTime(), turn.Get_EndTime()) << "turn " << i;
            }
        }
    }
}

// The same fixture under its own suite name for the CTM import.
class CTMImport : public SRTImport {};

TEST_F(CTMImport, LinesWithoutSpeakerCycleByHundreds) {
    QString inhoud;
    for (int i = 0; i < 250; ++i)
        inhoud += QStringLiteral("f 1 %1 0.5 w%2 0.9\n").arg(i).arg(i + 1);
    c.maakCXMLfileFromCTM(schrijf(QStringLiteral("talk.ctm"), inhoud));
    EXPECT_EQ(c.cxmlFilenaam, xml());
    EXPECT_TRUE(QFile::exists(xml()));
    // Without speakers the words fall into turns of 99, 100 and 51 words. Turn 0 runs from 0 to
    // 98500, since word 99 starts at 98 s and lasts 0.5 s, and turn 1 starts at 99000.
    EXPECT_EQ(c.aantalTurns, 3);
    EXPECT_EQ(c.aantalSprekers, 0);
    EXPECT_EQ(c.turnNum, 2);
    // Turns without a speaker field alternate between two speakers, starting with "SP_2 B".
    EXPECT_EQ(sprekers(c),
              (QStringList{QStringLiteral("SP_2 B"), QStringLiteral("SP_1 A"), QStringLiteral("SP_2 B")}));
    const QList<int> woorden{99, 100, 51};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.deDialoog.Get_Turn(i).Get_Recognition().Get_Word().GetCount(), woorden[i]) << i;
    EXPECT_EQ(tijden(c), (QList<int>{0, 98500, 99000, 198500, 199000, 249500}));
    // Word index 199, w200, opens the third turn.
    EXPECT_TRUE(transcripties(c)[2].startsWith(QStringLiteral("w200 w201 ")));
}

TEST_F(CTMImport, SpeakerFieldWordsAndShortLines) {
    // The empty line and the three-field "f 1 2" are skipped. The first word has no speaker field
    // and forms its own turn, and the SP_1 words form a second.
    c.maakCXMLfileFromCTM(
        schrijf(QStringLiteral("talk.ctm"),
                QStringLiteral("f 1 1.5 0.25 hello 0.9\n\nf 1 2\n"
                               "f 1 1.75 0.5 there 0.8 SP_1\nf 1 2.25 0.5 \"you all\" 1 SP_1\n")));
    EXPECT_EQ(transcripties(c), (QStringList{QStringLiteral("hello"), QStringLiteral("there you all")}));
    EXPECT_EQ(sprekers(c), (QStringList{QStringLiteral("SP_2 B"), QStringLiteral("SP_1")}));
    // The second turn runs from "there" at 1.75 s to the end of "you all": 2.25 + 0.5 = 2.75 s.
    EXPECT_EQ(tijden(c), (QList<int>{1500, 1750, 1750, 2750}));
    const IXMLTurn tweede = c.deDialoog.Get_Turn(1);
    EXPECT_EQ(tweede.Get_Recognition().Get_Utterance(), QStringLiteral("there you all"));
    const IXMLWord woord = tweede.Get_Recognition().Get_Word().Get_Item(1);
    EXPECT_EQ(woord.Get_Nr(), 2);
    // A quoted word keeps its blank and loses its quotes.
    EXPECT_EQ(woord.Get_Text(), QStringLiteral("you all"));
    // Confidence 1 becomes 100.
    EXPECT_EQ(woord.Get_Prob(), 100);
    EXPECT_EQ(woord.Get_Speaker(), QStringLiteral("SP_1"));
}

TEST_F(CTMImport, FirstWordOpensATurnEvenWithAnEmptySpeaker) {
    c.maakCXMLfileFromCTM(
        schrijf(QStringLiteral("talk.ctm"), QStringLiteral("f 1 0 1 a 1 \"\"\nf 1 1 1 b 1 \"\"\n")));
    // An empty quoted speaker still opens a turn for the first word, and the second word with the
    // same empty speaker joins it.
    EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("a b")});
    EXPECT_EQ(c.deTurn.Get_Recognition().Get_Word().GetCount(), 2);
    // A start time that is not a number throws invalid_argument.
    EXPECT_THROW(c.maakCXMLfileFromCTM(schrijf(QStringLiteral("talk.ctm"), QStringLiteral("f 1 x 1 a 1\n"))),
                 std::invalid_argument);
}

// A CTM file is read whole before anything changes: a refused line leaves the open document, its name
// and the files beside it as they were. Messages name the file and the line and quote the field short;
// times beyond 32 bits are out of range, as in the JSON import.
TEST_F(CTMImport, RefusedLinesChangeNothing) {
    c.maakCXMLfile(QStringLiteral("/open/doc.xml"));
    voegTurnToe(c, QStringLiteral("A"), QStringLiteral("keep"));
    const QString pad = dir.filePath(QStringLiteral("talk.ctm"));
    const std::string bestand = '"' + pad.toStdString() + '"';
    const struct {
        QByteArray inhoud;
        std::string melding;
        bool buitenBereik;
    } cases[] = {
        {"f 1 0 1 a 1\nf 1 x 1 b 1\n", "Line 2 of " + bestand + ": 'x' is not a valid floating point value",
         false},
        {"f 1 0 1 a " + QByteArray(300, '9') + "z\n",
         "Line 1 of " + bestand + ": '" + std::string(80, '9') + "...' is not a valid floating point value",
         false},
        {"f 1 0 1 a 1\n\nf 1 3000000 1 b 1\n",
         "Line 3 of " + bestand + ": The number 3000000000 is out of range", true},
        {"f 1 2147483 1 a 1 SP_1\nf 1 0 1 b 1 SP_1\n",
         "Line 1 of " + bestand + ": The number 2147484000 is out of range", true},
        {"f 1 -2147484 0 a 1\n", "Line 1 of " + bestand + ": The number -2147484000 is out of range", true},
        {"f 1 0 1 caf\xE9 1\n", bestand + " is not UTF-8 text (line 1); save it as UTF-8 and import it again",
         false},
    };
    for (const auto& t : cases) {
        tekst::writeFile(pad, t.inhoud);
        try {
            c.maakCXMLfileFromCTM(pad);
            ADD_FAILURE() << t.melding;
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), t.melding);
            // Compares the exception's dynamic type with buitenBereik.
            EXPECT_EQ(dynamic_cast<const std::out_of_range*>(&e) != nullptr, t.buitenBereik) << t.melding;
        }
        EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("keep")});
        EXPECT_EQ(c.cxmlFilenaam, QStringLiteral("/open/doc.xml"));
        EXPECT_FALSE(QFile::exists(xml()));
    }
}

// A file without a usable line writes nothing, keeps the open document and sets Fout.
TEST_F(CTMImport, FileWithoutWordsWritesNothing) {
    // A first good import writes the talk.xml that each later failed import must leave as it is.
    c.maakCXMLfileFromCTM(schrijf(QStringLiteral("talk.ctm"), QStringLiteral("f 1 0 1 a 1\n")));
    ASSERT_FALSE(c.Fout);
    const QByteArray before = tekst::readFile(xml());
    // An empty file, and one holding only empty, short and comment lines, give no word.
    for (const char* inhoud : {"", "\n\nf 1 2\n;; comment\n"}) {
        c.maakCXMLfileFromCTM(schrijf(QStringLiteral("talk.ctm"), QString::fromLatin1(inhoud)));
        EXPECT_TRUE(c.Fout) << inhoud;
        EXPECT_EQ(tekst::readFile(xml()), before);
        EXPECT_EQ(transcripties(c), QStringList{QStringLiteral("a")});
    }
    // A good import clears Fout again.
    c.maakCXMLfileFromCTM(schrijf(QStringLiteral("talk.ctm"), QStringLiteral("f 1 0 1 b 1\n")));
    EXPECT_FALSE(c.Fout);
}
