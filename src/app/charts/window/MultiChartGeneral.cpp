// A chart window's construction, title and saved state.
#include "app/charts/window/MultiChartGeneral.h"

#include <algorithm>

#include "app/charts/axes/XScale.h"
#include "app/charts/window/ChartPictures.h"
#include "app/charts/window/ChartSpec.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/matrices/info/InfoBrowser.h"
#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

// Used when the specification has no "mainItem", so that mainItem_ is still given a code.
constexpr std::string_view itemOfLastResort = "$INDU";

const VIcon& chartIcon() {
    using namespace art;
    static const VIcon icon{16,
                            {box(1.5, 1.5, 13, 13, 1).fill(Paper).stroke(Outline),
                             art::path("M4 11 L7 7 L9 9 L12 4").stroke(Accent, 1.5)}};
    return icon;
}

// Identity 42 gives "P42.TMP". The specification and profitReportPath both take the name from
// here, so they mean the same file.
std::string profitReportName(int identity) {
    return formatText("P%d.TMP", identity);
}

}  // namespace

// The order is fixed: the window must exist before its handle can serve as identity, and the item
// must be chosen before the model is bound and the title composed. The window stays hidden until
// finishConstruction. The parameter spec has been moved from, so only spec_ may be used in the
// body.
MultiChartGeneral::MultiChartGeneral(ChartHost& host, ParameterBlock spec, const ChartOptions& options,
                                     StyleWord style)
    : host_(host), spec_(std::move(spec)), bestModel_(options.bestModel) {
    createIn(VRectangle(), documentFrame(), style | Style::HScroll | Style::Hidden, "Chart Window");
    setIcon(chartIcon());
    setHelpId(chartHelpContext(spec_));
    identity_ = static_cast<int>(handle());
    spec_.setTextByTag(specTag::profitReport, profitReportName(identity_));
    // Window numbers start again with every run, so a report under this one is left from a run that did not
    // end normally and belongs to another chart.
    files::remove(profitReportPath());

    // A reopened chart gets its title parts later, in load. A new one takes them from the
    // defaults, where a missing entry means that the part is shown.
    if (options.user)
        bestModel_ = options.user->intOr("BestModel", bestModel_) != 0;
    else if (const ParameterBlock* defaults = appContext().defaultsBlock().block("Diagram"))
        titleParts_ = {defaults->intOr("TitleObject", 1) != 0, defaults->intOr("TitleModel", 1) != 0};
    chooseMainItem(options);
    bindModel();
    updateTitle();
}

MultiChartGeneral::~MultiChartGeneral() {
    // A derived class with parts that the window uses has to call this in its own destructor too,
    // as MultiChart does, because those parts are gone by now.
    teardown();
    host_.windowClosed();
}

void MultiChartGeneral::chooseMainItem(const ChartOptions& options) {
    itemConnected_ = spec_.intOr("itemConnected") != 0;
    mainItem_ = spec_.textOr("mainItem", itemOfLastResort);
    const std::string current = appContext().frame().getCurrentItem();
    // A locked chart opens on the frame's current item instead of its stored one. If the frame has
    // none, the stored item stays. The specification is changed along with mainItem_, since the
    // model and the panes are built from it.
    if (options.user && options.user->intOr("LOCK") != 0 && !current.empty()) {
        mainItem_ = current;
        setChartItem(spec_, current);
    }
}

void MultiChartGeneral::bindModel() {
    int function = 0;
    const FunctionBinding result = bindModelFunction(spec_, function);
    if (result == FunctionBinding::Bound)
        modelFunction_.emplace(function);
    // A function outside the model language also counts as bound, but leaves modelFunction_ empty.
    // With any other result MultiChart's constructor builds nothing.
    modelBound_ = result == FunctionBinding::Bound || result == FunctionBinding::NotModelLanguage;
}

// A request to maximize wins over the saved state, so a chart saved as minimized still opens
// maximized when the options say so. Without a saved state the window is simply shown.
void MultiChartGeneral::finishConstruction(const ChartOptions& options) {
    constructionCode_ = 0;
    const int state = options.user ? options.user->intOr("CS") : 0;
    if (options.maximized || state == static_cast<int>(WindowState::Maximized))
        maximize();
    else if (state == static_cast<int>(WindowState::Minimized))
        minimize();
    else
        show();
    toolModeChanged();
    repaintAll();
}

ParameterBlock MultiChartGeneral::getSpec() const {
    // The move empties the temporary clone, not spec_, so the caller gets a block of its own to
    // change.
    return std::move(*spec_.clone());
}

std::string MultiChartGeneral::profitReportPath() const {
    return path::join(appContext().folders().temporary, profitReportName(identity_));
}

void MultiChartGeneral::showProfitReport() {
    const BusyScope busy;
    const XScale* axis = getXScale();
    // The span only views the dates of the axis, and it is empty when there is no axis.
    const std::span<const Time> times = axis ? std::span<const Time>(axis->dates()) : std::span<const Time>();
    new InfoBrowser(documentFrame(), profitReportPath(), text(Text::ChartProfitReport) + " - " + getTitle(),
                    times);
}

void MultiChartGeneral::storeParameter(int tag, std::string_view value) {
    storeModelParameter(spec_, tag, value);
}

int MultiChartGeneral::drawnBarWidth() const {
    return getXScale() ? getXScale()->barWidth() : 0;
}

void MultiChartGeneral::setDrawnBarWidth(int pixels) {
    if (XScale* scale = getXScale())
        scale->setDrawnBarWidth(pixels);
}

// Changes the specification alone, as text and as number, so that both readings agree: 8 is stored
// as "8" and 8. The axis on the screen is changed by setDrawnBarWidth.
void MultiChartGeneral::storeBarWidth(int pixels) {
    spec_.setTextByTag(specTag::deltaX, std::to_string(pixels));
    spec_.setIntByTag(specTag::deltaX, pixels);
}

void MultiChartGeneral::updateTitle() {
    std::string title = bestModel_ ? text(Text::BestModelTitle) : "";
    // The separator is added only when both parts are shown, so an item named A with the title B
    // gives "A : B", and either part alone stands without a colon.
    if (titleParts_.object)
        title += getObjectNameOrCode(mainItem_) + (titleParts_.model ? " : " : "");
    if (titleParts_.model)
        title += spec_.textOr("title");
    setTitle(title);
}

void MultiChartGeneral::bestModelOff() {
    bestModel_ = false;
    updateTitle();
}

VSize MultiChartGeneral::minimumSize() const {
    constexpr int leastPicture = 50;
    // With scroll bars 17 wide and a frame of 4, this is 3 * 17 + 4 + 50 = 105 pixels on top of
    // what any document window needs.
    const int around =
        3 * systemMetric(Metric::ScrollBarWidth) + systemMetric(Metric::SizingFrame) + leastPicture;
    const VSize anyWindow = DocumentWindow::minimumSize();
    return {anyWindow.width + around, anyWindow.height + systemMetric(Metric::CaptionHeight) + around};
}

void MultiChartGeneral::save(ParameterBlock& block, bool forBestModel) {
    if (!spec_.name().empty())
        block.setText("DBName", spec_.name());
    const auto [bounds, state] = placement();
    block.setInt("CX", bounds.left);
    block.setInt("CY", bounds.top);
    block.setInt("CW", bounds.width());
    block.setInt("CH", bounds.height());
    block.setInt("CS", static_cast<int>(state));
    block.setInt("Decorations", hasCaption());
    block.setInt("TitleModel", titleParts_.model);
    block.setInt("TitleObject", titleParts_.object);
    // Stored as the distance from the newest bar, so the view keeps its place when bars are added.
    // Position 230 of 250 is saved as 20, and with a maximum of 260 it is restored to 240.
    if (const VScrollBar& bar = *hScrollBar(); !bar.isHidden())
        block.setInt("SX", bar.maximum() - bar.getPosition());
    block.setInt("LOCK", itemConnected_);
    if (!fileName_.empty())
        block.setText("Name", fileName_);
    if (!linkFile_.empty())
        block.setText("Link", linkFile_);
    block.setInt("BestModel", bestModel_ || forBestModel);
}

void MultiChartGeneral::load(const ParameterBlock& block) {
    spec_.setName(block.textOr("DBName", spec_.name()));
    titleParts_ = {block.intOr("TitleObject", titleParts_.object) != 0,
                   block.intOr("TitleModel", titleParts_.model) != 0};
    updateTitle();
    loadPlacement(block);
    // Setting the position this way runs the scroll bar's callback, which moves the chart. A
    // negative distance counts as 0, the newest bar.
    if (VScrollBar& bar = *hScrollBar(); !bar.isHidden() && block.contains("SX"))
        bar.setPositionNotify(bar.maximum() - std::max(block.intOr("SX"), 0));

    itemConnected_ = block.intOr("LOCK", itemConnected_) != 0;
    fileName_ = block.textOr("Name");
    const std::string link = block.textOr("Link");
    // A link that is refused is dropped and reported, so the next save writes no "Link" for it. An
    // absent link gives no message.
    linkFile_ = isSafePictureLink(link) ? link : "";
    if (!link.empty() && linkFile_.empty())
        showErrorText(formatText(text(Text::LinkOutsideFolders), link));
}

void MultiChartGeneral::loadPlacement(const ParameterBlock& block) {
    const VRectangle now = placement().normal;
    setStoredBounds({block.intOr("CX", now.left), block.intOr("CY", now.top)},
                    {block.intOr("CW", now.width()), block.intOr("CH", now.height())});
    showCaption(block.intOr("Decorations", 1) == 1);
    // Only the maximized state is passed on here, through the frame. finishConstruction reads "CS"
    // again and handles the minimized state.
    if (block.intOr("CS") == static_cast<int>(WindowState::Maximized))
        documentFrame().setWindowToMaximize(this);
}

bool MultiChartGeneral::saveAs(std::string_view path) {
    // The new name has to be in place before writing, because the file is written to fileName_ and
    // save stores it as "Name". If writing fails, the previous name is put back.
    std::string previous = std::exchange(fileName_, std::string(path));
    const bool written = writePresentationFile();
    if (!written)
        fileName_ = std::move(previous);
    return written;
}

ParameterBlock MultiChartGeneral::storedForm() {
    ParameterBlock file;
    file.setBlock("Main", getSpec());
    ParameterBlock& user = file.addBlock("User");
    // The call is virtual, so a MultiChart adds its panes and switches as well. "LOCK" is
    // overwritten only afterwards, since save would otherwise put the chart's own value back.
    save(user);
    // Drawings belong to their item, so the file must not open on another.
    if (hasDrawingObjects())
        user.setInt("LOCK", 0);
    user.setInt("UpdOpt", 1);
    return file;
}

bool MultiChartGeneral::writePresentationFile() {
    const BusyScope busy;
    return storedForm().writeFile(fileName_);
}

}  // namespace morvalen
