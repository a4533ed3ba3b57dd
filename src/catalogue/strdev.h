#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bearing {

// Cuts a catalogue line into fields at TAB characters: fields[1..n] after a non-empty line,
// fields[0] empty; a TAB at the end adds no field; an empty line leaves fields as it was.
// At most 32767 fields are kept; the rest of a longer line is dropped. The storage of fields
// is reused from line to line, but not kept when it is far more than the new line needs.
void strdev(std::string_view line, std::vector<std::string>& fields);

}  // namespace bearing
