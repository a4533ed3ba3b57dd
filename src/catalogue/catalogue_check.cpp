// SPDX-License-Identifier: MIT
#include "catalogue/catalogue_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>

#include "catalogue/strdev.h"
#include "state/characters.h"
#include "state/encoding.h"
#include "state/fatigue_limit_rules.h"
#include "state/numbers.h"

namespace bearing {
namespace {

constexpr Severity kError = Severity::Error;
constexpr Severity kWarning = Severity::Warning;

// Ratings below this are kilonewtons written where newtons belong (14.8 for 14 800 N).
constexpr double kLeastRatingN = 100;
// Beyond these no radial bearing's factors lie: a slip of the pen.
constexpr double kMostE = 1.5;
constexpr double kMostY = 5;
constexpr double kLeastF0 = 8;
constexpr double kMostF0 = 20;

// The modified life takes dm = (d + D)/2 in millimetres, so d and D in another unit give it
// wrong figures while the window shows them as written. A bearing's ratings grow about with
// the square of its size (C0 with the number and the square of the rolling elements' size,
// for bearings of one design), so dm/√C0 changes little from the smallest bearing of a
// series to the largest: in the sample catalogue (data/, makers' published figures for
// deep-groove balls and cylindrical, spherical and tapered rollers) it lies from 0.18
// (22207 E) to 0.46 (6210) mm/√N, and dm/√C from 0.17 (22205 E) to 0.37 (6210). The band
// taken is generous: a third of the least, as heavy full-complement and multi-row bearings
// carry more for their size, and five times the greatest, as thin-section bearings carry
// less. Sizes in centimetres make the ratio ten times smaller, in inches 25 times, and fall
// below it; so do metres, and micrometres above it.
struct SizeBand {
    const char* rating;
    double least, most;  // dm/√rating, mm/√N
};
constexpr SizeBand kSizeByC0 = {"C0", 0.18 / 3, 0.46 * 5};
constexpr SizeBand kSizeByC = {"C", 0.17 / 3, 0.37 * 5};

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

void add(std::vector<CheckProblem>& problems, std::size_t line, Severity severity,
         std::string message) {
    problems.push_back(CheckProblem{line, severity, std::move(message)});
}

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
void checkWindows1251(std::string_view bytes, std::vector<CheckProblem>& problems) {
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
        add(problems, lineOf(bytes, firstStray), kWarning,
            "байты не UTF-8 в файле UTF-8: окно прочтет весь файл как Windows-1251, и русские "
            "буквы исказятся; сохраните файл в UTF-8");
    } else if (undefined || high > letters) {
        add(problems, 0, kWarning,
            "файл не в UTF-8 и, похоже, не в Windows-1251 (может быть, в CP866): русские буквы "
            "исказятся; сохраните файл в UTF-8");
    }
}

// The longest start of the line within the limit that ends at a whole character.
std::string_view cutLine(std::string_view line, std::size_t limit) {
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return line.substr(0, end);
}

std::string hex(char32_t u) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "U+";
    const int top = u > 0xFFFFF ? 20 : u > 0xFFFF ? 16 : 12;
    for (int shift = top; shift >= 0; shift -= 4)
        out += digits[(u >> shift) & 0xF];
    return out;
}

// The designation as it looks: without the invisible characters. Empty when it has none.
std::string withoutInvisible(std::string_view designation) {
    // Plain ASCII, as nearly every designation is, has no invisible character.
    if (std::all_of(designation.begin(), designation.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return {};
    }
    std::string out;
    bool any = false;
    for (std::size_t i = 0; i < designation.size();) {
        const std::size_t start = i;
        if (static_cast<unsigned char>(designation[i]) < 0x80) {
            ++i;
        } else if (isInvisible(nextCodePoint(designation, i))) {
            any = true;
            continue;
        }
        out.append(designation, start, i - start);
    }
    return any ? out : std::string();
}

void checkDesignation(std::string_view designation, std::size_t line,
                      std::vector<CheckProblem>& problems) {
    if (trim(designation).empty()) {
        add(problems, line, kWarning, "пустое обозначение: в списке пустая строка");
        return;
    }
    std::optional<char32_t> control;
    std::optional<char32_t> direction;
    std::optional<char32_t> invisible;
    std::optional<char32_t> separator;
    for (std::size_t i = 0; i < designation.size();) {
        const auto b = static_cast<unsigned char>(designation[i]);
        if (b >= 0x20 && b < 0x7F) {  // most designations are plain ASCII
            ++i;
            continue;
        }
        const char32_t u = nextCodePoint(designation, i);
        if (!control && isControl(u)) control = u;
        if (!direction && isDirectionControl(u)) direction = u;
        if (!invisible && !isDirectionControl(u) && isInvisible(u)) invisible = u;
        if (!separator && isLineSeparator(u)) separator = u;
    }
    if (control) {
        add(problems, line, kWarning,
            "в обозначении " + inQuotes(designation) +
                (*control == 0 ? " символ NUL (U+0000)" : " управляющий символ " + hex(*control)) +
                ": его не видно, и поиск его не найдет");
    }
    if (direction) {
        add(problems, line, kWarning,
            "в обозначении " + inQuotes(designation) + " символ направления текста " +
                hex(*direction) + ": обозначение показывается не так, как записано");
    }
    if (invisible) {
        add(problems, line, kWarning,
            "в обозначении " + inQuotes(designation) + " невидимый символ " + hex(*invisible) +
                ": обозначение выглядит как другое, а поиск его не найдет");
    }
    if (separator) {
        add(problems, line, kWarning,
            "в обозначении " + inQuotes(designation) +
                (*separator == 0x2028 ? " разделитель строк " : " разделитель абзацев ") +
                hex(*separator) + ": обозначение разрывается на строки, а поиск его не найдет");
    }
}

// A number that the calculation uses makes wrong figures when it is wrong; a dimension is
// shown, and d and D count only for the modified life (its dm), which their check of the unit
// looks after.
Severity severityOf(FieldKind kind) { return kind == FieldKind::Dimension ? kWarning : kError; }

// trim, without the call for the usual field that has no spaces around it.
std::string_view trimmed(std::string_view text) {
    if (!text.empty() && text.front() != ' ' && text.back() != ' ') return text;
    return trim(text);
}

std::string named(const CatalogueField& field, double x) {
    return std::string(field.name) + " = " + showNumber(x);
}

// The field beside a limit it is said to pass: with all the digits it is written with, and
// more when those read as the limit.
std::string namedAgainst(const CatalogueField& field, double x, double limit) {
    return std::string(field.name) + " = " + comparedFigure(x, limit, 15);
}

// x to three significant digits, rounded up or down: the ends of a band shown no wider than
// it is, so that a figure outside the band is outside the shown ends too.
std::string threeDigits(double x, bool up) {
    const double scale = std::pow(10.0, std::floor(std::log10(x)) - 2);
    const double steps = x / scale;
    return showNumber((up ? std::ceil(steps - 1e-9) : std::floor(steps + 1e-9)) * scale);
}

// Whether d and D look like millimetres for the record's ratings (the band above): C0 when
// it reads as newtons, else C. A rating below kLeastRatingN is an error of its own already.
void checkSizeUnit(double d, double D, std::optional<double> c0, std::optional<double> c,
                   std::size_t line, std::vector<CheckProblem>& problems) {
    const bool byC0 = c0 && *c0 >= kLeastRatingN;
    if (!byC0 && !(c && *c >= kLeastRatingN)) return;
    const SizeBand& band = byC0 ? kSizeByC0 : kSizeByC;
    const double rating = byC0 ? *c0 : *c;
    const double dm = (d + D) / 2;
    const double root = std::sqrt(rating);
    if (dm >= band.least * root && dm <= band.most * root) return;
    add(problems, line, kWarning,
        "размеры d, D и B, похоже, не в миллиметрах: dm = (d + D)/2 = " + showNumber(dm) +
            ", а у подшипников с " + band.rating + " = " + showNumber(rating) + " Н dm от " +
            threeDigits(band.least * root, true) + " до " + threeDigits(band.most * root, false) +
            " мм; модифицированная долговечность считает dm в мм");
}

// Where a field stands, at the start of a message on it: «поле 3 (C) ».
std::string fieldWhere(std::size_t k, const CatalogueField& field) {
    return "поле " + std::to_string(k) + " (" + field.name + ") ";
}

// A field that reads as a number only at its start (t is the text trimmed): what it reads
// as, and the slip that most likely made it.
std::string partlyReadMessage(std::string_view text, std::string_view t, std::size_t k,
                              const CatalogueField& field) {
    std::string message = fieldWhere(k, field) + inQuotes(text) +
                          " читается только в начале, как " + showNumber(readNumber(text));
    if (const auto fixed = withDecimalPoint(text)) {
        message += ": десятичная точка — «.», пишите «" + *fixed + "»";
    } else if (t.find(';') != std::string_view::npos) {
        message += ": поля разделяет TAB, а не «;»";
    } else if (t.find(',') != std::string_view::npos) {
        message += ": поля разделяет TAB, а не «,»";
    }
    return message;
}

// How a number field's text reads: the number when it reads whole, else empty, and the
// problem said.
std::optional<double> readNumberField(std::string_view text, std::size_t k,
                                      const CatalogueField& field, std::size_t line,
                                      std::vector<CheckProblem>& problems) {
    const Severity severity = severityOf(field.kind);
    const std::string_view t = trimmed(text);
    const bool optional =
        field.kind == FieldKind::Geometry || field.kind == FieldKind::FatigueLimit;
    if (t.empty()) {
        if (!optional)
            add(problems, line, severity, fieldWhere(k, field) + "пустое: читается как 0");
        return std::nullopt;
    }
    // Most fields are plain decimals, read in one pass; the rest are looked at closely.
    const std::optional<double> plain = readPlainNumber(t);
    const std::size_t length = plain ? t.size() : numberLength(t);
    if (length == 0) {
        add(problems, line, severity,
            fieldWhere(k, field) + inQuotes(text) + " не число: читается как 0");
        return std::nullopt;
    }
    if (length != t.size()) {
        add(problems, line, severity, partlyReadMessage(text, t, k, field));
        return std::nullopt;
    }
    return plain ? *plain : readNumber(t);
}

// Whether a field's number is possible for a field of its kind.
void checkFieldValue(const CatalogueField& field, double x, std::size_t line,
                     std::vector<CheckProblem>& problems) {
    switch (field.kind) {
        case FieldKind::Rating:
            if (x <= 0) {
                add(problems, line, kError, named(field, x) + ": должно быть больше 0");
            } else if (x < kLeastRatingN) {
                add(problems, line, kError,
                    namedAgainst(field, x, kLeastRatingN) + ": похоже на кН: рейтинги пишутся в Н");
            }
            break;
        case FieldKind::Factor: {
            const bool isE = field.name[0] == 'e' && field.name[1] == '\0';
            const double most = isE ? kMostE : kMostY;
            if (x <= 0) {
                add(problems, line, kError, named(field, x) + ": должно быть больше 0");
            } else if (x > most) {
                add(problems, line, kError,
                    namedAgainst(field, x, most) + ": должно быть не больше " + showNumber(most) +
                        ": таких коэффициентов у подшипников нет");
            }
            break;
        }
        case FieldKind::Dimension:
            if (x <= 0) add(problems, line, kWarning, named(field, x) + ": должно быть больше 0");
            break;
        case FieldKind::Geometry:
            if (x != 0 && (x < kLeastF0 || x > kMostF0)) {
                add(problems, line, kError,
                    namedAgainst(field, x, x < kLeastF0 ? kLeastF0 : kMostF0) +
                        ": должно быть от " + showNumber(kLeastF0) + " до " + showNumber(kMostF0) +
                        " (0 или пустое поле: не задан)");
            }
            break;
        case FieldKind::FatigueLimit:
            // 0 is how a file says "not given" beside a given one, but it reads like a slip.
            if (x < 0) {
                add(problems, line, kError,
                    named(field, x) + ": должно быть больше 0 (пустое поле: оценивается по C0)");
            } else if (x == 0) {
                add(problems, line, kWarning,
                    named(field, x) +
                        ": не задан, оценивается по C0; для оценки оставьте поле "
                        "пустым");
            }
            break;
        case FieldKind::Designation:
            break;
    }
}

// A number field of a record: how it reads, and whether what it reads is possible. The
// number when it reads whole, else empty.
std::optional<double> checkNumberField(std::string_view text, std::size_t k,
                                       const CatalogueField& field, std::size_t line,
                                       std::vector<CheckProblem>& problems) {
    const std::optional<double> x = readNumberField(text, k, field, line, problems);
    if (x) checkFieldValue(field, *x, line, problems);
    return x;
}

// The designations met so far, each with its first line: an open-addressing table of four
// bytes a slot, small enough for a full list to stay in the cache (a node per record would
// cost more than the rest of a line's check).
class SeenDesignations {
  public:
    void reserve(std::size_t n) { grow(std::min(n, kMostKeys)); }

    // The line where the key was first met, or 0 when this is its first: it is kept. Keys
    // beyond the table's room (twice the list's) are not looked at.
    std::size_t firstLine(std::string_view key, std::size_t line) {
        if (entries_.size() == kMostKeys) return 0;
        if (4 * (entries_.size() + 1) > 3 * slots_.size()) grow(2 * entries_.size() + 2);
        const std::uint32_t hash = hashOf(key);
        const std::uint32_t tag = hash >> 16;
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const std::uint32_t slot = slots_[at];
            if (slot == 0) {
                entries_.push_back({key, line});
                slots_[at] = tag << 16 | static_cast<std::uint32_t>(entries_.size());
                return 0;
            }
            if (slot >> 16 != tag) continue;
            const Entry& e = entries_[(slot & 0xFFFF) - 1];
            if (e.key == key) return e.line;
        }
    }

    // The line where the key was first met, or 0; nothing is kept.
    std::size_t lineOf(std::string_view key) const {
        if (entries_.empty()) return 0;
        const std::uint32_t hash = hashOf(key);
        const std::uint32_t tag = hash >> 16;
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const std::uint32_t slot = slots_[at];
            if (slot == 0) return 0;
            if (slot >> 16 != tag) continue;
            const Entry& e = entries_[(slot & 0xFFFF) - 1];
            if (e.key == key) return e.line;
        }
    }

  private:
    static constexpr std::size_t kMostKeys = 0xFFFF;  // an entry's index + 1 in 16 bits

    // FNV-1a, mixed: designations are short, and a general hash costs more than the lookup.
    static std::uint32_t hashOf(std::string_view key) {
        std::uint32_t h = 2166136261u;
        for (const char c : key)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        // Designations differ mostly in their last digits: mix them into the low bits that
        // pick the slot, or neighbours would crowd into long runs.
        h ^= h >> 16;
        h *= 0x7FEB352Du;
        h ^= h >> 15;
        return h;
    }

    struct Entry {
        std::string_view key;
        std::size_t line;
    };

    // Room for n keys, the table at most three quarters full.
    void grow(std::size_t n) {
        std::size_t size = 16;
        while (3 * size < 4 * n)
            size *= 2;
        if (size <= slots_.size()) return;
        std::vector<std::uint32_t> old(size, 0);
        old.swap(slots_);
        mask_ = size - 1;
        for (const std::uint32_t slot : old) {
            if (slot == 0) continue;
            const std::uint32_t hash = hashOf(entries_[(slot & 0xFFFF) - 1].key);
            std::size_t at = hash & mask_;
            while (slots_[at] != 0)
                at = (at + 1) & mask_;
            slots_[at] = slot;
        }
    }

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // hash >> 16, then entry index + 1; 0 free
    std::size_t mask_ = 0;
};

class RecordChecker {
  public:
    RecordChecker(const BearingType& type, std::size_t expectedRecords,
                  std::vector<CheckProblem>& problems)
        : type_(type), problems_(problems) {
        seen_.reserve(expectedRecords);
        seenVisible_.reserve(expectedRecords);
        for (std::size_t k = 0; k < type.fields.size(); ++k) {
            const std::string_view name = type.fields[k].name;
            if (name == "d") bore_ = k + 1;
            if (name == "D") outside_ = k + 1;
            if (name == "C0") staticRating_ = k + 1;
            if (name == "C") dynamicRating_ = k + 1;
        }
        for (std::size_t k = 0; k < type.optional.size(); ++k) {
            if (type.optional[k].kind == FieldKind::FatigueLimit)
                fatigueLimit_ = type.fields.size() + k + 1;
        }
    }

    // A non-empty line of the text, which outlives the checker.
    void check(std::string_view line, std::size_t number) {
        cutFields(line);
        const std::size_t n = fields_.size() - 1;
        const std::size_t need = type_.fields.size();
        const std::size_t most = need + type_.optional.size();
        if (n == 1 && need > 1 && cutElsewhere(line, number)) return;
        checkDesignation(fields_[1], number, problems_);
        checkRepeated(fields_[1], number);
        checkFieldCount(n, number);
        const std::size_t last = std::min(n, most);
        if (last < 2) return;
        if (!anyNumber(last)) {
            add(problems_, number, kError,
                "строка заголовка или текста: ни одно числовое поле не число (все читаются как "
                "0)");
            return;
        }
        checkAcross(checkNumbers(last, number), number);
    }

  private:
    // The figures of a record that are judged against each other; empty where a field is
    // missing or does not read whole.
    struct Figures {
        std::optional<double> bore;
        std::optional<double> outside;
        std::optional<double> staticRating;
        std::optional<double> dynamicRating;
        std::optional<double> fatigueLimit;
    };

    // As strdev cuts it, field k at fields_[k]; nothing is copied.
    void cutFields(std::string_view line) {
        fields_.resize(1);
        for (std::size_t start = 0; start < line.size() && fields_.size() <= kMaxFields;)
            fields_.push_back(nextField(line, start));
    }

    // One field where there should be many: whether the fields are cut at «;» or «,» rather
    // than at TABs, said when they are.
    bool cutElsewhere(std::string_view line, std::size_t number) {
        for (const char sep : {';', ','}) {
            if (line.find(sep) == std::string_view::npos) continue;
            add(problems_, number, kError,
                std::string("поля разделены «") + sep +
                    "», а не TAB: вся строка читается как обозначение");
            return true;
        }
        return false;
    }

    // Fewer fields than the type needs, or more than it reads.
    void checkFieldCount(std::size_t n, std::size_t number) {
        const std::size_t need = type_.fields.size();
        const std::size_t most = need + type_.optional.size();
        if (n < need) {
            std::string missing;
            Severity severity = kWarning;
            for (std::size_t k = n + 1; k <= need; ++k) {
                missing += std::string(missing.empty() ? "" : ", ") + type_.fields[k - 1].name;
                if (severityOf(type_.fields[k - 1].kind) == kError) severity = kError;
            }
            add(problems_, number, severity,
                fieldsText(n) + " вместо " + std::to_string(need) + ": недостающие (" + missing +
                    ") читаются как 0");
        } else if (n > most) {
            add(problems_, number, kWarning,
                fieldsText(n) + " вместо " + std::to_string(most) + " (" + readFields() +
                    "): лишние не читаются");
        }
    }

    // Whether any of the number fields 2 to last reads as a number, at least at its start.
    bool anyNumber(std::size_t last) const {
        for (std::size_t k = 2; k <= last; ++k) {
            if (readPlainNumber(trimmed(fields_[k])) || numberLength(fields_[k]) > 0) return true;
        }
        return false;
    }

    // Each number field 2 to last on its own; back, the figures judged against each other.
    Figures checkNumbers(std::size_t last, std::size_t number) {
        const std::size_t need = type_.fields.size();
        Figures f;
        for (std::size_t k = 2; k <= last; ++k) {
            const CatalogueField& field =
                k <= need ? type_.fields[k - 1] : type_.optional[k - 1 - need];
            const std::optional<double> x =
                checkNumberField(fields_[k], k, field, number, problems_);
            if (k == bore_) f.bore = x;
            if (k == outside_) f.outside = x;
            if (k == staticRating_) f.staticRating = x;
            if (k == dynamicRating_) f.dynamicRating = x;
            if (k == fatigueLimit_) f.fatigueLimit = x;
        }
        return f;
    }

    // The figures against each other: Cu beside C0, d beside D, and their unit.
    void checkAcross(const Figures& f, std::size_t number) {
        if (f.staticRating && f.fatigueLimit) {
            std::string why = fatigueLimitAboveC0(*f.fatigueLimit, *f.staticRating);
            if (why.empty()) why = fatigueLimitInKilonewtons(*f.fatigueLimit, *f.staticRating);
            if (!why.empty()) add(problems_, number, kError, std::move(why));
        }
        if (f.bore && f.outside && *f.bore > 0 && *f.outside > 0 && *f.bore >= *f.outside) {
            add(problems_, number, kWarning,
                "d = " + comparedFigure(*f.bore, *f.outside, 15) +
                    " не меньше D = " + comparedFigure(*f.outside, *f.bore, 15) +
                    ": отверстие должно быть меньше наружного диаметра");
        } else if (f.bore && f.outside && *f.bore > 0) {
            checkSizeUnit(*f.bore, *f.outside, f.staticRating, f.dynamicRating, number, problems_);
        }
    }

    // The fields a line may have: «6 обязательных, f0 и Cu».
    std::string readFields() const {
        std::string out = std::to_string(type_.fields.size()) + " обязательных";
        for (std::size_t k = 0; k < type_.optional.size(); ++k)
            out +=
                std::string(k + 1 == type_.optional.size() ? " и " : ", ") + type_.optional[k].name;
        return out;
    }

    void checkRepeated(std::string_view designation, std::size_t number) {
        const std::string_view key = trimmed(designation);
        if (key.empty()) return;
        const std::size_t first = seen_.firstLine(key, number);
        if (first) {
            add(problems_, number, kWarning,
                "обозначение " + inQuotes(key) + " уже есть в строке " + std::to_string(first) +
                    ": поиск находит только первое");
        }
        // Equal once the invisible characters are taken out: two bearings that look the same.
        // Most designations have none: they look as they are, already kept in seen_, and
        // only the few looks of those that have any are kept apart.
        std::string visible = withoutInvisible(key);
        std::size_t alike = 0;
        if (visible.empty()) {
            alike = seenVisible_.lineOf(key);
        } else {
            visibleKeys_.push_back(std::move(visible));
            const std::string_view looks = trimmed(visibleKeys_.back());
            const std::size_t plain = seen_.lineOf(looks);
            const std::size_t hidden = seenVisible_.firstLine(looks, number);
            alike = plain == 0 ? hidden : hidden == 0 ? plain : std::min(plain, hidden);
        }
        if (alike && !first) {
            add(problems_, number, kWarning,
                "обозначение " + inQuotes(key) + " выглядит так же, как в строке " +
                    std::to_string(alike) + ": они различаются только невидимыми символами");
        }
    }

    const BearingType& type_;
    std::vector<CheckProblem>& problems_;
    std::vector<std::string_view> fields_;
    SeenDesignations seen_;
    SeenDesignations seenVisible_;         // as they look
    std::deque<std::string> visibleKeys_;  // the looks of those with invisible characters
    std::size_t bore_ = 0;                 // the fields of d and D
    std::size_t outside_ = 0;
    std::size_t staticRating_ = 0;  // the fields of C0, C and Cu
    std::size_t dynamicRating_ = 0;
    std::size_t fatigueLimit_ = 0;
};

// The bytes as text, in the encoding that the reader decided; a view of them when they are
// UTF-8 already.
struct ReadText {
    Encoding encoding = Encoding::Utf8;
    std::string_view text;
    std::size_t brokenUtf16 = 0;
    std::string decoded;
};

void readText(const TappedFile& file, ReadText& out) {
    const std::string_view bytes = file.bytes;
    if (file.encoding == TextEncoding::Utf8) {
        const bool mark = bytes.starts_with("\xEF\xBB\xBF");
        out.encoding = mark ? Encoding::Utf8WithMark : Encoding::Utf8;
        out.text = bytes.substr(mark ? 3 : 0);
        return;
    }
    DecodedText decoded = decodeText(bytes);
    out.encoding = decoded.encoding;
    out.brokenUtf16 = decoded.brokenUtf16;
    out.decoded = std::move(decoded.text);
    out.text = out.decoded;
}

}  // namespace

std::string problemText(std::string_view file, const CheckProblem& problem) {
    std::string out(file);
    if (problem.line > 0) {
        out += ':';
        out += std::to_string(problem.line);
    }
    out += problem.severity == Severity::Error ? ": ошибка: " : ": предупреждение: ";
    out += problem.message;
    return out;
}

void checkEncoding(std::string_view bytes, Encoding encoding, std::size_t brokenUtf16,
                   std::vector<CheckProblem>& problems) {
    const bool utf16 = encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE;
    const auto nuls = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
    if (!utf16 && bytes.size() >= 2 && nuls * 4 >= bytes.size() * 3) {
        add(problems, 0, kError,
            "байтов NUL " + std::to_string(nuls) + " из " + std::to_string(bytes.size()) +
                ": это не текст; окно читает строки как они есть, из одних NUL");
    } else if (!utf16 && bytes.size() >= 2 && nuls * 4 >= bytes.size()) {
        // ASCII text in UTF-16 has a NUL in every other byte.
        add(problems, 0, kError,
            "похоже на UTF-16 без метки BOM: окно так его не прочтет; сохраните файл в UTF-8");
    }
    if (encoding == Encoding::Windows1251) checkWindows1251(bytes, problems);
    if (brokenUtf16 > 0) {
        add(problems, 0, kWarning,
            "знаков «\xEF\xBF\xBD» (единицы UTF-16, которые не образуют символов): " +
                std::to_string(brokenUtf16));
    }
}

void checkReadLimits(const TappedFile& file, std::vector<CheckProblem>& problems) {
    if (file.beyondLimit) {
        add(problems, 0, kWarning,
            "файл больше " + std::to_string(file.limits.fileBytes) +
                " байт: дальше окно его не читает");
    }
    if (!file.error.empty()) {
        add(problems, 0, kError, "прочитан не до конца: " + file.error);
    }
}

CatalogueCheck checkCatalogue(const BearingType& type, const TappedFile& file, int recordLimit) {
    CatalogueCheck c;
    checkReadLimits(file, c.problems);
    ReadText read;
    readText(file, read);
    c.encoding = read.encoding;
    checkEncoding(file.bytes, read.encoding, read.brokenUtf16, c.problems);

    LineCutter cutter(read.text);
    // About as many records as a catalogue's lines of 40 bytes.
    const std::size_t expected =
        std::min(read.text.size() / 40, static_cast<std::size_t>(recordLimit));
    RecordChecker checker(type, expected, c.problems);
    std::size_t firstNotRead = 0;
    while (const auto line = cutter.next()) {
        if (line->empty()) continue;
        if (c.records == recordLimit) {
            if (c.notRead++ == 0) firstNotRead = cutter.lineNumber();
            continue;
        }
        ++c.records;
        std::string_view text = *line;
        if (text.size() > file.limits.lineBytes) {
            add(c.problems, cutter.lineNumber(), kWarning,
                "строка длиннее " + std::to_string(file.limits.lineBytes) +
                    " байт: окно читает только ее начало");
            text = cutLine(text, file.limits.lineBytes);
        }
        checker.check(text, cutter.lineNumber());
    }
    if (c.notRead > 0)
        add(c.problems, firstNotRead, kWarning,
            recordsNotReadText({firstNotRead, c.notRead}, recordLimit));
    c.ends = cutter.ends();
    return c;
}

RecordsNotRead recordsNotRead(const TappedFile& file, int recordLimit) {
    ReadText read;
    readText(file, read);
    LineCutter cutter(read.text);
    RecordsNotRead r;
    int records = 0;
    // As the loader and the check count them: an empty line is no record.
    while (const auto line = cutter.next()) {
        if (line->empty()) continue;
        if (records < recordLimit) {
            ++records;
        } else if (r.lines++ == 0) {
            r.firstLine = cutter.lineNumber();
        }
    }
    return r;
}

std::string recordsNotReadText(const RecordsNotRead& r, int recordLimit) {
    return "отсюда не читаются строки с записями: " + std::to_string(r.lines) +
           " (в списке не больше " + std::to_string(recordLimit) + " записей)";
}

}  // namespace bearing
