#include "defTekst.h"
#include "printQString.h"
#include "uLeesSRTVTTs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>

namespace {

TleesSRTs metCues(const std::vector<TCue>& cues) {
    TleesSRTs srts;
    srts.maakRecords(std::int32_t(cues.size()));
    std::copy(cues.begin(), cues.end(), srts.Cues.begin());
    return srts;
}

QStringList teksten(const TleesSRTs& srts) {
    QStringList uit;
    for (std::int32_t i = 0; i < srts.aantalCues; ++i)
        uit << srts.Cues[i].T;
    return uit;
}

// A text of exactly `lengte` characters with blanks at the given 1-based positions.
QString metSpaties(int lengte, std::initializer_list<int> spaties) {
    QString s(lengte, u'a');
    for (int p : spaties)
        s[p - 1] = u' ';
    return s;
}

// A text of `lengte` characters with a blank at every seventh position.
QString woorden(int lengte) {
    QString s;
    for (int p = 1; p <= lengte; ++p)
        s += p % 7 == 0 ? QChar(u' ') : QChar(u'a' + p % 26);
    return s;
}

QByteArray bytesVan(const QString& pad) {
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pad.toStdString();
    return f.readAll();
}

struct Export {
    QString srtPad, vttPad;
    QByteArray srt, vtt;
};

// The export's calling order: the cues tidied (speakers converted when asked), written as SRT and then,
// from the same cues, as WebVTT; to pad + ".srt" and pad + ".vtt".
Export exporteer(TleesSRTs& srts, const QString& pad, bool sprekers = true) {
    const Export uit{pad + ".srt", pad + ".vtt", {}, {}};
    if (sprekers) srts.herschrijfSprekers();
    srts.maakMooi();
    srts.schrijfSRTResultaat();
    srts.fileNaam = uit.srtPad;
    srts.schrijfBestand();
    srts.schrijfVTTResultaat();
    srts.fileNaam = uit.vttPad;
    srts.schrijfBestand();
    return {uit.srtPad, uit.vttPad, bytesVan(uit.srtPad), bytesVan(uit.vttPad)};
}

} // namespace

TEST(uLeesSRTVTTs, ReadsCuesFromSubtitleLines) {
    QTemporaryDir map;
    TleesSRTs srts;
    srts.deRegels.SetText(QStringLiteral("1\n00:00:01,000 --> 00:00:02,500\nHello there\nsecond line\n\n"
                                         "2\n00:00:03,000 --> 00:00:04,000\n\n"
                                         "3\n00:00:05.5 --> 00:00:06,000 align:start\ntext\n"
                                         "00:00:07,000 --> 00:00:08,000\n"));
    srts.fileNaam = map.filePath("in.srt");
    srts.schrijfBestand();
    srts.leesBestand();
    ASSERT_EQ(srts.aantalCues, 4);
    EXPECT_EQ(teksten(srts), (QStringList{"Hello there second line", "[empty cue]", "text", ""}));
    const std::int64_t tijden[][2] = {{1000, 2500}, {3000, 4000}, {5500, 6000}, {7000, 8000}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(srts.Cues[i].id, i + 1);
        EXPECT_EQ(srts.Cues[i].st, tijden[i][0]) << i;
        EXPECT_EQ(srts.Cues[i].et, tijden[i][1]) << i;
        EXPECT_EQ(srts.Cues[i].sp, QString());
    }
}

// Without empty lines between them each cue still holds only its own text: it ends where the next cue
// begins, at its number line or, without one, at its time line.
TEST(uLeesSRTVTTs, CuesWithoutEmptyLinesBetweenThemKeepTheirOwnText) {
    QTemporaryDir map;
    TleesSRTs srts;
    srts.deRegels.SetText(QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nHello\nthere\n"
                                         "2\n00:00:03,000 --> 00:00:04,000\n42\nis the answer\n"
                                         "00:00:05,000 --> 00:00:06,000\nno number\n"
                                         "4\n00:00:07,000 --> 00:00:08,000\nlast\n"));
    srts.fileNaam = map.filePath("joined.srt");
    srts.schrijfBestand();
    srts.leesBestand();
    EXPECT_EQ(teksten(srts), (QStringList{"Hello there", "42 is the answer", "no number", "last"}));
    ASSERT_EQ(srts.aantalCues, 4);
    EXPECT_EQ(srts.Cues[2].st, 5000);
    EXPECT_EQ(srts.Cues[3].et, 8000);
}

// A "voice tag" whose name holds "|" is text, which the SRT writer puts on two lines: read back, it is the
// same text, not a voice tag made by the blank that joins the lines, and it is written again the same.
TEST(uLeesSRTVTTs, TextLikeAVoiceTagOverALineBreakIsReadBackAsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"<v a|>", "<v a|>"},
        {"<v|a> hi", "<v|a> hi"},
        {"well <v y|z> said", "well <v y|z> said"},
        {"<v a|b|>", "<v a|b|>"},
        // A voice tag on one line stays one; other line breaks are read as blanks.
        {"<v Ann> hi|there|<v Bob> yes", "<v Ann> hi there <v Bob> yes"},
        {"<vague|> <v|", "<vague > <v"},
    };
    for (const auto& [tekst, terug] : cases) {
        QTemporaryDir map;
        TleesSRTs srts = metCues({{1, 0, 1000, tekst, ""}});
        srts.schrijfSRTResultaat();
        srts.fileNaam = map.filePath("cue.srt");
        srts.schrijfBestand();
        const QStringList geschreven = srts.deRegels.items();
        TleesSRTs gelezen;
        gelezen.fileNaam = srts.fileNaam;
        gelezen.leesBestand();
        EXPECT_EQ(teksten(gelezen), QStringList{terug}) << tekst;
        if (QString::fromUtf8(tekst) != terug) continue; // lines joined by a blank are written anew
        gelezen.schrijfSRTResultaat();
        EXPECT_EQ(gelezen.deRegels.items(), geschreven) << tekst;
    }
}

TEST(uLeesSRTVTTs, UnreadableTimeLineIsAClearConversionError) {
    QTemporaryDir map;
    TleesSRTs srts;
    // The empty cue and the run of empty lines change the line list, not the line named.
    const QString slecht = QStringLiteral("1:00:03,000 --> 1:00:04,000 \a") + QString(100, u'y');
    srts.deRegels.SetText(QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\n\n\n\n2\n") + slecht + "\nx\n");
    srts.fileNaam = map.filePath("bad.srt");
    srts.schrijfBestand();
    try {
        srts.leesBestand();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        const std::string melding = e.what();
        EXPECT_NE(melding.find("line 7 of \"bad.srt\""), std::string::npos) << melding;
        EXPECT_NE(melding.find('"' + tekst::quoteInput(slecht).toStdString() + '"'), std::string::npos)
            << melding;
        EXPECT_EQ(melding.find('\a'), std::string::npos) << melding;
        EXPECT_EQ(melding.find(std::string(60, 'y')), std::string::npos) << melding; // cut short
    }
    EXPECT_EQ(srts.aantalCues, 1); // only the cues before the fault count
}

// A file without lines leaves no cue of the file read before it.
TEST(uLeesSRTVTTs, EmptyFileLeavesNoCue) {
    QTemporaryDir map;
    TleesSRTs srts;
    srts.deRegels.SetText(QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nhi\n"));
    srts.fileNaam = map.filePath("one.srt");
    srts.schrijfBestand();
    srts.leesBestand();
    ASSERT_EQ(srts.aantalCues, 1);
    tekst::writeFile(map.filePath("empty.srt"), "\xEF\xBB\xBF");
    srts.fileNaam = map.filePath("empty.srt");
    srts.leesBestand();
    EXPECT_EQ(srts.aantalRegels, 0);
    EXPECT_EQ(srts.aantalCues, 0);
}

TEST(uLeesSRTVTTs, MaakRecordsKeepsTheCuesAlreadyThere) {
    TleesSRTs srts = metCues({{7, 1, 2, "a", "b"}});
    srts.maakRecords(3);
    EXPECT_EQ(srts.aantalCues, 3);
    EXPECT_EQ(srts.Cues.size(), 3u);
    EXPECT_EQ(srts.Cues[0].T, QStringLiteral("a"));
    srts.maakRecords(1);
    EXPECT_EQ(srts.Cues.size(), 3u);
    EXPECT_THROW(srts.maakRecords(-1), std::out_of_range);
}

TEST(uLeesSRTVTTs, HerschrijfSprekersMakesVoiceTags) {
    struct Geval {
        const char *sp, *T, *wilSp, *wilT;
    };
    const Geval gevallen[] = {
        {"SP_1 - Ann Smith", "[SP_2 - Bob] Goedemorgen", "<v Ann Smith>", "<v Bob> Goedemorgen"},
        {"A", "hi", "<v A>", "hi"},
        {"", "x", "", "x"},        // no speaker, no voice tag
        {"SP_3 - ", "y", "", "y"}, // an empty name gets no "<v >" either
        // An earlier "]" does not keep the marker after it from being converted.
        {"", "uh] [SPEAKER_00] hello [SP_1 - Ann] there", "", "uh] <v SPEAKER_00> hello <v Ann> there"},
    };
    for (const Geval& g : gevallen) {
        TleesSRTs srts = metCues({{1, 0, 1000, g.T, g.sp}});
        srts.herschrijfSprekers();
        srts.maakMooi(); // collapses the blanks the conversion leaves around a tag
        EXPECT_EQ(srts.Cues[0].sp, QString::fromUtf8(g.wilSp)) << g.sp;
        EXPECT_EQ(srts.Cues[0].T, QString::fromUtf8(g.wilT)) << g.T;
    }
}

TEST(uLeesSRTVTTs, MaakMooiTidiesTexts) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"[SP_1 - Ann]\r\n\tHello\r\nworld", "Hello world"}, // CR and tab become blanks too
        {"a] [laughs] b [SP_2 - Bob] c", "a] b c"},          // each "[" takes the first "]" after it
        {": colon first", "colon first"},
        {"[empty cue]", ""},
        {"x   y\t\tz [open", "x y z [open"},
    };
    for (auto [in, wil] : gevallen) {
        TleesSRTs srts = metCues({{1, 0, 1000, in, ""}});
        srts.maakMooi();
        EXPECT_EQ(srts.Cues[0].T, QString::fromUtf8(wil)) << in;
    }
}

TEST(uLeesSRTVTTs, LongCuesSplitIntoPartsOfEqualDuration) {
    const std::pair<int, int> gevallen[] = {{95, 1}, {96, 2}, {100, 2}, {190, 3}, {200, 3}};
    for (auto [lengte, delen] : gevallen) {
        const QString tekst = woorden(lengte);
        TleesSRTs srts =
            metCues({{1, 0, 500, "before", ""}, {1, 0, 3000, tekst, "<v A>"}, {1, 3000, 4000, "after", ""}});
        srts.maakMooi();
        ASSERT_EQ(srts.aantalCues, delen + 2) << lengte;
        QStringList stukken;
        for (int k = 0; k < srts.aantalCues; ++k)
            EXPECT_EQ(srts.Cues[k].id, k + 1);
        for (int k = 1; k <= delen; ++k) {
            const TCue& c = srts.Cues[k];
            EXPECT_EQ(c.sp, QStringLiteral("<v A>"));
            EXPECT_EQ(c.T.count(u'|'), c.T.size() > 45 ? 1 : 0) << c.T.toStdString();
            stukken << QString(c.T).replace(u'|', u' ');
        }
        EXPECT_EQ(stukken.join(u' '), tekst) << lengte;
        if (lengte == 200) {
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(srts.Cues[k].st, (k - 1) * 1000);
                EXPECT_EQ(srts.Cues[k].et, k * 1000);
            }
        }
    }
}

TEST(uLeesSRTVTTs, LongLinesBreakAtTheNearestBlank) {
    struct Geval {
        QString tekst;
        int breuk; // 1-based position of the "|", 0 for none
    };
    const Geval gevallen[] = {
        {metSpaties(45, {20}), 0},      {metSpaties(46, {21, 26}), 21},
        {metSpaties(46, {21, 25}), 25}, // equal distance from 23: the later blank
        {metSpaties(91, {44, 47}), 47}, // 45.5 rounds to 46, one from 47 and two from 44
        {QString(60, u'x'), 31},        // no blank: cut in the middle
    };
    for (const Geval& g : gevallen) {
        TleesSRTs srts = metCues({{1, 0, 1000, g.tekst, ""}});
        srts.maakMooi();
        EXPECT_EQ(srts.Cues[0].T.indexOf(u'|') + 1, g.breuk) << g.tekst.size();
    }
}

TEST(uLeesSRTVTTs, CueTooShortForItsPartsStaysWhole) {
    // 2 ms cannot give three parts a millisecond each.
    TleesSRTs srts = metCues({{1, 0, 2, woorden(200), ""}});
    srts.maakMooi();
    ASSERT_EQ(srts.aantalCues, 1);
    EXPECT_EQ(QString(srts.Cues[0].T).replace(u'|', u' '), woorden(200));
    EXPECT_EQ(srts.Cues[0].T.count(u'|'), 1);
    EXPECT_EQ(srts.Cues[0].et, 2);
}

// Without a blank in reach the parts and their lines are cut where the limits fall, never inside a
// character: no part or line grows without bound.
TEST(uLeesSRTVTTs, WordsLongerThanTheLimitsAreCut) {
    const std::pair<QString, int> gevallen[] = {
        {QString(200, u'x'), 3},
        {QString(150, QChar(0xD83D)).replace(QChar(0xD83D), QStringLiteral("\U0001F600")), 4},
        {QStringLiteral("a ") + QString(198, u'x'), 3}, // the blank is in reach of the first cut only
    };
    for (const auto& [tekst, delen] : gevallen) {
        TleesSRTs srts = metCues({{1, 0, 12000, tekst, ""}});
        srts.maakMooi();
        ASSERT_EQ(srts.aantalCues, delen) << tekst.size();
        QString samen;
        for (int k = 0; k < delen; ++k) {
            const TCue& c = srts.Cues[k];
            EXPECT_EQ(c.st, k * 12000 / delen);
            EXPECT_TRUE(c.T.isValidUtf16()) << k;
            for (const QString& regel : c.T.split(u'|'))
                EXPECT_LE(regel.size(), 95) << k;
            samen += QString(c.T).remove(u'|');
        }
        EXPECT_EQ(samen, QString(tekst).remove(u' ')); // a blank cut at belongs to neither part
    }
}

TEST(uLeesSRTVTTs, LeadingVoiceTagOpensEveryPartAndIsNotCounted) {
    const QString tag = QStringLiteral("<v Ann Smith> ");
    TleesSRTs heel = metCues({{1, 0, 1000, tag + woorden(95), ""}});
    heel.maakMooi();
    EXPECT_EQ(heel.aantalCues, 1);

    TleesSRTs srts = metCues({{1, 0, 1000, tag + woorden(100), ""}});
    srts.maakMooi();
    ASSERT_EQ(srts.aantalCues, 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(srts.Cues[k].T.startsWith(tag)) << srts.Cues[k].T.toStdString();
        EXPECT_EQ(srts.Cues[k].T.count(u'|'), 1);
    }

    // The middle of this text falls on a blank inside the voice tag; the cut goes after the tag, and
    // the next part speaks with that voice.
    const QString bob = QStringLiteral("<v Bob Smith>");
    TleesSRTs binnen = metCues({{1, 0, 1000, woorden(44) + u' ' + bob + u' ' + woorden(46), ""}});
    binnen.maakMooi();
    ASSERT_EQ(binnen.aantalCues, 2);
    EXPECT_TRUE(binnen.Cues[0].T.endsWith(bob)) << binnen.Cues[0].T.toStdString();
    EXPECT_TRUE(binnen.Cues[1].T.startsWith(bob + u' ')) << binnen.Cues[1].T.toStdString();
}

namespace {

// The cues as they stand after a writer: "start-end text" each.
QStringList geschreven(const TleesSRTs& srts) {
    QStringList uit;
    for (std::int32_t i = 0; i < srts.aantalCues; ++i)
        uit << QStringLiteral("%1-%2 %3").arg(srts.Cues[i].st).arg(srts.Cues[i].et).arg(srts.Cues[i].T);
    return uit;
}

// What every writer leaves: starts that never decrease, no cue overlapping the next, none that does not
// end after it starts, and the text of every source cue (joined cues hold theirs on lines of their own).
void verwachtGeldig(const TleesSRTs& srts, QStringList bronTeksten) {
    QStringList teksten;
    for (std::int32_t i = 0; i < srts.aantalCues; ++i) {
        const TCue& c = srts.Cues[i];
        EXPECT_GE(c.st, 0) << i;
        EXPECT_LT(c.st, c.et) << i;
        if (i + 1 < srts.aantalCues) {
            EXPECT_LE(c.et, srts.Cues[i + 1].st) << i;
        }
        teksten << c.T.split(u'|');
    }
    teksten.sort();
    bronTeksten.sort();
    EXPECT_EQ(teksten, bronTeksten);
}

} // namespace

TEST(uLeesSRTVTTs, OverlapRepairLeavesCuesInOrderWithoutOverlap) {
    struct Geval {
        const char* wat;
        std::vector<TCue> cues;
        QStringList uit;
    };
    const Geval gevallen[] = {
        {"overlap meets halfway",
         {{1, 0, 5000, "a", ""}, {2, 4000, 8000, "b", ""}},
         {"0-4500 a", "4500-8000 b"}},
        {"halfway rounds half to even",
         {{1, 0, 4998, "a", ""}, {2, 3999, 8000, "b", ""}},
         {"0-4498 a", "4498-8000 b"}},
        {"a cue inside another keeps its time",
         {{1, 1000, 5000, "a", ""}, {2, 2000, 3000, "b", ""}},
         {"1000-2000 a", "2000-3000 b"}},
        {"equal starts",
         {{1, 2000, 6000, "a", ""}, {2, 2000, 4000, "b", ""}},
         {"2000-3000 a", "3000-4000 b"}},
        {"out of order",
         {{1, 3000, 5000, "a", ""}, {2, 1000, 2000, "b", ""}},
         {"1000-2000 b", "3000-5000 a"}},
        {"an earlier cue around the one before it",
         {{1, 2000, 2500, "a", ""}, {2, 500, 10000, "b", ""}},
         {"500-2000 b", "2000-2500 a"}},
        {"three at the same time",
         {{1, 22501, 24500, "a", ""}, {2, 22501, 24500, "b", ""}, {3, 22501, 24500, "c", ""}},
         {"22501-23500 a", "23500-24000 b", "24000-24500 c"}},
        {"three overlapping each other",
         {{1, 0, 6000, "a", ""}, {2, 1000, 5000, "b", ""}, {3, 2000, 4000, "c", ""}},
         {"0-1000 a", "1000-2000 b", "2000-4000 c"}},
        {"zero length joins the cue before",
         {{1, 1000, 3000, "a", ""}, {2, 2000, 2000, "b", ""}, {3, 3000, 4000, "c", ""}},
         {"1000-3000 a|b", "3000-4000 c"}},
        {"a first cue of zero length joins the next",
         {{1, 500, 500, "a", ""}, {2, 1000, 2000, "b", ""}},
         {"500-2000 a|b"}},
        {"ending before it starts", {{1, 5000, 4000, "a", ""}, {2, 6000, 7000, "b", ""}}, {"5000-7000 a|b"}},
        {"no room to give two cues a millisecond each",
         {{1, 2000, 2001, "a", ""}, {2, 2000, 2001, "b", ""}},
         {"2000-2001 a|b"}},
        {"all at one instant", {{1, 0, 0, "a", ""}, {2, 0, 0, "b", ""}}, {"0-1 a|b"}},
        {"negative times become 0",
         {{1, -3000, 1000, "a", ""}, {2, -2000, -1000, "b", ""}, {3, 1000, 2000, "c", ""}},
         {"0-1000 a|b", "1000-2000 c"}},
        {"cues without text are not written",
         {{1, 0, 1000, "", ""}, {2, 500, 600, "[empty cue]", ""}, {3, 800, 900, "x", ""}},
         {"800-900 x"}},
    };
    for (const Geval& g : gevallen) {
        TleesSRTs srts = metCues(g.cues);
        srts.maakMooi();
        srts.schrijfSRTResultaat();
        EXPECT_EQ(geschreven(srts), g.uit) << g.wat;
        const QStringList eerst = geschreven(srts);
        srts.schrijfVTTResultaat(); // the second writer finds nothing left to repair
        EXPECT_EQ(geschreven(srts), eerst) << g.wat;
    }
}

TEST(uLeesSRTVTTs, ShortCueInsideALongSplitCueStaysInOrder) {
    const QString lang = woorden(200);
    TleesSRTs srts = metCues({{1, 0, 9000, lang, ""}, {2, 4000, 5000, "kort", ""}});
    srts.maakMooi();
    srts.schrijfSRTResultaat();
    ASSERT_EQ(srts.aantalCues, 4);
    const std::int64_t tijden[][2] = {{0, 3000}, {3000, 4000}, {4000, 5000}, {6000, 9000}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(srts.Cues[i].st, tijden[i][0]) << i;
        EXPECT_EQ(srts.Cues[i].et, tijden[i][1]) << i;
    }
    EXPECT_EQ(srts.Cues[2].T, QStringLiteral("kort"));
    EXPECT_EQ(QStringList({srts.Cues[0].T, srts.Cues[1].T, srts.Cues[3].T}).join(u' ').replace(u'|', u' '),
              lang);
}

// Many cues of any times, overlapping in every way: the writers leave them valid and keep every text.
TEST(uLeesSRTVTTs, OverlapRepairOfRandomCues) {
    std::mt19937 kans(16);
    for (int ronde = 0; ronde < 50; ++ronde) {
        std::vector<TCue> cues;
        QStringList teksten;
        for (int i = 0; i < 40; ++i) {
            const std::int64_t st = std::int64_t(kans() % 20000) - 1000;
            const std::int64_t et = st + std::int64_t(kans() % 4000) - 500;
            cues.push_back({i + 1, st, et, QStringLiteral("t%1").arg(i), ""});
            teksten << cues.back().T;
        }
        TleesSRTs srts = metCues(cues);
        srts.schrijfVTTResultaat();
        verwachtGeldig(srts, teksten);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "round " << ronde;
            break;
        }
    }
}

namespace {

// One cue as a file shows it: its time line ("," as in SRT) and its visible text: its lines joined,
// voice tags and "</v>" left out, WebVTT's entities read back, a run of dashes before ">" as one (the
// SRT writer shortens it, WebVTT escapes the ">"), words separated by single blanks.
struct GetoondeCue {
    QString tijd, tekst;
    bool operator==(const GetoondeCue&) const = default;
};

void PrintTo(const GetoondeCue& c, std::ostream* os) {
    *os << c.tijd.toStdString() << " \"" << c.tekst.toStdString() << '"';
}

QString zichtbaar(const QStringList& regels, bool vtt) {
    // In WebVTT every "<" of the text is escaped, so each one left opens a tag; in SRT a voice tag is
    // what the writers take for one: a name not blank, without "<", at most 200 characters.
    static const QRegularExpression vttTag(QStringLiteral("</?v[^>]*>"));
    static const QRegularExpression srtTag(QStringLiteral("<v ([^<>]{0,200})>|</v>"));
    static const QRegularExpression pijl(QStringLiteral("-+>"));
    QStringList delen;
    for (QString regel : regels) {
        if (vtt) {
            regel.remove(vttTag);
            regel.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"));
            regel.replace(QLatin1String("&amp;"), QLatin1String("&"));
        } else {
            QString zonder;
            qsizetype van = 0;
            for (auto it = srtTag.globalMatch(regel); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString naam = m.captured(1);
                const bool tag =
                    m.captured(0) == u"</v>" ||
                    std::any_of(naam.begin(), naam.end(), [](QChar c) { return c.unicode() > 32; });
                zonder += regel.mid(van, (tag ? m.capturedStart() : m.capturedEnd()) - van);
                van = m.capturedEnd();
            }
            regel = zonder + regel.mid(van);
        }
        delen << regel.replace(pijl, QStringLiteral("->"));
    }
    return delen.join(u' ').simplified();
}

// The cues of SRT lines (number, time line, text lines, empty line) or WebVTT lines (after the head).
std::vector<GetoondeCue> getoond(const QStringList& regels, bool vtt) {
    std::vector<GetoondeCue> cues;
    for (qsizetype i = vtt ? 2 : 0; i < regels.size(); ++i) {
        if (!vtt) ++i; // the number line
        GetoondeCue cue{QString(regels.value(i)).replace(u'.', u','), QString()};
        QStringList tekst;
        while (++i < regels.size() && !regels[i].isEmpty())
            tekst << regels[i];
        cue.tekst = zichtbaar(tekst, vtt);
        cues.push_back(cue);
    }
    return cues;
}

// A cue list of random times (overlapping, of no length, out of order) and texts made of pieces that
// voice tags, line-break marks, markers and markup are made of.
std::vector<TCue> willekeurigeCues(std::mt19937& kans) {
    static const char* stukken[] = {"<v y",  "z>",      "<v ",          ">",     "|",   " ",   "y",
                                    "a b",   "</v>",    "[SP_1 - Ann]", "R&D",   "<",   "-->", "-",
                                    "<v a>", "<v a|b>", "\u00A0",       "woord", "&lt;"};
    static const QString sprekers[] = {
        "",           "",           "SP_1 - Ann", "B",
        "SP_2 - a<b", "SP_3 - x|y", "SP_4 - |",   "SP_5 - " + QString(190, u'n') + "<>"};
    std::vector<TCue> cues(1 + kans() % 5);
    for (size_t i = 0; i < cues.size(); ++i) {
        TCue& c = cues[i];
        c.id = std::int32_t(i + 1);
        c.st = std::int64_t(kans() % 8) * 500;
        c.et = c.st + std::int64_t(kans() % 7) * 500 - 500;
        for (int k = 1 + kans() % 4; k > 0; --k)
            c.T += QString::fromUtf8(stukken[kans() % std::size(stukken)]);
        c.sp = sprekers[kans() % std::size(sprekers)];
    }
    return cues;
}

} // namespace

// The SRT and the WebVTT of one export hold the same cues: as many, with the same times and the same
// visible text, whatever the cue list.
TEST(uLeesSRTVTTs, SRTAndWebVTTOfOneExportHoldTheSameCues) {
    std::mt19937 kans(22);
    for (int ronde = 0; ronde < 20000; ++ronde) {
        const std::vector<TCue> bron = willekeurigeCues(kans);
        TleesSRTs srts = metCues(bron);
        const bool sprekers =
            std::any_of(bron.begin(), bron.end(), [](const TCue& c) { return !c.sp.isEmpty(); });
        if (sprekers) srts.herschrijfSprekers(); // the export's order when speakers are shown
        srts.maakMooi();
        srts.schrijfSRTResultaat();
        const QStringList srt = srts.deRegels.items();
        srts.schrijfVTTResultaat();
        const std::vector<GetoondeCue> inSrt = getoond(srt, false),
                                       inVtt = getoond(srts.deRegels.items(), true);
        EXPECT_EQ(inSrt, inVtt) << "round " << ronde << "\n"
                                << srt.join(u'\n').toStdString() << "\n"
                                << srts.deRegels.items().join(u'\n').toStdString();
        if (::testing::Test::HasFailure()) break;
    }
}

// Exact files of the export's calling order: SRT, then WebVTT from the same cues.
TEST(uLeesSRTVTTs, ExactFilesOfTheExport) {
    struct Geval {
        const char* wat;
        std::vector<TCue> cues;
        const char *srt, *vtt;
    };
    const Geval gevallen[] = {
        {"one cue with a speaker",
         {{1, 1000, 4250, "the first line of the text and its second line", "SP_1 - Ann Smith"}},
         "1\n00:00:01,000 --> 00:00:04,250\n<v Ann Smith>\nthe first line of the\ntext and its second "
         "line\n\n",
         "WEBVTT\n\n00:00:01.000 --> 00:00:04.250\n<v Ann Smith> the first line of the\ntext and its second "
         "line\n\n"},
        {"empty cues skipped, numbers consecutive, no arrow in a text",
         {{1, 0, 1000, "[SP_1 - Ann]\r\nfirst\tline", "SP_1 - Ann"},
          {2, 1000, 2000, "[empty cue]", ""},
          {3, 2000, 3000, "a-->b --> c", ""},
          {4, 3000, 4000, "", "SP_2 - Bob"}},
         "1\n00:00:00,000 --> 00:00:01,000\n<v Ann>\n<v Ann> first line\n\n"
         "2\n00:00:02,000 --> 00:00:03,000\na->b -> c\n\n",
         "WEBVTT\n\n00:00:00.000 --> 00:00:01.000\n<v Ann> first line\n\n"
         "00:00:02.000 --> 00:00:03.000\na--&gt;b --&gt; c\n\n"}, // escaped, the arrow is no time line
        {"escaped text and voices that never nest",
         {{1, 0, 2000, "[SPEAKER_00] R&D <i>yes</i> [SPEAKER_01] no", "SP_1 - Ann"}},
         "1\n00:00:00,000 --> 00:00:02,000\n<v Ann>\n<v SPEAKER_00> R&D <i>yes</i> <v SPEAKER_01> no\n\n",
         "WEBVTT\n\n00:00:00.000 --> 00:00:02.000\n"
         "<v SPEAKER_00> R&amp;D &lt;i&gt;yes&lt;/i&gt; </v><v SPEAKER_01> no\n\n"},
        {"voices named with markup characters stay voices, no arrow in a long run of dashes",
         {{1, 0, 1000, "[SP_2 - x>y] hi", "SP_1 - a<b"}, {2, 1000, 2000, "yo ----> there", "SP_3 - R&D"}},
         "1\n00:00:00,000 --> 00:00:01,000\n<v a&lt;b>\n<v x&gt;y> hi\n\n"
         "2\n00:00:01,000 --> 00:00:02,000\n<v R&D>\nyo -> there\n\n",
         "WEBVTT\n\n00:00:00.000 --> 00:00:01.000\n<v x&gt;y> hi\n\n"
         "00:00:01.000 --> 00:00:02.000\n<v R&amp;D> yo ----&gt; there\n\n"},
        {"a voice tag is never read across the line break that joins two cues",
         {{1, 0, 2000, "<v y", ""}, {2, 1000, 1000, "z>", ""}},
         "1\n00:00:00,000 --> 00:00:02,000\n<v y\nz>\n\n",
         "WEBVTT\n\n00:00:00.000 --> 00:00:02.000\n&lt;v y\nz&gt;\n\n"},
        {"a speaker's name stays one voice tag on one line",
         {{1, 0, 1000, "[SP_2 - p|q] hi", "SP_1 - a|b"}},
         "1\n00:00:00,000 --> 00:00:01,000\n<v a b>\n<v p q> hi\n\n",
         "WEBVTT\n\n00:00:00.000 --> 00:00:01.000\n<v p q> hi\n\n"},
    };
    for (const Geval& g : gevallen) {
        QTemporaryDir map;
        TleesSRTs srts = metCues(g.cues);
        const Export uit = exporteer(srts, map.filePath("out"));
        EXPECT_EQ(uit.srt, QByteArray("\xEF\xBB\xBF") + g.srt) << g.wat;
        EXPECT_EQ(uit.vtt, QByteArray("\xEF\xBB\xBF") + g.vtt) << g.wat;
    }
}

TEST(uLeesSRTVTTs, WebVTTFromFilledCuesUsesTheSpeakersVoice) {
    // Written straight from filled cues: the speaker's voice tag is used as it is, a plain name gets one.
    TleesSRTs direct = metCues({{1, 0, 1000, "hi", "SP_1 - Ann"}, {2, 1000, 2000, "yo", ""}});
    direct.herschrijfSprekers();
    direct.Cues[1].sp = QStringLiteral("A");
    direct.schrijfVTTResultaat();
    EXPECT_EQ(direct.deRegels.items(),
              (QStringList{"WEBVTT", "", "00:00:00.000 --> 00:00:01.000", "<v Ann> hi", "",
                           "00:00:01.000 --> 00:00:02.000", "<v A> yo", ""}));
    // A "name" longer than 200 characters is text: every part of a split cue would repeat it.
    const QString lang = QString(201, u'a');
    TleesSRTs tekst = metCues({{1, 0, 1000, "<v " + lang + "> hi", ""}});
    tekst.schrijfVTTResultaat();
    EXPECT_EQ(tekst.deRegels[3], "&lt;v " + lang + "&gt; hi");
}

TEST(uLeesSRTVTTs, VeruimToontijdWidensIntoTheGaps) {
    TleesSRTs srts = metCues({{1, 1000, 2000, "a", ""}, {2, 5000, 6000, "b", ""}, {3, 6100, 7000, "c", ""}});
    srts.veruimToontijd(300, 500);
    const std::int64_t wil[][2] = {{700, 2500}, {4700, 6062}, {6063, 7500}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(srts.Cues[i].st, wil[i][0]) << i;
        EXPECT_EQ(srts.Cues[i].et, wil[i][1]) << i;
    }
    // Nothing to share: an overlap stays as it is instead of dividing by zero.
    for (auto [tV, tN] : {std::pair<std::int64_t, std::int64_t>{0, 0}, {5, -5}}) {
        TleesSRTs nul = metCues({{1, 0, 2000, "a", ""}, {2, 1500, 3000, "b", ""}});
        nul.veruimToontijd(tV, tN);
        EXPECT_EQ(nul.Cues[0].et, 2000);
        EXPECT_EQ(nul.Cues[1].st, 1500);
    }
}

TEST(uLeesSRTVTTs, CleaningAndLookUp) {
    TleesSRTs srts = metCues({{1, 0, 1, "  a b ", ""}, {2, 0, 1, "c", ""}});
    EXPECT_EQ(srts.cleanText(QStringLiteral("Hello, World! It\u2019s\u2026 \"fine\" - 'yes': no; really?")),
              QStringLiteral("hello world it s fine yes no really"));
    EXPECT_EQ(srts.geefRegel(1), QStringLiteral("a b"));
    EXPECT_THROW(srts.geefRegel(0), std::out_of_range);
    EXPECT_THROW(srts.geefRegel(3), std::out_of_range);

    reserveCues.clear();
    EXPECT_THROW(srts.cleanReserve(), std::out_of_range);
    srts.tempCues(2);
    ASSERT_EQ(reserveCues.size(), 2u);
    reserveCues[0].T = QStringLiteral("[SP_1 - Ann] Hello, World!");
    reserveCues[1].T = QStringLiteral("x] [a] Y.");
    srts.cleanReserve();
    EXPECT_EQ(reserveCues[0].T, QStringLiteral("hello world"));
    EXPECT_EQ(reserveCues[1].T, QStringLiteral("x] y"));
    reserveCues.clear();
}

// --- The written files checked by the validators locked in tools/ (skipped where node or they are absent).

namespace {

enum class Uitkomst { Geldig, TijdFout, Fout };

const char* naamVan(Uitkomst u) {
    switch (u) {
    case Uitkomst::Geldig:
        return "valid";
    case Uitkomst::TijdFout:
        return "unreadable time line";
    case Uitkomst::Fout:
        break;
    }
    return "FAILED";
}

struct Verwerkt {
    QString bron;
    Uitkomst uitkomst = Uitkomst::Geldig;
    QStringList bestanden; // the written files to validate
    std::string melding;
};

// Reads an SRT file and writes it as SRT and WebVTT the way the export does, to pad + ".srt" and ".vtt".
Verwerkt verwerk(const QString& bron, const QString& pad) {
    Verwerkt v;
    v.bron = bron;
    TleesSRTs srts;
    srts.fileNaam = bron;
    try {
        srts.leesBestand();
    } catch (const std::invalid_argument& e) {
        v.uitkomst = Uitkomst::TijdFout;
        v.melding = e.what();
        return v;
    }
    const Export uit = exporteer(srts, pad, false);
    if (uit.srt.size() > 3) v.bestanden << uit.srtPad; // srt-validator rejects a file without cues
    v.bestanden << uit.vttPad;
    return v;
}

class SubtitleValidators : public ::testing::Test {
protected:
    void SetUp() override {
        node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty()) GTEST_SKIP() << "node is not installed";
        for (const char* pakket : {"srt-validator", "webvtt-parser"})
            if (!QFileInfo::exists(QStringLiteral(VELMORA_TEST_DIR "/../tools/node_modules/") + pakket))
                GTEST_SKIP() << pakket << " is not installed: run scripts/install-deps --test";
    }

    // The validators' complaints, file by file: "timing" or "format", line and message.
    std::map<QString, QStringList> klachten(const QStringList& bestanden) {
        QProcess p;
        p.start(node, QStringList{QStringLiteral(VELMORA_TEST_DIR "/formats/checkSubtitles.js")} + bestanden);
        EXPECT_TRUE(p.waitForFinished(300'000));
        EXPECT_TRUE(p.exitCode() == 0 || p.exitCode() == 1) << p.readAllStandardError().toStdString();
        std::map<QString, QStringList> uit;
        for (const QString& regel :
             QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList velden = regel.split(u'\t');
            uit[velden.value(0)] << velden.mid(1).join(u' ');
        }
        return uit;
    }

    // Validates what verwerk wrote and settles each file's outcome; a fault that is not the source's fails.
    void beoordeel(std::vector<Verwerkt>& lijst) {
        QStringList alle;
        for (const Verwerkt& v : lijst)
            alle << v.bestanden;
        const std::map<QString, QStringList> gevonden =
            alle.isEmpty() ? std::map<QString, QStringList>() : klachten(alle);
        for (Verwerkt& v : lijst) {
            QStringList k;
            for (const QString& b : v.bestanden)
                if (auto it = gevonden.find(b); it != gevonden.end()) k << it->second;
            if (k.isEmpty() || v.uitkomst == Uitkomst::TijdFout) continue;
            v.uitkomst = Uitkomst::Fout;
            v.melding = k.join(u'\n').toStdString();
        }
    }

    QString node;
};

} // namespace

TEST_F(SubtitleValidators, ExportGivesValidFiles) {
    QTemporaryDir map;
    const std::vector<TCue> cues = {
        {1, 0, 2500, "[SP_1 - Ann Smith]\r\nGoedemorgen allemaal\r\n[SP_2 - Bob]\r\nMorgen!",
         "SP_1 - Ann Smith"},
        {2, 2400, 9000, "[SPEAKER_00] R&D <b>bold</b> a-->b " + woorden(200) + " [SPEAKER_01] tail",
         "SP_2 - Bob"},
        {3, 8900, 9500, "", "SP_1 - Ann Smith"},
        {4, 9400, 12000, "tab\there\tand [laughs] " + QString(120, u'x'), ""},
        {5, 12000, 13000, QStringLiteral("\u00A0"), "SP_3 - "},
        {6, 13000, 14000, "[SP_1 - Ann Smith]", "SP_1 - Ann Smith"},
        {7, 14000, 16000, "1 < 2 & 3 > 2 | second | | line", "A"},
        {8, 15000, 15000, "[SP_4 - x<y] z --------> end", "SP_5 - a<b & c>"},
    };
    TleesSRTs srts = metCues(cues);
    const Export uit = exporteer(srts, map.filePath("filled"));

    const auto gevonden = klachten({uit.srtPad, uit.vttPad});
    for (const auto& [bestand, k] : gevonden)
        ADD_FAILURE() << bestand.toStdString() << "\n" << k.join(u'\n').toStdString();
    EXPECT_FALSE(uit.srt.contains('\r'));
    EXPECT_FALSE(uit.vtt.contains('\r'));
}

TEST_F(SubtitleValidators, HandMadeFilesGiveTheirExpectedOutcome) {
    const std::pair<const char*, Uitkomst> gevallen[] = {
        {"markup.srt", Uitkomst::Geldig},      {"long-cues.srt", Uitkomst::Geldig},
        {"empty-cues.srt", Uitkomst::Geldig},  {"overlaps.srt", Uitkomst::Geldig},
        {"bad-time.srt", Uitkomst::TijdFout},  {"out-of-order.srt", Uitkomst::Geldig},
        {"zero-length.srt", Uitkomst::Geldig},
    };
    QTemporaryDir map;
    std::vector<Verwerkt> lijst;
    for (auto [naam, wil] : gevallen)
        lijst.push_back(
            verwerk(QStringLiteral(VELMORA_TEST_DIR "/formats/data/srt/") + naam, map.filePath(naam)));
    beoordeel(lijst);
    for (size_t i = 0; i < lijst.size(); ++i)
        EXPECT_EQ(naamVan(lijst[i].uitkomst), std::string(naamVan(gevallen[i].second)))
            << gevallen[i].first << ": " << lijst[i].melding;
    EXPECT_NE(lijst[4].melding.find("1:00:03,000"), std::string::npos) << lijst[4].melding;
}

// Real subtitle files, when the shared corpus is there: each is read and written without a fault of ours.
TEST_F(SubtitleValidators, CorpusFilesAreReadAndWrittenValidly) {
    const QDir corpus(QStringLiteral(VELMORA_CORPUS_DIR "/srt"));
    const QStringList namen = corpus.entryList({"*.srt"}, QDir::Files, QDir::Name);
    if (namen.isEmpty()) GTEST_SKIP() << "no SRT files in " << corpus.path().toStdString();
    QTemporaryDir map;
    std::vector<Verwerkt> lijst;
    for (const QString& naam : namen) // numbered: names that differ only in case may not collide
        lijst.push_back(
            verwerk(corpus.filePath(naam), map.filePath(QString::number(lijst.size()) + '-' + naam)));
    beoordeel(lijst);
    for (const Verwerkt& v : lijst) {
        std::cout << QFileInfo(v.bron).fileName().toStdString() << ": " << naamVan(v.uitkomst) << "\n";
        EXPECT_NE(v.uitkomst, Uitkomst::Fout) << v.bron.toStdString() << "\n" << v.melding;
        if (v.uitkomst == Uitkomst::TijdFout) {
            EXPECT_NE(v.melding.find("time line"), std::string::npos) << v.melding;
        }
    }
}
