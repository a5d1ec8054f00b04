/*
 * Keeps a list box and the instruments behind it in step, so that a row number is also an index
 * into items_. Selections can thus be handed over as instruments and matched by code in another
 * list. Each change in the search field moves the selection and then tells the owner.
 */
#include "app/dialogs/documents/InstrumentList.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace morvalen {

InstrumentList::InstrumentList(ControlId id, ControlId searchId, VWindow* dialog)
    : VMultiListBox(id, dialog), search_(searchId, dialog) {
    search_.setChangeCallback([this] { search(); });
}

void InstrumentList::setInstruments(std::vector<NamedItem> items) {
    items_ = std::move(items);
    std::vector<std::string> names(items_.size());
    std::ranges::transform(items_, names.begin(), &NamedItem::name);
    setItems(names);
}

std::vector<NamedItem> InstrumentList::selectedInstruments() const {
    std::vector<NamedItem> selected;
    for (const int index : selectedIndexes())
        selected.push_back(items_[index]);
    return selected;
}

void InstrumentList::selectSameAs(const std::vector<NamedItem>& wanted) {
    // The views point into `wanted`, which outlives the set.
    std::set<std::string_view> codes;
    for (const NamedItem& item : wanted)
        codes.insert(item.code);
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(items_); ++index)
        if (codes.contains(items_[index].code))
            indexes.push_back(index);
    setSelection(indexes);
}

std::vector<int> InstrumentList::unselectedIndexes() const {
    std::vector<int> others;
    // Needs both ranges in ascending order; of five rows with 1 and 3 selected, it gives 0, 2 and
    // 4.
    std::ranges::set_difference(std::views::iota(0, count()), selectedIndexes(), std::back_inserter(others));
    return others;
}

/// Goes to the first name that begins with as much of the text as any does.
void InstrumentList::search() {
    const std::string wanted = capitalise(search_);
    int found = wanted.empty() ? 0 : -1;
    // Shortens the text from its end until a name matches: VOLX, VOL, VO, V. With no match the
    // selection stays, but the callback still runs.
    for (std::size_t length = wanted.size(); length > 0 && found < 0; --length)
        found = findPrefix(std::string_view(wanted).substr(0, length));
    if (found >= 0) {
        selectAll(false);
        selectIndex(found);
    }
    searched_.call(*this);
}

}  // namespace morvalen
