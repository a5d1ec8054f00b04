/*
 * Builds the three result windows and counts the finding digits in result lines. Each constructor
 * only lays out labels in a grid above a close button; the figures arrive later through that
 * window's SetValues, which can be called again for a new result. The two windows with optional
 * rows keep their grid, since SetValues first hides or shows a row's labels and then has fitRows
 * measure the grid by that visibility. The window with fixed rows needs neither step.
 * countFindings touches no window and keeps no state.
 */
#include "dbmanager/checks/StatForms.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "database/texts/ManagerTexts.h"
#include "platform/Numbers.h"
#include "tools/common/Forms.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

QLabel* value() {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Seven zeros in the label's own font set the least width, so short counts do not narrow the
    // column, while a longer text such as a date can still widen it.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    return label;
}

QLabel* textLabel(const TextId& id) {
    auto* label = new QLabel(caption(id));
    // Plain text keeps Qt from guessing at rich text, so a "<" in a caption is shown as it stands.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void closeButton(ManagerDialog& dialog, QVBoxLayout& layout) {
    auto* box = new QDialogButtonBox;
    QPushButton* close = button(Text::Close);
    // As the default button it answers Enter, and it is wired straight to reject, so closing this
    // way ends the dialog as Escape does.
    close->setDefault(true);
    box->addButton(close, QDialogButtonBox::RejectRole);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout.addWidget(box);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout.setSizeConstraint(QLayout::SetFixedSize);
}

/// The window's height with all its rows, and what each hidden row takes off it.
constexpr int statHeight = 305, statRowStep = 24;
constexpr int infoHeight = 282, infoRowStep = 32;

/// Lays the rows one step apart, as the form has them, and fixes the window at its form's height less the
/// rows that are hidden: a hidden row gives up its step, so the rows below it move up and the close button
/// stays one step below the last row.
void fitRows(ManagerDialog& dialog, QGridLayout& grid, int fullHeight, int rowStep, int hidden) {
    // Without spacing, a row's minimum height is the whole step, and a hidden row can shrink to
    // nothing.
    grid.setVerticalSpacing(0);
    for (int row = 0; row < grid.rowCount(); ++row) {
        bool shownRow = false;
        // isVisibleTo asks whether a widget would show once the dialog does. isVisible would be
        // false for every label while the dialog is still closed, and all rows would collapse.
        // Empty cells give a null item and are passed over.
        for (int column = 0; column < grid.columnCount(); ++column)
            if (const QLayoutItem* item = grid.itemAtPosition(row, column))
                shownRow = shownRow || (item->widget() && item->widget()->isVisibleTo(&dialog));
        grid.setRowMinimumHeight(row, shownRow ? rowStep : 0);
    }
    // The caller's hidden count must agree with the rows it has hidden. With two of the four
    // optional rows off in TFrmStat, the height is 305 - 24 * 2 = 257.
    tools::setClientSize(dialog, {0, tools::insideOfWindowHeight(fullHeight - rowStep * hidden)});
}

}  // namespace

// Element 0 stays 0, so a finding's number is its index. A line without a colon adds nothing.
std::array<int, 8> countFindings(const std::vector<std::string>& lines) {
    std::array<int, 8> counts{};
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(':');
        const std::size_t end = colon == std::string::npos ? 0 : colon;
        // Digits stand at every second place, with one separator between them that is not looked
        // at. In "1,3: X" the colon is at 3, so places 0 and 2 are read and counts[1] and
        // counts[3] each rise by one. A two-digit number would break this stepping.
        for (std::size_t at = 0; at < end; at += 2)
            if (line[at] >= '1' && line[at] <= '7')
                ++counts[static_cast<std::size_t>(line[at] - '0')];
    }
    return counts;
}

TFrmStat::TFrmStat(QWidget* parent) : ManagerDialog(parent) {
    setWindowTitle(caption(Text::StatCaption));
    auto* layout = new QVBoxLayout(this);
    auto* grid = grid_ = new QGridLayout;
    grid->addWidget(textLabel(Text::ObjectCountHeading), 0, 1, Qt::AlignRight);
    grid->addWidget(textLabel(Text::Checked), 1, 0);
    CheckLabel = value();
    grid->addWidget(CheckLabel, 1, 1);
    grid->addWidget(textLabel(Text::Faulty), 2, 0);
    ErrLabel = value();
    grid->addWidget(ErrLabel, 2, 1);
    grid->addWidget(textLabel(Text::CountHeading), 3, 1, Qt::AlignRight);
    // The four optional rows take grid rows 4 to 7, below the two headings and the two object
    // counts, and the total has the fixed row 8. More rows here would run into it. Their captions
    // stay empty until SetCaptions.
    for (std::size_t row = 0; row < TextLabels.size(); ++row) {
        TextLabels[row] = new QLabel;
        TextLabels[row]->setTextFormat(Qt::PlainText);
        ValueLabels[row] = value();
        grid->addWidget(TextLabels[row], static_cast<int>(row) + 4, 0);
        grid->addWidget(ValueLabels[row], static_cast<int>(row) + 4, 1);
    }
    grid->addWidget(textLabel(Text::Total), 8, 0);
    SumLabel = value();
    grid->addWidget(SumLabel, 8, 1);
    // The labels have no parent until the grid joins the dialog's layout; from then on the dialog
    // owns and deletes them.
    layout->addLayout(grid);
    layout->addStretch();
    closeButton(*this, *layout);
}

// The order of the texts must be that of the flags and counts given to SetValues, as all three are
// matched by index alone.
void TFrmStat::SetCaptions(const std::array<std::string, 4>& texts) {
    for (std::size_t row = 0; row < texts.size(); ++row)
        TextLabels[row]->setText(shown(texts[row]));
}

void TFrmStat::SetValues(int checked, int faulty, const std::array<bool, 4>& shownRows,
                         const std::array<int, 4>& counts) {
    CheckLabel->setNum(checked);
    ErrLabel->setNum(faulty);
    int sum = 0;
    for (std::size_t row = 0; row < counts.size(); ++row) {
        ValueLabels[row]->setNum(counts[row]);
        // Hidden rows are added too, so the total equals the sum of the visible rows only when the
        // hidden ones have a count of 0.
        sum += counts[row];
        TextLabels[row]->setVisible(shownRows[row]);
        ValueLabels[row]->setVisible(shownRows[row]);
    }
    SumLabel->setNum(sum);
    // Comes after the loop because fitRows reads the visibility set there.
    fitRows(*this, *grid_, statHeight, statRowStep, static_cast<int>(std::ranges::count(shownRows, false)));
}

// All rows are permanent here, so the grid is not kept and the layout alone decides the size.
TFrmErrStat::TFrmErrStat(QWidget* parent) : ManagerDialog(parent) {
    setWindowTitle(caption(Text::StatCaption));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    StartDateLabel = value();
    StopDateLabel = value();
    NoOfCheckLabel = value();
    NoOfErrLabel = value();
    grid->addWidget(textLabel(Text::FromColon), 0, 0);
    grid->addWidget(StartDateLabel, 0, 1);
    grid->addWidget(textLabel(Text::ToColon), 1, 0);
    grid->addWidget(StopDateLabel, 1, 1);
    grid->addWidget(textLabel(Text::ObjectCountHeading), 2, 1, Qt::AlignRight);
    grid->addWidget(textLabel(Text::Checked), 3, 0);
    grid->addWidget(NoOfCheckLabel, 3, 1);
    grid->addWidget(textLabel(Text::Faulty), 4, 0);
    grid->addWidget(NoOfErrLabel, 4, 1);
    layout->addLayout(grid);
    closeButton(*this, *layout);
}

// The faulty count comes before the checked one, the reverse of the rows on screen. All four are
// strings, so the compiler would not notice a swap.
void TFrmErrStat::SetValues(const std::string& start, const std::string& stop, const std::string& faulty,
                            const std::string& checked) {
    StartDateLabel->setText(shown(start));
    StopDateLabel->setText(shown(stop));
    NoOfErrLabel->setText(shown(faulty));
    NoOfCheckLabel->setText(shown(checked));
}

TFrmErrInfo::TFrmErrInfo(QWidget* parent) : ManagerDialog(parent) {
    setWindowTitle(caption(Text::Information));
    auto* layout = new QVBoxLayout(this);
    auto* grid = grid_ = new QGridLayout;
    OpenLabel = value();
    CloseLabel = value();
    ProcChangeLabel = value();
    CondLabel = value();
    VoidLabel = value();
    // Left without text because its caption contains the threshold, which only SetValues knows.
    Label4 = new QLabel;
    Label4->setTextFormat(Qt::PlainText);
    Label5 = textLabel(Text::RelationColon);
    Label6 = textLabel(Text::NoPricesColon);
    grid->addWidget(textLabel(Text::DayCount), 0, 1, Qt::AlignRight);
    grid->addWidget(textLabel(Text::OpenDays), 1, 0);
    grid->addWidget(OpenLabel, 1, 1);
    grid->addWidget(textLabel(Text::ClosedDays), 2, 0);
    grid->addWidget(CloseLabel, 2, 1);
    grid->addWidget(Label4, 3, 0);
    grid->addWidget(ProcChangeLabel, 3, 1);
    grid->addWidget(Label5, 4, 0);
    grid->addWidget(CondLabel, 4, 1);
    grid->addWidget(Label6, 5, 0);
    grid->addWidget(VoidLabel, 5, 1);
    layout->addLayout(grid);
    layout->addStretch();
    closeButton(*this, *layout);
}

// The three counts after the flags run void, relation, change, opposite to the rows on screen.
// Mixing them up still compiles.
void TFrmErrInfo::SetValues(const std::string& threshold, int openDays, bool voidDays, bool relation,
                            int voidCount, int relationCount, int changeCount, int closedDays) {
    Label4->setText(shown(formatText(GetDbText(Text::ChangeAtLeast), threshold)));
    OpenLabel->setNum(openDays);
    CloseLabel->setNum(closedDays);
    ProcChangeLabel->setNum(changeCount);
    CondLabel->setNum(relationCount);
    VoidLabel->setNum(voidCount);
    // Caption and value must be switched together, since fitRows keeps a row's full height while
    // either of them is visible.
    Label5->setVisible(relation);
    CondLabel->setVisible(relation);
    Label6->setVisible(voidDays);
    VoidLabel->setVisible(voidDays);
    // Each flag that is off adds 1 to the hidden rows. With relation on and voidDays off that is 0
    // + 1, and the height becomes 282 - 32 = 250.
    fitRows(*this, *grid_, infoHeight, infoRowStep, int{!relation} + int{!voidDays});
}

}  // namespace morvalen::kasdb
