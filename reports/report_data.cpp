#include "reports/report_data.h"

#include "platform/report/report_engine.h"
#include "platform/report/report_error.h"
#include "platform/rtl/format.h"
#include "platform/rtl/guid.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "reports/report_owner.h"

const TClassInfo& TReportItem::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TReportItem>()
                                     .String("Guid", &TReportItem::Guid, &TReportItem::SetGuid)
                                     .Binary("ReportDefine", &TReportItem::WriteDefine, &TReportItem::ReadDefine));
    return info;
}

TReportItem::TReportItem() : FGuid(GUIDToString(CreateGUID())) {}

void TReportItem::SetDefine(std::string_view Bytes)
{
    FDefine.Clear();
    FDefine.WriteBytes(Bytes);
    FDefine.SetPosition(0);
}

std::string TReportItem::WriteDefine() const
{
    TMemoryStream buffer(FDefine.Bytes());
    CompressStream(buffer);
    return buffer.Bytes();
}

void TReportItem::ReadDefine(std::string Container)
{
    TMemoryStream buffer(Container);
    DecompressStream(buffer);
    SetDefine(buffer.Bytes());
}

void TReportItem::Assign(const TPersistent& Source)
{
    const auto* item = dynamic_cast<const TReportItem*>(&Source);
    if (!item) {
        TCollectionItem::Assign(Source);
        return;
    }
    FGuid = item->FGuid;
    SetDefine(item->FDefine.Bytes());
}

TReportData* TReportItem::Store() const
{
    return Collection() ? dynamic_cast<TReportData*>(Collection()->GetOwner()) : nullptr;
}

std::unique_ptr<TfrReport> TReportItem::OpenReport(TReportOwner* Owner)
{
    std::unique_ptr<TfrReport> report = CreateOwnedReport(Owner);
    if (FDefine.Size() > 0) {
        FDefine.SetPosition(0);
        report->LoadFromStream(FDefine);
    }
    return report;
}

void TReportItem::CheckNotEmpty()
{
    if (FDefine.Size() == 0)
        throw EReportError(Format("The report %s is not in the report store", FGuid));
}

void TReportItem::Preview(TReportOwner* Owner)
{
    CheckNotEmpty();
    OpenReport(Owner)->ShowReport();
}

void TReportItem::Print(TReportOwner* Owner)
{
    CheckNotEmpty();
    OpenReport(Owner)->PrintReport();
}

bool TReportItem::Design(TReportOwner* Owner)
{
    std::unique_ptr<TfrReport> report = OpenReport(Owner);
    report->OnSaveReport = [this](TfrReport& Sender) { return SaveReport(Sender); };
    return report->DesignReport();
}

bool TReportItem::SaveReport(TfrReport& Report)
{
    FDefine.Clear();
    Report.SaveToStream(FDefine);
    FDefine.SetPosition(0);
    TReportData* store = Store();
    if (store)
        store->SaveToFile("", true);
    // A store without a file keeps the template only until the program ends.
    Report.SetSaveKeptForSession(!store || store->FileName().empty());
    return true;
}

const TClassInfo& TReportItems::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TReportItems>{});
    return info;
}

TReportItems::TReportItems(TPersistent* AOwner) : TCollection(TReportItem::StaticClassInfo(), AOwner) {}

TReportItem* TReportItems::FindOrAdd(const std::string& Guid)
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(GetItem(i)->Guid(), Guid))
            return GetItem(i);
    TReportItem* item = Add();
    item->SetGuid(Guid);
    return item;
}

const TClassInfo& TReportData::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TReportData>().Object("ReportItems", &TReportData::ReportItems));
    return info;
}

TReportData::TReportData(TComponent* AOwner)
    : TSerialComponent(AOwner), FReportItems(std::make_unique<TReportItems>(this))
{
}
