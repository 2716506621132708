// A value, or the reason why there is none.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

struct Failure {
    std::string message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value)  // NOLINT(google-explicit-constructor): returned as a plain value
        : value(std::move(value))
    {
    }
    Result(Failure failure)  // NOLINT(google-explicit-constructor): likewise
        : message(std::move(failure.message))
    {
    }

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
    [[nodiscard]] const std::string& error() const { return message; }

private:
    std::optional<T> value;
    std::string message;
};

/// Done, or the reason why not. `return {};` is done.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure)  // NOLINT(google-explicit-constructor): returned as a plain value
        : failed(std::move(failure))
    {
    }

    explicit operator bool() const { return !failed; }
    [[nodiscard]] const std::string& error() const { return failed->message; }

private:
    std::optional<Failure> failed;
};

}  // namespace platform
