// SPDX-License-Identifier: MIT
#pragma once

// Typos of a typed number and what is said of each, the same words wherever it is typed:
// after an option's name on the command line, after a box's name in the modified-life dialog,
// after a column's name in a table of cases.

namespace bearing::test {

struct Typo {
    const char* name;
    const char* typed;
    const char* words;
};

inline constexpr Typo kTypos[] = {
    {"empty", "", "пустое значение, нужно число"},
    {"blanks only", "   ", "пустое значение, нужно число"},
    {"spaces inside", "2 0", "«2 0» не число: без пробелов внутри, пишите «20»"},
    {"decimal comma", "1,5", "«1,5» не число: десятичная точка — «.», пишите «1.5»"},
    {"comma and spaces", "1 000,5",
     "«1 000,5» не число: десятичная точка — «.»; без пробелов внутри, пишите «1000.5»"},
    {"unit after the number", "46 мм²/с", "«46 мм²/с» не число: без единицы, пишите «46»"},
    {"unit without a space", "5kN", "«5kN» не число: без единицы, пишите «5»"},
    {"beyond the doubles", "1e400",
     "«1e400» — число вне диапазона: по модулю больше 1.79769313486231E+308"},
    {"beyond the doubles, negative", "-1e400",
     "«-1e400» — число вне диапазона: по модулю больше 1.79769313486231E+308"},
    {"so small it reads as 0", "1e-400",
     "«1e-400» — число вне диапазона: так близко к 0, что читается как 0"},
    {"not a number", "nan", "«nan» не число"},
    {"infinity", "inf", "«inf» не число"},
    {"hexadecimal", "0x10", "«0x10» не число: шестнадцатеричная запись не читается, пишите «16»"},
    {"Unicode minus", "\u22125", "«\u22125» не число: минус — «-», пишите «-5»"},
    {"en dash for a minus", "\u20135", "«\u20135» не число: минус — «-», пишите «-5»"},
    {"no-break space inside", "1\u00A0000",
     "«1\u00A0000» не число: без пробела U+00A0, пишите «1000»"},
    {"narrow no-break space after", "5\u202F",
     "«5\u202F» не число: без пробела U+202F, пишите «5»"},
    {"full-width digits", "\uFF14\uFF16",
     "«\uFF14\uFF16» не число: цифры — обычные, не полноширинные, пишите «46»"},
    {"full-width minus and digit", "\uFF0D\uFF15",
     "«\uFF0D\uFF15» не число: минус — «-»; цифры — обычные, не полноширинные, пишите «-5»"},
    {"letters", "abc", "«abc» не число"},
};

}  // namespace bearing::test
