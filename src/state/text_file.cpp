#include "state/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "state/encoding.h"

namespace bearing {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string reasonOf(int error) {
    switch (error) {
        case ENOENT:
            return "файл не найден";
        case EACCES:
        case EPERM:
            return "нет прав на чтение";
        case EISDIR:
            return "это не обычный файл";
        case ELOOP:
            return "слишком много символических ссылок";
        case ENAMETOOLONG:
            return "слишком длинное имя";
        case EMFILE:
        case ENFILE:
            return "открыто слишком много файлов";
        default:
            return "ошибка открытия (код " + std::to_string(error) + ")";
    }
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The first CR or LF in [begin, end), or end.
const char* findLineEnd(const char* begin, const char* end) {
    const void* lf = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin));
    const char* stop = lf != nullptr ? static_cast<const char*>(lf) : end;
    const void* cr = std::memchr(begin, '\r', static_cast<std::size_t>(stop - begin));
    return cr != nullptr ? static_cast<const char*>(cr) : stop;
}

bool isAscii(std::string_view bytes) {
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        high |= word;
    }
    for (; i < bytes.size(); ++i)
        high |= static_cast<unsigned char>(bytes[i]);
    return (high & 0x8080808080808080u) == 0;
}

}  // namespace

FileError::FileError(std::string name, std::string why)
    : std::runtime_error("Не удалось открыть файл «" + name + "»: " + why + "."),
      fileName(std::move(name)),
      reason(std::move(why)) {}

TextFile::TextFile(const std::string& name) : buffer_(kChunk) {
    // Only regular files: a directory, pipe or device could block or never end.
    std::error_code ec;
    const auto status = std::filesystem::status(name, ec);
    if (ec) throw FileError(name, reasonOf(ec.value()));
    if (!std::filesystem::is_regular_file(status)) {
        throw FileError(name, status.type() == std::filesystem::file_type::not_found
                                  ? reasonOf(ENOENT)
                                  : reasonOf(EISDIR));
    }
    errno = 0;
    file_.reset(std::fopen(name.c_str(), "rb"));
    if (!file_) throw FileError(name, reasonOf(errno != 0 ? errno : EACCES));

    // The encoding is a property of the whole file, so look at all of it first.
    Utf8Validator validator;
    std::size_t n = 0;
    while (validator.ok() && (n = std::fread(buffer_.data(), 1, kChunk, file_.get())) > 0) {
        const std::string_view piece(buffer_.data(), n);
        // Between sequences, ASCII leaves the validator as it is: only other pieces need it.
        if (!validator.finish() || !isAscii(piece)) validator.feed(piece);
    }
    utf8_ = validator.finish();
    if (std::ferror(file_.get())) throw FileError(name, "ошибка чтения");
    std::rewind(file_.get());
    if (utf8_ && peek() == 0xEF && len_ - pos_ >= 3 &&
        std::string_view(buffer_.data() + pos_, 3) == "\xEF\xBB\xBF")
        pos_ += 3;
}

int TextFile::peek() {
    if (pos_ == len_) {
        pos_ = 0;
        len_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
        if (len_ == 0) return EOF;
    }
    return static_cast<unsigned char>(buffer_[pos_]);
}

bool TextFile::eof() { return peek() == EOF; }

void TextFile::consumeLineEnd() {
    const int c = peek();
    if (c == '\n') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (peek() == '\n') ++pos_;
    }
}

std::string TextFile::readLine() {
    std::string raw;
    while (peek() != EOF) {
        const char* begin = buffer_.data() + pos_;
        const char* end = buffer_.data() + len_;
        const char* stop = findLineEnd(begin, end);
        raw.append(begin, stop);
        pos_ += static_cast<std::size_t>(stop - begin);
        if (stop != end) break;
    }
    consumeLineEnd();
    return decode(std::move(raw));
}

void TextFile::skipBlanksAndLineEnds() {
    for (int c = peek();
         c != EOF && (isBlank(static_cast<char>(c)) || isLineEnd(static_cast<char>(c))); c = peek())
        ++pos_;
}

std::optional<std::string> TextFile::readItem() {
    skipBlanksAndLineEnds();
    if (peek() == EOF) return std::nullopt;
    std::string raw;
    std::size_t quoted = 0;  // blanks inside the quotes are part of the item
    if (peek() == '"') {
        ++pos_;
        for (int c = peek(); c != EOF && c != '"' && !isLineEnd(static_cast<char>(c)); c = peek()) {
            raw += static_cast<char>(c);
            ++pos_;
        }
        if (peek() == '"') ++pos_;
        quoted = raw.size();
    }
    for (int c = peek(); c != EOF && c != ',' && !isLineEnd(static_cast<char>(c)); c = peek()) {
        raw += static_cast<char>(c);
        ++pos_;
    }
    while (raw.size() > quoted && isBlank(raw.back()))
        raw.pop_back();
    if (peek() == ',') {
        ++pos_;
        // Blanks after a comma belong to the next item's leading blanks; an empty item stays.
        for (int c = peek(); c != EOF && isBlank(static_cast<char>(c)); c = peek())
            ++pos_;
        if (peek() == ',') return decode(std::move(raw));
    }
    skipBlanksAndLineEnds();
    return decode(std::move(raw));
}

std::string TextFile::decode(std::string&& raw) const {
    if (utf8_) return std::move(raw);
    std::string out;
    appendCp1251AsUtf8(raw, out);
    return out;
}

}  // namespace bearing
