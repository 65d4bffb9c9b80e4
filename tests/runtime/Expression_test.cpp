// The filter and computed-value language: parsing, refusals with positions, and evaluation over
// bound record fields and variables with the runtime's comparison rules.
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Expression.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Str.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A small record and the variables the system's filters refer to.
struct Fixture {
    kov::Str<1> status{"N"};
    // Str<10> holds "PO1001" padded with blanks to its full width, which is why LEN of this field
    // is 10 and LEN of its CLIP is 6 in the table.
    kov::Str<10> ponumber{"PO1001"};
    kov::Str<10> potoprint{"PO1001"};
    kov::Str<4> location{"MAIN"};
    kov::Str<4> modlocation{"MAIN"};
    kov::Str<15> account{"1000-00"};
    kov::Str<15> acct1{"1000"};
    kov::Str<15> acct2{"1999"};
    kov::Str<30> description{"Office supplies"};
    kov::Str<30> wanted{"Office supplies"};
    // From_scaled(-12550, 2) is -125.50, and the Decimal<11, 2> below is +125.50. So
    // ABS(DTL:TransAmount) equals GLO:PostedJEAmt, and DTL:TransAmount * 2 is -251.00, which
    // prints as "-251".
    kov::Decimal<13, 2> amount{kov::Num::from_scaled(-12550, 2)};
    kov::Decimal<11, 2> wanted_amount{kov::Num::from_scaled(12550, 2)};
    kov::Str<2> source{"J3"};
    // Plain longs bind like the fixed fields. 81990 <= 82000 <= 82010 makes the date-range filter
    // true.
    long date = 82000;
    long date1 = 81990;
    long date2 = 82010;
    kov::Bindings b;

    // The names are bound in mixed case, but lookups ignore case: the table reads them back as
    // "poh:status" and "POH:STATUS".
    Fixture() {
        b.bind("POH:Status", status);
        b.bind("POD:PONumber", ponumber);
        b.bind("MOD:POToPrint", potoprint);
        b.bind("POD:Location", location);
        b.bind("MOD:Location", modlocation);
        b.bind("COA:AccountNumber", account);
        b.bind("LOC:TrialAcct1", acct1);
        b.bind("LOC:TrialAcct2", acct2);
        b.bind("DTL:Description", description);
        b.bind("LOC:PostedJEDesc", wanted);
        b.bind("DTL:TransAmount", amount);
        b.bind("GLO:PostedJEAmt", wanted_amount);
        b.bind("DTL:JESource", source);
        b.bind("DTL:TransactionDate", date);
        b.bind("LOC:PostedJEDate1", date1);
        b.bind("LOC:PostedJEDate2", date2);
    }
};

// Parse failures are reported through EXPECT rather than ASSERT so the table loop goes on to the
// next case. The "<parse error>" result can never equal an expected value, so that case also fails
// its comparison. Truth values come back from text() as "1" and "0".
std::string eval_text(const std::string& text, const kov::Bindings& b) {
    auto p = kov::parse_expression(text);
    EXPECT_TRUE(p.ok) << text << ": " << p.error << " at " << p.position;
    if (!p.ok) return "<parse error>";
    return kov::evaluate(p.expr, b).text();
}

// Some results worked through. INLIST gives the 1-based position of the match: 'N' is the second
// candidate, so the result is 2. SUB with a start of -2 counts from the end of "ABCDEF" and gives
// "EF". Lengths past the end are cut short, and a start of 7 in a six-letter text gives "". "'10'
// < '9'" compares as text, where '1' sorts before '9'. In "10 < '9'" the 10 makes it numeric, and
// 10 < 9 is false.
TEST(Expression, EvaluatesTable) {
    Fixture f;
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        // the system's own filters
        {"(POH:Status = 'N' OR POH:Status = 'O' )", "1"},
        {"(POH:Status <> 'C' AND POH:Status <> 'V')", "1"},
        {"(POH:Status = 'V' OR POH:Status = 'C')", "0"},
        {"(POH:Status = 'P') OR (POH:Status = 'Q')", "0"},
        {"(POD:PONumber = MOD:POToPrint) AND (POD:Location = MOD:Location)", "1"},
        {"(POD:PONumber = MOD:POToPrint AND MOD:Location = POD:Location)", "1"},
        {"(COA:AccountNumber >= LOC:TrialAcct1 and COA:AccountNumber <= LOC:TrialAcct2)", "1"},
        {"(DTL:TransactionDate >= LOC:PostedJEDate1 and DTL:TransactionDate <= LOC:PostedJEDate2)", "1"},
        {"(CLIP(DTL:Description) = CLIP(LOC:PostedJEDesc))", "1"},
        {"(ABS(DTL:TransAmount) = GLO:PostedJEAmt)", "1"},
        {"(DTL:JESource = 'JE' OR DTL:JESource = 'J1' OR DTL:JESource = 'J3')", "1"},
        // names are not case-sensitive, keywords neither
        {"poh:status = 'N' aNd NOT poh:STATUS = 'O'", "1"},
        // text comparison ignores trailing blanks but not case
        {"POH:Status = 'N   '", "1"},
        {"POH:Status = 'n'", "0"},
        {"UPPER('n') = POH:Status", "1"},
        // a number on either side makes it a numeric comparison
        {"'10' < '9'", "1"},
        {"10 < '9'", "0"},
        {"'12 pcs' = 12", "1"},
        // arithmetic is exact
        {"0.1 + 0.2 = 0.3", "1"},
        {"DTL:TransAmount * 2", "-251"},
        {"7 % 3", "1"},
        {"10 / 4", "2.5"},
        {"-2 * -3 + 1", "7"},
        {"2 + 3 * 4", "14"},
        {"(2 + 3) * 4", "20"},
        // text join keeps trailing blanks; CLIP removes them
        {"POH:Status & POD:Location", "NMAIN"},
        {"DTL:JESource & '|'", "J3|"},
        {"SUB(POD:PONumber, 1, 2) & '-' & CLIP(POD:PONumber)", "PO-PO1001"},
        {"'it''s'", "it's"},
        {"LEN(POD:PONumber)", "10"},
        {"LEN(CLIP(POD:PONumber))", "6"},
        {"SUB('ABCDEF', -2, 2)", "EF"},
        {"SUB('ABCDEF', 5, 10)", "EF"},
        {"SUB('ABCDEF', 7, 1)", ""},
        {"SUB('ABCDEF', 2, 99999999999999999999999)", "BCDEF"},
        {"LOWER('AbC')", "abc"},
        {"INLIST(POH:Status, 'O', 'N', 'Q')", "2"},
        {"INLIST(POH:Status, 'C', 'V')", "0"},
        // other spellings of the comparison and logical operators
        {"1 ~= 2", "1"},
        {"2 =< 2", "1"},
        {"3 => 2", "1"},
        {"3 ~< 2", "1"},
        {"3 ~> 2", "0"},
        {"~(1 = 2)", "1"},
        {"1 XOR 1", "0"},
        {"1 = 1 OR 1 = 2 AND 1 = 2", "1"}, // AND binds tighter than OR
        {"NOT 1 = 2", "1"},                // NOT applies to the comparison
        {"-DTL:TransAmount > 0", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval_text(c.text, f.b), c.result) << c.text;
}

// One parsed tree is evaluated repeatedly while the bound field changes under it. The result
// follows f.status at each call, so values are read when passes runs, not when the text is parsed
// or bound.
TEST(Expression, FollowsTheBoundVariables) {
    Fixture f;
    auto p = kov::parse_expression("(POH:Status = 'N' OR POH:Status = 'O')");
    ASSERT_TRUE(p.ok);
    struct Case {
        const char* status;
        bool passes;
    } cases[] = {{"N", true}, {"O", true}, {"Q", false}, {"C", false}, {" ", false}};
    for (const auto& c : cases) {
        f.status = c.status;
        EXPECT_EQ(kov::passes(p.expr, f.b), c.passes) << c.status;
    }
}

// A binding can be a function that is called to produce the value. Calls stays at 1 after one
// evaluation of an expression that names it once.
TEST(Expression, ComputedBindings) {
    kov::Bindings b;
    int calls = 0;
    b.bind("MOD:Status", [&] {
        ++calls;
        return kov::Value("Open");
    });
    auto p = kov::parse_expression("mod:status = 'Open'");
    ASSERT_TRUE(p.ok);
    EXPECT_TRUE(kov::passes(p.expr, b));
    EXPECT_EQ(calls, 1);
    // "MOD:STATUS" differs from the first binding only in case, yet it replaces that binding
    // rather than adding a second one. The unbind below, spelled differently again, removes it.
    b.bind("MOD:STATUS", [] { return kov::Value("Closed"); }); // rebinding replaces
    EXPECT_FALSE(kov::passes(p.expr, b));
    b.unbind("Mod:Status");
    EXPECT_FALSE(b.contains("MOD:Status"));
}

// The parsed tree is walked directly, as a consumer that translates filters would walk it.
TEST(Expression, TreeForTheDataLibrary) {
    auto p = kov::parse_expression("(POH:Status = 'N' OR ABS(DTL:TransAmount) >= 12.50)");
    ASSERT_TRUE(p.ok) << p.error;
    const kov::Expr& e = p.expr;
    ASSERT_EQ(e.kind, kov::Expr::Kind::Binary);
    EXPECT_EQ(e.binary, kov::BinaryOp::Or);
    const kov::Expr& eq = e.left();
    EXPECT_EQ(eq.binary, kov::BinaryOp::Equal);
    EXPECT_TRUE(kov::is_comparison(eq.binary));
    EXPECT_EQ(eq.left().kind, kov::Expr::Kind::Name);
    // Name holds the upper-cased form used for lookup, and spelled keeps the text as written.
    EXPECT_EQ(eq.left().name, "POH:STATUS");
    EXPECT_EQ(eq.left().spelled, "POH:Status");
    // Positions are zero-based offsets into the text: the '(' is at 0, so the name starts at 1.
    EXPECT_EQ(eq.left().position, 1u);
    EXPECT_EQ(eq.right().kind, kov::Expr::Kind::Literal);
    EXPECT_TRUE(eq.right().value.is_text());
    EXPECT_EQ(eq.right().value.text(), "N");
    const kov::Expr& ge = e.right();
    EXPECT_EQ(ge.binary, kov::BinaryOp::GreaterEqual);
    EXPECT_EQ(ge.left().kind, kov::Expr::Kind::Call);
    EXPECT_EQ(ge.left().name, "ABS");
    ASSERT_EQ(ge.left().operands.size(), 1u);
    EXPECT_TRUE(ge.right().value.is_number());
    EXPECT_EQ(ge.right().value.number(), kov::Num::from_scaled(1250, 2));
    // Names_used lists upper-cased names in the order they appear, left to right.
    EXPECT_EQ(kov::names_used(e), (std::vector<std::string>{"POH:STATUS", "DTL:TRANSAMOUNT"}));
    EXPECT_EQ(kov::operator_text(kov::BinaryOp::NotEqual), "<>");
}

// Written text puts every operator in brackets, upper-cases names, writes ~= as <> and drops the
// trailing zero of 2.50. Each written form is parsed again, and it must write back to exactly
// itself.
TEST(Expression, WritesItselfBackAsText) {
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {
        {"(POH:Status = 'N' OR POH:Status = 'O' )", "((POH:STATUS = 'N') OR (POH:STATUS = 'O'))"},
        {"not a = 'it''s' and -b * 2 < 3 & c", "((NOT (A = 'it''s')) AND (((-B) * 2) < (3 & C)))"},
        {"SUB(x, -1, 2) ~= INLIST(y, 1, 2.50)", "(SUB(X, (-1), 2) <> INLIST(Y, 1, 2.5))"},
    };
    for (const auto& c : cases) {
        auto p = kov::parse_expression(c.text);
        ASSERT_TRUE(p.ok) << c.text << ": " << p.error;
        std::string written = kov::expression_text(p.expr);
        EXPECT_EQ(written, c.written);
        auto again = kov::parse_expression(written);
        ASSERT_TRUE(again.ok) << written << ": " << again.error;
        EXPECT_EQ(kov::expression_text(again.expr), written);
    }
}

// Each position is a zero-based offset. "==" fails at 12, the second '='. The unterminated string
// fails at 13, its opening quote. "OR" with nothing after it fails at 19, the end of the text.
// Blank text fails at 3, past the blanks. Function errors point at 0, where the function name
// starts.
TEST(Expression, RefusesMalformedTextWithPosition) {
    struct Case {
        const char* text;
        std::size_t position;
        const char* error_part;
    } cases[] = {
        {"", 0, "empty"},
        {"   ", 3, "empty"},
        {"(POH:Status = 'N'", 17, "')' expected"},
        {"POH:Status = 'N", 13, "unterminated"},
        {"POH:Status == 'N'", 12, "value expected"},
        {"POH:Status = 'N' OR", 19, "value expected"},
        {"POH:Status = 'N')", 16, "unexpected"},
        {"POH:Status ! 'N'", 11, "unexpected character"},
        {"FOO(1)", 0, "unknown function"},
        {"SUB('abc', 1)", 0, "SUB takes 3 arguments"},
        {"INLIST('a')", 0, "at least 2"},
        {"1 < 2 < 3", 6, "chained"},
        {"12abc = 1", 0, "malformed number"},
        {"'a' ; DROP TABLE x", 4, "unexpected character"},
    };
    for (const auto& c : cases) {
        auto p = kov::parse_expression(c.text);
        EXPECT_FALSE(p.ok) << c.text;
        EXPECT_EQ(p.position, c.position) << c.text << ": " << p.error;
        EXPECT_NE(p.error.find(c.error_part), std::string::npos) << c.text << ": " << p.error;
    }
}

// Each input here must come back as a refusal from parse_expression rather than ending the
// process. 100000 brackets must be refused as too deep, and a chain of 50001 terms as too long.
TEST(Expression, RefusesHostileNestingWithoutCrashing) {
    std::string deep(100000, '(');
    auto p = kov::parse_expression(deep + "1" + std::string(100000, ')'));
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.error.find("nested too deeply"), std::string::npos);

    std::string chain = "1";
    for (int i = 0; i < 50000; ++i)
        chain += "+1";
    p = kov::parse_expression(chain);
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.error.find("too long"), std::string::npos);

    // For a run of 100000 '~' prefixes only the refusal is checked, not its message.
    std::string nots(100000, '~');
    p = kov::parse_expression(nots + "1");
    EXPECT_FALSE(p.ok);
}

TEST(Expression, EvaluationErrorsReachTheCaller) {
    Fixture f;
    auto p = kov::parse_expression("POH:Status = 'N' AND LOC:Missing = 1");
    ASSERT_TRUE(p.ok);
    // The name of the first unbound name comes back upper-cased, and evaluation of the same tree
    // throws instead of treating the missing name as a value.
    EXPECT_EQ(kov::first_unbound_name(p.expr, f.b), "LOC:MISSING");
    EXPECT_THROW(kov::evaluate(p.expr, f.b), kov::ExpressionError);

    // 125.50 - 125.5 is exactly zero, so the division throws DecimalDivisionByZero, the same as 5
    // % 0 below.
    p = kov::parse_expression("DTL:TransAmount / (GLO:PostedJEAmt - 125.5)");
    ASSERT_TRUE(p.ok);
    EXPECT_THROW(kov::evaluate(p.expr, f.b), kov::DecimalDivisionByZero);
    p = kov::parse_expression("5 % 0");
    ASSERT_TRUE(p.ok);
    EXPECT_THROW(kov::evaluate(p.expr, f.b), kov::DecimalDivisionByZero);

    // AND stops at a false left side, so a guarded division is safe
    p = kov::parse_expression("0 <> 0 AND 1 / 0 > 1");
    ASSERT_TRUE(p.ok);
    EXPECT_FALSE(kov::passes(p.expr, f.b));
}

} // namespace
