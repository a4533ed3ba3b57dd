// SPDX-License-Identifier: MIT
#pragma once

// The check of a catalogue file: what makes the window read it otherwise than meant, line by
// line, in one set of texts for the window's note beside the designations and for
// `bearing-life-cli check`. It looks at the bytes as the reader took them (state/read_tap.h),
// so the file is read once and the records are those that the loader makes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/bearing_types.h"
#include "state/decoded_text.h"
#include "state/form_state.h"
#include "state/read_tap.h"

namespace bearing {

// As a compiler says it: an error makes the window compute or show wrong figures; a warning
// is what only looks odd, or leaves something out of the list.
enum class Severity { Error, Warning };

struct CheckProblem {
    std::size_t line = 0;  // from 1; 0 for the whole file
    Severity severity = Severity::Error;
    std::string message;
};

// "file:line: ошибка: message", or "file: предупреждение: message" for the whole file.
std::string problemText(std::string_view file, const CheckProblem& problem);

// The encoding problems of the bytes of a text file that the window reads: a UTF-16 file
// without its mark, bytes of NUL, a code page that garbles Russian letters.
void checkEncoding(std::string_view bytes, Encoding encoding, std::size_t brokenUtf16,
                   std::vector<CheckProblem>& problems);

// The problems of a file read only in part: beyond the reader's byte limit, or a failed read.
void checkReadLimits(const TappedFile& file, std::vector<CheckProblem>& problems);

struct CatalogueCheck {
    Encoding encoding = Encoding::Utf8;
    LineEnds ends;
    int records = 0;          // the records that the loader makes of the file
    std::size_t notRead = 0;  // lines of records beyond the list's limit
    std::vector<CheckProblem> problems;
};

// Checks a catalogue file of the type as the reader took it.
CatalogueCheck checkCatalogue(const BearingType& type, const TappedFile& file,
                              int recordLimit = kMaxListItems);

// The records of a file that the list's limit leaves out, as the reader took the file.
struct RecordsNotRead {
    std::size_t firstLine = 0;  // the line of the first one left out; 0: every record is read
    std::size_t lines = 0;      // the lines of records left out
};
RecordsNotRead recordsNotRead(const TappedFile& file, int recordLimit = kMaxListItems);

// What the check says of them, at their first line: «отсюда не читаются строки с записями: 3
// (в списке не больше 32767 записей)».
std::string recordsNotReadText(const RecordsNotRead& r, int recordLimit = kMaxListItems);

}  // namespace bearing
