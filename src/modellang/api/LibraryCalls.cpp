// The C interface: login, libraries and packages.
#include "modellang/api/Formix.h"
#include "modellang/api/Session.h"
#include "modellang/package/Packages.h"
#include "platform/File.h"

using namespace morvalen;
using namespace morvalen::modellang;

namespace {

// The reference points into the master's own list, so use it within the same call, before anything
// adds or removes a library.
const XLibraryOnDisk& libraryAt(const XMasterOfFunctions& master, std::int32_t index) {
    const auto& libraries = master.disk().libraries();
    // With three libraries, 0 to 2 pass, while -1 and 3 are refused with the number as the
    // message's argument.
    if (index < 0 || index >= std::ssize(libraries))
        throw Refusal(Message::NoSuchLibrary, {}, std::to_string(index));
    return libraries[index];
}

// The range check comes before the copy, so a refused call leaves the name buffer alone. The index
// stands in for the function's name in the refusal: index 7 in "Std" is reported as "Std.7".
void copyFunctionName(const XLibraryOnDisk& library, std::int32_t index, char* name) {
    if (index < 0 || index >= std::ssize(library.functions))
        throw Refusal(Message::NoSuchFunction, {library.name, std::to_string(index)});
    copyText(library.functions[index].name, name, FX_NAME_BUFFER_LENGTH);
}

// Works on the files alone and touches no session. textOf is inside the try as well, because no
// exception may leave through the C interface.
void setSecret(const char* path, bool secret) noexcept {
    try {
        FunctionFiles(textOf(path)).setSecret(secret);
    } catch (...) {
        // The caller has no record to report in, and the files are as they were.
    }
}

}  // namespace

void FXLogin(const char* loginName, const char* libraryRoot, const char* /*grammarPath*/, int32_t language,
             FXDataCallback dataCallback, FXError* error) {
    // A reference to the owning pointer itself, so the assignment below is what logs in.
    // withMaster is of no use here, as there is no session yet.
    auto& session = currentSession();
    try {
        // A second login is refused and the running session stays; the message names the login
        // that holds it.
        if (session)
            throw Refusal(Message::AlreadyLoggedIn, {}, session->loginName);
        // The session is complete before it is assigned. If its constructor throws, the pointer
        // stays null and FXLogin can be tried again.
        session = std::make_unique<Session>(textOf(loginName), textOf(libraryRoot), language, dataCallback);
        if (error)
            error->_iKindOfError = FX_NO_ERROR;
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported as NotStarted, message 528, in the language passed to
        // this call.
        if (error)
            *error = Refusal(Message::NotStarted, {}, "").record(language);
    } catch (...) {
        // After a refused second login the message is in the running session's language; without a
        // session only the argument is there to go by.
        reportCurrentException(error, session ? session->master.language() : language);
    }
}

void FXLogout() {
    // Destroys the session together with its last import list, so pointers handed out by FXImport
    // end here. Without a login it does nothing.
    currentSession().reset();
}

const char* FXGetVersion() {
    return "1.1.2";
}

const char* FXGetStdVersion() {
    return "1.2";
}

int32_t GetDllLanguage() {
    return 0;
}

int32_t FXGetNumberOfLibs(FXError* error) {
    return withMaster(error, 0, [](auto& master) { return std::ssize(master.disk().libraries()); });
}

void FXGetLibNameByIndex(int32_t libraryIndex, char* name, FXError* error) {
    withMaster(error, [&](auto& master) {
        copyText(libraryAt(master, libraryIndex).name, name, FX_NAME_BUFFER_LENGTH);
    });
}

int32_t FXGetLibIndexByName(const char* library) {
    return withMaster(nullptr, -1, [&](auto& master) {
        // GetLibrary returns an element of this same contiguous list, so its distance from the
        // first element is the index: the third library gives 2.
        return &master.GetLibrary(textOf(library)) - master.disk().libraries().data();
    });
}

int32_t FXGetNumberOfFunsByLibName(const char* library, FXError* error) {
    return withMaster(error, -1, [&](auto& master) {
        const XLibraryOnDisk* found = master.disk().findLibrary(textOf(library));
        // An unknown name gives -1 as an ordinary result, not through a Refusal, so callers should
        // test the number and not just the record.
        return found ? std::ssize(found->functions) : -1;
    });
}

int32_t FXGetNumberOfFunsByLibIndex(int32_t libraryIndex, FXError* error) {
    return withMaster(error, -1,
                      [&](auto& master) { return std::ssize(libraryAt(master, libraryIndex).functions); });
}

void FXGetFunNameByLibName(const char* library, int32_t functionIndex, char* name, FXError* error) {
    withMaster(error, [&](auto& master) {
        copyFunctionName(master.GetLibrary(textOf(library)), functionIndex, name);
    });
}

void FXGetFunNameByLibIndex(int32_t libraryIndex, int32_t functionIndex, char* name, FXError* error) {
    withMaster(error,
               [&](auto& master) { copyFunctionName(libraryAt(master, libraryIndex), functionIndex, name); });
}

int32_t FXNewLib(const char* library, FXError* error) {
    // withMaster without a fallback value tells whether the operation went through, which becomes
    // 0 or -1 here.
    return withMaster(error, [&](auto& master) { master.NewLibrary(textOf(library)); }) ? 0 : -1;
}

void FXSetLibName(const char* library, const char* newName, FXError* error) {
    withMaster(error, [&](auto& master) { master.RenameLibrary(textOf(library), textOf(newName)); });
}

void FXDeleteLib(const char* library, FXError* error) {
    withMaster(error, [&](auto& master) { master.DeleteLibrary(textOf(library)); });
}

bool FXIsLibReadOnly(const char* library, FXError* error) {
    return withMaster(error, false,
                      [&](auto& master) { return master.GetLibrary(textOf(library)).readOnly; });
}

bool FXExport(const char* library, const char* const* functions, const char* path, int32_t mode,
              FXError* error) {
    return withMaster(error, [&](auto& master) {
        std::vector<std::string> names;
        // A null list counts as an empty one. Otherwise the list must end with a null pointer:
        // "A", "B", null gives two names.
        for (auto name = functions; name && *name; ++name)
            names.emplace_back(*name);
        // Every mode other than FX_EXPORT_WITH_CALLEES exports just the listed functions.
        Export(master, textOf(library), names, textOf(path), mode == FX_EXPORT_WITH_CALLEES);
    });
}

bool FXImport(const char* path, char*** imported, const char* /*library*/, FXError* error) {
    return withSession(error, false, [&](Session& session) {
        // Import runs before emplace replaces the old list, so a failed import leaves the previous
        // one valid. A successful one ends the pointers handed out before.
        TextList& list = session.lastImport.emplace(Import(session.master, textOf(path)));
        // The session keeps ownership; the caller reads the list but must not free it.
        if (imported)
            *imported = list.data();
        return true;
    });
}

void FXCleanUpAfterImport() {
    if (const auto& session = currentSession())
        session->lastImport.reset();
}

void FXImportWrapper(const char* path, const char* /*library*/) {
    withMaster(nullptr, [&](auto& master) {
        Import(master, textOf(path));
        // Reached only if Import did not throw, so a package that could not be imported stays on
        // disk.
        files::remove(path);
    });
}

void FXSetSourceCodeIsSecret(const char* path) {
    setSecret(path, true);
}

void FXSetSourceCodeIsAvailible(const char* path) {
    setSecret(path, false);
}
