#include "LoggedIn.h"

#include "foundation/core/Time.h"
#include "platform/File.h"

namespace morvalen::test {
namespace {

using SizeCall = std::int32_t (*)(std::int32_t, FXError*);
using CopyCall = void (*)(std::int32_t, char*, FXError*);

std::string fetchText(int handle, SizeCall size, CopyCall copy, FXError& error) {
    std::string text(size(handle, &error), '\0');
    copy(handle, text.data(), &error);
    FXReleaseFun(handle, nullptr);
    return text;
}

}  // namespace

std::vector<std::uint32_t> days(int count) {
    std::vector<std::uint32_t> words;
    for (int i = 0; i < count; ++i)
        words.push_back(Time::date(2024, 1, 1).add(TimeUnit::Days, i).word());
    return words;
}

LoggedIn::LoggedIn() {
    login();
}

void LoggedIn::login(const std::string& root, int language, FXDataCallback callback) {
    FXLogout();
    files::createFolders(world.path(root));
    FXLogin("tester", world.path(root + "\\").c_str(), "", language, callback, &error);
    ASSERT_EQ(id(), 0) << error._szText;
}

void LoggedIn::store(const std::string& name, const std::string& source, const char* help,
                     const char* library) {
    FXNewLib(library, &error);
    int handle = get(name.c_str(), library);
    if (handle == FX_NO_FUNCTION)
        handle = FXNewFun(library, name.c_str(), &error);
    FXSaveFun(handle, source.c_str(), &error);
    if (help && id() == 0)
        FXSaveHelpText(handle, help, &error);
    EXPECT_EQ(id(), 0) << error._szText;
    FXReleaseFun(handle, &error);
}

int LoggedIn::compiled(const char* name, const char* library) {
    const int handle = get(name, library);
    EXPECT_EQ(FXCompileFun(handle, nullptr, &error, 1), 0)
        << name << " line " << error._iStartLine << ": " << error._szText;
    return handle;
}

std::string LoggedIn::sourceOf(const char* name, const char* library) {
    return fetchText(get(name, library), FXGetSizeOfSourceCode, FXGetSourceCodeOfFun, error);
}

std::string LoggedIn::helpOf(const char* name, const char* library) {
    return fetchText(get(name, library), FXGetSizeOfHelpText, FXLoadHelpText, error);
}

std::vector<std::string> LoggedIn::libraries() {
    std::vector<std::string> names;
    char name[FX_NAME_BUFFER_LENGTH];
    for (int i = 0; i < FXGetNumberOfLibs(nullptr); ++i) {
        FXGetLibNameByIndex(i, name, nullptr);
        names.emplace_back(name);
    }
    return names;
}

std::vector<std::string> LoggedIn::functions(const char* library) {
    std::vector<std::string> names;
    char name[FX_NAME_BUFFER_LENGTH];
    for (int i = 0; i < FXGetNumberOfFunsByLibName(library, nullptr); ++i) {
        FXGetFunNameByLibName(library, i, name, nullptr);
        names.emplace_back(name);
    }
    return names;
}

int LoggedIn::execute(int handle, std::span<FXParValue> values) {
    const int length = static_cast<int>(times.size());
    FXExecuteFun(handle, values.data(), static_cast<int>(values.size()), times.data(), length, length - 1, 15,
                 &graphics, &graphicCount, &error);
    return id();
}

int LoggedIn::resultOf(int handle) {
    FXParValue result = valueOf(FX_VARTYPE_INTEGER);
    EXPECT_EQ(execute(handle, {&result, 1}), 0) << error._szText;
    return result._lInteger;
}

}  // namespace morvalen::test
