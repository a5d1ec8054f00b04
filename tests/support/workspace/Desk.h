// The shipped models, a bare frame and a window bag, with three instruments of which ALFA is the current one.
#pragma once

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/indicators/operators/OperatorBag.h"
#include "app/workspace/PresBag.h"
#include "support/app/TestApp.h"

namespace morvalen::test {

class Desk : public App {
public:
    /// ALFA and BETA have prices; TOM has none.
    Desk();
    ~Desk();

    [[nodiscard]] std::vector<MultiChartGeneral*> charts();
    /// The main item of each chart, in the order of their creation.
    [[nodiscard]] std::vector<std::string> chartItems();

    OperatorBag operators{context};
    PresBag bag{operators};
    DocumentFrame window;
};

}  // namespace morvalen::test
