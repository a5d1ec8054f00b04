/*
 * Makes a chart specification from a model sheet that a user has written. The sheet is found by
 * name and compiled into vectors and a parameter form, which are then put into a chart template at
 * places known by their tags. After that the parameters and pane names are read back from the
 * filled template to make its texts, so filling comes first. Faults in the sheet are shown to the
 * user where they are found, and the caller gets no specification. The name lookup also serves
 * models that are not sheets.
 */
#include "app/workspace/UserModel.h"

#include "app/dialogs/ParseError.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/host/TextTools.h"
#include "app/indicators/operators/Specification.h"
#include "app/indicators/sheets/Model.h"
#include "app/models/store/ShippedModels.h"
#include "app/workspace/WorkspaceTexts.h"
#include "foundation/core/VPathString.h"
#include "platform/File.h"
#include "platform/Handwritten.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// Also bounds the tags: nine graphs use 980 to 988 and 990 to 998. With eleven, the marks of use
// would run into the graphs at 990.
constexpr int maxGraphs = 9;

/// The places of the chart template that a sheet fills.
namespace templateTag {
constexpr int parameterText = 200;
constexpr int firstPaneName = 201;
constexpr int parameterValues = 300;
constexpr int hasParameters = 400;
constexpr int parameterForm = 972;
constexpr int firstGraphUsed = 980;
constexpr int firstGraph = 990;
}  // namespace templateTag

struct SignalSlot {
    const char* name;
    int tag;
    TextId missing;
};

/// In the order in which a missing one is reported.
constexpr SignalSlot signalSlots[] = {
    {"cover", 974, Text::CoverMissing},
    {"short", 973, Text::ShortMissing},
    {"sell", 971, Text::SellMissing},
    {"buy", 970, Text::BuyMissing},
};

// Once a name is missing the block stays null through the remaining steps, so callers test only
// the final answer.
const ParameterBlock* descend(const ParameterBlock& root, std::initializer_list<std::string_view> names) {
    const ParameterBlock* block = &root;
    for (const std::string_view name : names)
        block = block ? block->block(name) : nullptr;
    return block;
}

std::string findModelFile(std::string_view name) {
    // A full path is not checked for existence; compileSheet reports a file it cannot read. Other
    // names are tried in the models folder first, and the first match wins.
    if (isFullPath(name))
        return std::string(name);
    const Folders& folders = appContext().folders();
    for (const std::string& folder : {folders.models, folders.table})
        if (std::string file = path::join(folder, name); files::exists(file))
            return file;
    return {};
}

std::string findInModelList(std::string_view name, std::string_view category) {
    const ParameterBlock list(storedModelKind::modelList, "");
    // A given category is the only one searched, even when the name stands in another.
    if (!category.empty()) {
        const ParameterBlock* entries = list.block(category);
        return entries ? entries->textOr(name) : std::string();
    }
    // The first category is reached only by names of the form "ID-7".
    const bool byId = name.size() > 3 && name.starts_with("ID-");
    // "ID-7" looks for "7" from category 0 on, while "Trend" is looked for from category 1. The
    // first category that has the entry wins.
    const std::string_view wanted = byId ? name.substr(3, 1) : name;
    for (int index = byId ? 0 : 1; index < list.count(); ++index)
        if (const ParameterBlock* entries = list.nodeAt(index)->asBlock();
            entries && entries->contains(wanted))
            return entries->textOr(wanted);
    return {};
}

bool compileSheet(const std::string& file, ParameterBlock& vectors, ParameterBlock& form) {
    std::optional<std::string> source = files::read(file);
    if (!source || source->empty()) {
        showMessageText(text(Text::CouldNotOpenModel) + file);
        return false;
    }
    // Sheets are written by hand, as scripts are, and many editors save UTF-8.
    Model model(decodeHandwritten(*source));
    const Model::Result result = model.compile(vectors, form);
    // A sheet can compile and still yield no vectors. That counts as a failure, with the message
    // about missing graphs.
    if (result == Model::Result::Compiled && !vectors.isEmpty())
        return true;
    if (result == Model::Result::Failed) {
        const Model::Error& error = model.error();
        showParseError(nullptr, {file, error.lineNumber, error.line, error.position, error.message});
    } else {
        showMessage(Text::NoActiveGraphs, Text::FaultInUserModel);
    }
    return false;
}

bool insertSignals(ParameterBlock& spec, const ParameterBlock& vectors) {
    // All four signals are required, and the first one missing ends the work. A sheet with neither
    // sell nor buy is reported for sell.
    for (const SignalSlot& slot : signalSlots) {
        const ParameterBlock* signal = vectors.block(slot.name);
        if (!signal) {
            showMessage(slot.missing, Text::UserModelFault);
            return false;
        }
        spec.replaceBlockByTag(slot.tag, *signal);
    }
    return true;
}

bool insertGraphs(ParameterBlock& spec, const ParameterBlock& vectors) {
    std::vector<const ParameterBlock*> graphs;
    for (const ParameterBlock::Node& node : vectors)
        if (const ParameterBlock* vector = node.asBlock();
            vector && equalNoCase(vector->textOr("VecType"), "FLOAT"))
            graphs.push_back(vector);
    // Only FLOAT vectors are graphs, in the order of the sheet. Those after the ninth are left out
    // without a message.
    if (graphs.empty()) {
        showMessage(Text::NoActiveGraphs, Text::FaultInUserModel);
        return false;
    }
    const ParameterBlock unused;
    // Every place is written, used or not, so nothing of the template's own remains. Two graphs
    // fill tags 990 and 991 and set 980 and 981 to 1; the other places get an empty block and 0.
    for (int index = 0; index < maxGraphs; ++index) {
        const bool used = index < std::ssize(graphs);
        spec.replaceBlockByTag(templateTag::firstGraph + index, used ? *graphs[index] : unused);
        spec.setIntByTag(templateTag::firstGraphUsed + index, used);
    }
    return true;
}

/// Adds the entry's value to `values` and answers its part of the legend, such as "Length: %p1,INT%".
std::optional<std::string> convertFormEntry(const ParameterBlock& entry, ParameterBlock& values, int number) {
    std::string name;
    std::string type;
    std::string value;
    int tag = 0;
    // The getters answer nonzero on failure, so an entry that lacks any of the four is left out.
    if (entry.getText("Name", name) || entry.getText("type", type) || entry.getText("Value", value) ||
        entry.getInt("FPNum", tag))
        return std::nullopt;
    // Renamed before the legend is made, so both spellings give the same placeholder type.
    if (type == "ICODE")
        type = "itemcode";

    const std::string key = "p" + std::to_string(number);
    if (type == "INT")
        values.setInt(key, leadingInt(value), tag);
    else if (type == "FLOAT")
        values.setFloat(key, static_cast<float>(leadingDouble(value)), tag);
    else if (type == "itemcode")
        values.setText(key, value, tag);
    else
        return std::nullopt;
    // Percent signs enclose placeholders, so those in the name are doubled: "Gain %" must not look
    // like the start of one.
    return formatText("%s: %%%s,%s%%", doubleCharacter(name, '%'), key, type);
}

}  // namespace

std::string resolveModelName(std::string_view name, std::string_view category) {
    // A dot makes it a file name: "trend.txt" is sought in the folders, "Trend" in the model list.
    return name.find('.') != std::string_view::npos ? findModelFile(name) : findInModelList(name, category);
}

void reportUnknownModel(std::string_view name, std::string_view category) {
    showMessageText(formatText("%s%s %s", text(Text::CouldNotExecute), name, category));
}

std::optional<ParameterBlock> buildUserModelSpec(std::string_view name, std::string_view category) {
    const std::string file = resolveModelName(name, category);
    if (file.empty())
        reportUnknownModel(name, category);
    ParameterBlock vectors;
    ParameterBlock form;
    ParameterBlock spec(storedModelKind::chartTemplate, "GraphModel Template");
    // The chain stops at the first failure, so signals and graphs are taken only from a sheet that
    // compiled.
    if (!compileSheet(file, vectors, form) || !insertSignals(spec, vectors) || !insertGraphs(spec, vectors))
        return std::nullopt;

    spec.replaceBlockByTag(templateTag::parameterForm, form);
    spec.setText("title", name == "model.run" ? "Experimental" : name);
    // Reads the form back out of the specification, so it must run after the form is put in. The
    // pane names likewise need the graphs in place.
    convertParameterForm(spec);
    copyPaneMatrixNames(spec);
    spec.setTextByTag(specTag::modelName, VPathString(name).baseName());
    return spec;
}

bool convertParameterForm(ParameterBlock& spec) {
    constexpr std::size_t longestLegend = 255;
    const ParameterBlock* entries = descend(spec, {"pblockForm", "x01", "Sub Block"});
    if (!entries)
        return false;

    std::string legend = "Parameters -";
    ParameterBlock values;
    int number = 1;
    // Entries are numbered x1, x2 and so on, and the first gap ends the list. An entry that cannot
    // be converted still uses its number, so x3 is always p3.
    for (; const ParameterBlock* entry = entries->block("x" + std::to_string(number)); ++number) {
        // A part that does not fit is left out whole: half a placeholder would spoil the legend.
        const auto part = convertFormEntry(*entry, values, number);
        // The 2 stands for the spaces before the part: at 240 characters, a part of 13 just fits
        // and one of 14 does not. The value is kept in `values` either way, and a shorter part may
        // still follow.
        if (part && legend.size() + 2 + part->size() <= longestLegend)
            legend += "  " + *part;
    }
    const bool hasParameters = number > 1;
    spec.setIntByTag(templateTag::hasParameters, hasParameters);
    if (hasParameters) {
        spec.setTextByTag(templateTag::parameterText, legend);
        spec.replaceBlockByTag(templateTag::parameterValues, values);
    }
    return true;
}

void copyPaneMatrixNames(ParameterBlock& spec) {
    constexpr int firstLowerPane = 2;
    for (int index = 0; index < maxGraphs; ++index) {
        // Index 0 belongs to "chartPB #2" and tag 201. The first pane without a name ends the
        // work, and the tags after it keep what they had.
        const std::string pane = "chartPB #" + std::to_string(firstLowerPane + index);
        const ParameterBlock* input = descend(
            spec, {"multiChartSpec", "multiChartPB", pane, "GraphSpec #1", "graphPB", "vecSpec Last"});
        std::string name;
        if (!input || input->getText("vecMatrixName", name) != 0)
            return;
        spec.setTextByTag(templateTag::firstPaneName + index, doubleCharacter(name, '%'));
    }
}

}  // namespace morvalen
