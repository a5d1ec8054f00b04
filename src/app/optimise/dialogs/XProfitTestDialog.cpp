/*
 * Lets the user pick the object and the four signals of a profit test, all from within the
 * dialog's constructor. The lists are filled first, then the test's present variables are selected
 * in them, the dialog runs, and OK writes the choices back. The lists hold names only, so a
 * variable is matched by its text on the way in and looked up by name on the way out. Any other
 * way of closing leaves the test as it was.
 */
#include "app/optimise/dialogs/XProfitTestDialog.h"

#include <array>

#include "app/models/presentation/XPresentation.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using Id = XProfitTestDialog::Id;

DialogTemplate profitTestTemplate() {
    using namespace dlg;
    const auto list = [](Id id) { return dropDownList(id).sorted().chars(24); };
    return {"Vinsttestinställningar"_1252, Column{Form{{"Objekt:", list(Id::Object)}},
                                                  Group{"Boolvektorer",
                                                        {Form{{"Köp:"_1252, list(Id::Buy)},
                                                              {"Sälj:"_1252, list(Id::Sell)},
                                                              {"Short:", list(Id::Short)},
                                                              {"Cover", list(Id::Cover)}}}},
                                                  okCancelButtons()}};
}

/// The entry whose text is the variable's name, exactly; else the first.
void selectVariable(VComboBox& list, const XVariable* variable) {
    // Also the answer for a null variable, for which the loop does not run. In a signal list,
    // entry 0 is the one for no signal.
    int found = 0;
    for (int i = 0; variable && i < list.count(); ++i) {
        if (list.itemText(i) == variable->name()) {
            found = i;
            break;
        }
    }
    list.selectIndex(found);
}

}  // namespace

int runProfitTestDialog(XProfitTest& test, VWindow* owner, XPresentation& presentation) {
    // The constructor runs the dialog and sets this through its reference, so the answer is final
    // once the object exists.
    int result = 0;
    XProfitTestDialog dialog(test, owner, presentation, result);
    return result;
}

XProfitTestDialog::XProfitTestDialog(XProfitTest& test, VWindow* owner, XPresentation& presentation,
                                     int& result)
    : VDialog(profitTestTemplate(), owner), test_(test), presentation_(presentation) {
    fillLists();
    selectVariable(buy_, test.buySignal);
    selectVariable(sell_, test.sellSignal);
    selectVariable(short_, test.shortSignal);
    selectVariable(cover_, test.coverSignal);
    selectVariable(object_, test.object);
    object_.setFocus();

    result = runModal() ? 1 : 0;
    if (result == 1)
        takeChoices();
}

// A signal must be a boolean vector that the call passes and that is not a pure input. Its
// position is tested before its parameter kind is asked for.
void XProfitTestDialog::fillLists() {
    const std::array signalLists{&buy_, &sell_, &short_, &cover_};
    for (int i = 0; i < presentation_.variables.count(); ++i) {
        const XVariable& variable = *presentation_.variables.at(i);
        if (variable.type() == FX_VARTYPE_INSTRUMENT) {
            object_.addText(variable.name());
        } else if (variable.type() == FX_VARTYPE_BOOLEANVECTOR &&
                   presentation_.call.positionOf(&variable) >= 0 &&
                   presentation_.call.getParamKind(variable) != FX_PAR_INPUT) {
            for (VComboBox* list : signalLists)
                list->addText(variable.name());
        }
    }
    // Stands for no signal; it sorts first.
    for (VComboBox* list : signalLists)
        list->addText("");
}

void XProfitTestDialog::takeChoices() {
    const auto chosen = [this](const VComboBox& list) {
        return presentation_.variables.findByName(list.selectedText());
    };
    // A failed lookup keeps the old object, whereas the signals below take null as well, which is
    // how one is removed.
    if (XVariable* object = chosen(object_))
        test_.object = object;
    test_.buySignal = chosen(buy_);
    test_.sellSignal = chosen(sell_);
    test_.shortSignal = chosen(short_);
    test_.coverSignal = chosen(cover_);
}

}  // namespace morvalen
