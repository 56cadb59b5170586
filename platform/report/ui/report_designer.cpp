#include "platform/report/ui/report_designer.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/db/dataset.h"
#include "platform/report/report_design_kind.h"
#include "platform/report/report_engine.h"
#include "platform/report/ui/report_design_inspector.h"
#include "platform/report/ui/report_design_page.h"
#include "platform/report/ui/report_doc_options.h"
#include "platform/report/ui/report_field_list.h"
#include "platform/report/ui/report_modal.h"
#include "platform/ui/forms.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/prompter.h"

namespace {

constexpr const char* SavedText = "报表已经保存成功！";
// The owner kept the report in memory only: saying "saved" would promise a
// file that is not there.
constexpr const char* KeptText = "报表已保留在本次运行中，但没有写入磁盘：程序退出后修改将丢失。";
constexpr const char* ModifiedText = "报表已经被修改，是否保存已修改的内容？";

std::vector<std::string> BandDataSetNames(TfrReport& report)
{
    std::vector<std::string> names;
    for (int i = 0; i < report.BandDataSetCount(); ++i)
        if (report.BandDataSets(i))
            names.push_back(report.BandDataSets(i)->Name());
    return names;
}

TfrObject NewTextObject()
{
    TfrObject o;
    o.DX = 100, o.DY = 22;
    o.VAlign = TfrVAlign::vaCenter;
    return o;
}

} // namespace

TfrDesignerForm::TfrDesignerForm(TfrReport& Report, QWidget* Parent) : QDialog(Parent), FDocument(Report)
{
    setObjectName(QStringLiteral("frDesignerForm"));
    setWindowTitle(QStringLiteral("报表设计器"));
    resize(1100, 760);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FPage = new TfrDesignPage(FDocument);
    FInspector = new TfrDesignInspector(FDocument, BandDataSetNames(Report));
    FFieldList = new TfrFieldList(Report);
    FFieldList->OnInsert = [this](const QString& reference) { FInspector->InsertText(reference); };

    BuildMenus();
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName(QStringLiteral("ToolBar"));
    BuildToolBar(FToolBar);
    layout->addWidget(FToolBar);

    FTabs = new QTabBar(this);
    FTabs->setObjectName(QStringLiteral("PageTabs"));
    layout->addWidget(FTabs);
    GuardedConnect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index != FDocument.PageIndex())
            FDocument.SetPageIndex(index);
    });

    auto* split = new QSplitter(this);
    auto* scroll = new QScrollArea(split);
    scroll->setWidget(FPage);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* side = new QWidget(split);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(4, 4, 4, 4);
    sideLayout->addWidget(FInspector);
    sideLayout->addWidget(FFieldList, 1);
    split->addWidget(scroll);
    split->addWidget(side);
    split->setStretchFactor(0, 1);
    split->setSizes({800, 300});
    layout->addWidget(split, 1);

    FPage->OnAddMenuEntries = [this](QMenu& menu) {
        for (const char* name : {"CutB", "CopyB", "PasteB", "DeleteB"})
            menu.addAction(Action(name));
    };
    FDocument.OnChanged = [this] { DocumentChanged(); };
    RefreshTabs();
    DocumentChanged();
}

TfrDesignerForm::~TfrDesignerForm() { FDocument.OnChanged = nullptr; }

QAction* TfrDesignerForm::AddAction(const char* Name, const QString& Text, void (TfrDesignerForm::*Slot)())
{
    auto* a = new QAction(Text, this);
    a->setObjectName(QString::fromLatin1(Name));
    if (Slot)
        GuardedConnect(a, &QAction::triggered, this, [this, Slot] { (this->*Slot)(); });
    // Shortcuts work while the menus holding the actions are hidden.
    addAction(a);
    return a;
}

QAction* TfrDesignerForm::Action(const char* Name) const { return findChild<QAction*>(QString::fromLatin1(Name)); }

void TfrDesignerForm::BuildMenus()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(QStringLiteral("文件"));
    // The wizard's entry and its parent are hidden; the shortcut reaches it.
    QMenu* newMenu = file->addMenu(QStringLiteral("新建..."));
    newMenu->menuAction()->setObjectName(QStringLiteral("N_New"));
    newMenu->menuAction()->setVisible(false);
    QAction* wizard = AddAction("N_Wizard", QStringLiteral("报表向导"), &TfrDesignerForm::RunWizard);
    wizard->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    wizard->setVisible(false);
    newMenu->addAction(wizard);
    QAction* save = AddAction("N43", QStringLiteral("保存报表"), nullptr);
    GuardedConnect(save, &QAction::triggered, this, [this] { Save(); });
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addAction(save);
    file->addAction(AddAction("N_DocOptions", QStringLiteral("报表设置..."), &TfrDesignerForm::ShowDocOptions));
    file->addSeparator();
    file->addAction(AddAction("N10", QStringLiteral("关闭编辑器"), &TfrDesignerForm::CloseDesigner));

    QMenu* edit = bar->addMenu(QStringLiteral("编辑"));
    struct TEditEntry {
        const char* Name;
        const char* Text;
        QKeySequence Key;
        void (TfrDesignDocument::*Run)();
    };
    const TEditEntry entries[] = {
        {"CutB", "剪切", QKeySequence::Cut, &TfrDesignDocument::CutSelection},
        {"CopyB", "复制", QKeySequence::Copy, &TfrDesignDocument::CopySelection},
        {"PasteB", "粘贴", QKeySequence::Paste, &TfrDesignDocument::Paste},
        {"DeleteB", "删除", QKeySequence(Qt::Key_Delete), &TfrDesignDocument::DeleteSelection},
    };
    for (const TEditEntry& e : entries) {
        QAction* a = AddAction(e.Name, QString::fromUtf8(e.Text), nullptr);
        a->setShortcut(e.Key);
        // Only while the page has the focus, so that the inspector's editors
        // keep their own cut, copy, paste and delete.
        a->setShortcutContext(Qt::WidgetShortcut);
        FPage->addAction(a);
        GuardedConnect(a, &QAction::triggered, this, [this, run = e.Run] { (FDocument.*run)(); });
        edit->addAction(a);
    }
}

void TfrDesignerForm::BuildToolBar(QWidget* Bar)
{
    auto* bar = static_cast<QToolBar*>(Bar);
    QAction* save = AddAction("SaveB", QStringLiteral("保存报表"), nullptr);
    GuardedConnect(save, &QAction::triggered, this, [this] { Save(); });
    bar->addAction(save);
    bar->addAction(AddAction("ExitB", QStringLiteral("关闭编辑器"), &TfrDesignerForm::CloseDesigner));
    bar->addSeparator();

    QAction* text = AddAction("InsertTextB", QStringLiteral("插入文本"), &TfrDesignerForm::InsertText);
    text->setCheckable(true);
    bar->addAction(text);
    const auto& kinds = frDesignKinds();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        QAction* a = AddAction(kinds[k].ButtonName.c_str(), QString::fromStdString(kinds[k].Hint), nullptr);
        a->setToolTip(QString::fromStdString(kinds[k].Hint));
        a->setCheckable(true);
        GuardedConnect(a, &QAction::triggered, this, [this, k] { InsertKind(static_cast<int>(k)); });
        bar->addAction(a);
    }
    auto* bands = new QMenu(this);
    for (int t = 0; t < frBandTypeCount; ++t) {
        const auto type = static_cast<TfrBandType>(t);
        QAction* a = bands->addAction(QString::fromUtf8(frBandTypeName(type)));
        a->setObjectName(QStringLiteral("InsertBand%1").arg(t));
        GuardedConnect(a, &QAction::triggered, this, [this, type] { InsertBand(type); });
    }
    auto* bandButton = new QToolButton(bar);
    bandButton->setObjectName(QStringLiteral("InsertBandB"));
    bandButton->setText(QStringLiteral("插入栏"));
    bandButton->setMenu(bands);
    bandButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(bandButton);
    bar->addSeparator();

    QAction* turn = AddAction("AlB4", QStringLiteral("90度"), nullptr);
    turn->setToolTip(QStringLiteral("标准文字/90度文字"));
    turn->setCheckable(true);
    GuardedConnect(turn, &QAction::triggered, this, [this](bool checked) { FDocument.TurnSelection(checked); });
    bar->addAction(turn);
    bar->addSeparator();
    bar->addAction(AddAction("AddPageB", QStringLiteral("新增页"), &TfrDesignerForm::AddPage));
    bar->addAction(AddAction("DeletePageB", QStringLiteral("删除页"), &TfrDesignerForm::DeletePage));
}

bool TfrDesignerForm::DoSave(bool SayIt)
{
    TfrReport& report = FDocument.Report();
    if (!report.DoSaveReport())
        return false;
    FSavedOnce = true;
    FDocument.SetModified(false);
    if (report.SaveKeptForSession())
        Prompter().AskMessage({.Msg = KeptText, .DlgType = mtWarning, .Buttons = {mbOK}});
    else if (SayIt)
        Prompter().AskMessage({.Msg = SavedText, .DlgType = mtInformation, .Buttons = {mbOK}});
    return true;
}

void TfrDesignerForm::CloseDesigner()
{
    if (FDocument.Modified() &&
        Prompter().AskMessage({.Msg = ModifiedText, .DlgType = mtConfirmation, .Buttons = {mbYes, mbNo}}) == mrYes)
        DoSave(false);
    QDialog::done(FSavedOnce ? Accepted : Rejected);
}

void TfrDesignerForm::ShowDocOptions()
{
    TDocOptForm form(FDocument.Report(), this);
    if (frRunModal(form) == Accepted)
        FDocument.SetModified(true);
    FPage->update();
}

void TfrDesignerForm::RunWizard()
{
    if (FDocument.Report().RunAutoDesigner() > 0) {
        FDocument.SetPageIndex(0);
        FDocument.SetModified(true);
        RefreshTabs();
    }
}

void TfrDesignerForm::InsertText()
{
    FPage->ArmInsert(NewTextObject, [this] { Action("InsertTextB")->setChecked(false); });
}

void TfrDesignerForm::InsertKind(int KindIndex)
{
    const TfrDesignKind& kind = frDesignKinds().at(std::size_t(KindIndex));
    QAction* button = Action(kind.ButtonName.c_str());
    FPage->ArmInsert(kind.NewObject, [button] { button->setChecked(false); });
}

void TfrDesignerForm::InsertBand(TfrBandType Type) { FDocument.InsertBand(Type); }

void TfrDesignerForm::AddPage()
{
    FDocument.AddPage();
    RefreshTabs();
}

void TfrDesignerForm::DeletePage()
{
    FDocument.DeletePage();
    RefreshTabs();
}

void TfrDesignerForm::RefreshTabs()
{
    const QSignalBlocker block(FTabs);
    while (FTabs->count() > FDocument.PageCount())
        FTabs->removeTab(FTabs->count() - 1);
    while (FTabs->count() < FDocument.PageCount())
        FTabs->addTab(QStringLiteral("第%1页").arg(FTabs->count() + 1));
    FTabs->setCurrentIndex(FDocument.PageIndex());
}

void TfrDesignerForm::DocumentChanged()
{
    FPage->resize(FPage->sizeHint());
    FPage->update();
    FInspector->Refresh();
    if (const TfrObject* o = FDocument.CurrentObject()) {
        const TfrDesignKind* kind = frFindDesignKind(o->Type);
        if (kind && kind->Turns)
            Action("AlB4")->setChecked(o->Rotate);
    }
    setWindowTitle(FDocument.Modified() ? QStringLiteral("报表设计器 *") : QStringLiteral("报表设计器"));
}
