#pragma once
// The grid's in-place editor: a one-line edit (Qt's, for its input
// behaviour) that the grid places over its current cell. It shows the
// grid's edit text and hands every change back to the grid's SetEditText.
#include <string>

#include "platform/ui/controls.h"

class QLineEdit;
class TCustomGrid;

class TInplaceEdit : public TWinControl {
    PUBLISHED_CLASS(TInplaceEdit, TWinControl)
public:
    explicit TInplaceEdit(TCustomGrid* Grid);
    TCustomGrid* Grid() const { return FGrid; }

    // The mask and limit the grid gave for the current cell; the masked
    // input itself is the descendant editor's.
    const std::string& EditMask() const { return FEditMask; }
    int MaxLength() const { return FMaxLength; }
    // Takes text, mask and limit of the grid's current cell.
    virtual void UpdateContents();

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    bool NativePaint() const override { return true; }
    void InitializeWidget() override;
    void CMTextChanged(TMessage& Message) override;

private:
    QLineEdit* Editor() const;
    TCustomGrid* FGrid;
    std::string FEditMask;
    int FMaxLength = 0;
    bool FSyncing = false;
};
