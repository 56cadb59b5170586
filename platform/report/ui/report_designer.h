#pragma once
// The report designer: the pages of one report with their bands and
// objects, the object inspector, the field list, the tool bar and menus.
// Saving hands the report to its owner through the report's save hook;
// closing asks to save a modified report and ends the dialog accepted when
// the report was saved at least once since the designer opened.
#include <QtWidgets/QDialog>
#include <memory>

#include "platform/report/ui/report_design_document.h"

class QAction;
class QTabBar;
class TfrDesignInspector;
class TfrDesignPage;
class TfrFieldList;

class TfrDesignerForm : public QDialog {
public:
    explicit TfrDesignerForm(TfrReport& Report, QWidget* Parent = nullptr);
    ~TfrDesignerForm() override;

    TfrDesignDocument& Document() { return FDocument; }
    TfrDesignPage* PageView() const { return FPage; }
    TfrDesignInspector* Inspector() const { return FInspector; }
    TfrFieldList* FieldList() const { return FFieldList; }
    QTabBar* PageTabs() const { return FTabs; }
    // A tool bar button's or menu entry's action by its name (SaveB, N43,
    // ExitB, N10, AlB4, OB6, ...).
    QAction* Action(const char* Name) const;
    bool SavedOnce() const { return FSavedOnce; }

    // The save command; false when the owner did not take the report.
    bool Save() { return DoSave(true); }
    // The close command (also Esc and the window's close box).
    void CloseDesigner();
    void reject() override { CloseDesigner(); }

private:
    QAction* AddAction(const char* Name, const QString& Text, void (TfrDesignerForm::*Slot)());
    void BuildMenus();
    void BuildToolBar(QWidget* Bar);
    bool DoSave(bool SayIt);
    void ShowDocOptions();
    void RunWizard();
    void InsertText();
    void InsertKind(int KindIndex);
    void InsertBand(TfrBandType Type);
    void AddPage();
    void DeletePage();
    void RefreshTabs();
    void DocumentChanged();

    TfrDesignDocument FDocument;
    bool FSavedOnce = false;
    TfrDesignPage* FPage = nullptr;
    TfrDesignInspector* FInspector = nullptr;
    TfrFieldList* FFieldList = nullptr;
    QTabBar* FTabs = nullptr;
    QWidget* FToolBar = nullptr;
};
