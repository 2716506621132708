/*
 * Turns the English number words in the gate's numTxt field into a string of digits, so that
 * "THREE, SEVEN" gives "37". Without that field the string stays empty.
 */
#include "host/headless/drive/GateReading.h"

#include "platform/Text.h"
#include "stage/TextField.h"

#include <algorithm>
#include <array>

namespace host {

std::string digitsAskedFor(const stage::MovieClip& gate)
{
    constexpr std::array words{"ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
    std::string digits;
    if (const auto challenge = gate.textField("numTxt")) {
        for (const auto& word : platform::split(challenge->text(), ", "))
            digits += std::to_string(std::find(words.begin(), words.end(), word) - words.begin());
    }
    return digits;
}

}  // namespace host
