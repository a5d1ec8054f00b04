// The index program's binding to the portfolio library: its records, and the calls that take dates.
#pragma once

#include "indexprog/core/IndexDate.h"
#include "portfolio/library/QXPort.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvalen::indexprog {

// Cuts the text to size - 1 characters and fills the rest of the field with zeros, so that the
// field ends in a null and keeps nothing of a longer earlier text. The size must be at least 1.
void copyText(std::string_view text, char* field, std::size_t size);
// Takes the size from the array's type, so that a record's field cannot be paired with a wrong
// length. A plain pointer does not match and needs the size as a third argument.
template <std::size_t size>
void copyText(std::string_view text, char (&field)[size]) {
    copyText(text, field, size);
}

/// A portfolio record of the library, which is a custom index.
class FondRec {
public:
    // The library reads and fills the record through this pointer, as in AllIndices. It points
    // into this object and is valid only as long as the object lives.
    [[nodiscard]] QXPortFond* Data() { return &record_; }
    [[nodiscard]] const QXPortFond* Data() const { return &record_; }
    // Reads up to the first null, which SetCode guarantees by cutting a text that is too long.
    [[nodiscard]] std::string Code() const { return record_.Code; }
    [[nodiscard]] std::string Name() const { return record_.Name; }
    void SetCode(std::string_view code) { copyText(code, record_.Code); }
    void SetName(std::string_view name) { copyText(name, record_.Name); }
    [[nodiscard]] TIndexDate GetStartDate() const { return FromPortDate(record_.StartDate); }
    void SetStartDate(TIndexDate date) { record_.StartDate = ToPortDate(date); }

private:
    // The braces initialise the whole record, so that a field nobody set does not reach the
    // library with an arbitrary value.
    QXPortFond record_{};
};

// A holding in a portfolio. A caller sets the fields that a call needs and passes Data();
// IndexTransactions::remove sets just the code before it deletes the holding.
class ShareRec {
public:
    [[nodiscard]] QXPortShare* Data() { return &record_; }
    [[nodiscard]] std::string Name() const { return record_.Name; }
    [[nodiscard]] std::string Code() const { return record_.Code; }
    [[nodiscard]] std::string CurrencyName() const { return record_.CurrencyName; }
    void SetName(std::string_view name) { copyText(name, record_.Name); }
    void SetCode(std::string_view code) { copyText(code, record_.Code); }
    void SetCurrencyName(std::string_view name) { copyText(name, record_.CurrencyName); }
    [[nodiscard]] int GetCurrency() const { return record_.Currency; }
    // The library keeps 16 bits. The -1 that means the holding's own currency survives the cast,
    // but a number beyond 32767 would not.
    void SetCurrency(int currency) { record_.Currency = static_cast<std::int16_t>(currency); }
    [[nodiscard]] float GetQuantity() const { return record_.Quantity; }
    void SetQuantity(float quantity) { record_.Quantity = quantity; }
    void SetSplitQuantity(int quantity) { record_.SplitQuantity = quantity; }

private:
    QXPortShare record_{};
};

// One purchase or sale, which IndexTransactions::add fills with code, date and quantity before it
// hands the record to the library.
class TransRec {
public:
    [[nodiscard]] QXPortTrans* Data() { return &record_; }
    [[nodiscard]] std::string Name() const { return record_.Name; }
    [[nodiscard]] std::string Code() const { return record_.Code; }
    void SetName(std::string_view name) { copyText(name, record_.Name); }
    void SetCode(std::string_view code) { copyText(code, record_.Code); }
    [[nodiscard]] float GetQuantity() const { return record_.Quantity; }
    // The sign tells the direction: a purchase of 5 is set as 5, a sale of 5 as -5.
    void SetQuantity(float quantity) { record_.Quantity = quantity; }
    [[nodiscard]] std::int32_t GetNumber() const { return record_.TransactionNumber; }
    [[nodiscard]] TIndexDate GetDate() const { return FromPortDate(record_.Date); }
    void SetDate(TIndexDate date) { record_.Date = ToPortDate(date); }

private:
    QXPortTrans record_{};
};

/// Each converts the date for the library and takes back the date that the library gives.
bool PortGetPrice(QXPortHandle handle, std::string_view code, TIndexDate& date, float& price);
// The rate comes before the date here, although the library's own call takes them the other way
// round.
bool PortGetCurrencyPrice(QXPortHandle handle, std::string_view code, int currency, float& rate,
                          TIndexDate& date);
bool PortGetLastPrice(QXPortHandle handle, std::string_view code, int currency, float& price,
                      TIndexDate& date);
/// Without a date only from the start.
bool PortCalculate(QXPortHandle handle, std::optional<TIndexDate> start, bool fromStart);

/// An instrument's name or code; empty when there is none.
[[nodiscard]] std::string NameOf(QXPortHandle handle, std::string_view code);
[[nodiscard]] std::string CodeOf(QXPortHandle handle, std::string_view name);

}  // namespace morvalen::indexprog
