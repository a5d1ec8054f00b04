/*
 * Adds and removes transactions of the library's current portfolio and keeps a copy of them as
 * lines for display and saving. Each successful change reads that copy anew from the library and
 * takes the changed day into the earliest change, the date that callers can ask for. Nothing here
 * selects the portfolio, so the index must stay the current one between calls.
 */
#include "indexprog/core/IndexTransactions.h"

#include "indexprog/core/IndexTexts.h"
#include "platform/MessageSink.h"

namespace morvalen::indexprog {

IndexTransactions::IndexTransactions(QXPortHandle handle, std::string name, bool automatic)
    : handle_(handle), name_(std::move(name).substr(0, 31)), automatic_(automatic) {
    refill();
}

bool IndexTransactions::add(const TradeChoice& choice) {
    TransRec transaction;
    transaction.SetCode(choice.code);
    transaction.SetDate(choice.date);
    // A sale is stored as a negative quantity: 50 sold becomes -50.
    transaction.SetQuantity(choice.isSale ? -choice.quantity : choice.quantity);
    if (!IsValidDate(choice.date) || QXPortAddTransaction(handle_, transaction.Data()) == 0) {
        showMessage(text(Text::TransactionNotAdded), text(Text::Title), {MessageIcon::Warning});
        return false;
    }
    refill();
    earliest_ = Earlier(earliest_, choice.date);
    return true;
}

bool IndexTransactions::remove(std::size_t position) {
    if (position >= lines_.size() ||
        showMessage(text(Text::DeleteTransaction), text(Text::Title),
                    {MessageIcon::Question, MessageButtons::YesNo}) != Answer::Yes)
        return false;
    // Taken as a copy, since refill replaces lines_ and the code is still needed further down.
    const ListLine line = lines_.at(position);
    const bool removed = QXPortDelTrans(handle_, line.number) != 0;
    if (removed) {
        // The line begins with its date in ten characters, so the change counts from the removed
        // transaction's own day.
        earliest_ = Earlier(earliest_, TextToDate(line.text.substr(0, 10)));
        refill();
    } else {
        showMessage(text(Text::TransactionNotRemoved), text(Text::Title), {MessageIcon::Warning});
    }
    TransRec left;
    // Zero means that no transaction with this code is left, and then the holding itself goes too.
    if (QXPortGetFirstTrans(handle_, line.code.c_str(), left.Data()) == 0) {
        ShareRec share;
        share.SetCode(line.code);
        QXPortDelShare(handle_, share.Data());
    }
    return removed;
}

bool IndexTransactions::saveToFile() const {
    return SaveTextFile(TransactionsFileName(name_), TransactionsFileText(lines_), automatic_);
}

std::optional<TIndexDate> IndexTransactions::GetEarliestChange() const {
    // noChange stands until the first successful add or remove.
    return earliest_ == noChange ? std::nullopt : std::optional(earliest_);
}

}  // namespace morvalen::indexprog
