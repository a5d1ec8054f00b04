// The editing of a custom index: its name, code and start date, and its holdings. Each holding enters the
// library as a holding of nothing and a purchase of its quantity.
#pragma once

#include "base/Texts.h"
#include "indexprog/core/IndexLists.h"

#include <optional>
#include <vector>

namespace morvalen::indexprog {

/// The control that a refusal sends the user back to.
enum class Field { None, Name, Code, Date, Holding, Quantity };

struct Check {
    bool ok = true;
    Field focus = Field::None;
};

/// What the holding dialog answers: the chosen instrument's own code, never one found by its name.
struct HoldingChoice {
    std::string code;
    std::string name;
    int currency = 0;
    float quantity = 0;
    TIndexDate date;
};

class IndexEditor {
public:
    /// A record with an empty name is a new index, which is suggested the code "FOND" + `number`.
    IndexEditor(QXPortHandle handle, const FondRec& record, int number);

    [[nodiscard]] bool isNew() const { return isNew_; }
    [[nodiscard]] std::string caption() const;
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& code() const { return code_; }
    [[nodiscard]] const std::string& dateText() const { return dateText_; }
    [[nodiscard]] const SortedLines& lines() const { return lines_; }

    void setName(std::string name) { name_ = std::move(name); }
    /// Says "Felaktig kod!" for a code that fails; a code that passes becomes the library's current one.
    bool setCode(std::string code);
    void setDateText(std::string text) { dateText_ = std::move(text); }
    /// Once a new index holds something its code can no longer change.
    [[nodiscard]] bool isCodeLocked() const { return isNew_ && !added_.empty(); }
    [[nodiscard]] bool canAdd() const;

    /// Checks before the holding dialog opens; the dialog then gets `holdingDate()`, fixed in a new index.
    [[nodiscard]] Check checkBeforeAdding();
    [[nodiscard]] std::string holdingDate() const;
    /// Stores the holding and its purchase; answers the new line's position, or 0 for one that shows as
    /// nothing.
    std::optional<std::size_t> addHolding(const HoldingChoice& choice);
    /// Asks first; deletes the holding of that line with its transactions.
    bool removeLine(std::size_t position);

    /// Checks the result; false after a message, when the editor stays open.
    [[nodiscard]] Check save();
    /// A new index loses what this editor added to it, and nothing else.
    void cancel();

    [[nodiscard]] FondRec GetResult() const;
    /// The earliest date whose transactions changed.
    [[nodiscard]] std::optional<TIndexDate> GetEarliestChange() const;

private:
    struct Added {
        std::string code;
        std::int32_t number = 0;
    };

    void addLine(ShareRec& share);
    void noteChange(TIndexDate date) { earliest_ = Earlier(earliest_, date); }
    Check refuse(TextId message, Field focus) const;
    [[nodiscard]] Check checkNewCodeAndName() const;

    QXPortHandle handle_;
    bool isNew_;
    std::string name_;
    std::string code_;
    std::string dateText_;
    SortedLines lines_;
    std::vector<Added> added_;
    TIndexDate earliest_ = noChange;
};

}  // namespace morvalen::indexprog
