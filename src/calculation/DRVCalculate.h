#pragma once

#include "Amount.h"

#include <cstdint>

inline namespace SEKVORA_BACKEND {

// One deduction calculation: every input and intermediate amount, worked out in explicit steps
// that the caller runs in order. Nothing is recomputed implicitly and nothing is reset between
// passes, so each step reads whatever the earlier steps, or an earlier pass, stored.
class TCalculate {
public:
    void SetNetEarnings(Amount netEarnings);
    // Does not re-form SubTotal: call it before SetSpendingOnLiving.
    void SetSubsistence(Amount subsistence);
    void SetSpendingOnLiving(int32_t domicile, int32_t living, int32_t persons);
    void SetDeptor(bool included);
    void SetWife(bool included);
    void SetKids(int32_t count);
    void SetPerson(int32_t count);

    void CalculateNCT();
    void CalculateClaims();

    void SetNoPriorityClaimAmount(Amount total);
    void SetPriorityClaimAmount(Amount total);
    // Settles both kinds against the current priority total, whatever an earlier pass stored.
    void SetClaimAmounts(Amount priorityTotal, Amount otherTotal);

    Amount GetSubsistence() const { return m_subsistence; }
    Amount GetSpendingOnLiving() const { return m_spendingOnLiving; }
    Amount GetSubTotal() const { return m_subTotal; }
    Amount GetDeptor() const { return m_deptor; }
    Amount GetWife() const { return m_wife; }
    Amount GetKids() const { return m_kids; }
    Amount GetPerson() const { return m_person; }
    Amount GetNCT() const { return m_nct; }
    Amount GetSubsistenceWithoutNCT() const { return m_subsistenceWithoutNCT; }
    Amount GetFullConfiscate() const { return m_fullConfiscate; }
    Amount GetRestOfSubsistence() const { return m_restOfSubsistence; }
    Amount GetTretRestOfSubsistence() const { return m_tretRestOfSubsistence; }
    Amount GetPriorityClaim() const { return m_priorityClaim; }
    Amount GetNoPriorityClaim() const { return m_noPriorityClaim; }
    Amount GetPriorityClaimCover() const { return m_priorityClaimCover; }
    Amount GetNoPriorityClaimCover() const { return m_noPriorityClaimCover; }
    Amount GetPriorityClaimRest() const { return m_priorityClaimRest; }
    Amount GetNoPriorityClaimRest() const { return m_noPriorityClaimRest; }
    Amount GetNCFNetEarnings() const { return m_ncfNetEarnings; }
    Amount GetNetEarningsTakeHome() const { return m_netEarningsTakeHome; }

private:
    Amount QuarterShares(int32_t count) const;
    Amount TakeHome() const;

    void FormNCT();
    void FormSubsistenceWithoutNCT();
    void FormFullConfiscate();
    void FormRestOfSubsistence();

    void RaiseNoPriorityClaim();
    void RaisePriorityClaim();

    Amount m_netEarnings = 0;
    Amount m_subsistence = 0;
    Amount m_spendingOnLiving = 0;
    Amount m_subTotal = 0;
    Amount m_deptor = 0;
    Amount m_wife = 0;
    Amount m_kids = 0;
    Amount m_person = 0;
    Amount m_nct = 0;
    Amount m_subsistenceWithoutNCT = 0;
    Amount m_fullConfiscate = 0;
    Amount m_restOfSubsistence = 0;
    Amount m_tretRestOfSubsistence = 0;
    Amount m_priorityClaim = 0;
    Amount m_noPriorityClaim = 0;
    Amount m_priorityClaimAmount = 0;
    Amount m_noPriorityClaimAmount = 0;
    Amount m_priorityClaimCover = 0;
    Amount m_noPriorityClaimCover = 0;
    Amount m_priorityClaimRest = 0;
    Amount m_noPriorityClaimRest = 0;
    Amount m_ncfNetEarnings = 0;
    Amount m_netEarningsTakeHome = 0;
};

} // namespace SEKVORA_BACKEND
