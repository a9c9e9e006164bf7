/*
 * Tests the import of speech-recognition JSON through TCXMLfile::maakCXMLfileFromJSON: the kind it
 * detects (soortJSON, typeJSON), the turns, speakers and word lists it builds, and the XML it
 * saves beside the source. The fixture copies each file into a temporary folder before importing
 * it, and sets charLengte first, which decides how segments are grouped into turns. The failure
 * tests show that a refused file leaves the open document, its file name and its turn count as
 * they were. The last groups walk every JSON file in the fixture and corpus folders and rebuild
 * the expected words from the parsed JSON itself. They also compare SHA-256 prefixes of corpus
 * imports with recorded ones.
 */
#include "obCXML.h"

#include "cxmlTestSupport.h"
#include "printQString.h"
#include "wordLines.h"

#include "defWaves.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>

namespace {

// Every literal goes through this, so non-ASCII names and expected texts are compared as Qt
// strings.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

// "text start-end prob speaker" of every recognition word of a turn.
QStringList woorden(const IXMLTurn& turn) {
    return wordLines(turn.Get_Recognition().Get_Word());
}

// Each test gets a fresh TCXMLfile and its own QTemporaryDir, which is deleted with everything in
// it when the test ends.
class TCXMLfileJSONTest : public ::testing::Test {
protected:
    // Imports a copy of a fixture (the import writes beside its source).
    void importeer(const char* fixture, int charLengte = 250, const char* alsNaam = nullptr) {
        const QString bron = QStringLiteral(VELMORA_TEST_DIR "/document/json/") + q(fixture);
        const QString doel = dir.filePath(q(alsNaam ? alsNaam : fixture));
        // QFile::copy does not overwrite an existing file, so an earlier copy under the same name
        // is removed first.
        QFile::remove(doel);
        // A failed ASSERT here returns only from this helper; the test goes on and then fails on
        // the state it finds.
        ASSERT_TRUE(QFile::copy(bron, doel)) << fixture;
        // Set before the import because the import reads it to split segments into turns.
        c.charLengte = charLengte;
        c.maakCXMLfileFromJSON(doel);
    }
    // Writes inline JSON into the temporary folder and returns its path, so a test can import text
    // that has no fixture file.
    QString schrijf(const char* naam, const char* json) {
        const QString pad = dir.filePath(q(naam));
        tekst::writeFile(pad, QByteArray(json));
        return pad;
    }
    IXMLTurn turn(int i) const { return c.deDialoog.Get_Turn(i); }
    QString transcriptie(int i) const { return turn(i).Get_Transcription().Get_Utterance(); }

    // Shared by every import within one test, so a later import shows what does and does not carry
    // over from the earlier one.
    TCXMLfile c;
    QTemporaryDir dir;
};

} // namespace

// At the default of 250 characters, all of this fixture's segments fit into one turn.
TEST_F(TCXMLfileJSONTest, WhisperXBecomesOneTurnWithSpeakerLines) {
    importeer("whisperx.json");
    EXPECT_FALSE(c.Fout);
    EXPECT_EQ(c.soortJSON, q("WhisperX"));
    EXPECT_EQ(c.typeJSON, 1);
    EXPECT_EQ(c.cxmlFilenaam, dir.filePath(q("whisperx.xml")));
    ASSERT_EQ(c.aantalTurns, 1);
    ASSERT_EQ(c.deSprekers.GetCount(), 2);
    // The speaker list keeps the quotes around each name, while the turn's speaker id below has
    // none.
    EXPECT_EQ(c.deSprekers.Get_Speaker(1).Get_Name(), q("\"SPEAKER_01\""));
    EXPECT_EQ(turn(0).Get_SpeakerId(), q("SPEAKER_00"));
    EXPECT_EQ(turn(0).Get_StartTime(), 31);
    EXPECT_EQ(turn(0).Get_EndTime(), 6000);
    // The recogniser's texts joined by a blank, their own leading blanks kept inside.
    EXPECT_EQ(turn(0).Get_Recognition().Get_Utterance(), q("Good morning.  Hello. Yes  1984"));
    // "1984" has no times or speaker of its own and stays on the line of the speaker before it.
    EXPECT_EQ(transcriptie(0), q("[SPEAKER_00] Good morning.\n[SPEAKER_01] Hello.\n[SPEAKER_00] Yes 1984"));
    EXPECT_EQ(woorden(turn(0)),
              (QStringList{q("Good 31-500 88 SPEAKER_00"), q("morning. 600-2500 12 SPEAKER_00"),
                           q("Hello. 3000-3500 90 SPEAKER_01"), q("Yes 3750-4250 50 SPEAKER_00"),
                           q("1984 0-0 0 ")}));
    EXPECT_EQ(turn(0).Get_Transcription().Get_Word().GetCount(), 5);

    // The saved file holds the words with their attributes in the order they were set.
    const QByteArray xml = tekst::readFile(c.cxmlFilenaam);
    // The exact substring fixes the order of the attributes, so any change in how a word is
    // written makes this fail.
    EXPECT_TRUE(
        xml.contains("<recognition id=\"0001\"><utterance>Good morning.  Hello. Yes  1984</utterance>"
                     "<word nr=\"1\" startMs=\"31\" endMs=\"500\" prob=\"88\" prefix=\"\" postfix=\"\" "
                     "non-verbal=\"\" speaker=\"SPEAKER_00\"><text>Good</text></word>"));
    EXPECT_TRUE(xml.contains("<audioFile filename=\"whisperx.wav\""));
    TCXMLfile terug;
    // Reading the file back shows that it parses; Get_Item(2) is the third word, counting from
    // zero.
    ASSERT_TRUE(terug.leesCXMLfile(c.cxmlFilenaam));
    EXPECT_EQ(terug.deDialoog.Get_Turn(0).Get_Transcription().Get_Word().Get_Item(2).Get_Text(), q("Hello."));
}

// At charLengte 0 this fixture gives three turns; turn 1 also holds SPEAKER_00's "Yes", yet it
// takes SPEAKER_01 from its first segment.
TEST_F(TCXMLfileJSONTest, EveryTurnTakesTheSpeakerOfItsFirstSegment) {
    importeer("whisperx.json", 0);
    ASSERT_EQ(c.aantalTurns, 3);
    EXPECT_EQ(turn(0).Get_SpeakerId(), q("SPEAKER_00"));
    EXPECT_EQ(turn(1).Get_SpeakerId(), q("SPEAKER_01"));
    EXPECT_EQ(turn(2).Get_SpeakerId(), q("SPEAKER_00"));
    EXPECT_EQ(turn(1).Get_StartTime(), 3000);
    EXPECT_EQ(turn(1).Get_EndTime(), 4250);
    EXPECT_EQ(transcriptie(1), q("[SPEAKER_01] Hello.\n[SPEAKER_00] Yes"));
    EXPECT_EQ(turn(2).Get_Transcription().Get_Word().Get_Item(0).Get_Nr(), 1); // numbered per turn
    // After the import the current turn is the last one.
    EXPECT_EQ(c.turnNum, 2);
    EXPECT_TRUE(c.deTurn == turn(2));
}

TEST_F(TCXMLfileJSONTest, FasterWhisperXXLCountsMillisecondsRoundedHalfToEven) {
    importeer("fasterwhisperxxl.json");
    EXPECT_EQ(c.soortJSON, q("Faster-Whisper-XXL"));
    EXPECT_EQ(c.typeJSON, 6);
    ASSERT_EQ(c.aantalTurns, 1);
    EXPECT_EQ(turn(0).Get_SpeakerId(), q("SPEAKER_00"));
    // 30.5 ms rounds to 30, the even neighbour; rounding half up would give 31.
    EXPECT_EQ(turn(0).Get_StartTime(), 30); // 30.5
    EXPECT_EQ(turn(0).Get_EndTime(), 3000);
    // The speaker label arrives as a word of its own, and words keep their leading blanks; the
    // transcription below joins them without the doubled blanks.
    EXPECT_EQ(woorden(turn(0)),
              (QStringList{q("[SPEAKER_00]: 30-32 0 "), q(" Hi 32-900 0 "), q(" there 900-1500 0 "),
                           q("Good 2000-2571 0 "), q("day 2571-3000 0 ")}));
    EXPECT_EQ(turn(0).Get_Recognition().Get_Utterance(), q("[SPEAKER_00] Hi there  Good day"));
    EXPECT_EQ(transcriptie(0), q("[SPEAKER_00]: Hi there Good day"));
}

TEST_F(TCXMLfileJSONTest, MacWhisperUsesItsDesignations) {
    importeer("macwhisper.json");
    EXPECT_EQ(c.soortJSON, q("MacWhisper"));
    EXPECT_EQ(c.typeJSON, 4);
    // "Anna" and "anna" count as one speaker, yet each keeps its own spelling on its words and
    // lines.
    EXPECT_EQ(c.deSprekers.GetCount(), 2); // Anna, anna and Bob: two designations ignoring case
    ASSERT_EQ(c.aantalTurns, 1);
    EXPECT_EQ(turn(0).Get_SpeakerId(), q("Anna"));
    EXPECT_EQ(turn(0).Get_StartTime(), 1500);
    EXPECT_EQ(turn(0).Get_EndTime(), 4005);
    EXPECT_EQ(woorden(turn(0)),
              (QStringList{q("aa 1500-2167 0 Anna"), q("b 2167-2500 0 Anna"), q("Yes 3000-4000 0 anna"),
                           q("a 4000-4002 0 Bob"), q("b 4002-4004 0 Bob")}));
    EXPECT_EQ(transcriptie(0), q("[Anna] aa b\n[anna] Yes\n[Bob] a b"));

    // A file of another kind after it gets "A" and "B", whatever the MacWhisper file held.
    importeer("surfwhisper.json");
    EXPECT_EQ(c.deSprekers.GetCount(), 0);
    EXPECT_EQ(turn(0).Get_SpeakerId(), q("A"));
}

TEST_F(TCXMLfileJSONTest, NumberedSpeakersAreRenamedInMemoryOnly) {
    const QByteArray voor =
        tekst::readFile(QStringLiteral(VELMORA_TEST_DIR "/document/json/macwhisper_numbered.json"));
    importeer("macwhisper_numbered.json");
    ASSERT_FALSE(c.Fout);
    EXPECT_EQ(c.deSprekers.GetCount(), 2);
    EXPECT_EQ(turn(0).Get_SpeakerId(), q("SPEAKER_00"));
    EXPECT_EQ(transcriptie(0), q("[SPEAKER_00] Hallo daar\n[SPEAKER_01] Dag"));
    // The source JSON stays byte for byte as it was; only the document in memory holds the new
    // names.
    EXPECT_EQ(tekst::readFile(dir.filePath(q("macwhisper_numbered.json"))), voor);
}

TEST_F(TCXMLfileJSONTest, KindsWithoutSpeakersAlternateAAndB) {
    importeer("surfwhisper.json");
    EXPECT_EQ(c.soortJSON, q("SURF Whisper"));
    // The words keep their leading blanks and probabilities, while the transcription is trimmed.
    EXPECT_EQ(woorden(turn(0)), (QStringList{q(" Dag 500-750 12 "), q(" allemaal 750-1250 88 ")}));
    EXPECT_EQ(transcriptie(0), q("Dag allemaal"));

    importeer("whisper.json", 0);
    EXPECT_EQ(c.soortJSON, q("Whisper"));
    EXPECT_EQ(c.typeJSON, 2);
    ASSERT_EQ(c.aantalTurns, 2);
    EXPECT_EQ(turn(0).Get_SpeakerId(), q("A"));
    EXPECT_EQ(turn(1).Get_SpeakerId(), q("B"));
    // Laid out from the text in seconds and read back as milliseconds; given words stay single.
    EXPECT_EQ(woorden(turn(0)), (QStringList{q("aa 1000-1667 0 "), q("b 1667-2000 0 ")}));
    EXPECT_EQ(woorden(turn(1)), (QStringList{q(" Hello 2000-2500 0 ")}));
}

TEST_F(TCXMLfileJSONTest, TranscriptionTextStartsALineAtEachChangeOfSpeaker) {
    // WhisperX-shaped text; word "c" has no speaker, so it stays on the SPEAKER_00 line, and a new
    // line starts only at "d".
    c.maakCXMLfileFromJSON(schrijf("talk.json", R"({"word_segments": [], "segments": [
        {"start": 1, "end": 2, "text": "a b c d", "words": [
            {"word": "a", "speaker": "SPEAKER_00"}, {"word": "b", "speaker": "SPEAKER_00"},
            {"word": "c"}, {"word": "d", "speaker": "SPEAKER_01"}]},
        {"start": 2, "end": 3, "text": " only text"}]})"));
    ASSERT_FALSE(c.Fout);
    EXPECT_EQ(transcriptie(0), q("[SPEAKER_00] a b c\n[SPEAKER_01] d"));

    // The same file imported again at 0, so the second segment becomes a turn of its own.
    c.charLengte = 0;
    c.maakCXMLfileFromJSON(dir.filePath(q("talk.json")));
    ASSERT_EQ(c.aantalTurns, 2);
    // The segment's " only text" is trimmed in the recognition utterance.
    EXPECT_EQ(turn(1).Get_Recognition().Get_Utterance(), q("only text"));
    EXPECT_EQ(transcriptie(1), QString()); // a segment without words
}

TEST_F(TCXMLfileJSONTest, TheDocumentIsSavedBesideTheJson) {
    const std::pair<const char*, const char*> cases[] = {
        {"talk.json", "talk.xml"}, {"my.talk.json", "my.talk.xml"}, {"talk", "talk.xml"}};
    for (const auto& [naam, xml] : cases) {
        importeer("surfwhisper.json", 250, naam);
        EXPECT_EQ(c.cxmlFilenaam, dir.filePath(q(xml)));
        EXPECT_TRUE(QFile::exists(dir.filePath(q(xml)))) << xml;
    }
}

TEST_F(TCXMLfileJSONTest, FailuresLeaveTheOpenDocumentAndWriteNothing) {
    importeer("surfwhisper.json");
    const IXMLConversation open = c.deConversatie;
    const QString naam = c.cxmlFilenaam;
    // An unknown kind gives type -1; a WhisperX file without segments is recognised (type 1) but
    // still sets Fout.
    const std::tuple<const char*, const char*, int> cases[] = {{"unknown.json", "Unknown", -1},
                                                               {"whisperx_empty.json", "WhisperX", 1}};
    for (const auto& [fixture, soort, type] : cases) {
        importeer(fixture);
        EXPECT_TRUE(c.Fout) << fixture;
        EXPECT_EQ(c.soortJSON, q(soort));
        EXPECT_EQ(c.typeJSON, type);
        // tekst::changeFileExt gives the path the import would have written.
        EXPECT_FALSE(QFile::exists(tekst::changeFileExt(dir.filePath(q(fixture)), q(".xml"))));
        EXPECT_TRUE(c.deConversatie == open);
        EXPECT_EQ(c.cxmlFilenaam, naam);
    }

    // Conversion errors, before and after the new document is begun, reach the caller.
    const QString geenTijd =
        schrijf("notime.json", R"({"lines": [{"startTime": 1.5, "endTime": "00:00:02,000",
                                                        "text": "x"}]})");
    EXPECT_THROW(c.maakCXMLfileFromJSON(geenTijd), std::invalid_argument);
    const QString teLaat =
        schrijf("late.json", R"({"word_segments": [], "segments": [{"start": 3000000, "text": "x"}]})");
    EXPECT_THROW(c.maakCXMLfileFromJSON(teLaat), std::out_of_range);
    EXPECT_FALSE(QFile::exists(dir.filePath(q("late.xml"))));
    EXPECT_TRUE(c.deConversatie == open);
    EXPECT_EQ(c.cxmlFilenaam, naam);
    // Still the single turn of the surfwhisper import, so a throw changes no count either.
    EXPECT_EQ(c.aantalTurns, 1);

    // Fout is not sticky; each import sets it afresh.
    importeer("whisperx.json"); // the next import reports its own outcome
    EXPECT_FALSE(c.Fout);
    EXPECT_FALSE(c.deConversatie == open);
}

// A file that is not JSON is refused naming the file and the line and column where it stops being JSON,
// counted in the file as it is (renaming its "Speaker 1" labels adds a character before the fault).
// Nothing is written and the open document stays.
TEST_F(TCXMLfileJSONTest, TextThatIsNotJSONIsRefusedSayingWhere) {
    importeer("surfwhisper.json");
    const IXMLConversation open = c.deConversatie;
    const std::pair<const char*, const char*> cases[] = {
        {"invalid.json", "line 2, column 1: syntax error while parsing value - unexpected end of input; "
                         "expected '[', '{', or a literal"},
        {"cut.json", "line 2, column 50: syntax error while parsing value - invalid literal; last read: "
                     "'\"text\": tru}'"}};
    // The label "Speaker 1" comes before the fault, so a column counted after renaming would be
    // off by one.
    schrijf("cut.json", "{\"lines\": [\n  {\"speakerDesignation\": \"Speaker 1\", \"text\": tru}]}\n");
    // No remove is needed here: the temporary folder is new, so the destination cannot exist.
    QFile::copy(QStringLiteral(VELMORA_TEST_DIR "/document/json/invalid.json"),
                dir.filePath(q("invalid.json")));
    for (const auto& [naam, waar] : cases) {
        const QString pad = dir.filePath(q(naam));
        try {
            c.maakCXMLfileFromJSON(pad);
            ADD_FAILURE() << naam;
        } catch (const std::runtime_error& e) {
            // The message quotes the full path and then gives the parser's own position and text.
            EXPECT_EQ(e.what(), '"' + pad.toStdString() + "\" is not JSON at " + waar);
        }
        EXPECT_TRUE(c.Fout);
        // The text is refused before any kind is detected, so the kind reads Unknown and -1.
        EXPECT_EQ(c.soortJSON, q("Unknown"));
        EXPECT_EQ(c.typeJSON, -1);
        EXPECT_FALSE(QFile::exists(tekst::changeFileExt(pad, q(".xml"))));
        EXPECT_TRUE(c.deConversatie == open);
    }
}

// A JSON file that is not UTF-8 is refused naming the file and the line; nothing is written and the
// open document stays.
TEST_F(TCXMLfileJSONTest, TextThatIsNotUtf8IsRefused) {
    importeer("surfwhisper.json");
    const IXMLConversation open = c.deConversatie;
    const QString pad = schrijf("latin1.json", "{\"word_segments\": [], \"segments\": [\n"
                                               "  {\"start\": 0, \"end\": 1,\n   \"text\": \"caf\xE9\"}]}\n");
    try {
        c.maakCXMLfileFromJSON(pad);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), '"' + pad.toStdString() +
                                "\" is not UTF-8 text (line 3); save it as UTF-8 and import it again");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(q("latin1.xml"))));
    EXPECT_TRUE(c.deConversatie == open);
}

namespace {

// Returns the first member whose key tekst::sameText matches the name and whose value is an array;
// returns null for a non-object or when there is no match.
const nlohmann::json* lijstIn(const nlohmann::json& boom, const char* naam) {
    if (!boom.is_object()) return nullptr;
    for (auto it = boom.begin(); it != boom.end(); ++it)
        if (tekst::sameText(std::string_view(it.key()), std::string_view(naam)) && it->is_array())
            return &*it;
    return nullptr;
}

// A listed word's text: its "word" string, or for kind 6 (whisper-timestamped writes that kind) its "text"
// string where it has none.
std::string woordTekst(const nlohmann::json& x, int soort) {
    // Only kind 6 goes on to "text"; every other kind stops after "word". A missing or non-string
    // value gives an empty text.
    for (const char* sleutel : {"word", "text"}) {
        const auto w = x.find(sleutel);
        if (w != x.end() && w->is_string()) return w->get<std::string>();
        if (soort != 6) break;
    }
    return {};
}

// Parallel lists: index k of teksten and index k of starts describe the same word.
struct Verwacht {
    QStringList teksten;
    std::vector<double> starts; // seconds, NaN where the JSON gives none
};

// The words the source promises: those it lists, or the pieces of a text that has none.
Verwacht verwachteWoorden(const nlohmann::json& segmenten, int soort) {
    Verwacht v;
    // Kinds 4 and 5 never read listed words. Kinds 2, 4, 5 and 6 split the segment text into words
    // when no word is listed, while kind 1 adds nothing for such a segment.
    const bool leestWoorden = soort != 4 && soort != 5;
    const bool legtUit = soort == 2 || soort == 4 || soort == 5 || soort == 6;
    for (const auto& s : segmenten) {
        if (!s.is_object()) continue;
        const auto w = s.find("words");
        int gegeven = 0;
        if (leestWoorden && w != s.end() && w->is_array())
            for (const auto& x : *w) {
                if (!x.is_object()) continue;
                // Counts only object entries; other entries neither add a word nor stop the text
                // from being laid out.
                ++gegeven;
                v.teksten << q(woordTekst(x, soort).c_str());
                // NaN marks a word whose time the check later skips.
                v.starts.push_back(x.contains("start") && x["start"].is_number() ? x["start"].get<double>()
                                                                                 : NAN);
            }
        const QString t = tekst::trim(q(s.value("text", "").c_str()));
        if (gegeven == 0 && legtUit && !t.isEmpty())
            for (const QString& stuk : t.split(u' ')) {
                v.teksten << stuk;
                v.starts.push_back(NAN);
            }
    }
    return v;
}

// Imports a copy of one JSON and holds the document against its source: not recognised, no segments,
// or turns whose words and times are those of the source.
void controleer(const QString& pad, const QString& werkMap) {
    // Each failure message names the JSON file being checked.
    SCOPED_TRACE(pad.toStdString());
    // Every file is copied under one name, so its document is always import.xml and is removed
    // before the next file.
    const QString kopie = QDir(werkMap).filePath(QStringLiteral("import.json"));
    QFile::remove(kopie);
    ASSERT_TRUE(QFile::copy(pad, kopie));
    TCXMLfile c;
    const QString xml = tekst::changeFileExt(kopie, QStringLiteral(".xml"));
    try {
        c.maakCXMLfileFromJSON(kopie);
    } catch (const std::exception& e) { // only a text that is not JSON is refused so
        EXPECT_FALSE(nlohmann::json::accept(tekst::readFile(kopie).toStdString())) << e.what();
        EXPECT_NE(std::string_view(e.what()).find("\" is not JSON at line "), std::string_view::npos)
            << e.what();
        EXPECT_FALSE(QFile::exists(xml));
        return;
    }
    // A refusal without an exception must not leave an XML file; the remove just clears the way
    // for the next file.
    if (c.Fout) {
        EXPECT_FALSE(QFile::exists(xml));
        QFile::remove(xml);
        return;
    }
    // Exceptions are turned off; the import has already accepted this text as JSON.
    const auto boom = nlohmann::json::parse(tekst::readFile(kopie).toStdString(), nullptr, false);
    // MacWhisper (kind 4) keeps its segments under "lines"; every other kind uses "segments".
    const nlohmann::json* segmenten = lijstIn(boom, c.typeJSON == 4 ? "lines" : "segments");
    ASSERT_TRUE(segmenten);
    ASSERT_GE(c.aantalTurns, 1);
    // There are no more turns than segments, so a segment is never split over two turns.
    ASSERT_LE(c.aantalTurns, int(segmenten->size()));
    const Verwacht v = verwachteWoorden(*segmenten, c.typeJSON);
    QStringList teksten;
    std::vector<std::int64_t> starts;
    // Recognition words of all turns, in order, are matched one by one against the words the
    // source gives.
    for (int i = 0; i < c.aantalTurns; ++i) {
        const IXMLWordList w = c.deDialoog.Get_Turn(i).Get_Recognition().Get_Word();
        for (int j = 0; j < w.GetCount(); ++j) {
            teksten << tekst::trim(w.Get_Item(j).Get_Text());
            starts.push_back(w.Get_Item(j).Get_StartMs());
        }
    }
    ASSERT_EQ(teksten.size(), v.teksten.size());
    for (qsizetype k = 0; k < teksten.size(); ++k) {
        EXPECT_EQ(teksten[k], tekst::trim(v.teksten[k])) << "word " << k;
        if (!std::isnan(v.starts[k])) {
            // The 1 ms allowance covers rounding, for example 30.5 ms stored as 30.
            EXPECT_NEAR(double(starts[size_t(k)]), v.starts[k] * 1000, 1.0) << "word " << k;
        }
    }
    const nlohmann::json& eerste = segmenten->front();
    if (eerste.is_object() && eerste.contains("start") && eerste["start"].is_number()) {
        // The first turn starts at the first segment's start, read as milliseconds.
        EXPECT_NEAR(c.deDialoog.Get_Turn(0).Get_StartTime(), eerste["start"].get<double>() * 1000, 1.0);
    }
    TCXMLfile terug;
    ASSERT_TRUE(terug.leesCXMLfile(xml));
    EXPECT_EQ(terug.aantalTurns, c.aantalTurns);
    QFile::remove(xml);
}

// Counts every JSON file found in the folder and its subfolders; all of them share one temporary
// work folder.
int controleerMap(const QString& map) {
    QTemporaryDir werk;
    int n = 0;
    QDirIterator it(map, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        controleer(it.next(), werk.path());
        ++n;
    }
    return n;
}

} // namespace

TEST(TCXMLfileJSONFiles, FixturesImportAsTheirSourceSays) {
    // Adding or removing a fixture file means changing this count.
    EXPECT_EQ(controleerMap(QStringLiteral(VELMORA_TEST_DIR "/document/json")), 9);
}

TEST(TCXMLfileJSONFiles, CorpusFilesImportOrAreRefusedCleanly) {
    const QString corpus = QStringLiteral(VELMORA_CORPUS_DIR);
    // The corpus is optional; without it the test is skipped instead of failing.
    if (!QDir(corpus).exists()) GTEST_SKIP() << "no corpus at " << corpus.toStdString();
    const int n = controleerMap(corpus);
    if (n == 0) GTEST_SKIP() << "the corpus holds no JSON file";
}

namespace {

// A corpus file and the first 16 hexadecimal digits of two SHA-256 sums: of the file, and of the
// document its import writes (at 250 characters per turn, under the file's own name, its folder left out).
struct VasteImport {
    // Relative to VELMORA_CORPUS_DIR.
    const char* pad;
    const char* bron;
    const char* xml;
};

// gtest calls this to print the parameter, so a failure shows the corpus path instead of raw
// struct bytes.
void PrintTo(const VasteImport& v, std::ostream* os) {
    *os << v.pad;
}

// 16 hexadecimal digits are the first 8 bytes of the digest.
QByteArray somVan(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

class CorpusImportAsBefore : public testing::TestWithParam<VasteImport> {};

} // namespace

// Reading whisper-timestamped words (under "text") leaves every other import as it was: the same bytes,
// byte for byte, as before that reading was added. Where the import changes on purpose, check the new
// documents and write their sums here. A corpus file that is absent or has changed is skipped.
TEST_P(CorpusImportAsBefore, WritesTheSameDocument) {
    const VasteImport& v = GetParam();
    const QString pad = QStringLiteral(VELMORA_CORPUS_DIR "/") + q(v.pad);
    if (!QFile::exists(pad)) GTEST_SKIP() << "no corpus file " << pad.toStdString();
    // Skipping a changed source means a different document sum can only come from a change in the
    // import.
    if (somVan(tekst::readFile(pad)) != v.bron) GTEST_SKIP() << "the corpus file has changed";
    QTemporaryDir werk;
    TCXMLfile c;
    const QString kopie = importeerKopie(c, pad, werk.path());
    // An empty path means the copy or the import did not go through.
    ASSERT_FALSE(kopie.isEmpty());
    ASSERT_FALSE(c.Fout);
    QByteArray xml = tekst::readFile(tekst::changeFileExt(kopie, QStringLiteral(".xml")));
    // replace edits xml in place, removing the temporary folder's path, which differs on each run.
    EXPECT_EQ(somVan(xml.replace(werk.path().toUtf8(), "")), v.xml); // the folder named in "uri" left out
}

INSTANTIATE_TEST_SUITE_P(
    TCXMLfileJSONFiles, CorpusImportAsBefore,
    testing::Values(
        VasteImport{"faster-whisper/wct2_ref-medium-translate_gossos.json", "e19453c2b2948e07",
                    "62e138aec784bf6a"},
        VasteImport{"faster-whisper/wct2_ref-small-transcribe-line-max-words_gossos.json", "34a8bb93018e17de",
                    "7f5ba4b64c2116e9"},
        VasteImport{"faster-whisper/wct2_ref-small-transcribe-vad_gossos.json", "bbe1039bf30529a1",
                    "0ff5489169aa9fdd"},
        VasteImport{"faster-whisper/wct2_ref-small-transcribe_gossos.json", "079fbff44e56265d",
                    "eeaac01e7c9900e9"},
        VasteImport{"openai-whisper/chrissolanilla_jfk.json", "548cc918c507cf1d", "629ff38163bfcee0"},
        VasteImport{"openai-whisper/domenicovillari3_jfk.json", "c37ce91e3f53130e", "f85920aeb8ae26f2"},
        VasteImport{"openai-whisper/openaiwhisper_commit1caba7_jfk.json", "06503180935a1cc6",
                    "3d8d10a3bb7f69df"},
        VasteImport{"openai-whisper/skellytung_audio.json", "2af9309b26980748", "150762a51d31ebe7"},
        VasteImport{"whisperx/fastapi_aligned_transcript.json", "296e64afc3effeb9", "37a8f3360f14b485"},
        VasteImport{"whisperx/pr1121_reference_whisperx_transcription.json", "098159b70f8b6d59",
                    "1f879e590078de48"},
        VasteImport{"whisperx/pr1121_whisperx_smart_example.json", "0825ed02f5b99567", "c83c999517015b61"},
        VasteImport{"whisperx/pr1191_English_example.json", "34b9f3f47cd80487", "a3636a4e9b9a1a60"},
        VasteImport{"whisperx/pr1191_English_example_2.json", "51ed654d4d4f0561", "9b061adb9731edd9"},
        VasteImport{"whisperx/pr1191_French_example_2.json", "7e6711b6d27a9feb", "e1d9836e2711ba28"}),
    [](const testing::TestParamInfo<VasteImport>& info) {
        // gtest names allow only letters, digits and underscores, so every other character becomes
        // '_'; completeBaseName drops only the last suffix.
        std::string naam = QFileInfo(q(info.param.pad)).completeBaseName().toStdString();
        std::replace_if(
            naam.begin(), naam.end(), [](char c) { return !std::isalnum(uchar(c)); }, '_');
        return naam;
    });
