#include "dialogService.h"

#include <gtest/gtest.h>

TEST(dialogService, FilterPairsBecomeNameFilters) {
    EXPECT_EQ(nameFilters(QStringLiteral("CTM-file|*.ctm;*.spk|Audio-file|*.wav; *.mp3|All files|*.*")),
              QStringList({QStringLiteral("CTM-file (*.ctm *.spk)"),
                           QStringLiteral("Audio-file (*.wav *.mp3)"), QStringLiteral("All files (*.*)")}));
    EXPECT_EQ(nameFilters(QString()), QStringList());
    EXPECT_EQ(nameFilters(QStringLiteral("Odd|*.x|Dangling")), QStringList({QStringLiteral("Odd (*.x)")}));
}
