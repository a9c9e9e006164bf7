/*
 * Tests the core of TCXMLfile: building a document and its turns, speaker lists, word timing,
 * counting and renaming speaker labels, and saving and loading the XML file. The fixture reaches
 * private helpers through static forwarders, and body() serialises the in-memory document so exact
 * layouts can be compared. The load and save tests check that a failure throws or returns false
 * while the open document, its name and the file on disk stay as they were. The last test checks
 * that a save into a folder the user may not write still replaces the file's contents in place.
 */
#include "obCXML.h"
#include "printQString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Returns the inode number of path, or 0 when stat fails; an unchanged inode shows that the file
// was rewritten in place and not replaced.
ino_t inodeOf(const QString& path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Runs `save` as a user who may not create files in `folder`: this user when it is not root, otherwise
// "nobody" in a child process (root may create files anywhere). True when `save` did not throw.
bool savedWithoutFolderRights(const QString& folder, const std::function<void()>& save) {
    // Read and execute for everyone, no write, so no new file can be created in the folder.
    QFile::setPermissions(folder, QFile::Permissions(0x5555));
    // A user other than root is already bound by the folder permissions, so save runs in this
    // process.
    if (geteuid() != 0) {
        try {
            save();
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }
    // Root ignores the permissions, so the save runs in a child process that gives up root.
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed before the user, because a process that has left root can no longer
        // change its group; exit code 2 marks a failed switch.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        try {
            save();
        } catch (const std::runtime_error&) {
            // _exit ends the child without running the parent's cleanup or gtest's end-of-run
            // code; code 1 means that save threw.
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only a normal exit with code 0 counts as saved.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// Friend of TCXMLfile: reaches the operations the imports share.
class TCXMLfileTest : public ::testing::Test {
protected:
    // Static forwarders: the test bodies are subclasses of this fixture, and friendship is not
    // inherited.
    static void maakSprekers(TCXMLfile& c, int n) { c.maakSprekers(n); }
    // Adds the word "w" for speaker SP_1, with start, duration and probability given as text.
    static void voegWoordToe(TCXMLfile& c, const char* s, const char* d, const char* p) {
        c.voegWoordToe(QStringLiteral("w"), QString::fromLatin1(s), QString::fromLatin1(d),
                       QString::fromLatin1(p), QStringLiteral("SP_1"));
    }
    static int telSRT(TCXMLfile& c, tekst::TStringList& l) { return c.telSRTSprekers(l); }
    // Splits t into lines first, because telJSONSprekers works on a string list.
    static int telJSON(TCXMLfile& c, const QString& t) {
        tekst::TStringList l;
        l.SetText(t);
        return c.telJSONSprekers(l);
    }
    // t is taken by value, so the caller's string is untouched and the renamed copy is returned.
    static QString hernoem(TCXMLfile& c, QString t) {
        c.hernoemSprekers(t);
        return t;
    }
    // Drops the first three bytes, which come before the XML declaration that the expected strings
    // start with.
    std::string body() const { return xmlBytes(*c.deConversatie.doc(), false).mid(3).toStdString(); }

    TCXMLfile c;
    QTemporaryDir dir;
};

TEST_F(TCXMLfileTest, NewDocumentWithOneTurnHasTheSpecifiedLayout) {
    // turnNum is -1 in a document without turns.
    c.maakCXMLfile(QString());
    EXPECT_EQ(c.turnNum, -1);
    c.maakTurn();
    EXPECT_EQ(body(), "<?xml version=\"1.0\"?><conversation><speakers/><audioFile filename=\".wav\" uri=\"\" "
                      "sampleSize=\"16\" sampleRate=\"16000\" duration=\"0\"/><dialogue language=\"nl\">"
                      "<turn id=\"0001\" sequenceNr=\"1\" startTime=\"0\" endTime=\"0\" speakerId=\"\">"
                      "<recognition id=\"0001\"><utterance/></recognition><transcription id=\"0001\">"
                      "<utterance/></transcription></turn></dialogue></conversation>");
    EXPECT_EQ(c.turnNum, 0);
    EXPECT_EQ(c.aantalTurns, 0); // maakTurn leaves the count to the caller
}

TEST_F(TCXMLfileTest, AudioNameFollowsTheDocumentName) {
    // Only the last suffix is replaced by .wav, and the folder with its final slash becomes the
    // uri.
    c.maakCXMLfile(QStringLiteral("/a/b/talk.json.xml"));
    EXPECT_EQ(c.deAVfile.Get_Filename(), QStringLiteral("talk.json.wav"));
    EXPECT_EQ(c.deAVfile.Get_Uri(), QStringLiteral("/a/b/"));
    // A dot in a folder name is not taken for an extension.
    c.maakCXMLfile(QStringLiteral("/a.b/noext"));
    EXPECT_EQ(c.deAVfile.Get_Filename(), QStringLiteral("noext.wav"));
}

TEST_F(TCXMLfileTest, TurnIdsArePaddedToFourDigits) {
    c.maakCXMLfile(QString());
    // Ids are zero-padded to at least four digits, so the 10000th turn's id has five.
    for (int i = 0; i < 10000; ++i)
        c.maakTurn();
    EXPECT_EQ(c.deTurn.Get_Id(), QStringLiteral("10000"));
    // Index 6 has id 0007 and sequence number 7: both count from 1, while turnNum counts from 0.
    const IXMLTurn seventh = c.deDialoog.Get_Turn(6);
    EXPECT_EQ(seventh.Get_Id(), QStringLiteral("0007"));
    EXPECT_EQ(seventh.Get_SequenceNr(), 7);
    EXPECT_EQ(c.turnNum, 9999);
}

TEST_F(TCXMLfileTest, Speakers) {
    c.maakCXMLfile(QString());
    // Speaker n gets id SP_n and the quoted name SPEAKER_ followed by n-1 in two digits.
    maakSprekers(c, 3);
    ASSERT_EQ(c.deSprekers.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.deSprekers.Get_Speaker(i).Get_Id(), QStringLiteral("SP_%1").arg(i + 1));
        EXPECT_EQ(c.deSprekers.Get_Speaker(i).Get_Name(), QStringLiteral("\"SPEAKER_0%1\"").arg(i));
    }
    EXPECT_EQ(c.deSprekers.Get_Speaker(0).Get_Role(), QStringLiteral("Interview..."));
    // A smaller count keeps the three entries but sets aantalSprekers to 1.
    maakSprekers(c, 1);
    EXPECT_EQ(c.deSprekers.GetCount(), 3);
    EXPECT_EQ(c.aantalSprekers, 1);
    // maakSpreker numbers its speaker after the entries in the list, here the fourth, whatever
    // aantalSprekers says.
    c.maakSpreker();
    EXPECT_EQ(c.eenSpreker.Get_Id(), QStringLiteral("Spkr_4"));
    EXPECT_EQ(c.eenSpreker.Get_Name(), QStringLiteral("Speaker 4"));
    EXPECT_EQ(c.eenSpreker.Get_Sex(), QStringLiteral("Unknown"));
}

TEST_F(TCXMLfileTest, VoegWoordToeRoundsEachPartHalfToEven) {
    c.maakCXMLfile(QString());
    c.maakTurn();
    // Each part is converted to milliseconds and rounded half to even: start and duration are 62.5
    // and both become 62, so the end is 62 + 62 = 124, not 125 from rounding the sum; probability
    // 0.125 gives 12.5, which becomes 12.
    voegWoordToe(c, "0.0625", "0.0625", "0.125");
    EXPECT_EQ(c.eenWoord.Get_Nr(), 1);
    EXPECT_EQ(c.eenWoord.Get_StartMs(), 62);
    EXPECT_EQ(c.eenWoord.Get_EndMs(), 124);
    EXPECT_EQ(c.eenWoord.Get_Prob(), 12);
    EXPECT_EQ(c.eenWoord.Get_Speaker(), QStringLiteral("SP_1"));
    // Probability 0.375 gives 37.5, which rounds to 38, and the word number goes up to 2.
    voegWoordToe(c, "1", "0.5", "0.375");
    EXPECT_EQ(c.eenWoord.Get_Nr(), 2);
    EXPECT_EQ(c.eenWoord.Get_Prob(), 38);
    // A decimal comma is refused with invalid_argument.
    EXPECT_THROW(voegWoordToe(c, "1,5", "0", "0"), std::invalid_argument);
}

TEST_F(TCXMLfileTest, CountsAndStripsSubtitleSpeakerLabels) {
    tekst::TStringList l;
    l.SetText(QStringLiteral("[SPEAKER_00]: Hi\n[SPEAKER_01]: Yes\n"));
    // Both labels are counted and lose their colon.
    EXPECT_EQ(telSRT(c, l), 2);
    EXPECT_EQ(l.items(),
              (QStringList{QStringLiteral("[SPEAKER_00] Hi"), QStringLiteral("[SPEAKER_01] Yes")}));
    l.SetText(QStringLiteral("  \n[SPEAKER_01]: only\n"));
    // Without [SPEAKER_00] no label counts, so the colon stays.
    EXPECT_EQ(telSRT(c, l), 0);
    EXPECT_EQ(l.items(), QStringList{QStringLiteral("[SPEAKER_01]: only")});
}

// Labels count only written as the count writes them ("05", "100", not "5" or "007"), without a gap
// from 00; the colon goes after counted labels only, once.
TEST_F(TCXMLfileTest, SubtitleSpeakerLabelsCountOnlyInTheirOwnForm) {
    // "::" loses only one colon. [SPEAKER_1] and [SPEAKER_001] are not in the counted form, and
    // [SPEAKER_02] after only 00 leaves a gap, so that case counts 1. [SPEAKER_00] without a colon
    // stays as written, and a label after an unclosed "[SPEAKER_" still counts.
    const struct {
        const char *in, *uit;
        int n;
    } gevallen[] = {
        {"[SPEAKER_01]: b\n[SPEAKER_00]:: a\n", "[SPEAKER_01] b\n[SPEAKER_00]: a", 2},
        {"[SPEAKER_00] [SPEAKER_1]: [SPEAKER_001]: [SPEAKER_02]:",
         "[SPEAKER_00] [SPEAKER_1]: [SPEAKER_001]: "
         "[SPEAKER_02]:",
         1},
        {"[SPEAKER_00]x[SPEAKER_00]:[SPEAKER_01]:[SPEAKER_03]:",
         "[SPEAKER_00]x[SPEAKER_00][SPEAKER_01][SPEAKER_03]:", 2},
        {"[SPEAKER_[SPEAKER_00]: [SPEAKER_99999999999]:", "[SPEAKER_[SPEAKER_00] [SPEAKER_99999999999]:", 1},
    };
    for (const auto& g : gevallen) {
        tekst::TStringList l;
        l.SetText(QString::fromUtf8(g.in));
        EXPECT_EQ(telSRT(c, l), g.n) << g.in;
        EXPECT_EQ(l.Text(), QString::fromUtf8(g.uit) + u'\n') << g.in;
    }
    QString honderd;
    // Labels 00 to 100: the count goes past 99, and 100 is written in three digits.
    for (int k = 0; k <= 100; ++k)
        honderd += QStringLiteral("[SPEAKER_%1]: x\n").arg(k, 2, 10, QChar(u'0'));
    tekst::TStringList l;
    l.SetText(honderd);
    EXPECT_EQ(telSRT(c, l), 101);
    EXPECT_EQ(l[100], QStringLiteral("[SPEAKER_100] x"));
}

TEST_F(TCXMLfileTest, CountsAndRenamesJsonSpeakerLabels) {
    // Quoted "Speaker n" labels are counted.
    EXPECT_EQ(telJSON(c, QStringLiteral("{\"s\":\"Speaker 1\",\"t\":\"Speaker 2\"}")), 2);
    EXPECT_EQ(telJSON(c, QStringLiteral("\"SPEAKER_00\" \"Speaker 1\"")), 1);
    // An unquoted label counts nothing.
    EXPECT_EQ(telJSON(c, QStringLiteral("Speaker 1")), 0);
    // Speaker n becomes SPEAKER_ followed by n-1 in two digits; "Speaker 10" is left as it is
    // here.
    EXPECT_EQ(hernoem(c, QStringLiteral("\"Speaker 1\" \"Speaker 2\" \"Speaker 10\"")),
              QStringLiteral("\"SPEAKER_00\" \"SPEAKER_01\" \"Speaker 10\""));
    // "SPEAKER_3", not written in two digits, is not counted.
    EXPECT_EQ(telJSON(c, QStringLiteral("\"SPEAKER_01\" \"SPEAKER_00\" \"SPEAKER_3\"")), 2);
    EXPECT_EQ(telJSON(c, QStringLiteral("\"Speaker 2\" \"Speaker 01\" \"Speaker 1\" \"Speaker 3\"")), 3);
    // "Speaker 01" is not counted, and without "Speaker 1" the count is 0.
    EXPECT_EQ(telJSON(c, QStringLiteral("\"Speaker 2\" \"Speaker 01\"")), 0);
    // "Speaker 0" and "Speaker 02" stay, while 1, 2 and 3 are renamed wherever they stand.
    EXPECT_EQ(
        hernoem(c, QStringLiteral("\"Speaker 0\" \"Speaker 3\" \"Speaker 02\" \"Speaker 2\" \"Speaker 1\"")),
        QStringLiteral("\"Speaker 0\" \"SPEAKER_02\" \"Speaker 02\" \"SPEAKER_01\" \"SPEAKER_00\""));
    // "Speaker 2" is renamed even without "Speaker 1" beside it.
    EXPECT_EQ(hernoem(c, QStringLiteral("\"Speaker 2\" x")), QStringLiteral("\"SPEAKER_01\" x"));
    QString veel, wil;
    for (int k = 1; k <= 120; ++k) {
        veel += QStringLiteral("\"Speaker %1\",").arg(k);
        wil += QStringLiteral("\"SPEAKER_%1\",").arg(k - 1, 2, 10, QChar(u'0'));
    }
    // With 120 labels the numbers run past 99: "Speaker 120" becomes "SPEAKER_119".
    EXPECT_EQ(hernoem(c, veel), wil);
    // hernoem worked on a copy, so veel still holds 120 labels that were not renamed.
    EXPECT_EQ(telJSON(c, veel), 120);
}

TEST_F(TCXMLfileTest, SaveAndLoad) {
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    EXPECT_FALSE(c.schrijfCXMLfile(path)); // no document yet: nothing written
    EXPECT_FALSE(QFile::exists(path));
    c.maakCXMLfile(path);
    c.maakTurn();
    c.maakTurn();
    ASSERT_TRUE(c.schrijfCXMLfile(path));
    EXPECT_EQ(c.aantalTurns, 2);
    // An empty name writes nothing and returns false.
    EXPECT_FALSE(c.schrijfCXMLfile(QString()));

    TCXMLfile other;
    ASSERT_TRUE(other.leesCXMLfile(path));
    EXPECT_EQ(other.aantalTurns, 2);
    // Loading points turnNum and deTurn at the first turn.
    EXPECT_EQ(other.turnNum, 0);
    EXPECT_TRUE(other.deTurn == other.deDialoog.Get_Turn(0));

    // A missing name changes nothing at all.
    other.turnNum = 1;
    // A missing file returns false instead of throwing, unlike malformed XML.
    EXPECT_FALSE(other.leesCXMLfile(dir.filePath(QStringLiteral("missing.xml"))));
    EXPECT_EQ(other.cxmlFilenaam, path);
    EXPECT_EQ(other.turnNum, 1);
    EXPECT_TRUE(other.deTurn == other.deDialoog.Get_Turn(0));

    QString shown;
    // toonMelding is the hook through which messages reach the user; the test captures it.
    other.toonMelding = [&](const QString& m) { shown = m; };
    EXPECT_FALSE(other.leesCXMLfile(QString()));
    EXPECT_EQ(shown, QStringLiteral("No filename!"));

    // A document without turns.
    TCXMLfile empty;
    empty.maakCXMLfile(QString());
    const QString none = dir.filePath(QStringLiteral("none.xml"));
    ASSERT_TRUE(empty.schrijfCXMLfile(none));
    ASSERT_TRUE(other.leesCXMLfile(none));
    // Without turns, turnNum is -1 and deTurn is null.
    EXPECT_EQ(other.turnNum, -1);
    EXPECT_FALSE(other.deTurn);
}

// A text of nothing but a white-space reference loads as no text: the first save writes the file every
// later save writes, not an element that only the next load empties.
TEST_F(TCXMLfileTest, WhiteSpaceReferencesAloneSaveTheSameEveryTime) {
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    tekst::writeFile(path, "<?xml version=\"1.0\"?><conversation><dialogue><turn><transcription>"
                           "<utterance>&#9;</utterance><word><text>&#13;</text></word><word><text>&#32;"
                           "</text></word></transcription></turn></dialogue></conversation>");
    QByteArray saved;
    // Two rounds of load and save: the file from the first save must equal the file from the
    // second.
    for (int keer = 0; keer < 2; ++keer) {
        ASSERT_TRUE(c.leesCXMLfile(path));
        EXPECT_EQ(c.deTurn.Get_Transcription().Get_Utterance(), QString());
        ASSERT_TRUE(c.schrijfCXMLfile(path));
        if (keer == 0) saved = tekst::readFile(path);
    }
    EXPECT_EQ(tekst::readFile(path), saved);
    // Each text holding only white space is written as an empty element.
    EXPECT_TRUE(saved.contains("<utterance/><word><text/></word><word><text/></word>")) << saved.constData();
}

TEST_F(TCXMLfileTest, FailedLoadOrSaveKeepsDocumentAndFile) {
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    c.maakCXMLfile(path);
    c.maakTurn();
    ASSERT_TRUE(c.schrijfCXMLfile(path));
    const QByteArray before = tekst::readFile(path);

    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    tekst::writeFile(broken, QByteArray("<conversation><dialogue>"));
    // Malformed XML throws, and the open document and its name stay.
    EXPECT_THROW(c.leesCXMLfile(broken), std::runtime_error);
    EXPECT_EQ(c.cxmlFilenaam, path);
    EXPECT_EQ(c.deDialoog.GetCount(), 1);

    // A save into a missing folder throws; the name and the earlier file stay.
    EXPECT_THROW(c.schrijfCXMLfile(dir.filePath(QStringLiteral("no/dir/x.xml"))), std::runtime_error);
    EXPECT_EQ(c.cxmlFilenaam, path);
    EXPECT_EQ(tekst::readFile(path), before);
}

TEST_F(TCXMLfileTest, HandlesKeptByTheWindowOutliveAReplacedDocument) {
    c.maakCXMLfile(QString());
    c.maakTurn();
    // A turn handle kept from the old document stays readable and writable after maakCXMLfile
    // builds a new one.
    const IXMLTurn old = c.deTurn;
    old.Set_SpeakerId(QStringLiteral("A"));
    c.maakCXMLfile(QString());
    EXPECT_EQ(old.Get_SpeakerId(), QStringLiteral("A"));
    EXPECT_EQ(c.deDialoog.GetCount(), 0);
}

TEST_F(TCXMLfileTest, OperationsWithoutADocumentDoNoHarm) {
    // Without maakCXMLfile there is no document: both calls return false and turnNum keeps its
    // initial 0.
    EXPECT_FALSE(c.maakTurn());
    EXPECT_FALSE(c.maakSpreker());
    EXPECT_EQ(c.turnNum, 0);
}

struct Refused {
    const char* name;
    const char* turn; // the one turn of an otherwise good document
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Refused& r, std::ostream* os) {
    *os << r.name;
}

class TCXMLfileRefusal : public TCXMLfileTest, public testing::WithParamInterface<Refused> {};

// Each fault of the table would today be read otherwise than written, or written back otherwise.
TEST_P(TCXMLfileRefusal, NotWellFormedFileIsRefusedAndTheOpenDocumentStays) {
    const QString path = dir.filePath(QStringLiteral("open.xml"));
    c.maakCXMLfile(path);
    c.maakTurn();
    c.deTurn.Get_Transcription().Set_Utterance(QStringLiteral("changed in memory"));
    const std::string before = body();

    const QString bad = dir.filePath(QStringLiteral("bad.xml"));
    tekst::writeFile(bad, QByteArray("<?xml version=\"1.0\"?>\n<conversation><dialogue>") + GetParam().turn +
                              "</dialogue></conversation>");
    try {
        c.leesCXMLfile(bad);
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find('"' + bad.toStdString() + "\" is not well-formed XML at line 2"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(c.cxmlFilenaam, path);
    EXPECT_EQ(c.turnNum, 0);
    EXPECT_EQ(c.deTurn.Get_Transcription().Get_Utterance(), QStringLiteral("changed in memory"));
    EXPECT_EQ(body(), before);
}

INSTANTIATE_TEST_SUITE_P(
    TCXMLfile, TCXMLfileRefusal,
    testing::Values(Refused{"nul_reference", "<turn><transcription><utterance>abc&#0;def</utterance>"
                                             "</transcription></turn>"},
                    Refused{"control_reference", "<turn speakerId=\"a&#1;b\"/>"},
                    Refused{"duplicate_attribute", "<turn id=\"1\" id=\"2\"/>"},
                    Refused{"less_than_in_attribute", "<turn speakerId=\"a<b\"/>"},
                    Refused{"undeclared_entity", "<turn speakerId=\"&who;\"/>"},
                    Refused{"invalid_utf8", "<turn speakerId=\"caf\xE9\"/>"},
                    Refused{"split_cdata", "<turn><transcription><utterance><![CDATA[a]]>]]></utterance>"
                                           "</transcription></turn>"},
                    Refused{"attribute_name_of_a_quotation_mark", "<turn \xE2\x80\xB9=\"1\"/>"},
                    Refused{"element_name_of_a_quotation_mark", "<\xE2\x80\xB9turn/>"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(TCXMLfileTest, SaveIntoAFolderWithoutRightsWritesTheFileInPlace) {
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    c.maakCXMLfile(path);
    ASSERT_TRUE(c.schrijfCXMLfile(path));
    const ino_t first = inodeOf(path);
    c.maakTurn();
    ASSERT_TRUE(c.schrijfCXMLfile(path));
    EXPECT_NE(inodeOf(path), first); // a writable folder: a new file replaces the old one whole

    const QString locked = dir.filePath(QStringLiteral("locked"));
    const QString inLocked = locked + QStringLiteral("/doc.xml");
    ASSERT_TRUE(QDir().mkdir(locked));
    tekst::writeFile(inLocked, "old");
    // The file itself is writable by everyone, so a save can rewrite it in place.
    QFile::setPermissions(inLocked, QFile::Permissions(0x6666));
    // The temporary folder stays passable for all users, so the child that gave up root can reach
    // locked.
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7755));
    const ino_t before = inodeOf(inLocked);
    EXPECT_TRUE(savedWithoutFolderRights(locked, [&] { c.schrijfCXMLfile(inLocked); }));
    // Gives write rights back so that QTemporaryDir can remove the folder.
    QFile::setPermissions(locked, QFile::Permissions(0x7755));
    EXPECT_EQ(tekst::readFile(inLocked), tekst::readFile(path));
    // The same inode: the file was written in place, unlike the replacement in the writable folder
    // above.
    EXPECT_EQ(inodeOf(inLocked), before);
}
