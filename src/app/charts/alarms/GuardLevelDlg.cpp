/*
 * Lets the user edit the terms of one alarm level and hands them back through terms(). The
 * constructor fills the controls from the given terms, and terms() builds a new set from the
 * controls. Only the item code has no control: it lives in terms_ and changes through the object
 * chooser. Confirming goes through endModal, which keeps the dialog open while a field is invalid,
 * whereas deletion cancels the dialog and leaves a flag for the caller.
 */
#include "app/charts/alarms/GuardLevelDlg.h"

#include "app/charts/alarms/AlarmTexts.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/host/Instruments.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

/// What a text of the alarm file can hold.
constexpr int longestComment = 32766;

/// The dialog offers one way at a time; of a condition with both it shows that from above.
int singleCrossing(int condition) {
    // Without this early return the bit test below would turn no condition into a crossing from
    // below.
    if (condition == crossing::None)
        return condition;
    return (condition & crossing::FromAbove) != 0 ? crossing::FromAbove : crossing::FromBelow;
}

/// What a signal level does not keep: its file has no growth and no volume condition, so the dialog does not
/// offer them for one. Its price condition is kept, and stays open.
constexpr GuardLevelDlg::Id notKeptBySignals[] = {
    GuardLevelDlg::Id::GrowthLabel, GuardLevelDlg::Id::ValueChange,     GuardLevelDlg::Id::Volume,
    GuardLevelDlg::Id::NoVolume,    GuardLevelDlg::Id::VolumeFromAbove, GuardLevelDlg::Id::VolumeFromBelow,
    GuardLevelDlg::Id::VolumeLabel, GuardLevelDlg::Id::AbsoluteGrowth,  GuardLevelDlg::Id::PercentGrowth,
    GuardLevelDlg::Id::PerTick,     GuardLevelDlg::Id::PerTickNote};

}  // namespace

// changeObjectClicked compares against this text to see whether the user has written a comment of
// his own, so the same code must give the same text each time.
std::string defaultComment(std::string_view itemCode) {
    return text(Text::DefaultAlarmComment) + getObjectNameOrCode(itemCode);
}

DialogTemplate GuardLevelDlg::layout() {
    using namespace dlg;
    const auto field = [](Id id) { return editLine(id).chars(12); };
    const Group price{Id::PriceGroup,
                      "&Prisvillkor",
                      {Grid{{label("Startkurs:"), field(Id::ValueStart)},
                            {textBox(Id::GrowthLabel, "Årlig tillväxt:"_1252), field(Id::ValueChange)}},
                       radioButton(Id::PriceFromAbove, "Kursen bryter uppifrån"_1252),
                       radioButton(Id::PriceFromBelow, "Kursen bryter nedifrån"_1252)}};
    // The three buttons have to follow the order of their ids. volumeType_ counts from NoVolume,
    // and its index is used directly as the crossing value, both when the dialog is filled and
    // when terms() reads it.
    const Group volume{Id::VolumeGroup,
                       "&Volymvillkor",
                       {Row{textBox(Id::VolumeLabel, "Volym:"), field(Id::Volume)},
                        radioButton(Id::NoVolume, "Inget volymvillkor"),
                        radioButton(Id::VolumeFromAbove, "Volymen bryter uppifrån"_1252),
                        radioButton(Id::VolumeFromBelow, "Volymen bryter nedifrån"_1252)}};
    const Group dates{"&Datum",
                      {Form{{"Startdatum", field(Id::Start)}, {"Slutdatum", field(Id::Stop)}}, stretch()}};
    const Group options{
        Id::GrowthGroup,
        "&Inställningar"_1252,
        {radioButton(Id::AbsoluteGrowth, "Absolut tillväxt"_1252),
         radioButton(Id::PercentGrowth, "Procentuell tillväxt"_1252),
         checkBox(Id::PerTick, "Kontrollera volym per tick"), textBox(Id::PerTickNote, "(Endast intraday)")}};
    return {"Signalbevakningar",
            Column{checkBox(Id::Signal, "Morgondagens signal").collapsible(),
                   Grid{{price, volume}, {dates, options}},
                   Form{{"&Kommentar:", editLine(Id::Comment).chars(40)}},
                   buttonRow({okButton(), cancelButton(), pushButton(Id::Delete, "&Ta bort"),
                              pushButton(Id::ChangeObject, "&Byt Objekt")})}};
}

GuardLevelDlg::GuardLevelDlg(VWindow* owner, AlarmTerms terms, bool exists)
    : XDialog(layout(), owner), terms_(std::move(terms)) {
    setTitle(getObjectNameOrCode(terms_.itemCode));
    signal_.setChecked(terms_.mSig);
    signal_.show(terms_.mSig);
    valueStart_.setValue(isDefined(terms_.valueStart) ? terms_.valueStart : 0);
    valueChange_.setValue(terms_.valueChange);
    (singleCrossing(terms_.valueType) == crossing::FromAbove ? priceFromAbove_ : priceFromBelow_)
        .setChecked(true);
    volume_.setValue(terms_.volumeStart);
    volumeType_.setSelectedIndex(singleCrossing(terms_.volumeType));
    start_.setTime(terms_.timeStart);
    stop_.setTime(terms_.timeStop);
    (terms_.absGrowth ? absoluteGrowth_ : percentGrowth_).setChecked(true);
    perTick_.setChecked(terms_.useVolDeal);
    comment_.setText(terms_.comment);
    comment_.setTextLimit(longestComment);
    delete_.enable(exists);
    // The click handler also disables the fields that a signal level does not keep, so it is run
    // once for a level that opens as a signal.
    if (terms_.mSig)
        signalBoxClicked();
    setFocusChild(valueStart_);
}

// The price has no button for "no condition": a level that came in with None opens as from below
// and is returned as FromBelow. A condition with both ways comes back with from above only.
// Disabled fields are read like the others; for a signal level GuardLevel::save leaves those
// values out.
AlarmTerms GuardLevelDlg::terms() const {
    return {.itemCode = terms_.itemCode,
            .comment = comment_.getText(),
            .mSig = signal_.isChecked(),
            .timeStart = start_.getTime(),
            .timeStop = stop_.getTime(),
            .valueStart = valueStart_.value(),
            .valueChange = valueChange_.value(),
            .absGrowth = absoluteGrowth_.isChecked(),
            .valueType = priceFromAbove_.isChecked() ? crossing::FromAbove : crossing::FromBelow,
            .volumeStart = volume_.value(),
            .volumeType = volumeType_.selectedIndex(),
            .useVolDeal = perTick_.isChecked()};
}

void GuardLevelDlg::endModal() {
    // All five fields are validated while this array is built, before the loop looks at a result.
    // The loop then takes the first invalid one in this order, gives it the focus and returns
    // without calling the base class, which keeps the dialog open.
    const std::pair<VEditLine*, bool> fields[] = {{&valueStart_, valueStart_.validate()},
                                                  {&valueChange_, valueChange_.validate()},
                                                  {&volume_, volume_.validate()},
                                                  {&start_, start_.validate()},
                                                  {&stop_, stop_.validate()}};
    for (const auto& [field, valid] : fields) {
        if (!valid) {
            beep();
            field->takeFocus();
            return;
        }
    }
    XDialog::endModal();
}

// Clearing the box makes the level ordinary, opens the growth and volume fields and hides the box
// itself. The user therefore cannot turn the level back into a signal in the same dialog.
void GuardLevelDlg::signalBoxClicked() {
    const bool ordinary = !signal_.isChecked();
    signal_.show(!ordinary);
    for (const Id id : notKeptBySignals)
        enableItem(id, ordinary);
}

void GuardLevelDlg::deleteClicked() {
    // Set before the dialog is cancelled, so that the caller can tell a deletion from a plain
    // cancel as soon as the dialog has ended.
    deleted_ = true;
    cancelModal();
}

void GuardLevelDlg::changeObjectClicked() {
    const std::optional<std::string> code = GetVpr::chooseObject(this, {.initial = terms_.itemCode});
    // A cancelled choice or an empty code leaves the item, the comment and the title as they were.
    if (!code || code->empty())
        return;
    // The comment follows the item only while it is still the default one; a text of the user's
    // own stays. The comparison needs the old code, so it must come before itemCode is replaced.
    if (comment_.getText() == defaultComment(terms_.itemCode))
        comment_.setText(defaultComment(*code));
    terms_.itemCode = *code;
    setTitle(getObjectNameOrCode(*code));
}

}  // namespace morvalen
