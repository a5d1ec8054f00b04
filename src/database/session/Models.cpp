// A session's operations on stored models.
#include "database/session/QXDatabase.h"

#include <utility>

namespace morvalen {
namespace {

using namespace db::bindata;

RecTable::Fields modelKey(int kind, std::string_view name) {
    return {{Tag1, static_cast<std::int16_t>(kind)}, {Tag2, 0}, {Tag3, 0}, {Name, name}};
}

}  // namespace

bool QXDatabase::putModel(int kind, std::string_view name, std::string_view data) {
    const RecTable::Fields contents{{Hidden, 0}, {Data, db::Bytes(data.begin(), data.end())}};
    return report(models_.store(modelKey(kind, name), contents), ModelFailure);
}

bool QXDatabase::searchModel(int kind, std::string_view name) {
    return report(models_.find(modelKey(kind, name)), ModelFailure);
}

std::optional<std::size_t> QXDatabase::openModel(int kind, std::string_view name) {
    closeModel();
    if (!searchModel(kind, name))
        return std::nullopt;
    const db::Bytes data = models_.get(Data).bytes();
    return openModel_.emplace(data.begin(), data.end()).size();
}

std::optional<std::string> QXDatabase::getModel() {
    report(openModel_.has_value(), ModelFailure);
    return std::exchange(openModel_, std::nullopt);
}

void QXDatabase::fixBinData() {
    if (models_.firstRecord() && models_.getText(Name) == "")
        models_.deleteRecord();
}

}  // namespace morvalen
