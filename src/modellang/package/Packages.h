// Carries functions from one installation to another. Failures throw a `Refusal`.
#pragma once

#include "modellang/library/XMasterOfFunctions.h"

namespace morvalen::modellang {

/// Appends the functions, and then their direct callees if asked, to the package at `path`. After a failure
/// the package holds the whole records that came before it.
void Export(XMasterOfFunctions& master, const std::string& library, const std::vector<std::string>& functions,
            const std::string& path, bool withCallees);

/// Creates or replaces the package's functions and returns "library - function" for each. After a failure
/// those before it stay imported.
std::vector<std::string> Import(XMasterOfFunctions& master, const std::string& path);

}  // namespace morvalen::modellang
