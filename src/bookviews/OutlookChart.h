#pragma once

#include "BookPapers.h"

class QChart;

// Each order's balance by month, from what it owes now to the month it is paid off: one line
// an order, the months along, the crowns up.
QChart* BalancesChart(const DebtorOutlook& outlook);
