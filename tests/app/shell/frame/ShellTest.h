// The fixture of the main window's tests.
#pragma once

#include <gmock/gmock.h>

#include "support/shell/RunningShell.h"

namespace morvalen {

/// A document that notes what it is asked to do.
class NotingWindow : public DocumentWindow {
public:
    // Windows opened in one test share the caller's log by reference, so their notes stand in the
    // order of the calls.
    NotingWindow(std::string_view title, bool chart, std::vector<std::string>& log)
        : chart_(chart), log_(log) {
        createIn({}, documentFrame(), Style::SystemMenu | Style::Sizable | newDocumentStyle(), title);
    }

    [[nodiscard]] bool isChart() const override { return chart_; }
    // Notes the current item before onChange is asked, for example "c: BETA", and answers false
    // when no onChange is set.
    bool change(ChangeKind, std::intptr_t) override {
        note(appContext().frame().getCurrentItem());
        // A copy is called, so that the callback may replace or clear onChange while it is
        // running.
        return onChange && std::function(onChange)();
    }
    void changePeriod(ChartPeriod period) override {
        note("period " + std::to_string(static_cast<int>(period)));
    }
    void changePriceStyle(PriceStyle style) override {
        note("style " + std::to_string(static_cast<int>(style)));
    }
    // Setting saved to false makes the window object to the program's closing.
    bool mayQuit() override { return saved; }

    std::function<bool()> onChange;
    bool saved = true;

private:
    void note(const std::string& what) { log_.push_back(getTitle() + ": " + what); }

    bool chart_;
    std::vector<std::string>& log_;
};

class ShellTest : public testing::Test, public test::Shell {
protected:
    // The settings must be written before start(), which takes the list and the item from them.
    KelmarView& startWithList() {
        ini().setString("LastStatus", "CurrentSet", "TRE.qxs");
        ini().setString("LastStatus", "CurrentItem", "ALFA");
        return start();
    }

    NotingWindow& openChart(std::string_view title) { return *new NotingWindow(title, true, log); }
    NotingWindow& openOther(std::string_view title) { return *new NotingWindow(title, false, log); }

    /// A greyed entry is in brackets, and a separator is a dash.
    std::vector<std::string> menu(std::string_view path) {
        std::vector<std::string> lines;
        // The empty label is tested first, so a separator is a plain dash even if it is disabled.
        for (const test::MenuLine& line : user.readMenu(path))
            lines.push_back(line.label.empty() ? "-" : line.enabled ? line.label : "[" + line.label + "]");
        return lines;
    }

    std::vector<std::string> log;
};

}  // namespace morvalen
