#include "Pass.h"

inline namespace SEKVORA_BACKEND {

PassResults RunPass(TCalculate& calculate, const PassInputs& in) {
    const ExtendedPrecisionScope precision;
    PassResults r;
    calculate.SetLawPeriod(*in.period);
    calculate.SetSubsistence(in.subsistence);
    r[kSubsistence] = calculate.GetSubsistence();
    calculate.SetNetEarnings(in.netEarnings);
    calculate.SetSpendingOnLiving(in.housing.domicile, in.housing.living, in.housing.persons);
    r[kSpendingOnLiving] = calculate.GetSpendingOnLiving();
    r[kSubTotal] = calculate.GetSubTotal();
    calculate.SetDeptor(in.household.deptor);
    r[kDeptor] = calculate.GetDeptor();
    calculate.SetWife(in.household.wife);
    r[kWife] = calculate.GetWife();
    calculate.SetKids(in.household.kids);
    r[kKids] = calculate.GetKids();
    calculate.SetPerson(in.household.persons);
    r[kPerson] = calculate.GetPerson();

    calculate.CalculateNCT();
    r[kNCT] = calculate.GetNCT();
    r[kSubsistenceWithoutNCT] = calculate.GetSubsistenceWithoutNCT();
    r[kFullConfiscate] = calculate.GetFullConfiscate();
    r[kRestOfSubsistence] = calculate.GetRestOfSubsistence();
    r[kTretRestOfSubsistence] = calculate.GetTretRestOfSubsistence();

    calculate.CalculateClaims();
    r[kPriorityClaim] = calculate.GetPriorityClaim();
    r[kNoPriorityClaim] = calculate.GetNoPriorityClaim();
    r[kNCFNetEarnings] = calculate.GetNCFNetEarnings();

    calculate.SetClaimAmounts(in.priorityTotal, in.otherTotal);
    r[kNoPriorityClaimCover] = calculate.GetNoPriorityClaimCover();
    r[kNoPriorityClaimRest] = calculate.GetNoPriorityClaimRest();
    r[kPriorityClaimCover] = calculate.GetPriorityClaimCover();
    r[kPriorityClaimRest] = calculate.GetPriorityClaimRest();
    r[kNetEarningsTakeHome] = calculate.GetNetEarningsTakeHome();
    return r;
}

} // namespace SEKVORA_BACKEND
