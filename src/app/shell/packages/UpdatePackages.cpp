#include "app/shell/packages/UpdatePackages.h"

#include "app/charts/alarms/GuardWindow.h"
#include "app/host/Messages.h"
#include "app/models/library/XPresentationFile.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/packages/BlobUpdate.h"
#include "app/shell/packages/PackageTexts.h"
#include "modellang/api/Formix.h"
#include "platform/File.h"

namespace morvalen {
namespace {

bool importFunctions(KelmarView& frame, const std::string& file) {
    FXError error{};
    const bool imported = FXImport(file.c_str(), nullptr, frame.context().programIniPath().c_str(), &error);
    FXCleanUpAfterImport();
    if (error._iKindOfError == FX_NO_ERROR)
        return imported;
    showMessageText(error._szText);
    return false;
}

bool importPresentations(KelmarView& /*frame*/, const std::string& file) {
    std::vector<std::string> titles;
    return XPresentationFile::instance().importPack(file, titles);
}

bool importStoredModels(KelmarView& frame, const std::string& file) {
    if (importBlobUpdate(file, frame.context().database()) == BlobResult::Ok)
        return true;
    showMessage(Text::DatabaseImportFailed);
    return false;
}

bool importAlarmLevels(KelmarView& frame, const std::string& file) {
    return frame.alarms().guard().importLevels(file);
}

struct PackageKind {
    std::string_view pattern;
    bool (*import)(KelmarView& frame, const std::string& file);
};

/// Functions come before the presentations that call them.
constexpr PackageKind packageKinds[] = {
    {"func*.upd", importFunctions},
    {"pres*.upd", importPresentations},
    {"blob*.upd", importStoredModels},
    {"grd*.upd", importAlarmLevels},
};

}  // namespace

void importUpdatePackages(KelmarView& frame) {
    const std::string folder = frame.context().folders().data;
    for (const PackageKind& kind : packageKinds) {
        for (const std::string& name : files::list(folder, kind.pattern)) {
            if (const std::string file = folder + name; files::isFile(file) && kind.import(frame, file))
                files::remove(file);
        }
    }
}

}  // namespace morvalen
