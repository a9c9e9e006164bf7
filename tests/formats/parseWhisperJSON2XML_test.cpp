/*
 * Tests the Whisper JSON import. The tests cover the token reader TJsonLezer with its paths,
 * first-pass filtering and error texts, and detection of the source kind from key names. They also
 * cover reading segments and words per kind, sharing a segment's time among its words by
 * characters, and merging segments into turns. Most tests go through lees, which builds a fresh
 * shared reader with maakJsonLezer before each call to leesWhisperJSON. When that shared reader is
 * used up or reset, leesWhisperJSON reads the text it is given instead. Results land in shared
 * state that each read or merge refills (bronNaam, bronSoort, bronSegmenten, turnSegmenten,
 * turnEersteBron, aantalLijstSprekers), so each test checks it right after the call.
 */
#include "parseWhisperJSON2XML.h"
#include "printQString.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Runs an import's first steps on a JSON text: the token reader, then detection and reading.
bool lees(const char* json) {
    // The same text goes to both, so the fresh reader and the text passed agree.
    maakJsonLezer(q(json));
    return leesWhisperJSON(q(json));
}

IXMLDetekstType segment(int i) {
    return bronSegmenten.Get_Segment(i).Get_Detekst();
}
IXMLWordsType woord(int i, int j) {
    // Get_Item throws runtime_error past the end, so a missing word fails the test instead of
    // reading as empty.
    return bronSegmenten.Get_Segment(i).Get_Words().Get_Item(j);
}
int woordenIn(int i) {
    return bronSegmenten.Get_Segment(i).Get_Words().GetCount();
}

// "text start-end" of every word of a segment, for compact comparison.
QStringList woorden(const IXMLSegmentType& s) {
    QStringList out;
    const IXMLWordsTypeList w = s.Get_Words();
    for (int j = 0; j < w.GetCount(); ++j) {
        const IXMLWordsType x = w.Get_Item(j);
        // A missing start or end reads as empty, so a word without times shows as "text -".
        out << x.ownText() + u' ' + x.Get_Start() + u'-' + x.Get_End();
    }
    return out;
}

IXMLSegmentType bronSegment(const QString& start, const QString& end, const QString& text,
                            const QString& speaker = QString()) {
    const IXMLSegmentType s = bronSegmenten.Add();
    const IXMLDetekstType d = s.Get_Detekst();
    // A null argument leaves the attribute absent, which differs from setting it empty. The own
    // text is always set.
    if (!start.isNull()) d.Set_Start(start);
    if (!end.isNull()) d.Set_End(end);
    if (!speaker.isNull()) d.Set_Speaker(speaker);
    d.setOwnText(text);
    return s;
}

} // namespace

TEST(parseWhisperJSON2XML, DetectionTestsTheKeysInOrderAsSubstringsOfPairNames) {
    // Each case gives a text, the expected bronNaam and the expected bronSoort. Key names count at
    // any depth as substrings of pair names, compared case-sensitively, and values never count. An
    // array root, or a text that is not JSON, gives "Unknown" and -1.
    const std::tuple<const char*, const char*, int> cases[] = {
        {R"({"seek":1,"segments":[],"word_segments":[],"trace_id":1})", "WhisperX", 1},
        {R"({"a":{"seek":0,"avg_logprob":-1},"trace_id":"x"})", "SURF Whisper", 3},
        {R"({"segments":[{"seek":0,"avg_logprob":-1}]})", "Faster-Whisper-XXL", 6},
        {R"({"segments":[{"seek":0}]})", "Whisper", 2},
        {R"({"x":[[{"timelines":1}]]})", "MacWhisper", 4},      // a name holding "lines", at any depth
        {R"({"Lines":[]})", "Unknown", -1},                     // case-sensitive
        {R"({"x":"seek","y":["avg_logprob"]})", "Unknown", -1}, // values do not count
        {R"([1, 2])", "Unknown", -1},
        {R"({"segments": [)", "Unknown", -1}, // not JSON: no tree
    };
    for (const auto& [json, naam, soort] : cases) {
        // leesWhisperJSON returns true only for a recognised kind.
        EXPECT_EQ(lees(json), soort > 0) << json;
        EXPECT_EQ(bronNaam, q(naam)) << json;
        EXPECT_EQ(bronSoort, soort) << json;
    }
    EXPECT_FALSE(jsonBoom); // the last text was not JSON
    // With no tree there are no keys, even one the broken text spelled out.
    EXPECT_FALSE(bevatSleutel(QStringLiteral("segments")));
}

TEST(parseWhisperJSON2XML, TokensCarryKindValueAndPath) {
    TJsonLezer lezer(
        QByteArray(R"({"segments":[{"start":0,"end":1.50,"words":[{"w":"x"},{}]}],"n":[true,[null]]})"));
    using S = TJsonLezer::Soort;
    std::vector<std::tuple<S, std::string, QString>> got;
    lezer.lees([&](const TJsonLezer::Token& t) {
        // Value text is taken only for numbers and strings, and is left empty for every other
        // token.
        got.emplace_back(t.soort, t.pad, t.isGetal() || t.soort == S::Tekst ? t.waardeTekst() : QString());
    });
    // A name joins the path with '.' and an array item adds [i], starting at 0 in every array,
    // while the root has an empty path. A Naam token already carries the path of the value it
    // introduces, and an end token carries its container's path. A whole number is Geheel, any
    // other is Getal, and 1.50 comes back as "1.5", so number text is the value, not the input
    // spelling.
    const std::vector<std::tuple<S, std::string, QString>> want = {
        {S::BeginObject, "", {}},
        {S::Naam, "segments", {}},
        {S::BeginArray, "segments", {}},
        {S::BeginObject, "segments[0]", {}},
        {S::Naam, "segments[0].start", {}},
        {S::Geheel, "segments[0].start", q("0")},
        {S::Naam, "segments[0].end", {}},
        {S::Getal, "segments[0].end", q("1.5")},
        {S::Naam, "segments[0].words", {}},
        {S::BeginArray, "segments[0].words", {}},
        {S::BeginObject, "segments[0].words[0]", {}},
        {S::Naam, "segments[0].words[0].w", {}},
        {S::Tekst, "segments[0].words[0].w", q("x")},
        {S::EindObject, "segments[0].words[0]", {}},
        {S::BeginObject, "segments[0].words[1]", {}},
        {S::EindObject, "segments[0].words[1]", {}},
        {S::EindArray, "segments[0].words", {}},
        {S::EindObject, "segments[0]", {}},
        {S::EindArray, "segments", {}},
        {S::Naam, "n", {}},
        {S::BeginArray, "n", {}},
        {S::Waarheid, "n[0]", {}},
        {S::BeginArray, "n[1]", {}},
        {S::Null, "n[1][0]", {}},
        {S::EindArray, "n[1]", {}},
        {S::EindArray, "n", {}},
        {S::EindObject, "", {}},
    };
    EXPECT_EQ(got, want);
    got.clear();
    lezer.lees([&](const TJsonLezer::Token& t) { got.emplace_back(t.soort, t.pad, QString()); });
    // The first pass consumed the reader, so a second lees gets no tokens.
    EXPECT_TRUE(got.empty()); // consumed

    TJsonLezer kapot(QByteArray(R"({"segments":[{"start":)"));
    // Input cut short makes lees throw runtime_error.
    EXPECT_THROW(kapot.lees([](const TJsonLezer::Token&) {}), std::runtime_error);
}

// The parser's message ends with the token it last read, which may be kilobytes of the input: it is
// quoted at most 80 characters long.
TEST(parseWhisperJSON2XML, ReadErrorsQuoteTheLastTokenShort) {
    // The unterminated string of 5000 'x' becomes the last token the parser read.
    TJsonLezer kapot(QByteArray(R"({"segments": [{"text": ")") + QByteArray(5000, 'x'));
    try {
        kapot.lees([](const TJsonLezer::Token&) {});
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        const std::string melding = e.what();
        EXPECT_EQ(melding.substr(melding.find("; last read:")),
                  "; last read: '\"" + std::string(79, 'x') + "...'");
        // rfind with position 0 returns 0 only when the message starts with that text.
        EXPECT_EQ(melding.rfind("The JSON text cannot be read: ", 0), 0u);
    }
}

// Where a text stops being JSON: the line and the column (in characters, both from 1) of the first
// character that no JSON text can go on with, or of the end of a text cut short.
TEST(parseWhisperJSON2XML, WhereATextStopsBeingJSON) {
    // An empty result means the text reads as JSON. Columns count characters: in the "héllo" case,
    // '3' is character 15, though at byte 16 in UTF-8.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": 1})", ""},
        {"", "line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', "
             "'{', or a literal"},
        {"{\"segments\": [\n  {\"start\": 0.5,\n", "line 3, column 1: syntax error while parsing object key "
                                                   "- unexpected end of input; expected string literal"},
        {"{\"a\":\n 1,\n \"b\": x}", "line 3, column 7: syntax error while parsing value - invalid literal; "
                                     "last read: '\"b\": x'"},
        {"{\"w\": \"h\u00e9llo\" 3}",
         "line 1, column 15: syntax error while parsing object - unexpected number "
         "literal; expected '}'"},
        {"{\"a\": 1} x", "line 1, column 10: syntax error while parsing value - invalid literal; last read: "
                         "'1} x'; expected end of input"},
        // A character beyond U+FFFF is one column, as an editor counts.
        {"{\"a\": \"\U0001F600\U0001F600\U0001F600\", \"b\": x}",
         "line 1, column 19: syntax error while parsing value - invalid literal; last read: '\"b\": x'"},
    };
    for (const auto& [json, waar] : cases)
        EXPECT_EQ(jsonFout(QString::fromUtf8(json)), q(waar)) << json;
}

TEST(parseWhisperJSON2XML, AFirstPassKeepsTheTokensAskedForAndOnlyThose) {
    using S = TJsonLezer::Soort;
    TJsonLezer lezer(QByteArray(R"({"a":[1,{"b":"x"}],"c":2.5})"));
    int alle = 0;
    ASSERT_TRUE(
        lezer.verken([&](const TJsonLezer::Token&) { ++alle; },
                     [](const TJsonLezer::Token& t) { return t.isGetal() || t.soort == S::BeginObject; }));
    // The 12 tokens are: {, a, [, 1, {, b, "x", }, ], c, 2.5 and }.
    EXPECT_EQ(alle, 12);
    std::vector<std::pair<std::string, QString>> got;
    lezer.lees([&](const TJsonLezer::Token& t) {
        got.emplace_back(t.pad, t.isGetal() ? t.waardeTekst() : QString());
    });
    // Only the two BeginObject tokens and the two numbers come back, each with its path.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, QString>>{
                       {"", {}}, {"a[0]", q("1")}, {"a[1]", {}}, {"c", q("2.5")}}));
    got.clear();
    lezer.lees([&](const TJsonLezer::Token& t) { got.emplace_back(t.pad, QString()); });
    EXPECT_TRUE(got.empty());

    TJsonLezer kapot(QByteArray(R"({"a":[1,)"));
    EXPECT_FALSE(
        kapot.verken([](const TJsonLezer::Token&) {}, [](const TJsonLezer::Token&) { return true; }));
    kapot.lees([&](const TJsonLezer::Token& t) { got.emplace_back(t.pad, QString()); });
    // Nothing is kept from the broken text.
    EXPECT_TRUE(got.empty()); // nothing kept from a text that is not JSON
}

TEST(parseWhisperJSON2XML, ReadingWithoutAFreshTokenReaderUsesTheTextGiven) {
    maakJsonLezer(q(R"({"seek": 0, "segments": [{"start": 1.0, "end": 2.0, "text": "a"}]})"));
    ASSERT_TRUE(leesWhisperJSON(q(R"({"seek": 0, "segments": [{"start": 1.0, "end": 2.0, "text": "a"}]})")));
    // The shared reader was used up by the read before, so this text is read. Its empty first
    // object still becomes a segment, which gives two.
    ASSERT_TRUE(
        leesWhisperJSON(q(R"({"seek": 0, "segments": [{}, {"start": 1.0, "end": 2.0, "text": "b"}]})")));
    EXPECT_EQ(bronSegmenten.GetCount(), 2); // the used reader was not read again
    // After the reset there is no shared reader, and the next read takes the text it is passed.
    jsonLezer.reset();
    ASSERT_TRUE(leesWhisperJSON(q(R"({"seek": 0, "segments": [{"start": 1.0, "end": 2.0, "text": "c"}]})")));
    EXPECT_EQ(segment(0).ownText(), q("c"));
}

TEST(parseWhisperJSON2XML, WhisperXReadsSegmentsAndWordsByPath) {
    ASSERT_TRUE(lees(R"({
        "Segments": [
            {"start": 0, "end": 12.0, "text": " Hi all", "speaker": "SPEAKER_00", "words": [
                {"word": "Hi", "start": 0.0, "end": 0.031, "score": 0.5, "speaker": "SPEAKER_00"},
                {"word": "all", "START": 1, "end": 2}]},
            {"start": "3", "text": 7, "words": [{"word": "x"}], "extra": {"start": 9.5}}
        ],
        "word_segments": [{"word": "Hi", "start": 0.0}],
        "other": {"segments": [{"start": 1.0}]}
    })"));
    // Only items of the top-level segments array become segments. Those under word_segments and
    // other.segments have other paths.
    ASSERT_EQ(bronSegmenten.GetCount(), 2);
    // A whole number is stored as a number too, and 12.0 reads as "12".
    EXPECT_EQ(segment(0).Get_Start(), q("0")); // whole numbers are numbers too
    EXPECT_EQ(segment(0).Get_End(), q("12"));
    EXPECT_EQ(segment(0).ownText(), q(" Hi all"));
    EXPECT_EQ(segment(0).Get_Speaker(), q("SPEAKER_00"));
    ASSERT_EQ(woordenIn(0), 2);
    EXPECT_EQ(woord(0, 0).Get_End(), q("0.031"));
    EXPECT_EQ(woord(0, 0).Get_Score(), q("0.5"));
    EXPECT_EQ(woord(0, 1).Get_Start(), q("1")); // path comparison ignores ASCII case
    EXPECT_EQ(woord(0, 1).ownText(), q("all"));
    // A string where a number belongs, and a number where text belongs, are not taken.
    EXPECT_EQ(segment(1).Get_Start(), QString());
    EXPECT_EQ(segment(1).ownText(), QString());
    ASSERT_EQ(woordenIn(1), 1); // the word index starts again in every segment
    EXPECT_EQ(woord(1, 0).ownText(), q("x"));
    EXPECT_EQ(woord(1, 0).Get_Start(), QString()); // "extra.start" is at another path
}

TEST(parseWhisperJSON2XML, SegmentsBelowTheTopLevelAreNotRead) {
    // The kind is still recognised, but a nested segments array gives no segments.
    EXPECT_TRUE(lees(R"({"result": {"segments": [{"start": 1.0, "text": "x"}]}, "word_segments": []})"));
    EXPECT_EQ(bronSegmenten.GetCount(), 0);
}

TEST(parseWhisperJSON2XML, FasterWhisperXXLStoresMillisecondsAndItsTextRules) {
    ASSERT_TRUE(lees(R"({"segments": [
        {"seek": 0, "avg_logprob": -1, "start": 2.64, "end": 3, "text": " [SPEAKER_00]: Hi",
         "speaker": "SPEAKER_00",
         "words": [{"start": 0.0305, "end": 2.64, "word": " [SPEAKER_00]: "}, {"start": 2.64, "end": 3, "word": " Hi"}]},
        {"start": 0.0305, "end": 1.0305, "text": "  a b  "},
        {"start": 4, "end": 5, "text": "   "}
    ]})"));
    EXPECT_EQ(bronSoort, 6);
    ASSERT_EQ(bronSegmenten.GetCount(), 3);
    // This kind stores milliseconds: 2.64 s becomes "2640" and 3 becomes "3000".
    EXPECT_EQ(segment(0).Get_Start(), q("2640"));
    EXPECT_EQ(segment(0).Get_End(), q("3000"));
    // The text rules drop the colon after the speaker tag in segment text, and in " a  b  " they
    // collapse the blank run and drop the trailing blanks.
    EXPECT_EQ(segment(0).ownText(), q(" [SPEAKER_00] Hi"));
    EXPECT_EQ(segment(1).ownText(), q(" a b"));
    // 0.0305 s becomes 30.5 ms, and the fraction is kept in the stored start.
    EXPECT_EQ(segment(1).Get_Start(), q("30.5"));
    // Words from the JSON are kept as they are and not laid out a second time.
    EXPECT_EQ(woorden(bronSegmenten.Get_Segment(0)),
              (QStringList{q("[SPEAKER_00]: 30.5-2640"), q(" Hi 2640-3000")}));
    // The layout rounds 30.5 half to even and gives its words no speaker.
    EXPECT_EQ(woorden(bronSegmenten.Get_Segment(1)), (QStringList{q("a 30-530"), q("b 530-1030")}));
    EXPECT_EQ(woord(1, 0).Get_Speaker(), QString());
    EXPECT_EQ(woordenIn(2), 0); // nothing to share the time among
}

// Faster-Whisper-XXL gives a word's text under ".word", whisper-timestamped (the same kind by its keys)
// under ".text": ".text" counts where the word object gives no ".word", by the same rules. The words keep
// their own times and are not laid out again; no score is read.
TEST(parseWhisperJSON2XML, FasterWhisperXXLWordsTakeTheirTextFromWordElseFromText) {
    const std::pair<const char*, QStringList> cases[] = {
        {R"([{"word": " Hi", "start": 1.0, "end": 1.5, "probability": 0.9}])", {" Hi 1000-1500"}},
        {R"([{"text": "Bonjour !", "start": 0.14, "end": 0.94, "confidence": 0.964},
             {"text": " ca va", "start": 1.0, "end": 1.25}])",
         {"Bonjour ! 140-940", " ca va 1000-1250"}},
        {R"([{"text": " [SPEAKER_00]: ", "start": 0.5, "end": 1.0}])", {"[SPEAKER_00]: 500-1000"}},
        // ".word" wins in either order, and only in its own object.
        {R"([{"text": "a", "word": " b"}, {"word": " c", "text": "d"}, {"text": "e"}])",
         {" b -", " c -", "e -"}},
        {R"([{"word": "", "text": "a"}, {"word": 7, "text": "b"}])", {" -", "b -"}},
    };
    for (const auto& [woordenJSON, verwacht] : cases) {
        // The fixed segment carries avg_logprob so that detection gives kind 6, with each case's
        // word list set in as %1.
        const QString json = QStringLiteral(R"({"segments": [{"avg_logprob": -1, "start": 0.0, "end": 2.0,
            "text": " Bonjour ! ca va", "words": %1}]})")
                                 .arg(q(woordenJSON));
        maakJsonLezer(json);
        ASSERT_TRUE(leesWhisperJSON(json)) << woordenJSON;
        EXPECT_EQ(bronSoort, 6);
        ASSERT_EQ(bronSegmenten.GetCount(), 1);
        EXPECT_EQ(woorden(bronSegmenten.Get_Segment(0)), verwacht) << woordenJSON;
        // No score is kept, even where probability or confidence is given.
        for (int j = 0; j < woordenIn(0); ++j)
            EXPECT_EQ(woord(0, j).Get_Score(), QString()) << woordenJSON;
    }
    // The other kinds read ".word" only.
    ASSERT_TRUE(lees(R"({"word_segments": [], "segments": [{"text": " a", "words": [{"text": "a"}]}]})"));
    // The word is still made, but with empty text.
    EXPECT_EQ(woord(0, 0).ownText(), QString());
}

TEST(parseWhisperJSON2XML, PlainWhisperLaysOutInSecondsAndSurfTakesProbability) {
    ASSERT_TRUE(lees(R"({"segments": [
        {"seek": 0, "start": 1.0, "end": 2, "text": " aa b"},
        {"seek": 0, "start": 2.0, "end": 2.5, "text": " Hello",
         "words": [{"word": " Hello", "start": 2.0, "end": 2.5}]}
    ]})"));
    // A "seek" key alone gives kind 2.
    EXPECT_EQ(bronSoort, 2);
    // This kind lays out in seconds, rounded to three decimals with no trailing zeros. "aa" takes
    // 2 of the 3 characters: 1 + 2/3 gives 1.667.
    EXPECT_EQ(woorden(bronSegmenten.Get_Segment(0)), (QStringList{q("aa 1-1.667"), q("b 1.667-2")}));
    // Words given in the JSON are kept as they are.
    EXPECT_EQ(woorden(bronSegmenten.Get_Segment(1)), (QStringList{q(" Hello 2-2.5")}));

    ASSERT_TRUE(lees(R"({"trace_id": "t", "segments": [{"start": 0.5, "end": 1, "text": " Dag",
        "speaker": "S",
        "words": [{"word": " Dag", "start": 0.5, "end": 1, "probability": 0.125, "score": 1.0}]}]})"));
    EXPECT_EQ(bronSoort, 3);
    // The score comes from "probability", not "score".
    EXPECT_EQ(woord(0, 0).Get_Score(), q("0.125"));
    EXPECT_EQ(segment(0).Get_Speaker(), QString()); // this kind reads no speakers
}

TEST(parseWhisperJSON2XML, MacWhisperReadsLinesAndCountsDesignations) {
    ASSERT_TRUE(lees(R"({"lines": [
        {"startTime": "00:00:01,5", "endTime": "00:00:02,500", "text": "aa b", "speakerDesignation": "Anna"},
        {"startTime": "00:00:03,000", "endTime": "00:00:04,000", "text": "Yes", "speakerDesignation": "anna"},
        {"startTime": "00:00:04,000", "endTime": "00:00:04,005", "text": "a b", "speakerDesignation": "Bob"}
    ]})"));
    EXPECT_EQ(bronNaam, q("MacWhisper"));
    ASSERT_EQ(bronSegmenten.GetCount(), 3);
    // Designations are counted once under ASCII case folding.
    EXPECT_EQ(aantalLijstSprekers, 2); // Anna and anna are one designation
    // "00:00:01,5" reads as 1500 ms. "aa" takes 2 of 3 characters of 1000 ms: 667, ending at 2167.
    EXPECT_EQ(woorden(bronSegmenten.Get_Segment(0)), (QStringList{q("aa 1500-2167"), q("b 2167-2500")}));
    // Laid-out words take their segment's designation as speaker.
    EXPECT_EQ(woord(0, 1).Get_Speaker(), q("Anna"));
    // Each word's share of the 5 ms is 2.5, rounded half to even to 2, so "b" ends at 4004, not
    // 4005.
    EXPECT_EQ(woorden(bronSegmenten.Get_Segment(2)), (QStringList{q("a 4000-4002"), q("b 4002-4004")}));

    // A number where a time text belongs leaves the time absent, which the layout cannot use.
    EXPECT_THROW(lees(R"({"lines": [{"startTime": 1.5, "endTime": "00:00:02,000", "text": "x"}]})"),
                 std::invalid_argument);
    // A one-digit hour throws invalid_argument.
    EXPECT_THROW(lees(R"({"lines": [{"startTime": "1:00:00,000", "endTime": "x", "text": "x"}]})"),
                 std::invalid_argument);
}

TEST(parseWhisperJSON2XML, TimeTextToMilliseconds) {
    // The fraction digits are a decimal fraction, so ",4" gives 400 ms.
    EXPECT_EQ(tijdNaarMs(q("01:02:03,4")), q("3723400"));
    EXPECT_EQ(tijdNaarMs(q("01:02:03")), q("3723000"));
    EXPECT_EQ(tijdNaarMs(q("00:01:02,5")), q("62500"));
    EXPECT_EQ(tijdNaarMs(q("00:00:00.250")), q("250"));
    // A one-digit hour, an empty text, a missing seconds field and letters each throw.
    for (const char* bad : {"1:02:03,000", "", "00:01", "aa:00:00,000"})
        EXPECT_THROW(tijdNaarMs(q(bad)), std::invalid_argument) << bad;
}

TEST(parseWhisperJSON2XML, LayoutSharesTheTimeByCharacters) {
    // Each case gives a start, an end, a text and the words expected. Only spaces split words, so
    // "a\tb" is one word and the tab counts as a character. Two spaces leave an empty word with no
    // time. Text that is only blanks gives no words.
    const std::tuple<const char*, const char*, const char*, QStringList> cases[] = {
        {"1000", "2000", "aa b", {q("aa 1000-1667"), q("b 1667-2000")}},
        {"1000", "1005", "a b", {q("a 1000-1002"), q("b 1002-1004")}},
        {"0", "400", " a  b ", {q("a 0-200"), q(" 200-200"), q("b 200-400")}},
        {"0", "300", "a\tb c", {q("a\tb 0-225"), q("c 225-300")}},
        {"5", "9", "alone", {q("alone 5-9")}},
        {"0", "1000", " \t ", {}},
    };
    for (const auto& [st, et, text, want] : cases) {
        // Starting from an empty tree each time, so only this case's segment is laid out.
        bronSegmenten = Newsegments();
        const IXMLSegmentType s = bronSegment(q(st), q(et), q(text), q("SPK"));
        verdeelWoorden();
        EXPECT_EQ(woorden(s), want) << text;
    }
    EXPECT_EQ(telSegmentWoorden(QString()), 1);
    // The count is pieces between single spaces: an empty text gives 1, and "a  b" gives 3 because
    // of the empty piece between the spaces.
    EXPECT_EQ(telSegmentWoorden(q("a  b")), 3);

    bronSegmenten = Newsegments();
    bronSegment(QString(), q("10"), q("a b"));
    // A segment without a start throws invalid_argument.
    EXPECT_THROW(verdeelWoordenZonderSpreker(), std::invalid_argument);
    for (const char* ver : {"1e16", "1e300"}) {
        bronSegmenten = Newsegments();
        bronSegment(q("-5"), q(ver), q("a b"));
        // An end this large throws out_of_range rather than giving wrapped times.
        EXPECT_THROW(verdeelWoorden(), std::out_of_range) << ver;
    }
}

TEST(parseWhisperJSON2XML, MergingClosesATurnOnceItReachesTheLength) {
    auto maak = [](std::initializer_list<int> lengtes) {
        bronSegmenten = Newsegments();
        int k = 0;
        for (int n : lengtes) {
            // Segment k starts at k, ends at k + 1 and holds n copies of the k-th letter.
            bronSegment(QString::number(k), QString::number(k + 1), QString(n, QChar(u'a' + k)));
            ++k;
        }
    };
    auto lengtes = [] {
        QList<int> out;
        for (int i = 0; i < turnSegmenten.GetCount(); ++i)
            out << int(turnSegmenten.Get_Segment(i).Get_Detekst().ownText().size());
        return out;
    };
    maak({100, 100, 100, 30});
    // The return value counts source segments read. 100 + 1 + 100 = 201 is below 250, adding the
    // next gives 302, which closes the turn. The 30 is left on its own.
    EXPECT_EQ(maakTurnSegmenten(250), 4);
    EXPECT_EQ(lengtes(), (QList<int>{302, 30}));
    // Holds the index of each turn's first source segment.
    EXPECT_EQ(turnEersteBron, (std::vector<int>{0, 3}));
    EXPECT_EQ(turnSegmenten.Get_Segment(0).Get_Detekst().Get_Start(), q("0"));
    // A turn takes its start from the first segment and its end from the last.
    EXPECT_EQ(turnSegmenten.Get_Segment(0).Get_Detekst().Get_End(), q("3"));
    maak({200, 60});
    maakTurnSegmenten(250);
    // 200 is below 250, so the 60 is joined on: 200 + 1 + 60 = 261.
    EXPECT_EQ(lengtes(), (QList<int>{261}));
    maak({5, 300, 5});
    maakTurnSegmenten(0);
    // With length 0 every segment closes its own turn at once.
    EXPECT_EQ(lengtes(), (QList<int>{5, 300, 5})); // one turn per segment, none left empty
    maak({300, 5});
    maakTurnSegmenten(250);
    // 300 alone reaches 250, so it closes its turn and 5 starts a new one.
    EXPECT_EQ(lengtes(), (QList<int>{300, 5}));

    const IXMLSegmentsType vorige = turnSegmenten;
    bronSegmenten = Newsegments();
    EXPECT_EQ(maakTurnSegmenten(250), 0);
    // With no source segments it returns 0 and leaves the earlier turns in place.
    EXPECT_TRUE(turnSegmenten == vorige); // left as it was
}

TEST(parseWhisperJSON2XML, MergedSegmentsCopyWordsAndTakeTheFirstStartFound) {
    bronSegmenten = Newsegments();
    // The segment has no start and already holds a word, which the layout leaves as it is.
    const IXMLSegmentType a = bronSegment(QString(), q("1"), q(" a "), q("S1"));
    const IXMLWordsType w = a.Get_Words().Add();
    w.setOwnText(q("a"));
    w.Set_Speaker(q("S1"));
    w.Set_Score(q("0.5"));
    bronSegment(q("2"), q("3"), q("b"), q("S2"));
    verdeelWoorden();
    // Both segments fit in one turn, and the 2 counts the source segments read.
    ASSERT_EQ(maakTurnSegmenten(250), 2);
    const IXMLSegmentType m = turnSegmenten.Get_Segment(0);
    // The texts are trimmed and joined with one space.
    EXPECT_EQ(m.Get_Detekst().ownText(), q("a b"));
    // The first start found is taken, here the second segment's "2".
    EXPECT_EQ(m.Get_Detekst().Get_Start(), q("2"));
    EXPECT_EQ(m.Get_Detekst().Get_End(), q("3"));
    // The copied word of the first segment has no times, and "b" got 2 to 3 from the layout.
    EXPECT_EQ(woorden(m), (QStringList{q("a -"), q("b 2-3")}));
    // Scores are copied along with the words.
    EXPECT_EQ(m.Get_Words().Get_Item(0).Get_Score(), q("0.5"));
    EXPECT_EQ(m.Get_Words().Get_Item(1).Get_Speaker(), q("S2")); // words keep their own speakers
}
