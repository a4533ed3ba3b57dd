// SPDX-License-Identifier: MIT
#include "form/selection_view.h"

#include "calc/static_safety.h"

namespace bearing {

std::vector<std::string> quietRunningChoices() {
    std::vector<std::string> choices;
    for (const QuietRunningName& q : quietRunnings())
        choices.emplace_back(q.russianName);
    return choices;
}

std::vector<std::string> operationChoices() {
    std::vector<std::string> choices;
    for (const OperationName& o : operations())
        choices.emplace_back(o.russianName);
    return choices;
}

SelectionView selectionView(const FormState&, const SelectionInputs&, const ModifiedLifeInputs*) {
    return {};
}

}  // namespace bearing
