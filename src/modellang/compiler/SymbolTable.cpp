/*
 * Numbers the declared names by their place in a list and finds them through a map from the
 * upper-case name. Parameters are declared first, then endHeading fixes the signature, then local
 * variables follow.
 */
#include "modellang/compiler/SymbolTable.h"

#include "platform/TextCase.h"

namespace morvalen::modellang {

void XSymbolTable::declare(const std::vector<Token>& names, const Token& type, bool isVar) {
    // Resolved once, so a bad type is reported once for the whole list of names.
    const Type declared = declaredType(type);
    for (const Token& name : names) {
        if (name.text.size() > FX_ID_LENGTH)
            errors_.add({Message::NameTooLong, name.position});
        // The list's size is the index the new symbol will get. After "Abc", "ABC" is a duplicate:
        // the first declaration stays and the list does not grow.
        if (indexByName_.emplace(toUpper(name.text), static_cast<int>(symbols_.size())).second)
            symbols_.push_back({std::string(name.text), declared, isVar});
        else
            errors_.add({Message::AlreadyDeclared, name.position, std::string(name.text)});
    }
}

void XSymbolTable::endHeading(const std::optional<Token>& resultType) {
    // The first entry is no parameter. This is a copy, so later locals stay out of it.
    signature_.parameters.assign(symbols_.begin() + 1, symbols_.end());
    if (resultType)
        signature_.result = symbols_[resultSymbol].type = declaredType(*resultType);
}

std::optional<int> XSymbolTable::find(const Token& name) const {
    if (const auto found = indexByName_.find(toUpper(name.text)); found != indexByName_.end())
        return found->second;
    errors_.add({Message::UnknownVariable, name.position, std::string(name.text)});
    return std::nullopt;
}

Type XSymbolTable::declaredType(const Token& name) {
    const Type type = typeFromName(name.text);
    if (type == Type::TimeVector)
        errors_.addAboutType(Message::TypeNotAllowed, type, name.position);
    else if (type == Type::None)
        errors_.add({Message::UnknownType, name.position, std::string(name.text)});
    return type;
}

}  // namespace morvalen::modellang
