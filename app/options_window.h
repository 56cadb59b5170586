#pragma once
// The options window: every setting of the configuration, the scale table
// and its departments, shop names and texts, preset keys, import settings,
// column visibility and language, on one page group. Scale work and grid
// changes are asked of the main window through the requests it is given.
#include <memory>

#include "platform/ui/forms.h"

class TPresetKeyEditor;
class TSetupColumnsPage;
class TSetupImportPage;
class TSetupLanguagePage;
class TMainRequests;
class TSetupScalesPage;
class TSetupSettingsPage;
class TSetupTextsPage;
class TSetupToledoPage;
class TXButton;
class TXGrpPage;
class TXMemo;
class TXPageGroup;

class Tfrm_Setup : public TForm {
    PUBLISHED_CLASS(Tfrm_Setup, TForm)
public:
    // The page indexes ShowSetup takes.
    enum TPage { pgSettings, pgScales, pgTexts, pgKeys, pgImport, pgToledo, pgColumns, pgLanguage, pgUpgrade };

    // Builds and loads every page from the configuration, then translates
    // itself.
    Tfrm_Setup(TComponent* AOwner, TMainRequests& Requests);
    ~Tfrm_Setup() override;

    TXPageGroup* pgp_Main = nullptr;
    TXButton* btn_Close = nullptr;
    TXButton* btn_OK = nullptr;
    TXButton* btn_Apply = nullptr;
    TXMemo* mem_Upgrade = nullptr;

    TSetupSettingsPage& Settings() const { return *FSettings; }
    TSetupScalesPage& Scales() const { return *FScales; }
    TSetupTextsPage& Texts() const { return *FTexts; }
    TSetupImportPage& Import() const { return *FImport; }
    TSetupToledoPage& Toledo() const { return *FToledo; }
    TSetupColumnsPage& Columns() const { return *FColumns; }
    TSetupLanguagePage& Language() const { return *FLanguage; }
    TPresetKeyEditor& Keys() const { return *FKeys; }
    TXGrpPage* Page(TPage Index) const;

    // Every page into the configuration, then "config.dat" rewritten; a
    // number box holding no number stops it before anything is stored.
    void StorePages();
    void btn_OKClick();
    void btn_ApplyClick();
    void btn_CloseClick();
    // A double-click on the window's own surface with the keys then held.
    void FormDblClick(TShiftState Shift);

protected:
    void WMLButtonDblClk(TMessage& Message) override;

private:
    TXGrpPage* AddPage(const char* Name, const char* Caption);
    void BuildUpgradePage();
    // Double-clicks for the change history; with Ctrl, Alt and Shift for the font group.
    int FDblClickCount = 0;
    int FFontDblClickCount = 0;
    std::unique_ptr<TSetupSettingsPage> FSettings;
    std::unique_ptr<TSetupScalesPage> FScales;
    std::unique_ptr<TSetupTextsPage> FTexts;
    std::unique_ptr<TSetupImportPage> FImport;
    std::unique_ptr<TSetupToledoPage> FToledo;
    std::unique_ptr<TSetupColumnsPage> FColumns;
    std::unique_ptr<TSetupLanguagePage> FLanguage;
    std::unique_ptr<TPresetKeyEditor> FKeys;
};

// Shows the options window modally on that page with the main window's
// requests; true in every case.
bool ShowSetup(int PageIndex);
