// SPDX-License-Identifier: MIT
#include "state/json.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <system_error>

#include "state/characters.h"
#include "state/encoding.h"

namespace bearing {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string codeText(char32_t c) {
    std::string out = "U+";
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        out += kHex[(c >> shift) & 0xF];
    return out;
}

// A bound for people: «1 МиБ», «64 КиБ», else in bytes.
std::string sizeText(std::size_t n) {
    if (n >= (std::size_t{1} << 20) && n % (std::size_t{1} << 20) == 0)
        return std::to_string(n >> 20) + " МиБ";
    if (n >= 1024 && n % 1024 == 0) return std::to_string(n >> 10) + " КиБ";
    return std::to_string(n) + " байт";
}

// Lower-case digits, as the command line's JSON has always written them.
void appendEscape(std::string& out, char32_t unit) {
    constexpr char kLowerHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kLowerHex[(unit >> shift) & 0xF];
}

// A character by its code, beyond the first plane as a surrogate pair.
void appendCodeEscape(std::string& out, char32_t c) {
    if (c > 0xFFFF) {
        appendEscape(out, 0xD800 + ((c - 0x10000) >> 10));
        appendEscape(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        appendEscape(out, c);
    }
}

class Reader {
  public:
    Reader(std::string_view text, const JsonLimits& limits) : t_(text), limits_(limits) {}

    JsonRead run() {
        JsonRead r;
        if (t_.size() > limits_.bytes) {
            fail(limits_.bytes,
                 "текст длиннее " + sizeText(limits_.bytes) + " (" + std::to_string(t_.size()) +
                     " байт)",
                 true);
        } else {
            if (t_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
            JsonValue v;
            skipSpace();
            if (value(v, 0)) {
                skipSpace();
                if (pos_ == t_.size()) {
                    r.value = std::move(v);
                } else {
                    fail(pos_, "после конца значения лишний текст: " + what(pos_));
                }
            }
        }
        if (error_) r.error = *error_;
        return r;
    }

  private:
    bool fail(std::size_t at, std::string reason, bool overLimit = false) {
        if (!error_) error_ = JsonError{jsonPosition(t_, at), std::move(reason), overLimit};
        return false;
    }

    // What stands at the byte, for a message.
    std::string what(std::size_t at) const {
        if (at >= t_.size()) return "конец текста";
        const auto byte = static_cast<unsigned char>(t_[at]);
        if (byte == 0) return "нулевой байт";
        char32_t c = 0;
        if (decodeUtf8(t_, at, c) == 0)
            return std::string("байт 0x") + kHex[byte >> 4] + kHex[byte & 0xF] + " (не UTF-8)";
        if (isShownByCode(c)) return "знак " + codeText(c);
        return inQuotes(t_.substr(at, decodeUtf8(t_, at, c)));
    }

    // The text ends, or something else stands where `expected` should.
    bool expected(std::string_view expected) {
        if (pos_ >= t_.size())
            return fail(pos_, "текст обрывается: ожидается " + std::string(expected));
        return fail(pos_, "ожидается " + std::string(expected) + ", а стоит " + what(pos_));
    }

    void skipSpace() {
        while (pos_ < t_.size() && isSpace(t_[pos_]))
            ++pos_;
    }

    bool value(JsonValue& out, std::size_t depth) {
        out.offset = pos_;
        if (++values_ > limits_.values)
            return fail(pos_, "больше " + std::to_string(limits_.values) + " значений", true);
        if (pos_ >= t_.size()) return expected("значение");
        const char c = t_[pos_];
        if (c == '{' || c == '[') {
            if (depth + 1 > limits_.depth)
                return fail(
                    pos_, "вложенность глубже " + std::to_string(limits_.depth) + " уровней", true);
            return c == '{' ? object(out, depth + 1) : array(out, depth + 1);
        }
        if (c == '"') {
            out.type = JsonValue::Type::String;
            return string(out.text);
        }
        if (c == '-' || isDigit(c)) return number(out);
        if (c == '+') return fail(pos_, "число пишется без «+» впереди");
        if (c == '.') return fail(pos_, "число пишется с цифрой перед точкой: «0.5», а не «.5»");
        if (isLetter(c)) return word(out);
        return expected("значение");
    }

    bool word(JsonValue& out) {
        std::size_t end = pos_;
        while (end < t_.size() && isLetter(t_[end]))
            ++end;
        const std::string_view w = t_.substr(pos_, end - pos_);
        if (w == "true" || w == "false") {
            out.type = JsonValue::Type::Boolean;
            out.boolean = w == "true";
        } else if (w != "null") {
            return fail(pos_, inQuotes(w) + " — не значение JSON (есть true, false и null; " +
                                  "текст пишется в кавычках)");
        }
        pos_ = end;
        return true;
    }

    bool digits(std::string_view after) {
        if (pos_ >= t_.size() || !isDigit(t_[pos_]))
            return fail(pos_, "в числе после " + std::string(after) + " нужна цифра");
        while (pos_ < t_.size() && isDigit(t_[pos_]))
            ++pos_;
        return true;
    }

    bool number(JsonValue& out) {
        const std::size_t start = pos_;
        if (t_[pos_] == '-') ++pos_;
        if (pos_ < t_.size() && t_[pos_] == '0' && pos_ + 1 < t_.size() && isDigit(t_[pos_ + 1]))
            return fail(start, "число пишется без нулей впереди");
        if (!digits("«-»")) return false;
        if (pos_ < t_.size() && t_[pos_] == '.') {
            ++pos_;
            if (!digits("точки")) return false;
        }
        if (pos_ < t_.size() && (t_[pos_] == 'e' || t_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < t_.size() && (t_[pos_] == '+' || t_[pos_] == '-')) ++pos_;
            if (!digits("«e»")) return false;
        }
        out.type = JsonValue::Type::Number;
        out.text = std::string(t_.substr(start, pos_ - start));
        const auto [end, ec] = std::from_chars(t_.data() + start, t_.data() + pos_, out.number);
        if (ec != std::errc() || end != t_.data() + pos_)
            return fail(start, "число " + inQuotes(out.text) + " вне диапазона чисел");
        return true;
    }

    // Four hexadecimal digits after "\u", at pos_.
    bool unit(char32_t& u) {
        u = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = pos_ + static_cast<std::size_t>(k) < t_.size()
                              ? hexDigit(t_[pos_ + static_cast<std::size_t>(k)])
                              : -1;
            if (d < 0) return fail(pos_ - 2, "после «\\u» нужны четыре шестнадцатеричные цифры");
            u = u << 4 | static_cast<char32_t>(d);
        }
        pos_ += 4;
        return true;
    }

    bool unicodeEscape(std::string& out) {
        const std::size_t start = pos_ - 1;
        ++pos_;
        char32_t u = 0;
        if (!unit(u)) return false;
        if (u >= 0xDC00 && u <= 0xDFFF)
            return fail(start, "\\u" + codeText(u).substr(2) +
                                   " — вторая половина суррогатной пары без первой");
        if (u >= 0xD800 && u <= 0xDBFF) {
            char32_t low = 0;
            const bool paired = t_.substr(pos_, 2) == "\\u" && (pos_ += 2, unit(low));
            if (error_) return false;
            if (!paired || low < 0xDC00 || low > 0xDFFF)
                return fail(start, "\\u" + codeText(u).substr(2) +
                                       " — первая половина суррогатной пары без второй " +
                                       "(\\uDC00–\\uDFFF)");
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(u, out);
        return true;
    }

    bool escape(std::string& out) {
        ++pos_;  // the backslash
        if (pos_ >= t_.size()) return expected("знак после «\\»");
        static constexpr std::string_view kFrom = "\"\\/bfnrt";
        static constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
        const std::size_t k = kFrom.find(t_[pos_]);
        if (t_[pos_] == 'u') return unicodeEscape(out);
        if (k == std::string_view::npos)
            return fail(pos_ - 1,
                        "неизвестная экранирующая последовательность: «\\» и " + what(pos_));
        out += kTo[k];
        ++pos_;
        return true;
    }

    bool string(std::string& out) {
        const std::size_t start = pos_++;
        while (true) {
            if (out.size() > limits_.stringBytes)
                return fail(start, "строка длиннее " + sizeText(limits_.stringBytes), true);
            if (pos_ >= t_.size()) return fail(pos_, "текст обрывается внутри строки");
            const char c = t_[pos_];
            if (c == '"') break;
            if (c == '\\') {
                if (!escape(out)) return false;
                continue;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return fail(pos_, what(pos_) + " внутри строки (в JSON он пишется как \\u" +
                                      codeText(static_cast<unsigned char>(c)).substr(2) + ")");
            char32_t code = 0;
            const std::size_t length = decodeUtf8(t_, pos_, code);
            if (length == 0) return fail(pos_, what(pos_) + " внутри строки");
            out.append(t_, pos_, length);
            pos_ += length;
        }
        ++pos_;
        return true;
    }

    bool array(JsonValue& out, std::size_t depth) {
        out.type = JsonValue::Type::Array;
        ++pos_;
        skipSpace();
        if (pos_ < t_.size() && t_[pos_] == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            skipSpace();
            if (pos_ < t_.size() && t_[pos_] == ']') return fail(pos_, "лишняя запятая перед «]»");
            out.items.emplace_back();
            if (!value(out.items.back(), depth)) return false;
            skipSpace();
            if (pos_ < t_.size() && t_[pos_] == ']') break;
            if (pos_ >= t_.size() || t_[pos_] != ',') return expected("«,» или «]»");
            ++pos_;
        }
        ++pos_;
        return true;
    }

    bool member(JsonValue& out, std::vector<std::size_t>& at, std::size_t depth) {
        skipSpace();
        if (pos_ < t_.size() && t_[pos_] == '}') return fail(pos_, "лишняя запятая перед «}»");
        if (pos_ >= t_.size() || t_[pos_] != '"') return expected("имя поля в кавычках");
        at.push_back(pos_);
        out.names.emplace_back();
        if (!string(out.names.back())) return false;
        skipSpace();
        if (pos_ >= t_.size() || t_[pos_] != ':')
            return expected("«:» после имени поля " + inQuotes(out.names.back()));
        ++pos_;
        skipSpace();
        out.items.emplace_back();
        return value(out.items.back(), depth);
    }

    bool object(JsonValue& out, std::size_t depth) {
        out.type = JsonValue::Type::Object;
        ++pos_;
        skipSpace();
        std::vector<std::size_t> at;  // where each name starts
        if (pos_ < t_.size() && t_[pos_] == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            if (!member(out, at, depth)) return false;
            skipSpace();
            if (pos_ < t_.size() && t_[pos_] == '}') break;
            if (pos_ >= t_.size() || t_[pos_] != ',') return expected("«,» или «}»");
            ++pos_;
        }
        ++pos_;
        return uniqueNames(out, at);
    }

    // A name given twice would leave it to the reader which one counts.
    bool uniqueNames(const JsonValue& out, const std::vector<std::size_t>& at) {
        std::vector<std::size_t> order(out.names.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return out.names[a] < out.names[b]; });
        for (std::size_t k = 1; k < order.size(); ++k) {
            if (out.names[order[k]] != out.names[order[k - 1]]) continue;
            const JsonPosition first = jsonPosition(t_, at[order[k - 1]]);
            return fail(at[order[k]], "поле " + inQuotes(out.names[order[k]]) +
                                          " уже было (строка " + std::to_string(first.line) +
                                          ", столбец " + std::to_string(first.column) + ")");
        }
        return true;
    }

    std::string_view t_;
    JsonLimits limits_;
    std::size_t pos_ = 0;
    std::size_t values_ = 0;
    std::optional<JsonError> error_;
};

}  // namespace

const JsonValue* JsonValue::member(std::string_view name) const {
    if (type != Type::Object) return nullptr;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return &items[i];
    return nullptr;
}

JsonPosition jsonPosition(std::string_view text, std::size_t offset) {
    JsonPosition p;
    p.offset = offset;
    std::size_t i = 0;
    while (i < offset && i < text.size()) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            ++p.line;
            p.column = 1;
            const bool pair = c == '\r' && i + 1 < offset && text[i + 1] == '\n';
            i += pair ? 2u : 1u;
            continue;
        }
        char32_t code = 0;
        i += std::max<std::size_t>(decodeUtf8(text, i, code), 1);
        ++p.column;
    }
    return p;
}

std::string jsonErrorText(const JsonError& e) {
    return "строка " + std::to_string(e.at.line) + ", столбец " + std::to_string(e.at.column) +
           ": " + e.reason;
}

JsonRead readJson(std::string_view text, const JsonLimits& limits) {
    return Reader(text, limits).run();
}

namespace {

// The end of the run from `i` of characters that a JSON string holds as they are: printable
// ASCII but the quote and the backslash, and Cyrillic letters (cyrillicRunEnd). Nearly every
// text is such runs, copied at once.
std::size_t plainRunEnd(std::string_view text, std::size_t i) {
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\') {
            ++i;
            continue;
        }
        const std::size_t letters = cyrillicRunEnd(text, i);
        if (letters == i) break;
        i = letters;
    }
    return i;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text, JsonLineEnds lineEnds) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t end = plainRunEnd(text, i); end > i) {
            out.append(text, i, end - i);
            i = end;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = decodeUtf8(text, i, c);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        const bool lineEnd = c == '\n' || c == '\r' || c == '\t';
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (lineEnd && lineEnds == JsonLineEnds::Short) {
            out += '\\';
            out += c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
        } else if (isShownByCode(c)) {
            appendCodeEscape(out, c);
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
    out += '"';
}

}  // namespace bearing
