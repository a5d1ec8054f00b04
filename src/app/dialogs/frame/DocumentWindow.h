// What the frame asks of the windows inside it. Each kind of window answers what applies to it.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/host/FrameHost.h"
#include "app/host/settings/QXSettings.h"
#include "foundation/ui/window/VMdiView.h"

namespace morvalen {

enum class EditCommand { Cut, Copy, Paste, Delete };

/// How a chart draws its prices. The numbers are those of stored files.
enum class PriceStyle { Line = 1, Bar = 2, Candlestick = 3 };

/// What a window can be written to a file as, by the Export menu.
enum class ExportForm { None, Picture, Text };

/// Make one with `new`: the frame owns it, and closing deletes it. Any of these operations may delete it too.
class DocumentWindow : public VMdiView {
public:
    V_CLASS(DocumentWindow, VMdiView);
    using VMdiView::VMdiView;

    // Changes

    /// Charts hear of a change after all other windows.
    [[nodiscard]] virtual bool isChart() const { return false; }
    /// True when a new window has taken this one's place.
    virtual bool change(ChangeKind /*kind*/, std::intptr_t /*argument*/) { return false; }

    /// Whether the next two apply: to a chart, and to a table that was made from one.
    [[nodiscard]] virtual bool hasPeriod() const { return isChart(); }
    virtual void changePeriod(ChartPeriod /*period*/) {}
    virtual void changePriceStyle(PriceStyle /*style*/) {}

    // Commands

    [[nodiscard]] virtual bool canEdit(EditCommand /*command*/) const { return false; }
    virtual void edit(EditCommand /*command*/) {}

    [[nodiscard]] virtual ExportForm exportForm() const { return ExportForm::None; }
    /// The window reports a failure itself.
    virtual bool exportTo(std::string_view /*path*/) { return false; }

    [[nodiscard]] virtual bool canPrint() const { return false; }
    virtual void print() {}

    /// Shows the help of the window's model; unless `inNewWindow`, in a help window that is open already.
    virtual void showModelHelp(bool /*inNewWindow*/) {}

    /// Asked before the program ends. An editor offers to save its text here; false keeps the program
    /// running.
    virtual bool mayQuit() { return true; }

protected:
    /// A window's picture is kept in memory, so a damaged file must not get any size it asks for.
    void setStoredBounds(VLocation position, VSize size);
};

}  // namespace morvalen
