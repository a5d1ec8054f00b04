#include "app/optimise/dialogs/XBestOptParDialog.h"

#include <algorithm>

#include "app/dialogs/choosers/GetVpr.h"
#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/models/store/StoredModels.h"
#include "app/optimise/dialogs/OptDialogTexts.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using Id = XBestOptParDialog::Id;
using Part = XBestOptParDialog::Column;

constexpr std::size_t longestCode = 11;
constexpr std::size_t longestName = 30;
constexpr TextId periodNames[] = {Text::UnitDay, Text::UnitWeek, Text::UnitMonth, Text::UnitIntraday};
constexpr TextId typeNames[] = {Text::OwnParameterType, Text::ShortParameterType, Text::LongParameterType};

DialogTemplate bestOptTemplate() {
    using namespace dlg;
    Grid rows{Row{nothing(), label("Typ"), label("Årsränta (%)"_1252).right(), label("Modell"), nothing()}};
    for (int r = 0; r < XBestOptParDialog::rowCount; ++r) {
        const auto id = [r](Part column) { return XBestOptParDialog::idOf(r, column); };
        rows.add(Row{textBox(id(Part::Period)).literal().chars(8),
                     textBox(id(Part::Type)).literal().chars(10),
                     textBox(id(Part::Return)).literal().right().chars(10),
                     textBox(id(Part::Model)).literal().chars(36), pushButton(id(Part::Delete), "Ta Bort")});
    }
    return {"", Column{Group{"", {rows}}, Row{pushButton(Id::ChangeObject, "&Byt Objekt"),
                                              pushButton(Id::DeleteAll, "Ta bort alla"), stretch(),
                                              pushButton(okId, "&Stäng"_1252).asDefault(), helpButton()}}};
}

int storeScale(int row) {
    return row == XBestOptParDialog::rowCount - 1 ? optIntradayScale : row;
}

std::string typeName(int type) {
    return type >= 0 && type < std::ssize(typeNames) ? text(typeNames[type]) : std::string();
}

}  // namespace

int runBestOptParDialog(VWindow* owner, std::string_view code, const ParameterTypeOrder& types) {
    int result = 0;
    XBestOptParDialog dialog(owner, code, types, result);
    return result;
}

XBestOptParDialog::XBestOptParDialog(VWindow* owner, std::string_view code, const ParameterTypeOrder& types,
                                     int& result)
    : VDialog(bestOptTemplate(), owner), types_(types) {
    setHelpId(helpContext);
    {
        const BusyScope busy;
        for (StoredModel& model : optListStoredModels(programOptStore(), XPresentationFile::instance())) {
            titles_.push_back(model.name + " - " + model.category);
            optNames_.push_back(std::move(model.optName));
        }
        for (int r = 0; r < rowCount; ++r) {
            setItemText(idOf(r, Period), text(periodNames[r]));
            deleteButtons_.push_back(std::make_unique<VPushButton>(idOf(r, Delete), this));
            deleteButtons_.back()->setCallback([this, r](VButton&) { deleteRow(r); });
        }
        changeObject_.setCallback([this](VButton&) { changeObject(); });
        deleteAll_.setCallback([this](VButton&) { deleteAll(); });
        refresh(code);
    }
    result = runModal() ? 1 : 0;
}

void XBestOptParDialog::refresh(std::string_view code) {
    code_ = std::string(code.substr(0, longestCode));
    const OptStore store = programOptStore();
    bool anyFilled = false;
    for (int r = 0; r < rowCount; ++r) {
        std::optional<BestModel> best;
        int type = types_.back();
        for (const int tried : types_) {
            type = tried;
            best = optGetBestParamOfType(store, code_, static_cast<ChartPeriod>(r), tried);
            if (best)
                break;
        }
        rowTypes_[static_cast<std::size_t>(r)] = type;
        std::string typeText;
        std::string returnText;
        std::string modelText;
        bool filled = false;
        if (best) {
            const std::string name = optModelName(store, best->modelNumber).value_or("");
            const auto known = std::ranges::find(optNames_, name);
            if (known != optNames_.end()) {
                typeText = typeName(type);
                returnText = formatText("%7.2f", best->earning);
                modelText = titles_[static_cast<std::size_t>(known - optNames_.begin())];
                filled = true;
            } else {
                modelText = name;
            }
        }
        setItemText(idOf(r, Type), typeText);
        setItemText(idOf(r, Return), returnText);
        setItemText(idOf(r, Model), modelText);
        for (const Column column : {Period, Type, Return, Model, Delete})
            enableItem(idOf(r, column), filled);
        anyFilled = anyFilled || filled;
    }
    enableItem(Id::DeleteAll, anyFilled);
    setTitle(text(Text::BestModelCaption) + getObjectNameOrCode(code_, appContext()).substr(0, longestName));
}

void XBestOptParDialog::deleteRow(int row) {
    QXOptDelBestParamOfParamType(programOptStore().handle, code_.c_str(), storeScale(row),
                                 rowTypes_[static_cast<std::size_t>(row)]);
    refresh(code_);
}

void XBestOptParDialog::deleteAll() {
    QXOptDelAllBestParamsForObject(programOptStore().handle, code_.c_str());
    refresh(code_);
}

void XBestOptParDialog::changeObject() {
    const std::optional<std::string> code = GetVpr::chooseObject(this, {.initial = code_});
    // OK without a selection answers no object.
    if (code && !code->empty())
        refresh(*code);
}

}  // namespace morvalen
