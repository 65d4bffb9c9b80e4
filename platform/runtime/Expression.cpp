/*
 * Turns a filter text into an Expr tree and evaluates that tree against named bindings.
 * parse_expression drives a recursive-descent Parser that pulls one Token at a time from a Lexer.
 * Any failure inside is thrown as ParseFailure and caught there, so callers see only an ok flag, a
 * message and a character position. Precedence runs from OR and XOR (loosest) through AND, NOT, a
 * single comparison, &, + and -, then *, / and %, then unary signs, down to literals, names, calls
 * and parentheses. evaluate walks the tree, fetching names from Bindings and dispatching calls to
 * call, and expression_text prints a tree back as fully parenthesised text.
 */
#include "platform/runtime/Expression.h"

#include "platform/runtime/Str.h"

#include <algorithm>
#include <optional>

namespace kov {

namespace {

// Filters are short texts composed by the system (the longest, a journal-entry selection, has
// about 60 nodes). Limits far above that only refuse malformed or hostile texts, and keep the
// recursive parser, evaluator and destructor well clear of the end of a small thread stack.
constexpr int MaxDepth = 200;
// MaxNodes caps the tokens read, not the tree nodes: advance counts each token, End included.
// MaxDepth caps nesting through NOT, signs, parentheses and calls only.
constexpr std::size_t MaxNodes = 4000;
// Binary chains nest without touching depth_, so the height of the finished tree is checked as
// well. "1+1+...+1" with 300 terms reads 600 tokens (599 plus End) at depth 0, yet it builds a
// left-leaning tree 300 high, which parse_all refuses.
constexpr std::size_t MaxHeight = 256;

// A leaf counts 1, and each node adds 1 to its tallest operand, so "a + b" has height 2.
std::size_t height(const Expr& e) {
    std::size_t h = 0;
    for (const auto& o : e.operands)
        h = std::max(h, height(o));
    return h + 1;
}

// Names start with a letter or underscore, and digits and ':' may follow, so "PRE:CODE" lexes as
// one name.
bool is_name_start(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool is_name_char(char c) {
    return is_name_start(c) || (c >= '0' && c <= '9') || c == ':';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

struct Token {
    enum class Kind { End, Number, Text, Name, Operator, LeftParen, RightParen, Comma };
    Kind kind = Kind::End;
    std::size_t position = 0;
    std::string text; // the operator, the name as spelled, the number's digits, the text's content
};

// Reads tokens on demand from a view it does not own, so the source text must outlive the Lexer.
// pos_ only ever moves forward.
class Lexer {
public:
    explicit Lexer(std::string_view src) : src_(src) {}

    // Reads the next token; nullopt with error_ set when the text cannot be read.
    std::optional<Token> next() {
        // Only space, tab, CR and LF separate tokens. At the end of the text an End token is
        // returned, positioned at the text's length, and every later call returns End again.
        while (pos_ < src_.size() &&
               (src_[pos_] == ' ' || src_[pos_] == '\t' || src_[pos_] == '\r' || src_[pos_] == '\n'))
            ++pos_;
        Token t;
        t.position = pos_;
        if (pos_ >= src_.size()) return t;
        char c = src_[pos_];
        // A leading '.' starts a number only when a digit follows it. So ".5" is a number, while a
        // lone '.' falls through to the unexpected-character error.
        if (is_digit(c) || (c == '.' && pos_ + 1 < src_.size() && is_digit(src_[pos_ + 1]))) return number(t);
        if (c == '\'') return text(t);
        if (is_name_start(c)) {
            std::size_t start = pos_;
            while (pos_ < src_.size() && is_name_char(src_[pos_]))
                ++pos_;
            t.text = std::string(src_.substr(start, pos_ - start));
            // The whole word is read before the keyword test, so "ANDY" stays a name. Keywords
            // match in any case and are stored in capitals, so the parser compares only against
            // "AND", "OR", "XOR" and "NOT".
            std::string word = upper(t.text);
            t.kind = (word == "AND" || word == "OR" || word == "XOR" || word == "NOT") ? Token::Kind::Operator
                                                                                       : Token::Kind::Name;
            if (t.kind == Token::Kind::Operator) t.text = word;
            return t;
        }
        ++pos_;
        switch (c) {
        case '(':
            t.kind = Token::Kind::LeftParen;
            return t;
        case ')':
            t.kind = Token::Kind::RightParen;
            return t;
        case ',':
            t.kind = Token::Kind::Comma;
            return t;
        case '+':
        case '-':
        case '*':
        case '/':
        case '%':
        case '&':
            return op(t, std::string(1, c));
        case '=':
            // After the first character is consumed, two-character operators are taken greedily:
            // "=<" "=>" "<>" "<=" ">=" "~=" "~<" "~>". Any other pairing leaves the single
            // character, so "==" is read as two "=" tokens.
            if (peek('<') || peek('>')) return op(t, std::string("=") + src_[pos_++]);
            return op(t, "=");
        case '<':
            if (peek('>') || peek('=')) return op(t, std::string("<") + src_[pos_++]);
            return op(t, "<");
        case '>':
            if (peek('=')) return op(t, std::string(">") + src_[pos_++]);
            return op(t, ">");
        case '~':
            if (peek('=') || peek('<') || peek('>')) return op(t, std::string("~") + src_[pos_++]);
            return op(t, "~");
        default:
            break;
        }
        // Any other character, such as '"' or '#', is an error at its own position.
        error_ = "unexpected character '" + std::string(1, c) + "'";
        error_position_ = t.position;
        return std::nullopt;
    }

    const std::string& error() const { return error_; }
    std::size_t error_position() const { return error_position_; }

private:
    bool peek(char c) const { return pos_ < src_.size() && src_[pos_] == c; }

    static std::optional<Token> op(Token t, std::string text) {
        t.kind = Token::Kind::Operator;
        t.text = std::move(text);
        return t;
    }

    // Reads digits, then an optional '.' and more digits. Only the spelling is kept here;
    // Num::parse converts it later in parse_primary.
    std::optional<Token> number(Token t) {
        std::size_t start = pos_;
        while (pos_ < src_.size() && is_digit(src_[pos_]))
            ++pos_;
        if (pos_ < src_.size() && src_[pos_] == '.') {
            ++pos_;
            while (pos_ < src_.size() && is_digit(src_[pos_]))
                ++pos_;
        }
        // A letter, digit, '_' or ':' right after the number rejects the whole token. So "12AB" is
        // a malformed number rather than a number followed by a name, and the error points at the
        // number's start.
        if (pos_ < src_.size() && is_name_char(src_[pos_])) {
            error_ = "malformed number";
            error_position_ = start;
            return std::nullopt;
        }
        t.kind = Token::Kind::Number;
        t.text = std::string(src_.substr(start, pos_ - start));
        return t;
    }

    // Texts are in single quotes, and a doubled quote stands for one quote: 'it''s' yields it's.
    // There are no other escapes. An unterminated text is reported at its opening quote.
    std::optional<Token> text(Token t) {
        ++pos_; // opening quote
        std::string content;
        while (true) {
            if (pos_ >= src_.size()) {
                error_ = "unterminated text";
                error_position_ = t.position;
                return std::nullopt;
            }
            char c = src_[pos_++];
            if (c == '\'') {
                if (peek('\'')) {
                    content += '\'';
                    ++pos_;
                    continue;
                }
                break;
            }
            content += c;
        }
        t.kind = Token::Kind::Text;
        t.text = std::move(content);
        return t;
    }

    std::string_view src_;
    std::size_t pos_ = 0;
    std::string error_;
    std::size_t error_position_ = 0;
};

// Thrown by Parser::fail and caught only in parse_expression.
struct ParseFailure {
    std::string message;
    std::size_t position;
};

// The accepted argument counts per function, checked in parse_call before anything is evaluated.
// Names are in capitals because calls are looked up by their upper-cased spelling.
struct FunctionShape {
    std::string_view name;
    std::size_t min_args;
    std::size_t max_args;
};
// INLIST's limit of 10000 is never reached, because that many arguments would need more than
// MaxNodes tokens.
constexpr FunctionShape Functions[] = {
    {"ABS", 1, 1}, {"CLIP", 1, 1}, {"UPPER", 1, 1},      {"LOWER", 1, 1},
    {"LEN", 1, 1}, {"SUB", 3, 3},  {"INLIST", 2, 10000},
};

const FunctionShape* function_shape(std::string_view upper_name) {
    for (const auto& f : Functions)
        if (f.name == upper_name) return &f;
    return nullptr;
}

// Maps each comparison spelling to its operator: "~>" (not greater) means <= and "~<" (not less)
// means >=. It returns nullopt for any operator that is not a comparison, which is how
// parse_comparison knows to stop.
std::optional<BinaryOp> comparison_of(std::string_view op) {
    if (op == "=") return BinaryOp::Equal;
    if (op == "<>" || op == "~=") return BinaryOp::NotEqual;
    if (op == "<") return BinaryOp::Less;
    if (op == "<=" || op == "=<" || op == "~>") return BinaryOp::LessEqual;
    if (op == ">") return BinaryOp::Greater;
    if (op == ">=" || op == "=>" || op == "~<") return BinaryOp::GreaterEqual;
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(std::string_view src) : lexer_(src) {}

    // advance must run first to load the first token into current_. After parse_or returns,
    // anything left over, such as a stray ')', fails at that token. The height check runs only on
    // a complete tree and reports position 0.
    Expr parse_all() {
        advance();
        if (current_.kind == Token::Kind::End) fail("empty expression", current_.position);
        Expr e = parse_or();
        if (current_.kind != Token::Kind::End) fail("unexpected " + describe(current_), current_.position);
        if (height(e) > MaxHeight) fail("expression nested too deeply", 0);
        return e;
    }

private:
    // Throwing unwinds the whole descent at once. depth_ is left as it is, because
    // parse_expression discards the Parser after one parse.
    [[noreturn]] void fail(std::string message, std::size_t position) {
        throw ParseFailure{std::move(message), position};
    }

    static std::string describe(const Token& t) {
        switch (t.kind) {
        case Token::Kind::End:
            return "end of expression";
        case Token::Kind::Number:
            return "number " + t.text;
        case Token::Kind::Text:
            return "text '" + t.text + "'";
        case Token::Kind::Name:
            return "name " + t.text;
        case Token::Kind::Operator:
            return "'" + t.text + "'";
        case Token::Kind::LeftParen:
            return "'('";
        case Token::Kind::RightParen:
            return "')'";
        case Token::Kind::Comma:
            return "','";
        }
        return "token";
    }

    // Each token read counts toward MaxNodes. The "too long" failure is reported at the position
    // of the token already held.
    void advance() {
        if (++tokens_ > MaxNodes) fail("expression too long", current_.position);
        auto t = lexer_.next();
        if (!t) fail(lexer_.error(), lexer_.error_position());
        current_ = std::move(*t);
    }

    bool at_operator(std::string_view op) const {
        return current_.kind == Token::Kind::Operator && current_.text == op;
    }

    // Each call is paired with a --depth_ once the nested part has been parsed. Entering
    // MaxDepth+1 levels fails at the position of the construct being entered.
    void enter(std::size_t position) {
        if (++depth_ > MaxDepth) fail("expression nested too deeply", position);
    }

    static Expr binary(BinaryOp op, Expr left, Expr right, std::size_t position) {
        Expr e;
        e.kind = Expr::Kind::Binary;
        e.binary = op;
        e.position = position;
        e.operands.push_back(std::move(left));
        e.operands.push_back(std::move(right));
        return e;
    }
    static Expr unary(UnaryOp op, Expr operand, std::size_t position) {
        Expr e;
        e.kind = Expr::Kind::Unary;
        e.unary = op;
        e.position = position;
        e.operands.push_back(std::move(operand));
        return e;
    }

    // Left-associative: "a OR b XOR c" builds ((a OR b) XOR c). Every binary node takes its left
    // operand's position, so a node's position is where its text begins.
    Expr parse_or() {
        Expr left = parse_and();
        while (at_operator("OR") || at_operator("XOR")) {
            BinaryOp op = current_.text == "OR" ? BinaryOp::Or : BinaryOp::Xor;
            std::size_t start = left.position;
            advance();
            left = binary(op, std::move(left), parse_and(), start);
        }
        return left;
    }

    Expr parse_and() {
        Expr left = parse_not();
        while (at_operator("AND")) {
            std::size_t start = left.position;
            advance();
            left = binary(BinaryOp::And, std::move(left), parse_not(), start);
        }
        return left;
    }

    // NOT sits below comparisons, so "NOT a = b" means NOT (a = b). A bare "~" also means NOT;
    // "~=", "~<" and "~>" were already lexed as comparison operators.
    Expr parse_not() {
        if (at_operator("NOT") || at_operator("~")) {
            std::size_t start = current_.position;
            enter(start);
            advance();
            Expr e = unary(UnaryOp::Not, parse_not(), start);
            --depth_;
            return e;
        }
        return parse_comparison();
    }

    // Allows at most one comparison per level. "a < b < c" fails at the second '<' with a hint to
    // use AND, while "(a < b) = 1" is accepted because the parentheses start a new level.
    Expr parse_comparison() {
        Expr left = parse_concat();
        if (current_.kind != Token::Kind::Operator) return left;
        auto op = comparison_of(current_.text);
        if (!op) return left;
        std::size_t start = left.position;
        advance();
        Expr e = binary(*op, std::move(left), parse_concat(), start);
        if (current_.kind == Token::Kind::Operator && comparison_of(current_.text))
            fail("comparisons cannot be chained; use AND", current_.position);
        return e;
    }

    // & binds looser than arithmetic, so "'No ' & 1 + 2" concatenates the text of 1 + 2.
    Expr parse_concat() {
        Expr left = parse_additive();
        while (at_operator("&")) {
            std::size_t start = left.position;
            advance();
            left = binary(BinaryOp::Concat, std::move(left), parse_additive(), start);
        }
        return left;
    }

    Expr parse_additive() {
        Expr left = parse_multiplicative();
        while (at_operator("+") || at_operator("-")) {
            BinaryOp op = current_.text == "+" ? BinaryOp::Add : BinaryOp::Subtract;
            std::size_t start = left.position;
            advance();
            left = binary(op, std::move(left), parse_multiplicative(), start);
        }
        return left;
    }

    Expr parse_multiplicative() {
        Expr left = parse_sign();
        while (at_operator("*") || at_operator("/") || at_operator("%")) {
            BinaryOp op = current_.text == "*"   ? BinaryOp::Multiply
                          : current_.text == "/" ? BinaryOp::Divide
                                                 : BinaryOp::Modulo;
            std::size_t start = left.position;
            advance();
            left = binary(op, std::move(left), parse_sign(), start);
        }
        return left;
    }

    // Signs bind tighter than *, / and %, so "-a * b" is (-a) * b. Repeated signs such as "--1"
    // nest, and each one counts toward MaxDepth.
    Expr parse_sign() {
        if (at_operator("-") || at_operator("+")) {
            UnaryOp op = current_.text == "-" ? UnaryOp::Negate : UnaryOp::Plus;
            std::size_t start = current_.position;
            enter(start);
            advance();
            Expr e = unary(op, parse_sign(), start);
            --depth_;
            return e;
        }
        return parse_primary();
    }

    Expr parse_primary() {
        // current_ is copied because advance overwrites it before the literal or name is built.
        Token t = current_;
        switch (t.kind) {
        case Token::Kind::Number: {
            advance();
            Expr e;
            e.kind = Expr::Kind::Literal;
            e.position = t.position;
            auto n = Num::parse(t.text);
            if (!n) fail("malformed number", t.position);
            e.value = Value(*n);
            return e;
        }
        case Token::Kind::Text: {
            advance();
            Expr e;
            e.kind = Expr::Kind::Literal;
            e.position = t.position;
            e.value = Value(t.text);
            return e;
        }
        case Token::Kind::Name: {
            advance();
            // Whitespace is skipped between the name and '(', so "ABS (x)" is still a call. A name
            // followed by anything else becomes a Name node. It holds the upper-case form for
            // lookup and the original spelling for messages.
            if (current_.kind == Token::Kind::LeftParen) return parse_call(t);
            Expr e;
            e.kind = Expr::Kind::Name;
            e.position = t.position;
            e.name = upper(t.text);
            e.spelled = t.text;
            return e;
        }
        // Parentheses leave no node of their own; the inner tree is returned as it is.
        case Token::Kind::LeftParen: {
            enter(t.position);
            advance();
            Expr e = parse_or();
            if (current_.kind != Token::Kind::RightParen)
                fail("')' expected, found " + describe(current_), current_.position);
            advance();
            --depth_;
            return e;
        }
        default:
            break;
        }
        // Reached for End, ')', ',' and any operator that cannot start a value; for example, "a +
        // * b" fails at '*'.
        fail("value expected, found " + describe(t), t.position);
    }

    // The name is checked against Functions before any argument is read, so "FOO(" fails as an
    // unknown function at the name. Empty parentheses give zero arguments, which every listed
    // function rejects.
    Expr parse_call(const Token& name) {
        Expr e;
        e.kind = Expr::Kind::Call;
        e.position = name.position;
        e.name = upper(name.text);
        e.spelled = name.text;
        const FunctionShape* shape = function_shape(e.name);
        if (!shape) fail("unknown function " + name.text, name.position);
        enter(name.position);
        advance(); // '('
        if (current_.kind != Token::Kind::RightParen) {
            while (true) {
                e.operands.push_back(parse_or());
                if (current_.kind == Token::Kind::Comma) {
                    advance();
                    continue;
                }
                break;
            }
        }
        if (current_.kind != Token::Kind::RightParen)
            fail("')' expected, found " + describe(current_), current_.position);
        // The messages read "SUB takes 3 arguments", "ABS takes 1 argument" or "INLIST takes at
        // least 2 arguments". An argument-count error points at the function name, not at the
        // offending argument.
        if (e.operands.size() < shape->min_args || e.operands.size() > shape->max_args)
            fail(e.name + " takes " +
                     (shape->min_args == shape->max_args ? std::to_string(shape->min_args)
                                                         : "at least " + std::to_string(shape->min_args)) +
                     (shape->min_args == 1 && shape->max_args == 1 ? " argument" : " arguments"),
                 name.position);
        advance();
        --depth_;
        return e;
    }

    Lexer lexer_;
    Token current_;
    int depth_ = 0;
    std::size_t tokens_ = 0;
};

// Trims only spaces, not tabs, then upper-cases: " cus:name " becomes "CUS:NAME". Binding keys are
// built this way, so lookups ignore case and surrounding spaces.
std::string normalized_name(std::string_view name) {
    std::size_t b = 0, e = name.size();
    while (b < e && name[b] == ' ')
        ++b;
    while (e > b && name[e - 1] == ' ')
        --e;
    return upper(name.substr(b, e - b));
}

// Collects names in order of first appearance, without duplicates, and descends into call
// arguments. Function names are not collected, since they belong to Call nodes.
void collect_names(const Expr& e, std::vector<std::string>& out) {
    if (e.kind == Expr::Kind::Name) {
        if (std::find(out.begin(), out.end(), e.name) == out.end()) out.push_back(e.name);
        return;
    }
    for (const auto& o : e.operands)
        collect_names(o, out);
}

// Every logical and comparison result is the number 1 or 0, never the value of an operand.
Value truth(bool b) {
    return Value(b ? 1 : 0);
}

// Positions are 1-based. For "HELLO" with start -2 and length 5, start becomes 5-2+1 = 4 and
// length is cut to 5-4+1 = 2, giving "LO". A start of 0 uses up one from the length, so start 0
// with length 3 gives "HE". A start past the end, or a length of 0 or less, gives an empty text.
std::string sub(const std::string& text, long long start, long long length) {
    long long size = static_cast<long long>(text.size());
    // A negative start counts from the end: -1 is the last character.
    if (start < 0) start = size + start + 1;
    if (start < 1) {
        length += start - 1;
        start = 1;
    }
    if (length <= 0 || start > size) return {};
    length = std::min(length, size - start + 1);
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

// Arguments are evaluated here, as each function needs them, rather than in evaluate.
Value call(const Expr& e, const Bindings& b) {
    const std::string& f = e.name;
    // Returns the 1-based position of the first later argument whose text compare_text finds equal
    // to the first argument, or 0 if none matches; for example, INLIST('B', 'A', 'B') is 2. Items
    // after a match are never evaluated.
    if (f == "INLIST") {
        std::string x = evaluate(e.operands[0], b).text();
        for (std::size_t i = 1; i < e.operands.size(); ++i)
            if (compare_text(x, evaluate(e.operands[i], b).text()) == 0)
                return Value(static_cast<long long>(i));
        return Value(0);
    }
    // The remaining functions all work on the first argument: ABS on its number and the rest on
    // its text.
    Value a = evaluate(e.operands.at(0), b);
    if (f == "ABS") return Value(a.number().abs());
    if (f == "CLIP") return Value(std::string(clip(a.text())));
    if (f == "UPPER") return Value(upper(a.text()));
    if (f == "LOWER") return Value(lower(a.text()));
    if (f == "LEN") return Value(static_cast<long long>(a.text().size()));
    if (f == "SUB") {
        Num start = evaluate(e.operands.at(1), b).number();
        Num length = evaluate(e.operands.at(2), b).number();
        // Texts are far shorter than this; clamping keeps a huge argument from wrapping round.
        auto clamp = [](const Num& n) {
            const Num limit(1000000000LL);
            return n > limit ? limit.to_integer() : n < -limit ? (-limit).to_integer() : n.to_integer();
        };
        return Value(sub(a.text(), clamp(start), clamp(length)));
    }
    // Reached only by a Call node whose name none of the branches above handle. parse_call never
    // builds one, because its table has exactly these names.
    throw ExpressionError("unknown function " + e.spelled);
}

} // namespace

// Gives the canonical spellings that expression_text prints, so synonyms such as "=<" and "~="
// come out as "<=" and "<>". "?" covers values outside the enum.
std::string_view operator_text(BinaryOp op) {
    switch (op) {
    case BinaryOp::Or:
        return "OR";
    case BinaryOp::Xor:
        return "XOR";
    case BinaryOp::And:
        return "AND";
    case BinaryOp::Equal:
        return "=";
    case BinaryOp::NotEqual:
        return "<>";
    case BinaryOp::Less:
        return "<";
    case BinaryOp::LessEqual:
        return "<=";
    case BinaryOp::Greater:
        return ">";
    case BinaryOp::GreaterEqual:
        return ">=";
    case BinaryOp::Concat:
        return "&";
    case BinaryOp::Add:
        return "+";
    case BinaryOp::Subtract:
        return "-";
    case BinaryOp::Multiply:
        return "*";
    case BinaryOp::Divide:
        return "/";
    case BinaryOp::Modulo:
        return "%";
    }
    return "?";
}

std::string_view operator_text(UnaryOp op) {
    switch (op) {
    case UnaryOp::Not:
        return "NOT";
    case UnaryOp::Negate:
        return "-";
    case UnaryOp::Plus:
        return "+";
    }
    return "?";
}

// True for exactly the six operators that parse_comparison accepts and refuses to chain.
bool is_comparison(BinaryOp op) {
    switch (op) {
    case BinaryOp::Equal:
    case BinaryOp::NotEqual:
    case BinaryOp::Less:
    case BinaryOp::LessEqual:
    case BinaryOp::Greater:
    case BinaryOp::GreaterEqual:
        return true;
    default:
        return false;
    }
}

// Never lets a ParseFailure escape. ok is set only when the whole text parsed; otherwise error and
// position describe the first failure, such as "unknown function FOO" at the name's offset. Other
// exceptions pass through.
ParsedExpression parse_expression(std::string_view text) {
    ParsedExpression result;
    try {
        Parser parser(text);
        result.expr = parser.parse_all();
        result.ok = true;
    } catch (const ParseFailure& f) {
        result.error = f.message;
        result.position = f.position;
    }
    return result;
}

// Every unary and binary node is wrapped in parentheses, so the printed text never depends on
// precedence. Names and function names come out in capitals, not as they were spelled.
std::string expression_text(const Expr& e) {
    switch (e.kind) {
    case Expr::Kind::Literal: {
        if (e.value.is_number()) {
            std::string t = e.value.text();
            // A negative number literal is parenthesised so that it cannot read as a binary minus
            // joined to whatever comes before it.
            return t.front() == '-' ? "(" + t + ")" : t;
        }
        std::string out = "'";
        // Quotes inside a text literal are doubled again, the reverse of what Lexer::text does.
        for (char c : e.value.text())
            out += c == '\'' ? std::string("''") : std::string(1, c);
        return out + "'";
    }
    case Expr::Kind::Name:
        return e.name;
    case Expr::Kind::Unary:
        return "(" + std::string(operator_text(e.unary)) + (e.unary == UnaryOp::Not ? " " : "") +
               expression_text(e.operands.at(0)) + ")";
    case Expr::Kind::Binary:
        return "(" + expression_text(e.left()) + " " + std::string(operator_text(e.binary)) + " " +
               expression_text(e.right()) + ")";
    case Expr::Kind::Call: {
        std::string out = e.name + "(";
        for (std::size_t i = 0; i < e.operands.size(); ++i)
            out += (i ? ", " : "") + expression_text(e.operands[i]);
        return out + ")";
    }
    }
    return {};
}

std::vector<std::string> names_used(const Expr& expr) {
    std::vector<std::string> out;
    collect_names(expr, out);
    return out;
}

// Rebinding a name, in any case or with any padding, replaces its earlier binding, whether that
// was a field or a computed value. A field binding carries an empty function, and a computed one
// carries a default FieldRef.
void Bindings::bind(std::string_view name, FieldRef field) {
    std::string key = normalized_name(name);
    names_[key] = Binding{key, std::move(field), {}};
}

void Bindings::bind(std::string_view name, std::function<Value()> compute) {
    std::string key = normalized_name(name);
    names_[key] = Binding{key, FieldRef(), std::move(compute)};
}

void Bindings::unbind(std::string_view name) {
    names_.erase(normalized_name(name));
}

const Binding* Bindings::find(std::string_view name) const {
    // Parsed names are already in upper case; a filter evaluated per record then looks its
    // names up without building a new string each time.
    bool normal = !name.empty() && name.front() != ' ' && name.back() != ' ' &&
                  std::none_of(name.begin(), name.end(), [](char c) { return upper_char(c) != c; });
    // Anything else, including an empty name, takes the slower path through normalized_name.
    auto it = normal ? names_.find(name) : names_.find(normalized_name(name));
    return it == names_.end() ? nullptr : &it->second;
}

Value Bindings::value_of(std::string_view name) const {
    const Binding* b = find(name);
    // Reports the name as the caller wrote it, not its normalised key.
    if (!b) throw ExpressionError("name not bound: " + std::string(name));
    return b->get();
}

// Returns the first unbound name in order of appearance, in capitals. An empty result means every
// name in the tree is bound.
std::string first_unbound_name(const Expr& expr, const Bindings& bindings) {
    for (const auto& n : names_used(expr))
        if (!bindings.contains(n)) return n;
    return {};
}

Value evaluate(const Expr& e, const Bindings& b) {
    switch (e.kind) {
    case Expr::Kind::Literal:
        return e.value;
    case Expr::Kind::Name: {
        // e.name is already upper case, so this lookup takes the fast path in find.
        const Binding* binding = b.find(e.name);
        if (!binding) throw ExpressionError("name not bound: " + e.spelled);
        return binding->get();
    }
    case Expr::Kind::Call:
        return call(e, b);
    case Expr::Kind::Unary: {
        Value v = evaluate(e.operands.at(0), b);
        switch (e.unary) {
        case UnaryOp::Not:
            // NOT gives 0 for any truthy value and 1 for anything else.
            return truth(!v.truthy());
        case UnaryOp::Negate:
            return Value(-v.number());
        case UnaryOp::Plus:
            return Value(v.number());
        }
        break;
    }
    case Expr::Kind::Binary: {
        // AND and OR stop as soon as the answer is known, so "(d <> 0 AND x / d > 1)" is safe.
        if (e.binary == BinaryOp::And) {
            if (!evaluate(e.left(), b).truthy()) return truth(false);
            return truth(evaluate(e.right(), b).truthy());
        }
        if (e.binary == BinaryOp::Or) {
            if (evaluate(e.left(), b).truthy()) return truth(true);
            return truth(evaluate(e.right(), b).truthy());
        }
        // All other binary operators evaluate both sides, left first, so XOR cannot short-circuit.
        // Comparisons use Value's own == and <=>, & works on text(), and arithmetic works on
        // number().
        Value l = evaluate(e.left(), b);
        Value r = evaluate(e.right(), b);
        switch (e.binary) {
        case BinaryOp::Xor:
            return truth(l.truthy() != r.truthy());
        case BinaryOp::Equal:
            return truth(l == r);
        case BinaryOp::NotEqual:
            return truth(!(l == r));
        case BinaryOp::Less:
            return truth((l <=> r) < 0);
        case BinaryOp::LessEqual:
            return truth((l <=> r) <= 0);
        case BinaryOp::Greater:
            return truth((l <=> r) > 0);
        case BinaryOp::GreaterEqual:
            return truth((l <=> r) >= 0);
        case BinaryOp::Concat:
            return Value(l.text() + r.text());
        case BinaryOp::Add:
            return Value(l.number() + r.number());
        case BinaryOp::Subtract:
            return Value(l.number() - r.number());
        case BinaryOp::Multiply:
            return Value(l.number() * r.number());
        case BinaryOp::Divide:
            return Value(l.number() / r.number());
        case BinaryOp::Modulo:
            return Value(l.number() % r.number());
        default:
            break;
        }
        break;
    }
    }
    // Reached only for operator values outside the enums, as in an Expr built by hand.
    throw ExpressionError("malformed expression");
}

// Errors from evaluate, such as an unbound name, propagate to the caller rather than counting as a
// failed filter.
bool passes(const Expr& filter, const Bindings& bindings) {
    return evaluate(filter, bindings).truthy();
}

} // namespace kov
