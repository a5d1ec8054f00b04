// The presentation library: the files of the presentation folder, known by category and name.
#pragma once

#include "app/models/library/PresentationIndex.h"
#include "app/models/presentation/XPresentation.h"

namespace morvalen {

struct PresentationHelp {
    std::string text;  ///< empty when there is none
    bool readOnly = false;
};

/// Names are compared without regard to case. The index in memory changes only when its file does, and while
/// that cannot be read every operation fails.
class XPresentationFile {
public:
    /// The library of the user's presentation folder.
    XPresentationFile();
    /// The library of any folder. An empty name means PRES.INF.
    explicit XPresentationFile(std::string_view folder, std::string_view indexName = "");

    /// The program's own library, which is read on first use.
    [[nodiscard]] static XPresentationFile& instance();
    static void destroyInstance();

    // The index

    /// Creates an empty index where there is none.
    bool readIndex();
    [[nodiscard]] bool writeIndex() const;

    [[nodiscard]] const PresentationIndex& categories() const { return index_; }
    /// Valid until the next change.
    [[nodiscard]] const XPresentationCategory* findCategory(std::string_view name) const;
    [[nodiscard]] bool contains(std::string_view category, std::string_view name) const;
    /// The first category that holds the name.
    [[nodiscard]] std::optional<std::string> findCategoryOf(std::string_view name) const;
    /// The entry whose file is exactly the last part of `path`.
    [[nodiscard]] std::optional<PresentationName> findByFile(std::string_view path) const;
    [[nodiscard]] std::vector<std::string> getCategoryNames() const;
    [[nodiscard]] std::vector<std::string> getPresentationNames(std::string_view category) const;
    /// The file's name without its folder.
    [[nodiscard]] std::optional<std::string> getPresentationFile(std::string_view category,
                                                                 std::string_view name) const;
    /// The number of presentations in all categories.
    [[nodiscard]] int hasPresentations() const;

    // Loading. A presentation gets its names from the index, whatever its file says.

    /// An empty category means the first that holds the name. Null when it, or its function, cannot be read.
    [[nodiscard]] std::unique_ptr<XPresentation> loadPresentation(
        std::string_view category, std::string_view name, Feedback feedback = Feedback::Silent,
        PresentationKind minimumKind = PresentationKind::Any) const;
    /// Those with signals, or only the optimisable ones, ordered by title.
    [[nodiscard]] std::vector<std::unique_ptr<XPresentation>> loadAll(bool onlyOptimisable) const;
    [[nodiscard]] std::unique_ptr<XPresentation> findByOptName(std::string_view optName) const;
    /// For each name its optimisable presentation, or null.
    [[nodiscard]] std::vector<std::unique_ptr<XPresentation>> loadBestCollection(
        std::span<const std::string> optNames) const;

    // Storing

    /// Creates the category and the entry if need be. Optimisation results that no longer fit are deleted.
    [[nodiscard]] bool savePresentation(XPresentation& presentation, std::string_view category,
                                        std::string_view name);
    /// The same for the contents of a presentation file, which are stored as they are.
    [[nodiscard]] bool savePresentation(std::string_view bytes, std::string_view category,
                                        std::string_view name);
    /// Lists a file that lies in the folder, in the category of exactly that name.
    bool addEntry(std::string_view file, std::string_view name, std::string_view category);

    bool addCategory(std::string_view name, Feedback feedback = Feedback::Silent);
    bool renameCategory(std::string_view oldName, std::string_view newName,
                        Feedback feedback = Feedback::Silent);
    bool renamePresentation(std::string_view category, std::string_view oldName, std::string_view newName,
                            Feedback feedback = Feedback::Silent);
    bool movePresentation(std::string_view fromCategory, std::string_view name, std::string_view toCategory,
                          Feedback feedback = Feedback::Silent);
    /// Deletes a presentation with its help text and optimisation results or, without a name, a category
    /// with its presentation files.
    bool remove(std::string_view category, std::optional<std::string_view> name,
                Feedback feedback = Feedback::Silent);
    /// Asks the user for a new optimisation name; true when it was changed.
    bool setOptName(std::string_view category, std::string_view name);

    // Help texts

    /// Every line ends in CR LF, so that a text that is loaded and saved again stays as it was.
    [[nodiscard]] PresentationHelp loadHelpText(std::string_view category, std::string_view name) const;
    bool saveHelpText(std::string_view category, std::string_view name, std::string_view help,
                      Feedback feedback = Feedback::Silent) const;
    bool deleteHelpFile(std::string_view category, std::string_view name) const;

    // Packs. Both report their failures to the user.

    /// Creates or extends the pack. Names that are unknown or unreadable are skipped.
    bool exportPack(std::string_view category, std::span<const std::string> names,
                    std::string_view packPath) const;
    /// Appends the title of each stored presentation to `imported`. True when there was one and all were
    /// stored; the records before a bad one stay.
    bool importPack(std::string_view packPath, std::vector<std::string>& imported);
    /// Whether the pack's own bytes are at fault: it can be read, but not whole.
    [[nodiscard]] static bool isDamagedPack(std::string_view packPath);

private:
    [[nodiscard]] const PresentationEntry* findEntry(std::string_view category, std::string_view name) const;
    [[nodiscard]] std::string pathOf(std::string_view file) const;
    [[nodiscard]] std::optional<std::string> helpPath(std::string_view category, std::string_view name) const;
    [[nodiscard]] std::string freeFileName(std::string_view name) const;
    /// Reads the entry's file under the index's names.
    [[nodiscard]] std::unique_ptr<XPresentation> read(std::string_view category, std::string_view name,
                                                      PresentationReadOptions options = {}) const;
    [[nodiscard]] std::vector<std::unique_ptr<XPresentation>> readAll(
        const PresentationReadOptions& options) const;
    /// Has `writeFile` write the entry's file, and then lists a new entry.
    bool store(std::string_view category, std::string_view name,
               const std::function<bool(const std::string& path)>& writeFile);
    /// Saves `changed`, and makes it the index when that worked.
    bool commit(PresentationIndex changed, Feedback feedback);
    void reportSaveError(Feedback feedback) const;

    std::string folder_;
    std::string indexPath_;
    bool isOpen_ = false;
    PresentationIndex index_;
};

}  // namespace morvalen
