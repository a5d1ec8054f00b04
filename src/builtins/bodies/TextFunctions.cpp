// Functions of texts, and a model's own output.

#include <cstdio>

#include "builtins/bodies/Bodies.h"
#include "platform/File.h"
#include "platform/MessageSink.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::builtins::bodies {
namespace {

constexpr int emptyFileFirst = 1;

// The file is opened for appending, so its old contents survive until the lock is held and are
// removed only after that.
bool writeLine(std::string_view fileName, std::string_view text, bool emptyFirst) {
    File file(fileName, File::Mode::Append);
    if (!file)
        return false;
    // Other writers wait. Where the file system has no locks the line is written all the same.
    file.lock();
    if (emptyFirst && file.size() > 0 && !file.truncate(0))
        return false;
    // The result of close() counts too, so a failure that shows only there is still reported.
    return file.write(std::string(text) + "\r\n") && file.close();
}

}  // namespace

// Pads to at least seven characters with two decimals: 3.14159 becomes three blanks and 3.14.
void realToText(float value, TextOut out) {
    copyText(isDefined(value) ? formatText("%7.2f", value) : "Undef", out.data(), std::ssize(out));
}

void compareTexts(std::string_view a, std::string_view b, int& result) {
    result = collate(a, b);
}

// An empty destination means standard error and counts as success. BOX, in any case, means a
// message box, where Cancel gives 1. Anything else is a file name, and only there does `mode`
// matter.
void output(std::string_view destination, std::string_view text, int mode, int& result) {
    bool succeeded = true;
    if (destination.empty())
        std::fprintf(stderr, "%s\n", path::nativeSpelling(text).c_str());
    else if (equalNoCase(destination, "BOX"))
        succeeded = showMessage(text, "Tebrolan", {.buttons = MessageButtons::OkCancel}) != Answer::Cancel;
    else
        succeeded = writeLine(destination, text, mode == emptyFileFirst);
    result = succeeded ? 0 : 1;
}

}  // namespace morvalen::builtins::bodies
