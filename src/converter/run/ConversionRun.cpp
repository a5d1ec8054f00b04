/*
 * Breaks a job down to imports of single text files. Lists go line by line through ConvertFiles,
 * disks go to UnpackAndConvert, and both paths end in ConvertFile, which drives the ZTConv calls
 * for one file. A failure is shown at once and remembered in failed_ for the outcome, while a
 * cancel is polled from the view between steps. The unpack folder is shared by all archives of a
 * run, and so is emptied before and after each use.
 */
#include "converter/run/ConversionRun.h"

#include <functional>

#include "converter/run/TCompress.h"
#include "converter/run/Texts.h"
#include "database/import/ImportCalls.h"
#include "platform/MessageSink.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "tools/common/QXPathsDLL.h"

namespace morvalen::converter {

void showError(std::string_view text) {
    showMessage(text, phrase(Phrase::Title), {MessageIcon::Error});
}

ConversionRun::ConversionRun(int session, RunView& view)
    : session_(session),
      view_(view),
      unpackFolder_(tools::GetDirPath(DirectoryKind::Temporary) + "winztcnv") {}

Outcome ConversionRun::run(const Job& job) {
    noPrices_ = job.noPrices;
    failed_ = false;
    if (job.kind == Job::Kind::List)
        ConvertList(job.argument);
    else if (job.kind == Job::Kind::Disks)
        loadDisks(job.argument);
    else
        ConvertFiles(job.argument);

    // A failure outranks a cancel: a run with one bad file that is then cancelled ends as Failed.
    if (failed_)
        return Outcome::Failed;
    return view_.isCancelled() ? Outcome::Cancelled : Outcome::Done;
}

void ConversionRun::fail(std::string_view message) {
    failed_ = true;
    showError(message);
}

void ConversionRun::ConvertFiles(std::string_view pattern) {
    const std::vector<std::string> paths = matchingFiles(pattern);
    if (paths.empty())
        fail(phrase(Phrase::CannotOpen) + std::string(pattern));
    for (const std::string& path : paths) {
        if (view_.isCancelled())
            return;
        // An archive matched by name is unpacked alone, as a span of one, and its texts are
        // imported before the next path is taken.
        if (isArchiveName(path))
            UnpackAndConvert({&path, 1});
        else
            ConvertFile(path, path::fileName(path), path);
    }
}

void ConversionRun::ConvertList(const std::string& listFile) {
    const std::optional<std::string> list = files::read(listFile);
    if (!list)
        return fail(phrase(Phrase::CannotOpen) + listFile);
    for (const std::string_view line : splitLines(*list)) {
        // A line may itself be a pattern or an archive. One that matches nothing is reported, and
        // the next is still tried.
        if (!trimmed(line).empty() && !view_.isCancelled())
            ConvertFiles(line);
    }
}

void ConversionRun::loadDisks(const std::string& folder) {
    // A disk without archives counts as unpacked, so the next one is asked for. A cancel, a
    // refusal or an unpack error ends the loop; a text that fails to convert does not.
    for (int disk = 1; !view_.isCancelled() && view_.askForDisk(disk); ++disk) {
        std::vector<std::string> archives = matchingFiles(path::join(folder, "*"));
        std::erase_if(archives, std::not_fn(isArchiveName));
        if (!UnpackAndConvert(archives))
            return;
    }
}

bool ConversionRun::UnpackAndConvert(std::span<const std::string> archives) {
    // What a killed run left behind may be half a file.
    UnpackResult result = files::removeTree(unpackFolder_) ? UnpackResult::Done : UnpackResult::CannotWrite;
    // All archives are unpacked into the one folder before any text is converted. After the first
    // failure the rest are skipped.
    for (const std::string& archive : archives) {
        if (result == UnpackResult::Done)
            result = TCompress(view_).Unpack(archive, unpackFolder_);
    }
    if (result == UnpackResult::Done) {
        std::string given;
        for (const std::string& archive : archives)
            given += (given.empty() ? "" : ", ") + archive;
        const std::vector<std::string> names = files::list(unpackFolder_, "*.txt");
        for (std::size_t index = 0; index < names.size() && !view_.isCancelled(); ++index) {
            const std::string path = path::join(unpackFolder_, names[index]);
            ConvertFile(path, formatText("%s %d (%d)", names[index], index + 1, names.size()), given);
            files::remove(path);
        }
    } else if (result != UnpackResult::Cancelled) {
        // A cancelled unpacking is no failure and gets no message. Otherwise the message carries
        // the result's number.
        fail(formatText("%s %d", phrase(Phrase::CannotUnpack), result));
    }
    files::removeTree(unpackFolder_);
    return result == UnpackResult::Done;
}

void ConversionRun::ConvertFile(const std::string& path, std::string_view status, std::string_view given) {
    if (!ZTConvStartFromFile(session_, path.c_str(), noPrices_)) {
        (void)ZTConvEnd(session_);  // what it answers adds nothing to the message
        return fail("F" + phrase(Phrase::CannotOpen) + path);
    }
    view_.beginConverting(status);
    // The step runs before the cancel is looked at, and ZTConvEnd follows on either way out of the
    // loop.
    while (ZTConvRun(session_) && !view_.isCancelled())
        view_.showProgress(ZTConvGetProc(session_));
    const int result = ZTConvEnd(session_);
    // The loop ends without showing the last step's progress, so the full gauge is set here.
    if (result == 0 && !view_.isCancelled())
        view_.showProgress(100);
    view_.endConverting();
    if (result != 0)
        fail(phrase(result == ZTConvReadFailed ? Phrase::CannotRead : Phrase::CannotStore) +
             std::string(given));
}

}  // namespace morvalen::converter
