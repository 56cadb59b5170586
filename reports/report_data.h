#pragma once
// The report store: the program's report templates, each a report stream
// identified by a GUID text, opened for preview, printing or design on
// behalf of the window whose data the report shows.
#include <memory>
#include <string>

#include "core/serial_component.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/streams.h"

class TfrReport;
class TReportOwner;
class TReportData;

class TReportItem : public TCollectionItem {
    PUBLISHED_CLASS(TReportItem, TCollectionItem)
public:
    // A new item has a fresh GUID and an empty template.
    TReportItem();

    const std::string& Guid() const { return FGuid; }
    void SetGuid(std::string Value) { FGuid = std::move(Value); }
    // The template: one report stream, possibly empty.
    TMemoryStream& Define() { return FDefine; }
    const TMemoryStream& Define() const { return FDefine; }
    void SetDefine(std::string_view Bytes);

    // The stored form of the template ("ReportDefine"): the compressed
    // container around it, also for an empty template.
    std::string WriteDefine() const;
    void ReadDefine(std::string Container);

    // Open the template for Owner (whose data sets the report uses; may be
    // absent). Preview and Print raise EReportError naming the GUID when the
    // template is empty, so a report not in the store is never shown as an
    // empty one.
    void Preview(TReportOwner* Owner);
    void Print(TReportOwner* Owner);
    // The designer, saving into this item; true when it saved at least once.
    bool Design(TReportOwner* Owner);
    // The designer's save: the report back into the template, then the
    // store saved to its file (when it has one; without one the report is
    // marked kept for the session only). Always true.
    bool SaveReport(TfrReport& Report);

    void Assign(const TPersistent& Source) override;

private:
    // A report engine for Owner, loaded from the template.
    std::unique_ptr<TfrReport> OpenReport(TReportOwner* Owner);
    void CheckNotEmpty();
    TReportData* Store() const;

    std::string FGuid;
    TMemoryStream FDefine;
};

class TReportItems : public TCollection {
    PUBLISHED_CLASS(TReportItems, TCollection)
public:
    explicit TReportItems(TPersistent* AOwner = nullptr);
    TReportItem* Add() { return static_cast<TReportItem*>(TCollection::Add()); }
    TReportItem* GetItem(int Index) const { return static_cast<TReportItem*>(Items(Index)); }
    // The first item whose Guid equals Guid (ASCII case ignored), else a
    // new item with that Guid and an empty template.
    TReportItem* FindOrAdd(const std::string& Guid);
};

class TReportData : public TSerialComponent {
    PUBLISHED_CLASS(TReportData, TSerialComponent)
public:
    explicit TReportData(TComponent* AOwner);

    TReportItems* ReportItems() const { return FReportItems.get(); }
    // Never fails: a GUID not in the store gets a new empty item, which stays.
    TReportItem* GetReport(const std::string& Guid) { return FReportItems->FindOrAdd(Guid); }

private:
    std::unique_ptr<TReportItems> FReportItems;
};

// The embedded store's resource name.
constexpr const char* ReportDataResource = "reportdata";
