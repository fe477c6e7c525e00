#include "CalculatorTestSupport.h"
#include "LawTableTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

// The window's inputs in a period: its subsistence minimum and housing case, the debtor included.
PassInputs InPeriod(const LawPeriod& period, Amount netEarnings, Household household = {}) {
    return {&period, period.subsistence, netEarnings, period.referenceCase, household, 0, 0};
}

int64_t InHalers(Amount amount) { return Round(amount * 100); }

struct PublishedFigures {
    CalendarDay day;
    // The period as the window lists it.
    const char* label;
    // The non-seizable amount of the debtor alone and per dependant, in halers.
    int64_t debtorAlone;
    int64_t perDependant;
    // Above the non-seizable amount: what is divided into thirds, in halers, and its largest third.
    int64_t limit;
    int64_t largestThird;
};

// As published for each period, by its first day (sources beside each row of the table); the
// limit of 2023 and 2024 is one and a half times the sum, with halers.
const PublishedFigures kPublished[] = {
    {{2007, 1, 1}, "mzda za 2007", 385667, 96417, 578500, 1928},
    {{2008, 1, 1}, "mzda za 2008", 418733, 104683, 628100, 2093},
    {{2009, 1, 1}, "mzda za 2009", 462000, 115500, 693000, 2310},
    {{2010, 1, 1}, "mzda za 2010", 514867, 128717, 772300, 2574},
    {{2011, 1, 1}, "mzda za 2011", 532600, 133150, 798900, 2663},
    {{2012, 1, 1}, "mzda za 2012", 584133, 146033, 876200, 2920},
    {{2013, 1, 1}, "mzda za 2013", 606467, 151617, 909700, 3032},
    {{2014, 1, 1}, "mzda za 2014", 618867, 154717, 928300, 3094},
    {{2015, 1, 1}, "mzda za 2015", 611800, 152950, 917700, 3059},
    {{2016, 1, 1}, "mzda za 2016", 617867, 154467, 926800, 3089},
    {{2017, 1, 1}, "mzda za 2017", 615467, 153867, 923200, 3077},
    {{2018, 1, 1}, "mzda za 2018", 622533, 155633, 933800, 3112},
    {{2019, 1, 1}, "mzda za 1–5/2019", 642867, 160717, 964300, 3214},
    {{2019, 6, 1}, "mzda za 6–12/2019", 642867, 160717, 1928600, 6428},
    {{2020, 1, 1}, "mzda za 1–3/2020", 660800, 165200, 1982400, 6608},
    {{2020, 4, 1}, "mzda za 4–6/2020", 690800, 172700, 2072400, 6908},
    {{2020, 7, 1}, "mzda za 7–12/2020", 777150, 259050, 2072400, 6908},
    {{2021, 1, 1}, "mzda za 2021", 787275, 262425, 2099400, 6998},
    {{2022, 1, 1}, "mzda za 1–3/2022", 884625, 294875, 2359000, 7863},
    {{2022, 4, 1}, "mzda za 4–6/2022", 913875, 304625, 2437000, 8123},
    {{2022, 7, 1}, "mzda za 7–9/2022", 941625, 313875, 2511000, 8370},
    {{2022, 10, 1}, "mzda za 10–12/2022", 1110375, 370125, 2961000, 9870},
    {{2023, 1, 1}, "mzda za 2023", 1363800, 340950, 3068550, 10228},
    {{2024, 1, 1}, "mzda za 1–9/2024", 1270467, 317617, 2858550, 9528},
    {{2024, 10, 1}, "mzda za 10–12/2024", 1270467, 317617, 2858550, 9528},
    {{2025, 1, 1}, "výplata v roce 2025", 1302667, 325667, 2931000, 9770},
    {{2026, 1, 1}, "výplata v roce 2026", 1410150, 352538, 3152100, 10507},
};

TEST(LawPeriodsTest, EveryPeriodGivesItsPublishedFigures) {
    ASSERT_EQ(std::size(kPublished), LawPeriods().size());
    for (const PublishedFigures& published : kPublished) {
        const LawPeriod* period = LawPeriodOn(published.day);
        ASSERT_NE(period, nullptr);
        SCOPED_TRACE(period->label);
        EXPECT_EQ(period->first, published.day);
        EXPECT_STREQ(period->label, published.label);
        TCalculate calculate;
        // A wage far above the limit: every part is at its largest.
        const PassResults r = RunPass(calculate, InPeriod(*period, 1000000, {true, true, 0, 0}));
        EXPECT_EQ(InHalers(r[kDeptor]), published.debtorAlone);
        EXPECT_EQ(InHalers(r[kWife]), published.perDependant);
        EXPECT_EQ(InHalers(r[kSubsistenceWithoutNCT] - r[kFullConfiscate]), published.limit);
        EXPECT_EQ(r[kTretRestOfSubsistence], published.largestThird);
    }
}

TEST(LawPeriodsTest, PeriodsFollowOneAnotherFrom2007On) {
    const auto periods = LawPeriods();
    EXPECT_EQ(periods.front().first, (CalendarDay{2007, 1, 1}));
    // The table reaches the end of 2026 at least, and nothing beyond its newest row.
    EXPECT_NE(LawPeriodOn({2026, 12, 31}), nullptr);
    EXPECT_EQ(LawPeriodOn(periods.back().last), &periods.back());
    EXPECT_EQ(LawPeriodOn(DayPastTheTable()), nullptr);
    EXPECT_EQ(LawPeriodOn({2006, 12, 31}), nullptr);
    EXPECT_EQ(LawPeriodOn({2019, 5, 31})->last, (CalendarDay{2019, 5, 31}));
    EXPECT_EQ(LawPeriodOn({2019, 6, 1})->first, (CalendarDay{2019, 6, 1}));
    EXPECT_EQ(&DescribedPeriod(), LawPeriodOn({2008, 7, 15}));
}

// A note as a sentence stands: from a capital letter (Czech ones included) to a full stop, with
// no line break in it. A piece of a note broken for a window's lines fails one end or the other.
bool IsWhole(std::string_view note) {
    constexpr std::string_view kCzechCapitals[] = {"Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó",
                                                   "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"};
    const bool capital =
        (!note.empty() && note.front() >= 'A' && note.front() <= 'Z') ||
        std::any_of(std::begin(kCzechCapitals), std::end(kCzechCapitals),
                    [&](std::string_view letter) { return note.starts_with(letter); });
    return capital && note.ends_with('.') && note.find_first_of("\n\r") == std::string_view::npos;
}

TEST(LawPeriodsTest, EveryNoteIsWhole) {
    for (const LawPeriod& period : LawPeriods()) {
        SCOPED_TRACE(period.label);
        EXPECT_TRUE(IsWhole(period.housingNote)) << period.housingNote;
        // The spouse's note is there exactly while the spouse's rule is: none before 2025.
        EXPECT_EQ(*period.spouseNote != '\0', period.spouseOnlyWithPension);
        if (period.first < CalendarDay{2025, 1, 1}) {
            EXPECT_STREQ(period.spouseNote, "");
        }
        if (period.spouseOnlyWithPension) {
            EXPECT_TRUE(IsWhole(period.spouseNote)) << period.spouseNote;
        }
    }
}

// The checks of a whole note themselves: pieces of notes as a window's two lines held them.
TEST(LawPeriodsTest, PiecesOfANoteAreNotWhole) {
    EXPECT_TRUE(IsWhole("Normativní náklady na bydlení podle NV 449/2008 Sb."));
    EXPECT_TRUE(IsWhole("Životní minimum podle NV 436/2022 Sb."));
    for (const char* piece : {"", "Normativní náklady na bydlení podle NV 507/2021 Sb. a navýšení",
                              "1 120 Kč podle zákona 17/2022 Sb.", "ve znění NV 466/2022 Sb.",
                              "životní minimum podle NV 436/2022 Sb.",
                              "Normativní náklady\nna bydlení podle NV 449/2008 Sb."}) {
        EXPECT_FALSE(IsWhole(piece)) << piece;
    }
}

struct WorkedExample {
    const char* name;
    CalendarDay day;
    Amount netEarnings;
    Household household;
    Amount nct;
    // Deducted for priority claims and kept, with both kinds of claims far above what may be taken.
    Amount deducted;
    Amount takeHome;
};

// Published examples. 2019: the article rounds the non-seizable total down to 11 250; by the
// decree it is 11 251, which leaves the debtor one crown more before June.
const WorkedExample kWorkedExamples[] = {
    {"PriorityClaim2016", {2016, 1, 1}, 12000, {}, 6179, 3880, 8120},
    {"ThreeDependantsBeforeJune2019", {2019, 1, 1}, 25000, {true, true, 2, 0}, 11251, 10534, 14466},
    {"ThreeDependantsFromJune2019", {2019, 6, 1}, 25000, {true, true, 2, 0}, 11251, 9166, 15834},
    {"SpouseAndTwoChildren2013", {2013, 1, 1}, 0, {true, true, 2, 0}, 10614, 0, 0},
    {"SpouseAndThreeChildren2021", {2021, 1, 1}, 0, {true, true, 3, 0}, 18370, 0, 0},
};

// The metainfo, the manual pages and the install check name the days the table reaches as
// the build read them from this table (cmake/LawTableReach.cmake).
TEST(LawPeriodsTest, TheBuildReadsTheTablesReachFromTheTable) {
    const auto periods = LawPeriods();
    EXPECT_EQ(periods.front().first, (CalendarDay{SEKVORA_LAW_FIRST}));
    EXPECT_EQ(periods.back().first.year, SEKVORA_LAW_NEWEST_YEAR);
    EXPECT_EQ(periods.back().last, (CalendarDay{SEKVORA_LAW_LAST}));
}

TEST(LawPeriodsTest, PublishedWorkedExamples) {
    for (const WorkedExample& example : kWorkedExamples) {
        SCOPED_TRACE(example.name);
        PassInputs in = InPeriod(*LawPeriodOn(example.day), example.netEarnings, example.household);
        in.priorityTotal = 1000000;
        in.otherTotal = 1000000;
        TCalculate calculate;
        const PassResults r = RunPass(calculate, in);
        EXPECT_EQ(r[kNCT], example.nct);
        EXPECT_EQ(r[kPriorityClaimCover] + r[kNoPriorityClaimCover], example.deducted);
        EXPECT_EQ(r[kNetEarningsTakeHome], example.takeHome);
    }
}

// From 2026 the housing part is the normative rent and the energy allowance of one person.
TEST(LawPeriodsTest, HousingOf2026IsRentAndEnergyAllowance) {
    const LawPeriod& period = *LawPeriodOn({2026, 1, 1});
    TCalculate calculate;
    const PassResults r = RunPass(calculate, InPeriod(period, 0));
    EXPECT_EQ(r[kSpendingOnLiving], 9430 + 2300);
    EXPECT_EQ(r[kSubTotal], 16590);
    EXPECT_TRUE(period.spouseOnlyWithPension);
    EXPECT_FALSE(LawPeriodOn({2024, 12, 31})->spouseOnlyWithPension);
}

// The four-orders rule first applies to wages for October 2024 (conto-servis.cz), the
// employer's lump sum to deductions from 2022 (vyhláška 330/2001 Sb. § 24a).
TEST(LawPeriodsTest, RulesOfSeveralOrdersStartWithTheirPeriods) {
    EXPECT_FALSE(LawPeriodOn({2024, 9, 30})->fourOrdersRule);
    EXPECT_TRUE(LawPeriodOn({2024, 10, 1})->fourOrdersRule);
    EXPECT_TRUE(LawPeriodOn({2026, 12, 31})->fourOrdersRule);
    EXPECT_FALSE(LawPeriodOn({2021, 12, 31})->employerFeeOffered);
    EXPECT_TRUE(LawPeriodOn({2022, 1, 1})->employerFeeOffered);
    EXPECT_TRUE(LawPeriodOn({2026, 12, 31})->employerFeeOffered);
}

// A period without the whole table knows only its reference case.
TEST(LawPeriodsTest, OtherHousingCasesOfALaterPeriodCostNothing) {
    const LawPeriod& period = *LawPeriodOn({2023, 1, 1});
    EXPECT_EQ(HousingCost(period, period.referenceCase), 15597);
    EXPECT_EQ(HousingCost(period, {0, 1, 0}), 0);
    EXPECT_EQ(HousingCost(period, {-1, 0, 0}), 0);
}

} // namespace
