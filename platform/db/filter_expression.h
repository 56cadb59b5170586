#pragma once
// Client-side filter expressions, parsed once and evaluated on rows in
// memory; no filter text ever reaches an SQL engine.
//   expr    := term { "or" term }
//   term    := factor { "and" factor }
//   factor  := "not" factor | "(" expr ")" | field op literal
//   op      := "=" | "<>" | "<" | ">" | "<=" | ">=" | "like"
//   literal := 'text' (doubled '' inside) | number | #date# | null | true | false
// Field names may be bracketed ([PLU NAME]). Texts compare without ASCII
// case; in "like" both "%" and "*" stand for any run of characters and "_"
// for one character; "like 'p' escape 'c'" takes the character after c in
// p as itself (so text typed by a user can be matched literally).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field.h"
#include "platform/db/field_value.h"
#include "platform/db/record_store.h"

class TFilterExpression {
public:
    // Raises EDatabaseError naming the position of the first error and
    // EDatabaseError "Field 'X' not found" for an unknown field.
    static std::unique_ptr<TFilterExpression> Parse(std::string_view text, const TFieldDefs& defs);
    ~TFilterExpression();

    bool Matches(const TRowReader& row) const;

    struct Node;

private:
    TFilterExpression() = default;
    std::unique_ptr<Node> FRoot;
};

// True when text matches pattern (wildcards as above, ASCII case ignored);
// escape (0: none) makes the character after it literal.
bool LikeMatch(std::string_view text, std::string_view pattern, char32_t escape = 0);
// Text typed by a user, to stand inside a quoted like pattern with '\' as
// its escape character: quotes doubled, wildcards and '\' escaped.
std::string LikeLiteral(std::string_view text);
