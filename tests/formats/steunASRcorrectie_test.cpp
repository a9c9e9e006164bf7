#include "steunASRcorrectie.h"

#include <gtest/gtest.h>

TEST(steunASRcorrectie, SupportListExistsAfterEveryCall) {
    EXPECT_TRUE(maakSteunLijst());
    EXPECT_TRUE(maakSteunLijst()); // a second call replaces the list without harm
}
