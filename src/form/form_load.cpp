#include "form/form_load.h"

#include "state/text_file.h"

namespace bearing {

void Form_Load(FormState& s) {
    TextFile file(kTypeListFile);
    while (!file.eof()) {
        auto item = file.readItem();
        if (!item) break;  // only blanks and line ends were left
        s.lineText = std::move(*item);
        if (!append(s.List1, s.lineText)) break;
    }
}

}  // namespace bearing
