/*
 * Keeps the one host that presentations ask to compile, list errors and prompt for text, and falls
 * back to defaults that open no prompt. The host is held by plain pointer and not owned, so it
 * must be replaced before it is destroyed.
 */
#include "app/models/PresentationHost.h"

#include <utility>

#include "app/host/Messages.h"
#include "modellang/api/Formix.h"

namespace morvalen {
namespace {

PresentationHost* currentHost = nullptr;

}  // namespace

bool PresentationHost::compileFunction(int handle) {
    FXError error{};
    return FXCompileFun(handle, nullptr, &error, 1) == 0;
}

void PresentationHost::showCompileErrors(std::span<const FXError> errors, bool) {
    // Shows only the first error; an empty span must not be passed.
    showMessageText(errors.front()._szText);
}

std::optional<std::string> PresentationHost::askText(std::string_view, std::string_view) {
    return std::nullopt;
}

PresentationHost& presentationHost() {
    static PresentationHost withoutWindows;
    return currentHost ? *currentHost : withoutWindows;
}

PresentationHost* setPresentationHost(PresentationHost* host) {
    return std::exchange(currentHost, host);
}

bool refuse(Feedback feedback, std::string_view message) {
    if (feedback == Feedback::Messages)
        showMessageText(message);
    return false;
}

}  // namespace morvalen
