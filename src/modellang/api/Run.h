// What one run of a model function is given and what it hands back.
#pragma once

#include "modellang/api/FXTypes.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace morvalen::modellang {

class StandardResults;

/// One GETDATA statement. `FXDataCallback` tells the forms of the target.
struct DataRequest {
    void* target = nullptr;
    FXVarType targetType = FX_VARTYPE_UNDEF;
    std::array<const char*, 5> texts{};  ///< kind of data, item, field, option code, spare
    std::array<std::int32_t, 6> numbers{};
    std::span<const std::uint32_t> times;
    FXTimeUnit timeUnit = FX_UNIT_DAY;
    std::int32_t minutes = 0;
};

struct DataReply {
    std::int32_t status = FX_DATA_OK;  ///< an `FXDataStatus`
    std::int32_t detail = 0;           ///< a type code with `FX_DATA_WRONG_TARGET_TYPE`
};

/// Answers GETDATA on the thread of the run, from whatever context it has captured.
using DataProvider = std::function<DataReply(const DataRequest&)>;

/// The surroundings of a run. The run only reads it, so it can serve one run after another.
struct RunContext {
    std::span<const std::uint32_t> times;  ///< ascending time words; every vector has this length
    std::int32_t now = 0;                  ///< NOW
    std::int32_t minutes = 0;              ///< MINUTES
    DataProvider provider;                 ///< may be empty
    std::function<void()> beep;            ///< BEEP; silent when empty
    /// Once set, by any thread, the run ends at its next loop turn or call with `Message::Stopped`. Each run
    /// has its own; null when nothing stops it.
    const std::atomic<bool>* stop = nullptr;
    /// Called on the run's own thread about ten times a second while it runs, where a window thread looks
    /// for the keys that stop a run and sets `stop`. May be empty.
    std::function<void()> poll;
    /// Vectors of standard functions over the host's inputs, kept for the runs that share those inputs
    /// (`StandardResults.h`). Null: every call computes its vector.
    StandardResults* reuse = nullptr;

    /// Whether the axis begins and ends with valid times, in that order, and the numbers are not negative.
    [[nodiscard]] bool isValid() const;
};

/// A drawing added by ADDGRAPHIC.
struct Graphic {
    FXGraphicKind kind = FX_GRAPHIC_TEXT;
    int parameter = -1;  ///< the entry of the value list that it belongs to, or -1
    std::string text;
    std::int32_t x1 = 0;
    std::int32_t x2 = 0;
    float y1 = 0;
    float y2 = 0;
};

/// The final contents of a set that is the result or a VAR parameter.
struct ReturnedSet {
    int parameter = 0;  ///< its entry of the value list, which the run leaves as it was
    std::vector<std::string> codes;
};

/// What a run hands back besides the values that it wrote in place. A failed run has only its error.
struct RunResult {
    FXError error{};
    std::vector<Graphic> graphics;
    std::vector<ReturnedSet> sets;

    [[nodiscard]] bool succeeded() const { return error._iKindOfError == FX_NO_ERROR; }
};

}  // namespace morvalen::modellang
