// The grid's published properties, in the order the forms store them.
#include <array>
#include <string_view>

#include "grid/x_db_grid.h"
#include "platform/rtl/published.h"

namespace {

constexpr std::array<std::string_view, 6> BorderStyleNames = {"bsNone",   "bsSingle",     "bsSizeable",
                                                              "bsDialog", "bsToolWindow", "bsSizeToolWin"};
constexpr TEnumTypeInfo BorderStyleInfo{"TBorderStyle", BorderStyleNames};
constexpr std::array<std::string_view, 13> OptionNames = {
    "dgEditing",       "dgAlwaysShowEditor", "dgTitles",     "dgIndicator", "dgColumnResize",
    "dgColLines",      "dgRowLines",         "dgTabs",       "dgRowSelect", "dgAlwaysShowSelection",
    "dgConfirmDelete", "dgCancelOnExit",     "dgMultiSelect"};
constexpr TEnumTypeInfo OptionInfo{"TDBGridOption", OptionNames};
constexpr std::array<std::string_view, 14> OptionEhNames = {
    "dghFixed3D",        "dghFrozen3D",       "dghFooter3D",           "dghData3D",          "dghResizeWholeRightPart",
    "dghHighlightFocus", "dghClearSelection", "dghFitRowHeightToText", "dghAutoSortMarking", "dghMultiSortMarking",
    "dghEnterAsTab",     "dghTraceColSizing", "dghIncSearch",          "dghPreferIncSearch"};
constexpr TEnumTypeInfo OptionEhInfo{"TDBGridEhOption", OptionEhNames};
constexpr std::array<std::string_view, 4> AllowedNames = {"alopInsertEh", "alopUpdateEh", "alopDeleteEh",
                                                          "alopAppendEh"};
constexpr TEnumTypeInfo AllowedInfo{"TDBGridEhAllowedOperation", AllowedNames};
constexpr std::array<std::string_view, 5> EditActionNames = {"geaCutEh", "geaCopyEh", "geaPasteEh", "geaDeleteEh",
                                                             "geaSelectAllEh"};
constexpr TEnumTypeInfo EditActionInfo{"TDBGridEhEditAction", EditActionNames};

} // namespace

const TClassInfo& TXDBGridEx::StaticClassInfo()
{
    using G = TXDBGridEx;
    static const TClassInfo info(
        TPublished<G>()
            .Boolean("ShowSerialNo", &G::ShowSerialNo, &G::SetShowSerialNo, false)
            .Enumeration("BorderStyle", &G::BorderStyle, &G::SetBorderStyle, BorderStyleInfo, bsSingle)
            .Object("Columns", &G::ColumnsObject)
            .StoredWhen(&G::IsColumnsStored)
            .Boolean("DefaultDrawing", &G::DefaultDrawing, &G::SetDefaultDrawing, true)
            .Set("Options", &G::Options, &G::SetOptions, OptionInfo, DefaultDBGridOptions)
            .Boolean("ReadOnly", &G::ReadOnly, &G::SetReadOnly, false)
            .Set("AllowedOperations", &G::AllowedOperations, &G::SetAllowedOperations, AllowedInfo,
                 TDBGridEhAllowedOperations{alopInsertEh, alopUpdateEh, alopDeleteEh, alopAppendEh})
            .Integer("FooterRowCount", &G::FooterRowCount, &G::SetFooterRowCount, 0)
            .Integer("FrozenCols", &G::FrozenCols, &G::SetFrozenCols, 0)
            .Integer("FooterColor", &G::FooterColor, &G::SetFooterColor)
            .Integer("TitleHeight", &G::TitleHeight, &G::SetTitleHeight, 0)
            .Integer("TitleLines", &G::TitleLines, &G::SetTitleLines, 0)
            .Integer("VTitleMargin", &G::VTitleMargin, &G::SetVTitleMargin, 10)
            .Boolean("UseMultiTitle", &G::UseMultiTitle, &G::SetUseMultiTitle, false)
            .Boolean("AutoFitColWidths", &G::AutoFitColWidths, &G::SetAutoFitColWidths, false)
            .Integer("MinAutoFitWidth", &G::MinAutoFitWidth, &G::SetMinAutoFitWidth, 0)
            .Integer("RowHeight", &G::RowHeight, &G::SetRowHeight, 0)
            .Boolean("RowSizingAllowed", &G::RowSizingAllowed, &G::SetRowSizingAllowed, false)
            .Integer("RowLines", &G::RowLines, &G::SetRowLines, 0)
            .Boolean("DrawMemoText", &G::DrawMemoText, &G::SetDrawMemoText, false)
            .Object("SumList", &G::SumListObject)
            .Set("OptionsEh", &G::OptionsEh, &G::SetOptionsEh, OptionEhInfo,
                 TDBGridEhOptions{dghHighlightFocus, dghClearSelection})
            .Boolean("Flat", &G::Flat, &G::SetFlat, true)
            .Set("EditActions", &G::EditActions, &G::SetEditActions, EditActionInfo, TDBGridEhEditActions{}));
    return info;
}
