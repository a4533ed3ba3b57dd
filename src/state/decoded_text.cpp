#include "state/decoded_text.h"

#include "state/encoding.h"

namespace bearing {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

DecodedText decodeText(std::string_view bytes) {
    DecodedText out;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        out.encoding = bytes[0] == '\xFF' ? Encoding::Utf16LE : Encoding::Utf16BE;
        Utf16Decoder decoder(out.encoding == Encoding::Utf16BE);
        decoder.feed(bytes.substr(2), out.text);
        decoder.finish(out.text);
        // What the window will show as U+FFFD: units that form no character, or the sign itself.
        for (std::size_t at = out.text.find(kReplacement); at != std::string::npos;
             at = out.text.find(kReplacement, at + 3))
            ++out.brokenUtf16;
        return out;
    }
    if (isValidUtf8(bytes)) {
        const bool mark = bytes.starts_with("\xEF\xBB\xBF");
        out.encoding = mark ? Encoding::Utf8WithMark : Encoding::Utf8;
        out.text = bytes.substr(mark ? 3 : 0);
        return out;
    }
    out.encoding = Encoding::Windows1251;
    // In pieces, into room of the exact size: room for the worst case of the whole file at
    // once (three bytes a byte) would triple what a large file takes.
    constexpr std::size_t kPiece = 64 * 1024;
    std::string piece;
    std::size_t size = 0;
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
        piece.clear();
        appendCp1251AsUtf8(bytes.substr(at, kPiece), piece);
        size += piece.size();
    }
    out.text.reserve(size);
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
        piece.clear();
        appendCp1251AsUtf8(bytes.substr(at, kPiece), piece);
        out.text += piece;
    }
    return out;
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

}  // namespace bearing
