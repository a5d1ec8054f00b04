// The price-data check: walks a list of objects, or all of them, loads each one's prices and finds price
// changes of at least a threshold, records whose prices contradict each other and weekdays without data.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbmanager/core/Settings.h"
#include "dbmanager/core/checks/CheckHost.h"
#include "dbmanager/core/checks/ErrList.h"
#include "tools/common/lists/ObjectList.h"
#include "tools/common/session/TRawData.h"

namespace morvalen::kasdb {

class TCheckData {
public:
    explicit TCheckData(const Settings& settings) : settings_(&settings) {}

    void SetDBObj(tools::TKessaDB* db) { db_ = db; }
    void SetObjList(tools::TObjectList* list) { list_ = list; }
    void SetRawData(tools::TRawData* rawData) { rawData_ = rawData; }
    void SetHost(CheckHost* host) { host_ = host; }
    void SetErrList(TErrList* list) { current_ = list; }
    void SetPerObject(bool perObject) { perObject_ = perObject; }
    void SetOptions(bool allObjects, bool includeOptions, bool checkRelation, bool checkVoidDays,
                    std::string_view threshold, bool checkChange);

    [[nodiscard]] std::string ThresholdText() const { return std::to_string(threshold_); }
    [[nodiscard]] bool checkRelation() const { return checkRelation_; }
    [[nodiscard]] bool checkVoidDays() const { return checkVoidDays_; }
    /// The first list registered under the name, whatever its case.
    [[nodiscard]] TErrList* FindErrList(std::string_view name) const;
    /// The list of the result line with this code; the code tells apart objects named alike.
    [[nodiscard]] TErrList* FindErrListByCode(std::string_view code) const;

    /// Checks every object and answers how many were checked.
    int Run();
    /// Checks the prices that the raw data holds.
    void CheckObject(const std::string& name, const std::string& code);
    [[nodiscard]] bool IsPriceJump(int index, int& percent) const;
    [[nodiscard]] bool IsWrongRelation(int index) const;

private:
    /// The last day that may lack data: today, or the settings' stop date when that comes first.
    [[nodiscard]] int lastDay();

    struct Entry {
        std::string code;
        std::string name;
    };
    /// The objects of a run, with their names, in the order of their list.
    std::vector<Entry> entriesToCheck();

    struct Registered {
        std::string name;
        std::string code;
        std::unique_ptr<TErrList> list;
    };

    const Settings* settings_;
    tools::TKessaDB* db_ = nullptr;
    tools::TObjectList* list_ = nullptr;
    tools::TRawData* rawData_ = nullptr;
    CheckHost* host_ = nullptr;
    std::vector<Registered> registered_;
    TErrList* current_ = nullptr;
    bool allObjects_ = false;
    bool includeOptions_ = false;
    bool checkChange_ = true;
    bool checkVoidDays_ = false;
    bool checkRelation_ = true;
    bool perObject_ = false;
    int threshold_ = 0;
    std::optional<int> endDay_;
};

/// Whether a price counts: neither the undefined value nor not a number.
[[nodiscard]] bool isDefinedPrice(float value);

}  // namespace morvalen::kasdb
