// Any bytes, read as a parameter block in binary or text form, restore a table window. The window is
// painted, written into a block and restored from that again.
#include <cstdlib>
#include <string>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/ui/window/VNotifier.h"
#include "support/app/TestApp.h"

using namespace morvalen;

namespace {

/// Three quotes in five columns of different kinds.
class FuzzTable : public MatrixTableModel {
public:
    // Three rows and five columns, the counts that fill() and setupColumns() loop over.
    FuzzTable() { createMatrix(3, 5); }

    void setupColumns() override {
        const std::uint32_t kinds[] = {NumberColumn, TextColumn, IntegerColumn, DateColumn,
                                       FixedNumberColumn | boldColumnFlag};
        for (int position = 0; position < 5; ++position)
            matrix()->setColumnTitle(position, "Kolumn\\n" + std::to_string(position), kinds[position]);
    }

    void fill() override {
        for (int row = 0; row < 3; ++row) {
            // Cells are set in the row that appendRow returns. The fifth column gets no cell, so
            // the window also meets an unset one.
            const int added = matrix()->appendRow("Rad " + std::to_string(row), "K" + std::to_string(row));
            matrix()->setCell(added, 0, floatCell(static_cast<float>(row) * 1.5f));
            matrix()->setCell(added, 1, addText("text " + std::to_string(row)));
            matrix()->setCell(added, 2, intCell(row));
            matrix()->setCell(added, 3, timeCell(Time::date(2024, 1, 1 + row)));
        }
    }
};

// The caller must pass the returned window to VView::closeView when done with it.
MatrixMdiView* restore(DocumentFrame& frame, const ParameterBlock& block) {
    auto* window = new MatrixMdiView(frame, 2, std::make_shared<FuzzTable>(), "Tabell");
    window->load(block);
    // Notifications that loading has queued are handled before the caller looks at the window.
    VNotifier::instance().processPending();
    return window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::App app;
    static DocumentFrame frame;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParameterBlock block;
    // Text is the fallback, tried only for bytes that are no binary block.
    if (!block.readBinary(bytes))
        block = ParameterBlock::fromText(bytes);

    MatrixMdiView* window = restore(frame, block);
    ParameterBlock saved;
    window->save(saved);
    // With all rows marked, the table text below has something to hold, so an empty one is an
    // error.
    window->view()->markAllRows();
    if (window->model()->buildTableText("Objekt", {&window->view()->markedRows()}).empty())
        std::abort();
    VView::closeView(window);

    // What a window wrote of itself comes back the same.
    MatrixMdiView* again = restore(frame, saved);
    ParameterBlock resaved;
    again->save(resaved);
    VView::closeView(again);
    // Only integer nodes are compared. The fallback makes a name missing from the second save
    // differ from any saved value but -12345 itself.
    for (const ParameterBlock::Node& node : saved)
        if (node.asInt() && resaved.intOr(node.name, -12345) != *node.asInt())
            std::abort();
    app.world.takeMessages();
    // Whatever closing the windows has queued is handled now, not during the next input, which
    // shares the static app and frame.
    VNotifier::instance().processPending();
    return 0;
}
