// The grammar of the model language. Its actions check each construct and build its tree.

%require "3.6"
%language "c++"
%expect 0
%locations

%define api.namespace {morvalen::modellang}
%define api.parser.class {XYacc}
%define api.location.type {XPosition}
%define api.token.constructor
%define api.token.prefix {TOKEN_}
%define api.value.type variant
%define api.value.automove

%param {XLex& lexer}
%parse-param {XSymbolTable& symbols} {ExpressionBuilder& expressions} {StatementBuilder& statements}
%parse-param {Statements& functionBody}

%code requires {
#include "modellang/compiler/ExpressionBuilder.h"
#include "modellang/compiler/StatementBuilder.h"
}

%code provides {
namespace morvalen::modellang {

/// The lexer's next token, in the parser's terms.
XYacc::symbol_type yylex(XLex& lexer);

}
}

%code {
#include "modellang/compiler/Checks.h"

// The skeleton counts syntax errors in a variable that nothing reads.
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"

#define YYLLOC_DEFAULT(whole, parts, count) \
    (whole) = (count) ? XPosition::span(YYRHSLOC(parts, 1), YYRHSLOC(parts, count)) : YYRHSLOC(parts, 0)

namespace {

using Kind = morvalen::modellang::Statement::Kind;

template <class Item>
std::vector<Item> appended(std::vector<Item> list, Item item) {
    list.push_back(std::move(item));
    return list;
}

}
}

// The reserved words, in the order of `Keyword`.
%token <Token> AND BEGIN BEEP DO ELSE END EXIT FOR IF LEN LOOP NOT OR PAR REPEAT RETURN THEN TO UNTIL VAR OUT
%token <Token> WHILE TRUE FALSE UNDEF TIMEVEC NOW MINUTES ADDTOSET REMOVEFROMSET GETDATA ADDGRAPHIC TERMINATE

%token <Token> NAME INTEGER REAL STRING
%token ASSIGN ":=" NOT_EQUAL "<>" LESS_OR_EQUAL "<=" GREATER_OR_EQUAL ">="

%nterm <bool> is_var
%nterm <Token> literal
%nterm <std::vector<Token>> names
%nterm <Statement> statement
%nterm <Statements> statements else_part
%nterm <Expression> expression simple_expression term factor designator call
%nterm <std::vector<Expression>> arguments expressions six_expressions twelve_expressions
%nterm <std::vector<Expression>> data_arguments graphic_arguments
%nterm <Operator> comparison adding multiplying
%nterm <Selector> selector
%nterm <std::vector<Selector>> selectors
%nterm <CalleeName> callee

%%

function
    : heading variable_section BEGIN statements END ';'    { functionBody = $statements; }
    ;

// Declarations

heading
    : PAR '(' parameters ')' ';'             { symbols.endHeading(std::nullopt); }
    | PAR '(' parameters ')' ':' NAME ';'    { symbols.endHeading($NAME); }
    ;

parameters
    : %empty
    | parameter_groups
    ;

parameter_groups
    : parameter_group
    | parameter_groups ';' parameter_group
    ;

parameter_group
    : is_var names ':' NAME    { symbols.declare($names, $NAME, $is_var); }
    ;

is_var
    : %empty    { $$ = false; }
    | VAR       { $$ = true; }
    | OUT       { $$ = true; }
    ;

variable_section
    : %empty
    | VAR variable_groups
    ;

variable_groups
    : %empty
    | variable_groups variable_group ';'
    ;

variable_group
    : names ':' NAME    { symbols.declare($names, $NAME, false); }
    ;

names
    : NAME              { $$.push_back($1); }
    | names ',' NAME    { $$ = appended($1, $3); }
    ;

// Statements

statements
    : %empty                      { }
    | statement                   { $$.push_back($1); }
    | statements ';'              { $$ = $1; }
    | statements ';' statement    { $$ = appended($1, $3); }
    ;

statement
    : designator ":=" expression
        { $$ = statements.assignment($1, $3); }
    | call
        { $$ = statements.plain(Kind::Call, @$, operandList(expressions.callAsStatement($1))); }
    | IF expression THEN statements else_part END
        { $$ = statements.conditional(Kind::If, @$, $2, $4, $5); }
    | WHILE expression DO statements END
        { $$ = statements.conditional(Kind::While, @$, $2, $4); }
    | REPEAT statements UNTIL expression
        { $$ = statements.conditional(Kind::Repeat, @$, $4, $2); }
    | LOOP statements END
        { $$ = statements.plain(Kind::Loop, @$, {}, $2); }
    | FOR NAME ":=" expression TO expression DO statements END
        { $$ = statements.forLoop(@$, expressions.designator($2, {}), $4, $6, $8); }
    | EXIT
        { $$ = statements.plain(Kind::Exit, @$); }
    | BEEP
        { $$ = statements.plain(Kind::Beep, @$); }
    | RETURN
        { $$ = statements.returnNothing(@$); }
    | RETURN expression
        { $$ = statements.returnValue($2); }
    | TERMINATE expression
        { $$ = statements.terminate($2); }
    | ADDTOSET '(' expression ',' expression ')'
        { $$ = statements.changeSet(Kind::AddToSet, @$, $3, $5); }
    | REMOVEFROMSET '(' expression ',' expression ')'
        { $$ = statements.changeSet(Kind::RemoveFromSet, @$, $3, $5); }
    | GETDATA '(' data_arguments ')'
        { $$ = statements.getData(@$, $3); }
    | ADDGRAPHIC '(' graphic_arguments ')'
        { $$ = statements.addGraphic(@$, $3); }
    ;

else_part
    : %empty             { }
    | ELSE statements    { $$ = $2; }
    ;

data_arguments
    : twelve_expressions                   { $$ = $1; }
    | twelve_expressions ',' expression    { $$ = appended($1, $3); }
    ;

graphic_arguments
    : six_expressions                   { $$ = $1; }
    | six_expressions ',' expression    { $$ = appended($1, $3); }
    ;

twelve_expressions
    : six_expressions ',' six_expressions
        { $$ = $1; std::vector<Expression> rest = $3; std::ranges::move(rest, std::back_inserter($$)); }
    ;

six_expressions
    : expression ',' expression ',' expression ',' expression ',' expression ',' expression
        { $$ = operandList($1, $3, $5, $7, $9, $11); }
    ;

// Expressions, from the loosest binding to the tightest

expression
    : simple_expression                                 { $$ = $1; }
    | simple_expression comparison simple_expression    { $$ = expressions.binary($1, $2, $3); }
    ;

comparison
    : '='     { $$ = Operator::Equal; }
    | "<>"    { $$ = Operator::NotEqual; }
    | '<'     { $$ = Operator::Less; }
    | "<="    { $$ = Operator::LessOrEqual; }
    | '>'     { $$ = Operator::Greater; }
    | ">="    { $$ = Operator::GreaterOrEqual; }
    ;

simple_expression
    : term                             { $$ = $1; }
    | '+' term                         { $$ = expressions.plus($2); }
    | '-' term                         { $$ = expressions.minus($2, @1); }
    | simple_expression adding term    { $$ = expressions.binary($1, $2, $3); }
    ;

adding
    : '+'    { $$ = Operator::Add; }
    | '-'    { $$ = Operator::Subtract; }
    | OR     { $$ = Operator::Or; }
    ;

term
    : factor                     { $$ = $1; }
    | term multiplying factor    { $$ = expressions.binary($1, $2, $3); }
    ;

multiplying
    : '*'    { $$ = Operator::Multiply; }
    | '/'    { $$ = Operator::Divide; }
    | AND    { $$ = Operator::And; }
    ;

factor
    : literal                     { $$ = expressions.literal($1); }
    | designator                  { $$ = $1; }
    | call                        { $$ = expressions.callAsValue($1); }
    | '(' expression ')'          { $$ = $2; }
    | NOT factor                  { $$ = expressions.logicalNot($2, @1); }
    | LEN '(' expression ')'      { $$ = expressions.length($3, @$); }
    | UNDEF '(' expression ')'    { $$ = expressions.isUndefined($3, @$); }
    ;

literal
    : INTEGER | REAL | STRING | TRUE | FALSE | TIMEVEC | NOW | MINUTES
    ;

designator
    : NAME              { $$ = expressions.designator($1, {}); }
    | NAME selectors    { $$ = expressions.designator($1, $2); }
    ;

selectors
    : selector              { $$.push_back($1); }
    | selectors selector    { $$ = appended($1, $2); }
    ;

selector
    : '.' NAME              { $$ = {.position = @2, .member = $2.text}; }
    | '[' expression ']'    { $$ = {.position = @$, .index = $2}; }
    ;

call
    : callee '(' arguments ')'    { $$ = expressions.call($1, $3, @$); }
    ;

callee
    : NAME             { $$ = {.function = $1.text}; }
    | NAME '.' NAME    { $$ = {.library = $1.text, .function = $3.text}; }
    ;

arguments
    : %empty         { }
    | expressions    { $$ = $1; }
    ;

expressions
    : expression                    { $$.push_back($1); }
    | expressions ',' expression    { $$ = appended($1, $3); }
    ;
