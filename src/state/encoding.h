#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bearing {

// Checks UTF-8 validity of a byte stream fed in pieces of any size (a sequence may be split
// between pieces). Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
class Utf8Validator {
  public:
    void feed(std::string_view bytes);
    // True while every byte so far belongs to a valid sequence; finish() also requires that
    // no sequence is left open at the end.
    bool ok() const { return ok_; }
    bool finish() const { return ok_ && pending_ == 0; }

  private:
    bool ok_ = true;
    int pending_ = 0;          // continuation bytes still due
    std::uint8_t low_ = 0x80;  // allowed range of the next continuation byte
    std::uint8_t high_ = 0xBF;
};

bool isValidUtf8(std::string_view bytes);

// Appends the UTF-8 form of Windows-1251 bytes to out. Byte 0x98, which that code page leaves
// undefined, becomes U+FFFD.
void appendCp1251AsUtf8(std::string_view bytes, std::string& out);

}  // namespace bearing
