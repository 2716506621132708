// What the extension wrappers that exist once in a process have in common.
#pragma once

#include "app/restoredAtLaunch.h"

#include <memory>
#include <stdexcept>

namespace app::velmoran {

template <typename Wrapper>
class singleton {
public:
    singleton(const singleton&) = delete;
    singleton& operator=(const singleton&) = delete;

    /// Made on first use.
    static Wrapper& getInstance()
    {
        static std::unique_ptr<Wrapper> madeHere;
        [[maybe_unused]] static const restoredAtLaunch statics(madeHere);
        if (!_instance)
            madeHere = std::make_unique<Wrapper>();
        return static_cast<Wrapper&>(*_instance);
    }

protected:
    /// Becomes the instance; throws when there is one already.
    singleton()
    {
        if (_instance)
            throw std::logic_error("This is a singleton, use getInstance(), do not call the constructor directly.");
        _instance = this;
    }

    ~singleton() { _instance = nullptr; }

private:
    static inline singleton* _instance = nullptr;
};

}  // namespace app::velmoran
