// SPDX-License-Identifier: MIT
// The one-pass peer of `life --all --format tsv`: reads one type's catalogue file and writes
// the same 19 columns, byte for byte, straight from the fields: each number by its shortest
// digits when it has at most 15 significant ones, else rounded to 15, integers as integers,
// plain from 1E-5 to below 1E+15. With them the minimum load (0.01·C for balls, 0.02·C for
// cylindrical and tapered rollers, 0.01·C0 for spherical ones), the guideline s0 of the
// default class (1 for balls, 1.5 for rollers) and the two notes that say when P is below
// the one or s0 below the other, their figures rounded to 3 digits (more where 3 would read
// as the limit). Nothing else the program does (its checks, its other texts for people, the
// window's procedures): a record that would need another note (an overloaded bearing, no
// C0, a rating of 0, a roll1 case with Fa) or a load that the program would refuse is
// refused here, with status 2, so that the peer never passes for the program where it isn't.
// tests/bench/life_peer_test.cpp checks its bytes against the program's.
// Usage: bearing_life_peer FILE TYPE FR FA N   (TYPE: balls, roll1, roll2 or roll3)

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void refuse(const char* why) {
    std::fputs("bearing_life_peer: ", stderr);
    std::fputs(why, stderr);
    std::fputc('\n', stderr);
    std::exit(2);
}

char* copy(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

char* digitsOf(char* p, std::uint64_t whole) { return std::to_chars(p, p + 24, whole).ptr; }

// The usual figure, with few decimals (a rating in kN, a dimension, whole hours): the least k
// for which m·10^k is a whole number N below 10^15 that reads back as m gives the shortest
// digits, N with the point k places from its right (less its zeros at the right).
char* shortDecimal(char* p, double m) {
    if (!(m >= 1e-5 && m < 1e15)) return nullptr;
    double scale = 1;
    for (std::size_t k = 0; k <= 8; ++k, scale *= 10) {
        const double scaled = m * scale;
        if (scaled >= 1e15) return nullptr;
        if (scaled != std::floor(scaled) || scaled / scale != m) continue;
        // 9.95·100 is 994.99…, 9.95·1000 is 9950: the same decimal, its zeros dropped.
        auto whole = static_cast<std::uint64_t>(scaled);
        for (; k > 0 && whole % 10 == 0; --k)
            whole /= 10;
        if (k == 0) return digitsOf(p, whole);
        char digits[24];
        const auto n = static_cast<std::size_t>(digitsOf(digits, whole) - digits);
        if (n <= k) {
            p = copy(p, "0.");
            p = std::fill_n(p, k - n, '0');
            return copy(p, {digits, n});
        }
        p = copy(p, {digits, n - k});
        *p++ = '.';
        return copy(p, {digits + n - k, k});
    }
    return nullptr;
}

// Digits in scientific notation ("d.ddde+x", none negative) as the program shows them:
// plain from 1E-5 to below 1E+15, else "d.dddE+xx", zeros at the right dropped.
char* shown(char* p, std::string_view s) {
    const std::size_t at = s.find('e');
    char digits[20];
    std::size_t nd = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (s[i] != '.') digits[nd++] = s[i];
    while (nd > 1 && digits[nd - 1] == '0')
        --nd;
    int exponent = 0;
    const char* q = s.data() + at + 1;
    std::from_chars(*q == '+' ? q + 1 : q, s.data() + s.size(), exponent);
    if (exponent >= -5 && exponent <= 14) {
        if (exponent < 0) {
            p = copy(p, "0.");
            p = std::fill_n(p, -exponent - 1, '0');
            return copy(p, {digits, nd});
        }
        const auto whole = static_cast<std::size_t>(exponent + 1);
        for (std::size_t i = 0; i < whole; ++i)
            *p++ = i < nd ? digits[i] : '0';
        if (nd > whole) {
            *p++ = '.';
            p = copy(p, {digits + whole, nd - whole});
        }
        return p;
    }
    *p++ = digits[0];
    if (nd > 1) {
        *p++ = '.';
        p = copy(p, {digits + 1, nd - 1});
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int a = std::abs(exponent);
    if (a < 10) *p++ = '0';
    return std::to_chars(p, p + 8, a).ptr;
}

// x as the program shows a number (see the header), at p; the end of what was written.
char* put(char* p, double x) {
    if (!std::isfinite(x)) refuse("a figure beyond the doubles");
    if (x == 0) {
        *p++ = '0';
        return p;
    }
    if (x < 0) *p++ = '-';
    const double m = std::fabs(x);
    if (char* end = shortDecimal(p, m)) return end;
    char buf[48];
    char* end = std::to_chars(buf, buf + sizeof buf, m, std::chars_format::scientific).ptr;
    std::string_view s(buf, static_cast<std::size_t>(end - buf));
    const std::size_t e = s.find('e');
    const std::size_t count = e == 1 ? 1 : e - 1;  // "d" or "d.ddd"
    if (count > 15) {
        // The exact value rounded to 15 digits, which is what the shortest ones round to.
        end = std::to_chars(buf, buf + sizeof buf, m, std::chars_format::scientific, 14).ptr;
        s = std::string_view(buf, static_cast<std::size_t>(end - buf));
    }
    return shown(p, s);
}

// x rounded to 3 significant digits, or more where fewer would not stay on x's side of the
// limit, as the notes compare a figure with its limit («s0 = 0.995 меньше рекомендуемого 1»).
char* against(char* p, double x, double limit) {
    if (x == 0) return put(p, x);
    const auto side = [limit](double v) { return (v > limit) - (v < limit); };
    char buf[48];
    for (int digits = 3; digits < 17; ++digits) {
        char* end =
            std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, digits - 1).ptr;
        double rounded = 0;
        std::from_chars(buf, end, rounded);
        if (side(rounded) == side(x)) return shown(p, {buf, static_cast<std::size_t>(end - buf)});
    }
    char* end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific).ptr;
    return shown(p, {buf, static_cast<std::size_t>(end - buf)});
}

double field(const std::array<std::string_view, 10>& f, std::size_t i) {
    double x = 0;
    if (!f[i].empty()) std::from_chars(f[i].data(), f[i].data() + f[i].size(), x);
    return x;
}

enum class Type { Balls, Roll1, Roll2, Roll3 };

struct Figures {
    double p, p0, load, exponent;
};

// The ball type's bands of e and Y by Fa/C0, X = 0.56 beyond e, and P0 not below Fr.
Figures balls(double c0, double fr, double fa) {
    const double ratio = c0 != 0 ? fa / c0 : 0;
    if (c0 == 0 && fa != 0) refuse("no C0 for an axial load");
    if (ratio > 0.5) refuse("Fa/C0 above 0.5");
    double e = 0, y = 0;
    if (ratio >= 0 && ratio < 0.025) e = 0.22, y = 2;
    if (ratio >= 0.025 && ratio < 0.04) e = 0.24, y = 1.8;
    if (ratio >= 0.04 && ratio < 0.07) e = 0.27, y = 1.6;
    if (ratio >= 0.07 && ratio < 0.13) e = 0.31, y = 1.4;
    if (ratio >= 0.13 && ratio < 0.25) e = 0.37, y = 1.2;
    if (ratio >= 0.25 && ratio <= 0.5) e = 0.44, y = 1;
    const double p = fa / fr <= e ? fr : 0.56 * fr + y * fa;
    return {p, std::max(0.6 * fr + 0.5 * fa, fr), p, 3};
}

constexpr double kRoller = static_cast<double>(10.0f / 3.0f);

Figures rollers(Type t, const std::array<std::string_view, 10>& f, double fr, double fa) {
    if (t == Type::Roll1) return {fr, fr, fr + 1e-30, kRoller};
    const double e = field(f, 3), y1 = field(f, 4);
    if (t == Type::Roll2) {
        const double y2 = field(f, 5), y0 = field(f, 6);
        const double p = fa / fr < e ? fr + fa * y1 : 0.67 * fr + fa * y2;
        return {p, fr + fa * y0, p + 1e-10, kRoller};
    }
    const double y0 = field(f, 5);
    const double p = fa / fr < e ? fr : 0.4 * fr + fa * y1;
    return {p, std::max(0.5 * fr + fa * y0, fr), p + 1e-10, kRoller};
}

struct Case {
    Type type;
    const char* name;
    double fr, fa, n;
};

// The makers' minimum load: 0.01·C for balls, 0.02·C for cylindrical and tapered rollers,
// 0.01·C0 for spherical ones; as its decimal text reads, which the column shows.
struct Least {
    double load;
    const char* formula;
};

Least leastLoad(Type t, double c, double c0) {
    const bool staticRating = t == Type::Roll2;
    const double rating = staticRating ? c0 : c;
    if (!(rating > 0)) refuse("a rating of 0 has no minimum load");
    const int percent = t == Type::Balls || t == Type::Roll2 ? 1 : 2;
    char text[48];
    const double least = rating * percent / 100;
    char* end = put(text, least);
    double shownLeast = 0;
    std::from_chars(text, end, shownLeast);
    static constexpr const char* kFormulas[] = {"0.01·C", "0.02·C", "0.01·C0", "0.02·C"};
    return {shownLeast, kFormulas[static_cast<int>(t)]};
}

// The notes of a row: P below the minimum load, s0 below the guideline of the default class.
char* notes(char* p, const Case& k, double load, const Least& least, double s0, double s0min) {
    const char* first = p;
    if (load < least.load) {
        const double shownLoad = load <= 1e-20 ? 0 : load;
        p = copy(p, "P = ");
        p = against(p, shownLoad, least.load);
        p = copy(p, " кН меньше минимальной нагрузки ");
        p = copy(p, least.formula);
        p = copy(p, " = ");
        p = against(p, least.load, shownLoad);
        p = copy(p, " кН: тела качения проскальзывают, расчетная долговечность не достигается");
    }
    if (s0 < s0min) {
        if (p != first) p = copy(p, "; ");
        p = copy(p, "s0 = ");
        p = against(p, s0, s0min);
        p = copy(p, k.type == Type::Balls ? " меньше рекомендуемого 1 для шариковых"
                                          : " меньше рекомендуемого 1.5 для роликовых");
        p = copy(p,
                 " подшипников (требования к бесшумности работы — нормальные, режим работы — "
                 "нормальный): возможны остаточные деформации тел и дорожек качения");
    }
    return p;
}

void row(std::string& out, const Case& k, std::string_view line) {
    std::array<std::string_view, 10> f{};
    std::size_t count = 0;
    while (count < f.size()) {
        const std::size_t tab = line.find('\t');
        f[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    if (f[0].size() > 256) refuse("a designation longer than 256 bytes");
    // d, D and B follow the factors: none for balls and roll1, four for roll2, three for roll3.
    const std::size_t dims = k.type == Type::Roll2 ? 7 : k.type == Type::Roll3 ? 6 : 3;
    const double c = field(f, 1) / 1000, c0 = field(f, 2) / 1000;
    const Figures g =
        k.type == Type::Balls ? balls(c0, k.fr, k.fa) : rollers(k.type, f, k.fr, k.fa);
    if (!(c0 > 0)) refuse("no C0, no static safety");
    const Least least = leastLoad(k.type, c, c0);
    const double s0min = k.type == Type::Balls ? 1 : 1.5;
    char text[2048];
    char* p = copy(text, k.name);
    *p++ = '\t';
    p = copy(p, f[0]);
    for (std::size_t i = dims; i < dims + 3; ++i) {
        *p++ = '\t';
        p = put(p, field(f, i));
    }
    for (const double x : {c, c0, k.fr}) {
        *p++ = '\t';
        p = put(p, x);
    }
    *p++ = '\t';
    if (k.type != Type::Roll1) p = put(p, k.fa);
    for (const double x : {k.n, g.p, least.load, g.p0}) {
        *p++ = '\t';
        p = put(p, x);
    }
    *p++ = '\t';
    const double revolutions = std::pow(c / g.load, g.exponent);
    const double hours = std::floor(1e6 * revolutions / (k.n * 60 + 0.1) + 0.5);
    p = hours > 1e6 ? copy(p, "Очень много") : put(p, hours);
    *p++ = '\t';
    p = put(p, revolutions);
    const double s0 = c0 / g.p0;
    *p++ = '\t';
    p = put(p, s0);
    *p++ = '\t';
    p = put(p, s0min);
    *p++ = '\t';
    p = notes(p, k, g.p, least, s0, s0min);
    p = copy(p, "\ttable\n");
    out.append(text, p);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) refuse("usage: bearing_life_peer FILE TYPE FR FA N");
    static constexpr const char* kNames[] = {"balls", "roll1", "roll2", "roll3"};
    const auto* name = std::find_if(std::begin(kNames), std::end(kNames),
                                    [&](const char* n) { return std::strcmp(n, argv[2]) == 0; });
    if (name == std::end(kNames)) refuse("the type is balls, roll1, roll2 or roll3");
    const Case k{static_cast<Type>(name - std::begin(kNames)), *name, std::strtod(argv[3], nullptr),
                 std::strtod(argv[4], nullptr), std::strtod(argv[5], nullptr)};
    if (!(k.fr > 0) || !(k.fa >= 0) || !(k.n > 0)) refuse("Fr and n above 0, Fa not below");
    if (k.type == Type::Roll1 && k.fa != 0) refuse("roll1 takes no Fa");
    const int fd = ::open(argv[1], O_RDONLY);
    if (fd < 0) refuse("the catalogue file can't be opened");
    std::string text;
    char buffer[1 << 16];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    std::string out =
        "type\tdesignation\td\tD\tB\tC\tC0\tFr\tFa\tn\tP\tPmin\tP0\tL10h\tL10\ts0\ts0min\tnote\t"
        "method\n";
    out.reserve(text.size() * 3);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) row(out, k, line);
    }
    for (std::size_t at = 0; at < out.size();) {
        const ssize_t written = ::write(1, out.data() + at, out.size() - at);
        if (written <= 0) return 2;
        at += static_cast<std::size_t>(written);
    }
    return 0;
}
