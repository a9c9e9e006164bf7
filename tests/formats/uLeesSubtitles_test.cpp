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
