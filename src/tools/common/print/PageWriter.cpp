#include "tools/common/print/PageWriter.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "base/PretendPrinter.h"
#include "platform/Path.h"
#include "tools/common/Forms.h"

namespace morvalen::tools {
namespace {

PrintRecorder* recorder = nullptr;

/// The text without the blanks at its end, which take no room on the page.
std::string_view visiblePart(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

/// The name of a job written into a file, which the print dialog offers in its folder: the title as a plain
/// file name, less the extension of a title that names a file (a list's "minport.qxs").
std::string offeredFileName(std::string_view title) {
    const std::string_view extension = path::extension(title);
    const bool namesAFile = extension.size() >= 2 && extension.size() <= 5 &&
                            std::ranges::all_of(extension.substr(1), [](char c) {
                                return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
                            });
    std::string name = path::plainName(namesAFile ? title.substr(0, title.size() - extension.size()) : title);
    return (name.empty() ? std::string("print") : name) + ".pdf";
}

/// Offers a job into a file under the name of its title, in the folder that the dialog takes: the current
/// one when it lies in the home folder, else the home folder. The dialog's own offer is the title as it
/// stands, whose "/" (as in "vinster/förluster") leads into a folder that is not there.
void offerFileName(QPrintDialog& dialog, std::string_view title) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!field)
        return;
    const QString home = QDir::homePath();
    QString folder = QDir::currentPath();
    if (folder != home && !folder.startsWith(home + QLatin1Char('/')))
        folder = home;
    field->setText(QDir(folder).filePath(qtText(offeredFileName(title))));
}

/// Draws on a printer that the print dialog set up.
class PrinterSurface : public PageSurface {
public:
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
        painter_.begin(printer_.get());
    }

    int width() const override { return painter_.device()->width(); }
    int height() const override { return painter_.device()->height(); }

    void setFont(std::string_view family, int points) override {
        QFont font(qtText(family));
        font.setPointSize(points);
        painter_.setFont(font);
    }

    void setPenWidth(int width) override {
        QPen pen = painter_.pen();
        pen.setWidth(width);
        painter_.setPen(pen);
    }

    int textWidth(std::string_view text) const override {
        return painter_.fontMetrics().horizontalAdvance(qtText(text));
    }

    int textHeight() const override {
        return painter_.fontMetrics().boundingRect(QStringLiteral("A")).height();
    }

    void text(int x, int y, std::string_view text) override {
        painter_.drawText(x, y + painter_.fontMetrics().ascent(), qtText(text));
    }

    void textWithin(int x, int y, std::string_view text, int width) override {
        const int wide = textWidth(visiblePart(text));
        if (wide <= width || wide <= 0)
            return this->text(x, y, text);
        painter_.save();
        painter_.translate(x, y + painter_.fontMetrics().ascent());
        painter_.scale(static_cast<double>(width) / wide, 1);
        painter_.drawText(0, 0, qtText(text));
        painter_.restore();
    }

    void line(int x1, int y1, int x2, int y2) override { painter_.drawLine(x1, y1, x2, y2); }
    void newPage() override { printer_->newPage(); }
    void end() override { painter_.end(); }

    void abort() override {
        const bool aborted = printer_->abort();
        painter_.end();
        // A file, which no spooler takes back, would hold the pages printed so far as though they were all.
        if (!aborted && !printer_->outputFileName().isEmpty())
            QFile::remove(printer_->outputFileName());
    }

private:
    std::unique_ptr<QPrinter> printer_;
    mutable QPainter painter_;
};

class RecordingSurface : public PageSurface {
public:
    explicit RecordingSurface(RecordedJob& job) : job_(&job) { job_->pages.emplace_back(); }

    int width() const override { return 4800; }
    int height() const override { return 6400; }
    void setFont(std::string_view, int) override {}
    void setPenWidth(int) override {}
    int textWidth(std::string_view text) const override { return 40 * static_cast<int>(text.size()); }
    int textHeight() const override { return 100; }

    void text(int x, int y, std::string_view text) override {
        job_->pages.back().push_back({false, x, y, x, y, std::string(text)});
    }

    void textWithin(int x, int y, std::string_view text, int width) override {
        const int wide = textWidth(visiblePart(text));
        job_->pages.back().push_back({false, x, y, x + std::min(wide, width), y, std::string(text)});
    }

    void line(int x1, int y1, int x2, int y2) override {
        job_->pages.back().push_back({true, x1, y1, x2, y2, {}});
    }

    void newPage() override { job_->pages.emplace_back(); }
    void end() override { job_->ended = true; }
    void abort() override { job_->aborted = true; }

private:
    RecordedJob* job_;
};

}  // namespace

std::unique_ptr<PageSurface> printerSurface(std::unique_ptr<QPrinter> printer) {
    return std::make_unique<PrinterSurface>(std::move(printer));
}

std::optional<PrintChoice> choosePrinter(QWidget* parent, std::string_view documentTitle,
                                         PageOrientation orientation) {
    if (recorder)
        return recorder->answer(documentTitle);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(qtText(documentTitle));
    if (orientation == PageOrientation::Landscape)
        printer->setPageOrientation(QPageLayout::Landscape);
    printer->setCollateCopies(true);
    // The pretend printer of morvalen.ini takes the job here as well, as the next file of its folder; the
    // dialog then offers that file.
    const std::optional<std::string> pretendFolder = pretendPrinterFolder();
    if (pretendFolder) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(
            QString::fromStdString(path::toNative(nextPretendJobFile(*pretendFolder))));
    }
    QPrintDialog dialog(printer.get(), parent);
    if (!pretendFolder)
        offerFileName(dialog, documentTitle);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Qt makes the copies itself when the printer cannot; the job then draws one.
    const int copies = printer->supportsMultipleCopies() ? 1 : std::max(printer->copyCount(), 1);
    return PrintChoice{printerSurface(std::move(printer)), copies};
}

PageWriter::PageWriter(PageSurface& surface, std::function<bool()> cancelled)
    : surface_(&surface), cancelled_(std::move(cancelled)) {
    lineStep_ = static_cast<int>(std::lround(std::abs(surface_->textHeight()) * 1.15));
}

void PageWriter::setFont(std::string_view family, int points) {
    surface_->setFont(family, points);
    lineStep_ = static_cast<int>(std::lround(std::abs(surface_->textHeight()) * 1.15));
}

void PageWriter::centred(int y, std::string_view text) {
    surface_->text((width() - textWidth(text)) / 2, y, text);
}

void PageWriter::underlined(int x, int y, std::string_view text, int ruleY) {
    surface_->text(x, y, text);
    surface_->line(x, ruleY, x + textWidth(text), ruleY);
}

void PageWriter::pageNumber(int y) {
    centred(y, "- " + std::to_string(page_) + " -");
}

void PageWriter::startCopy() {
    if (begun_)
        surface_->newPage();
    begun_ = true;
    page_ = 1;
}

void PageWriter::newPage() {
    surface_->newPage();
    ++page_;
}

bool PageWriter::cancelled() {
    if (!wasCancelled_ && cancelled_)
        wasCancelled_ = cancelled_();
    return wasCancelled_;
}

bool PageWriter::finish() {
    if (wasCancelled_) {
        surface_->abort();
        return false;
    }
    surface_->end();
    return true;
}

std::vector<std::string> RecordedJob::texts(std::size_t page) const {
    std::vector<RecordedItem> items;
    for (const RecordedItem& item : pages.at(page))
        if (!item.isLine)
            items.push_back(item);
    std::ranges::stable_sort(items, [](const RecordedItem& a, const RecordedItem& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    std::vector<std::string> texts;
    for (const RecordedItem& item : items)
        texts.push_back(item.text);
    return texts;
}

PrintRecorder::PrintRecorder(int copies) : copies_(copies), previous_(recorder) {
    recorder = this;
}

PrintRecorder::~PrintRecorder() {
    recorder = previous_;
}

std::optional<PrintChoice> PrintRecorder::answer(std::string_view documentTitle) {
    ++dialogs_;
    if (copies_ <= 0)
        return std::nullopt;
    jobs_.push_back({std::string(documentTitle), copies_, {}, false, false});
    return PrintChoice{std::make_unique<RecordingSurface>(jobs_.back()), copies_};
}

}  // namespace morvalen::tools
