// SPDX-License-Identifier: MIT
#pragma once

// A copy of what the text-file reader reads, so that a check can look at the very bytes that
// a procedure read, without opening the file again.

#include <deque>
#include <string>

#include "state/text_file.h"

namespace bearing {

// What one TextFile read: the file's bytes from its start, as they stand in it, up to where
// the reader stops taking them (its byte limit or the end of the file).
struct TappedFile {
    std::string name;
    ReadLimits limits;
    TextEncoding encoding = TextEncoding::Utf8;  // as the reader decided it
    std::string bytes;
    bool beyondLimit = false;  // the file holds more than the reader takes
    std::string error;         // reading the rest failed (in Russian): the bytes stop there
};

// While a tap lives, every TextFile opened on its thread copies what it reads into it, and
// when closed reads on to where it would have stopped, so that each copy is the whole file
// as the reader takes it, however little of it the procedure needed. Taps nest: the newest
// one catches.
class ReadTap {
  public:
    ReadTap();
    ~ReadTap();
    ReadTap(const ReadTap&) = delete;
    ReadTap& operator=(const ReadTap&) = delete;

    // The files read while it lived, in the order they were opened.
    const std::deque<TappedFile>& files() const { return files_; }

    // The tap that catches now, if any; used by TextFile.
    static ReadTap* current();
    TappedFile& add(const std::string& name, ReadLimits limits);

  private:
    friend TappedFile readThrough(const std::string& name, ReadLimits limits);
    ReadTap* previous_;
    std::deque<TappedFile> files_;  // TextFile keeps a pointer to its own
};

// The file as the reader takes it, read through once for its copy alone; throws FileError
// when it can't be opened.
TappedFile readThrough(const std::string& name, ReadLimits limits = {});

}  // namespace bearing
