// SPDX-License-Identifier: MIT
#include "form/search.h"

#include <string>

#include "form/events.h"
#include "form/texts.h"
#include "state/numbers.h"

namespace bearing {

void Command2_Click(FormState& s) {
    if (trim(s.Text7.text).empty()) return;
    s.List2.visible = false;  // the walk below must not be watched entry by entry
    s.searchKey = std::string(trim(s.Text7.text));
    const std::int16_t n = count(s.List2);
    std::int16_t i = 0;
    bool found = false;
    // Each entry is selected, so the selection procedure runs for it, before it is compared.
    while (i != n) {
        setSelection(s, ListId::List2, i);
        if (trim(selectedText(s.List2)) == s.searchKey) {
            found = true;
            break;
        }
        ++i;
    }
    s.foundIndex = i;
    if (found) {
        setSelection(s, ListId::List2, s.foundIndex);
    } else {
        if (n > 0) setSelection(s, ListId::List2, 0);
        s.Text7.text = kNotFoundText;
    }
    s.List2.visible = true;
}

}  // namespace bearing
