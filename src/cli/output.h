#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "cli/session.h"

namespace bearing::cli {

enum class Format { Table, Tsv, Csv, Json, Text };

// "table", "tsv", "csv", "json" or "text".
std::optional<Format> parseFormat(std::string_view text);

// The keys of the columns, in their order; Lnh only with a reliability.
std::vector<std::string_view> columnKeys(bool withLnh);

// The results in the format: a header row (table, TSV, CSV), an array of objects (JSON) or one
// report after another (text). Each value is the same text in every format.
void writeResults(std::ostream& out, Format format, std::span<const Result> results, bool withLnh);

}  // namespace bearing::cli
