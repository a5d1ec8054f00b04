#include "modellang/api/StandardResults.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace morvalen::modellang {
namespace {

std::size_t hashOf(const StandardResults::Key& key) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint64_t word : key)
        hash = (hash ^ word) * 1099511628211ULL;
    return static_cast<std::size_t>(hash);
}

/// A kept vector. It does not change once it is in a table, and lives until `clear`.
struct Entry {
    StandardResults::Key key;
    std::vector<std::byte> bytes;
    std::size_t hash = 0;
};

/// Open addressing over a power of two of slots, at most half of them used, so that every probe ends at an
/// empty one. A slot is written once, from empty to its entry.
class Table {
public:
    explicit Table(std::size_t size) : slots_(size) {}

    [[nodiscard]] const Entry* find(const StandardResults::Key& key, std::size_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Entry* entry = slots_[at].load(std::memory_order_acquire);
            if (!entry || (entry->hash == hash && entry->key == key))
                return entry;
        }
    }
    [[nodiscard]] bool hasRoomFor(std::size_t more) const { return (used_ + more) * 2 <= slots_.size(); }
    [[nodiscard]] std::size_t size() const { return slots_.size(); }

    /// Only for a key that is not there, and by one writer at a time.
    void insert(const Entry& entry) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = entry.hash & mask;
        while (slots_[at].load(std::memory_order_relaxed))
            at = (at + 1) & mask;
        slots_[at].store(&entry, std::memory_order_release);
        ++used_;
    }

private:
    std::vector<std::atomic<const Entry*>> slots_;
    std::size_t used_ = 0;
};

constexpr std::size_t firstTableSize = 64;

}  // namespace

/// Reads take no lock: a run that finds a vector only loads the current table and probes it. Writes take
/// turns. A table that has grown into a larger one stays until `clear`, since a run may still be probing it.
struct StandardResults::State {
    std::size_t byteLimit = 0;
    std::atomic<const Table*> current = nullptr;
    std::mutex writing;  ///< guards what follows
    std::vector<std::unique_ptr<Table>> tables;
    std::vector<std::unique_ptr<const Entry>> entries;
    std::size_t bytes = 0;
};

StandardResults::StandardResults(std::size_t byteLimit) : state_(std::make_unique<State>()) {
    state_->byteLimit = byteLimit;
}

StandardResults::~StandardResults() = default;

bool StandardResults::find(const Key& key, std::span<std::byte> result) const {
    const Table* table = state_->current.load(std::memory_order_acquire);
    const Entry* entry = table ? table->find(key, hashOf(key)) : nullptr;
    if (!entry || entry->bytes.size() != result.size())
        return false;
    std::memcpy(result.data(), entry->bytes.data(), result.size());
    return true;
}

void StandardResults::keep(Key key, std::span<const std::byte> result) {
    const std::size_t hash = hashOf(key);
    auto entry = std::make_unique<const Entry>(Entry{std::move(key), {result.begin(), result.end()}, hash});
    State& state = *state_;
    const std::lock_guard lock(state.writing);
    if (state.bytes + result.size() > state.byteLimit)
        return;
    Table* table = state.tables.empty() ? nullptr : state.tables.back().get();
    // Two runs may have computed the same vector at once; the first one stays.
    if (table && table->find(entry->key, hash))
        return;
    if (!table || !table->hasRoomFor(1)) {
        auto larger = std::make_unique<Table>(table ? table->size() * 2 : firstTableSize);
        for (const auto& kept : state.entries)
            larger->insert(*kept);
        table = state.tables.emplace_back(std::move(larger)).get();
    }
    table->insert(*entry);
    state.current.store(table, std::memory_order_release);
    state.entries.push_back(std::move(entry));
    state.bytes += result.size();
}

void StandardResults::clear() {
    const std::lock_guard lock(state_->writing);
    state_->current.store(nullptr, std::memory_order_release);
    state_->entries.clear();
    state_->tables.clear();
    state_->bytes = 0;
}

std::size_t StandardResults::keptBytes() const {
    const std::lock_guard lock(state_->writing);
    return state_->bytes;
}

}  // namespace morvalen::modellang
