/*
 * Lists errors one to a line and leads from a chosen line to its place in an editor. A line's
 * index is also the index into `errors_`, so a change of the errors is followed by `fillList` and
 * `setTitleFor`. Choices and clicks meet in `gotoError`, which works on a copy of the error and
 * watches whether the window still exists, as the editors it calls can act back on it.
 */
#include "app/workspace/modellang/XCompileErrorDialog.h"

#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/workspace/modellang/DialogLists.h"
#include "app/workspace/modellang/ModelLanguageTexts.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/draw/VFont.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

constexpr VSize firstSize{520, 100};
constexpr int helpContextId = contextNumber(HelpContext::CompileErrors);
VFont listFont() {
    return {"Courier New", 8};
}

}  // namespace

std::string compileErrorLine(const FXError& error) {
    return formatText("%2d,%2d: %s", error._iStartLine, error._iStartColumn, error._szText);
}

XCompileErrorDialog::XCompileErrorDialog(VWindow& parent, std::vector<FXError> errors, bool restoring)
    : VDialog(VRectangle(firstSize), &parent, Style::Sizable), errors_(std::move(errors)) {
    setHelpId(helpContextId);
    list_.create(VFrame::whole(), this, Style::VScroll | Style::HScroll);
    list_.setFont(listFont());
    for (const Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right})
        attach(list_, edge, AttachTo::Parent);
    layoutChildren();
    fillList();
    setTitleFor(0);
    // The first callback passes its line on; the second passes -1, which lets `gotoError` open an
    // editor. Both are set after `fillList`, so its selecting of the first line cannot lead to an
    // editor during construction.
    list_.setCallbacks([this](int index) { gotoError(index); }, [this](int) { gotoError(-1); });
    if (!restoring)
        show();
}

bool XCompileErrorDialog::resized(int width, int height) {
    layoutChildren(width, height);
    return true;
}

void XCompileErrorDialog::fillList() {
    std::vector<std::string> lines;
    lines.reserve(errors_.size());
    const VFont font = listFont();
    int widest = 0;
    for (const FXError& error : errors_) {
        lines.push_back(compileErrorLine(error));
        widest = std::max(widest, font.textExtent(lines.back()).width);
    }
    // Long lines scroll sideways rather than lose their ends. New errors are read from their start.
    list_.setHorizontalScroll(0);
    // The widths are measured in the font that the list uses, or the extent would not fit the
    // lines; one "x" more leaves a gap after the longest.
    list_.setHorizontalExtent(widest + font.textExtent("x").width);
    list_.setItems(lines);
    if (!lines.empty())
        list_.selectIndex(0);
}

void XCompileErrorDialog::setTitleFor(int index) {
    std::string title = text(runTime_ ? Text::RunErrorsTitle : Text::CompileErrorsTitle);
    if (!errors_.empty()) {
        // Clamped, so index 9 among 3 errors names the last one. The test for an empty list must
        // come first, as `size() - 1` would wrap around at 0.
        const FXError& error = errors_.at(std::clamp<std::size_t>(index, 0, errors_.size() - 1));
        title.append(error._szFunctionName).append(" - ").append(error._szLibraryName);
    }
    setTitle(title);
}

void XCompileErrorDialog::fillCompileErrors(std::span<const FXError> errors, bool append) {
    runTime_ = false;
    // `errors` must not point into `errors_`, which is cleared here before the copying;
    // `showCompileErrors` passes a vector of its own when it merges.
    if (!append)
        errors_.clear();
    errors_.insert(errors_.end(), errors.begin(), errors.end());
    fillList();
    setTitleFor(0);
    show();
    // Open already, it may lie behind the window that compiled; the errors must not go unseen.
    bringToTop();
}

// Changes the contents and the mode only; a window in view stays there, empty.
void XCompileErrorDialog::clearCompileErrors(bool runTime) {
    runTime_ = runTime;
    errors_.clear();
    fillList();
    setTitleFor(0);
}

void XCompileErrorDialog::gotoError(int index) {
    const int line = index == -1 ? list_.selectedIndex() : index;
    // Also ends the call when the list has no current line.
    if (line < 0 || line >= static_cast<int>(errors_.size()))
        return;
    // A copy: showing the error can refill the list.
    const FXError error = errors_[line];
    // Tested after the editors have run; no member is touched once it is null.
    const WindowPointer alive(this);
    const std::vector<XModLangEditor*> editors =
        XModLangEditor::editorsOf(error._szFunctionName, error._szLibraryName);
    for (XModLangEditor* editor : editors)
        editor->showError(error);
    if (!alive)
        return;
    // A given line puts the focus back on the list, so that the user can go on through the errors.
    // Only -1 opens an editor, and only if the function has none.
    if (index != -1) {
        list_.takeFocus();
    } else if (editors.empty()) {
        auto* editor = new XModLangEditor(error._szFunctionName, error._szLibraryName, nullptr,
                                          getZoomedActiveView() != nullptr);
        if (editor->hasSource())
            editor->showError(error);
        else
            VView::closeView(editor);
    }
    if (alive)
        setTitleFor(line);
}

bool XCompileErrorDialog::ErrorList::leftButtonUp(int x, int y) {
    // The base class goes first, so that the selection is up to date when read. Its callbacks may
    // already have ended the window, and this list with it.
    const WindowPointer alive(this);
    const bool handled = VListBox::leftButtonUp(x, y);
    if (alive && selectedIndex() >= 0)
        window_.gotoError(selectedIndex());
    return handled;
}

void XCompileErrorDialog::saveState(ParameterBlock& block) const {
    storePlace(*this, block);
}

void XCompileErrorDialog::restoreState(const ParameterBlock& block) {
    applyPlace(*this, block, {1, 1});
    // The errors are not part of the stored state, so a restored window starts empty.
    errors_.clear();
    fillList();
    setTitleFor(0);
}

void XCompileErrorDialog::restorePlace(const ParameterBlock& block) {
    // A copy, so that the workspace's own block keeps its "z"; set to 1 here, it keeps the window
    // in view wherever the place is applied.
    ParameterBlock shown = block;
    shown.setInt("z", 1);
    applyPlace(*this, shown, {1, 1});
}

}  // namespace morvalen
