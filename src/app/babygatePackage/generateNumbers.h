// Makes the challenge of a parental gate: distinct digits, shown as words that a toddler cannot read.
#pragma once

#include "stage/TextField.h"

#include <array>
#include <memory>
#include <string>

namespace app::babygatePackage {

class generateNumbers {
public:
    static constexpr unsigned TotalNumberToGenerate = 3;

    /// Takes the words of the current language. The text box may be null.
    explicit generateNumbers(std::shared_ptr<stage::TextField> textBox);

    /// Shows a new challenge and returns its digits.
    std::string generate();

    std::string theNumberSequence;  // the words last shown

private:
    std::shared_ptr<stage::TextField> theTextBox;
    std::array<std::string, 10> lstWords{"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                         "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
};

}  // namespace app::babygatePackage
