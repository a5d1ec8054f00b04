// The values that go into and come out of SQL statements.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvalen {

class Time;

namespace DB {

/// A calendar day as the tables hold it. All zeros stands for a text that is no date.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    static Date of(Time time);
    /// Reads "year-month-day"; the numbers need no leading zeros.
    static std::optional<Date> parse(std::string_view text);

    /// The stored form, "yyyy-mm-dd".
    std::string text() const;
    Time time() const;

    auto operator<=>(const Date&) const = default;
};

}  // namespace DB

namespace db {

using Bytes = std::vector<std::uint8_t>;

/// The file holds every byte of a narrow text as the character of the same number.
std::u16string latin1ToWide(std::string_view text);
std::string wideToLatin1(std::u16string_view text);

/// One SQL value, kept exactly as SQLite gave it. The readers give 0 or nothing for another type.
class Value {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, std::u16string, Bytes>;

    Value() = default;
    Value(std::integral auto number) : storage_(static_cast<std::int64_t>(number)) {}
    Value(double number) : storage_(number) {}
    Value(std::string_view text) : storage_(latin1ToWide(text)) {}
    Value(const std::string& text) : storage_(latin1ToWide(text)) {}
    Value(const char* text) : storage_(latin1ToWide(text)) {}
    Value(std::u16string text) : storage_(std::move(text)) {}
    Value(DB::Date date) : Value(date.text()) {}
    Value(Bytes bytes) : storage_(std::move(bytes)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(storage_); }
    std::int64_t int64() const;
    std::int32_t integer() const { return static_cast<std::int32_t>(int64()); }
    std::int16_t smallInteger() const { return static_cast<std::int16_t>(int64()); }
    double real() const;
    std::string text() const;
    std::optional<DB::Date> date() const { return DB::Date::parse(text()); }
    Bytes bytes() const;

    const Storage& storage() const { return storage_; }

    bool operator==(const Value&) const = default;

private:
    Storage storage_;
};

using Values = std::vector<Value>;

}  // namespace db
}  // namespace morvalen
