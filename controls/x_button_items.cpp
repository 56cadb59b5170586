#include "controls/x_button_items.h"

#include "controls/x_button_group.h"
#include "platform/rtl/published.h"

namespace {
std::uint64_t NextSerial()
{
    static std::uint64_t last = 0;
    return ++last;
}
} // namespace

// ---- action link

bool TButtonItemActionLink::IsCaptionLinked() const { return Action() && FClient->Caption() == Action()->Caption(); }
bool TButtonItemActionLink::IsEnabledLinked() const
{
    auto* item = dynamic_cast<TGrpButtonItem*>(FClient);
    return Action() && item && item->Enabled() == Action()->Enabled();
}
bool TButtonItemActionLink::IsHintLinked() const { return Action() && FClient->Hint() == Action()->Hint(); }
bool TButtonItemActionLink::IsImageIndexLinked() const
{
    return Action() && FClient->ImageIndex() == Action()->ImageIndex();
}
bool TButtonItemActionLink::IsOnExecuteLinked() const
{
    // The action's handler runs through the link, never copied into OnClick.
    return Action() && !FClient->OnClick;
}
void TButtonItemActionLink::SetCaption(const std::string& value) { FClient->SetCaption(value); }
void TButtonItemActionLink::SetEnabled(bool value)
{
    if (auto* item = dynamic_cast<TGrpButtonItem*>(FClient))
        item->SetEnabled(value);
}
void TButtonItemActionLink::SetHint(const std::string& value) { FClient->SetHint(value); }
void TButtonItemActionLink::SetImageIndex(int value) { FClient->SetImageIndex(value); }

// ---- TBaseItem, TBaseButtonItem

const TClassInfo& TBaseItem::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TBaseItem>()};
    return info;
}

const TClassInfo& TBaseButtonItem::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TBaseButtonItem>()
            .String("Caption", &TBaseButtonItem::Caption, &TBaseButtonItem::SetCaption)
            .String("Hint", &TBaseButtonItem::Hint, &TBaseButtonItem::SetHint)
            .Integer("ImageIndex", &TBaseButtonItem::ImageIndex, &TBaseButtonItem::SetImageIndex, -1)};
    return info;
}

TBaseButtonItem::TBaseButtonItem() : FSerial(NextSerial()) {}
TBaseButtonItem::~TBaseButtonItem() = default;

void TBaseButtonItem::SetCaption(const std::string& value)
{
    if (value == FCaption)
        return;
    FCaption = value;
    Changed(false);
}

void TBaseButtonItem::SetImageIndex(int value)
{
    if (value == FImageIndex)
        return;
    FImageIndex = value;
    Changed(false);
}

void TBaseButtonItem::SetAction(TAction* value)
{
    if (!value) {
        FActionLink.reset();
        return;
    }
    if (!FActionLink)
        FActionLink = std::make_unique<TButtonItemActionLink>(this);
    FActionLink->SetAction(value);
}

std::string TBaseButtonItem::DisplayName() const { return FCaption.empty() ? "TGrpButtonItem" : FCaption; }

void TBaseButtonItem::Assign(const TPersistent& Source)
{
    if (const auto* s = dynamic_cast<const TBaseButtonItem*>(&Source)) {
        SetCaption(s->FCaption);
        SetImageIndex(s->FImageIndex);
        FHint = s->FHint;
        FData = s->FData;
        OnClick = s->OnClick;
        SetAction(s->Action());
        return;
    }
    TBaseItem::Assign(Source);
}

// ---- TGrpButtonItem

const TClassInfo& TGrpButtonItem::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TGrpButtonItem>().Boolean("Enabled", &TGrpButtonItem::Enabled, &TGrpButtonItem::SetEnabled, true)};
    return info;
}

void TGrpButtonItem::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    Changed(false);
}

TXButtonGroup* TGrpButtonItem::ButtonGroup() const
{
    auto* items = dynamic_cast<TGrpButtonItems*>(Collection());
    return items ? items->ButtonGroup() : nullptr;
}

void TGrpButtonItem::ScrollIntoView()
{
    if (TXButtonGroup* g = ButtonGroup())
        g->ScrollIntoView(Index());
}

void TGrpButtonItem::Assign(const TPersistent& Source)
{
    TBaseButtonItem::Assign(Source);
    if (const auto* s = dynamic_cast<const TGrpButtonItem*>(&Source))
        SetEnabled(s->FEnabled);
}

// ---- TGrpButtonItems

const TClassInfo& TGrpButtonItems::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TGrpButtonItems>()};
    return info;
}

TGrpButtonItems::TGrpButtonItems(TXButtonGroup* Group)
    : TCollection(TGrpButtonItem::StaticClassInfo(), Group), FGroup(Group)
{
}

void TGrpButtonItems::BeginUpdate()
{
    if (UpdateCount() == 0) {
        FSelectedSerial = 0;
        if (FGroup && FGroup->ItemIndex() >= 0 && FGroup->ItemIndex() < Count())
            FSelectedSerial = Items(FGroup->ItemIndex())->Serial();
    }
    TCollection::BeginUpdate();
}

void TGrpButtonItems::Update(TCollectionItem* Item)
{
    if (!FGroup)
        return;
    if (Item)
        FGroup->ItemChanged(static_cast<TGrpButtonItem*>(Item));
    else
        FGroup->ItemsChanged();
}
