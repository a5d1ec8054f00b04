#include "base/Texts.h"

#include <map>
#include <mutex>
#include <tuple>

namespace morvalen {
namespace {

/// Grows when a library is loaded, which may be while another thread reads.
struct Registry {
    std::mutex mutex;
    std::map<std::tuple<int, Language, std::string_view>, const char*> texts;
};

Registry& registry() {
    static Registry& instance = *new Registry;  // texts are also needed while the program ends
    return instance;
}

}  // namespace

TextTable::TextTable(std::span<const TextEntry> entries) {
    const std::lock_guard lock(registry().mutex);
    for (const TextEntry& entry : entries)
        registry().texts.try_emplace({entry.id, entry.language, entry.catalogue}, entry.text);
}

const char* findText(int id, std::string_view catalogue, Language language) {
    const std::lock_guard lock(registry().mutex);
    const auto found = registry().texts.find({id, language, catalogue});
    return found == registry().texts.end() ? nullptr : found->second;
}

std::string text(const TextId& id, Language language) {
    for (const Language candidate : {language, Language::English})
        if (const char* found = findText(id.id, id.catalogue, candidate))
            return found;
    return id.text;
}

}  // namespace morvalen
