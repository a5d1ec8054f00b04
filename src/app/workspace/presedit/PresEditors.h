// Where the rest of the program opens presentation editors and tells them of changes in the libraries.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace morvalen {

class ParameterBlock;
class VWindow;
class XPresentation;
class XPresEditDialog;

/// Brings the editor of that stored presentation to the front, or opens one when the presentation still suits
/// its function, or can be made to. False when no editor is open afterwards.
bool openPresentationEditor(std::string_view category, std::string_view name, VWindow* owner);
/// An editor on a presentation that is not stored, such as a function's default one.
XPresEditDialog* openPresEditor(std::shared_ptr<XPresentation> presentation);

/// "p0", "p1", ... of a workspace's "ModLang" block.
void savePresEditorStates(ParameterBlock& block);
/// Answers the editors that opened.
std::vector<XPresEditDialog*> restorePresEditorStates(const ParameterBlock& block);

/// After a function or library got a new name or place; without a new library it was deleted, and the
/// editors of presentations that call it close.
void notifyPresentationEditors(std::string_view library, std::optional<std::string_view> function,
                               std::optional<std::string_view> newLibrary,
                               std::optional<std::string_view> newFunction);
/// After a presentation, or without a name a whole category, left the library.
void notifyPresentationDeleted(std::string_view category, std::optional<std::string_view> name);

}  // namespace morvalen
