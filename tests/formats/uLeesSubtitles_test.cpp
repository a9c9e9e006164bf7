#include "printQString.h"
#include "uLeesSubtitles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList leesSubtitles(const QStringList& regels, std::vector<std::int32_t>* bronRegels = nullptr) {
    QTemporaryDir map;
    TLeesFile bron;
    bron.deRegels.SetText(regels.join(u'\n'));
    bron.fileNaam = map.filePath("in.srt");
    bron.schrijfBestand();
    TLeesSubtitles subs;
    subs.fileNaam = bron.fileNaam;
    subs.leesBestand();
    EXPECT_EQ(subs.aantalRegels, subs.deRegels.Count());
    EXPECT_EQ(subs.bronRegels.size(), size_t(subs.deRegels.Count()));
    if (bronRegels) *bronRegels = subs.bronRegels;
    return subs.deRegels.items();
}

} // namespace

TEST(uLeesSubtitles, MarksEmptyCuesAndShrinksRunsOfEmptyLines) {
    std::vector<std::int32_t> nummers;
    const QStringList uit = leesSubtitles({"1", "00:00:01,000 --> 00:00:02,000", "", "", "", "2",
                                           "00:00:03,000 --> 00:00:04,000", "text", "", ""},
                                          &nummers);
    EXPECT_EQ(uit, (QStringList{"1", "00:00:01,000 --> 00:00:02,000", "[empty cue]", "", "2",
                                "00:00:03,000 --> 00:00:04,000", "text", ""}));
    // Every line knows the file line it came from; the mark and its empty line take the empty line's.
    EXPECT_EQ(nummers, (std::vector<std::int32_t>{1, 2, 3, 3, 6, 7, 8, 9}));
}

TEST(uLeesSubtitles, CleansBreaksAndPunctuationSpacing) {
    const QStringList uit =
        leesSubtitles({"word , word", "a<br>b", "Really ?Yes !", "end .", " x  <br>  y "});
    // Double blanks are halved twice, so the five blanks around "<br>" leave two.
    EXPECT_EQ(uit, (QStringList{"word, word", "a b", "Really? Yes!", "end.", "x  y", ""}));
}

TEST(uLeesSubtitles, EmptyFileGivesNoLines) {
    EXPECT_EQ(leesSubtitles({}), QStringList());
}

// Marks and runs of empty lines over many cues, read in one pass: only the positions the file's lines
// had are looked at, counted after the marks before them, so the last time lines may stay unmarked.
TEST(uLeesSubtitles, ManyEmptyCuesAreMarkedAsFarAsTheFileReached) {
    QStringList regels, wil;
    std::vector<std::int32_t> wilNummers;
    const int cues = 3000;
    for (int i = 0; i < cues; ++i) {
        const QString tijd = QStringLiteral("00:00:%1,000 --> 00:00:%1,500").arg(i % 60, 2, 10, QChar(u'0'));
        regels << QString::number(i + 1) << tijd << QString() << QString();
        const std::int32_t eerste = 4 * i + 1;
        wil << QString::number(i + 1) << tijd;
        wilNummers.insert(wilNummers.end(), {eerste, eerste + 1});
        if (5 * i + 1 < 4 * cues) { // this time line, after the five lines each mark left before it
            wil << QStringLiteral("[empty cue]") << QString();
            wilNummers.insert(wilNummers.end(), {eerste + 2, eerste + 2});
        } else {
            wil << QString();
            wilNummers.push_back(eerste + 2);
        }
    }
    std::vector<std::int32_t> nummers;
    EXPECT_EQ(leesSubtitles(regels, &nummers), wil);
    EXPECT_EQ(nummers, wilNummers);
}
