/*
 * Pairs each window kind with the stem of its block names in one ordered table, which saving,
 * restoring and recognising a workspace all walk.
 */
#include "app/workspace/WindowKinds.h"

namespace morvalen {

std::span<const WindowKindName> windowKindNames() {
    // Static storage keeps the returned span valid after the call. A changed stem would no longer
    // match the blocks in files already written.
    static constexpr WindowKindName names[] = {
        {WindowKind::Chart, "MultiChart"},
        {WindowKind::ModelEditor, "ModelEditor"},
        {WindowKind::ModelLanguageEditor, "NewModelEditor"},
        {WindowKind::OptimalParameters, "POptDBMatrix"},
        {WindowKind::BestModels, "BestMatrix"},
        {WindowKind::BestCollection, "BestCollMatrix"},
        {WindowKind::KeyValueList, "KeyValueList"},
        {WindowKind::KeyValues, "KeyValue"},
        {WindowKind::InfoViewer, "InfoViewern"},  // spelled so in the files
        {WindowKind::OptionTable, "OptionMatrix"},
        {WindowKind::PriceList, "PriceList"},
        {WindowKind::SignalTable, "SignalMatrix"},
        {WindowKind::ModelTable, "ModelSheetMatrix"},
    };
    return names;
}

}  // namespace morvalen
