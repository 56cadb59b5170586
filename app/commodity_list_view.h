#pragma once
// What the main window adds to the grid of its commodity list, apart from
// the pixels: the fields' labels and widths, the columns in their order
// with pick lists and sort buttons, the code texts of the three code
// columns, the row shading, the find filter, the sort text of the title
// markers and the hidden columns.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/graphics.h"

class TDataSet;
class TField;
class TStrings;
class TXColumn;
class TXColumnsList;
class TXDBGridColumns;

// A commodity field as the list and the CSV export show it.
struct TCommodityFieldRow {
    const char* Name;
    const char* Label;
    int Width; // characters; 0: the field's default
    bool Visible;
    const char* DisplayFormat;
    bool LeftAligned;
};
// In the list's field order.
const std::vector<TCommodityFieldRow>& CommodityFieldRows();
// Labels, widths, formats, alignment and visibility of the open dataset's fields.
void ApplyCommodityFields(TDataSet& DataSet);

// The grid's columns in their order, with widths, alignment and sort
// buttons, the pick lists of the three code columns, the name column's row
// count footer, then the hidden ones.
void InitGridColumns(TXDBGridColumns& Columns, const TStrings& InVisibleColumns);
// The decimal texts 0 to High.
void FillPickList(TXColumn& Column, int High);
// Every column visible exactly when its title is not listed (case ignored).
void ApplyColumnVisibility(TXDBGridColumns& Columns, const TStrings& InVisibleColumns);

// "[i] Items[i]", i wrapped into the list first when Wrap (the remainder
// keeps its sign); "" outside the list.
std::string GetIndexedText(const std::vector<std::string>& Items, int Index, bool Wrap);
// The texts of MARK, BCDTYP or BCDFMT (field names without case); empty
// for any other field.
std::vector<std::string> CodeTextsOf(std::string_view FieldName);
// The cell text of a code column's field ("" when null).
std::string CodeCellText(const TField& Field);

// Every fifth record (1-based) is shaded silver, whatever the order.
constexpr TColor ShadedRowColor = 0xC0C0C0;
constexpr bool IsShadedRecord(int RecNo) { return RecNo > 0 && RecNo % 5 == 0; }

// Rows whose PLUNO starts with Text or whose PLUNAME contains it; every
// character of Text is matched as itself (quotes, "%", "*" and "_" too).
std::string FindFilterText(const std::string& Text);
// "F1 ASC, F2 DESC" from the sort-marked columns in marking order.
std::string SortTextOf(const TXColumnsList& SortMarked);
