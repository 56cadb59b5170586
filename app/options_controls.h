#pragma once
// Placing the options window's named controls: each is owned by the window
// (so that the window's translation finds it by name) and shown on Parent.
#include <string>

#include "controls/x_buttons.h"
#include "controls/x_check_boxes.h"
#include "controls/x_check_groups.h"
#include "controls/x_label_controls.h"
#include "controls/x_panels.h"
#include "platform/ui/std_controls.h"

struct TPlace {
    int Left, Top, Width, Height;
};

template <class T>
T* PlaceControl(TComponent* Owner, TWinControl* Parent, const char* Name, const std::string& Caption, TPlace Bounds)
{
    auto* control = new T(Owner);
    if (Name && *Name)
        control->SetName(Name);
    control->SetCaption(Caption);
    control->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height);
    control->SetParent(Parent);
    return control;
}

// A caption-and-editor composite whose caption takes LabelWidth pixels.
template <class T>
T* PlaceLabelled(TComponent* Owner, TWinControl* Parent, const char* Name, const std::string& Caption, TPlace Bounds,
                 int LabelWidth)
{
    auto* control = PlaceControl<T>(Owner, Parent, Name, Caption, Bounds);
    control->EditLabel().SetWidth(LabelWidth);
    return control;
}

// A label that wraps its text in the given box.
TLabel* PlaceNote(TComponent* Owner, TWinControl* Parent, const std::string& Text, TPlace Bounds);
// A drop-down list without an edit field.
TXLabelComboBox* PlaceList(TComponent* Owner, TWinControl* Parent, const char* Name, const std::string& Caption,
                           TPlace Bounds, int LabelWidth);
// The edit's button opens the open dialog for CSV and text files; a chosen
// file goes into the edit.
void AttachOpenButton(TXLabelBtnEdit* Edit);
inline const char* const CsvTxtFilter = "CSV文件(*.CSV)|*.CSV|TXT文件(*.TXT)|*.TXT|所有文件(*.*)|*.*";
// The edit's text with surrounding blanks removed is empty.
bool IsBlank(const std::string& Text);
// Raises, naming the box, when its text is no integer, after bringing its
// page forward and the focus into it; checked before anything is stored, so
// a refused OK leaves every setting as it was.
void CheckIntegerBox(TXLabelIntEdit* Box);
