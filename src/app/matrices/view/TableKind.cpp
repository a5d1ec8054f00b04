/*
 * Keeps the table kinds in one map ordered by number and answers questions about them; a number
 * without an entry gets a shared plain kind, so callers need no null test.
 */
#include "app/matrices/view/TableKind.h"

#include <map>
#include <memory>

#include "app/matrices/MatrixTexts.h"

namespace morvalen {

namespace {

std::map<int, std::unique_ptr<TableKind>>& kinds() {
    static std::map<int, std::unique_ptr<TableKind>> registered;
    return registered;
}

}  // namespace

void registerTableKind(TableKind kind) {
    const int number = kind.number;
    // Replacing a number destroys the kind held before it, so a reference that tableKind gave out
    // earlier for that number ends here.
    kinds()[number] = std::make_unique<TableKind>(std::move(kind));
}

const TableKind& tableKind(int number) {
    if (const auto found = kinds().find(number); found != kinds().end())
        return *found->second;
    static const TableKind plain{.cornerTitle = text(Text::Object)};
    return plain;
}

bool isRegisteredTableKind(int number) {
    return kinds().contains(number);
}

std::vector<const TableKind*> registeredTableKinds() {
    std::vector<const TableKind*> list;
    for (const auto& [number, kind] : kinds())
        list.push_back(kind.get());
    return list;
}

}  // namespace morvalen
