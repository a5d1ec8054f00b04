/*
 * Holds the one session slot, lays out texts for C callers, and turns the exception being handled
 * into an error record.
 */
#include "modellang/api/Session.h"

namespace morvalen::modellang {

// The pointers aim into `texts_`, so they are taken once the strings are in place; two texts give
// three pointers, the last one null.
TextList::TextList(std::vector<std::string> texts) : texts_(std::move(texts)) {
    for (std::string& text : texts_)
        pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
}

std::unique_ptr<Session>& currentSession() {
    static std::unique_ptr<Session> session;
    return session;
}

void reportCurrentException(FXError* error, std::int32_t language) noexcept {
    if (!error)
        return;
    try {
        // Rethrowing lets the clauses below sort the exception by type. This works only inside a
        // handler, since a bare `throw` with nothing in flight terminates the program.
        throw;
    } catch (const Refusal& refusal) {
        *error = refusal.record(language);
    } catch (const std::bad_alloc&) {
        *error = Refusal(Message::OutOfMemory, {}, "").record(language);
    } catch (const std::exception& failure) {
        *error = Refusal(Message::StepFailed, {}, failure.what()).record(language);
    } catch (...) {
        *error = Refusal(Message::StepFailed, {}, "?").record(language);
    }
}

}  // namespace morvalen::modellang
