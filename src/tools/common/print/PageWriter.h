// The one page writer of the tool programs: a print job on a printer that the user chose, in the printer's
// own units, with the pieces every printout of theirs has (a title, headings, rules, rows, "- n -" at the
// foot of each page, copies) and a cancel check between rows. Tests answer the print dialog and record the
// pages instead.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPrinter;
class QWidget;

namespace morvalen::tools {

/// Where a job draws. Coordinates are the device's units, from the top left of the printable area.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;
    virtual void setFont(std::string_view family, int points) = 0;
    virtual void setPenWidth(int width) = 0;
    [[nodiscard]] virtual int textWidth(std::string_view text) const = 0;
    /// The height of the text "A" in the font.
    [[nodiscard]] virtual int textHeight() const = 0;
    /// `y` is the top of the text.
    virtual void text(int x, int y, std::string_view text) = 0;
    /// As `text`, narrowed to `width` when its characters up to the last that is no blank are wider.
    virtual void textWithin(int x, int y, std::string_view text, int width) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void newPage() = 0;
    virtual void end() = 0;
    virtual void abort() = 0;
};

/// A chosen printer, ready to begin a job.
struct PrintChoice {
    std::unique_ptr<PageSurface> surface;
    int copies = 1;
};

enum class PageOrientation { Portrait, Landscape };

/// Draws on a printer that is set up; a job that is aborted leaves no file behind where the printer writes
/// one.
[[nodiscard]] std::unique_ptr<PageSurface> printerSurface(std::unique_ptr<QPrinter> printer);

/// Shows the print dialog, set to the orientation; nothing when the user cancels it or no printer can be had.
[[nodiscard]] std::optional<PrintChoice> choosePrinter(
    QWidget* parent, std::string_view documentTitle, PageOrientation orientation = PageOrientation::Portrait);

/// Draws one job, page by page. Texts are narrow.
class PageWriter {
public:
    /// `cancelled` is asked between rows; it lets pending window messages through.
    PageWriter(PageSurface& surface, std::function<bool()> cancelled);

    [[nodiscard]] int width() const { return surface_->width(); }
    [[nodiscard]] int height() const { return surface_->height(); }
    void setFont(std::string_view family, int points);
    void setPenWidth(int width) { surface_->setPenWidth(width); }
    /// The height of "A" times 1.15, rounded: the distance of two lines.
    [[nodiscard]] int lineStep() const { return lineStep_; }
    [[nodiscard]] int textWidth(std::string_view text) const { return surface_->textWidth(text); }
    /// The height of "A" in the font.
    [[nodiscard]] int textHeight() const {
        return surface_->textHeight() < 0 ? -surface_->textHeight() : surface_->textHeight();
    }

    void text(int x, int y, std::string_view text) { surface_->text(x, y, text); }
    /// A text that stays within a column of that width: a wider one is narrowed, never cut.
    void textWithin(int x, int y, std::string_view text, int width) {
        surface_->textWithin(x, y, text, width);
    }
    void centred(int y, std::string_view text);
    /// A text with a rule under it at `ruleY`, as long as the text is wide.
    void underlined(int x, int y, std::string_view text, int ruleY);
    void line(int x1, int y1, int x2, int y2) { surface_->line(x1, y1, x2, y2); }
    /// "- n -" of the current page, centred.
    void pageNumber(int y);

    [[nodiscard]] int page() const { return page_; }
    /// Starts a copy: page 1 again, on a new sheet unless nothing was drawn yet.
    void startCopy();
    void newPage();
    /// Asks the cancel check; once it said yes, the answer stays.
    [[nodiscard]] bool cancelled();
    /// Ends the job, or aborts it when it was cancelled. True when it was printed.
    bool finish();

private:
    PageSurface* surface_;
    std::function<bool()> cancelled_;
    int lineStep_ = 0;
    int page_ = 1;
    bool begun_ = false;
    bool wasCancelled_ = false;
};

/// What a recorded job drew: texts and lines, page by page. A text narrowed to a width ends at `x2`; other
/// texts have `x2` equal to `x`.
struct RecordedItem {
    bool isLine = false;
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    std::string text;
};
struct RecordedJob {
    std::string title;
    int copies = 1;
    std::vector<std::vector<RecordedItem>> pages;
    bool ended = false;
    bool aborted = false;

    /// The texts of a page, top to bottom and left to right.
    [[nodiscard]] std::vector<std::string> texts(std::size_t page) const;
};

/// While it lives, print dialogs are answered by it and jobs are recorded. A page is 4800 by 6400 units;
/// a character is 40 wide and "A" 100 high, whatever the font.
class PrintRecorder {
public:
    /// `copies` 0 answers Cancel.
    explicit PrintRecorder(int copies = 1);
    PrintRecorder(const PrintRecorder&) = delete;
    ~PrintRecorder();

    void setCopies(int copies) { copies_ = copies; }
    [[nodiscard]] const std::deque<RecordedJob>& jobs() const { return jobs_; }
    [[nodiscard]] int dialogs() const { return dialogs_; }

    std::optional<PrintChoice> answer(std::string_view documentTitle);

private:
    int copies_;
    int dialogs_ = 0;
    std::deque<RecordedJob> jobs_;
    PrintRecorder* previous_;
};

}  // namespace morvalen::tools
