#include "form/guards.h"

#include "calc/result_text.h"
#include "form/texts.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// A text quoted in a note, cut after so many characters so that a note stays readable
// whatever is in the box.
constexpr std::size_t kQuotedChars = 40;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string quoted(std::string_view text) {
    std::size_t chars = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        if (!isContinuationByte(text[end]) && chars++ == kQuotedChars) break;
        ++end;
    }
    std::string out = "«";
    out += text.substr(0, end);
    if (end < text.size()) out += "…";
    out += "»";
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string figure(double x, std::string_view unit) { return withUnit(figureText(x), unit); }

BoxNote faNote(const FormState& s, const GuardMemory& m) {
    if (!s.Text1[1].visible) return {};  // roll1: the calculation doesn't read it
    if (m.refusedFa && s.Text1[1].text == kForbiddenText) {
        return {true, "Введено " + quoted(*m.refusedFa) +
                          ": Fa/C0 = " + showNumber(m.refusedRatio) +
                          " больше 0.5, нагрузка не принята. Следующий расчет примет Fa = 0"};
    }
    const std::string reading = readingNote(s.Text1[1].text);
    return {!reading.empty(), reading};
}

BoxNote inputNote(const TextBox& box) {
    std::string reading = readingNote(box.text);
    return {!reading.empty(), std::move(reading)};
}

BoxNote ratingsNote(const FormState& s, const GuardMemory& m) {
    if (!m.ratings) return {};
    std::string text =
        "Подшипник " + quoted(m.ratings->designation) + ", тип " + quoted(m.ratings->typeName);
    // After another type is chosen the boxes keep the old bearing's ratings until a
    // designation of the new list is selected; «Расчет» would use them.
    const bool stale = s.List2.selection < 0 && m.ratings->type != s.List1.selection;
    if (!stale) return {false, std::move(text)};
    const std::string_view chosen = selectedText(s.List1);
    text += chosen.empty() ? ", а выбран другой тип" : ", а выбран тип " + quoted(chosen);
    text += ": выберите подшипник в списке";
    return {true, std::move(text)};
}

BoxNote lifeNote(const GuardMemory& m) {
    if (!m.last) return {};
    const Calculation& k = *m.last;
    const LifeFigures f = lifeFigures(k);
    const std::string noC0 = kNoC0Text;
    std::string text = "L10h без округления = " + (k.noC0 ? noC0 : figure(f.hours, "ч"));
    text += "\nL10 = " + (k.noC0 ? noC0 : figure(f.revolutions, "млн об"));
    text += "\ns0 = C0/P0 = " + figureText(f.safety);
    return {false, std::move(text)};
}

BoxNote searchNote(const FormState& s, const GuardMemory& m) {
    if (!m.searchedFor || s.Text7.text != kNotFoundText) return {};
    return {true, "Искали " + quoted(*m.searchedFor) +
                      (m.searchedEmptyList
                           ? ": список подшипников пуст, сначала выберите тип"
                           : ": такого обозначения в списке нет, показан первый подшипник")};
}

}  // namespace

std::string readingNote(std::string_view text) {
    const std::string_view t = trim(text);
    if (t.empty() || readWholeNumber(t)) return {};
    const std::size_t length = numberLength(t);
    std::string_view rest = t.substr(length);
    while (!rest.empty() && isBlank(rest.back()))
        rest.remove_suffix(1);
    if (rest.empty()) return {};  // a TAB after the number: it still reads whole
    std::string note = "Читается как " + showNumber(readNumber(t)) + ": ";
    if (length == 0) {
        note += "текст не начинается с числа";
    } else if (rest[0] == ',') {
        note += "дробную часть отделяйте точкой";
    } else if (isBlank(rest[0])) {
        note += "число пишется без пробелов";
    } else {
        note += quoted(rest) + " после числа не учитывается";
    }
    return note;
}

Guards guards(const FormState& s, const GuardMemory& m) {
    Guards g;
    g.Text1[0] = inputNote(s.Text1[0]);
    g.Text1[1] = faNote(s, m);
    g.Text1[2] = inputNote(s.Text1[2]);
    g.Text2 = ratingsNote(s, m);
    g.Text3 = g.Text2;
    g.Text6 = lifeNote(m);
    g.Text7 = searchNote(s, m);
    return g;
}

}  // namespace bearing
