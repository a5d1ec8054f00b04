/*
 * Writes a portfolio's daily values into the market database as an instrument of its own. Run
 * takes the portfolio, the dates and the window's texts and opens the form; accept settles name
 * and code, has a record written for each day that ExportDays delivers, and adds the description
 * if that went well. Name and code are kept in the settings by portfolio folder, so later exports
 * reach the same instrument. The form keeps only a pointer to the portfolio, which must therefore
 * stay alive until Run returns.
 */
#include "portfolio/program/ui/ExportDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QTime>

#include "platform/Numbers.h"
#include "portfolio/program/core/Global.h"
#include "portfolio/program/ui/Forms.h"
#include "tools/common/Forms.h"
#include "tools/common/dates/TUpdDate.h"

namespace morvalen::morport {
namespace {

/// The item type "Portfolio Index" of the database library.
constexpr int portfolioIndexType = 18;

/// The insides of the two forms.
constexpr QSize dialogSize(461, 114), statusSize(215, 51);

}  // namespace

ExportStatus::ExportStatus(QWidget* owner) : QDialog(owner, tools::dialogBorder), date_(new QLabel) {
    setFont(tools::formFont(tools::formPixels));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(Colon(Text::ExportingDate)), 0, 0);
    layout->addWidget(date_, 0, 1);
    // Measured once the label has the form's face.
    date_->setMinimumWidth(date_->fontMetrics().horizontalAdvance("0000-00-000"));
    layout->setColumnStretch(1, 1);
    tools::setCaption(*this, Txt(Text::ExportingWait) + "...");
    tools::setClientSize(*this, statusSize);
}

void ExportStatus::ShowDate(const std::string& date) {
    date_->setText(Tr(date));
}

ExportDialog::ExportDialog(QWidget* owner, const Session& session, IniFile& settings)
    : QDialog(owner, tools::dialogBorder),
      session_(session),
      settings_(settings),
      name_(new QLineEdit),
      status_(this) {
    setFont(tools::formFont(tools::formPixels));
    auto* layout = new QGridLayout(this);
    name_->setMaxLength(30);
    layout->addWidget(BuddyLabel(Colon(Text::ExportNameLabel), name_), 0, 0);
    layout->addWidget(name_, 0, 1);
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QString(26, 'M')));
    // The form's height stands between the name and the buttons.
    layout->setRowStretch(1, 1);
    const OkCancel buttons = AddButtons(*this, *layout, Text::Ok, Text::Cancel);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    connect(ok_, &QPushButton::clicked, this, &ExportDialog::accept);
    tools::setCaption(*this, Txt(Text::ExportDbTitle));
    tools::setClientSize(*this, dialogSize);
}

void ExportDialog::Run(const TPortfolio& portfolio, const std::string& first, const std::string& last,
                       const TDescription& description) {
    portfolio_ = &portfolio;
    first_ = first;
    last_ = last;
    description_ = description;
    // The settings key is the folder with a word after it: folder "abc" gives "abcName" here and
    // "abcCode" in accept.
    const std::string stored = settings_.getString("Export", portfolio.Folder + "Name");
    name_->setText(Tr(stored.empty() ? ShownPortfolioName(portfolio.Name) : stored));
    // Once a name is stored it can be seen but not altered, because the instrument in the database
    // already bears it.
    name_->setEnabled(stored.empty());
    name_->setFocus();
    exec();
}

void ExportDialog::accept() {
    const std::string folder = portfolio_->Folder;
    const std::string stored = settings_.getString("Export", folder + "Name");
    const std::string name = StripLeadingBlanks(Narrow(name_->text()));
    if (name.empty()) {
        Inform(Text::BadObjName, Text::ObjName);
        name_->setFocus();
        return;
    }
    // Only a first export has to find its name free. Later on the name is known to the database
    // because the earlier export put it there.
    if (stored.empty() && !session_.CodeOf(name).empty()) {
        MsgBox(Txt(Text::ObjNamed) + " '" + name + "' " + Txt(Text::ObjNameTaken), Txt(Text::ObjName),
               Box::Information);
        name_->setFocus();
        return;
    }
    std::string code = settings_.getString("Export", folder + "Code");
    // A code is chosen only once. The test handed over tells whether a candidate already names an
    // object, so that the choice can pass over codes in use.
    if (code.empty())
        code = ChooseExportCode(folder, [this](const std::string& candidate) {
            std::string known;
            return session_.db.GetObjName(candidate, known);
        });
    // Stored before the first record is written, so an export that fails halfway goes on with the
    // same name and code next time.
    settings_.setString("Export", folder + "Name", name);
    settings_.setString("Export", folder + "Code", code);
    // ExportPrices lets window events through while it works; with the buttons live, a second
    // click could start another export inside this one.
    ok_->setEnabled(false);
    cancel_->setEnabled(false);
    const bool written = ExportPrices(name, code);
    if (written)
        WriteDescription(code);
    ok_->setEnabled(true);
    cancel_->setEnabled(true);
    // The form closes after a failure too, which ExportPrices has already reported.
    QDialog::accept();
}

bool ExportDialog::ExportPrices(const std::string& name, const std::string& code) {
    // The object is set up only when the database doesn't know the name, so a repeated export just
    // adds records.
    if (session_.CodeOf(name).empty())
        session_.db.SetObjData(code, name, portfolioIndexType, 0, 0, 0);
    status_.show();
    const TExportOutcome outcome = ExportDays(
        *portfolio_, session_.prices, settings_, first_, last_,
        [this, &code](const TExportDay& day) {
            QXRec record{};
            record.date = tools::TQXDate(day.Date, 0).AsQXTime();
            // A day has one index value, so it stands for all four prices. The portfolio's total
            // goes in as volume and the day's flow as the second quantity.
            record.high = record.low = record.close = record.open = day.Index;
            record.volume = day.Total;
            record.quantity2 = day.Flow;
            return session_.db.AddRec(code, record);
        },
        [this](const std::string& date) {
            status_.ShowDate(date);
            // Without this the status window would not repaint until the loop over the days had
            // ended.
            QApplication::processEvents();
        });
    status_.hide();
    if (!outcome.Written)
        MsgBox(formatText(Txt(Text::ExportRecordFailed), outcome.FailedDate), Txt(Text::ExportDbTitle),
               Box::Warning);
    return outcome.Written;
}

void ExportDialog::WriteDescription(const std::string& code) {
    description_.PortName = portfolio_->Name;
    description_.FirstDate = first_;
    description_.LastDate = last_;
    const QTime now = QTime::currentTime();
    // Two digits each, so five past nine becomes "09:05".
    description_.Clock = formatText("%02d:%02d", now.hour(), now.minute());
    session_.db.AddInfo(code, "1980-01-01", "COMPDESCR", 32, "ORVEX", "12:00",
                        DescriptionText(description_, Lang()));
}

}  // namespace morvalen::morport
