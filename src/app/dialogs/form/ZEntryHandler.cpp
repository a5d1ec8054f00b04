/*
 * Keeps the value of one form row as text between reading it from the row and writing it back. The
 * constructor reads the row, refresh() shows the value, and the controls then change value_ and
 * the check box. write() stores the text in the row and passes it, converted by type, to the nodes
 * of the model with the row's tag. Neither block changes before that, so entries can be edited and
 * then abandoned.
 */
#include "app/dialogs/form/ZEntryHandler.h"

#include "app/dialogs/form/PBlockForm.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

ZEntryHandler::ValueType valueTypeOf(const ParameterBlock& row) {
    using enum ZEntryHandler::ValueType;
    constexpr std::pair<std::string_view, ZEntryHandler::ValueType> words[] = {
        {"INT", Int}, {"FLOAT", Float}, {"TIME", Time}, {"PARAMETERBLOCK", None}, {"", None}};

    const std::string type = row.textOr("Type");
    for (const auto& [word, valueType] : words)
        if (equalNoCase(type, word))
            return valueType;
    // Words not in the table, such as "SET" or "DDLIST", count as text. Those with None never pass
    // a value to the model.
    return String;
}

}  // namespace

bool hasCheckBox(const ParameterBlock& row) {
    const ParameterBlock::Node* enable = row.findNode("Enable");
    return enable && enable->asInt();
}

ZEntryHandler::ZEntryHandler(ParameterBlock& row, int index, PBlockForm& form)
    : row_(row), form_(form), type_(valueTypeOf(row)), value_(row.textOr("Value")), index_(index) {
    // The template uses the same hasCheckBox() test, so a check box is bound exactly where one was
    // laid out.
    if (hasCheckBox(row)) {
        checkBox_.emplace(PBlockForm::checkId(index), &form, [this] { enableControls(); });
        checkBox_->setChecked(row.intOr("Enable") != 0);
    }
}

void ZEntryHandler::refresh() {
    showValue();
    enableControls();
}

void ZEntryHandler::enableControls() {
    form_.enableItem(PBlockForm::entryId(index_), isOn());
    form_.enableItem(PBlockForm::browseId(index_), isOn());
}

void ZEntryHandler::setValue(std::string_view value) {
    value_ = value;
    showValue();
}

void ZEntryHandler::restoreDefaults() {
    // A row without "DefaultValue" or "DefaultEnable" keeps its present value or state.
    value_ = row_.textOr("DefaultValue", value_);
    if (checkBox_)
        checkBox_->setChecked(row_.intOr("DefaultEnable", isOn()) != 0);
    refresh();
}

void ZEntryHandler::write(ParameterBlock& model) {
    // The row gets the text whether or not the entry is switched on; the switch is stored
    // separately. A row without a positive "FPNum" leaves the model's values alone.
    row_.setText("Value", value_);
    if (const int tag = row_.intOr("FPNum"); tag > 0)
        writeValue(model, tag);
    if (checkBox_) {
        row_.setInt("Enable", isOn());
        model.setIntByTag(row_.intOr("EnFPNum"), isOn());
    }
}

std::optional<Time> ZEntryHandler::dateFor(int tag) const {
    if (type_ != ValueType::Time || row_.intOr("FPNum") != tag)
        return std::nullopt;
    // An unreadable date gives a Time that is not valid, as opposed to nothing for a row that is
    // no date or has another tag. Callers must test both.
    return Time::parse(value_);
}

void ZEntryHandler::writeValue(ParameterBlock& model, int tag) const {
    // The text was checked earlier, so conversion here refuses nothing. The row keeps "0.1" as
    // text, while the model gets the nearest float.
    switch (type_) {
    case ValueType::Int: model.setIntByTag(tag, leadingInt(value_)); break;
    case ValueType::Float: model.setFloatByTag(tag, static_cast<float>(leadingDouble(value_))); break;
    case ValueType::Time: model.setTimeByTag(tag, Time::parse(value_)); break;
    case ValueType::String: model.setTextByTag(tag, value_); break;
    case ValueType::None: break;
    }
}

}  // namespace morvalen
