#include "platform/ui/inplace_edit.h"

#include <QLineEdit>

#include "platform/rtl/published.h"
#include "platform/ui/custom_grid.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_bridge.h"

const TClassInfo& TInplaceEdit::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TInplaceEdit>{});
    return info;
}

TInplaceEdit::TInplaceEdit(TCustomGrid* Grid) : TWinControl(Grid), FGrid(Grid)
{
    SetVisible(false);
    SetTabStop(false);
}

QLineEdit* TInplaceEdit::Editor() const { return static_cast<QLineEdit*>(Widget()); }

QWidget* TInplaceEdit::CreateWidget(QWidget* ParentWidget)
{
    auto* e = new QLineEdit(ParentWidget);
    e->setFrame(false);
    QObject::connect(e, &QLineEdit::textEdited, [this](const QString& text) {
        if (FSyncing)
            return;
        try {
            FSyncing = true;
            SetText(FromQString(text));
            FSyncing = false;
            FGrid->SetEditText(FGrid->Col(), FGrid->Row(), Text());
        } catch (const std::exception& ex) {
            FSyncing = false;
            HandleApplicationException(ex);
        }
    });
    return e;
}

void TInplaceEdit::InitializeWidget()
{
    TWinControl::InitializeWidget();
    FSyncing = true;
    Editor()->setText(ToQString(Text()));
    Editor()->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
    FSyncing = false;
}

void TInplaceEdit::UpdateContents()
{
    FEditMask = FGrid->GetEditMask(FGrid->Col(), FGrid->Row());
    FMaxLength = FGrid->GetEditLimit();
    SetText(FGrid->GetEditText(FGrid->Col(), FGrid->Row()));
    if (HandleAllocated())
        Editor()->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
}

void TInplaceEdit::CMTextChanged(TMessage& Message)
{
    if (HandleAllocated() && !FSyncing) {
        FSyncing = true;
        Editor()->setText(ToQString(Text()));
        FSyncing = false;
    }
    TWinControl::CMTextChanged(Message);
}
