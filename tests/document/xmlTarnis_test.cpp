/*
 * Tests the binding that wraps the elements of one parsed conversation document in handles such as
 * IXMLConversation, IXMLTurn and IXMLWord. The handles read and write attributes and child
 * elements in place. Getting a child element creates it when missing, and getting a text attribute
 * adds it empty, while numeric getters throw on an absent attribute and parse text strictly and
 * independently of the locale. Saving writes a byte order mark and an XML declaration. Loading
 * trims element text and drops white space between elements, while comments, unknown elements and
 * attributes and processing instructions are kept.
 */
#include "xmlTarnis.h"

#include "defTekst.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

// mid(3) skips the three bytes of the UTF-8 byte order mark that saved output starts with, as the
// first test shows.
std::string savedBody(const IXMLConversation& root) {
    return xmlBytes(*root.doc(), false).mid(3).toStdString();
}

// Parses the text and wraps its root element, which must be named conversation.
IXMLConversation parse(const char* xml) {
    return XMLNode::documentElement<IXMLConversation>(parseXMLDocument(QByteArray(xml), QStringLiteral("t")),
                                                      "conversation");
}

// recognition with utterance then words w0, w1, w2
IXMLRecognition threeWords(IXMLConversation& root) {
    // root is filled in so the caller can save the whole document after working through the
    // returned handle.
    root = parse(
        "<conversation><dialogue><turn><recognition><utterance>u</utterance>"
        "<word nr=\"0\"/><word nr=\"1\"/><word nr=\"2\"/></recognition></turn></dialogue></conversation>");
    return root.Get_Dialogue().Get_Turn(0).Get_Recognition();
}

} // namespace

// A new document saved at once holds the byte order mark, the declaration and an empty
// conversation element, with nothing in between.
TEST(xmlTarnis, NewDocumentSavedAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.xml"));
    Newconversation().SaveToFile(path);
    EXPECT_EQ(tekst::readFile(path), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?><conversation/>"));
}

// Getting a child element creates it once; a second get returns the same node. A string getter on
// a missing attribute adds it empty, as the saved speakerId="" shows, while the numeric start time
// getter throws instead.
TEST(xmlTarnis, ReachingCreatesOnceAndInOrder) {
    IXMLConversation root = Newconversation();
    const IXMLSpeakers s = root.Get_Speakers();
    EXPECT_TRUE(s == root.Get_Speakers());
    EXPECT_EQ(s.GetCount(), 0);
    const IXMLTurn t = root.Get_Dialogue().Add();
    EXPECT_EQ(t.Get_SpeakerId(), QString());
    EXPECT_THROW(t.Get_StartTime(), std::runtime_error);
    t.Set_StartTime(1500);
    EXPECT_EQ(t.Get_StartTime(), 1500);
    const IXMLRecognition r = t.Get_Recognition();
    // Getting the word list adds no element, but getting the utterance adds an empty one, as the
    // saved body shows.
    EXPECT_EQ(r.Get_Word().GetCount(), 0);
    EXPECT_EQ(r.Get_Utterance(), QString());
    EXPECT_EQ(savedBody(root),
              "<?xml version=\"1.0\"?><conversation><speakers/><dialogue><turn speakerId=\"\" "
              "startTime=\"1500\"><recognition><utterance/></recognition></turn></dialogue>"
              "</conversation>");
}

// Under a German locale the decimal separator is a comma; numbers must still be written and read
// with a point.
TEST(xmlTarnis, NumbersAndSingles) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    IXMLConversation root = Newconversation();
    const IXMLTurn t = root.Get_Dialogue().Add();
    t.Set_SequenceNr(-1);
    EXPECT_EQ(t.attributeText("sequenceNr"), QStringLiteral("-1"));
    const IXMLWord w = t.Get_Recognition().Get_Word().Add();
    w.Set_StartMs(5'000'000'000LL);
    EXPECT_EQ(w.Get_StartMs(), 5'000'000'000LL);
    const IXMLAudioFile a = root.Get_AudioFile();
    a.Set_Duration(0);
    EXPECT_EQ(a.attributeText("duration"), QStringLiteral("0"));
    a.Set_Duration(0.1f);
    // 0.1f is written as its exact value taken to 15 significant digits and reads back as the same
    // float.
    EXPECT_EQ(a.attributeText("duration"), QStringLiteral("0.100000001490116"));
    EXPECT_FLOAT_EQ(a.Get_Duration(), 0.1f);
    // A blank or empty duration reads as 0.
    for (const char* blank : {" ", ""}) {
        a.setAttributeText("duration", QString::fromLatin1(blank));
        EXPECT_EQ(a.Get_Duration(), 0.0f);
    }
    a.setAttributeText("duration", QStringLiteral("12.5"));
    EXPECT_EQ(a.Get_Duration(), 12.5f);
    a.setAttributeText("duration", QStringLiteral("12,5"));
    // A comma is never read as a decimal point, even under this locale.
    EXPECT_THROW(a.Get_Duration(), std::invalid_argument);
    // EndMs was never set on this word, so there is no attribute to read.
    EXPECT_THROW(w.Get_EndMs(), std::runtime_error);
    // Restores the C locale so later tests do not run under the German one.
    std::setlocale(LC_ALL, "C");
}

// Insert positions count words only, so index 0 goes after the utterance and before the first
// word. An index equal to the count, or -1, appends after the last word.
TEST(xmlTarnis, InsertPositionsAroundTheUtterance) {
    const std::pair<int, const char*> cases[] = {
        {1, "<utterance>u</utterance><word nr=\"0\"/><word nr=\"x\"/><word nr=\"1\"/><word nr=\"2\"/>"},
        {3, "<utterance>u</utterance><word nr=\"0\"/><word nr=\"1\"/><word nr=\"2\"/><word nr=\"x\"/>"},
        {-1, "<utterance>u</utterance><word nr=\"0\"/><word nr=\"1\"/><word nr=\"2\"/><word nr=\"x\"/>"},
        {0, "<utterance>u</utterance><word nr=\"x\"/><word nr=\"0\"/><word nr=\"1\"/><word nr=\"2\"/>"},
    };
    for (auto [index, want] : cases) {
        IXMLConversation root;
        const IXMLWordList words = threeWords(root).Get_Word();
        const IXMLWord w = words.Insert(index);
        w.setAttributeText("nr", QStringLiteral("x"));
        // -1 appends, so the new word is found at index 3, after the three words.
        EXPECT_TRUE(w == words.Get_Item(index == -1 ? 3 : index));
        const std::string all = savedBody(root);
        EXPECT_NE(all.find(want), std::string::npos) << index << ": " << all;
    }
    IXMLConversation root;
    // 4 is past the count of 3 and throws.
    EXPECT_THROW(threeWords(root).Get_Word().Insert(4), std::runtime_error);
    const IXMLWordList words = threeWords(root).Get_Word();
    // Clear removes only the words; the utterance stays in the recognition.
    words.Clear();
    EXPECT_EQ(words.GetCount(), 0);
    EXPECT_NE(savedBody(root).find("<recognition><utterance>u</utterance></recognition>"), std::string::npos);
}

// CDATA text reads back with its spaces, and setting the utterance again writes the new text as
// CDATA. An utterance holding a child element can be neither read nor set as text, and a turn
// index past the end throws.
TEST(xmlTarnis, TextChildren) {
    IXMLConversation root =
        parse("<conversation><dialogue><turn><recognition><utterance><![CDATA[ c ]]></utterance>"
              "</recognition><transcription><utterance>a<b/></utterance></transcription>"
              "</turn></dialogue></conversation>");
    const IXMLTurn t = root.Get_Dialogue().Get_Turn(0);
    EXPECT_EQ(t.Get_Recognition().Get_Utterance(), QStringLiteral(" c "));
    t.Get_Recognition().Set_Utterance(QStringLiteral("d"));
    EXPECT_NE(savedBody(root).find("<![CDATA[d]]>"), std::string::npos);
    EXPECT_THROW(t.Get_Transcription().Get_Utterance(), std::runtime_error);
    EXPECT_THROW(t.Get_Transcription().Set_Utterance(QString()), std::runtime_error);
    EXPECT_THROW(root.Get_Dialogue().Get_Turn(1), std::runtime_error);
}

// In memory the text keeps its white space. After a save and load it is trimmed at both ends, and
// a word text of one blank comes back empty.
TEST(xmlTarnis, WhiteSpaceSurvivesUntilSavedAndLoaded) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ws.xml"));
    IXMLConversation root = Newconversation();
    const IXMLTranscription tr = root.Get_Dialogue().Add().Get_Transcription();
    tr.Set_Utterance(QStringLiteral("\nline one\nline two "));
    EXPECT_EQ(tr.Get_Utterance(), QStringLiteral("\nline one\nline two "));
    const IXMLWord w = tr.Get_Word().Add();
    w.Set_Text(QStringLiteral(" "));
    root.SaveToFile(path);
    const IXMLTranscription back = Loadconversation(path).Get_Dialogue().Get_Turn(0).Get_Transcription();
    EXPECT_EQ(back.Get_Utterance(), QStringLiteral("line one\nline two"));
    EXPECT_EQ(back.Get_Word().Get_Item(0).Get_Text(), QString());
}

// Indentation between elements is dropped on parse and element text is trimmed, so both documents
// save the same body.
TEST(xmlTarnis, IndentedFileLoadsLikeUnindented) {
    const char* flat =
        "<conversation><dialogue><turn id=\"1\"><recognition><utterance>a b</utterance><word nr=\"1\">"
        "<text>a</text></word></recognition></turn></dialogue></conversation>";
    const char* indented =
        "<conversation>\n  <dialogue>\n    <turn id=\"1\">\n      <recognition>\n"
        "        <utterance>\n          a b\n        </utterance>\n        <word nr=\"1\">\n"
        "          <text>a</text>\n        </word>\n      </recognition>\n    </turn>\n"
        "  </dialogue>\n</conversation>\n";
    const IXMLConversation a = parse(flat), b = parse(indented);
    EXPECT_EQ(savedBody(a), savedBody(b));
    EXPECT_EQ(b.Get_Dialogue().Get_Turn(0).Get_Recognition().Get_Word().GetCount(), 1);
}

// The comment before the root, the extra attributes and the unknown element survive, though mine's
// text is trimmed. Reading prefix adds prefix="" to the word without one and leaves "p" on the
// other.
TEST(xmlTarnis, UnknownContentSurvivesAndReadingAddsPrefix) {
    IXMLConversation root =
        parse("<!-- c --><conversation extra=\"1\"><mine> x </mine><dialogue><turn other=\"y\">"
              "<recognition><word nr=\"1\"/><word nr=\"2\" prefix=\"p\"/></recognition></turn>"
              "</dialogue></conversation>");
    const IXMLWordList words = root.Get_Dialogue().Get_Turn(0).Get_Recognition().Get_Word();
    for (int i = 0; i < words.GetCount(); ++i)
        words.Get_Item(i).Get_Prefix();
    EXPECT_EQ(savedBody(root),
              "<?xml version=\"1.0\"?><!-- c --><conversation extra=\"1\"><mine>x</mine>"
              "<dialogue><turn other=\"y\"><recognition><word nr=\"1\" prefix=\"\"/>"
              "<word nr=\"2\" prefix=\"p\"/></recognition></turn></dialogue></conversation>");
}

// Set_Utterance changes only the first utterance. The empty alt already counts as an item, so two
// additions make 3, yet reading that alt throws. Insert(1) puts "a" between it and "b".
TEST(xmlTarnis, AlternativesAndTwoUtterances) {
    IXMLConversation root = parse("<conversation><dialogue><turn><transcription><utterance>first</utterance>"
                                  "<utterance>second</utterance><word><alt/></word></transcription></turn>"
                                  "</dialogue></conversation>");
    const IXMLTranscription tr = root.Get_Dialogue().Get_Turn(0).Get_Transcription();
    tr.Set_Utterance(QStringLiteral("changed"));
    EXPECT_NE(savedBody(root).find("<utterance>changed</utterance><utterance>second</utterance>"),
              std::string::npos);
    const IXMLString_List alts = tr.Get_Word().Get_Item(0).Get_Alt();
    EXPECT_THROW(alts.Get_Item(0), std::runtime_error);
    alts.Add(QStringLiteral("b"));
    alts.Insert(1, QStringLiteral("a"));
    EXPECT_EQ(alts.GetCount(), 3);
    EXPECT_EQ(alts.Get_Item(1), QStringLiteral("a"));
    EXPECT_EQ(alts.Get_Item(2), QStringLiteral("b"));
}

// Loading throws for a root other than conversation, for a conversation in a namespace, and for a
// missing file.
TEST(xmlTarnis, LoadconversationRejectsOtherDocuments) {
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("s.xml"));
    const QString ns = dir.filePath(QStringLiteral("ns.xml"));
    tekst::writeFile(settings, QByteArray("<?xml version=\"1.0\"?><waarden/>"));
    tekst::writeFile(ns, QByteArray("<conversation xmlns=\"urn:x\"/>"));
    EXPECT_THROW(Loadconversation(settings), std::runtime_error);
    EXPECT_THROW(Loadconversation(ns), std::runtime_error);
    EXPECT_THROW(Loadconversation(dir.filePath(QStringLiteral("none.xml"))), std::runtime_error);
}

// A processing instruction named like an element is neither counted nor read. Setting the
// utterance replaces only the real element and leaves the instruction before it in place.
TEST(xmlTarnis, ChildLookupsSeeElementsOnlyNotProcessingInstructions) {
    IXMLConversation root =
        parse("<conversation><dialogue><?turn y?><turn id=\"1\"><transcription><?utterance old?>"
              "<utterance>new</utterance></transcription></turn></dialogue></conversation>");
    const IXMLDialogue dialogue = root.Get_Dialogue();
    ASSERT_EQ(dialogue.GetCount(), 1);
    const IXMLTranscription tr = dialogue.Get_Turn(0).Get_Transcription();
    EXPECT_EQ(tr.Get_Utterance(), QStringLiteral("new"));
    tr.Set_Utterance(QStringLiteral("corrected"));
    EXPECT_NE(savedBody(root).find("<?turn y?><turn id=\"1\"><transcription><?utterance old?>"
                                   "<utterance>corrected</utterance>"),
              std::string::npos);
}

// A default-constructed handle wraps no element, so each setter throws.
TEST(xmlTarnis, SettersOnAnEmptyHandleThrow) {
    EXPECT_THROW(IXMLTurn().Set_SpeakerId(QStringLiteral("A")), std::runtime_error);
    EXPECT_THROW(IXMLTurn().Set_StartTime(1), std::runtime_error);
    EXPECT_THROW(IXMLWord().Set_StartMs(1), std::runtime_error);
    EXPECT_THROW(IXMLAudioFile().Set_Duration(1), std::runtime_error);
    EXPECT_THROW(IXMLSpeaker().Set_Name(QStringLiteral("B")), std::runtime_error);
}

TEST(xmlTarnis, SingleTextsRoundOnceToTheNearestFloat) {
    const IXMLAudioFile a = Newconversation().Get_AudioFile();
    const auto read = [&](const char* text) {
        a.setAttributeText("duration", QString::fromLatin1(text));
        return a.Get_Duration();
    };
    // Just above the midpoint between 1 and the next float; through long double it lands on the
    // midpoint and rounds to even, down to 1.
    EXPECT_EQ(read("1.0000000596046447753914720329472543003390683225006796419620513916015625"),
              std::nextafter(1.0f, 2.0f));
    // An exact decimal such as 0.1 reads as the float nearest to it.
    EXPECT_EQ(read("0.1"), 0.1f);
    // A leading plus sign and an exponent are accepted.
    EXPECT_EQ(read("+2.5e1"), 25.0f);
    // The largest float, written with 8 digits, reads back exactly as the maximum.
    EXPECT_EQ(read("3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_EQ(read("1e-50"), 0.0f); // below the smallest float: the nearest float is 0
    // Underflow keeps the sign: -1e-50 gives negative zero.
    EXPECT_TRUE(std::signbit(read("-1e-50")));
    // Only the exact spelling NaN is accepted. Infinities, lower-case nan, values past the float
    // range, hexadecimal and an incomplete exponent all throw.
    EXPECT_TRUE(std::isnan(read("NaN")));
    for (const char* bad : {"inf", "-INF", "Infinity", "nan", "1e39", "-3.5e38", "0x1p3", "1e"})
        EXPECT_THROW(read(bad), std::invalid_argument) << bad;
    // Infinity cannot be written either, matching what reading refuses.
    EXPECT_THROW(a.Set_Duration(std::numeric_limits<float>::infinity()), std::invalid_argument);
}

// "]]>" would end a CDATA section, and XML line-end handling on load turns carriage returns into
// line feeds. Both texts still come back unchanged after a save and load.
TEST(xmlTarnis, TextsCdataCannotHoldLoadBackEqual) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cdata.xml"));
    IXMLConversation root = parse("<conversation><dialogue><turn><recognition><utterance><![CDATA[ c ]]>"
                                  "</utterance></recognition><transcription><utterance><![CDATA[x]]>"
                                  "</utterance></transcription></turn></dialogue></conversation>");
    const IXMLTurn t = root.Get_Dialogue().Get_Turn(0);
    t.Get_Recognition().Set_Utterance(QStringLiteral("a]]>b"));
    t.Get_Transcription().Set_Utterance(QStringLiteral("line\rnext\r\nlast"));
    root.SaveToFile(path);
    const IXMLTurn back = Loadconversation(path).Get_Dialogue().Get_Turn(0);
    EXPECT_EQ(back.Get_Recognition().Get_Utterance(), QStringLiteral("a]]>b"));
    EXPECT_EQ(back.Get_Transcription().Get_Utterance(), QStringLiteral("line\rnext\r\nlast"));
}

// The message names the attribute and its element and quotes the start of the text, with the tab
// shown as a blank. It is cut short, so a 5001-character value still leaves the message under 200
// characters.
TEST(xmlTarnis, AnUnreadableNumberIsNamedAndQuotedShort) {
    const IXMLTurn t = Newconversation().Get_Dialogue().Add();
    t.setAttributeText("startTime", QStringLiteral("1\t") + QString(5000, u'9'));
    try {
        t.Get_StartTime();
        FAIL() << "read";
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("\"startTime\" of \"turn\""), std::string::npos) << what;
        EXPECT_NE(what.find("'1 999"), std::string::npos) << what;
        EXPECT_LT(what.size(), 200u) << what;
    }
}
