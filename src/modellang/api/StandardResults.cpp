#include "modellang/api/StandardResults.h"

#include <algorithm>
#include <cstring>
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
    const std::vector<std::byte>* kept = nullptr;
    {
        // The lock guards the map only: a kept vector stays where it is until `clear`, so it is copied
        // after the lock is let go, and the other runs are not held up by the copy.
        const std::shared_lock lock(state_->mutex);
        const auto found = state_->vectors.find(key);
        if (found == state_->vectors.end() || found->second.size() != result.size())
            return false;
        kept = &found->second;
    }
    std::memcpy(result.data(), kept->data(), kept->size());
    return true;
}

void StandardResults::keep(Key key, std::span<const std::byte> result) {
    std::vector<std::byte> copy(result.begin(), result.end());
    const std::unique_lock lock(state_->mutex);
    if (state_->bytes + copy.size() > state_->byteLimit)
        return;
    // Two runs may have computed the same vector at once; the first one stays.
    if (state_->vectors.try_emplace(std::move(key), std::move(copy)).second)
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
