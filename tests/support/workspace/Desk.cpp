/*
 * Sets up a workspace on top of App in steps that depend on each other: the models are put in
 * place before the login that names their folder, and the prices are there before the window is
 * shown.
 */
#include "support/workspace/Desk.h"

#include <cmath>

#include "app/models/data/DataProvider.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/store/ShippedModels.h"
#include "modellang/api/Formix.h"

namespace morvalen::test {

Desk::Desk() : App({.defaults = Defaults::All}) {
    installShippedModels();
    FXLogin("test", (context.folders().models + "NEWMODEL/").c_str(), "", FX_LANGUAGE_ENGLISH,
            modelDataCallback, nullptr);

    std::vector<float> closes;
    // Gives 300 closes that start at 100 and swing between 80 and 120.
    for (int day = 0; day < 300; ++day)
        closes.push_back(100 + 20 * std::sin(static_cast<float>(day) / 12));
    addInstrument("ALFA", "Alfa, serie B");
    addInstrument("TOM", "Tom");
    addCloses("ALFA", closes);
    addCloses("BETA", closes);
    frame.setCurrentItem("ALFA");
    window.show();
}

// This body runs before the members are destroyed, so the documents go while the operators and the
// login still exist. The logout comes last.
Desk::~Desk() {
    window.client().destroyChildren();
    operators.purge(true);
    XPresentationFile::destroyInstance();
    FXLogout();
}

// Documents of other kinds are skipped, and the caller doesn't own the pointers.
std::vector<MultiChartGeneral*> Desk::charts() {
    std::vector<MultiChartGeneral*> found;
    for (DocumentWindow* document : window.documents())
        if (auto* chart = dynamic_cast<MultiChartGeneral*>(document))
            found.push_back(chart);
    return found;
}

std::vector<std::string> Desk::chartItems() {
    std::vector<std::string> items;
    for (const MultiChartGeneral* chart : charts())
        items.emplace_back(chart->mainItemCode());
    return items;
}

}  // namespace morvalen::test
