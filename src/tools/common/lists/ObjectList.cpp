/*
 * Keeps item codes in a vector with a cursor that is a plain index, and reads and writes them as
 * set files. Names are not stored: they are looked up in the session's database when one is asked
 * for or the list is sorted. Adding, removing, exchanging and sorting leave the cursor's index
 * alone, so it may then stand on another item. `GetCode` checks the index, and `GetName` goes
 * through it.
 */
#include "tools/common/lists/ObjectList.h"

#include <algorithm>
#include <optional>

#include "platform/File.h"
#include "platform/TextCase.h"

namespace morvalen::tools {
namespace {

/// Folds only a to z; every other character counts by its code.
int compareNames(std::string_view a, std::string_view b) {
    // Going through unsigned char puts characters above 127 after the ASCII ones instead of before
    // them. Folding to upper case also places "_" (95) after every letter.
    const auto fold = [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
    };
    const std::size_t length = std::min(a.size(), b.size());
    for (std::size_t index = 0; index < length; ++index) {
        const int difference = fold(a[index]) - fold(b[index]);
        if (difference != 0)
            return difference;
    }
    // When one name begins the other, the shorter comes first: "AB" against "ABC" gives -1.
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

}  // namespace

bool TMemObject::First() {
    cursor_ = 0;
    return true;
}

bool TMemObject::Next() {
    // `Count()` is signed, so on an empty list the bound is -1 and the cursor stays put.
    if (cursor_ >= Count() - 1)
        return false;
    ++cursor_;
    return true;
}

bool TMemObject::Prev() {
    if (cursor_ <= 0)
        return false;
    --cursor_;
    return true;
}

bool TMemObject::Last() {
    cursor_ = Count() - 1;
    return true;
}

bool TMemObject::IsLast() const {
    // The count is tested because `Last` on an empty list leaves the cursor at -1, which would
    // equal `Count() - 1`.
    return Count() > 0 && cursor_ == Count() - 1;
}

bool TMemObject::GetName(std::string& name) {
    std::string code;
    if (!GetCode(code)) {
        name.clear();
        return false;
    }
    return DB().GetObjName(code, name);
}

bool TMemObject::GetCode(std::string& code) {
    if (cursor_ < 0 || cursor_ >= Count()) {
        code.clear();
        return false;
    }
    code = items_[static_cast<std::size_t>(cursor_)];
    return true;
}

bool TMemObject::Add(std::string_view code) {
    if (Limited() && Count() >= ListLimit)
        return false;
    items_.emplace_back(code);
    return true;
}

bool TMemObject::Remove(std::string_view code) {
    const auto found =
        std::ranges::find_if(items_, [&](const std::string& item) { return equalNoCase(item, code); });
    if (found == items_.end())
        return false;
    items_.erase(found);
    return true;
}

bool TMemObject::Insert(std::string_view code, int index) {
    // An index equal to `Count()` is allowed and appends.
    if ((Limited() && Count() >= ListLimit) || index < 0 || index > Count())
        return false;
    items_.insert(items_.begin() + index, std::string(code));
    return true;
}

bool TMemObject::Exchange(int a, int b) {
    if (a < 0 || b < 0 || a >= Count() || b >= Count())
        return false;
    std::swap(items_[static_cast<std::size_t>(a)], items_[static_cast<std::size_t>(b)]);
    return true;
}

void TMemObject::SortByName() {
    struct Item {
        std::string code;
        std::optional<std::string> name;
    };
    // Each name is looked up once before sorting, not at every comparison. The codes are moved out
    // of the list here and moved back at the end.
    std::vector<Item> looked;
    looked.reserve(items_.size());
    for (std::string& code : items_) {
        std::string name;
        const bool found = DB().GetObjName(code, name);
        looked.push_back({std::move(code), found ? std::optional(std::move(name)) : std::nullopt});
    }
    const auto byName = [](const Item& a, const Item& b) { return compareNames(*a.name, *b.name) < 0; };
    // Each run ends at the next item without a name, so `byName` never reads an empty optional.
    // With names D, B, unknown, C, A the result is B, D, unknown, A, C. Equal names keep their
    // order.
    for (auto run = looked.begin(); run != looked.end();) {
        const auto end = std::find_if(run, looked.end(), [](const Item& item) { return !item.name; });
        std::stable_sort(run, end, byName);
        run = end == looked.end() ? end : end + 1;
    }
    for (std::size_t index = 0; index < looked.size(); ++index)
        items_[index] = std::move(looked[index].code);
}

bool TFileObject::LoadFromFile(std::string_view name) {
    fileName_ = std::string(name);
    const std::optional<std::string> bytes = files::read(name);
    if (!bytes)
        return false;
    // `items_` is filled directly rather than through `Add`, which would stop a limited list at
    // `ListLimit`.
    for (std::string& code : setFileCodes(*bytes))
        items_.push_back(std::move(code));
    return true;
}

bool TFileObject::SaveToFile(std::string_view name) {
    fileName_ = std::string(name);
    return files::save(name, setFileText(items_));
}

std::string TFileObject::setFileText(const std::vector<std::string>& codes) {
    std::string text;
    for (const std::string& code : codes)
        text += "+" + code + "\r\n";
    return text;
}

std::vector<std::string> TFileObject::setFileCodes(std::string_view bytes) {
    std::vector<std::string> codes;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A last line without a line feed still counts, and emptying the view then ends the loop.
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // An empty line is kept as an empty code. It must not reach `substr(1)`, which throws on
        // an empty view.
        codes.emplace_back(line.empty() ? line : line.substr(1));
    }
    return codes;
}

}  // namespace morvalen::tools
