// The pictures of the database manager's tool bar, drawn in the suite's style.
#pragma once

#include <QIcon>

namespace morvalen::kasdb {

enum class Picture {
    OpenList,
    ChooseObjects,
    AddObject,
    CheckObjects,
    CreateList,
    EditPrices,
    Splits,
    CheckPrices
};

[[nodiscard]] QIcon picture(Picture which);

}  // namespace morvalen::kasdb
