// The shell of a sensor that would let a child's voice count as a tap. It listens to nothing, and so never calls back.
#pragma once

#include <functional>
#include <string_view>

namespace app::appcode::wobbetSensor {

class wobbetAudioSensor {
public:
    static constexpr std::string_view NO_MODE = "no_mode";
    static constexpr std::string_view INIT_MODE = "init_mode";
    static constexpr std::string_view ABC_MODE = "abc_mode";
    static constexpr std::string_view NUMBERS_MODE = "123_mode";
    static constexpr std::string_view SONG_MODE = "song_mode";
    static constexpr std::string_view SHAPE_MODE = "shape_mode";

    static inline std::string_view gameAudioMode = NO_MODE;
    static inline bool b_Transiting = false;
    static inline bool b_SparklePlaying = false;

    /// It starts active.
    explicit wobbetAudioSensor(std::function<void()> callback);

    void start() { b_isactive = true; }
    void stop() { b_isactive = false; }
    void pause(bool /*paused*/) {}
    void destroy() { stop(); }
    /// Brings an inactive sensor back.
    void reCreateSensor();

    const std::function<void()> functionCallback;
    bool b_isactive = false;
};

}  // namespace app::appcode::wobbetSensor
