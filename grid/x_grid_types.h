#pragma once
// The data grid's option sets and small enumerations, in the numeric order
// the stored forms and the windows rely on.
#include <cstdint>

#include "platform/rtl/set_of.h"

enum class TDBGridOption {
    dgEditing,
    dgAlwaysShowEditor,
    dgTitles,
    dgIndicator,
    dgColumnResize,
    dgColLines,
    dgRowLines,
    dgTabs,
    dgRowSelect,
    dgAlwaysShowSelection,
    dgConfirmDelete,
    dgCancelOnExit,
    dgMultiSelect
};
using enum TDBGridOption;
using TDBGridOptions = TSet<TDBGridOption>;
// dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines,
// dgTabs, dgConfirmDelete, dgCancelOnExit: the set value 3325.
inline constexpr TDBGridOptions DefaultDBGridOptions{dgEditing,  dgTitles, dgIndicator,     dgColumnResize, dgColLines,
                                                     dgRowLines, dgTabs,   dgConfirmDelete, dgCancelOnExit};

enum class TDBGridEhOption {
    dghFixed3D,
    dghFrozen3D,
    dghFooter3D,
    dghData3D,
    dghResizeWholeRightPart,
    dghHighlightFocus,
    dghClearSelection,
    dghFitRowHeightToText,
    dghAutoSortMarking,
    dghMultiSortMarking,
    dghEnterAsTab,
    dghTraceColSizing,
    dghIncSearch,
    dghPreferIncSearch
};
using enum TDBGridEhOption;
using TDBGridEhOptions = TSet<TDBGridEhOption>;

enum class TDBGridEhAllowedOperation { alopInsertEh, alopUpdateEh, alopDeleteEh, alopAppendEh };
using enum TDBGridEhAllowedOperation;
using TDBGridEhAllowedOperations = TSet<TDBGridEhAllowedOperation>;

enum class TDBGridEhEditAction { geaCutEh, geaCopyEh, geaPasteEh, geaDeleteEh, geaSelectAllEh };
using enum TDBGridEhEditAction;
using TDBGridEhEditActions = TSet<TDBGridEhEditAction>;

enum class TColumnButtonStyleEh { cbsAuto, cbsEllipsis, cbsNone, cbsUpDown, cbsDropDown };
using enum TColumnButtonStyleEh;

enum class TSortMarkerEh { smNoneEh, smDownEh, smUpEh };
using enum TSortMarkerEh;

enum class TTextOrientationEh { tohHorizontal, tohVertical };
using enum TTextOrientationEh;

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
using enum TCheckBoxState;

// The input-method modes a column or the grid may ask for.
enum class TImeMode : std::uint8_t {
    imDisable,
    imClose,
    imOpen,
    imDontCare,
    imSAlpha,
    imAlpha,
    imHira,
    imSKata,
    imKata,
    imChinese,
    imSHanguel,
    imHanguel
};
using enum TImeMode;

// Which column properties were given explicitly (the rest follow the field
// or the grid), in bit order.
enum class TColumnValue {
    cvColor,
    cvWidth,
    cvFont,
    cvAlignment,
    cvReadOnly,
    cvTitleColor,
    cvTitleCaption,
    cvTitleAlignment,
    cvTitleFont,
    cvImeMode,
    cvImeName,
    cvWordWrap,
    cvLookupDisplayFields,
    cvCheckboxes
};
using enum TColumnValue;
using TColumnValues = TSet<TColumnValue>;

// What a column edits and draws, by the numbers the editor and the cell
// drawing use.
enum class TXColumnType : int {
    ctCommon = 0,
    ctPickList = 1,
    ctLookupField = 2,
    ctKeyPickList = 3,
    ctKeyImageList = 4,
    ctCheckboxes = 5
};
using enum TXColumnType;

// a × b ÷ c rounded to the nearest integer, as every width scaling of the
// grid does. A column of no width scales to b itself: a zero divisor never
// reaches the division.
constexpr int ScaleWidth(int a, int b, int c)
{
    if (c == 0)
        return b;
    const long long n = static_cast<long long>(a) * b;
    const long long half = (c < 0 ? -c : c) / 2;
    return static_cast<int>(((n < 0) == (c < 0) ? n + (c < 0 ? -half : half) : n - (c < 0 ? -half : half)) / c);
}
