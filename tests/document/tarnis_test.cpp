/*
 * Tests the typed XML wrappers of a conversation document. Documents are parsed from bytes into a
 * typed root, built through Get_, Set_, Add and Insert calls, and compared as serialised bytes.
 * Integer attributes read leniently, getters create missing elements and attributes, and a built
 * document must survive serialising and reparsing byte for byte.
 */
#include "tarnis.h"

#include <gtest/gtest.h>

namespace {

// Parses the bytes under the name 't' and types the root element as a conversation.
IXMLConversationType parse(const QByteArray& xml) {
    return XMLNode::documentElement<IXMLConversationType>(parseXMLDocument(xml, QStringLiteral("t")),
                                                          "conversation");
}

// Serialises the whole owning document with the flag false and drops its first three bytes, so the
// result starts at the XML declaration as the expected strings do.
QByteArray body(const IXMLConversationType& root) {
    return xmlBytes(*root.doc(), false).mid(3);
}

} // namespace

TEST(tarnis, IntegerReadsLeniently) {
    const IXMLConversationType root = parse("<conversation/>");
    const IXMLTurnType turn = root.Get_Dialogue().Add();
    // Only decimal text that fits in 32 bits reads as its value, with surrounding blanks and a
    // sign allowed. Trailing text, a fraction or 99999999999 all read 0.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"", 0},    {"abc", 0},         {"12abc", 0},
        {"1.5", 0}, {"99999999999", 0}, {" 42 ", 42},
        {"-7", -7}, {"+3", 3},          {"2147483647", 2147483647},
    };
    // Each pass overwrites the same attribute, so only the last value, 2147483647, remains in the
    // serialised form.
    for (auto [text, want] : cases) {
        turn.setAttributeText("startTime", QString::fromUtf8(text));
        EXPECT_EQ(turn.Get_StartTime(), want) << text;
    }
    // Absent attributes read 0 too, and are added empty as every getter does.
    const IXMLWordType w = turn.Get_Recognition().Get_Word().Add();
    EXPECT_EQ(w.Get_StartMs(), 0);
    EXPECT_EQ(turn.Get_Transcription().Get_Id(), 0);
    EXPECT_EQ(root.Get_AudioFile().Get_Duration(), 0);
    // Elements appear in the order they were first touched: dialogue from the first Add, audioFile
    // last.
    EXPECT_EQ(body(root),
              QByteArray("<?xml version=\"1.0\"?><conversation><dialogue><turn startTime=\"2147483647\">"
                         "<recognition><word startMs=\"\"/></recognition><transcription id=\"\"/>"
                         "</turn></dialogue><audioFile duration=\"\"/></conversation>"));
}

TEST(tarnis, RoundTrip) {
    const IXMLConversationType root = parse("<conversation/>");
    const IXMLSpeakerType s = root.Get_Speakers().Add();
    s.Set_Id(QStringLiteral("SP_1"));
    s.Set_Sex(QStringLiteral("f"));
    s.Set_Name(QStringLiteral("\"SPEAKER_00\""));
    const IXMLAudioFileType a = root.Get_AudioFile();
    a.Set_Filename(QStringLiteral("talk & more.wav"));
    a.Set_SampleRate(16000);
    a.Set_Duration(3600);
    const IXMLDialogueType d = root.Get_Dialogue();
    d.Set_Language(QStringLiteral("nl"));
    // Insert(0) places a turn before one already added, so turn order follows the index and not
    // the order of creation.
    const IXMLTurnType second = d.Add();
    const IXMLTurnType first = d.Insert(0);
    first.Set_Id(1);
    second.Set_Id(2);
    first.Set_SpeakerId(QStringLiteral("SP_1"));
    first.Get_Transcription().Set_Utterance(QStringLiteral("hallo daar"));
    const IXMLWordTypeList words = first.Get_Transcription().Get_Word();
    for (const char* t : {"hallo", "daar"}) {
        const IXMLWordType w = words.Add();
        w.Set_Text(QString::fromUtf8(t));
        // GetCount is read after Add, so the words start at 1000 and 2000 ms.
        w.Set_StartMs(words.GetCount() * 1000);
        w.Set_Non_verbal(QStringLiteral("no"));
    }

    // Serialising the reparsed text must give the same bytes, so the ampersand and the quotes in
    // attribute values must be escaped and read back.
    const IXMLConversationType back = parse(body(root));
    EXPECT_EQ(body(back), body(root));
    EXPECT_EQ(back.Get_Speakers().Get_Speaker(0).Get_Name(), QStringLiteral("\"SPEAKER_00\""));
    EXPECT_EQ(back.Get_AudioFile().Get_Filename(), QStringLiteral("talk & more.wav"));
    EXPECT_EQ(back.Get_AudioFile().Get_SampleRate(), 16000);
    EXPECT_EQ(back.Get_AudioFile().Get_Duration(), 3600);
    EXPECT_EQ(back.Get_Dialogue().Get_Language(), QStringLiteral("nl"));
    ASSERT_EQ(back.Get_Dialogue().GetCount(), 2);
    const IXMLTurnType t = back.Get_Dialogue().Get_Turn(0);
    EXPECT_EQ(t.Get_Id(), 1);
    EXPECT_EQ(back.Get_Dialogue().Get_Turn(1).Get_Id(), 2);
    EXPECT_EQ(t.Get_Transcription().Get_Utterance(), QStringLiteral("hallo daar"));
    const IXMLWordTypeList w = t.Get_Transcription().Get_Word();
    ASSERT_EQ(w.GetCount(), 2);
    EXPECT_EQ(w.Get_Item(1).Get_Text(), QStringLiteral("daar"));
    EXPECT_EQ(w.Get_Item(1).Get_StartMs(), 2000);
    EXPECT_EQ(w.Get_Item(0).Get_Non_verbal(), QStringLiteral("no"));
    // Set_Non_verbal writes the attribute named non-verbal.
    EXPECT_EQ(w.Get_Item(0).attributeText("non-verbal"), QStringLiteral("no"));
}
