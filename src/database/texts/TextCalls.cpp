/*
 * Puts a C interface over the numbered texts and the message boxes. Most calls do their work
 * inside a guard that is given the answer to fall back on. Texts are either returned as pointers
 * or copied into the caller's buffer. Messages go through a handle made by MsgInit, which decides
 * once whether they are logged or shown, and MsgExit frees it.
 */
#include "database/texts/TextCalls.h"

#include "database/api/CallSupport.h"
#include "database/texts/LibraryTexts.h"
#include "platform/File.h"
#include "platform/Numbers.h"

using namespace morvalen;
using namespace morvalen::db;

struct QXMessages {
    File log;
};

namespace {

bool appendToLog(File& log, const char* text, const char* caption) {
    const std::string time = Time::now().formatPattern("%4Y-%2M-%2D %2H:%2I");
    // A line counts as logged only when both the write and the sync succeed.
    return log.write(formatText("%s\t%s\t%s\r\n", time, caption, text)) && log.sync();
}

}  // namespace

int JGetLanguage() {
    return guarded(int{QXEnglish}, libraryLanguage);
}

int JSetLanguage(int language) {
    setLibraryLanguage(language);
    return language;
}

const char* JGetStr(int id) {
    return guarded<const char*>(nullptr, [&] { return findLibraryText(id); });
}

int JGetStrPas(int id, char* buffer) {
    return guarded(0, [&] {
        const char* text = findLibraryText(id);
        const std::size_t copied = copyText(viewOf(text), buffer, QXTextSize);
        // An unknown id 5 in English answers 18, the length of "RSC (5): NOT FOUND". The sum is
        // made in 64 bits so that a large id can't overflow.
        return static_cast<int>(
            text ? copied : formatText("RSC (%d): NOT FOUND", std::int64_t{id} + libraryLanguage()).size());
    });
}

char* JGetAttrStr(int value, int group, char* buffer, int size) {
    copyText(guarded(std::string(), [&] { return attributeText(value, group); }), buffer, size);
    return buffer;
}

int JGetAttrStrPas(int value, int group, char* buffer) {
    JGetAttrStr(value, group, buffer, QXAttributeTextSize);
    return 1;
}

QXMessages* MsgInit(int logFlag, const char* logPath) {
    return guarded<QXMessages*>(nullptr, [&] {
        // Without both the flag and a path the handle holds an unopened file, which is how MsgShow
        // knows to show a box.
        const bool logged = logFlag && !viewOf(logPath).empty();
        return new QXMessages{logged ? File(logPath, File::Mode::Append) : File()};
    });
}

void MsgExit(QXMessages* messages) {
    delete messages;
}

int MsgShow(QXMessages* messages, const char* text, const char* caption, unsigned boxType) {
    if (!messages)
        return 0;
    return guarded(0, [&] {
        const UserMessage message{std::string(viewOf(text)), std::string(viewOf(caption)),
                                  MessageStyle::fromBoxType(boxType)};
        if (!messages->log)
            return static_cast<int>(showMessage(message.text, message.caption, message.style));
        // A message that can't be logged is printed instead, and the answer is still OK, so the
        // caller goes on without waiting.
        if (!appendToLog(messages->log, text, caption))
            printMessage(message);
        return static_cast<int>(Answer::Ok);
    });
}

int MsgShowHandle(QXMessages* messages, uint64_t, const char* text, const char* caption, unsigned boxType) {
    return MsgShow(messages, text, caption, boxType);
}
