// Turns the bytes of art files into drawings. Equal files give one drawing for as long as anybody holds it.
#pragma once

#include "render/Drawing.h"

#include <mutex>
#include <unordered_map>

namespace render {

class Decoder {
public:
    /// May be called from any thread.
    platform::Result<std::shared_ptr<const stage::Picture>> decode(const std::string& bytes);

private:
    std::mutex mutex;
    std::unordered_map<std::size_t, std::weak_ptr<const stage::Picture>> known;
};

}  // namespace render
