#include "app/dialogs/documents/GuideTopics.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "app/host/Messages.h"
#include "base/DirectoryPath.h"
#include "foundation/ui/desktop/FormattedText.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

constexpr std::string_view guideFile = "docs/user-guide.md";

struct Topic {
    int context;
    std::string_view text;
};

// Paragraphs of the guide as they begin on the page, without the markup of their source.
const Topic topics[] = {
    {1013, "Modellinställningar changes"_1252},
    {1014, "The analyst panel (Raderavevad, Ctrl+A) lists"},
    {1016, "Arkiv > Skriv ut prints"},
    {1023, "The analyst panel (Raderavevad, Ctrl+A) lists"},  // its settings are told there as well
    {1500, "Anrop: each parameter"},
    {1501, "Diagram: the panes"},
    {1502, "Tabell: the columns"},
    {1503, "Inställningar: the lines of the form"_1252},
    {1505, "Diagram: the panes"},  // the legend-line dialog, which that paragraph describes
    {1508, "Moduler > Funktionskontroll lists"},
    {1509, "Moduler > Presentationskontroll keeps"},
    {1510, "In the editor F9 compiles"},
    {1511, "Moduler > Parameteroptimering tries"},
    {1512, "Moduler > Parameteroptimering tries"},
    {1513, "Moduler > Parameteroptimering tries"},
    {1514, "Moduler > Bästa modell > Tabell"_1252},
    {1515, "Moduler > Bästa modell > Tabell"_1252},
    {1520, "Moduler > Morgondagens signaler finds"},
};

}  // namespace

std::optional<std::string_view> guideTopic(int context) {
    const auto found = std::ranges::find(topics, context, &Topic::context);
    if (found == std::end(topics))
        return std::nullopt;
    return found->text;
}

bool hasUserGuide() {
    return !findProgramFile(guideFile).empty();
}

void openUserGuide() {
    const std::string file = findProgramFile(guideFile);
    showDocument(guideTitle, file, [file] {
        showMessageText(
            formatText("Kunde inte öppna %s."_1252, file.empty() ? std::string(guideFile) : file));
    });
}

bool openGuideAt(VWindow& parent, int context) {
    const std::optional<std::string_view> topic = guideTopic(context);
    if (!topic)
        return false;
    const std::string file = findProgramFile(guideFile);
    // Over the dialog that asks, which would otherwise keep the guide from the user's mouse and keys.
    VWindow* modal = VNotifier::instance().modalView();
    return !file.empty() && showFormattedFile(guideTitle, file, modal ? modal : &parent, *topic);
}

}  // namespace morvalen
