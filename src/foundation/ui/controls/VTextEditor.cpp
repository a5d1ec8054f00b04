/*
 * Searches and replaces in the box's text from the end of the selection onward, without wrapping
 * round to the start. The dialogs' answers are kept in lastSearch_ and lastReplacement_, which are
 * handed to the next dialog, and findNext uses the former without asking.
 */
#include "foundation/ui/controls/VTextEditor.h"

#include "foundation/ui/dialog/VInput.h"

namespace morvalen {
namespace {

constexpr std::size_t longestSearch = 79;

}  // namespace

int VTextEditor::findText(std::string_view text) {
    const std::size_t found = text.empty() ? std::string::npos : getText().find(text, selection().end);
    if (found == std::string::npos)
        return -1;
    setSelection(static_cast<int>(found), static_cast<int>(found + text.size()));
    return static_cast<int>(found);
}

int VTextEditor::replaceText(std::string_view text, std::string_view replacement) {
    if (text.empty() || isReadOnly())
        return 0;
    // All in one change, so that one undo takes it back.
    const std::string all = getText();
    const auto start = static_cast<std::size_t>(selection().end);
    std::string replaced;
    std::size_t end = start;
    int count = 0;
    for (std::size_t found = 0; (found = all.find(text, end)) != std::string::npos; ++count) {
        // The scan runs over the unchanged copy, so a replacement that contains the search text is
        // not matched again. In "a-a" from 0, "a" to "bb" builds "bb", then "-bb", and ends with
        // "bb-bb" and end at 3.
        replaced.append(all, end, found - end).append(replacement);
        end = found + text.size();
    }
    if (count > 0) {
        setSelection(static_cast<int>(start), static_cast<int>(end));
        replaceSelection(replaced);
    }
    return count;
}

void VTextEditor::find() {
    if (const auto answer = VInput::ask(lastSearch_, " Search For:", this)) {
        lastSearch_ = *answer;
        findNext();
    }
}

void VTextEditor::findNext() {
    findText(lastSearch_.substr(0, longestSearch));
}

void VTextEditor::replaceAll() {
    const auto search = VInput::ask(lastSearch_, "Search For", this);
    if (!search || search->empty())
        return;
    const auto replacement = VInput::ask(lastReplacement_, " Replace With:", this);
    if (!replacement)
        return;
    // Stored only once both dialogs are answered, so cancelling the second keeps both old texts.
    lastSearch_ = *search;
    lastReplacement_ = *replacement;
    replaceText(search->substr(0, longestSearch), replacement->substr(0, longestSearch));
}

}  // namespace morvalen
