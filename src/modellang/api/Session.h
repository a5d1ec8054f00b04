// The one login behind the C interface, and the boundary at which refusals become error records.
#pragma once

#include "modellang/api/BoundFunction.h"
#include "modellang/library/XMasterOfFunctions.h"
#include "platform/Strings.h"

#include <list>
#include <map>

namespace morvalen::modellang {

/// Texts as a C caller reads them: an array of pointers that ends with a null.
class TextList {
public:
    explicit TextList(std::vector<std::string> texts);
    TextList(const TextList&) = delete;
    TextList& operator=(const TextList&) = delete;

    [[nodiscard]] char** data() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

/// What the last run handed to a C caller.
struct RunOutputs {
    std::vector<Graphic> graphics;  ///< owns the texts of the records
    std::vector<FXGraphic> records;
    std::list<TextList> sets;
};

struct Session {
    Session(std::string login, const std::string& libraryRoot, std::int32_t language, FXDataCallback callback)
        : loginName(std::move(login)), dataCallback(callback), master(libraryRoot, language) {}

    std::string loginName;
    FXDataCallback dataCallback;
    FXBreakCallback breakCallback = nullptr;
    XMasterOfFunctions master;

    RunOutputs lastRun;
    std::optional<TextList> lastImport;

    /// Spares `FXExecuteFun` a link on every call, for as long as the functions stay at this revision.
    std::map<Handle, std::shared_ptr<const BoundFunction>> bindings;
    std::uint64_t bindingsRevision = 0;
};

/// Null while nobody is logged in.
[[nodiscard]] std::unique_ptr<Session>& currentSession();

/// Writes the exception that is being handled into the record, if there is one.
void reportCurrentException(FXError* error, std::int32_t language) noexcept;

/// Runs `body` on the session and returns its result, or `failure` with the reason in the record.
template <typename Result, typename Body>
Result withSession(FXError* error, Result failure, Body body) noexcept {
    Session* session = currentSession().get();
    const std::int32_t language = session ? session->master.language() : FX_LANGUAGE_ENGLISH;
    try {
        if (!session)
            throw Refusal(Message::NotStarted, {}, "");
        if (error)
            error->_iKindOfError = FX_NO_ERROR;
        return body(*session);
    } catch (...) {
        reportCurrentException(error, language);
        return failure;
    }
}

template <typename Result, typename Body>
Result withMaster(FXError* error, Result failure, Body body) noexcept {
    return withSession(error, std::move(failure), [&](Session& session) { return body(session.master); });
}

/// For a body without a result; tells whether it ran to its end.
template <typename Body>
bool withMaster(FXError* error, Body body) noexcept {
    return withMaster(error, false, [&](XMasterOfFunctions& master) {
        body(master);
        return true;
    });
}

/// A C caller's text, of which a null pointer is the empty one.
[[nodiscard]] inline std::string textOf(const char* text) {
    return std::string(viewOf(text));
}

}  // namespace morvalen::modellang
