/*
 * Opens real chart windows on top of the application that Indicators sets up. A specification is
 * built here from BareChart's blocks or taken from a stored presentation, then turned into a
 * window by createChart or open. The constructor logs in to the model language before it shows the
 * main window, and windows can be opened from then on. turnLoop() and select() bring waiting
 * events and a change of item to the charts.
 */
#include "support/chartwindows/ChartDesk.h"

#include <cmath>
#include <stdexcept>

#include "app/charts/window/ChartSpec.h"
#include "app/models/data/DataProvider.h"
#include "app/models/library/XPresentationFile.h"
#include "foundation/ui/window/VNotifier.h"
#include "modellang/api/Formix.h"
#include "platform/Numbers.h"

namespace morvalen::test {

// Writes the item code and the date type again, this time with tags, so that code which looks
// parameters up by tag can change them in an open chart.
std::vector<ParameterBlock> taggedPriceSeries(std::string_view code) {
    std::vector<ParameterBlock> series = priceSeries(code);
    for (ParameterBlock& input : series) {
        ParameterBlock& parameters = *input.block("OprSpec")->block("OprPB");
        parameters.setText("ItemCode", code, specTag::itemCode);
        parameters.setText("DateType", "Day", specTag::dateType);
    }
    return series;
}

ParameterBlock chartSpec(std::string_view code, const std::vector<ParameterBlock>& panes) {
    ParameterBlock spec =
        makeBlock({{"title", "Kurs"}, {"itemConnected", 1}, {"mainItem", std::string(code)}});
    ParameterBlock& chart = spec.addBlock("multiChartSpec").addBlock("multiChartPB");
    chart.setBlock("xScalePB", timeAxisSpec(taggedPriceSeries(code).front()));
    // Replaces the default bar width of 10 from timeAxisSpec and gives it a tag.
    chart.block("xScalePB")->setInt("deltaX", 5, specTag::deltaX);
    chart.setInt("numCharts", static_cast<int>(panes.size()));
    for (int number = 0; const ParameterBlock& pane : panes)
        chart.setBlock(formatText("chartPB #%i", ++number), pane);
    return spec;
}

ParameterBlock priceChartSpec(std::string_view code) {
    const auto series = taggedPriceSeries(code);
    // The second pane works on the close series of the first. Heights of 300 and 100 give them
    // three quarters and one quarter of the space above or below the time axis.
    const ParameterBlock average = makeInputSpec(spec("MAV", {series.front()}, {{"Length", 3}}), "r");
    return chartSpec(code,
                     {paneSpec({graphSpec("Stapel", series)}, 300), paneSpec({lineSpec(average)}, 100)});
}

ChartDesk::ChartDesk(const AppSetup& setup) : Indicators(setup) {
    FXLogin("tester", directoryPath(DirectoryKind::NewModel).c_str(), "", FX_LANGUAGE_SWEDISH,
            modelDataCallback, nullptr);
    window.show();
}

ChartDesk::~ChartDesk() {
    // The windows go first, as their charts may still use the presentations and the model session
    // that end after them.
    window.client().destroyChildren();
    XPresentationFile::destroyInstance();
    FXLogout();
}

void ChartDesk::addWave(std::string_view code, int days, float level) {
    std::vector<float> closes;
    // Counts up to -1, so the wave ends at the same point whatever its length: at level 100 the
    // last close is about 96.8. addCloses dates it today, or the Friday before a weekend.
    for (int day = -days; day < 0; ++day)
        closes.push_back(level + static_cast<float>(20 * std::sin(day / 30.0) + 3 * std::sin(day)));
    addCloses(code, closes);
}

MultiChartGeneral* ChartDesk::createChart(ParameterBlock spec, const ChartOptions& options) {
    return makeChartWindow(*this, std::move(spec), options).window;
}

MultiChart& ChartDesk::open(ParameterBlock spec, const ChartOptions& options) {
    // A null window means failure, and the context then holds the reason. Otherwise the returned
    // chart belongs to the window's client, not to the caller.
    if (!createChart(std::move(spec), options))
        throw std::runtime_error("no chart: " + context.chartErrorText);
    return newest();
}

ParameterBlock ChartDesk::presentationSpec(std::string_view name, std::string_view code) {
    const auto presentation = XPresentationFile::instance().loadPresentation("", name);
    if (!presentation)
        throw std::runtime_error("no such presentation");
    ParameterBlock spec = presentation->createModelSpec();
    spec.setInt("itemConnected", 1);
    setChartItem(spec, code);
    return spec;
}

MultiChart& ChartDesk::newest() {
    const std::vector<VMdiView*> views = window.client().views();
    // Takes the last view as the newest. Without views the index wraps round and at() throws; a
    // last view of another type makes the cast throw.
    return dynamic_cast<MultiChart&>(*views.at(views.size() - 1));
}

void ChartDesk::turnLoop() {
    VNotifier& notifier = VNotifier::instance();
    // The quit is queued behind what is already waiting, so run() deals with that and returns
    // instead of waiting for more. cancelQuit() then clears the request, so that a later run does
    // not end at once.
    VNotifier::post([&] { notifier.quit(); });
    notifier.run();
    notifier.cancelQuit();
}

void ChartDesk::select(std::string_view code) {
    // The frame must hold the new item before the documents are told, since they may ask it for
    // the current one.
    frame.setCurrentItem(code);
    window.tellDocuments(ChangeKind::CurrentItem);
}

}  // namespace morvalen::test
