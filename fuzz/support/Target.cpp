#include "support/Target.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Xml.h"
#include "support/Mutation.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace fuzz {

void require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

bool deservesWholeApp(const std::string& input)
{
    constexpr std::size_t oneIn = 128;
    return std::hash<std::string>()(input) % oneIn == 0;
}

namespace {

/// The inputs stay small, so the readers' ceilings are reached by repeating one in so many: the JSON and the XML
/// reader must refuse the text whole, in no more memory than the text takes.
std::optional<std::string> tooLarge(const std::string& input)
{
    constexpr std::size_t oneIn = 64;
    const std::size_t largest = inputFormat == Format::json  ? platform::largestJson
                                : inputFormat == Format::xml ? platform::XmlElement::largestText
                                                             : 0;
    if (largest == 0 || input.empty() || std::hash<std::string>()(input) / 7 % oneIn != 0)
        return std::nullopt;
    std::string repeated;
    repeated.reserve(largest + input.size());
    while (repeated.size() <= largest)
        repeated += input;
    return repeated;
}

}  // namespace

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    if (!std::getenv("FUZZ_LOG"))
        platform::setLogSink([](platform::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(data, data + size);
    fuzz::tryInput(input);
    if (const auto repeated = fuzz::tooLarge(input))
        fuzz::tryInput(*repeated);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed)
{
    return fuzz::mutated({data, size}, fuzz::inputFormat, seed).copy(data, room);
}
