#pragma once
// The about box: product name, rights lines and a description; after three
// double-clicks on its background, the address where newer versions are
// offered.
#include "platform/ui/forms.h"

class TLabel;
class TXButton;
class TXURLLabel;

class Tfrm_About : public TForm {
    PUBLISHED_CLASS(Tfrm_About, TForm)
public:
    // Builds and translates the window, then shows ReadmeCaption.
    explicit Tfrm_About(TComponent* AOwner);

    // A double-click on the background; the third and later show the link.
    void FormDblClick(TObject* Sender);

    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* txt_Readme = nullptr;
    TLabel* lbl_Title = nullptr;
    TXURLLabel* lbl_BBS = nullptr;
    TXButton* Button1 = nullptr;

private:
    int FDblClickCount = 0;
};

// The support forum's address that lbl_BBS shows and opens.
extern const char* const SupportForumAddress;

// Shows the about box modally and frees it.
void ShowAbout();
