#include "cli/check.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/strdev.h"
#include "cli/bearing_types.h"
#include "cli/strict_number.h"
#include "cli/terminal_text.h"
#include "cli/text_input.h"
#include "form/display_text.h"
#include "form/form_load.h"
#include "state/encoding.h"
#include "state/numbers.h"
#include "state/text_file.h"

namespace bearing::cli {
namespace {

// What the check found in one file.
struct FileReport {
    std::string name;  // as the lines name it: the folder joined with the file's name
    std::vector<std::string> problems;
    std::string summary;
    bool unreadable = false;

    void problem(std::size_t line, const std::string& message) {
        std::string p = name;
        if (line > 0) {
            p += ':';
            p += std::to_string(line);
        }
        p += ": ";
        p += message;
        problems.push_back(std::move(p));
    }
};

std::string plural(std::size_t n, const char* one, const char* few, const char* many) {
    const std::size_t tens = n % 100;
    const std::size_t ones = n % 10;
    const char* word = (tens >= 11 && tens <= 14) ? many
                       : ones == 1                ? one
                       : (ones >= 2 && ones <= 4) ? few
                                                  : many;
    return std::to_string(n) + " " + word;
}

std::string fieldsText(std::size_t n) { return plural(n, "поле", "поля", "полей"); }

// The line of the byte at `offset`, counting line ends as the reader does.
std::size_t lineOf(std::string_view bytes, std::size_t offset) {
    LineCutter cutter(bytes.substr(0, offset));
    while (cutter.next()) {
    }
    const LineEnds& e = cutter.ends();
    return e.lf + e.crlf + e.cr + 1;
}

// Bytes that the window reads as Windows-1251 because they are not all UTF-8: is that what
// they are? Mostly valid UTF-8 with a few stray bytes is a UTF-8 file spoilt in one place;
// byte 0x98, which Windows-1251 leaves undefined, or more bytes 0x80-0xBF (punctuation and
// rare letters there) than 0xC0-0xFF (the Russian alphabet) is another code page.
void checkWindows1251(std::string_view bytes, FileReport& r) {
    std::size_t sequences = 0;
    std::size_t stray = 0;
    std::size_t firstStray = std::string_view::npos;
    std::size_t high = 0;
    std::size_t letters = 0;
    bool undefined = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0xC0) ++letters;
        if (b >= 0x80 && b < 0xC0) ++high;
        if (b == 0x98) undefined = true;
        if (b < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
        if (length > 0 && i + length <= bytes.size() && isValidUtf8(bytes.substr(i, length))) {
            ++sequences;
            for (std::size_t k = 1; k < length; ++k) {
                const auto c = static_cast<unsigned char>(bytes[i + k]);
                if (c >= 0x80 && c < 0xC0) ++high;
                if (c == 0x98) undefined = true;
            }
            i += length;
            continue;
        }
        ++stray;
        if (firstStray == std::string_view::npos) firstStray = i;
        ++i;
    }
    if (sequences > 0 && sequences >= stray) {
        r.problem(lineOf(bytes, firstStray),
                  "байты не UTF-8 в файле UTF-8: окно прочтет весь файл как Windows-1251, и "
                  "русские буквы исказятся; сохраните файл в UTF-8");
    } else if (undefined || high > letters) {
        r.problem(0,
                  "файл не в UTF-8 и, похоже, не в Windows-1251 (может быть, в CP866): русские "
                  "буквы исказятся; сохраните файл в UTF-8");
    }
}

// A file of ASCII text in UTF-16 without its mark has a NUL in every other byte.
bool looksLikeUtf16WithoutMark(std::string_view bytes) {
    std::size_t nuls = 0;
    for (const char b : bytes)
        nuls += b == '\0';
    return bytes.size() >= 2 && nuls * 4 >= bytes.size();
}

// The encoding problems of a file; false when its text is not worth reading line by line.
bool checkEncoding(std::string_view bytes, const DecodedText& decoded, FileReport& r) {
    if (decoded.encoding != Encoding::Utf16LE && decoded.encoding != Encoding::Utf16BE &&
        looksLikeUtf16WithoutMark(bytes)) {
        r.problem(0,
                  "похоже на UTF-16 без метки BOM: окно так его не прочтет; сохраните файл в "
                  "UTF-8");
        return false;
    }
    if (decoded.encoding == Encoding::Windows1251) checkWindows1251(bytes, r);
    if (decoded.brokenUtf16 > 0) {
        r.problem(0, "знаков «\xEF\xBF\xBD» (единицы UTF-16, что не образуют символов): " +
                         std::to_string(decoded.brokenUtf16));
    }
    return true;
}

// The longest start of the line within the limit that ends at a whole character.
std::string_view cutLine(std::string_view line, std::size_t limit) {
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return line.substr(0, end);
}

void checkDesignation(std::string_view designation, std::size_t line, FileReport& r) {
    if (trim(designation).empty()) {
        r.problem(line, "пустое обозначение: в списке пустая строка");
        return;
    }
    std::optional<char32_t> control;
    std::optional<char32_t> direction;
    for (std::size_t i = 0; i < designation.size();) {
        const char32_t u = nextCodePoint(designation, i);
        if (!control && isControl(u)) control = u;
        if (!direction && isDirectionControl(u)) direction = u;
    }
    auto hex = [](char32_t u) {
        static const char digits[] = "0123456789ABCDEF";
        std::string out = "U+";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += digits[(u >> shift) & 0xF];
        return out;
    };
    if (control) {
        r.problem(line, "в обозначении " + inQuotes(designation) +
                            (*control == 0 ? " символ NUL (U+0000)"
                                           : " управляющий символ " + hex(*control)) +
                            ": его не видно, и поиск его не найдет");
    }
    if (direction) {
        r.problem(line, "в обозначении " + inQuotes(designation) + " символ направления текста " +
                            hex(*direction) + ": обозначение показывается не так, как записано");
    }
}

// A number field of a record that doesn't read as what it says.
void checkNumberField(const std::string& text, std::size_t k, const CatalogueField& field,
                      std::size_t line, FileReport& r) {
    const std::string where = "поле " + std::to_string(k) + " (" + field.name + ") ";
    const std::string_view t = trim(text);
    if (t.empty()) {
        r.problem(line, where + "пустое: читается как 0");
        return;
    }
    if (numberLength(text) == 0) {
        r.problem(line, where + inQuotes(text) + " не число: читается как 0");
        return;
    }
    if (!readWholeNumber(text)) {
        std::string message = where + inQuotes(text) + " читается только в начале, как " +
                              showNumber(readNumber(text));
        if (const auto fixed = withDecimalPoint(text)) {
            message += ": десятичная точка — «.», пишите «" + *fixed + "»";
        } else if (t.find(';') != std::string_view::npos) {
            message += ": поля разделяет TAB, а не «;»";
        } else if (t.find(',') != std::string_view::npos) {
            message += ": поля разделяет TAB, а не «,»";
        }
        r.problem(line, message);
        return;
    }
    const double x = readNumber(text);
    if (field.mustBePositive && x <= 0) {
        r.problem(line, std::string(field.name) + " = " + showNumber(x) + ": должно быть больше 0");
    }
}

class RecordChecker {
  public:
    RecordChecker(const BearingType& type, FileReport& r) : type_(type), r_(r) {}

    void check(std::string_view line, std::size_t number) {
        strdev(line, fields_);
        const std::size_t n = fields_.size() - 1;
        const std::size_t need = type_.fields.size();
        if (n == 1 && need > 1) {
            // One field where there should be many: the fields are not cut at TABs.
            for (const char sep : {';', ','}) {
                if (line.find(sep) == std::string_view::npos) continue;
                r_.problem(number, std::string("поля разделены «") + sep +
                                       "», а не TAB: вся строка читается как обозначение");
                return;
            }
        }
        checkDesignation(fields_[1], number, r_);
        checkRepeated(fields_[1], number);
        if (n < need) {
            std::string missing;
            for (std::size_t k = n + 1; k <= need; ++k)
                missing += std::string(missing.empty() ? "" : ", ") + type_.fields[k - 1].name;
            r_.problem(number, fieldsText(n) + " вместо " + std::to_string(need) +
                                   ": недостающие (" + missing + ") читаются как 0");
        } else if (n > need) {
            r_.problem(number,
                       fieldsText(n) + " вместо " + std::to_string(need) + ": лишние не читаются");
        }
        const std::size_t last = std::min(n, need);
        if (last < 2) return;
        bool anyNumber = false;
        for (std::size_t k = 2; k <= last; ++k)
            anyNumber = anyNumber || numberLength(fields_[k]) > 0;
        if (!anyNumber) {
            r_.problem(number,
                       "строка заголовка или текста: ни одно числовое поле не число (все "
                       "читаются как 0)");
            return;
        }
        for (std::size_t k = 2; k <= last; ++k)
            checkNumberField(fields_[k], k, type_.fields[k - 1], number, r_);
    }

  private:
    void checkRepeated(const std::string& designation, std::size_t number) {
        const std::string_view key = trim(designation);
        if (key.empty()) return;
        const auto [it, fresh] = seen_.emplace(std::string(key), number);
        if (!fresh) {
            r_.problem(number, "обозначение " + inQuotes(key) + " уже есть в строке " +
                                   std::to_string(it->second) + ": поиск находит только первое");
        }
    }

    const BearingType& type_;
    FileReport& r_;
    std::vector<std::string> fields_;
    std::unordered_map<std::string, std::size_t> seen_;
};

// Reads the file within the limit; a file that isn't there or can't be read is told in the
// report, and then there are no bytes.
std::optional<std::string> fileBytes(const std::filesystem::path& path, const CheckLimits& limits,
                                     const char* missingMeans, FileReport& r) {
    try {
        bool beyond = false;
        std::string bytes = readFileBytes(path, limits.fileBytes, beyond);
        if (beyond) {
            r.problem(0, "файл больше " + std::to_string(limits.fileBytes) +
                             " байт: дальше окно его не читает");
        }
        return bytes;
    } catch (const ReadError& e) {
        if (!std::filesystem::exists(std::filesystem::symlink_status(path))) {
            r.problem(0, std::string("файла нет: ") + missingMeans);
            r.summary = r.name + ": нет файла";
        } else {
            r.problem(0, std::string("не читается: ") + e.what());
            r.summary = r.name + ": не прочитан (" + e.what() + ")";
            r.unreadable = true;
        }
        return std::nullopt;
    }
}

FileReport checkCatalogueFile(const std::filesystem::path& dir, const BearingType& type,
                              const CheckLimits& limits) {
    FileReport r;
    const std::filesystem::path path = dir / type.fileName;
    r.name = path.lexically_normal().string();
    const std::optional<std::string> bytes =
        fileBytes(path, limits, "окно завершится, когда выберут этот тип", r);
    if (!bytes) return r;
    const DecodedText decoded = decodeText(*bytes);
    const bool readable = checkEncoding(*bytes, decoded, r);

    LineCutter cutter(decoded.text);
    RecordChecker checker(type, r);
    int records = 0;
    std::size_t notRead = 0;
    std::size_t firstNotRead = 0;
    while (const auto line = cutter.next()) {
        if (line->empty()) continue;
        if (records == limits.records) {
            if (notRead++ == 0) firstNotRead = cutter.lineNumber();
            continue;
        }
        ++records;
        if (!readable) continue;
        std::string_view text = *line;
        if (text.size() > limits.lineBytes) {
            r.problem(cutter.lineNumber(), "строка длиннее " + std::to_string(limits.lineBytes) +
                                               " байт: окно читает только ее начало");
            text = cutLine(text, limits.lineBytes);
        }
        checker.check(text, cutter.lineNumber());
    }
    if (notRead > 0) {
        r.problem(firstNotRead, "отсюда не читаются строки с записями: " + std::to_string(notRead) +
                                    " (в списке не больше " + std::to_string(limits.records) +
                                    " записей)");
    }
    r.summary = r.name + ": " + std::string(encodingName(decoded.encoding)) + "; концы строк " +
                describe(cutter.ends()) + "; записей: " + std::to_string(records) + "; сверх " +
                std::to_string(limits.records) + " не прочитано строк: " + std::to_string(notRead) +
                "; проблем: " + std::to_string(r.problems.size());
    return r;
}

FileReport checkTypeList(const std::filesystem::path& dir, const CheckLimits& limits) {
    FileReport r;
    const std::filesystem::path path = dir / kTypeListFile;
    r.name = path.lexically_normal().string();
    const std::optional<std::string> bytes =
        fileBytes(path, limits, "окно без него не запускается", r);
    if (!bytes) return r;
    const DecodedText decoded = decodeText(*bytes);
    checkEncoding(*bytes, decoded, r);
    LineCutter cutter(decoded.text);
    while (cutter.next()) {
    }
    // The names as start-up reads them.
    std::size_t names = 0;
    try {
        TextFile file(path.string());
        while (!file.eof() && names < static_cast<std::size_t>(kMaxListItems)) {
            if (!file.readItem()) break;
            ++names;
        }
    } catch (const FileError& e) {
        r.problem(0, "не читается: " + e.reason);
        r.summary = r.name + ": не прочитан (" + e.reason + ")";
        r.unreadable = true;
        return r;
    }
    const auto types = bearingTypes();
    if (names < types.size()) {
        std::string lost;
        for (std::size_t t = names; t < types.size(); ++t)
            lost += std::string(lost.empty() ? "" : ", ") + std::string(types[t].name);
        r.problem(0, "названий типов " + std::to_string(names) + " вместо " +
                         std::to_string(types.size()) + ": нельзя выбрать " + lost);
    }
    r.summary = r.name + ": " + std::string(encodingName(decoded.encoding)) + "; концы строк " +
                describe(cutter.ends()) + "; названий: " + std::to_string(names) +
                "; проблем: " + std::to_string(r.problems.size());
    return r;
}

}  // namespace

int checkCatalogue(const std::filesystem::path& dir, std::ostream& out, const CheckLimits& limits) {
    std::vector<FileReport> reports;
    reports.push_back(checkTypeList(dir, limits));
    for (const BearingType& type : bearingTypes())
        reports.push_back(checkCatalogueFile(dir, type, limits));
    int status = kCheckClean;
    for (const FileReport& r : reports) {
        for (const std::string& p : r.problems)
            out << p << '\n';
        if (r.unreadable) {
            status = kCheckUnreadable;
        } else if (!r.problems.empty() && status == kCheckClean) {
            status = kCheckProblems;
        }
    }
    for (const FileReport& r : reports)
        out << r.summary << '\n';
    return status;
}

}  // namespace bearing::cli
