// With a chart open, the popup and two information viewers that follow the current item add at most half to
// what changing the item costs.
#include "app/matrices/info/InfoViewer.h"
#include "app/matrices/info/ObjectInfo.h"
#include "database/session/QXDatabase.h"
#include "support/Ratio.h"
#include "support/chartwindows/ChartDesk.h"

namespace morvalen {
namespace {

constexpr VSize chartSize{1200, 700};
constexpr int days = 2000;

/// The blocks of a chart of price bars and a moving average.
std::vector<ParameterBlock> panesOf(std::string_view code) {
    const auto series = test::taggedPriceSeries(code);
    const auto average = test::lineSpec(makeInputSpec(test::spec("MAV", {series[0]}, {{"Length", 20}}), "r"));
    return {test::paneSpec({test::graphSpec("Stapel", series), average}, 300)};
}

bench::Body switchItem(bool withInformation) {
    return [=](benchmark::State& state) {
        test::ChartDesk desk;
        for (const char* code : {"ALFA", "BETA"}) {
            desk.addWave(code, days);
            for (int i = 0; i < 20; ++i)
                desk.context.database().saveInfoData(
                    {code, Time::date(2020, 1, 1).add(TimeUnit::Days, i), "Nyhet", 7, "", ""},
                    std::string_view("En nyhet om bolaget."));
        }
        desk.open(test::chartSpec("ALFA", panesOf("ALFA"))).setClientSize(chartSize.width, chartSize.height);
        std::unique_ptr<ObjectInfo> popup;
        if (withInformation) {
            popup = std::make_unique<ObjectInfo>(desk.window, "ALFA", nullptr);
            new InfoViewer(desk.window, InfoViewer::Kind::News);
            new InfoViewer(desk.window, InfoViewer::Kind::CompanyDescription);
        }
        bool second = false;
        for (auto _ : state) {
            second = !second;
            const char* code = second ? "BETA" : "ALFA";
            if (popup)
                popup->setItem(code);
            desk.select(code);
            desk.turnLoop();
        }
    };
}

const bench::Ratio ratios[] = {
    {"a change of item with a chart, the popup and two viewers, to the chart alone", 1.5, switchItem(true),
     switchItem(false)},
};

}  // namespace
}  // namespace morvalen
