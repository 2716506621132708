#include "app/babygatePackage/generateNumbers.h"

#include "app/crossCell/alertManager.h"
#include "app/games/utils.h"
#include "app/mainBase.h"

namespace app::babygatePackage {

generateNumbers::generateNumbers(std::shared_ptr<stage::TextField> textBox)
    : theTextBox(std::move(textBox))
{
    if (!mainBase::myAlert)
        return;
    int digit = 0;
    for (auto& word : lstWords)
        word = mainBase::myAlert->numberWord(digit++);
}

std::string generateNumbers::generate()
{
    auto digits = games::utils::randomiseObjects<unsigned>({1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
    digits.resize(TotalNumberToGenerate);

    std::string code;
    theNumberSequence.clear();
    for (const unsigned digit : digits) {
        theNumberSequence += (code.empty() ? "" : ", ") + lstWords.at(digit);
        code += std::to_string(digit);
    }
    if (theTextBox)
        theTextBox->setText(theNumberSequence);
    return code;
}

}  // namespace app::babygatePackage
