#include "cli/text_input.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "state/encoding.h"

namespace bearing::cli {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string openReason(int error) {
    switch (error) {
        case ENOENT:
            return "файл не найден";
        case EACCES:
        case EPERM:
            return "нет прав на чтение";
        default:
            return "ошибка открытия (код " + std::to_string(error) + ")";
    }
}

void appendUtf8(char32_t u, std::string& out) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// UTF-16 after its mark; a unit that forms no character becomes U+FFFD and is counted.
// TODO: the reader's own decoder
void decodeUtf16(std::string_view bytes, bool bigEndian, DecodedText& out) {
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    out.text.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00), out.text);
                i += 2;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(0xFFFD, out.text);
            ++out.brokenUtf16;
            continue;
        }
        appendUtf8(u, out.text);
    }
    if (i < bytes.size()) ++out.brokenUtf16;  // half a unit at the end
}

std::string readAll(std::FILE* f, std::size_t limit, bool& beyond) {
    std::string bytes;
    beyond = false;
    char buffer[kChunk];
    while (bytes.size() <= limit) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        if (n == 0) break;
        bytes.append(buffer, n);
    }
    if (std::ferror(f)) throw ReadError("ошибка чтения");
    if (bytes.size() > limit) {
        beyond = true;
        bytes.resize(limit);
    }
    return bytes;
}

}  // namespace

std::string readFileBytes(const std::filesystem::path& path, std::size_t limit, bool& beyond) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) throw ReadError(openReason(ENOENT));
    if (ec) throw ReadError(openReason(ec.value()));
    if (!std::filesystem::is_regular_file(status)) throw ReadError("это не обычный файл");
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"),
                                                            &std::fclose);
    if (!f) throw ReadError(openReason(errno != 0 ? errno : EACCES));
    return readAll(f.get(), limit, beyond);
}

std::string readStreamBytes(std::istream& in, std::size_t limit, bool& beyond) {
    std::string bytes;
    beyond = false;
    char buffer[kChunk];
    while (bytes.size() <= limit && in) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) throw ReadError("ошибка чтения");
    if (bytes.size() > limit) {
        beyond = true;
        bytes.resize(limit);
    }
    return bytes;
}

std::string_view encodingName(Encoding e) {
    switch (e) {
        case Encoding::Utf8:
            return "UTF-8";
        case Encoding::Utf8WithMark:
            return "UTF-8 с меткой BOM";
        case Encoding::Windows1251:
            return "Windows-1251";
        case Encoding::Utf16LE:
            return "UTF-16LE с меткой BOM";
        case Encoding::Utf16BE:
            return "UTF-16BE с меткой BOM";
    }
    return "?";
}

DecodedText decodeText(std::string_view bytes) {
    DecodedText out;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        out.encoding = bytes[0] == '\xFF' ? Encoding::Utf16LE : Encoding::Utf16BE;
        decodeUtf16(bytes.substr(2), out.encoding == Encoding::Utf16BE, out);
        return out;
    }
    if (isValidUtf8(bytes)) {
        const bool mark = bytes.starts_with("\xEF\xBB\xBF");
        out.encoding = mark ? Encoding::Utf8WithMark : Encoding::Utf8;
        out.text = bytes.substr(mark ? 3 : 0);
        return out;
    }
    out.encoding = Encoding::Windows1251;
    appendCp1251AsUtf8(bytes, out.text);
    return out;
}

std::string describe(const LineEnds& ends) {
    const int kinds = (ends.lf > 0) + (ends.crlf > 0) + (ends.cr > 0);
    if (kinds == 0) return "нет";
    if (kinds == 1) return ends.lf > 0 ? "LF" : ends.crlf > 0 ? "CR LF" : "CR";
    std::string out = "смешанные (";
    const char* sep = "";
    for (const auto& [name, n] :
         {std::pair{"LF", ends.lf}, {"CR LF", ends.crlf}, {"CR", ends.cr}}) {
        if (n == 0) continue;
        out += sep;
        out += name;
        out += ": " + std::to_string(n);
        sep = ", ";
    }
    return out + ")";
}

std::optional<std::string_view> LineCutter::next() {
    if (done_ || rest_.empty()) {
        done_ = true;
        return std::nullopt;
    }
    ++number_;
    const std::size_t end = rest_.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        const std::string_view line = rest_;
        rest_ = {};
        done_ = true;
        return line;
    }
    const std::string_view line = rest_.substr(0, end);
    std::size_t skip = 1;
    if (rest_[end] == '\n') {
        ++ends_.lf;
    } else if (end + 1 < rest_.size() && rest_[end + 1] == '\n') {
        ++ends_.crlf;
        skip = 2;
    } else {
        ++ends_.cr;
    }
    rest_.remove_prefix(end + skip);
    return line;
}

}  // namespace bearing::cli
