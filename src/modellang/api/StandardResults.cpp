#include "modellang/api/StandardResults.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace morvalen::modellang {
namespace {

struct KeyHash {
    std::size_t operator()(const StandardResults::Key& key) const noexcept {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const std::uint64_t word : key)
            hash = (hash ^ word) * 1099511628211ULL;
        return static_cast<std::size_t>(hash);
    }
};

}  // namespace

struct StandardResults::State {
    std::size_t byteLimit = 0;
    mutable std::shared_mutex mutex;
    std::unordered_map<Key, std::vector<std::byte>, KeyHash> vectors;
    std::size_t bytes = 0;
};

StandardResults::StandardResults(std::size_t byteLimit) : state_(std::make_unique<State>()) {
    state_->byteLimit = byteLimit;
}

StandardResults::~StandardResults() = default;

bool StandardResults::find(const Key& key, std::span<std::byte> result) const {
    const std::shared_lock lock(state_->mutex);
    const auto found = state_->vectors.find(key);
    if (found == state_->vectors.end() || found->second.size() != result.size())
        return false;
    std::ranges::copy(found->second, result.begin());
    return true;
}

void StandardResults::keep(Key key, std::span<const std::byte> result) {
    const std::unique_lock lock(state_->mutex);
    if (state_->bytes + result.size() > state_->byteLimit)
        return;
    // Two runs may have computed the same vector at once; the first one stays.
    if (state_->vectors.try_emplace(std::move(key), result.begin(), result.end()).second)
        state_->bytes += result.size();
}

void StandardResults::clear() {
    const std::unique_lock lock(state_->mutex);
    state_->vectors.clear();
    state_->bytes = 0;
}

std::size_t StandardResults::keptBytes() const {
    const std::shared_lock lock(state_->mutex);
    return state_->bytes;
}

}  // namespace morvalen::modellang
