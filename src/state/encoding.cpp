// SPDX-License-Identifier: MIT
#include "state/encoding.h"

#include <array>
#include <cstring>

namespace bearing {

void Utf8Validator::feed(std::string_view bytes) {
    for (const char ch : bytes) {
        if (!ok_) return;
        const auto b = static_cast<std::uint8_t>(ch);
        if (pending_ > 0) {
            if (b < low_ || b > high_) {
                ok_ = false;
                return;
            }
            low_ = 0x80;
            high_ = 0xBF;
            --pending_;
            open_ = pending_ > 0 ? open_ + 1 : 0;
            continue;
        }
        if (b < 0x80) continue;
        open_ = 1;
        if (b >= 0xC2 && b <= 0xDF) {
            pending_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            pending_ = 2;
            if (b == 0xE0) low_ = 0xA0;   // no overlong forms
            if (b == 0xED) high_ = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            pending_ = 3;
            if (b == 0xF0) low_ = 0x90;
            if (b == 0xF4) high_ = 0x8F;  // nothing above U+10FFFF
        } else {
            ok_ = false;
            open_ = 0;
        }
    }
}

bool isValidUtf8(std::string_view bytes) {
    Utf8Validator v;
    v.feed(bytes);
    return v.finish();
}

std::size_t wholeCharactersLength(std::string_view utf8) {
    // Back over continuation bytes to the lead byte of the last character.
    for (std::size_t back = 1; back <= 4 && back <= utf8.size(); ++back) {
        const auto b = static_cast<std::uint8_t>(utf8[utf8.size() - back]);
        if ((b & 0xC0) == 0x80) continue;
        const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        return back < length ? utf8.size() - back : utf8.size();
    }
    return utf8.size();
}

namespace {

// Writes one code point as UTF-8 at p; gives the end of what it wrote (at most 4 bytes).
constexpr char* putUtf8(char32_t u, char* p) {
    if (u < 0x80) {
        *p++ = static_cast<char>(u);
    } else if (u < 0x800) {
        *p++ = static_cast<char>(0xC0 | (u >> 6));
        *p++ = static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (u >> 12));
        *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (u & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (u >> 18));
        *p++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (u & 0x3F));
    }
    return p;
}

// Room for `most` more bytes at the end of out, written through a pointer and then cut to
// what was written: far quicker than appending byte by byte.
class Appender {
  public:
    Appender(std::string& out, std::size_t most) : out_(out), start_(out.size()) {
        out_.resize(start_ + most);
        end_ = out_.data() + start_;
    }
    ~Appender() { out_.resize(static_cast<std::size_t>(end_ - out_.data())); }
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;
    char*& end() { return end_; }

  private:
    std::string& out_;
    std::size_t start_;
    char* end_;
};

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Eight code points a row, 0x80 to 0xFF.
// clang-format off
constexpr char16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

// The UTF-8 form of each byte 0x80 to 0xFF, made once: two or three bytes, then their count.
struct Utf8Form {
    char bytes[3];
    std::uint8_t size;
};

constexpr std::array<Utf8Form, 128> kCp1251HighUtf8 = [] {
    std::array<Utf8Form, 128> forms{};
    for (std::size_t i = 0; i < forms.size(); ++i) {
        char bytes[4] = {};
        forms[i].size = static_cast<std::uint8_t>(putUtf8(kCp1251High[i], bytes) - bytes);
        for (std::size_t k = 0; k < 3; ++k)
            forms[i].bytes[k] = bytes[k];
    }
    return forms;
}();

}  // namespace

void appendUtf8(char32_t u, std::string& out) {
    char bytes[4];
    out.append(bytes, putUtf8(u, bytes));
}

void appendCp1251AsUtf8(std::string_view bytes, std::string& out) {
    Appender to(out, bytes.size() * 3);
    char*& p = to.end();
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x80) {
            *p++ = ch;
            continue;
        }
        const Utf8Form& f = kCp1251HighUtf8[b - 0x80];
        std::memcpy(p, f.bytes, 3);  // room for three is there; only `size` of them count
        p += f.size;
    }
}

void Utf16Decoder::feed(std::string_view bytes, std::string& out) {
    // At most 3 bytes a code unit, and a U+FFFD for a surrogate left open before.
    Appender to(out, (bytes.size() / 2 + 1) * 3 + 3);
    char*& p = to.end();
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (oddByte_ < 0) {
            oddByte_ = b;
            continue;
        }
        const auto first = static_cast<unsigned>(oddByte_);
        oddByte_ = -1;
        p = unit(static_cast<char16_t>(bigEndian_ ? first << 8 | b : first | unsigned{b} << 8), p);
    }
}

char* Utf16Decoder::unit(char16_t u, char* p) {
    if (highHalf_ != 0) {
        const char16_t high = highHalf_;
        highHalf_ = 0;
        if (isLowSurrogate(u))
            return putUtf8(0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{u} - 0xDC00), p);
        p = putUtf8(kReplacement, p);
    }
    if (isHighSurrogate(u)) {
        highHalf_ = u;
        return p;
    }
    return putUtf8(isLowSurrogate(u) ? kReplacement : char32_t{u}, p);
}

void Utf16Decoder::finish(std::string& out) {
    if (highHalf_ != 0) appendUtf8(kReplacement, out);
    if (oddByte_ >= 0) appendUtf8(kReplacement, out);
    highHalf_ = 0;
    oddByte_ = -1;
}

}  // namespace bearing
