// A value of a movie file that can find its place in it, so that every complaint can say where.
#pragma once

#include "platform/Json.h"
#include "stage/Symbol.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace stage::reading {

/// Thrown while a movie is being read, and turned into a failure before it leaves the reader.
struct MovieError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Each accessor throws a MovieError when the value is not what it asks for.
class Node {
public:
    /// The top value of a file. Both must outlive every node that comes from it.
    Node(const platform::Json& top, std::string_view fileName);

    [[noreturn]] void fail(const std::string& complaint) const;

    /// Insists on an object with no members but these.
    void allowOnly(std::initializer_list<std::string_view> names) const;
    [[nodiscard]] Node operator[](const std::string& name) const;
    [[nodiscard]] std::optional<Node> find(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> memberNames() const;

    [[nodiscard]] std::vector<Node> items() const;
    /// Empty when the member is absent.
    [[nodiscard]] std::vector<Node> itemsOf(const std::string& name) const;

    [[nodiscard]] bool isText() const { return value->is_string(); }
    [[nodiscard]] const std::string& text() const;
    [[nodiscard]] int integer(int least, int most) const;
    [[nodiscard]] double number(double least = -largestNumber, double most = largestNumber) const;
    [[nodiscard]] Rect box() const;
    [[nodiscard]] Point point() const;

    // Members that may be absent.
    [[nodiscard]] std::string textOr(const std::string& name) const;
    [[nodiscard]] bool flagOr(const std::string& name, bool fallback) const;
    [[nodiscard]] int integerOr(const std::string& name, int fallback, int least, int most) const;
    [[nodiscard]] double numberOr(const std::string& name, double fallback, double least = -largestNumber,
                                  double most = largestNumber) const;
    [[nodiscard]] Color colorOr(const std::string& name, Color fallback) const;

    /// The position of the text among `words`.
    [[nodiscard]] int oneOf(std::initializer_list<std::string_view> words) const;

    /// An enumerator, given the words for all of them in order; the first when the member is absent.
    template <typename Enum>
    [[nodiscard]] Enum choice(const std::string& name, std::initializer_list<std::string_view> words) const
    {
        const auto member = find(name);
        return static_cast<Enum>(member ? member->oneOf(words) : 0);
    }

    static constexpr double largestNumber = 1e6;

private:
    [[nodiscard]] Node inner(const platform::Json& part) const;
    void expect(bool holds, const char* what) const;

    const platform::Json* value;
    const platform::Json* top;
    std::string_view fileName;
};

}  // namespace stage::reading
