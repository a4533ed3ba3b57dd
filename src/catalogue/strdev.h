// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bearing {

// Cuts a catalogue line into fields at TAB characters: fields[1..n] after a non-empty line,
// fields[0] empty; a TAB at the end adds no field; an empty line leaves fields as it was.
// At most 32767 fields are kept; the rest of a longer line is dropped. The storage of fields
// is reused from line to line, but not kept when it is far more than the new line needs.
void strdev(std::string_view line, std::vector<std::string>& fields);

// The most fields that strdev keeps of a line: its field count is 16-bit signed.
inline constexpr std::size_t kMaxFields = 32767;

// The cut of strdev, for whatever looks at the fields of a line without keeping them: the
// field that starts at `start`, up to the next TAB or the line's end; `start` moves past
// its TAB. The fields of a non-empty line are those taken while start < line.size().
inline std::string_view nextField(std::string_view line, std::size_t& start) {
    const std::size_t tab = line.find('\t', start);
    const std::size_t stop = tab == std::string_view::npos ? line.size() : tab;
    const std::string_view field = line.substr(start, stop - start);
    start = stop + 1;
    return field;
}

}  // namespace bearing
