// A pointer to an object that may go before the one that points at it, such as the receiver of an alert.
#pragma once

#include <memory>

namespace platform {

/// Base of what can be watched. Inherit it virtually where one class takes several watchable roles.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

    [[nodiscard]] std::weak_ptr<void> lifeSign() const { return sign; }

protected:
    ~Watchable() = default;

private:
    std::shared_ptr<void> sign = std::make_shared<char>();
};

/// Reads as null once the object has been freed.
template <typename T>
class Watched {
public:
    Watched() = default;
    Watched(T* object)  // NOLINT(google-explicit-constructor): stands in for a plain pointer
        : object(object)
        , sign(object ? object->lifeSign() : std::weak_ptr<void>())
    {
    }

    [[nodiscard]] T* get() const { return sign.expired() ? nullptr : object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object = nullptr;
    std::weak_ptr<void> sign;
};

}  // namespace platform
