// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "catalogue/fixtures.h"
#include "form/events.h"
#include "state/form_state.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

const char* const kTypeList = "Шариковые\nРоликовые 1\nРоликовые 2\nРоликовые 3\n";

// From start-up to the life, as a user goes: choose a type, a designation, type the loads,
// press "Расчет".
TEST(CatalogueFlow, FromTypeToLifeOverFixtureFiles) {
    struct Case {
        const char* name;
        int type;
        const char* fileName;
        std::string file;
        int position;
        const char *fr, *fa, *n;
        const char *p, *p0, *hours;
        bool axialLoadShown;
    };
    // The figures of the calculation's own worked examples, reached through the catalogue.
    const Case cases[] = {
        {"balls: ratio 0.05, P raised to Fr", 0, "balls.dat",
         "B1\t10000\t5000\t10\t30\t9\nB2\t30000\t20000\t20\t47\t14\n", 1, "5", "1", "1000", "5",
         "5", "3600", true},
        // 10^6·8^k with k = 10/3 in single precision, over 60·150 + 0.1 rev/h.
        {"roll1: third record, single-precision exponent", 1, "roll1.dat",
         "R1\t1000\t1000\t1\t2\t3\nR2\t2000\t2000\t1\t2\t3\nR3\t20000\t15000\t20\t47\t14\n", 2,
         "2.5", "", "150", "2.5", "2.5", "113776", false},
        {"roll2: Fa/Fr below e", 2, "roll2.dat",
         "S1\t50000\t40000\t0.35\t1.9\t2.9\t1.9\t25\t52\t18\n", 0, "10", "3", "500", "15.7", "15.7",
         "1584", true},
        {"roll2: Fa/Fr above e takes Y2", 2, "roll2.dat",
         "S0\t1\t1\t1\t1\t1\t1\t1\t1\t1\nS1\t50000\t40000\t0.35\t1.9\t2.9\t1.9\t25\t52\t18\n", 1,
         "10", "4", "500", "18.3", "17.6", "950", true},
        {"roll3: Fa/Fr equal to e takes the second formula", 3, "roll3.dat",
         "T1\t40000\t30000\t0.5\t1.6\t0.9\t20\t47\t15.25\n", 0, "4", "2", "1000", "4.8", "4",
         "19554", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("tarvel.cfg", kTypeList);
        dir.write(c.fileName, c.file);
        FormState s;
        raise(s, Control::Form1, Event::Load);
        ASSERT_EQ(count(s.List1), 4);

        setSelection(s, ListId::List1, c.type);
        EXPECT_EQ(s.Text1[1].visible, c.axialLoadShown);
        setSelection(s, ListId::List2, c.position);
        EXPECT_EQ(s.recordNo, Value{c.position + 1.0});

        test::calculate(s, c.fr, c.fa, c.n);
        EXPECT_EQ(s.Text4.text, c.p);
        EXPECT_EQ(s.Text5.text, c.p0);
        EXPECT_EQ(s.Text6.text, c.hours);
    }
}

}  // namespace
}  // namespace bearing
