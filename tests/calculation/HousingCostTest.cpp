#include "CalculatorTestSupport.h"
#include "ExpectedHousingCosts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

// Negative indices, a third kind of dwelling and indices past the last column or row.
const std::vector<HousingCell> kInvalidIndices = {
    {-1, 0, 0, 0},      {0, -1, 0, 0},       {0, 0, -1, 0},       {0, 2, 0, 0},
    {5, 0, 0, 0},       {5, 1, 3, 0},        {0, 0, 4, 0},        {4, 1, 4, 0},
    {kLowest, 1, 0, 0}, {2, kHighest, 0, 0}, {2, 1, kHighest, 0}, {kHighest, 1, 0, 0},
};

std::vector<HousingCell> AllCases() {
    std::vector<HousingCell> cases(kExpectedHousingCosts.begin(), kExpectedHousingCosts.end());
    cases.insert(cases.end(), kInvalidIndices.begin(), kInvalidIndices.end());
    return cases;
}

std::string IndexName(int32_t index) {
    return index < 0 ? "Minus" + std::to_string(-static_cast<int64_t>(index))
                     : std::to_string(index);
}

std::string CellName(const testing::TestParamInfo<HousingCell>& info) {
    const HousingCell& cell = info.param;
    return "Domicile" + IndexName(cell.domicile) + "Living" + IndexName(cell.living) + "Persons" +
           IndexName(cell.persons);
}

class HousingCostTest : public testing::TestWithParam<HousingCell> {};

TEST_P(HousingCostTest, LooksUpTheCostAndAddsTheSubsistence) {
    const HousingCell& cell = GetParam();
    TCalculate calculate;
    calculate.SetSubsistence(3126);
    calculate.SetSpendingOnLiving(cell.domicile, cell.living, cell.persons);
    EXPECT_EQ(calculate.GetSpendingOnLiving(), cell.cost);
    EXPECT_EQ(calculate.GetSubTotal(), cell.cost + 3126);
}

INSTANTIATE_TEST_SUITE_P(Table, HousingCostTest, testing::ValuesIn(AllCases()), CellName);

} // namespace
