#include "controls/db/x_db_memo.h"

#include "controls/x_graph_util.h"
#include "controls/x_panels.h"
#include "platform/rtl/published.h"
#include "platform/ui/messages.h"

const TClassInfo& TXDBMemo::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXDBMemo>()};
    return info;
}

// The flat border replaces the base's sunken edge from the start.
TXDBMemo::TXDBMemo(TComponent* AOwner) : TDBMemo(AOwner) { UpdateClientRect(); }

void TXDBMemo::CreateParams(TCreateParams& Params)
{
    TDBMemo::CreateParams(Params);
    FlatCreateParams(BorderStyle(), Params);
}

void TXDBMemo::WMNCPaint(TMessage& Message)
{
    TDBMemo::WMNCPaint(Message);
    if (TCanvas* canvas = TWMPaint(Message).Canvas(); canvas && BorderStyle() == bsSingle)
        DrawFlatBorder(this, *canvas, 1);
}
