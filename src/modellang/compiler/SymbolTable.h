// The names that a function declares.
#pragma once

#include "modellang/compiler/Lexer.h"
#include "modellang/language/Tree.h"

#include <unordered_map>

namespace morvalen::modellang {

class XSymbolTable {
public:
    explicit XSymbolTable(ErrorList& errors) : errors_(errors) {}

    /// Declares parameters or, after the heading, local variables. They share one name space.
    void declare(const std::vector<Token>& names, const Token& type, bool isVar);

    /// Ends the heading: all that has been declared so far are parameters.
    void endHeading(const std::optional<Token>& resultType);

    /// The index of a declared name. An unknown one is reported.
    [[nodiscard]] std::optional<int> find(const Token& name) const;

    [[nodiscard]] const Symbol& operator[](int index) const {
        return symbols_[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] const std::vector<Symbol>& symbols() const { return symbols_; }
    [[nodiscard]] const Signature& signature() const { return signature_; }

private:
    Type declaredType(const Token& name);

    ErrorList& errors_;
    std::vector<Symbol> symbols_{Symbol{"", Type::None, true}};
    std::unordered_map<std::string, int> indexByName_;
    Signature signature_;
};

}  // namespace morvalen::modellang
