#pragma once
// Object kinds that the engine does not draw itself (the barcode) bring
// their design-time parts with them: the designer's insert button, what
// the object shows while it is designed, and its pop-up menu entries. The
// kind's owner registers them next to its drawing routine.
#include <functional>
#include <string>
#include <vector>

#include "platform/report/report_template.h"

class QPainter;

struct TfrDesignMenuEntry {
    std::string Caption; // "-" is a separator
    bool Checkable = false;
    bool Checked = false;
    bool Radio = false; // the radio entries of one menu form one group
    // Applies the entry to every selected object of the kind.
    std::function<void(const std::vector<TfrObject*>& Selected)> Choose;
};

struct TfrDesignKind {
    TfrObjectType Type = TfrObjectType::otText;
    std::string ButtonName; // the tool bar's insert button
    std::string Hint;
    TfrObject (*NewObject)() = nullptr;
    // Inside the object's rectangle, over its white fill; the designer
    // draws the frame.
    void (*DrawDesign)(QPainter& Painter, const TfrObject& Object) = nullptr;
    // The entries for Current, the object the menu was opened on.
    std::vector<TfrDesignMenuEntry> (*PopupMenu)(const TfrObject& Current) = nullptr;
    // The 90-degree button turns the object: width and height exchanged,
    // Rotate set to the button's state.
    bool Turns = false;
};

// Registering a kind again replaces it.
void frRegisterDesignKind(const TfrDesignKind& Kind);
const std::vector<TfrDesignKind>& frDesignKinds();
// nullptr for the engine's own kinds.
const TfrDesignKind* frFindDesignKind(TfrObjectType Type);
