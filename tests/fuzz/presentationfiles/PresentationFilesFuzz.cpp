// Any bytes are read as a presentation. What is accepted must make its specifications, be readable once
// saved, and let itself be taken apart.
#include "app/models/presentation/XPresentation.h"

using namespace morvalen;

namespace {

void use(XPresentation& p) {
    ParameterBlock spec = p.createModelSpec();
    p.copyOptValuesToSpec(spec);
    p.propertyLines.applyBlock(*spec.block("pblockForm"), p);
    XColumnList offered(p);
    p.addVariableColumns(offered);
    for (const XVariable& variable : p.variables)
        std::ignore = variable.displayText(false);
    for (const XPropertyLine& line : p.propertyLines)
        std::ignore = line.displayLabel(p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto p = XPresentation::fromBytes({reinterpret_cast<const char*>(data), size});
    if (!p)
        return 0;
    use(*p);
    if (const auto saved = p->serialize(false); saved && !XPresentation::fromBytes(*saved))
        std::abort();

    p->call.fitParameters({}, true);
    if (p->variables.count() > 1)
        p->variables.removeAt(p->variables.count() / 2);
    p->panes.deletePane(-1);
    p->removeProfitTest();
    use(*p);
    return 0;
}
