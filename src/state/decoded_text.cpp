// SPDX-License-Identifier: MIT
#include "state/decoded_text.h"

#include <algorithm>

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

// Each byte is searched once: the next LF is kept until it is passed, and a CR is searched
// only up to it (a file of CRs alone, or of LFs alone, is not searched again and again).
std::optional<std::string_view> LineCutter::next() {
    if (at_ >= text_.size()) return std::nullopt;
    ++number_;
    if (!lfKnown_ || nextLf_ < at_) {
        nextLf_ = text_.find('\n', at_);
        lfKnown_ = true;
    }
    const std::size_t lf = std::min(nextLf_, text_.size());
    const std::string_view line = text_.substr(at_, lf - at_);
    const std::size_t cr = line.find('\r');
    if (cr == std::string_view::npos) {
        if (lf < text_.size()) ++ends_.lf;
        at_ = lf + 1;
        return line;
    }
    if (lf < text_.size() && at_ + cr + 1 == lf) {
        ++ends_.crlf;
        at_ = lf + 1;
    } else {
        ++ends_.cr;
        at_ += cr + 1;
    }
    return line.substr(0, cr);
}

}  // namespace bearing
