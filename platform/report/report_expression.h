#pragma once
// Texts with bracketed expressions: every "[...]" is replaced by the value
// of the expression inside, shown in the object's display format. A "["
// without its "]" stays as it stands; brackets inside double quotes do not
// count.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFieldValue;

// Gives the value of one expression (the text between the brackets, without
// surrounding blanks); raises EReportError for a name it does not know.
using TfrExpressionValue = std::function<TFieldValue(std::string_view Expression)>;

std::string frExpandText(std::string_view Text, const TfrExpressionValue& Evaluate, std::uint32_t Format,
                         const std::string& FormatText);

// A field reference: data set, ".", field name, the field name optionally
// in double quotes (ads_PLU."QTY", ads_PLU.QTY). False for anything else.
bool frSplitFieldReference(std::string_view Expression, std::string& DataSet, std::string& Field);
