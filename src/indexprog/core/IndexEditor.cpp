/*
 * Edits one index directly in the library: a holding is stored there as soon as it is added and
 * deleted as soon as its line is removed. Name, code and start date stay in the editor until the
 * caller takes GetResult; save only checks them. For a new index, added_ remembers what was
 * stored, which locks the code and lets cancel take it out again. Each stored or removed holding
 * also moves earliest_ back, so that the caller can learn from which date the index has changed.
 */
#include "indexprog/core/IndexEditor.h"

#include "indexprog/core/IndexTexts.h"
#include "indexprog/core/TextRoutines.h"
#include "indexprog/core/TradeEntry.h"
#include "platform/MessageSink.h"

namespace morvalen::indexprog {

IndexEditor::IndexEditor(QXPortHandle handle, const FondRec& record, int number)
    : handle_(handle),
      isNew_(record.Name().empty()),
      name_(record.Name()),
      code_(record.Code().empty() ? "FOND" + std::to_string(number) : record.Code()),
      dateText_(isNew_ ? "2007-01-02" : DateToText(record.GetStartDate())) {
    if (isNew_) {
        // The suggested code becomes the library's current one at once, because holdings can be
        // added before the user ever touches the code.
        QXPortSetFond(handle_, code_.c_str());
        return;
    }
    ShareRec share;
    for (int found = QXPortGetFirstShare(handle_, share.Data()); found != 0;
         found = QXPortGetNextShare(handle_, share.Data()))
        addLine(share);
}

std::string IndexEditor::caption() const {
    return isNew_ ? "Nytt eget index" : "Redigera eget index (" + name_ + ")";
}

void IndexEditor::addLine(ShareRec& share) {
    if (std::string line = HoldingLine(handle_, share); !line.empty())
        lines_.add({std::move(line), share.Code(), 0});
}

Check IndexEditor::refuse(TextId message, Field focus) const {
    showMessage(text(message), text(Text::Title), {MessageIcon::Warning});
    return {false, focus};
}

bool IndexEditor::setCode(std::string code) {
    if (isCodeLocked())
        return false;
    // The code is kept even when it fails the test below, so canAdd, checkBeforeAdding, removeLine
    // and save each test it again.
    code_ = std::move(code);
    if (!IsValidCode(code_)) {
        showMessage(text(Text::BadCode), text(Text::Title), {MessageIcon::Warning});
        return false;
    }
    // An existing index stays current in the library under the code it was opened with.
    if (isNew_)
        QXPortSetFond(handle_, code_.c_str());
    return true;
}

bool IndexEditor::canAdd() const {
    return !name_.empty() && !code_.empty() && IsValidCode(code_);
}

// Code and name must both be unknown to the library; a code already in use is reported before a
// name.
Check IndexEditor::checkNewCodeAndName() const {
    if (!NameOf(handle_, code_).empty())
        return refuse(Text::IndexCodeExists, Field::Code);
    if (!CodeOf(handle_, name_).empty())
        return refuse(Text::IndexNameExists, Field::Name);
    return {};
}

Check IndexEditor::checkBeforeAdding() {
    if (!IsValidCode(code_))
        return refuse(Text::BadCode, Field::Code);
    if (!IsValidDate(TextToDate(dateText_)))
        return refuse(Text::BadDate, Field::Date);
    return isNew_ ? checkNewCodeAndName() : Check{};
}

std::string IndexEditor::holdingDate() const {
    return isNew_ ? dateText_ : DateToText(GetToday());
}

std::optional<std::size_t> IndexEditor::addHolding(const HoldingChoice& choice) {
    if (choice.code.empty()) {
        showMessage(text(Text::HoldingNotAdded), text(Text::Title), {MessageIcon::Warning});
        return std::nullopt;
    }
    // In a new index each purchase is dated the start date, whatever the dialog answered; an
    // existing index takes the date of the choice.
    const TIndexDate date = isNew_ ? TextToDate(dateText_) : choice.date;
    if (!IsValidDate(date)) {
        refuse(Text::BadDate, Field::Date);
        return std::nullopt;
    }
    if (QXPortShareExists(handle_, choice.code.c_str()) != 0) {
        refuse(Text::HoldingExists, Field::Holding);
        return std::nullopt;
    }
    ShareRec share;
    share.SetCode(choice.code);
    share.SetName(choice.name);
    share.SetCurrency(choice.currency);
    char currencyName[32] = {};
    QXPortGetCurrency(handle_, static_cast<std::int16_t>(choice.currency), currencyName, sizeof currencyName);
    share.SetCurrencyName(currencyName);
    // The holding goes in without a quantity, and the purchase below carries it. If the purchase
    // fails, the holding is deleted again, so that none is left without its transaction.
    if (QXPortAddShare(handle_, share.Data()) == 0) {
        refuse(Text::HoldingNotSaved, Field::Holding);
        return std::nullopt;
    }
    TransRec purchase;
    purchase.SetCode(choice.code);
    purchase.SetDate(date);
    purchase.SetQuantity(choice.quantity);
    if (QXPortAddTransaction(handle_, purchase.Data()) == 0) {
        QXPortDelShare(handle_, share.Data());
        refuse(Text::PurchaseNotSaved, Field::Holding);
        return std::nullopt;
    }
    // Reads the purchase back to learn the number that the library gave it, which cancel needs to
    // delete it.
    TransRec stored;
    QXPortGetFirstTrans(handle_, choice.code.c_str(), stored.Data());
    added_.push_back({choice.code, stored.GetNumber()});
    // Set after the holding was stored, so this changes the local record alone, for HoldingLine to
    // show the quantity.
    share.SetQuantity(choice.quantity);
    share.SetSplitQuantity(0);
    noteChange(date);
    std::string line = HoldingLine(handle_, share);
    // A quantity that shows as 0,00 is stored but not listed, so it alone does not make the index worth
    // saving.
    if (line.empty())
        return 0;
    return lines_.add({std::move(line), choice.code, 0});
}

bool IndexEditor::removeLine(std::size_t position) {
    if (!IsValidCode(code_)) {
        refuse(Text::BadCode, Field::Code);
        return false;
    }
    if (position >= lines_.size())
        return false;
    const ListLine line = lines_.at(position);
    // HoldingLine begins with the name padded to 30 characters; trimming the blanks leaves the
    // name for the question.
    const std::string name = TrimRight(line.text.substr(0, 31));
    if (showMessage(text(Text::DeleteQuestion) + "\"" + name + "\"?", text(Text::Title),
                    {MessageIcon::Question, MessageButtons::YesNo}) != Answer::Yes)
        return false;
    // The date must be read before the deletion, which takes the transactions with it; noteChange
    // needs it afterwards.
    TransRec first;
    const bool hadTransaction = QXPortGetFirstTrans(handle_, line.code.c_str(), first.Data()) != 0;
    ShareRec share;
    share.SetCode(line.code);
    if (QXPortDelShare(handle_, share.Data()) == 0 || QXPortDelTransForShare(handle_, share.Data()) == 0) {
        refuse(Text::HoldingNotRemoved, Field::Holding);
        return false;
    }
    // Forgotten here so that cancel does not delete it a second time. When the last one goes, the
    // code of a new index is unlocked again.
    std::erase_if(added_, [&](const Added& added) { return added.code == line.code; });
    lines_.remove(position);
    if (hadTransaction)
        noteChange(first.GetDate());
    return true;
}

// Stores nothing itself. The first check that fails decides the message and the focus; code and
// name each need at least two characters. Uniqueness is checked again, since both may have changed
// after the last holding was added.
Check IndexEditor::save() {
    if (lines_.empty())
        return refuse(Text::IndexEmpty, Field::None);
    if (!IsValidDate(TextToDate(dateText_)))
        return refuse(Text::BadDate, Field::Date);
    if (code_.size() <= 1 || !IsValidCode(code_))
        return refuse(Text::BadCode, Field::Code);
    if (name_.size() <= 1)
        return refuse(Text::BadName, Field::Name);
    return isNew_ ? checkNewCodeAndName() : Check{};
}

void IndexEditor::cancel() {
    if (!isNew_)
        return;
    // Each purchase is deleted by its number, then its holding by code. Changes to an existing
    // index are not undone, as the return above shows.
    for (const Added& added : added_) {
        QXPortDelTrans(handle_, added.number);
        ShareRec share;
        share.SetCode(added.code);
        QXPortDelShare(handle_, share.Data());
    }
    added_.clear();
    lines_.clear();
}

FondRec IndexEditor::GetResult() const {
    FondRec record;
    record.SetName(name_);
    record.SetCode(code_);
    record.SetStartDate(TextToDate(dateText_));
    return record;
}

std::optional<TIndexDate> IndexEditor::GetEarliestChange() const {
    // noChange is later than the dates in ordinary use, so the first change replaces it. Changes
    // on 2021-03-05 and then 2020-01-10 leave 2020-01-10.
    return earliest_ == noChange ? std::nullopt : std::optional(earliest_);
}

}  // namespace morvalen::indexprog
