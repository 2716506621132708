#include "support/Target.h"

#include "platform/Log.h"
#include "support/Mutation.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    if (!std::getenv("FUZZ_LOG"))
        platform::setLogSink([](platform::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::tryInput({data, data + size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed)
{
    return fuzz::mutated({data, size}, fuzz::inputFormat, seed).copy(data, room);
}
