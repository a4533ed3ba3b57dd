// SPDX-License-Identifier: MIT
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
    // How many bytes of a sequence still open at the end have been fed (0 to 3).
    std::size_t openBytes() const { return open_; }

  private:
    bool ok_ = true;
    int pending_ = 0;          // continuation bytes still due
    std::size_t open_ = 0;     // bytes of the open sequence so far
    std::uint8_t low_ = 0x80;  // allowed range of the next continuation byte
    std::uint8_t high_ = 0xBF;
};

bool isValidUtf8(std::string_view bytes);

// The length of the longest prefix of valid UTF-8 text that ends between characters: at
// most the last three bytes, a character cut off, are left out.
std::size_t wholeCharactersLength(std::string_view utf8);

// Appends one code point as UTF-8 (at most 4 bytes) to out.
void appendUtf8(char32_t u, std::string& out);

// Appends the UTF-8 form of Windows-1251 bytes to out. Byte 0x98, which that code page leaves
// undefined, becomes U+FFFD.
void appendCp1251AsUtf8(std::string_view bytes, std::string& out);

// Turns UTF-16 bytes, fed in pieces of any size, into UTF-8. A surrogate without its other
// half, and an odd byte at the end, become U+FFFD.
class Utf16Decoder {
  public:
    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}
    void feed(std::string_view bytes, std::string& out);
    // The end of the input: what is left open becomes U+FFFD.
    void finish(std::string& out);

  private:
    char* unit(char16_t u, char* p);
    bool bigEndian_;
    int oddByte_ = -1;       // the first byte of a code unit still due its second
    char16_t highHalf_ = 0;  // a high surrogate still due its low one
};

}  // namespace bearing
