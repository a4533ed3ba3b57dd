// SPDX-License-Identifier: MIT
#include "cli/input/type_name.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "form/events.h"
#include "support/temp_dir.h"

namespace bearing::cli {
namespace {

TEST(BearingTypes, NamedByFileOrPlace) {
    EXPECT_EQ(parseType("balls"), 0);
    EXPECT_EQ(parseType("roll3"), 3);
    EXPECT_EQ(parseType("1"), 0);
    EXPECT_EQ(parseType("4"), 3);
    for (const char* wrong : {"0", "5", "Balls", "ball", "balls.dat", "", "01"})
        EXPECT_EQ(parseType(wrong), std::nullopt) << wrong;
}

// The checker's fields of a line are the ones the window's loader reads, in its columns.
TEST(BearingTypes, FieldsAreTheLoadersColumns) {
    const std::map<std::string, std::vector<Value> FormState::*> columns = {
        {"C", &FormState::colC},   {"C0", &FormState::colC0}, {"e", &FormState::colE},
        {"Y1", &FormState::colY1}, {"Y", &FormState::colY1},  {"Y2", &FormState::colY2},
        {"Y0", &FormState::colY0}, {"d", &FormState::cold},   {"D", &FormState::colD},
        {"B", &FormState::colB},
    };
    test::TempDir dir;
    for (std::size_t t = 0; t < bearingTypes().size(); ++t) {
        const BearingType& type = bearingTypes()[t];
        SCOPED_TRACE(std::string(type.name));
        // Field k holds the number k, and a field more than the type reads.
        std::string line = "X";
        for (std::size_t k = 2; k <= type.fields.size() + 1; ++k)
            line += "\t" + std::to_string(k);
        dir.write(std::string(type.fileName), line + "\n");
        FormState s;
        for (int i = 0; i < 4; ++i)
            append(s.List1, "type");
        setSelection(s, ListId::List1, static_cast<int>(t));
        std::size_t filled = 0;
        for (const auto& [name, column] : columns)
            filled += name != "Y" && (s.*column).size() == 2;
        EXPECT_EQ(filled, type.fields.size() - 1);
        EXPECT_EQ(std::string(type.fields[0].name), "designation");
        for (std::size_t k = 2; k <= type.fields.size(); ++k) {
            const auto& column = s.*columns.at(type.fields[k - 1].name);
            ASSERT_EQ(column.size(), 2u) << type.fields[k - 1].name;
            EXPECT_EQ(column[1], static_cast<double>(k)) << type.fields[k - 1].name;
        }
    }
}

}  // namespace
}  // namespace bearing::cli
