// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "state/form_state.h"

namespace bearing {

// Loads the catalogue file of the type selected in List1 into the record columns and List2;
// throws FileError when the file can't be opened (after List2 was emptied and the
// visibility of Text1(1) set).
void List1_Click(FormState& s);

// Beside the window's own procedure, for a saved calculation, which keeps a copy of its
// record: the fields of record `record` (from 1) of the catalogue file of the type selected in
// List1, read anew from the working directory as List1_Click reads them (strdev's fields,
// fields[0] empty, fields[1] the designation); empty when the file has no such record.
// Throws FileError.
std::vector<std::string> catalogueRecord(const FormState& s, int record);

// A field of a record as given that reads otherwise than List2 and the columns hold it: its
// number as strdev counts them (1: the designation), its text as given, and what List2 or the
// column holds (a number as showNumber writes it; empty for none).
struct FieldDifference {
    std::size_t field;
    std::string given;
    std::string held;
};

// Where the fields (as strdev gives them) read otherwise than record `record` (from 1) of
// List2 and the columns, in field order; empty when List1_Click would have read the same.
std::vector<FieldDifference> recordDifferences(const FormState& s, int record,
                                               const std::vector<std::string>& fields);

// Makes record `record` (from 1, at most one past the last) what List1_Click would have read
// from these fields: in the place of a record, or as a new last one with its List2 item. Runs
// no procedure. False, changing nothing, when there is no type, no designation field, the
// place is past that or the list is full.
bool putRecord(FormState& s, int record, const std::vector<std::string>& fields);

}  // namespace bearing
