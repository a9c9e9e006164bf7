#include "printQString.h"
#include "uLeesSRTVTTs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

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

// The export's two calling orders: SRT from the cues (speakers converted when asked), then WebVTT read
// back from that SRT file; written to pad + ".srt" and pad + ".vtt".
Export exporteer(TleesSRTs& srts, const QString& pad, bool sprekers = true) {
    const Export uit{pad + ".srt", pad + ".vtt", {}, {}};
    if (sprekers) srts.herschrijfSprekers();
    srts.maakMooi();
    srts.schrijfSRTResultaat();
    srts.fileNaam = uit.srtPad;
    srts.schrijfBestand();
    srts.leesBestand();
    srts.maakMooi();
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
    EXPECT_EQ(teksten(srts), (QStringList{"Hello there second line", "[empty cue]",
                                          "text 00:00:07,000 --> 00:00:08,000", ""}));
    const std::int64_t tijden[][2] = {{1000, 2500}, {3000, 4000}, {5500, 6000}, {7000, 8000}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(srts.Cues[i].id, i + 1);
        EXPECT_EQ(srts.Cues[i].st, tijden[i][0]) << i;
        EXPECT_EQ(srts.Cues[i].et, tijden[i][1]) << i;
        EXPECT_EQ(srts.Cues[i].sp, QString());
    }
}

TEST(uLeesSRTVTTs, UnreadableTimeLineIsAClearConversionError) {
    QTemporaryDir map;
    TleesSRTs srts;
    srts.deRegels.SetText(
        QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nok\n\n2\n1:00:03,000 --> 1:00:04,000\nx\n"));
    srts.fileNaam = map.filePath("bad.srt");
    srts.schrijfBestand();
    try {
        srts.leesBestand();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("time line \"1:00:03,000 --> 1:00:04,000\""), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(srts.aantalCues, 1); // only the cues before the fault count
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
        {QString(60, u'x'), 0},         // no blank: left unbroken
    };
    for (const Geval& g : gevallen) {
        TleesSRTs srts = metCues({{1, 0, 1000, g.tekst, ""}});
        srts.maakMooi();
        EXPECT_EQ(srts.Cues[0].T.indexOf(u'|') + 1, g.breuk) << g.tekst.size();
    }
}

TEST(uLeesSRTVTTs, CuesThatCannotBeSplitStayWhole) {
    struct Geval {
        QString tekst;
        std::int64_t et;
        int breuken; // number of "|" after tidying
    };
    const Geval gevallen[] = {
        {QString(200, u'x'), 2000, 0}, // no blank to cut at: unsplit and unbroken
        {woorden(200), 2, 1},          // 2 ms cannot give three parts a millisecond each
    };
    for (const Geval& g : gevallen) {
        TleesSRTs srts = metCues({{1, 0, g.et, g.tekst, ""}});
        srts.maakMooi();
        ASSERT_EQ(srts.aantalCues, 1);
        EXPECT_EQ(QString(srts.Cues[0].T).replace(u'|', u' '), g.tekst);
        EXPECT_EQ(srts.Cues[0].T.count(u'|'), g.breuken);
        EXPECT_EQ(srts.Cues[0].st, 0);
        EXPECT_EQ(srts.Cues[0].et, g.et);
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

TEST(uLeesSRTVTTs, OverlapsMeetWithoutTurningACueRound) {
    struct Geval {
        std::int64_t ast, aet, bst, bet, wilAet, wilBst;
    };
    const Geval gevallen[] = {
        {0, 5000, 4000, 8000, 4500, 4500},    {0, 4999, 4000, 8000, 4500, 4500},
        {0, 4998, 3999, 8000, 4498, 4498},    // 4498.5 rounds to the even 4498
        {1000, 5000, 2000, 3000, 2000, 2000}, // the next cue lies inside: it keeps its time
        {2000, 2500, 500, 10000, 2500, 2500}, // the next starts earlier: it starts when this one ends
        {3000, 5000, 1000, 2000, 5000, 1000}, // wholly out of order: stays so
        {1000, 3000, 2000, 2000, 3000, 2000}, // zero length: stays so
        {5000, 4000, 6000, 7000, 5000, 6000}, // ends before it starts: made zero length
    };
    for (const Geval& g : gevallen) {
        TleesSRTs srts = metCues({{1, g.ast, g.aet, "a", ""}, {2, g.bst, g.bet, "b", ""}});
        srts.schrijfSRTResultaat();
        EXPECT_EQ(srts.Cues[0].et, g.wilAet) << g.ast << "-" << g.aet << " " << g.bst << "-" << g.bet;
        EXPECT_EQ(srts.Cues[1].st, g.wilBst) << g.ast << "-" << g.aet << " " << g.bst << "-" << g.bet;
        for (const TCue& c : srts.Cues)
            EXPECT_LE(c.st, c.et);
    }
}

// Exact files of the export's two calling orders (SRT from filled cues, WebVTT read back from that SRT).
TEST(uLeesSRTVTTs, ExactFilesOfBothCallingOrders) {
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
         "00:00:02.000 --> 00:00:03.000\na-&gt;b -&gt; c\n\n"},
        {"escaped text and voices that never nest",
         {{1, 0, 2000, "[SPEAKER_00] R&D <i>yes</i> [SPEAKER_01] no", "SP_1 - Ann"}},
         "1\n00:00:00,000 --> 00:00:02,000\n<v Ann>\n<v SPEAKER_00> R&D <i>yes</i> <v SPEAKER_01> no\n\n",
         "WEBVTT\n\n00:00:00.000 --> 00:00:02.000\n"
         "<v SPEAKER_00> R&amp;D &lt;i&gt;yes&lt;/i&gt; </v><v SPEAKER_01> no\n\n"},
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

enum class Uitkomst { Geldig, TijdFout, BronFout, Fout };

const char* naamVan(Uitkomst u) {
    switch (u) {
    case Uitkomst::Geldig:
        return "valid";
    case Uitkomst::TijdFout:
        return "unreadable time line";
    case Uitkomst::BronFout:
        return "cues out of order or of zero length in the source";
    case Uitkomst::Fout:
        break;
    }
    return "FAILED";
}

// The source breaks the validators' own timing rules: a cue that does not end after it starts, or one
// that starts before the previous one ends. Overlap repair mends the usual overlaps, but not every tangle
// (cues overlapping by more than a split part, or more than two at a time), nor cues out of order.
bool ongeordend(const TleesSRTs& srts) {
    for (std::int32_t i = 0; i < srts.aantalCues; ++i) {
        const TCue& c = srts.Cues[i];
        if (c.et <= c.st || (i > 0 && c.st < srts.Cues[i - 1].et)) return true;
    }
    return false;
}

struct Verwerkt {
    QString bron;
    Uitkomst uitkomst = Uitkomst::Geldig;
    QStringList bestanden; // the written files to validate
    bool ongeordend = false;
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
    v.ongeordend = ongeordend(srts);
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
            const bool alleenTijd =
                std::all_of(k.begin(), k.end(), [](const QString& x) { return x.startsWith("timing"); });
            v.uitkomst = alleenTijd && v.ongeordend ? Uitkomst::BronFout : Uitkomst::Fout;
            v.melding = k.join(u'\n').toStdString();
        }
    }

    QString node;
};

} // namespace

TEST_F(SubtitleValidators, BothCallingOrdersGiveValidFiles) {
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
    };
    TleesSRTs srts = metCues(cues);
    const Export uit = exporteer(srts, map.filePath("filled"));
    TleesSRTs direct = metCues(cues);
    direct.herschrijfSprekers();
    direct.maakMooi();
    direct.schrijfVTTResultaat();
    direct.fileNaam = map.filePath("direct.vtt");
    direct.schrijfBestand();

    const auto gevonden = klachten({uit.srtPad, uit.vttPad, direct.fileNaam});
    for (const auto& [bestand, k] : gevonden)
        ADD_FAILURE() << bestand.toStdString() << "\n" << k.join(u'\n').toStdString();
    EXPECT_FALSE(uit.srt.contains('\r'));
    EXPECT_FALSE(uit.vtt.contains('\r'));
}

TEST_F(SubtitleValidators, HandMadeFilesGiveTheirExpectedOutcome) {
    const std::pair<const char*, Uitkomst> gevallen[] = {
        {"markup.srt", Uitkomst::Geldig},        {"long-cues.srt", Uitkomst::Geldig},
        {"empty-cues.srt", Uitkomst::Geldig},    {"overlaps.srt", Uitkomst::Geldig},
        {"bad-time.srt", Uitkomst::TijdFout},    {"out-of-order.srt", Uitkomst::BronFout},
        {"zero-length.srt", Uitkomst::BronFout},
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
