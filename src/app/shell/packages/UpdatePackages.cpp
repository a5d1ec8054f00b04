#include "app/shell/packages/UpdatePackages.h"

#include "app/charts/alarms/GuardWindow.h"
#include "app/host/Messages.h"
#include "app/models/library/XPresentationFile.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/packages/BlobUpdate.h"
#include "app/shell/packages/PackageTexts.h"
#include "modellang/api/Formix.h"
#include "modellang/api/Messages.h"
#include "platform/File.h"

namespace morvalen {
namespace {

/// What becomes of a package after its import.
enum class Outcome {
    Imported,  ///< it goes
    Kept,      ///< it is tried again at the next start
    Damaged,   ///< it is set aside: what of it could be read is in, and must not replace later edits
};

Outcome importFunctions(KelmarView& frame, const std::string& file) {
    FXError error{};
    const bool imported = FXImport(file.c_str(), nullptr, frame.context().programIniPath().c_str(), &error);
    FXCleanUpAfterImport();
    if (error._iKindOfError == FX_NO_ERROR)
        return imported ? Outcome::Imported : Outcome::Kept;
    showMessageText(error._szText);
    using enum modellang::Message;
    const auto message = static_cast<modellang::Message>(error._iMessageId);
    const bool noRecordMagic = message == StepFailed && std::string_view(error._szText).ends_with(" 853).");
    return message == BrokenPackage || noRecordMagic ? Outcome::Damaged : Outcome::Kept;
}

Outcome importPresentations(KelmarView& /*frame*/, const std::string& file) {
    std::vector<std::string> titles;
    if (XPresentationFile::instance().importPack(file, titles))
        return Outcome::Imported;
    return XPresentationFile::isDamagedPack(file) ? Outcome::Damaged : Outcome::Kept;
}

Outcome importStoredModels(KelmarView& frame, const std::string& file) {
    if (importBlobUpdate(file, frame.context().database()) == BlobResult::Ok)
        return Outcome::Imported;
    showMessage(Text::DatabaseImportFailed);
    return Outcome::Kept;
}

Outcome importAlarmLevels(KelmarView& frame, const std::string& file) {
    return frame.alarms().guard().importLevels(file) ? Outcome::Imported : Outcome::Kept;
}

struct PackageKind {
    std::string_view pattern;
    Outcome (*import)(KelmarView& frame, const std::string& file);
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
            const std::string file = folder + name;
            if (!files::isFile(file))
                continue;
            const Outcome outcome = kind.import(frame, file);
            if (outcome == Outcome::Imported)
                files::remove(file);
            else if (outcome == Outcome::Damaged)
                (void)files::setAside(file);
        }
    }
}

}  // namespace morvalen
