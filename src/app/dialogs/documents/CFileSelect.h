// The dialog in which a document is chosen by its type and its name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/dialogs/XDialog.h"
#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/controls/VListBox.h"

namespace morvalen {

/// As a type's folder: the notes of the database.
inline constexpr std::string_view notesFolder = "NotesDB\\";

struct DocumentType {
    Label name;
    std::string folder;
    std::string extension;      ///< without its dot
    std::string defaultName{};  ///< proposed when saving; it may be a path
    Label buttonText{};         ///< empty for that of the mode
};

/// What identifies a note; see `infoQuickLocate`.
struct NoteKey {
    std::string code;
    std::string date;  ///< "yyyy-mm-dd"
    std::string title;
};

struct ChosenDocument {
    std::string path;
    int type = 0;  ///< its index among those offered
    /// Nothing for a file, and for a name that no note has.
    std::optional<NoteKey> note{};
};

class CFileSelect : public XDialog {
public:
    V_CLASS(CFileSelect, XDialog);

    /// The first two need a file that exists; Save asks before it answers with one.
    enum class Mode { Open, Edit, Save, Delete };
    enum class Id { Type = 1001, Existing, Name };
    using Types = std::span<const DocumentType>;

    /// Nothing when the user cancels.
    [[nodiscard]] static std::optional<ChosenDocument> runWithMode(VWindow* owner, Mode mode,
                                                                   const Label& title, Types types);
    [[nodiscard]] static std::optional<ChosenDocument> runOpen(VWindow* owner, const Label& title,
                                                               Types types) {
        return runWithMode(owner, Mode::Open, title, types);
    }
    /// The path, where there is only one type.
    [[nodiscard]] static std::optional<std::string> choosePath(VWindow* owner, Mode mode, const Label& title,
                                                               const DocumentType& type);

    void endModal() override { confirm(); }

private:
    struct Listed {
        std::string text;
        std::optional<NoteKey> note{};
    };

    CFileSelect(VWindow* owner, Mode mode, const Label& title, Types types);

    [[nodiscard]] const DocumentType& type() const { return types_[typeList_.selectedIndex()]; }
    [[nodiscard]] bool needsExistingFile() const { return mode_ == Mode::Open || mode_ == Mode::Edit; }
    [[nodiscard]] static std::vector<Listed> listNotes();
    [[nodiscard]] std::optional<NoteKey> noteNamed(std::string_view name) const;
    [[nodiscard]] bool mayUse(std::string_view path, std::string_view name) const;
    void fillExisting(std::string_view prefix);
    void setName(std::string_view path);
    void typeChanged();
    void existingSelected();
    void nameEdited();
    void confirm();

    const Mode mode_;
    const Types types_;
    VComboBox typeList_{Id::Type, this};
    VListBox existing_{Id::Existing, this};
    VEditLine name_{Id::Name, this};
    std::vector<Listed> listed_;
    bool edited_ = false;
    ChosenDocument chosen_;
};

}  // namespace morvalen
