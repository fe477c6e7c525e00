#pragma once

#include <array>
#include <cstdint>
#include <ostream>

struct HousingCell {
    int32_t domicile;
    int32_t living;
    int32_t persons;
    int32_t cost;
};

// Keeps the listed test names short.
inline void PrintTo(const HousingCell& cell, std::ostream* out) { *out << cell.cost; }

// The decree's table cell by cell, written out independently of the calculator's own table.
inline constexpr std::array<HousingCell, 40> kExpectedHousingCosts = {{
    {0, 0, 0, 2653},  {1, 0, 0, 2653}, {2, 0, 0, 2653}, {3, 0, 0, 2653}, {4, 0, 0, 2653},
    {0, 0, 1, 4055},  {1, 0, 1, 4055}, {2, 0, 1, 4055}, {3, 0, 1, 4055}, {4, 0, 1, 4055},
    {0, 0, 2, 5763},  {1, 0, 2, 5763}, {2, 0, 2, 5763}, {3, 0, 2, 5763}, {4, 0, 2, 5763},
    {0, 0, 3, 7385},  {1, 0, 3, 7385}, {2, 0, 3, 7385}, {3, 0, 3, 7385}, {4, 0, 3, 7385},
    {0, 1, 0, 4182},  {1, 1, 0, 2283}, {2, 1, 0, 3155}, {3, 1, 0, 2895}, {4, 1, 0, 2747},
    {0, 1, 1, 6091},  {1, 1, 1, 4998}, {2, 1, 1, 4686}, {3, 1, 1, 4331}, {4, 1, 1, 4128},
    {0, 1, 2, 8401},  {1, 1, 2, 6971}, {2, 1, 2, 6563}, {3, 1, 2, 6099}, {4, 1, 2, 5834},
    {0, 1, 3, 10549}, {1, 1, 3, 8824}, {2, 1, 3, 8332}, {3, 1, 3, 7772}, {4, 1, 3, 7453},
}};

// Zero for any index outside the table.
inline int32_t ExpectedHousingCost(int32_t domicile, int32_t living, int32_t persons) {
    for (const HousingCell& cell : kExpectedHousingCosts) {
        if (cell.domicile == domicile && cell.living == living && cell.persons == persons) {
            return cell.cost;
        }
    }
    return 0;
}
