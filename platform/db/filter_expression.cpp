#include "platform/db/filter_expression.h"

#include <cctype>

#include "platform/db/db_error.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace {

enum class TokKind { End, Ident, Text, Number, Date, Op, LParen, RParen };

struct Token {
    TokKind Kind = TokKind::End;
    std::string Text;
    std::size_t Pos = 0;
};

enum class CmpOp { Eq, Ne, Lt, Gt, Le, Ge, Like };

} // namespace

struct TFilterExpression::Node {
    enum class Kind { Or, And, Not, Compare } NodeKind = Kind::Compare;
    std::unique_ptr<Node> Left;                  // not
    std::vector<std::unique_ptr<Node>> Operands; // or, and: kept flat so a long chain stays shallow
    int Column = -1;
    CmpOp Op = CmpOp::Eq;
    TFieldValue Literal; // coerced to the column's type; null for "null"
    std::string Pattern; // like
    char32_t Escape = 0; // like ... escape 'c'; 0: none
};

namespace {

using Node = TFilterExpression::Node;

// The text's code points with ASCII letters in upper case.
std::vector<char32_t> CodePoints(std::string_view s);

[[noreturn]] void Fail(std::string_view text, std::size_t pos, std::string_view what)
{
    throw EDatabaseError(
        Format("Filter expression incorrectly formed at position %d (%s): %s", static_cast<int>(pos) + 1, what, text));
}

class Lexer {
public:
    explicit Lexer(std::string_view text) : FText(text) { Advance(); }
    const Token& Peek() const { return FTok; }
    Token Take()
    {
        Token t = FTok;
        Advance();
        return t;
    }
    std::string_view Text() const { return FText; }

private:
    void Advance()
    {
        while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos])))
            ++FPos;
        FTok = Token{};
        FTok.Pos = FPos;
        if (FPos >= FText.size())
            return;
        char c = FText[FPos];
        if (c == '(') {
            FTok.Kind = TokKind::LParen;
            ++FPos;
            return;
        }
        if (c == ')') {
            FTok.Kind = TokKind::RParen;
            ++FPos;
            return;
        }
        if (c == '\'' || c == '"') {
            char q = c;
            std::string s;
            ++FPos;
            for (;;) {
                if (FPos >= FText.size())
                    Fail(FText, FTok.Pos, "unterminated text");
                if (FText[FPos] == q) {
                    if (FPos + 1 < FText.size() && FText[FPos + 1] == q) {
                        s += q;
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                s += FText[FPos++];
            }
            FTok.Kind = TokKind::Text;
            FTok.Text = std::move(s);
            return;
        }
        if (c == '#') {
            std::size_t end = FText.find('#', FPos + 1);
            if (end == std::string_view::npos)
                Fail(FText, FTok.Pos, "unterminated date");
            FTok.Kind = TokKind::Date;
            FTok.Text = std::string(FText.substr(FPos + 1, end - FPos - 1));
            FPos = end + 1;
            return;
        }
        if (c == '[') {
            std::size_t end = FText.find(']', FPos + 1);
            if (end == std::string_view::npos)
                Fail(FText, FTok.Pos, "unterminated field name");
            FTok.Kind = TokKind::Ident;
            FTok.Text = std::string(FText.substr(FPos + 1, end - FPos - 1));
            FPos = end + 1;
            return;
        }
        if (c == '=') {
            FTok.Kind = TokKind::Op;
            FTok.Text = std::string(1, c);
            ++FPos;
            return;
        }
        if (c == '<' || c == '>') {
            std::string op(1, c);
            if (FPos + 1 < FText.size() && (FText[FPos + 1] == '=' || (c == '<' && FText[FPos + 1] == '>')))
                op += FText[FPos + 1];
            FTok.Kind = TokKind::Op;
            FTok.Text = op;
            FPos += op.size();
            return;
        }
        bool sign = (c == '-' || c == '+') && FPos + 1 < FText.size() &&
                    (std::isdigit(static_cast<unsigned char>(FText[FPos + 1])) || FText[FPos + 1] == '.');
        if (std::isdigit(static_cast<unsigned char>(c)) || sign || c == '.') {
            std::size_t start = FPos++;
            while (FPos < FText.size() &&
                   (std::isdigit(static_cast<unsigned char>(FText[FPos])) || FText[FPos] == '.' || FText[FPos] == 'e' ||
                    FText[FPos] == 'E' ||
                    ((FText[FPos] == '-' || FText[FPos] == '+') && (FText[FPos - 1] == 'e' || FText[FPos - 1] == 'E'))))
                ++FPos;
            FTok.Kind = TokKind::Number;
            FTok.Text = std::string(FText.substr(start, FPos - start));
            return;
        }
        unsigned char uc = static_cast<unsigned char>(c);
        if (std::isalpha(uc) || c == '_' || uc >= 0x80) {
            std::size_t start = FPos;
            while (FPos < FText.size()) {
                unsigned char d = static_cast<unsigned char>(FText[FPos]);
                if (!(std::isalnum(d) || d == '_' || d >= 0x80))
                    break;
                ++FPos;
            }
            FTok.Kind = TokKind::Ident;
            FTok.Text = std::string(FText.substr(start, FPos - start));
            return;
        }
        Fail(FText, FPos, Format("unexpected character '%s'", std::string(1, c)));
    }

    std::string_view FText;
    std::size_t FPos = 0;
    Token FTok;
};

bool IsKeyword(const Token& t, std::string_view word) { return t.Kind == TokKind::Ident && SameText(t.Text, word); }

class Parser {
public:
    Parser(std::string_view text, const TFieldDefs& defs) : FLex(text), FDefs(defs) {}

    std::unique_ptr<Node> ParseAll()
    {
        auto n = ParseOr();
        if (FLex.Peek().Kind != TokKind::End)
            Fail(FLex.Text(), FLex.Peek().Pos, "unexpected text");
        return n;
    }

private:
    // Parsing and evaluating recurse once per "(" and "not": deeper text is
    // refused before it can exhaust the stack.
    static constexpr int MaxNesting = 100;

    // operand { keyword operand }, one node holding every operand.
    std::unique_ptr<Node> ParseChain(const char* keyword, Node::Kind kind, std::unique_ptr<Node> (Parser::*operand)())
    {
        auto first = (this->*operand)();
        if (!IsKeyword(FLex.Peek(), keyword))
            return first;
        auto n = std::make_unique<Node>();
        n->NodeKind = kind;
        n->Operands.push_back(std::move(first));
        while (IsKeyword(FLex.Peek(), keyword)) {
            FLex.Take();
            n->Operands.push_back((this->*operand)());
        }
        return n;
    }

    void Nest(const Token& t)
    {
        if (++FDepth > MaxNesting)
            Fail(FLex.Text(), t.Pos, "nested too deeply");
    }

    std::unique_ptr<Node> ParseOr() { return ParseChain("or", Node::Kind::Or, &Parser::ParseAnd); }

    std::unique_ptr<Node> ParseAnd() { return ParseChain("and", Node::Kind::And, &Parser::ParseFactor); }

    std::unique_ptr<Node> ParseFactor()
    {
        const Token& t = FLex.Peek();
        if (IsKeyword(t, "not")) {
            Nest(FLex.Take());
            auto n = std::make_unique<Node>();
            n->NodeKind = Node::Kind::Not;
            n->Left = ParseFactor();
            --FDepth;
            return n;
        }
        if (t.Kind == TokKind::LParen) {
            Nest(FLex.Take());
            auto n = ParseOr();
            if (FLex.Peek().Kind != TokKind::RParen)
                Fail(FLex.Text(), FLex.Peek().Pos, "')' expected");
            FLex.Take();
            --FDepth;
            return n;
        }
        return ParseComparison();
    }

    std::unique_ptr<Node> ParseComparison()
    {
        Token field = FLex.Take();
        if (field.Kind != TokKind::Ident)
            Fail(FLex.Text(), field.Pos, "field name expected");
        int col = FDefs.IndexOf(field.Text);
        if (col < 0)
            throw EDatabaseError(Format("Field '%s' not found", field.Text));
        auto n = std::make_unique<Node>();
        n->Column = col;
        Token op = FLex.Take();
        if (IsKeyword(op, "like"))
            n->Op = CmpOp::Like;
        else if (op.Kind != TokKind::Op)
            Fail(FLex.Text(), op.Pos, "comparison operator expected");
        else if (op.Text == "=")
            n->Op = CmpOp::Eq;
        else if (op.Text == "<>")
            n->Op = CmpOp::Ne;
        else if (op.Text == "<")
            n->Op = CmpOp::Lt;
        else if (op.Text == ">")
            n->Op = CmpOp::Gt;
        else if (op.Text == "<=")
            n->Op = CmpOp::Le;
        else
            n->Op = CmpOp::Ge;

        Token lit = FLex.Take();
        const TFieldDef& def = FDefs[col];
        if (n->Op == CmpOp::Like) {
            if (lit.Kind != TokKind::Text && lit.Kind != TokKind::Number && lit.Kind != TokKind::Ident)
                Fail(FLex.Text(), lit.Pos, "pattern expected");
            n->Pattern = lit.Text;
            if (IsKeyword(FLex.Peek(), "escape")) {
                FLex.Take();
                Token esc = FLex.Take();
                const std::vector<char32_t> chars = CodePoints(esc.Text);
                if (esc.Kind != TokKind::Text || chars.size() != 1)
                    Fail(FLex.Text(), esc.Pos, "one escape character expected");
                n->Escape = chars[0];
            }
            return n;
        }
        TFieldValue value;
        switch (lit.Kind) {
        case TokKind::Text: value = TFieldValue::Text(lit.Text); break;
        case TokKind::Number: value = TFieldValue::Text(lit.Text); break;
        case TokKind::Date: value = TFieldValue::Text(lit.Text); break;
        case TokKind::Ident:
            if (SameText(lit.Text, "null"))
                break;
            if (SameText(lit.Text, "true") || SameText(lit.Text, "false")) {
                value = TFieldValue::Boolean(SameText(lit.Text, "true"));
                break;
            }
            [[fallthrough]];
        default: Fail(FLex.Text(), lit.Pos, "value expected");
        }
        if (value.IsNull() && n->Op != CmpOp::Eq && n->Op != CmpOp::Ne)
            Fail(FLex.Text(), lit.Pos, "null only compares with = or <>");
        try {
            n->Literal = value.IsNull() ? value : CoerceFieldValue(value, def.DataType, 0, def.Name);
        } catch (const Exception&) {
            Fail(FLex.Text(), lit.Pos, Format("value does not fit field '%s'", def.Name));
        }
        return n;
    }

    Lexer FLex;
    const TFieldDefs& FDefs;
    int FDepth = 0;
};

bool Eval(const Node& n, const TRowReader& row)
{
    switch (n.NodeKind) {
    case Node::Kind::Or:
        for (const auto& operand : n.Operands)
            if (Eval(*operand, row))
                return true;
        return false;
    case Node::Kind::And:
        for (const auto& operand : n.Operands)
            if (!Eval(*operand, row))
                return false;
        return true;
    case Node::Kind::Not: return !Eval(*n.Left, row);
    case Node::Kind::Compare: break;
    }
    const TFieldValue& v = row[static_cast<std::size_t>(n.Column)];
    if (n.Op == CmpOp::Like)
        return !v.IsNull() && LikeMatch(v.AsString(), n.Pattern, n.Escape);
    if (n.Literal.IsNull())
        return (n.Op == CmpOp::Eq) == v.IsNull();
    if (v.IsNull())
        return false;
    int c = CompareFieldValues(v, n.Literal);
    switch (n.Op) {
    case CmpOp::Eq: return c == 0;
    case CmpOp::Ne: return c != 0;
    case CmpOp::Lt: return c < 0;
    case CmpOp::Gt: return c > 0;
    case CmpOp::Le: return c <= 0;
    case CmpOp::Ge: return c >= 0;
    case CmpOp::Like: break;
    }
    return false;
}

std::vector<char32_t> CodePoints(std::string_view s)
{
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t cp = len == 1 ? c : (c & (0x7F >> len));
        for (int k = 1; k < len && i + static_cast<std::size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        if (cp >= 'a' && cp <= 'z')
            cp -= 32;
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

} // namespace

TFilterExpression::~TFilterExpression() = default;

std::unique_ptr<TFilterExpression> TFilterExpression::Parse(std::string_view text, const TFieldDefs& defs)
{
    std::unique_ptr<TFilterExpression> e(new TFilterExpression());
    e->FRoot = Parser(text, defs).ParseAll();
    return e;
}

bool TFilterExpression::Matches(const TRowReader& row) const { return Eval(*FRoot, row); }

bool LikeMatch(std::string_view text, std::string_view pattern, char32_t escape)
{
    enum class Kind { Char, AnyRun, AnyOne };
    struct PatternChar {
        char32_t C;
        Kind K;
    };
    const std::vector<char32_t> t = CodePoints(text), raw = CodePoints(pattern);
    // CodePoints folds ASCII case, so the escape character is folded too.
    const char32_t escapeFolded = escape >= 'a' && escape <= 'z' ? escape - 32 : escape;
    std::vector<PatternChar> p;
    p.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (escape && raw[i] == escapeFolded && i + 1 < raw.size()) {
            p.push_back({raw[++i], Kind::Char});
            continue;
        }
        const Kind k = raw[i] == '%' || raw[i] == '*' ? Kind::AnyRun : raw[i] == '_' ? Kind::AnyOne : Kind::Char;
        p.push_back({raw[i], k});
    }
    std::size_t ti = 0, pi = 0, starP = std::string::npos, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi].K == Kind::AnyRun) {
            starP = pi++;
            starT = ti;
        } else if (pi < p.size() && (p[pi].K == Kind::AnyOne || p[pi].C == t[ti])) {
            ++pi;
            ++ti;
        } else if (starP != std::string::npos) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].K == Kind::AnyRun)
        ++pi;
    return pi == p.size();
}

std::string LikeLiteral(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '\'')
            out += "''";
        else if (c == '%' || c == '*' || c == '_' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out;
}
