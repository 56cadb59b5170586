#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/published.h"

namespace {

std::vector<std::string>* Destroyed = nullptr;

class TTracked : public TComponent {
    PUBLISHED_CLASS(TTracked, TComponent)
public:
    TTracked(TComponent* owner, std::string name) : TComponent(owner) { SetName(name); }
    ~TTracked() override
    {
        if (Destroyed)
            Destroyed->push_back(Name());
    }
};

// Holds a reference it does not own and lets go of it when told.
class TWatcher : public TComponent {
public:
    using TComponent::TComponent;
    TComponent* Watched = nullptr;
    int Told = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        ++Told;
        if (Operation == opRemove && AComponent == Watched)
            Watched = nullptr;
    }
};

class TCountItem : public TCollectionItem {
    PUBLISHED_CLASS(TCountItem, TCollectionItem)
public:
    int Value = 0;
    int Assigned = 0;
    void Touch() { Changed(false); }
    void Assign(const TPersistent& source) override
    {
        Value = static_cast<const TCountItem&>(source).Value;
        ++Assigned;
    }
};

class TCountItems : public TCollection {
    PUBLISHED_CLASS(TCountItems, TCollection)
public:
    TCountItems() : TCollection(TCountItem::StaticClassInfo()) {}
    TCountItem* Add() { return static_cast<TCountItem*>(TCollection::Add()); }
    TCountItem* At(int i) const { return static_cast<TCountItem*>(Items(i)); }
    std::vector<const TCollectionItem*> Updates;

protected:
    void Update(TCollectionItem* item) override { Updates.push_back(item); }
};

} // namespace

const TClassInfo& TTracked::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TTracked>{});
    return info;
}

const TClassInfo& TCountItem::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TCountItem>{});
    return info;
}

const TClassInfo& TCountItems::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TCountItems>{});
    return info;
}

TEST(RtlComponent, OwnersFreeWhatTheyOwnLastFirst)
{
    std::vector<std::string> destroyed;
    Destroyed = &destroyed;
    {
        TTracked form(nullptr, "Form1");
        auto* a = TComponent::Create<TTracked>(&form, "A");
        auto* b = TComponent::Create<TTracked>(&form, "B");
        TComponent::Create<TTracked>(a, "A1");
        EXPECT_EQ(form.ComponentCount(), 2);
        EXPECT_EQ(form.Components(1), b);
        EXPECT_EQ(b->ComponentIndex(), 1);
        EXPECT_EQ(b->Owner(), &form);
        EXPECT_EQ(b->GetOwner(), &form);
        delete b; // leaves its owner's list
        EXPECT_EQ(form.ComponentCount(), 1);
        destroyed.clear();
        TComponent::Create<TTracked>(&form, "C");
    }
    // Each destructor body runs before its component frees what it owns;
    // owned components go last first.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Form1", "C", "A", "A1"}));
    Destroyed = nullptr;
}

TEST(RtlComponent, NamesAreIdentifiersUniqueWithinTheOwner)
{
    TTracked form(nullptr, "Form1");
    auto* edit = TComponent::Create<TTracked>(&form, "Edit1");
    EXPECT_EQ(form.FindComponent("EDIT1"), edit);
    EXPECT_EQ(form.FindComponent("Edit2"), nullptr);
    EXPECT_EQ(form.FindComponent(""), nullptr);
    struct Case {
        const char* name;
        const char* message;
    } const bad[] = {
        {"1abc", "'1abc' is not a valid component name"},
        {"a-b", "'a-b' is not a valid component name"},
        {"edit1", "A component named edit1 already exists"},
    };
    auto* other = TComponent::Create<TTracked>(&form, "Other");
    for (const auto& c : bad) {
        try {
            other->SetName(c.name);
            ADD_FAILURE() << c.name;
        } catch (const EComponentError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(other->Name(), "Other");
    }
    other->SetName("_Other2");
    other->SetName("");
    EXPECT_EQ(form.FindComponent("Other"), nullptr);
    EXPECT_TRUE(IsValidIdent("frm_Main"));
}

TEST(RtlComponent, OwnershipMovesAndStateFlags)
{
    TTracked first(nullptr, "First");
    TTracked second(nullptr, "Second");
    auto* moved = TComponent::Create<TTracked>(&first, "Moved");
    second.InsertComponent(moved);
    EXPECT_EQ(first.ComponentCount(), 0);
    EXPECT_EQ(moved->Owner(), &second);
    std::unique_ptr<TComponent> freed(moved);
    second.RemoveComponent(moved);
    EXPECT_EQ(moved->Owner(), nullptr);
    EXPECT_THROW(first.Components(0), EComponentError);

    second.SetDesigning(true);
    EXPECT_TRUE(second.ComponentState().Contains(TComponentStateItem::csDesigning));
    second.SetDesigning(false);
    EXPECT_TRUE(second.ComponentState().Empty());
}

TEST(RtlComponent, FreeNotificationTellsTheWatcherOnce)
{
    TWatcher watcher(nullptr);
    auto* watched = new TComponent(nullptr);
    watched->FreeNotification(&watcher);
    watched->FreeNotification(&watcher); // asked twice, told once
    watcher.Watched = watched;
    delete watched;
    EXPECT_EQ(watcher.Watched, nullptr);
    EXPECT_EQ(watcher.Told, 1);

    // A watcher freed first is not told later; nor is one that stopped.
    auto* other = new TComponent(nullptr);
    {
        TWatcher early(nullptr);
        other->FreeNotification(&early);
    }
    TWatcher stopped(nullptr);
    other->FreeNotification(&stopped);
    other->RemoveFreeNotification(&stopped);
    delete other;
    EXPECT_EQ(stopped.Told, 0);
}

TEST(RtlCollection, ItemsOrderAndNotifications)
{
    TCountItems items;
    TCountItem* a = items.Add();
    TCountItem* b = items.Add();
    TCountItem* c = static_cast<TCountItem*>(items.Insert(0));
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(c->Index(), 0);
    EXPECT_EQ(a->Collection(), &items);
    EXPECT_EQ(b->GetOwner(), &items);
    c->SetIndex(2);
    EXPECT_EQ(items.At(2), c);
    EXPECT_EQ(a->Index(), 0);

    items.Updates.clear();
    a->Touch();
    EXPECT_EQ(items.Updates, (std::vector<const TCollectionItem*>{a}));
    items.BeginUpdate();
    a->Touch();
    items.Add();
    items.EndUpdate(); // one report of the whole while the update was open
    EXPECT_EQ(items.Updates, (std::vector<const TCollectionItem*>{a, nullptr}));

    items.Delete(0);
    EXPECT_EQ(items.At(0), b);
    EXPECT_THROW(items.Items(9), EListError);
    EXPECT_THROW(items.Delete(-1), EListError);
    try {
        items.Items(7);
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (7)");
    }
}

TEST(RtlCollection, AssignUsesTheItemsOwnAssign)
{
    TCountItems from;
    from.Add()->Value = 1;
    from.Add()->Value = 2;
    TCountItems to;
    to.Add()->Value = 9;
    to.Assign(from);
    ASSERT_EQ(to.Count(), 2);
    EXPECT_EQ(to.At(0)->Value, 1);
    EXPECT_EQ(to.At(1)->Value, 2);
    EXPECT_EQ(to.At(1)->Assigned, 1);
    TTracked notACollection(nullptr, "X");
    EXPECT_THROW(to.Assign(notACollection), EConvertError);
}
