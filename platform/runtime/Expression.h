// The one expression language of the system: view filters, browse filters and computed values
// written as text over bound names, e.g. "(POH:Status = 'N' OR POH:Status = 'O')" or
// "(ABS(DTL:TransAmount) = GLO:PostedJEAmt)".
//
// A text is parsed once into a tree of plain `Expr` nodes. The data library walks that tree to
// turn what it can into SQL with parameters; whatever it cannot translate is evaluated here, one
// record at a time, with the same rules, so both paths agree.
//
// The language:
//   literals    numbers (12, 3.50, .5) and 'quoted' texts, '' standing for one quote
//   names       bound names such as POH:Status, MOD:Status, LOC:PostedJEAcct1; letters, digits,
//               '_' and ':', starting with a letter or '_'; compared without regard to case
//   operators   from the loosest to the tightest binding:
//                 OR, XOR
//                 AND
//                 NOT x, ~x                      (so "NOT a = b" means NOT (a = b))
//                 =  <>  ~=  <  <=  =<  >  >=  =>  ~<  ~>      (no chaining: "a < b < c" is refused)
//                 &                              (text join; trailing blanks are kept)
//                 +  -
//                 *  /  %
//                 -x  +x                         (unary sign)
//               keywords AND, OR, XOR, NOT in any case
//   functions   ABS(n), CLIP(t), UPPER(t), LOWER(t), LEN(t), SUB(t, start, length),
//               INLIST(x, a, b, ...): the 1-based position of the first of a, b, ... equal to x,
//               or 0
//
// Evaluation follows the runtime's value rules: two texts compare as texts with trailing blanks
// ignored; otherwise both sides compare as numbers (a text counting as its leading number).
// Comparisons and logical operators give the number 1 or 0. Arithmetic is exact (`Num`); a
// division or remainder by zero throws DecimalDivisionByZero to the caller.
#pragma once

#include "platform/runtime/FieldRef.h"
#include "platform/runtime/Value.h"

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kov {

enum class UnaryOp {
    Not,    // NOT x, ~x
    Negate, // -x
    Plus,   // +x (the number x stands for)
};

enum class BinaryOp {
    Or,
    Xor,
    And,
    Equal,        // =
    NotEqual,     // <> ~=
    Less,         // <
    LessEqual,    // <= =< ~> (not greater)
    Greater,      // >
    GreaterEqual, // >= => ~< (not less)
    Concat,       // &
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
};

// One node of a parsed expression.
//
// kind      what the node is
// Literal   `value` holds the number or text
// Name      `name` holds the bound name in upper case ("POH:STATUS"); `spelled` as written
// Unary     `unary` and operands[0]
// Binary    `binary`, operands[0] (left) and operands[1] (right)
// Call      `name` holds the function in upper case ("CLIP"), `operands` the arguments in order
struct Expr {
    enum class Kind { Literal, Name, Unary, Binary, Call };

    Kind kind = Kind::Literal;
    std::size_t position = 0; // offset of the node's first character in the source text
    Value value;
    std::string name;
    std::string spelled;
    UnaryOp unary = UnaryOp::Not;
    BinaryOp binary = BinaryOp::Equal;
    std::vector<Expr> operands;

    const Expr& left() const { return operands.at(0); }
    const Expr& right() const { return operands.at(1); }
};

// The text of an operator as the expression language writes it ("<>", "AND", "&").
std::string_view operator_text(BinaryOp op);
std::string_view operator_text(UnaryOp op);
// True for = <> < <= > >=.
bool is_comparison(BinaryOp op);

// What parse_expression gives back: a tree, or an error with the offset where it was found.
struct ParsedExpression {
    bool ok = false;
    Expr expr;
    std::string error;        // e.g. "')' expected", "unknown function FOO"
    std::size_t position = 0; // 0-based offset of the error in the text
};

// Parses a filter or computed-value text. An empty or blank text is an error ("empty
// expression"): callers that treat an empty filter as "every record" test for it first.
ParsedExpression parse_expression(std::string_view text);

// The expression written back as text, every operation in parentheses and names in upper case:
// "((POH:STATUS = 'N') OR (POH:STATUS = 'O'))". Parsing it gives the same tree; error messages
// and logs use it.
std::string expression_text(const Expr& expr);

// Names (in upper case, each once, in order of first use) that an expression refers to.
std::vector<std::string> names_used(const Expr& expr);

// An expression referring to something it cannot evaluate: a name not bound, a function given
// arguments it cannot take.
class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a bound name stands for: a variable (a field of a record buffer or a local variable), or
// a function computing the value when asked.
struct Binding {
    std::string name; // as bound, upper case
    FieldRef field;   // bound() when the name stands for a variable
    std::function<Value()> compute;

    Value get() const { return compute ? compute() : field.get(); }
};

// The names an expression may use, compared without regard to case. Binding a name again
// replaces what it stood for.
class Bindings {
public:
    void bind(std::string_view name, FieldRef field);
    void bind(std::string_view name, std::function<Value()> compute);
    void unbind(std::string_view name);
    void clear() { names_.clear(); }

    bool contains(std::string_view name) const { return find(name) != nullptr; }
    const Binding* find(std::string_view name) const;
    // The value of a bound name; throws ExpressionError for a name not bound.
    Value value_of(std::string_view name) const;
    std::size_t size() const { return names_.size(); }

private:
    std::map<std::string, Binding, std::less<>> names_;
};

// The first name of the expression that is not bound, or "" when all are.
std::string first_unbound_name(const Expr& expr, const Bindings& bindings);

// Evaluates a parsed expression against the current values of the bound names.
// Throws ExpressionError for an unbound name and DecimalDivisionByZero for a division by zero.
Value evaluate(const Expr& expr, const Bindings& bindings);
// Whether a record passes a filter: the expression's value is true (a non-zero number or a
// text that is not blank).
bool passes(const Expr& filter, const Bindings& bindings);

} // namespace kov
