#pragma once
// The root of every object with published properties. A class publishes its
// properties once, in a static table built in its .cpp (see published.h);
// the property stream, name-based property access and window translation
// all walk that one table.
#include <string>

#include "platform/rtl/exception.h"

class TClassInfo;

// Declares the class's property table; put it in the public part of every
// class that publishes properties (or only needs its own class name), and
// define StaticClassInfo() in the .cpp with TPublished<T>.
#define PUBLISHED_CLASS(ClassType, ParentType)                 \
public:                                                        \
    using inherited = ParentType;                              \
    static constexpr const char* StaticClassName = #ClassType; \
    static const TClassInfo& StaticClassInfo();                \
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

// Raised by property access with a name the class does not publish.
class EPropertyError : public Exception {
public:
    using Exception::Exception;
};

class TPersistent {
public:
    TPersistent() = default;
    virtual ~TPersistent() = default;
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;

    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
    std::string ClassName() const;

    // Copies the source's state; the base asks the source's AssignTo, which
    // raises EConvertError "Cannot assign a <source> to a <this>".
    virtual void Assign(const TPersistent& Source);
    // The object that owns this one (a nested object's owner, a collection
    // item's collection), nullptr at the top.
    virtual TPersistent* GetOwner() const { return nullptr; }

protected:
    // Lets a class take an assignment from a class it knows; the base
    // raises the error above.
    virtual void AssignTo(TPersistent& Dest) const;
};
