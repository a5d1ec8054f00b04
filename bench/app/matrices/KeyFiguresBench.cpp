// A key-figure table over an object list must fill in a time that grows with the list.
#include "app/matrices/keyfigures/ObjectKeyTable.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/core/Undefined.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"

namespace morvalen {
namespace {

constexpr int firstYear = 2001;
constexpr int lastYear = 2005;

/// Every instrument has the same annual reports of five years, so that what is measured is the table.
class SameReports : public FundReportSource {
public:
    bool load(std::string_view, std::int32_t& sector, std::int16_t& accountType) override {
        sector = 1;
        accountType = 22;
        return true;
    }
    std::optional<Found> find(int periodCode, int year) override {
        if (periodCode != -1 || year < firstYear || year > lastYear)
            return std::nullopt;
        selected_ = year - firstYear + 1;
        return Found{selected_, 1};
    }
    float select(int index) override {
        selected_ = index;
        return 1;
    }
    int reportCount() override { return lastYear - firstYear + 1; }
    float value(int column) override {
        switch (column) {
        case 11: return 50.0F + static_cast<float>(selected_);
        case 16: return 300;
        case 31: return 9000;
        case 39: return 1e6F;
        case 41: return 1200;
        default: return undefinedFloat;
        }
    }

private:
    int selected_ = 0;
};

/// The table shows two years before the chosen one.
bench::Body fill(int instruments) {
    return [=](benchmark::State& state) {
        ParameterBlock lists;
        createDefaultKeyLists(lists);
        lists.setInt("YEAR", lastYear);
        lists.setInt("SHOWYEARS", 2);
        std::vector<std::string> codes;
        for (int number = 0; number < instruments; ++number)
            codes.push_back(formatText("C%05d", number));
        Portfolio objects;
        objects.setItems(codes);
        for (auto _ : state) {
            FKeyListMTM table(nullptr, 0, std::make_unique<SameReports>(), 22, nullptr, 2026);
            table.build(lists, 4, &objects, nullptr);
            benchmark::DoNotOptimize(table.matrix());
        }
    };
}

const bench::Ratio ratio{"key-figure table of 20,000 instruments filled, against 2,000", 12.0, fill(20'000),
                         fill(2'000)};

}  // namespace
}  // namespace morvalen
