#pragma once
// An event handler field that the main thread may assign or clear while the
// thread owning it is running: the thread looks whether a handler is set
// (to skip a needless hand-over), and the hand-over takes its copy on the
// main thread, so a handler cleared meanwhile is never called.
#include <functional>
#include <mutex>
#include <utility>

template <class Handler>
class THandlerSlot {
public:
    THandlerSlot() = default;
    THandlerSlot(const THandlerSlot&) = delete;
    THandlerSlot& operator=(const THandlerSlot&) = delete;

    THandlerSlot& operator=(Handler Value)
    {
        std::lock_guard<std::mutex> lock(FLock);
        FHandler = std::move(Value);
        return *this;
    }
    THandlerSlot& operator=(std::nullptr_t)
    {
        std::lock_guard<std::mutex> lock(FLock);
        FHandler = nullptr;
        return *this;
    }
    explicit operator bool() const
    {
        std::lock_guard<std::mutex> lock(FLock);
        return static_cast<bool>(FHandler);
    }
    Handler Get() const
    {
        std::lock_guard<std::mutex> lock(FLock);
        return FHandler;
    }
    // Calls the handler when one is set (outside the lock, on a copy).
    template <class... Args>
    void operator()(Args&&... args) const
    {
        Handler handler = Get();
        if (handler)
            handler(std::forward<Args>(args)...);
    }

private:
    mutable std::mutex FLock;
    Handler FHandler;
};
