// SPDX-License-Identifier: MIT
#include "form/form_load.h"

#include <new>

#include "state/text_file.h"

namespace bearing {

void Form_Load(FormState& s) {
    TextFile file(kTypeListFile);
    try {
        while (!file.eof()) {
            auto item = file.readItem();
            if (!item) break;  // only blanks and line ends were left
            s.lineText = std::move(*item);
            if (!append(s.List1, s.lineText)) break;
        }
    } catch (const std::bad_alloc&) {
        // As for a catalogue: said as the file error, never an abort.
        throw FileError(kTypeListFile, kOutOfMemory, FileError::Step::Read);
    }
}

}  // namespace bearing
