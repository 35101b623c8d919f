#include <gtest/gtest.h>

#include "base/price_data.h"
#include "flow/controller.h"
#include "platform/core/data_folder.h"

namespace {

// Every chapter of every basic mode has its own price: the first is free and each later one costs more.
TEST(ChapterPrices, RiseChapterByChapterFromAFreeFirstChapter) {
    const PriceData prices = PriceData::Load(DataFolder() / "prices.json");
    for (int index = 0; index < Controller::TOTAL_BASIC_MODE; ++index) {
        const auto mode = static_cast<GameMode>(index);
        SCOPED_TRACE(ToString(mode));
        const int chapters = Controller::GetTotalLevel(mode) / 16;
        ASSERT_TRUE(prices.chapterPrices.contains(mode));
        EXPECT_EQ(static_cast<int>(prices.chapterPrices.at(mode).size()), chapters);
        EXPECT_EQ(prices.GetPrice(0, mode), 0);
        for (int chapter = 1; chapter < chapters; ++chapter) {
            EXPECT_GT(prices.GetPrice(chapter, mode), prices.GetPrice(chapter - 1, mode)) << chapter;
        }
    }
}

}  // namespace
