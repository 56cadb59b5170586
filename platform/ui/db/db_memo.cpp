#include "platform/ui/db/db_memo.h"

#include "platform/db/field.h"
#include "platform/rtl/published.h"
#include "platform/rtl/scoped_flag.h"

const TClassInfo& TDBMemo::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TDBMemo>()};
    return info;
}

TDBMemo::TDBMemo(TComponent* AOwner) : TCustomMemo(AOwner)
{
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnUpdateData = [this] { UpdateData(); };
}

void TDBMemo::DataChange()
{
    if (FEnteringEdit)
        return; // the user's text stays while the record goes into edit mode
    const TScopedFlag showing(FShowingField);
    SetText(Field() ? Field()->AsString() : std::string());
}

void TDBMemo::Change()
{
    if (!FShowingField) {
        bool editing = false;
        if (FDataLink.CanModify()) {
            const TScopedFlag entering(FEnteringEdit);
            editing = FDataLink.Edit();
        }
        // An edit the record cannot take is undone at once, so the memo never
        // shows a value that would not be written.
        if (editing)
            FDataLink.Modified();
        else
            DataChange();
    }
    TCustomMemo::Change();
}

void TDBMemo::UpdateData() { Field()->SetAsString(Text()); }

void TDBMemo::DoExit()
{
    FDataLink.UpdateRecord();
    TCustomMemo::DoExit();
}
