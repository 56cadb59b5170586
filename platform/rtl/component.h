#pragma once
// Components in the platform's manner: a name, an owner that frees what it
// owns, the list of owned components in order of ownership, and the state
// flags of loading and designing.
//
// Ownership: a component created with an owner is freed by that owner
// (create it with new and hand it over, or use TComponent::Create<T>); one
// without an owner belongs to whoever made it (hold it in a unique_ptr).
// Deleting an owned component takes it out of its owner's list.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/exception.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/set_of.h"

class EComponentError : public Exception {
public:
    using Exception::Exception;
};

enum class TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;
enum class TOperation { opInsert, opRemove };
using enum TOperation;

class TComponent : public TPersistent {
    PUBLISHED_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    // A new component of class T owned by AOwner (which frees it).
    template <class T, class... Args>
    static T* Create(TComponent* AOwner, Args&&... args)
    {
        return new T(AOwner, std::forward<Args>(args)...);
    }

    const std::string& Name() const { return FName; }
    // Empty, or a valid identifier unique (ignoring ASCII case) among the
    // owner's components; raises EComponentError "'<name>' is not a valid
    // component name" or "A component named <name> already exists".
    virtual void SetName(const std::string& NewName);

    TComponent* Owner() const { return FOwner; }
    TPersistent* GetOwner() const override;
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const;
    const std::vector<TComponent*>& ComponentList() const { return FComponents; }
    int ComponentIndex() const;
    // Ignoring ASCII case; nullptr when no owned component has that name.
    TComponent* FindComponent(std::string_view AName) const;

    // Moves ownership: InsertComponent takes AComponent from its former
    // owner; RemoveComponent leaves it without owner (the caller frees it).
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // Frees every owned component, the last first.
    void DestroyComponents();

    TComponentState ComponentState() const { return FComponentState; }
    void SetDesigning(bool Value);
    // Loading brackets: the property reader sets csLoading and csReading
    // while it reads into the component, then calls Loaded (not after a
    // failed read).
    void BeginLoading();
    void EndLoading(bool CallLoaded = true);
    virtual void Loaded() {}

    // Free notification: AComponent is told (Notification with opRemove)
    // when this component is destroyed, so it can let go of a reference it
    // does not own; either side's destruction ends the watch.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

protected:
    virtual void Notification(TComponent* AComponent, TOperation Operation)
    {
        (void)AComponent;
        (void)Operation;
    }

private:
    std::vector<TComponent*> FFreeNotifies;
    std::string FName;
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    TComponentState FComponentState;
};

// The platform's identifier rule: a letter or '_', then letters, digits or '_'.
bool IsValidIdent(std::string_view Ident);
