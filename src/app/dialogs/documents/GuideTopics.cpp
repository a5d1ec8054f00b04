#include "app/dialogs/documents/GuideTopics.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "app/dialogs/documents/XTextViewerDialog.h"
#include "base/DirectoryPath.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/File.h"

namespace morvalen {
namespace {

struct Topic {
    int context;
    std::string_view line;
};

// Lines of the guide as they begin.
const Topic topics[] = {
    {1511, "- Moduler > Parameteroptimering"},        {1512, "- Moduler > Parameteroptimering"},
    {1513, "- Moduler > Parameteroptimering"},        {1514, "- Moduler > Bästa modell > Tabell"_1252},
    {1515, "- Moduler > Bästa modell > Tabell"_1252}, {1520, "- Moduler > Morgondagens signaler"},
    {1013, "Modellinställningar changes"_1252},       {1016, "Arkiv > Skriv ut prints"},
};

}  // namespace

std::optional<std::string_view> guideTopic(int context) {
    const auto found = std::ranges::find(topics, context, &Topic::context);
    if (found == std::end(topics))
        return std::nullopt;
    return found->line;
}

XTextViewerDialog* openGuideAt(VWindow& parent, int context) {
    const std::optional<std::string_view> topic = guideTopic(context);
    if (!topic)
        return nullptr;
    const std::string file = findProgramFile("docs/user-guide.md");
    const std::optional<std::string> guide = file.empty() ? std::nullopt : files::read(file);
    if (!guide)
        return nullptr;
    // Over the dialog that asks, which would otherwise keep the guide from the user's mouse and keys.
    VWindow* modal = VNotifier::instance().modalView();
    XTextViewerDialog& viewer =
        XTextViewerDialog::open(modal ? *modal : parent, fromUtf8(*guide), "Användarhandbok"_1252);
    viewer.upperPane().findText(*topic);
    return &viewer;
}

}  // namespace morvalen
