#pragma once
// The scale chooser: every scale of the scale table with a check box, and
// every department, whose boxes check or clear the scales of that
// department. The last confirmed choice is offered checked next time.
#include "platform/rtl/string_list.h"
#include "platform/ui/forms.h"

class TXButton;
class TXCheckListBox;

// The lines of the last confirmed choice, for the rest of the run.
TStringList& LastSelection();

class Tfrm_QnSelect : public TForm {
    PUBLISHED_CLASS(Tfrm_QnSelect, TForm)
public:
    // Fills both lists from the local database and translates the window.
    explicit Tfrm_QnSelect(TComponent* AOwner);

    TXCheckListBox* DepartmentList() const { return lst_AllDpt; }
    TXCheckListBox* ScaleList() const { return lst_AllScale; }
    // The checked scale lines into List (cleared first), in list order;
    // raises NoSelectScaleErrorCaption when none is checked, else they
    // become the last selection.
    void TakeChoice(TStrings& List) const;
    // A department's box changed: every department's state is applied again.
    void lst_AllDptClickCheck(TObject* Sender);

private:
    TXCheckListBox* lst_AllDpt = nullptr;
    TXCheckListBox* lst_AllScale = nullptr;
    TXButton* btn_OK = nullptr;
    TXButton* btn_Close = nullptr;
};

// Shows the chooser modally; true with the chosen lines in List, false
// (List untouched) when cancelled.
bool SelectScales(TStrings& List);
