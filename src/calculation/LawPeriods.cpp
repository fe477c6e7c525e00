#include "LawPeriods.h"

#include <algorithm>
#include <array>

inline namespace SEKVORA_BACKEND {

namespace {

// 2008's factors, rounded up in the last bit and given by their bits, since its results depend
// on exactly these values: two thirds is 0xAAAAAAAAAAAAAAAB x 2^-64.
constexpr Amount kTwoThirds = AmountFromBits({amount_bits::kExponentBias - 1, 0xAAAAAAAAAAAAAAAB});
constexpr Amount kQuarter =
    AmountFromBits({amount_bits::kExponentBias - 2, amount_bits::kIntegerBit});

constexpr Share kTwoThirdsBy2008Factor = {2, 3, kTwoThirds};
constexpr Share kQuarterBy2008Factor = {1, 4, kQuarter};
constexpr Share kOnceBy2008Factor = {1, 1, 1};

constexpr Share kTwoThirdsShare = {2, 3};
constexpr Share kThreeQuartersShare = {3, 4};
constexpr Share kEightyFivePercentShare = {85, 100};
constexpr Share kQuarterShare = {1, 4};
constexpr Share kThirdShare = {1, 3};
constexpr Share kOnce = {1, 1};
constexpr Share kTwice = {2, 1};
constexpr Share kOneAndAHalfTimes = {3, 2};
constexpr Share kOnePointNineTimes = {19, 10};

// NV 595/2006 Sb. as amended by NV 367/2007 Sb.: the normative housing costs of 2008.
constexpr HousingTable kHousingCosts2008 = {
    // Cooperative or owned flat: the same in every municipality.
    {
        {2653, 2653, 2653, 2653, 2653},
        {4055, 4055, 4055, 4055, 4055},
        {5763, 5763, 5763, 5763, 5763},
        {7385, 7385, 7385, 7385, 7385},
    },
    // Rented flat; municipalities: Prague, 100 000 and more, 50 000 - 99 999, 10 000 - 49 999,
    // fewer.
    {
        {4182, 2283, 3155, 2895, 2747},
        {6091, 4998, 4686, 4331, 4128},
        {8401, 6971, 6563, 6099, 5834},
        {10549, 8824, 8332, 7772, 7453},
    },
};

// The window's lists: 50 000 - 99 999 inhabitants, a rented flat, one person.
constexpr HousingCase kReferenceCase = {.domicile = 2, .living = 1, .persons = 0};
constexpr HousingCaseTexts kMidSizedTown = {"50 000 - 99 999 obyvatel", "nájemní byt", "1"};
// From 2023 the decree names a rented flat for one or two persons in a town of 70 000 or more.
constexpr HousingCaseTexts kLargeTownOneOrTwo = {"70 000 a více obyvatel", "nájemní byt",
                                                 "1 nebo 2"};
// From 2026 the normative rent of a one-person household in such a town.
constexpr HousingCaseTexts kLargeTownAlone = {"70 000 a více obyvatel", "nájemní byt", "1"};

constexpr const char* kSpouseNote =
    "Manžel/ka se započte, jen pobírá-li dlužník nebo manžel/ka starobní, invalidní (II. nebo III. "
    "stupně) nebo sirotčí důchod.";

// Sources, checked against each row's figures: the non-seizable amount of the debtor alone,
// the amount per dependant, the limit of the thirds and, where given, the largest third.
constexpr std::array kPeriods = std::to_array<LawPeriod>({
    {
        .first = {2007, 1, 1},
        .last = {2007, 12, 31},
        .label = "mzda za 2007",
        .subsistence = 3126,
        .housingTable = nullptr,
        .housingCost = 2659,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle § 26 zákona 117/1995 Sb. ve znění pro rok 2007; "
            "nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle zákona "
            "110/2006 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; zákon 110/2006 Sb.; § 26 zákona 117/1995 Sb. ve znění pro rok "
                "2007",
        .sources = "magazin.pamprofi.cz 4. 2. 2008, Změna výpočtu srážek ze mzdy v roce 2008 (2 "
                   "659 Kč v roce 2007, součet 5 785 Kč); epravo.cz, NV 595/2006 Sb. v původním "
                   "znění (2/3, 1/4, hranice jednou součet)",
    },
    {
        .first = {2008, 1, 1},
        .last = {2008, 12, 31},
        .label = "mzda za 2008",
        .subsistence = 3126,
        .housingTable = &kHousingCosts2008,
        .housingCost = 0,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsBy2008Factor,
        .dependantShare = kQuarterBy2008Factor,
        .fullSeizureLimit = kOnceBy2008Factor,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Podle nařízení vlády 595/2006 Sb. § 1 odst. 1 se částka normativních nákladů na "
            "bydlení pro jednu osobu stanoví pro byt užívaný na základě nájemní smlouvy v "
            "obci od  50 000 do 99 999 obyvatel.",
        .spouseNote = "",
        .acts =
            "NV 595/2006 Sb.; NV 367/2007 Sb. (normativní náklady na bydlení); zákon 110/2006 Sb.",
        .sources =
            "magazin.pamprofi.cz, Změna výpočtu srážek ze mzdy v roce 2008 (3 155 Kč, součet "
            "6 281 Kč)",
    },
    {
        .first = {2009, 1, 1},
        .last = {2009, 12, 31},
        .label = "mzda za 2009",
        .subsistence = 3126,
        .housingTable = nullptr,
        .housingCost = 3804,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 449/2008 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle zákona 110/2006 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 449/2008 Sb. (normativní náklady na bydlení); zákon "
                "110/2006 Sb.",
        .sources = "public.codexis.cz, NV 449/2008 Sb. § 2 (3 804 Kč); mesec.cz 24. 11. 2009, "
                   "Exekutor vám nesmí ponechat pouhých 1000 korun",
    },
    {
        .first = {2010, 1, 1},
        .last = {2010, 12, 31},
        .label = "mzda za 2010",
        .subsistence = 3126,
        .housingTable = nullptr,
        .housingCost = 4597,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 461/2009 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle zákona 110/2006 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 461/2009 Sb. (normativní náklady na bydlení); zákon "
                "110/2006 Sb.",
        .sources = "anti-exekutor.cz, Výpočet nezabavitelného minima (3 126 + 4 597 = 7 723; 5 "
                   "148,66 a 1 287,16 uříznuto)",
    },
    {
        .first = {2011, 1, 1},
        .last = {2011, 12, 31},
        .label = "mzda za 2011",
        .subsistence = 3126,
        .housingTable = nullptr,
        .housingCost = 4863,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 414/2010 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle zákona 110/2006 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 414/2010 Sb. (normativní náklady na bydlení); zákon "
                "110/2006 Sb.",
        .sources = "novyepis.cz, NV 414/2010 Sb. § 2 (4 863 Kč); businesscenter.podnikatel.cz, "
                   "diskuse 882740 (nezabavitelná částka 5 326 Kč)",
    },
    {
        .first = {2012, 1, 1},
        .last = {2012, 12, 31},
        .label = "mzda za 2012",
        .subsistence = 3410,
        .housingTable = nullptr,
        .housingCost = 5352,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 408/2011 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle NV 409/2011 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 408/2011 Sb. (normativní náklady na bydlení); NV 409/2011 "
                "Sb. (životní minimum)",
        .sources = "demonia.cz, časopis 1/2013 (dosud 5 841,33; 1 460,33; 8 762; třetina 2 920); "
                   "zakony.kurzy.cz, § 26 zákona 117/1995 Sb. k 1. 12. 2012 (5 352 Kč)",
    },
    {
        .first = {2013, 1, 1},
        .last = {2013, 12, 31},
        .label = "mzda za 2013",
        .subsistence = 3410,
        .housingTable = nullptr,
        .housingCost = 5687,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 482/2012 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle NV 409/2011 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 482/2012 Sb. (normativní náklady na bydlení); NV 409/2011 "
                "Sb. (životní minimum)",
        .sources = "demonia.cz, časopis 1/2013 (5 687 Kč; 6 064,67; 1 516,17; 9 097; třetina 3 "
                   "032)",
    },
    {
        .first = {2014, 1, 1},
        .last = {2014, 12, 31},
        .label = "mzda za 2014",
        .subsistence = 3410,
        .housingTable = nullptr,
        .housingCost = 5873,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 440/2013 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle NV 409/2011 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 440/2013 Sb. (normativní náklady na bydlení); NV 409/2011 "
                "Sb. (životní minimum)",
        .sources = "novyepis.cz, NV 440/2013 Sb.; yumpu.com, Jak postupovat v krizových životních "
                   "situacích, 24. 2. 2014 (uvádí 6 187,67 a 1 547,47, zřejmě překlepy za 6 188,67 "
                   "a 1 547,17); 5 873 Kč odvozeno, nepotvrzeno čistým zdrojem",
    },
    {
        .first = {2015, 1, 1},
        .last = {2015, 12, 31},
        .label = "mzda za 2015",
        .subsistence = 3410,
        .housingTable = nullptr,
        .housingCost = 5767,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 327/2014 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle NV 409/2011 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 327/2014 Sb. (normativní náklady na bydlení); NV 409/2011 "
                "Sb. (životní minimum)",
        .sources = "novinky.cz 391435, Dlužníkům v exekucích zůstane navíc pár korun (2015: 6 118 "
                   "a 1 529,50; 2016 o 91 Kč víc)",
    },
    {
        .first = {2016, 1, 1},
        .last = {2016, 12, 31},
        .label = "mzda za 2016",
        .subsistence = 3410,
        .housingTable = nullptr,
        .housingCost = 5858,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 395/2015 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle NV 409/2011 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 395/2015 Sb. (normativní náklady na bydlení); NV 409/2011 "
                "Sb. (životní minimum)",
        .sources = "novinky.cz 391435 (5 858; 6 178,67; 1 544,67); insolvencnizona.cz, "
                   "Nezabavitelná částka v oddlužení (součet 9 268); odkazy.org, Dluh na "
                   "zdravotním a sociálním pojištění (čistá mzda 12 000: sraženo 3 880, zůstane 8 "
                   "120)",
    },
    {
        .first = {2017, 1, 1},
        .last = {2017, 12, 31},
        .label = "mzda za 2017",
        .subsistence = 3410,
        .housingTable = nullptr,
        .housingCost = 5822,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 449/2016 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle NV 409/2011 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 449/2016 Sb. (normativní náklady na bydlení); NV 409/2011 "
                "Sb. (životní minimum)",
        .sources =
            "praceamzda.cz 4220, Exekuční srážky v roce 2018 (\"ze stávající částky 5 822 "
            "Kč\"); odkazy.org, Insolvence a uzavření manželství (6 154,67; 1 538,67; 9 232)",
    },
    {
        .first = {2018, 1, 1},
        .last = {2018, 12, 31},
        .label = "mzda za 2018",
        .subsistence = 3410,
        .housingTable = nullptr,
        .housingCost = 5928,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 407/2017 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle NV 409/2011 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 407/2017 Sb. (normativní náklady na bydlení); NV 409/2011 "
                "Sb. (životní minimum)",
        .sources = "praceamzda.cz 4220, Exekuční srážky v roce 2018 (6 225,33; 1 556,33; 9 338; "
                   "nejvyšší třetina 3 112); penize.cz 330200",
    },
    {
        .first = {2019, 1, 1},
        .last = {2019, 5, 31},
        .label = "mzda za 1–5/2019",
        .subsistence = 3410,
        .housingTable = nullptr,
        .housingCost = 6233,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnce,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 320/2018 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb.; životní minimum podle NV 409/2011 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb.; NV 320/2018 Sb. (normativní náklady na bydlení); NV 409/2011 "
                "Sb. (životní minimum)",
        .sources = "alfasoftware.cz, Změna nezabavitelných částek pro rok 2020 (2019: 6 428,67; 1 "
                   "607,17; 9 643; třetina 3 214); chcipracovat.info, Jak vypočítat exekuční "
                   "srážky ze mzdy v roce 2020; penize.cz 405259 (čistá mzda 25 000, 3 vyživované "
                   "osoby)",
    },
    {
        .first = {2019, 6, 1},
        .last = {2019, 12, 31},
        .label = "mzda za 6–12/2019",
        .subsistence = 3410,
        .housingTable = nullptr,
        .housingCost = 6233,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kTwice,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 320/2018 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb. ve znění NV 91/2019 Sb.; životní minimum podle NV 409/2011 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 91/2019 Sb.; NV 320/2018 Sb. (normativní náklady "
                "na bydlení); NV 409/2011 Sb. (životní minimum)",
        .sources = "conto-servis.cz, Změna výpočtu exekučních srážek ze mzdy (hranice dvojnásobek "
                   "od mzdy za červen 2019); chcipracovat.info (19 286); alfasoftware.cz (třetina "
                   "6 428)",
    },
    {
        .first = {2020, 1, 1},
        .last = {2020, 3, 31},
        .label = "mzda za 1–3/2020",
        .subsistence = 3410,
        .housingTable = nullptr,
        .housingCost = 6502,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kTwice,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 349/2019 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb. ve znění NV 91/2019 Sb.; životní minimum podle NV 409/2011 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 91/2019 Sb.; NV 349/2019 Sb. (normativní náklady "
                "na bydlení); NV 409/2011 Sb. (životní minimum)",
        .sources = "praceamzda.cz 10647, Parametrické údaje pro srážky ze mzdy v roce 2020 (6 608; "
                   "1 652; 19 824; nejvyšší třetina 6 608); alfasoftware.cz",
    },
    {
        .first = {2020, 4, 1},
        .last = {2020, 6, 30},
        .label = "mzda za 4–6/2020",
        .subsistence = 3860,
        .housingTable = nullptr,
        .housingCost = 6502,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kTwice,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 349/2019 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb. ve znění NV 91/2019 Sb.; životní minimum podle NV 61/2020 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 91/2019 Sb.; NV 349/2019 Sb. (normativní náklady "
                "na bydlení); NV 61/2020 Sb. (životní minimum)",
        .sources = "alfasoftware.cz, blog, zvýšení životního minima od 1. 4. 2020 (6 908; 1 727; "
                   "20 724); tripartita.cz, Zvyšuje se životní i nezabavitelné minimum",
    },
    {
        .first = {2020, 7, 1},
        .last = {2020, 12, 31},
        .label = "mzda za 7–12/2020",
        .subsistence = 3860,
        .housingTable = nullptr,
        .housingCost = 6502,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kThreeQuartersShare,
        .dependantShare = kThirdShare,
        .fullSeizureLimit = kTwice,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 349/2019 Sb.. Nezabavitelná částka podle NV 595/2006 "
            "Sb. ve znění NV 62/2020 Sb.; životní minimum podle NV 61/2020 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 91/2019 Sb. a NV 62/2020 Sb.; NV 349/2019 Sb. "
                "(normativní náklady na bydlení); NV 61/2020 Sb. (životní minimum)",
        .sources = "tripartita.cz (od 1. 7. 2020 tři čtvrtiny a třetina na osobu); zubanlegal.cz, "
                   "Nezabavitelná částka (7 772 a 2 591 zaokrouhleno); ekonomicka.poradna.net "
                   "3012523 (přechodné ustanovení NV 62/2020 Sb.)",
    },
    {
        .first = {2021, 1, 1},
        .last = {2021, 12, 31},
        .label = "mzda za 2021",
        .subsistence = 3860,
        .housingTable = nullptr,
        .housingCost = 6637,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kThreeQuartersShare,
        .dependantShare = kThirdShare,
        .fullSeizureLimit = kTwice,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = false,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV pro rok 2021. Nezabavitelná částka podle NV 595/2006 "
            "Sb. ve znění NV 62/2020 Sb.; životní minimum podle NV 61/2020 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 91/2019 Sb. a NV 62/2020 Sb.; nařízení vlády o "
                "normativních nákladech na bydlení pro rok 2021 (číslo neověřeno); NV 61/2020 "
                "Sb. (životní minimum)",
        .sources = "odkazy.org, Kalkulačka nezabavitelná částka při exekuci 2021 (6 637; 7 873 "
                   "zaokrouhleno; 2 624,3; manžel/ka a 3 děti 18 370); student.cz, Exekuce od 1. "
                   "1. 2021 (20 994)",
    },
    {
        .first = {2022, 1, 1},
        .last = {2022, 3, 31},
        .label = "mzda za 1–3/2022",
        .subsistence = 3860,
        .housingTable = nullptr,
        .housingCost = 7935,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kThreeQuartersShare,
        .dependantShare = kThirdShare,
        .fullSeizureLimit = kTwice,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = true,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 507/2021 Sb. a navýšení 1 120 Kč podle zákona "
            "17/2022 Sb., jak je čte Ministerstvo spravedlnosti (i stanovisko NS Cpjn "
            "202/2022); NV 595/2006 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 91/2019 Sb. a NV 62/2020 Sb.; NV 507/2021 Sb. (6 "
                "815 Kč); zákon 17/2022 Sb. (§ 26a zákona 117/1995 Sb., navýšení 1 120 Kč); NV "
                "61/2020 Sb. (životní minimum)",
        .sources = "abra.eu, Mimořádné zvýšení normativních nákladů na bydlení od 1. 1. 2022 "
                   "(dopis legislativního odboru MSp z 9. 2. 2022: 7 935 Kč od 1. 1. 2022); "
                   "sbirka.nsoud.cz 20510 (Cpjn 202/2022); novyepis.cz, NV 507/2021 Sb. (6 815 "
                   "Kč); užší výklad bez navýšení dává 8 006,25 (student.cz)",
    },
    {
        .first = {2022, 4, 1},
        .last = {2022, 6, 30},
        .label = "mzda za 4–6/2022",
        .subsistence = 4250,
        .housingTable = nullptr,
        .housingCost = 7935,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kThreeQuartersShare,
        .dependantShare = kThirdShare,
        .fullSeizureLimit = kTwice,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = true,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 507/2021 Sb. a navýšení 1 120 Kč podle zákona "
            "17/2022 Sb.; nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle "
            "NV 75/2022 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 91/2019 Sb. a NV 62/2020 Sb.; NV 507/2021 Sb. a "
                "zákon 17/2022 Sb. (7 935 Kč); NV 75/2022 Sb. (životní minimum)",
        .sources = "novyepis.cz, NV 75/2022 Sb. (4 250 Kč od 1. 4. 2022); magazin.pamprofi.cz, "
                   "Další zvýšení nezabavitelné částky od 1. 7. 2022",
    },
    {
        .first = {2022, 7, 1},
        .last = {2022, 9, 30},
        .label = "mzda za 7–9/2022",
        .subsistence = 4620,
        .housingTable = nullptr,
        .housingCost = 7935,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kThreeQuartersShare,
        .dependantShare = kThirdShare,
        .fullSeizureLimit = kTwice,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = true,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 507/2021 Sb. a navýšení 1 120 Kč podle zákona "
            "17/2022 Sb.; nezabavitelná částka podle NV 595/2006 Sb.; životní minimum podle "
            "NV 204/2022 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 91/2019 Sb. a NV 62/2020 Sb.; NV 507/2021 Sb. a "
                "zákon 17/2022 Sb. (7 935 Kč); NV 204/2022 Sb. (životní minimum)",
        .sources = "alfasoftware.cz, Červencové zvýšení nezabavitelné částky (9 416,25; 3 138,75; "
                   "25 110); keloc-software.cz (NV 204/2022 Sb., 4 620 Kč)",
    },
    {
        .first = {2022, 10, 1},
        .last = {2022, 12, 31},
        .label = "mzda za 10–12/2022",
        .subsistence = 4620,
        .housingTable = nullptr,
        .housingCost = 10185,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kMidSizedTown,
        .debtorShare = kThreeQuartersShare,
        .dependantShare = kThirdShare,
        .fullSeizureLimit = kTwice,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = true,
        .housingNote =
            "Normativní náklady na bydlení pro jednu osobu v nájemním bytě v obci od 50 000 "
            "do 99 999 obyvatel podle NV 507/2021 Sb., navýšení podle zákona 17/2022 Sb. a "
            "polovina zvýšení podle NV 289/2022 Sb. (§ 4 NV 595/2006 Sb.).",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 91/2019 Sb., NV 62/2020 Sb. a NV 289/2022 Sb.; NV "
                "507/2021 Sb., zákon 17/2022 Sb. a NV 289/2022 Sb. (7 935 + 4 500 / 2 = 10 185 "
                "Kč); NV 204/2022 Sb. (životní minimum)",
        .sources = "penize.cz 433669 (od října se započte jen polovina zvýšení); "
                   "ct24.ceskatelevize.cz 3530866 (+4 500 Kč); tpa-group.cz, Zvýšení nezabavitelné "
                   "částky (2023 o 2 534,25 Kč, 291,75 Kč a 1 075,50 Kč oproti konci roku 2022, "
                   "tedy 11 103,75; 3 701,25; 29 610)",
    },
    {
        .first = {2023, 1, 1},
        .last = {2023, 12, 31},
        .label = "mzda za 2023",
        .subsistence = 4860,
        .housingTable = nullptr,
        .housingCost = 15597,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kLargeTownOneOrTwo,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOneAndAHalfTimes,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = true,
        .housingNote =
            "Normativní náklady na bydlení pro jednu nebo dvě osoby v nájemním bytě v obci s "
            "alespoň 70 000 obyvateli podle NV 595/2006 Sb. ve znění NV 466/2022 Sb.; životní "
            "minimum podle NV 436/2022 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 466/2022 Sb.; nařízení vlády o normativních "
                "nákladech na bydlení pro rok 2023 (číslo neověřeno); NV 436/2022 Sb. (životní "
                "minimum)",
        .sources = "tpa-group.cz, Zvýšení nezabavitelné částky (13 638; 3 409,50; 30 685,50); "
                   "mesec.cz, Jak budou prováděny exekuční srážky od lednové mzdy 2024 (2023: "
                   "nejvyšší třetina 10 228); eurodane.cz (15 597 Kč)",
    },
    {
        .first = {2024, 1, 1},
        .last = {2024, 9, 30},
        .label = "mzda za 1–9/2024",
        .subsistence = 4860,
        .housingTable = nullptr,
        .housingCost = 14197,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kLargeTownOneOrTwo,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOneAndAHalfTimes,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = false,
        .employerFeeOffered = true,
        .housingNote =
            "Normativní náklady na bydlení pro jednu nebo dvě osoby v nájemním bytě v obci s "
            "alespoň 70 000 obyvateli podle NV 595/2006 Sb. ve znění NV 466/2022 Sb.; životní "
            "minimum podle NV 436/2022 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 466/2022 Sb.; nařízení vlády o normativních "
                "nákladech na bydlení pro rok 2024 (číslo neověřeno); NV 436/2022 Sb. (životní "
                "minimum)",
        .sources = "mesec.cz, Jak budou prováděny exekuční srážky od lednové mzdy 2024 (12 704,67; "
                   "3 176,17; 28 586 zaokrouhleno; nejvyšší třetina 9 528); eurodane.cz (14 197 "
                   "Kč)",
    },
    {
        .first = {2024, 10, 1},
        .last = {2024, 12, 31},
        .label = "mzda za 10–12/2024",
        .subsistence = 4860,
        .housingTable = nullptr,
        .housingCost = 14197,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kLargeTownOneOrTwo,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOneAndAHalfTimes,
        .spouseOnlyWithPension = false,
        .fourOrdersRule = true,
        .employerFeeOffered = true,
        .housingNote =
            "Normativní náklady na bydlení pro jednu nebo dvě osoby v nájemním bytě v obci s "
            "alespoň 70 000 obyvateli podle NV 595/2006 Sb. ve znění NV 466/2022 Sb.; životní "
            "minimum podle NV 436/2022 Sb.",
        .spouseNote = "",
        .acts = "NV 595/2006 Sb. ve znění NV 466/2022 Sb.; nařízení vlády o normativních "
                "nákladech na bydlení pro rok 2024 (číslo neověřeno); NV 436/2022 Sb. (životní "
                "minimum); zákon 252/2024 Sb. (změna o. s. ř. od 1. 10. 2024: čtyři a více "
                "exekucí)",
        .sources = "mesec.cz, Jak budou prováděny exekuční srážky od lednové mzdy 2024 (12 704,67; "
                   "3 176,17; 28 586 zaokrouhleno; nejvyšší třetina 9 528); eurodane.cz (14 197 "
                   "Kč); conto-servis.cz, Exekuční srážky po 1. 10. 2024 (mzdy za říjen); "
                   "mesec.cz 17. 10. 2024, Změna exekučních srážek ze mzdy od čtyř exekucí",
    },
    {
        .first = {2025, 1, 1},
        .last = {2025, 12, 31},
        .label = "výplata v roce 2025",
        .subsistence = 4860,
        .housingTable = nullptr,
        .housingCost = 14680,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kLargeTownOneOrTwo,
        .debtorShare = kTwoThirdsShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOneAndAHalfTimes,
        .spouseOnlyWithPension = true,
        .fourOrdersRule = true,
        .employerFeeOffered = true,
        .housingNote =
            "Normativní náklady na bydlení k 1. 1. 2025: nájemní byt, 1–2 osoby, obec od 70 "
            "000 obyvatel (NV 465/2024 Sb., NV 441/2024 Sb.).",
        .spouseNote = kSpouseNote,
        .acts = "NV 595/2006 Sb. ve znění NV 441/2024 Sb.; NV 465/2024 Sb. (normativní náklady "
                "na bydlení); NV 436/2022 Sb. (životní minimum)",
        .sources = "mesec.cz, Jak si spočítat, kolik vám od ledna zůstane při exekuci ze mzdy "
                   "(2025: 13 026,67; 3 256,67; 29 310; nejvyšší třetina 9 770); finance.cz 553500 "
                   "(výplaty v roce 2025); zpravy.kurzy.cz 795271 (manžel/ka jen s důchodem); "
                   "novyepis.cz, NV 441/2024 Sb.",
    },
    {
        .first = {2026, 1, 1},
        .last = {2026, 12, 31},
        .label = "výplata v roce 2026",
        .subsistence = 4860,
        .housingTable = nullptr,
        .housingCost = 11730,
        .referenceCase = kReferenceCase,
        .referenceCaseTexts = kLargeTownAlone,
        .debtorShare = kEightyFivePercentShare,
        .dependantShare = kQuarterShare,
        .fullSeizureLimit = kOnePointNineTimes,
        .spouseOnlyWithPension = true,
        .fourOrdersRule = true,
        .employerFeeOffered = true,
        .housingNote =
            "Místo nákladů na bydlení normativní nájemné 9 430 Kč + energetický paušál 2 300 "
            "Kč (1 osoba, obec od 70 000 obyv.; NV 548/2025 Sb.).",
        .spouseNote = kSpouseNote,
        .acts = "NV 595/2006 Sb. ve znění NV 548/2025 Sb.; zákon 151/2025 Sb. (normativní "
                "nájemné § 28, sdělení MPSV 526/2025 Sb.: 9 430 Kč; energetický paušál § 32: 2 "
                "300 Kč); NV 361/2025 Sb. (životní minimum)",
        .sources = "mesec.cz, Jak si spočítat, kolik vám od ledna zůstane při exekuci ze mzdy (14 "
                   "101,50; 3 525,38; 31 521; nejvyšší třetina 10 507); penize.cz 484201 (85 %, 9 "
                   "430 + 2 300, manžel/ka jen s důchodem); comsys-sw.cz, změny PAMWIN 2026 "
                   "(1,9násobek); novyepis.cz, sdělení 526/2025 Sb.",
    },
});

// Every row is one period: the table lists each day once, with no gap.
constexpr bool FollowOneAnother() {
    for (std::size_t row = 1; row < kPeriods.size(); ++row) {
        if (!(kPeriods[row - 1].last < kPeriods[row].first) ||
            !(kPeriods[row].first <= kPeriods[row].last)) {
            return false;
        }
    }
    return true;
}
static_assert(FollowOneAnother());

bool IsWithin(int32_t index, int32_t count) { return index >= 0 && index < count; }

} // namespace

Amount ShareOf(Amount amount, const Share& share) {
    if (share.factor != 0) {
        return share.factor * amount;
    }
    return amount * share.numerator / share.denominator;
}

std::span<const LawPeriod> LawPeriods() { return kPeriods; }

const LawPeriod* LawPeriodOn(CalendarDay day) {
    const auto found = std::find_if(kPeriods.begin(), kPeriods.end(), [&](const LawPeriod& period) {
        return period.first <= day && day <= period.last;
    });
    return found != kPeriods.end() ? &*found : nullptr;
}

const LawPeriod& DescribedPeriod() { return *LawPeriodOn({2008, 1, 1}); }

Amount HousingCost(const LawPeriod& period, const HousingCase& housingCase) {
    if (period.housingTable == nullptr) {
        return housingCase == period.referenceCase ? period.housingCost : 0;
    }
    const auto [domicile, living, persons] = housingCase;
    if (!IsWithin(living, kLivingKinds) || !IsWithin(persons, kPersonCounts) ||
        !IsWithin(domicile, kDomiciles)) {
        return 0;
    }
    return (*period.housingTable)[living][persons][domicile];
}

} // namespace SEKVORA_BACKEND
