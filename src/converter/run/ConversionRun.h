// One run of the converter over update files and archives. It has no window of its own.
#pragma once

#include "converter/run/Job.h"
#include "converter/run/RunView.h"

namespace morvalen::converter {

/// The converter's exit codes.
enum class Outcome { Done = 0, Failed = 1, Cancelled = 2 };

/// Shows an error message under the converter's name.
void showError(std::string_view text);

/// A file that fails is named in a message, and the run goes on with the next.
class ConversionRun {
public:
    ConversionRun(int session, RunView& view);

    /// For the jobs that name their files: `Files`, `List` and `Disks`.
    Outcome run(const Job& job);

private:
    void ConvertFiles(std::string_view pattern);
    void ConvertList(const std::string& listFile);
    void loadDisks(const std::string& folder);
    /// False after an unpack error, when nothing of the archives is imported.
    bool UnpackAndConvert(std::span<const std::string> archives);
    /// `given` is what the user named: the file itself, or the archive that it came in.
    void ConvertFile(const std::string& path, std::string_view status, std::string_view given);
    void fail(std::string_view message);

    int session_;
    RunView& view_;
    std::string unpackFolder_;
    bool noPrices_ = false;
    bool failed_ = false;
};

}  // namespace morvalen::converter
