#pragma once
// The form helper: Enter and the arrow keys move the focus like Tab and
// Shift+Tab, the tab order can be rebuilt from the controls' positions, and
// the window can fill the desktop's work area or be translucent.
#include <vector>

#include "platform/rtl/persistent.h"
#include "platform/rtl/set_of.h"
#include "platform/ui/forms.h"

enum class TKeyOption { koEnter, koUpDownArrow, koLeftRightArrow };
using enum TKeyOption;
using TKeyOptions = TSet<TKeyOption>;

class TKeyWizard : public TPersistent {
    PUBLISHED_CLASS(TKeyWizard, TPersistent)
public:
    explicit TKeyWizard(TComponent* Owner);
    ~TKeyWizard() override;

    TForm* Form() const { return FForm; }
    bool Active() const { return FActive; }
    void SetActive(bool value) { FActive = value; }
    TKeyOptions Options() const { return FOptions; }
    void SetOptions(TKeyOptions value) { FOptions = value; }
    bool Hooked() const { return FHooked; }
    // Takes the window's keys first (KeyPreview), keeping its own handlers
    // to call after; undone when the key wizard goes.
    void Hook();

private:
    void FormKeyDown(TObject* Sender, unsigned short& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, char32_t& Key);
    LRESULT ActiveControlCodes() const;

    TForm* FForm = nullptr;
    bool FActive = true;
    bool FHooked = false;
    bool FSavedKeyPreview = false;
    TKeyOptions FOptions = {koEnter, koUpDownArrow};
    TKeyEvent FSavedKeyDown;
    TKeyPressEvent FSavedKeyPress;
};

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

class TXFormWizard : public TComponent {
    PUBLISHED_CLASS(TXFormWizard, TComponent)
public:
    // Raises EInvalidOperation when the owner already holds one. A window
    // built in code (not loading) is hooked at once.
    explicit TXFormWizard(TComponent* AOwner);
    ~TXFormWizard() override;

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool FullScreen() const { return FFullScreen; }
    void SetFullScreen(bool value);
    bool AdjustOrder() const { return FAdjustOrder; }
    void SetAdjustOrder(bool value);
    bool PendingOrder() const { return FPendingOrder; }
    TKeyWizard& KeyOptions() { return *FKeyOptions; }

    void Loaded() override;

private:
    void FillWorkArea();
    bool FTransparent = false;
    bool FFullScreen = false;
    bool FAdjustOrder = false;
    bool FPendingOrder = false;
    std::unique_ptr<TKeyWizard> FKeyOptions;
};

// The tab order of controls at these (left, top) positions: their indexes
// in order. Rows within 5 pixels count as one row, ordered by left.
std::vector<int> TabOrderByPosition(const std::vector<TPoint>& Positions);
// Gives the windowed children of Parent tab orders by their positions
// (with Recursive, their own children first).
void ArrangeTabOrder(TWinControl* Parent, bool Recursive);
