// Model functions kept in memory, for trying the language without libraries on disk.
#pragma once

#include "modellang/Engine.h"
#include "platform/TextCase.h"

#include <map>

namespace morvalen::test {

/// Holds the one library "Own". The standard library is there too.
class Shelf {
public:
    static constexpr std::string_view library = "Own";

    [[nodiscard]] modellang::Compilation compile(std::string_view text, std::string_view name = "Main",
                                                 std::size_t maxErrors = 10) const;

    /// Compiles a function and keeps it, in place of any other of that name. Throws when it has errors.
    void add(const std::string& name, std::string_view text);
    void addUncompiled(const std::string& name) { functions_[name] = nullptr; }
    void remove(const std::string& name) { functions_.erase(name); }

    [[nodiscard]] std::shared_ptr<const modellang::Program> link(const std::string& name,
                                                                 FXError& error) const;

    /// Adds a function as "Main" and links it. Throws on any error.
    [[nodiscard]] std::shared_ptr<const modellang::Program> program(std::string_view text);

    [[nodiscard]] modellang::Resolver resolver() const;

private:
    std::map<std::string, std::shared_ptr<const modellang::CompiledFunction>, LessNoCase> functions_;
};

/// Consecutive days.
[[nodiscard]] std::vector<std::uint32_t> dailyAxis(int length);

/// Entries of a value list.
[[nodiscard]] FXParValue parValue(std::int32_t value);
[[nodiscard]] FXParValue parValue(float value);
[[nodiscard]] FXParValue parValue(std::vector<float>& vector);
[[nodiscard]] FXParValue parValue(std::vector<std::uint8_t>& vector);
[[nodiscard]] FXParValue parValue(FXInstrument& instrument);

/// Buys and sells where two moving averages cross.
inline constexpr std::string_view crossoverModel = R"(
par(main : instrument; fast, slow : integer; out buy, sell : booleanvector);
var f, s : realvector;
begin
  f := Std.MAVN(main.close, fast); s := MAVN(main.close, slow);
  buy := (f > s) and (Shift(f, 1) <= Shift(s, 1));
  sell := (f < s) and (Shift(f, 1) >= Shift(s, 1));
end;)";

}  // namespace morvalen::test
