#pragma once
// The buttons of the button group: collection items with a caption, an
// image, a hint, a click handler or a bound action, and an enabled flag.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rtl/collection.h"
#include "platform/rtl/notify_event.h"
#include "platform/ui/actions.h"
#include "platform/ui/ui_types.h"

class TXButtonGroup;
class TBaseButtonItem;

class TBaseItem : public TCollectionItem {
    PUBLISHED_CLASS(TBaseItem, TCollectionItem)
public:
    virtual TRect BoundsRect() const = 0;
    virtual void ScrollIntoView() = 0;
};

// Binds an item to an action: the action's caption, enabled state, hint,
// and image are pushed into the item; clicking runs the action.
class TButtonItemActionLink : public TActionLink {
public:
    explicit TButtonItemActionLink(TBaseButtonItem* Client) : FClient(Client) {}
    bool IsCaptionLinked() const override;
    bool IsEnabledLinked() const override;
    bool IsHintLinked() const override;
    bool IsImageIndexLinked() const override;
    bool IsOnExecuteLinked() const override;

protected:
    void SetCaption(const std::string& value) override;
    void SetEnabled(bool value) override;
    void SetHint(const std::string& value) override;
    void SetImageIndex(int value) override;

private:
    TBaseButtonItem* FClient;
};

class TBaseButtonItem : public TBaseItem {
    PUBLISHED_CLASS(TBaseButtonItem, TBaseItem)
public:
    TBaseButtonItem();
    ~TBaseButtonItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    TAction* Action() const { return FActionLink ? FActionLink->Action() : nullptr; }
    void SetAction(TAction* value);
    TButtonItemActionLink* ActionLink() const { return FActionLink.get(); }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    void* Data() const { return FData; }
    void SetData(void* value) { FData = value; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value) { FHint = value; }
    TNotifyEvent OnClick;
    // Its caption, or the collection's default name when empty.
    std::string DisplayName() const;
    void Assign(const TPersistent& Source) override;
    // Serial number that is never given twice (an item's identity).
    std::uint64_t Serial() const { return FSerial; }

private:
    std::string FCaption;
    std::unique_ptr<TButtonItemActionLink> FActionLink;
    int FImageIndex = -1;
    void* FData = nullptr;
    std::string FHint;
    std::uint64_t FSerial;
};

class TGrpButtonItem : public TBaseButtonItem {
    PUBLISHED_CLASS(TGrpButtonItem, TBaseButtonItem)
public:
    TGrpButtonItem() = default;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    TXButtonGroup* ButtonGroup() const;
    TRect BoundsRect() const override { return Rect(-1, -1, -1, -1); }
    void ScrollIntoView() override;
    void Assign(const TPersistent& Source) override;

private:
    bool FEnabled = true;
};

class TGrpButtonItems : public TCollection {
    PUBLISHED_CLASS(TGrpButtonItems, TCollection)
public:
    explicit TGrpButtonItems(TXButtonGroup* Group = nullptr);
    TGrpButtonItem* Items(int Index) const { return static_cast<TGrpButtonItem*>(TCollection::Items(Index)); }
    TGrpButtonItem* Add() { return static_cast<TGrpButtonItem*>(TCollection::Add()); }
    TXButtonGroup* ButtonGroup() const { return FGroup; }
    // Remembers the selected item, so that the group finds it again after
    // the update.
    void BeginUpdate();
    std::uint64_t SelectedSerial() const { return FSelectedSerial; }
    void ForgetSelected() { FSelectedSerial = 0; }

protected:
    void Update(TCollectionItem* Item) override;

private:
    TXButtonGroup* FGroup;
    std::uint64_t FSelectedSerial = 0;
};
