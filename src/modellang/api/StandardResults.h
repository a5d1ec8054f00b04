// The vectors that standard functions gave over a host's inputs, kept for the runs that share those inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace morvalen::modellang {

/// A standard function that has no effect gives the same vector for the same inputs and arguments. A host
/// that runs a function many times over the same input vectors, say once for each parameter combination of
/// an optimisation, may let the runs keep such vectors here: a call whose vector arguments are all inputs of
/// the host's call, as they were passed, and whose other arguments are numbers, then copies a vector that an
/// earlier run kept in place of computing it again. The bits are the same either way.
///
/// The host promises that every run given the same `StandardResults` has inputs of the same contents at the
/// same positions of its value list, and the same time axis; it clears it when they change. Any number of
/// runs may use one at once. What it keeps is bounded: once it is full it keeps nothing more.
class StandardResults {
public:
    explicit StandardResults(std::size_t byteLimit = defaultByteLimit);
    ~StandardResults();
    StandardResults(const StandardResults&) = delete;
    StandardResults& operator=(const StandardResults&) = delete;

    static constexpr std::size_t defaultByteLimit = std::size_t{64} << 20;

    /// The function and its arguments, each a word: a number's bits, or the position of a host input.
    using Key = std::vector<std::uint64_t>;

    /// Copies a kept vector into `result`, which has its size; false when there is none.
    [[nodiscard]] bool find(const Key& key, std::span<std::byte> result) const;
    /// Keeps a copy of the vector, unless the limit would be passed.
    void keep(Key key, std::span<const std::byte> result);
    /// Forgets everything, for inputs that have changed. No run may use it meanwhile.
    void clear();

    [[nodiscard]] std::size_t keptBytes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace morvalen::modellang
