/*
 * Offers ParameterStore as plain functions on a handle. QXOptInit creates the handle, QXOptExit
 * destroys it, and the calls between go through withStore, which turns the outcome into 1 or 0.
 * Pointers to records are tested before they are followed, so a null record gives 0.
 */
#include "database/store/StoreCalls.h"

#include "database/api/CallSupport.h"
#include "database/store/ParameterStore.h"

using namespace morvalen;
using namespace morvalen::db;

// Gives the handle a type name in the global namespace, and adds nothing to the store itself.
struct QXOptStore : ParameterStore {
    using ParameterStore::ParameterStore;
};

namespace {

// A null handle gives 0 without running the body. Otherwise guarded() runs it, with false as the
// fallback.
template <class Body>
int withStore(QXOptStore* store, Body&& body) {
    return store && guarded(false, body);
}

/// A part of a name or of a parameter text would be taken for another one, so it is all or nothing.
bool copyWhole(const std::optional<std::string>& text, char* buffer, int size) {
    if (!text)
        return false;
    // The strict comparison leaves room for the closing zero: 5 characters need a size of 6. The
    // signed length makes a negative size fail as well.
    const bool fits = buffer && std::ssize(*text) < size;
    copyText(fits ? *text : "", buffer, size);
    return fits;
}

}  // namespace

QXOptStore* QXOptInit(const char* logFolder) {
    return guarded<QXOptStore*>(nullptr, [&] {
        // The unique_ptr owns the store until open() has succeeded, so a failed start frees it.
        // After release() the caller owns it and must pass it to QXOptExit.
        auto store = std::make_unique<QXOptStore>(viewOf(logFolder));
        return store->open() ? store.release() : nullptr;
    });
}

// The temporary unique_ptr deletes the store when the statement ends, so the handle must not be
// used again. Changes under a lock that is still held are rolled back with it.
int QXOptExit(QXOptStore* store) {
    return std::unique_ptr<QXOptStore>(store) != nullptr;
}

int QXOptSetModel(QXOptStore* store, const char* name, int parameterCount, int16_t* number) {
    return withStore(store, [&] {
        const std::optional<int> model = store->setModel(viewOf(name), parameterCount);
        // Without a model, the output tells the reasons apart: 0 for a negative count, -1 for a
        // full register or a failed write.
        setOutput(number, model.value_or(parameterCount < 0 ? 0 : -1));
        return model.has_value();
    });
}

// An unknown name gives 0 and leaves the number as it was.
int QXOptGetModelId(QXOptStore* store, const char* name, int16_t* number) {
    return withStore(store, [&] {
        const std::optional<int> found = store->modelNumber(viewOf(name));
        if (found)
            setOutput(number, *found);
        return found.has_value();
    });
}

int QXOptChangeModelName(QXOptStore* store, const char* oldName, const char* newName) {
    return withStore(store, [&] { return store->renameModel(viewOf(oldName), viewOf(newName)); });
}

int QXOptDelModel(QXOptStore* store, const char* name) {
    return withStore(store, [&] { return store->deleteModel(viewOf(name)); });
}

int QXOptGetModelName(QXOptStore* store, int number, char* name, int size) {
    return withStore(store, [&] { return copyWhole(store->modelName(number), name, size); });
}

int QXOptSetParam(QXOptStore* store, const QXOptParamRecord* record, const char* parameters) {
    return withStore(store, [&] { return record && store->setParameters(*record, parameters); });
}

// The record is filled before the text is copied, so its dates and flags are set even when the
// buffer is too small and the result is 0.
int QXOptGetParam(QXOptStore* store, QXOptParamRecord* record, char* parameters, int size) {
    return withStore(store,
                     [&] { return record && copyWhole(store->parameters(*record), parameters, size); });
}

int QXOptDelParamOfParamType(QXOptStore* store, const char* code, int model, int timeScale,
                             int parameterType) {
    return withStore(store,
                     [&] { return store->deleteParameters(viewOf(code), model, timeScale, parameterType); });
}

int QXOptSetStdParam(QXOptStore* store, const QXOptStdParamRecord* record, const char* parameters) {
    return withStore(store, [&] { return record && store->setStandardParameters(*record, parameters); });
}

// Only the record's ModelNumber is used; its other fields neither narrow the search nor get
// filled.
int QXOptGetStdParam(QXOptStore* store, const QXOptStdParamRecord* record, char* parameters, int size) {
    return withStore(store, [&] {
        return record && copyWhole(store->standardParameters(record->ModelNumber), parameters, size);
    });
}

int QXOptSetBestParam(QXOptStore* store, const QXOptBestParamRecord* record) {
    return withStore(store, [&] { return record && store->setBest(*record); });
}

int QXOptSetOptimalRows(QXOptStore* store, const QXOptOptimalRow* rows, int count) {
    return withStore(store, [&] {
        // The sign is tested before the cast, which would turn -1 into a huge length. A null array
        // is accepted only with a count of 0.
        return count >= 0 && (rows || count == 0) &&
               store->setOptimalRows({rows, static_cast<std::size_t>(count)});
    });
}

int QXOptGetBestParamOfParamType(QXOptStore* store, QXOptBestParamRecord* record) {
    return withStore(store, [&] { return record && store->bestOfType(*record); });
}

// Ignores the parameter type passed in and follows the user's order from the settings, whereas
// QXOptGetBestParamOfParamType looks for exactly the type in the record.
int QXOptGetBestParam(QXOptStore* store, QXOptBestParamRecord* record) {
    return withStore(store, [&] { return record && store->preferredBest(*record); });
}

int QXOptDelBestParamOfParamType(QXOptStore* store, const char* code, int timeScale, int parameterType) {
    return withStore(store, [&] { return store->deleteBest(viewOf(code), timeScale, parameterType); });
}

int QXOptDelAllBestParamsForObject(QXOptStore* store, const char* code) {
    return withStore(store, [&] { return store->deleteAllBest(viewOf(code)); });
}

int QXOptLock(QXOptStore* store) {
    return withStore(store, [&] { return store->lock(); });
}

// A 1 from an inner unlock is provisional: a later failure still takes everything back at the
// outermost one. Without a matching lock the result is 0.
int QXOptUnlock(QXOptStore* store) {
    return withStore(store, [&] { return store->unlock(); });
}
