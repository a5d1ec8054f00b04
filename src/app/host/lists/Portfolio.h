// An object list: instrument codes in order, one of them current, kept in a set file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvalen {

inline constexpr std::string_view setFileExtension = ".qxs";

/// Codes are compared exactly, and may occur more than once.
class Portfolio {
public:
    Portfolio() = default;
    /// A file that cannot be read gives an empty list of that name.
    explicit Portfolio(std::string_view path) { load(path); }
    /// A copy has no current item.
    Portfolio(const Portfolio& other) : name_(other.name_), items_(other.items_) {}
    Portfolio& operator=(const Portfolio& other) { return *this = Portfolio(other); }
    Portfolio(Portfolio&&) = default;
    Portfolio& operator=(Portfolio&&) = default;

    /// Takes the name and goes to index 0 even when the file cannot be read, which leaves the list empty.
    bool load(std::string_view path);
    /// Takes the name only when the file was written.
    [[nodiscard]] bool save(std::string_view path);

    /// The path of the file.
    [[nodiscard]] const std::string& getName() const { return name_; }
    /// A list that was never loaded or saved has this name, and no file.
    static constexpr std::string_view unnamed = "noname.qxs";
    [[nodiscard]] bool isUnnamed() const { return name_ == unnamed; }
    [[nodiscard]] bool isNamed(std::string_view name) const;

    [[nodiscard]] const std::vector<std::string>& items() const { return items_; }
    [[nodiscard]] int count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] bool isEmpty() const { return items_.empty(); }
    /// Empty for an index outside the list.
    [[nodiscard]] std::string codeAt(int index) const;
    /// -1 when the list lacks the code.
    [[nodiscard]] int indexOf(std::string_view code) const;

    void addItem(std::string_view code) { items_.emplace_back(code); }
    bool addIfAbsent(std::string_view code);
    /// Removes every occurrence. If the current item is one, none is current afterwards.
    bool removeItem(std::string_view code);
    /// None of the new items is current.
    void setItems(std::vector<std::string> codes);
    void clear() { setItems({}); }

    /// Outside the list when no item is current.
    [[nodiscard]] int currentIndex() const { return currentIndex_; }
    /// Ignores an index outside the list.
    void setCurrentIndex(int index);
    /// When the list lacks the code, its first item becomes current and the answer is false.
    bool selectItem(std::string_view code);
    bool next(bool wrap);
    bool previous(bool wrap);

    /// Both are empty when no item is current.
    [[nodiscard]] std::string getCurrentCode() const { return codeAt(currentIndex_); }
    /// The name in the running application's database, or else the code.
    [[nodiscard]] std::string getCurrentName() const;

private:
    static constexpr int none = -1;

    std::string name_{unnamed};
    std::vector<std::string> items_;
    int currentIndex_ = none;
};

}  // namespace morvalen
