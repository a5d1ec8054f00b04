// The prompts for a single value. Each runs modally, and answers nothing when the user cancels.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/dialogs/controls/NumberLine.h"
#include "foundation/core/Time.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class XGetValueDialog : public VDialog {
public:
    V_CLASS(XGetValueDialog, VDialog);

    using Texts = std::span<const std::string>;
    enum class ExportKind { Functions = 0, Presentations = 1, AlarmLevels = 2 };

    /// The edit line or the list; check boxes are numbered from it.
    static constexpr ControlId valueId = 100;

    // A field under a prompt. OK is refused until it holds a value of the right kind, within the range.

    [[nodiscard]] static std::optional<std::string> askText(VWindow* owner, const Label& prompt,
                                                            std::string_view value = {});
    [[nodiscard]] static std::optional<std::int32_t> askLong(VWindow* owner, const Label& prompt,
                                                             std::int32_t value, IntLine::Range range = {});
    [[nodiscard]] static std::optional<float> askFloat(VWindow* owner, const Label& prompt, float value,
                                                       FloatLine::Range range = {});
    /// Takes any text; one that is no date within the years 1 to 9999 gives an invalid time.
    [[nodiscard]] static std::optional<Time> askTime(VWindow* owner, const Label& prompt, Time value);

    // Lists, in the order given. An empty title stands for the usual one.

    /// The index of one choice; a double click answers at once.
    [[nodiscard]] static std::optional<int> askChoice(VWindow* owner, const Label& title, Texts choices,
                                                      int preselected = 0);
    /// The indexes of any number of choices, ascending.
    [[nodiscard]] static std::optional<std::vector<int>> askFromList(VWindow* owner, const Label& title,
                                                                     Texts choices, int preselected = -1);
    /// A check box for each of the first 32 texts, bound to the bits from the lowest up. Other bits stay.
    [[nodiscard]] static std::optional<std::uint32_t> askFlags(VWindow* owner, const Label& title,
                                                               Texts texts, std::uint32_t flags);

    // Files

    /// A start without a folder lies among the object lists.
    [[nodiscard]] static std::optional<std::string> askObjectListFile(VWindow* owner, const Label& title = {},
                                                                      std::string_view start = {},
                                                                      bool mayBeNew = false);
    /// Starts from the file that was last chosen for that kind.
    [[nodiscard]] static std::optional<std::string> askExportFile(VWindow* owner, ExportKind kind);

    void endModal() override;

private:
    XGetValueDialog(VWindow* owner, const Label& title, dlg::Item content,
                    DialogTemplate::Sizing sizing = DialogTemplate::Fixed);

    template <class Number>
    static std::optional<Number> askNumber(VWindow* owner, const Label& prompt, std::string_view format,
                                           Number value, typename NumberLineOf<Number>::Range range);
    /// Runs the dialog with the focus in `field`, and refuses OK while `isValid` answers false.
    bool ask(VControl& field, std::function<bool()> isValid = {});

    VControl* field_ = nullptr;
    std::function<bool()> isValid_;
};

}  // namespace morvalen
