// A library folder with any bytes in its files is scanned, and its function opened, compiled and saved.
// The input is the header, the source and libinfo.ini, separated by the byte 0xFF.
#include "modellang/api/Formix.h"
#include "platform/File.h"
#include "platform/Strings.h"
#include "support/World.h"

using namespace morvalen;

namespace {

/// Empty when the function cannot be opened or its source is not to be had.
std::string saveAndReadSource(const char* library, const char* function) {
    FXError error{};
    const int handle = FXGetFun(library, function, &error);
    std::string source(FXGetSizeOfSourceCode(handle, &error), '\0');
    FXGetSourceCodeOfFun(handle, source.data(), &error);
    FXCompileFun(handle, nullptr, &error, 1);
    FXSaveFun(handle, nullptr, &error);
    FXReleaseFun(handle, &error);
    return source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::World world(test::Defaults::None);
    auto parts = split({reinterpret_cast<const char*>(data), size}, '\xFF');
    parts.resize(3);
    world.write("models/Lib/f.fnh", parts[0]);
    world.write("models/Lib/f.fns", parts[1]);
    world.write("models/Lib/libinfo.ini", parts[2]);

    FXLogin("fuzzer", "models", "", FX_LANGUAGE_SWEDISH, nullptr, nullptr);
    char library[FX_NAME_BUFFER_LENGTH] = "";
    char function[FX_NAME_BUFFER_LENGTH] = "";
    FXGetLibNameByIndex(0, library, nullptr);
    FXGetFunNameByLibIndex(0, 0, function, nullptr);
    const std::string before = saveAndReadSource(library, function);
    FXSetSourceCodeIsSecret("models/Lib/f");
    FXSetSourceCodeIsAvailible("models/Lib/f");
    if (!before.empty() && saveAndReadSource(library, function) != before)
        std::abort();
    FXLogout();
    return 0;
}
