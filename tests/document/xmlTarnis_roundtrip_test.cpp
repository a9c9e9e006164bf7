// Round trip of generated conversation documents: saved, loaded and saved again, the two files are the
// same bytes, and every value reads back as it was set.
#include "obCXML.h"
#include "printQString.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// Whether XML 1.0 allows the code point in a document: tab, line feed, carriage return, and the
// ranges that leave out other control characters, surrogates and U+FFFE and U+FFFF. text() drops
// any code point outside these, so every generated text can be written.
bool xmlCanHold(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Seeded, so every run makes the same documents.
class Generator {
public:
    // The seed comes from the test parameter, so each case has its own fixed document.
    explicit Generator(unsigned seed) : rng_(seed) {}

    // Uniform over lo to hi, both ends included.
    std::int64_t number(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_);
    }
    // number(0, 3) picks min for 0 and max for 1, and a uniform value over the whole range for 2
    // or 3. So each extreme turns up a quarter of the time.
    template <typename Int> Int anyOf() {
        switch (number(0, 3)) {
        case 0:
            return std::numeric_limits<Int>::min();
        case 1:
            return std::numeric_limits<Int>::max();
        default:
            return Int(number(std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
        }
    }
    // One call in ten gives NaN. Otherwise random bits are reinterpreted as a float and redrawn
    // until finite, since Set_Duration throws on infinity.
    float single() {
        if (number(0, 9) == 0) return std::numeric_limits<float>::quiet_NaN();
        float f;
        do
            f = std::bit_cast<float>(std::uint32_t(number(0, 0xFFFFFFFF)));
        while (!std::isfinite(f));
        return f;
    }

    // Odd pieces: markup characters, line breaks, tabs, quotes, characters from every Unicode plane.
    QString text(int maxPieces = 12) {
        static const char* const odd[] = {"\r", "\n",  "\r\n",  "\t", "\"", "'",  "&",  "<",
                                          ">",  "]]>", "&amp;", " ",  "  ", "--", "?>", "word"};
        QString s;
        for (std::int64_t i = number(0, maxPieces); i > 0; --i) {
            // Kind 0 takes an odd piece, 1 a printable ASCII character, 2 a code point from planes
            // 1 to 16, and 3 one from plane 0. Code points XML cannot hold are skipped, so a text
            // may come out shorter than its piece count.
            const std::int64_t kind = number(0, 3);
            if (kind == 0) {
                s += QString::fromLatin1(odd[number(0, std::size(odd) - 1)]);
            } else if (kind == 1) {
                s += QChar(char16_t(number(0x20, 0x7E)));
            } else {
                const auto plane = char32_t(kind == 2 ? number(1, 16) : 0);
                // For plane 1 and a draw of 0x0041 this gives 0x10041.
                const auto c = char32_t(plane * 0x10000 + number(0, 0xFFFF));
                if (xmlCanHold(c)) s += QString::fromUcs4(&c, 1);
            }
        }
        return s;
    }
    // Loading trims white space at both ends of element text; the generator leaves none there.
    QString elementText(int maxPieces = 12) {
        QString s = text(maxPieces);
        // Only the two ends are trimmed; white space inside the text stays and must survive the
        // round trip.
        while (!s.isEmpty() && s.front().isSpace())
            s.remove(0, 1);
        while (!s.isEmpty() && s.back().isSpace())
            s.chop(1);
        return s;
    }

private:
    // Every draw advances this one engine, so the order of calls in generate and fillTurn fixes
    // which document a seed makes.
    std::mt19937_64 rng_;
};

// Numbers may be their type's extremes, and attribute texts may start or end with white space.
// Text and alternatives are element text and come from elementText, because loading trims element
// text.
void fillWord(Generator& g, const IXMLWord& w) {
    w.Set_Nr(g.anyOf<std::int32_t>());
    w.Set_StartMs(g.anyOf<std::int64_t>());
    w.Set_EndMs(g.anyOf<std::int64_t>());
    w.Set_Prob(g.anyOf<std::int32_t>());
    w.Set_Prefix(g.text());
    w.Set_Postfix(g.text());
    w.Set_Non_verbal(g.text());
    w.Set_Speaker(g.text());
    w.Set_Text(g.elementText(4));
    // The appended 'a' also ends each alternative without white space, so trimming on load leaves
    // it unchanged.
    for (std::int64_t a = g.number(0, 2); a > 0; --a)
        w.Get_Alt().Add(g.elementText(3) + u'a'); // an alternative holds some text
}

// Fills a turn's attributes, its transcription's attributes, and the words and utterances of
// recognition and transcription.
void fillTurn(Generator& g, const IXMLTurn& t) {
    t.Set_SpeakerId(g.text());
    t.Set_StartTime(g.anyOf<std::int32_t>());
    t.Set_EndTime(g.anyOf<std::int32_t>());
    const IXMLTranscription tr = t.Get_Transcription();
    tr.Set_Transcriber(g.text());
    tr.Set_TranscribedDateTime(g.text());
    // Recognition words first, then transcription words, the same order values() reads them back
    // in.
    for (const IXMLWordList& words : {t.Get_Recognition().Get_Word(), tr.Get_Word()})
        for (std::int64_t k = g.number(0, 6); k > 0; --k)
            fillWord(g, words.Add());
    t.Get_Recognition().Set_Utterance(g.elementText());
    // number(0, 400) is 0 about once in 401 turns; such a transcription utterance draws up to
    // 100000 pieces instead of 30.
    tr.Set_Utterance(g.elementText(g.number(0, 400) == 0 ? 100000 : 30)); // now and then a very long text
}

// Builds a whole document from the seed: conversation attributes, audio file, one to four
// speakers, then the given number of turns. Each new speaker and turn is filled through eenSpreker
// and deTurn right after maakSpreker and maakTurn.
void generate(TCXMLfile& doc, unsigned seed, int turns) {
    Generator g(seed);
    doc.maakCXMLfile(QStringLiteral("generated.xml"));
    const IXMLConversation root = doc.deConversatie;
    root.Set_Id(g.text());
    root.Set_Source(g.text());
    root.Set_Duration(g.single());
    root.Get_NarrativeInfo().Set_Description(g.text());
    doc.deAVfile.Set_Duration(g.single());
    doc.deAVfile.Set_NrOfTracks(g.anyOf<std::int32_t>());
    for (std::int64_t s = g.number(1, 4); s > 0; --s) {
        doc.maakSpreker();
        doc.eenSpreker.Set_Name(g.text());
        doc.eenSpreker.Set_Description(g.text(100));
    }
    for (int i = 0; i < turns; ++i) {
        doc.maakTurn();
        fillTurn(g, doc.deTurn);
    }
}

// Nine significant digits tell any two floats apart, so equal strings mean equal floats. NaN gets
// a fixed text because it never compares equal to itself.
QString single(float f) {
    return std::isnan(f) ? QStringLiteral("NaN") : QString::number(double(f), 'g', 9);
}

// Every value the binding reads from a document that has them all, in document order.
QStringList values(const TCXMLfile& doc) {
    const IXMLConversation root = doc.deConversatie;
    QStringList v{root.Get_Id(),
                  root.Get_Source(),
                  single(root.Get_Duration()),
                  root.Get_NarrativeInfo().Get_Description(),
                  single(doc.deAVfile.Get_Duration()),
                  QString::number(doc.deAVfile.Get_NrOfTracks())};
    // Speakers in index order, each with its name and description.
    for (int s = 0; s < doc.deSprekers.GetCount(); ++s)
        v << doc.deSprekers.Get_Speaker(s).Get_Name() << doc.deSprekers.Get_Speaker(s).Get_Description();
    for (int i = 0; i < doc.deDialoog.GetCount(); ++i) {
        const IXMLTurn t = doc.deDialoog.Get_Turn(i);
        const IXMLTranscription tr = t.Get_Transcription();
        v << t.Get_SpeakerId() << QString::number(t.Get_StartTime()) << QString::number(t.Get_EndTime())
          << tr.Get_Transcriber() << tr.Get_TranscribedDateTime() << t.Get_Recognition().Get_Utterance()
          << tr.Get_Utterance();
        // Same order as fillTurn adds them, so made and loaded lists line up value by value.
        for (const IXMLWordList& words : {t.Get_Recognition().Get_Word(), tr.Get_Word()})
            for (int k = 0; k < words.GetCount(); ++k) {
                const IXMLWord w = words.Get_Item(k);
                v << QString::number(w.Get_Nr()) << QString::number(w.Get_StartMs())
                  << QString::number(w.Get_EndMs()) << QString::number(w.Get_Prob()) << w.Get_Prefix()
                  << w.Get_Postfix() << w.Get_Non_verbal() << w.Get_Speaker() << w.Get_Text();
                for (int a = 0; a < w.Get_Alt().GetCount(); ++a)
                    v << w.Get_Alt().Get_Item(a);
            }
    }
    return v;
}

// Offset of the first byte where two files differ, -1 when they are the same.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b) {
    // With both ends given, mismatch also stops at the shorter file's end. A file that is a prefix
    // of the other reports the length of the shorter one.
    const auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return pa == a.end() && pb == b.end() ? -1 : qsizetype(pa - a.begin());
}

// Parameter: the generator seed and the number of turns.
class RoundTrip : public testing::TestWithParam<std::pair<unsigned, int>> {};

TEST_P(RoundTrip, SaveLoadSaveGivesTheSameBytesAndValues) {
    const auto [seed, turns] = GetParam();
    // The directory and both files are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml")),
                  second = dir.filePath(QStringLiteral("second.xml"));
    // Two separate documents, so the second file is written only from what was loaded.
    TCXMLfile made, loaded;
    generate(made, seed, turns);
    ASSERT_TRUE(made.schrijfCXMLfile(first));
    ASSERT_TRUE(loaded.leesCXMLfile(first));
    ASSERT_TRUE(loaded.schrijfCXMLfile(second)); // before reading: reading may add what is absent
    const QByteArray one = tekst::readFile(first), two = tekst::readFile(second);
    const qsizetype at = firstDifference(one, two);
    // The message shows up to 80 bytes of each file from the first difference on; gtest builds it
    // only when the check fails.
    EXPECT_EQ(at, -1) << "first:  " << one.mid(at, 80).toStdString()
                      << "\nsecond: " << two.mid(at, 80).toStdString();
    // Compared one by one so a failure names the first value that changed; ASSERT stops there
    // instead of listing every later value.
    const QStringList want = values(made), got = values(loaded);
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype k = 0; k < want.size(); ++k)
        ASSERT_EQ(got[k], want[k]) << "value " << k;
}

// Two small documents and one of 3000 turns, where about seven very long utterances are expected.
INSTANTIATE_TEST_SUITE_P(xmlTarnis, RoundTrip,
                         testing::Values(std::pair(1u, 40), std::pair(2u, 40), std::pair(3u, 3000)));

} // namespace
