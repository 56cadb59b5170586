#pragma once
// Shows another record of the data link's window for the length of a
// scope (painting one row's cells) and puts the current one back on the
// way out, also when the painting fails.
#include "platform/db/data_source.h"

class TActiveRecordScope {
public:
    TActiveRecordScope(TDataLink& Link, int Record) : FLink(Link), FSaved(Link.ActiveRecord())
    {
        FLink.SetActiveRecord(Record);
    }
    ~TActiveRecordScope() { FLink.SetActiveRecord(FSaved); }
    TActiveRecordScope(const TActiveRecordScope&) = delete;
    TActiveRecordScope& operator=(const TActiveRecordScope&) = delete;

private:
    TDataLink& FLink;
    int FSaved;
};
