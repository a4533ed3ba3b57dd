// Type lists that try to hurt: a quote never closed, one endless line, NUL bytes, bytes that
// are not UTF-8, far too many names. Each loads as the item rules say, in seconds and in
// memory bounded by what is kept.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "form/form_load.h"
#include "robustness/peak_memory.h"
#include "state/encoding.h"
#include "state/form_state.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

std::string repeated(const std::string& unit, std::size_t times) {
    std::string out;
    out.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += unit;
    return out;
}

TEST(HurtfulTypeList, LoadsAsTheItemRulesSay) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> items;
    };
    const std::string tenMiB(10 * kMiB, 'x');
    const Case cases[] = {
        {"a quote never closed ends at its line end",
         "\"Шариковые,\nРоликовые 1\nРоликовые 2\nРоликовые 3\n",
         {"Шариковые,", "Роликовые 1", "Роликовые 2", "Роликовые 3"}},
        {"a quote still open at the end of the file", "a\n\"b,c", {"a", "b,c"}},
        {"a lone quote", "\"", {""}},
        {"a quote never closed over 10 MB without a line end", "\"" + tenMiB, {tenMiB}},
        {"a 10 MB line without a line end", tenMiB, {tenMiB}},
        {"1 MB of NUL bytes", std::string(kMiB, '\0'), {std::string(kMiB, '\0')}},
        {"a stray byte makes the whole file Windows-1251",
         "Шар\n\xFF",
         {"\xD0\xA0\xD0\x81\xD0\xA0\xC2\xB0\xD0\xA1\xD0\x82", "\xD1\x8F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write(kTypeListFile, c.bytes);
        const test::PeakMemory memory;
        FormState s;
        Form_Load(s);
        EXPECT_LE(memory.growthBytes(), 8 * c.bytes.size() + 16 * kMiB + test::sanitizerHeadroom());
        EXPECT_EQ(s.List1.items, c.items);
        for (const std::string& item : s.List1.items)
            EXPECT_TRUE(isValidUtf8(item));
    }
}

TEST(HurtfulTypeList, TakesAtMost32767Names) {
    test::TempDir dir;
    dir.write(kTypeListFile, repeated("\"name, quoted\"\n", 40000));
    FormState s;
    Form_Load(s);
    ASSERT_EQ(s.List1.items.size(), std::size_t{32767});
    EXPECT_EQ(s.List1.items.back(), "name, quoted");
    EXPECT_EQ(s.List1.selection, -1);
}

}  // namespace
}  // namespace bearing
