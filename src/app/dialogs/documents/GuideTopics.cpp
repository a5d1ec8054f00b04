/*
 * Maps a help context's number to the opening words of a paragraph in the user guide, and opens
 * the guide as a whole or at that paragraph. The words are the search key that openGuideAt passes
 * to the viewer, so they must match the guide as it is displayed. Each function that needs the
 * guide looks its file up again, and an empty path means that none was found. openGuideAt reports
 * failure by its result, while openUserGuide has a message for it.
 */
#include "app/dialogs/documents/GuideTopics.h"

#include <string>

#include "app/dialogs/documents/HelpContexts.h"
#include "app/host/Messages.h"
#include "base/DirectoryPath.h"
#include "foundation/ui/desktop/FormattedText.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

// Also the name shown in the error message when the lookup gives no path.
constexpr std::string_view guideFile = "docs/user-guide.md";

}  // namespace

// The paragraph of the guide as it begins on the page, or the words in it that name the window, without the
// markup of their source. Every context has one: the build stops at a context that is left out here.
std::optional<std::string_view> guideTopic(int context) {
    using enum HelpContext;
    // Any int may be cast here, because the enum has a fixed underlying type; a number without a
    // case leaves the switch. There is no default, so that the compiler can point out an
    // enumerator that is missing. Contexts told in one paragraph share a return: 300, 311 and 1301
    // all give the model sheets. Only a view is returned, so a topic's text must outlive the call,
    // as a literal does.
    switch (static_cast<HelpContext>(context)) {
    case Indicators:
    case IndicatorOfItsOwn:
    case ModelDocument: return "Model sheets combine the indicators";
    case ChartSettings: return "Diagraminställningar... chooses"_1252;
    case TimeAxis: return "X-axel... in the chart's menu sets";
    case ValueAxis: return "Y-axel vänster... and Y-axel höger... set"_1252;
    case ObjectListEditor: return "An object list is a set of instruments";
    case ModelForm: return "Modellinställningar changes"_1252;
    case OpenModel:
    case PanelSettings:
        return "The analyst panel (Raderavevad, Ctrl+A) lists";  // its settings are told there
    case ChartTools: return "The palette (Diagramverktyg, Ctrl+T) holds";
    case Print: return "Arkiv > Skriv ut prints";
    case CurrentKeyFigures: return "Visa > Nyckeltal shows";
    case TableColumns: return "The right mouse button has the decimals";
    case ChooseObject: return "searches the database";
    case InformationList: return "Visa > Informationsläsare lists"_1252;
    case AlarmTable: return "Visa > Bevakningslinjer lists all levels";
    case QuoteTable: return "Tabell > Intradaytabell shows";
    case PriceList: return "Tabell > Börslista shows"_1252;
    case ModelSheet: return "A model can also be shown as a table.";
    case OptimisationResults: return "With Tabell the results open in a table";
    case StoredParameters: return "Moduler > Optimala parametrar lists";
    case SignalResults: return "or with Tabell open in a table";
    case Report: return "Vinstrapport\" in a chart's menu";
    case KeyFigures: return "Tabell > Nyckeltalstabell computes";
    case AutoPilot: return "Scripts open charts";
    case PresentationCall: return "Anrop: each parameter";
    case PresentationChart:
    case LegendLine: return "Diagram: the panes";  // the legend-line dialog, which that paragraph describes
    case PresentationTable: return "Tabell: the columns";
    case PresentationSettings: return "Inställningar: the lines of the form"_1252;
    case ConnectLines: return "Koppla... chooses";
    case LevelLines: return "behind the buttons beside Y 1: and Y 2:";
    case FunctionLibrary: return "Moduler > Funktionskontroll lists";
    case PresentationLibrary: return "Moduler > Presentationskontroll keeps";
    case CompileErrors: return "In the editor F9 compiles";
    case Optimisation:
    case OptimisationParameters:
    case ProfitTestLimits: return "Moduler > Parameteroptimering tries";
    case ParameterUsage:
    case BestParameters:
    case BestModels: return "Moduler > Bästa modell > Tabell"_1252;
    case BestModelSheet: return "Samlingstabell runs each instrument's best model";
    case Signals: return "Moduler > Morgondagens signaler finds";
    case OptionTable: return "Tabell > Optionstabell opens";
    }
    // Reached by a number that is no enumerator, such as 5; openGuideAt then returns false.
    return std::nullopt;
}

bool hasUserGuide() {
    return !findProgramFile(guideFile).empty();
}

void openUserGuide() {
    const std::string file = findProgramFile(guideFile);
    // The callback holds its own copy of the path, so it doesn't depend on this function still
    // running.
    showDocument(guideTitle, file, [file] {
        showMessageText(
            formatText("Kunde inte öppna %s."_1252, file.empty() ? std::string(guideFile) : file));
    });
}

bool openGuideAt(VWindow& parent, int context) {
    // The topic comes first: without one, the file isn't even looked for.
    const std::optional<std::string_view> topic = guideTopic(context);
    if (!topic)
        return false;
    const std::string file = findProgramFile(guideFile);
    // Over the dialog that asks, which would otherwise keep the guide from the user's mouse and keys.
    VWindow* modal = VNotifier::instance().modalView();
    // An empty path ends the expression before any window is shown.
    return !file.empty() && showFormattedFile(guideTitle, file, modal ? modal : &parent, *topic);
}

}  // namespace morvalen
