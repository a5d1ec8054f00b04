#include "app/optimise/tables/StoreTables.h"

#include <cmath>

#include "app/dialogs/XGetValueDialog.h"
#include "app/host/AppContext.h"
#include "app/optimise/tables/OptTableTexts.h"
#include "foundation/core/VPathString.h"

namespace morvalen {

std::vector<int> listedEntries(int mask) {
    std::vector<int> listed;
    for (int bit = 0; bit < 8; ++bit) {
        if ((mask & (1 << bit)) != 0)
            listed.push_back(bit);
    }
    return listed;
}

int storeTimeScale(int scale) {
    return scale == 3 ? optIntradayScale : scale;
}

std::string storedModelTitle(const StoredModel& model) {
    return formatText("%s - %s", model.name, model.category);
}

std::unique_ptr<XPresentation> loadStoredModel(const StoredModel& model) {
    return XPresentationFile::instance().loadPresentation(model.category, model.name);
}

namespace {

std::optional<int> askMask(const TextId& title, std::initializer_list<TextId> entries, int mask) {
    std::vector<std::string> texts;
    for (const TextId& entry : entries)
        texts.push_back(text(entry));
    const auto flags =
        XGetValueDialog::askFlags(nullptr, text(title), texts, static_cast<std::uint32_t>(mask));
    return flags ? std::optional(static_cast<int>(*flags)) : std::nullopt;
}

}  // namespace

std::optional<int> askScales(int mask) {
    return askMask(Text::EnterScales,
                   {Text::ScaleDay, Text::ScaleWeek, Text::ScaleMonth, Text::ScaleIntraday}, mask);
}

std::optional<int> askTypes(int mask) {
    return askMask(Text::EnterTypes, {Text::TypeNone, Text::TypeOwn, Text::TypeShort, Text::TypeLong}, mask);
}

ParameterBlock& tableDefaults(std::string_view name) {
    ParameterBlock& defaults = appContext().defaultsBlock();
    if (ParameterBlock* block = defaults.block(name))
        return *block;
    return defaults.addBlock(name);
}

int readMask(const ParameterBlock& block, std::string_view key, int fallback) {
    const auto* node = block.findNode(key);
    if (!node)
        return fallback;
    if (const auto whole = node->asInt())
        return *whole;
    if (const auto real = node->asFloat())
        return static_cast<int>(std::trunc(*real));
    return fallback;
}

std::optional<Portfolio> savedObjectList(const ParameterBlock& saved) {
    const auto* node = saved.findNode(text(Text::PortfolioKeyName));
    const std::optional<std::string_view> stored = node ? node->asText() : std::nullopt;
    if (!stored)
        return std::nullopt;
    std::string path(*stored);
    applyDefaultDirectory(path, appContext().folders().sets);
    Portfolio list;
    if (!list.load(path))
        return std::nullopt;
    return list;
}

std::string objectListPath(const Portfolio& list) {
    if (list.getName().empty() || list.isUnnamed())
        return {};
    return std::string(relativePath(list.getName(), appContext().folders().sets));
}

std::string objectListSuffix(const Portfolio& list) {
    return " " + text(Text::ObjectListLabel) + objectListPath(list);
}

}  // namespace morvalen
