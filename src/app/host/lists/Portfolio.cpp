#include "app/host/lists/Portfolio.h"

#include <algorithm>

#include "app/host/Instruments.h"
#include "platform/File.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::size_t maxLineLength = 253;
constexpr std::size_t maxWrittenCodeLength = 78;

/// From the first plus sign to a blank or a comma; empty when the line has no code.
std::string_view codeOfLine(std::string_view line) {
    using namespace std::string_view_literals;
    line = line.substr(0, maxLineLength);
    const std::size_t plus = line.find('+');
    if (plus == std::string_view::npos)
        return {};
    line.remove_prefix(plus + 1);
    return line.substr(0, line.find_first_of(", \0"sv));
}

}  // namespace

bool Portfolio::load(std::string_view path) {
    const std::optional<std::string> bytes = files::read(path);
    name_ = std::string(path);
    items_.clear();
    currentIndex_ = 0;
    if (!bytes)
        return false;
    for (const std::string_view line : splitLines(*bytes)) {
        if (const std::string_view code = codeOfLine(line); !code.empty())
            addItem(code);
    }
    return true;
}

bool Portfolio::save(std::string_view path) {
    std::string bytes;
    for (const std::string& code : items_)
        bytes.append("+").append(code, 0, maxWrittenCodeLength).append("\r\n");
    if (!files::save(path, bytes))
        return false;
    name_ = std::string(path);
    return true;
}

bool Portfolio::isNamed(std::string_view name) const {
    return equalNoCase(name_, name);
}

std::string Portfolio::codeAt(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : std::string();
}

int Portfolio::indexOf(std::string_view code) const {
    const auto found = std::ranges::find(items_, code);
    return found == items_.end() ? none : static_cast<int>(found - items_.begin());
}

bool Portfolio::addIfAbsent(std::string_view code) {
    if (indexOf(code) != none)
        return false;
    addItem(code);
    return true;
}

bool Portfolio::removeItem(std::string_view code) {
    const std::string removed(code);  // `code` may point into the list
    if (currentIndex_ >= 0 && currentIndex_ < count()) {
        const auto current = items_.begin() + currentIndex_;
        const auto removedBefore = static_cast<int>(std::count(items_.begin(), current, removed));
        currentIndex_ = *current == removed ? none : currentIndex_ - removedBefore;
    }
    return std::erase(items_, removed) > 0;
}

void Portfolio::setItems(std::vector<std::string> codes) {
    items_ = std::move(codes);
    currentIndex_ = none;
}

void Portfolio::setCurrentIndex(int index) {
    if (index >= 0 && index < count())
        currentIndex_ = index;
}

bool Portfolio::selectItem(std::string_view code) {
    const int index = indexOf(code);
    currentIndex_ = isEmpty() ? none : std::max(index, 0);
    return index != none;
}

bool Portfolio::next(bool wrap) {
    const bool atEnd = currentIndex_ == count() - 1;
    if (isEmpty() || (atEnd && !wrap))
        return false;
    currentIndex_ = atEnd ? 0 : currentIndex_ + 1;
    return true;
}

bool Portfolio::previous(bool wrap) {
    const bool atStart = currentIndex_ == 0;
    if (isEmpty() || (atStart && !wrap))
        return false;
    currentIndex_ = (atStart ? count() : currentIndex_) - 1;
    return true;
}

std::string Portfolio::getCurrentName() const {
    const std::string code = getCurrentCode();
    return code.empty() ? code : getObjectNameOrCode(code);
}

}  // namespace morvalen
