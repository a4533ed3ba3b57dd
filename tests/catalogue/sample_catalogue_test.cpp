// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/bearing_types.h"
#include "catalogue/catalogue_check.h"
#include "catalogue/fixtures.h"
#include "form/events.h"
#include "state/encoding.h"
#include "state/form_state.h"
#include "state/numbers.h"
#include "state/read_tap.h"
#include "support/temp_dir.h"

#ifndef BEARING_SAMPLE_DIR
#error "BEARING_SAMPLE_DIR must name the shipped data folder"
#endif

namespace bearing {
namespace {

const char* const kFiles[] = {"tarvel.cfg", "balls.dat", "roll1.dat", "roll2.dat", "roll3.dat"};

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped files, copied into a fresh working directory.
void copySample(const test::TempDir& dir) {
    for (const char* name : kFiles)
        dir.write(name, readBytes(std::filesystem::path(BEARING_SAMPLE_DIR) / name));
}

TEST(SampleCatalogue, FilesAreUtf8TabSeparatedWithLfLineEnds) {
    struct Case {
        const char* file;
        std::size_t fieldsPerLine;
        std::size_t lines;
    };
    const Case cases[] = {
        {"balls.dat", 6, 24}, {"roll1.dat", 6, 11}, {"roll2.dat", 10, 16}, {"roll3.dat", 9, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = readBytes(std::filesystem::path(BEARING_SAMPLE_DIR) / c.file);
        EXPECT_TRUE(isValidUtf8(bytes));
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.back(), '\n');
        std::size_t lines = 0;
        for (std::size_t start = 0; start < bytes.size(); ++lines) {
            const std::size_t end = bytes.find('\n', start);
            const std::string line = bytes.substr(start, end - start);
            EXPECT_FALSE(line.empty()) << "line " << lines + 1;
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t') + 1u, c.fieldsPerLine)
                << "line " << lines + 1;
            EXPECT_NE(line.back(), '\t') << "line " << lines + 1;
            start = end + 1;
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(SampleCatalogue, LoadsEveryTypeWithItsKnownRecords) {
    struct Case {
        const char* name;
        int type;
        int count;
        int position;
        const char* designation;
        const char *c, *c0, *d, *D, *B;
        Value e, y1, y2, y0;  // as the selection leaves them, starting from empty
    };
    const Case cases[] = {
        {"balls, 6204", 0, 24, 4, "6204", "13.5", "6.55", "20", "47", "14", {}, {}, {}, {}},
        {"balls, last", 0, 24, 23, "6310", "65", "38", "50", "110", "27", {}, {}, {}, {}},
        {"roll1, first", 1, 11, 0, "NU 202 ECP", "12.5", "10.2", "15", "35", "11", {}, {}, {}, {}},
        {"roll2, first", 2, 16, 0, "22205 E", "49.9", "44", "25", "52", "18", 0.35, 1.9, 2.9, 1.8},
        {"roll2, last", 2, 16, 15, "22220 E", "433", "490", "100", "180", "46", 0.24, 2.8, 4.2,
         2.8},
        {"roll3, last", 3, 11, 10, "30212", "120", "114", "60", "110", "23.75", 0.4, 1.5, {}, 0.8},
    };
    test::TempDir dir;
    copySample(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormState s;
        raise(s, Control::Form1, Event::Load);
        ASSERT_EQ(s.List1.items,
                  (std::vector<std::string>{"Шариковые радиальные", "Роликовые цилиндрические",
                                            "Роликовые сферические", "Роликовые конические"}));
        setSelection(s, ListId::List1, c.type);
        ASSERT_EQ(count(s.List2), c.count);
        ASSERT_EQ(s.colC.size(), static_cast<std::size_t>(c.count) + 1);
        setSelection(s, ListId::List2, c.position);
        EXPECT_EQ(selectedText(s.List2), c.designation);
        EXPECT_EQ(s.Text2.text, c.c);
        EXPECT_EQ(s.Text3.text, c.c0);
        EXPECT_EQ(s.Label3[0].caption, c.d);
        EXPECT_EQ(s.Label3[1].caption, c.D);
        EXPECT_EQ(s.Label3[2].caption, c.B);
        EXPECT_EQ(s.selE, c.e);
        EXPECT_EQ(s.selY1, c.y1);
        EXPECT_EQ(s.selY2, c.y2);
        EXPECT_EQ(s.selY0, c.y0);
    }
}

// The sample's sizes, in millimetres, as the modified life takes them: the check finds nothing.
// The same records with d, D and B in centimetres or inches are each one a warning, because the
// check's band for dm against the ratings stands well apart from both.
TEST(SampleCatalogue, TheCheckFindsNoProblemAndSizesInAnotherUnitAreSaid) {
    struct Unit {
        const char* name;
        double mm;  // millimetres in one
    };
    const Unit units[] = {{"mm", 1}, {"cm", 10}, {"inch", 25.4}};
    for (const BearingType& type : bearingTypes()) {
        const std::string file(type.fileName);
        std::vector<std::size_t> sizes;  // field positions of d, D and B, from 0
        for (std::size_t k = 0; k < type.fields.size(); ++k) {
            const std::string_view name = type.fields[k].name;
            if (name == "d" || name == "D" || name == "B") sizes.push_back(k);
        }
        ASSERT_EQ(sizes.size(), 3u) << file;
        const std::string bytes = readBytes(std::filesystem::path(BEARING_SAMPLE_DIR) / file);
        for (const Unit& unit : units) {
            SCOPED_TRACE(file + " in " + unit.name);
            std::string converted;
            std::size_t records = 0;
            for (std::size_t start = 0; start < bytes.size(); ++records) {
                const std::size_t end = bytes.find('\n', start);
                std::vector<std::string> fields;
                for (std::size_t at = start; at <= end;) {
                    const std::size_t tab = std::min(bytes.find('\t', at), end);
                    fields.push_back(bytes.substr(at, tab - at));
                    at = tab + 1;
                }
                for (const std::size_t k : sizes)
                    fields[k] = showNumber(readNumber(fields[k]) / unit.mm);
                for (std::size_t k = 0; k < fields.size(); ++k)
                    converted += fields[k] + (k + 1 < fields.size() ? "\t" : "\n");
                start = end + 1;
            }
            test::TempDir dir;
            dir.write(file, converted);
            const CatalogueCheck c = checkCatalogue(type, readThrough(file));
            if (unit.mm == 1) {
                EXPECT_EQ(converted, bytes);
                EXPECT_TRUE(c.problems.empty()) << problemText(file, c.problems.front());
                continue;
            }
            ASSERT_EQ(c.problems.size(), records);
            for (std::size_t i = 0; i < records; ++i) {
                EXPECT_EQ(c.problems[i].line, i + 1);
                EXPECT_EQ(c.problems[i].severity, Severity::Warning);
                EXPECT_TRUE(
                    c.problems[i].message.starts_with("размеры d, D и B, похоже, не в миллиметрах"))
                    << c.problems[i].message;
            }
        }
    }
}

TEST(SampleCatalogue, FromTypeToLife) {
    struct Case {
        const char* name;
        int type;
        int position;
        const char *fr, *fa, *n;
        const char *p, *p0, *hours;
    };
    const Case cases[] = {
        // 6204: C = 13.5, C0 = 6.55; Fa/C0 = 0.153, band 5 (e = 0.37); Fa/Fr = 0.2 <= e, so
        // P = 5; P0 = 3.5 raised to 5; 10^6·2.7^3 / (60·1000 + 0.1) = 328.05.
        {"balls 6204", 0, 4, "5", "1", "1000", "5", "5", "328"},
        // 22205 E: C = 49.9, e = 0.35; Fa/Fr = 0.3 < e, so P = 10 + 1.9·3 = 15.7 and
        // P0 = 10 + 1.8·3 = 15.4; 10^6·(49.9/15.7)^k / (60·500 + 0.1) = 1574.
        {"roll2 22205 E", 2, 0, "10", "3", "500", "15.7", "15.4", "1574"},
    };
    test::TempDir dir;
    copySample(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormState s;
        raise(s, Control::Form1, Event::Load);
        setSelection(s, ListId::List1, c.type);
        setSelection(s, ListId::List2, c.position);
        test::calculate(s, c.fr, c.fa, c.n);
        EXPECT_EQ(s.Text4.text, c.p);
        EXPECT_EQ(s.Text5.text, c.p0);
        EXPECT_EQ(s.Text6.text, c.hours);
    }
}

}  // namespace
}  // namespace bearing
