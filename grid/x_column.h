#pragma once
// A column of the data grid: bound to a field by name, with its own look,
// editing behaviour and title. A property that was never assigned follows
// the field or the grid (the defaults); only assigned values are stored
// with the form.
#include <memory>
#include <string>

#include "grid/x_column_footer.h"
#include "grid/x_grid_types.h"
#include "platform/rtl/alignment.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/graphics.h"

class TField;
class TImageList;
class TPopupMenu;
class TXColumn;
class TXCustomDBGrid;

class TXColumnTitle : public TPersistent {
    PUBLISHED_CLASS(TXColumnTitle, TPersistent)
public:
    TXColumnTitle() : TXColumnTitle(nullptr) {}
    explicit TXColumnTitle(TXColumn* Column);

    TXColumn* Column() const { return FColumn; }
    TPersistent* GetOwner() const override;

    // The assigned caption, else the field's display name, else the
    // column's FieldName.
    std::string Caption() const;
    virtual void SetCaption(const std::string& Value);
    TAlignment Alignment() const; // taCenter unless assigned
    void SetAlignment(TAlignment Value);
    TColor Color() const; // the grid's FixedColor (clBtnFace without a grid) unless assigned
    void SetColor(TColor Value);
    // The grid's TitleFont (the column's font without a grid) unless assigned.
    const TFont& Font() const;
    void SetFont(const TFont& Value);
    bool TitleButton() const { return FTitleButton; }
    void SetTitleButton(bool Value);
    TTextOrientationEh Orientation() const { return FOrientation; }
    void SetOrientation(TTextOrientationEh Value);
    bool EndEllipsis() const { return FEndEllipsis; }
    void SetEndEllipsis(bool Value);
    bool ToolTips() const { return FToolTips; }
    void SetToolTips(bool Value) { FToolTips = Value; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);

    TSortMarkerEh SortMarker() const { return FSortMarker; }
    void SetSortMarker(TSortMarkerEh Value);
    int SortIndex() const { return FSortIndex; }
    void SetSortIndex(int Value);
    // A title click: down, up, then none (KeepMulti) or down again; without
    // KeepMulti every other column loses its marker first.
    void SetNextSortMarkerValue(bool KeepMulti);
    // Pixels the sort marker (and its number) take in the title cell.
    int GetSortMarkingWidth() const;

    virtual void RestoreDefaults();
    void Assign(const TPersistent& Source) override;

    bool IsCaptionStored() const;
    bool IsAlignmentStored() const;
    bool IsColorStored() const;

private:
    friend class TXColumn;
    void Changed(bool AllItems);
    bool Assigned(TColumnValue Value) const;
    void Mark(TColumnValue Value);
    TXColumn* FColumn = nullptr;
    std::string FCaption;
    TAlignment FAlignment = taCenter;
    TColor FColor = clBtnFace;
    std::unique_ptr<TFont> FFont;
    bool FTitleButton = false;
    TTextOrientationEh FOrientation = tohHorizontal;
    bool FEndEllipsis = false;
    bool FToolTips = false;
    std::string FHint;
    int FImageIndex = -1;
    TSortMarkerEh FSortMarker = smNoneEh;
    int FSortIndex = 0;
};

class TXColumn : public TCollectionItem {
    PUBLISHED_CLASS(TXColumn, TCollectionItem)
public:
    TXColumn();
    ~TXColumn() override;

    // The grid whose columns this column is in (none outside a grid).
    TXCustomDBGrid* Grid() const;

    TField* Field() const;
    virtual void SetField(TField* Value);
    const std::string& FieldName() const { return FFieldName; }
    void SetFieldName(const std::string& Value);

    TAlignment Alignment() const;
    virtual void SetAlignment(TAlignment Value);
    TColor Color() const;
    void SetColor(TColor Value);
    const TFont& Font() const;
    void SetFont(const TFont& Value);
    TImeMode ImeMode() const;
    virtual void SetImeMode(TImeMode Value);
    std::string ImeName() const;
    virtual void SetImeName(const std::string& Value);
    bool ReadOnly() const;
    virtual void SetReadOnly(bool Value);
    int Width() const;
    virtual void SetWidth(int Value);
    bool WordWrap() const;
    virtual void SetWordWrap(bool Value);
    std::string LookupDisplayFields() const;
    virtual void SetLookupDisplayFields(const std::string& Value);
    bool Checkboxes() const;
    void SetCheckboxes(bool Value);
    TColumnValues AssignedValues() const { return FAssignedValues; }

    TXColumnTitle* Title() const { return FTitle.get(); }
    void SetTitle(const TXColumnTitle& Value) { FTitle->Assign(Value); }
    // The main footer (the only one the footer thread computes) and the
    // footers of the further footer rows.
    TXColumnFooter* Footer() const { return FFooter.get(); }
    void SetFooter(const TXColumnFooter& Value) { FFooter->Assign(Value); }
    TXColumnFooters* Footers() const { return FFooters.get(); }
    void SetFooters(const TXColumnFooters& Value) { FFooters->Assign(Value); }
    // The footer of footer row Index: one of Footers, else the main one.
    TXColumnFooter* GetFooter(int Index) const;
    TStrings* PickList() const { return FPickList.get(); }
    // An absent value (nullptr) empties the list.
    void SetPickList(const TStrings* Value);
    // Absent until assigned; an absent value frees it.
    TStrings* KeyList() const { return FKeyList.get(); }
    void SetKeyList(const TStrings* Value);

    int DropDownRows() const { return FDropDownRows; }
    void SetDropDownRows(int Value) { FDropDownRows = Value; }
    TColumnButtonStyleEh ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TColumnButtonStyleEh Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    TImageList* ImageList() const { return FImageList; }
    void SetImageList(TImageList* Value);
    // The menu a right click on the column's cells opens (not owned: the
    // grid forgets it when it is freed).
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    int NotInKeyListIndex() const { return FNotInKeyListIndex; }
    void SetNotInKeyListIndex(int Value);
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value);
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value);
    bool DblClickNextVal() const { return FDblClickNextVal; }
    void SetDblClickNextVal(bool Value) { FDblClickNextVal = Value; }
    double Increment() const { return FIncrement; }
    void SetIncrement(double Value) { FIncrement = Value; }
    bool ToolTips() const { return FToolTips; }
    void SetToolTips(bool Value) { FToolTips = Value; }
    bool IsStored() const { return FIsStored; }
    void SetIsStored(bool Value) { FIsStored = Value; }
    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }
    bool DropDownSizing() const { return FDropDownSizing; }
    void SetDropDownSizing(bool Value) { FDropDownSizing = Value; }
    int InitWidth() const { return FInitWidth; }
    void SetInitWidth(int Value) { FInitWidth = Value; }
    bool AutoFitColWidth() const { return FAutoFitColWidth; }
    virtual void SetAutoFitColWidth(bool Value);
    bool EndEllipsis() const { return FEndEllipsis; }
    void SetEndEllipsis(bool Value);
    int DropDownWidth() const { return FDropDownWidth; }
    void SetDropDownWidth(int Value);
    bool AlwaysShowEditButton() const { return FAlwaysShowEditButton; }
    void SetAlwaysShowEditButton(bool Value);
    bool AutoDropDown() const { return FAutoDropDown; }
    void SetAutoDropDown(bool Value);

    TXColumnType GetColumnType() const;
    // Min and max bounds applied to a width (0: no bound).
    int ClampWidth(int W) const;
    // The cell text of the column in the current record.
    std::string GetDisplayText() const;
    TCheckBoxState GetCheckboxState() const;
    void SetCheckboxState(TCheckBoxState State);
    // Double-click and editor stepping to the next (1.0) or prior value.
    void SetNextFieldValue(double Increment);
    // Whether the column's field may be changed now; TryEdit also puts the
    // dataset into edit mode.
    bool CanModify(bool TryEdit);

    virtual void RestoreDefaults();
    void Assign(const TPersistent& Source) override;
    std::string GetDisplayName() const;
    // Moves the column; a default column also moves its field.
    void SetIndex(int Value);

    bool IsColorStored() const { return FAssignedValues.Contains(cvColor) && FColor != DefaultColor(); }
    bool IsWidthStored() const { return FAssignedValues.Contains(cvWidth) && FWidth != DefaultWidth(); }
    bool IsAlignmentStored() const { return FAssignedValues.Contains(cvAlignment) && FAlignment != DefaultAlignment(); }
    bool IsReadOnlyStored() const { return FAssignedValues.Contains(cvReadOnly) && FReadOnly != DefaultReadOnly(); }
    bool IsWordWrapStored() const { return FAssignedValues.Contains(cvWordWrap) && FWordWrap != DefaultWordWrap(); }
    bool IsCheckboxesStored() const
    {
        return FAssignedValues.Contains(cvCheckboxes) && FCheckboxes != DefaultCheckboxes();
    }

protected:
    // Tells the collection (and so the grid) that the column changed.
    void Changed(bool AllItems) { TCollectionItem::Changed(AllItems); }

private:
    friend class TXColumnTitle;
    friend class TXColumnFooter;
    friend class TXDBGridColumns;
    friend class TXCustomDBGrid;
    TAlignment DefaultAlignment() const;
    TColor DefaultColor() const;
    const TFont& DefaultFont() const;
    TImeMode DefaultImeMode() const;
    std::string DefaultImeName() const;
    bool DefaultReadOnly() const;
    int DefaultWidth() const;
    bool DefaultWordWrap() const;
    std::string DefaultLookupDisplayFields() const;
    bool DefaultCheckboxes() const;
    bool LinkWritable() const;
    // The field that writing the column changes (the field itself).
    TField* TargetField() const;
    void StepList(const TStrings& List, double Increment);
    // Moves the lookup dataset to the next (1.0) or prior record, round.
    void StepLookup(double Increment);

    mutable TField* FField = nullptr;
    std::string FFieldName;
    TColor FColor = clWindow;
    int FWidth = 64;
    std::unique_ptr<TXColumnTitle> FTitle;
    std::unique_ptr<TXColumnFooter> FFooter;
    std::unique_ptr<TXColumnFooters> FFooters;
    std::unique_ptr<TFont> FFont;
    TImeMode FImeMode = imDontCare;
    std::string FImeName;
    std::unique_ptr<TStringList> FPickList;
    int FDropDownRows = 7;
    TColumnButtonStyleEh FButtonStyle = cbsAuto;
    TAlignment FAlignment = taLeftJustify;
    bool FReadOnly = false;
    TColumnValues FAssignedValues;
    bool FVisible = true;
    std::unique_ptr<TStringList> FKeyList;
    TImageList* FImageList = nullptr;
    TPopupMenu* FPopupMenu = nullptr;
    int FNotInKeyListIndex = -1;
    int FMinWidth = 0;
    int FMaxWidth = 0;
    bool FCheckboxes = false;
    bool FDblClickNextVal = false;
    double FIncrement = 1.0;
    bool FToolTips = false;
    bool FIsStored = true;
    int FTag = 0;
    bool FDropDownSizing = false;
    int FInitWidth = 64;
    bool FAutoFitColWidth = true;
    bool FWordWrap = false;
    bool FEndEllipsis = false;
    int FDropDownWidth = 0;
    std::string FLookupDisplayFields;
    bool FAlwaysShowEditButton = false;
    bool FAutoDropDown = false;
};
