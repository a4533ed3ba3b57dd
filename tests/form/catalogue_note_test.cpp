// SPDX-License-Identifier: MIT
#include "form/catalogue_note.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/fixtures.h"
#include "form/events.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

// The note after choosing the type, as the window takes it.
BoxNote noteAfterChoosing(int type) {
    FormState s = test::withTypeList();
    const ReadTap tap;
    setSelection(s, ListId::List1, type);
    return catalogueNote(s, tap);
}

TEST(CatalogueNote, CountsTheProblemsAndNamesTheFirstThree) {
    test::TempDir dir;
    // Five problems: a rating in kN (an error), a decimal comma in D, and a header row with an
    // extra field (an error and a warning), then a repeated designation.
    dir.write("balls.dat",
              "6200\t5.4\t2360\t10\t30\t9\n"
              "6201\t7280\t3100\t12\t32,5\t10\n"
              "designation\tC\tC0\td\tD\tB\tf0\tCu\tnote\n"
              "6200\t5400\t2360\t10\t30\t9\n");
    const BoxNote note = noteAfterChoosing(0);
    EXPECT_TRUE(note.marked);
    EXPECT_EQ(note.text,
              "В balls.dat проблем: 5 (ошибок: 2, предупреждений: 3)\n"
              "balls.dat:1: ошибка: C = 5.4: похоже на кН: рейтинги пишутся в Н\n"
              "balls.dat:2: предупреждение: поле 5 (D) «32,5» читается только в начале, как 32: "
              "десятичная точка — «.», пишите «32.5»\n"
              "balls.dat:3: предупреждение: 9 полей вместо 8 (6 обязательных, f0 и Cu): лишние не "
              "читаются\n"
              "…\n"
              "Все проблемы перечислит команда «bearing-life-cli check» в папке каталога.");
}

TEST(CatalogueNote, NoMoreThanThereAre) {
    test::TempDir dir;
    dir.write("roll1.dat", "NU 202\t12500\t10200\t15\t15\t11\n");
    EXPECT_EQ(noteAfterChoosing(1),
              (BoxNote{true,
                       "В roll1.dat проблем: 1 (ошибок: 0, предупреждений: 1)\n"
                       "roll1.dat:1: предупреждение: d = 15 не меньше D = 15: отверстие должно "
                       "быть меньше наружного диаметра\n"
                       "Все проблемы перечислит команда «bearing-life-cli check» в папке "
                       "каталога."}));
}

TEST(CatalogueNote, NothingForACleanCatalogueOrNone) {
    test::TempDir dir;
    dir.write("roll2.dat", "22205 E\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\n");
    EXPECT_EQ(noteAfterChoosing(2), BoxNote{});
    // The fifth item of the type list has no catalogue: nothing is read.
    EXPECT_EQ(noteAfterChoosing(4), BoxNote{});
}

}  // namespace
}  // namespace bearing
