#pragma once
// The data-aware memo in the library's look: the flat frame in place of the
// sunken edge when it has a single border.
#include "platform/ui/db/db_memo.h"

class TXDBMemo : public TDBMemo {
    PUBLISHED_CLASS(TXDBMemo, TDBMemo)
public:
    explicit TXDBMemo(TComponent* AOwner);

protected:
    void CreateParams(TCreateParams& Params) override;
    void WMNCPaint(TMessage& Message) override;
};
