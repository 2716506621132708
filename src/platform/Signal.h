// A list of listeners that stays sound whatever they do to it, or to its owner, while it is being dispatched.
#pragma once

#include "platform/Handle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

/// A listener removed during a dispatch is not called; one added during a dispatch waits for the next.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ~Signal()
    {
        for (const auto& listener : listeners)
            listener->finish();
    }

    Handle connect(std::function<void(Args...)> call)
    {
        std::erase_if(listeners, [](const auto& listener) { return !listener->active(); });
        listeners.push_back(std::make_shared<Listener>());
        listeners.back()->call = std::move(call);
        return Handle(listeners.back());
    }

    /// Connects a method, which may take the arguments or none. The same method of the same object is connected
    /// once: connecting it again gives another handle of that one listener.
    template <typename Object, typename Method>
    Handle connect(Object* object, Method method)
    {
        using Call = MethodCall<Object, Method>;
        for (const auto& listener : listeners) {
            const auto* known = listener->call.template target<Call>();
            if (listener->active() && known && known->object == object && known->method == method)
                return Handle(listener);
        }
        return connect(Call{object, method});
    }

    /// Connects a listener that is handed its own ticket, with which it can end itself.
    Handle connectWithTicket(std::function<void(Ticket&, Args...)> call)
    {
        Handle handle = connect(nullptr);
        auto& own = *listeners.back();
        own.call = [&own, call = std::move(call)](Args... args) { call(own, args...); };
        return handle;
    }

    void notify(Args... args)
    {
        notifyWhile([] { return true; }, args...);
    }

    /// Calls the listeners in turn for as long as `goOn` holds.
    template <typename Predicate>
    void notifyWhile(Predicate goOn, Args... args)
    {
        for (const auto& listener : std::vector(listeners)) {
            if (listener->active() && goOn())
                listener->call(args...);
        }
    }

    [[nodiscard]] bool hasListeners() const
    {
        return std::any_of(listeners.begin(), listeners.end(), [](const auto& listener) { return listener->active(); });
    }

private:
    struct Listener : Ticket {
        std::function<void(Args...)> call;
    };

    template <typename Object, typename Method>
    struct MethodCall {
        Object* object;
        Method method;

        void operator()([[maybe_unused]] Args... args) const
        {
            if constexpr (std::is_invocable_v<Method, Object*, Args...>)
                std::invoke(method, object, args...);
            else
                std::invoke(method, object);
        }
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace platform
