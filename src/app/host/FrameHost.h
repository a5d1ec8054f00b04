// How a feature reaches the main frame, as far as that takes no window types. The shell implements it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvalen {

class Portfolio;
struct QuickInfo;

/// The instrument and the object list that the windows follow.
class SelectionHost {
public:
    virtual ~SelectionHost() = default;

    /// Empty when there is none.
    [[nodiscard]] virtual std::string getCurrentItem() const = 0;
    /// Tells every window. An empty code lets the user choose: from the object list with `choose`, else from
    /// the whole database. False when nothing changed.
    virtual bool setCurrentItem(std::string_view code, bool choose = false) = 0;

    [[nodiscard]] virtual Portfolio& objectList() = 0;
    /// Loads the file into the object list, shows it in speed bar and status line, and selects its first
    /// item.
    virtual void openObjectList(std::string_view path) = 0;
    /// Makes that item of the object list current; an index out of range means the list's current one.
    virtual void selectObject(int index) = 0;

    /// A path; empty when there is no favourite list.
    [[nodiscard]] virtual std::string favoriteSet() const = 0;
    virtual void setFavoriteSet(std::string_view path) = 0;
};

/// The status line, and what a long operation needs.
class StatusHost {
public:
    virtual ~StatusHost() = default;

    virtual void showStatusText(std::string_view text) = 0;
    /// From 0 to 1. A 0 ends a running bar.
    virtual void setProgress(float fraction) = 0;
    /// Whether Escape, Q or Ctrl+C was pressed since the last call. Other waiting keys are thrown away.
    [[nodiscard]] virtual bool userBreakRequested() = 0;
    /// Handles the events that are waiting, apart from the user's input.
    virtual void processBackgroundEvents() = 0;
};

/// The numbers are those of the windows' change operations.
enum class ChangeKind {
    CurrentItem = 1,
    Function = 8,  ///< a function of the model language was compiled anew; the argument is its handle
    Rebuild = 32,  ///< notes or information changed, or a chart is to be built from its specification again
};

inline constexpr std::intptr_t noChangeArgument = -1;

/// News for the open windows.
class NoticeHost {
public:
    virtual ~NoticeHost() = default;

    virtual void broadcastChange(ChangeKind kind, std::intptr_t argument = noChangeArgument) = 0;
    /// Tells the analyst panel that a presentation was added to the category, or deleted from it.
    virtual void presentationListChanged(std::string_view category, bool deleted) = 0;
    /// After a good compile, or with `afterRun` a good run of a model: the window of errors, if there is
    /// one, is out of date. A run clears only the errors of an earlier run.
    virtual void clearCompileErrors(bool /*afterRun*/) {}
    /// Queues a message for the window with that handle.
    virtual void postToWindow(std::uint32_t window, int message, std::intptr_t first,
                              std::intptr_t second) = 0;
    /// Opens the user guide.
    virtual void showHelpTopic(int context) = 0;
    /// Shows the object's information item in the last news viewer that is not locked, or in a new one.
    virtual void showNews(std::string_view code, const QuickInfo& item) = 0;
};

class FrameHost : public SelectionHost, public StatusHost, public NoticeHost {};

}  // namespace morvalen
