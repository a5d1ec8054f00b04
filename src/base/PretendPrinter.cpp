#include "base/PretendPrinter.h"

#include "base/BasePaths.h"
#include "platform/File.h"

namespace morvalen {

std::optional<std::string> pretendPrinterFolder() {
    return BasePaths::Instance().configured("pdfPrinter");
}

std::string nextPretendJobFile(const std::string& folder) {
    for (int number = 1;; ++number) {
        std::string file = folder + "job" + std::to_string(number) + ".pdf";
        if (!files::exists(file))
            return file;
    }
}

}  // namespace morvalen
