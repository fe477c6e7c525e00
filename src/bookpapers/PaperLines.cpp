#include "PaperLines.h"

#include "AmountText.h"

#include <algorithm>

SheetLine TextLine(const QString& caption, const QString& value) {
    return {caption, value, {}, false};
}

SheetLine AmountLine(const QString& caption, Amount amount) {
    return {caption, AmountText(amount), {}, true};
}

SheetColumn TextColumn(const QString& caption) { return {caption, false, false}; }

SheetColumn AmountColumn(const QString& caption) { return {caption, true, true}; }

std::vector<SheetLine> DebtorLines(const DebtorRecord& debtor) {
    return {TextLine(QStringLiteral("Dlužník"), debtor.details.name),
            TextLine(QStringLiteral("Rodné číslo"), debtor.details.personalNumber)};
}

const OrderRecord& OrderOf(const DebtorRecord& debtor, RecordId orderId) {
    static const OrderRecord kNone;
    const auto found = std::find_if(debtor.orders.begin(), debtor.orders.end(),
                                    [orderId](const OrderRecord& o) { return o.id == orderId; });
    return found == debtor.orders.end() ? kNone : *found;
}

QString OrderName(const OrderRecord& order) {
    const OrderDetails& details = order.details;
    return details.caseReference.isEmpty()
               ? details.creditor
               : QStringLiteral("%1 (%2)").arg(details.creditor, details.caseReference);
}

BookResult<DebtorAndHistory> LoadDebtorAndHistory(const TBook& book, RecordId debtorId) {
    const BookResult<DebtorRecord> debtor = book.LoadDebtor(debtorId);
    if (!debtor) {
        return BookResult<DebtorAndHistory>::Failure(debtor.error());
    }
    const BookResult<DebtorHistory> history = book.History(debtorId);
    if (!history) {
        return BookResult<DebtorAndHistory>::Failure(history.error());
    }
    return DebtorAndHistory{*debtor, *history};
}
