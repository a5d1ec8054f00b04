/*
 * Loads a set file once into memory, looking up the name and attributes of each code through the
 * session, and from then on moves by changing a row number. The list of passing rows holds
 * positions in the items, so it is rebuilt whenever the criteria or the order change.
 */
#include "database/filters/SetFilter.h"

#include "database/files/JTextFile.h"
#include "database/session/QXDatabase.h"

#include <algorithm>

namespace morvalen {
namespace {

constexpr std::size_t maxItems = 4095;

bool passes(const ItemAttributes& item, const ItemAttributes& criteria) {
    const auto fits = [](int value, int wanted) { return wanted == 0 || value == wanted; };
    return fits(item.type, criteria.type) && fits(item.sector, criteria.sector) &&
           fits(item.country, criteria.country) && fits(item.market, criteria.market);
}

}  // namespace

SetFilter::SetFilter(QXDatabase& session, const std::string& path) : QXFilter(session) {
    JTextFile file;
    if (!file.open(path, JTextFile::Mode::Read))
        return;
    for (std::string line; items_.size() < maxItems && file.readLine(line, 1 + maxCodeLength);) {
        // The first character is a mark and not part of the code: "+ABC" gives "ABC". The read
        // limit has room for it.
        const std::string code = line.erase(0, 1);
        if (auto name = session.getItemName(code))
            items_.push_back({code, std::move(*name), session.getItemAttr(code).value_or(ItemAttributes())});
    }
    findPassingRows();
}

void SetFilter::setCriteria(ItemAttributes criteria) {
    QXFilter::setCriteria(criteria);
    findPassingRows();
}

bool SetFilter::sort() {
    // row_ keeps its number, so the cursor may stand on another item after the sort.
    std::ranges::stable_sort(items_, {}, session().inCodeMode() ? &Item::code : &Item::name);
    findPassingRows();
    return true;
}

bool SetFilter::moveTo(int row) {
    if (row < 1 || row > size())
        return false;
    row_ = row;
    return true;
}

void SetFilter::findPassingRows() {
    passingRows_.clear();
    int row = 0;
    for (const Item& item : items_) {
        ++row;
        if (passes(item.attributes, criteria()))
            passingRows_.push_back(row);
    }
}

}  // namespace morvalen
