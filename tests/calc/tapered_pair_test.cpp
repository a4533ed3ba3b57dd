// SPDX-License-Identifier: MIT
#include "calc/tapered_pair.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace bearing {
namespace {

// The makers' table of load cases for a pair of tapered roller bearings, where B is the
// bearing that takes the external axial force Ka (|Ka| below) in cases 1 and A in cases 2:
//   1a  FrA/YA >= FrB/YB, Ka >= 0                      FaA = 0.5·FrA/YA, FaB = FaA + Ka
//   1b  FrA/YA <  FrB/YB, Ka >= 0.5·(FrB/YB − FrA/YA)  FaA = 0.5·FrA/YA, FaB = FaA + Ka
//   1c  FrA/YA <  FrB/YB, Ka <  0.5·(FrB/YB − FrA/YA)  FaB = 0.5·FrB/YB, FaA = FaB − Ka
//   2a  FrA/YA <= FrB/YB, Ka >= 0                      FaB = 0.5·FrB/YB, FaA = FaB + Ka
//   2b  FrA/YA >  FrB/YB, Ka >= 0.5·(FrA/YA − FrB/YB)  FaB = 0.5·FrB/YB, FaA = FaB + Ka
//   2c  FrA/YA >  FrB/YB, Ka <  0.5·(FrA/YA − FrB/YB)  FaA = 0.5·FrA/YA, FaB = FaA − Ka
// The two bearings: Fr 8 kN, Y 1.6 gives Fi = 0.5 · 8 / 1.6 = 2.5 kN; Fr 6 kN, Y 1.5 gives 2.
struct MakersCase {
    const char* name;
    double frA, yA, frB, yB, size;  // size: |Ka|
    bool bTakesKa;                  // case 1
    double faA, faB;
    bool own;  // the bearing that takes Ka carries its own induced force
};
constexpr MakersCase kMakersCases[] = {
    // FiA = 2.5 >= FiB = 2: FaA = 2.5, FaB = 2.5 + 1 = 3.5.
    {"1a", 8, 1.6, 6, 1.5, 1, true, 2.5, 3.5, false},
    // FiA = 2 < FiB = 2.5, Ka = 1 >= 2.5 − 2: FaA = 2, FaB = 2 + 1 = 3.
    {"1b", 6, 1.5, 8, 1.6, 1, true, 2, 3, false},
    // Ka = 0.3 < 0.5: FaB = 2.5, FaA = 2.5 − 0.3 = 2.2.
    {"1c", 6, 1.5, 8, 1.6, 0.3, true, 2.2, 2.5, true},
    // FiA = 2 <= FiB = 2.5: FaB = 2.5, FaA = 2.5 + 1 = 3.5.
    {"2a", 6, 1.5, 8, 1.6, 1, false, 3.5, 2.5, false},
    // FiA = 2.5 > FiB = 2, Ka = 1 >= 0.5: FaB = 2, FaA = 2 + 1 = 3.
    {"2b", 8, 1.6, 6, 1.5, 1, false, 3, 2, false},
    // Ka = 0.3 < 0.5: FaA = 2.5, FaB = 2.5 − 0.3 = 2.2.
    {"2c", 8, 1.6, 6, 1.5, 0.3, false, 2.5, 2.2, true},
};

TEST(TaperedPair, TheMakersSixCasesInBothArrangements) {
    for (const ArrangementName& arrangement : arrangements()) {
        const bool x = arrangement.arrangement == Arrangement::FaceToFace;
        for (const MakersCase& c : kMakersCases) {
            SCOPED_TRACE(std::string(arrangement.name) + " " + c.name);
            // Ka from A towards B lands on B in X and on A in O: case 1 (B takes it) is a
            // positive Ka face to face and a negative one back to back.
            const double ka = c.bTakesKa == x ? c.size : -c.size;
            const TaperedPair p =
                taperedPairLoads(arrangement.arrangement, c.frA, c.yA, c.frB, c.yB, ka);
            EXPECT_EQ(p.refusal, "");
            EXPECT_NEAR(p.faA, c.faA, 1e-12);
            EXPECT_NEAR(p.faB, c.faB, 1e-12);
            EXPECT_EQ(p.bTakesKa, c.bTakesKa);
            EXPECT_EQ(p.ownInducedForce, c.own);
            // Each bearing carries at least its induced force, and the shaft is in balance:
            // face to face B holds it against Ka (FaB − FaA = Ka), back to back A does.
            EXPECT_GE(p.faA, p.fiA - 1e-12);
            EXPECT_GE(p.faB, p.fiB - 1e-12);
            EXPECT_NEAR(x ? p.faB - p.faA : p.faA - p.faB, ka, 1e-12);
        }
    }
}

// Beside a large Ka the bearing that doesn't take it carries its own induced force exactly:
// FrA 5 kN and YA 1.6 give FiA = 0.5·5/1.6 = 1.5625 kN, FrB 4 kN and YB 1.6 give FiB = 1.25,
// whatever Ka, up to the largest the doubles hold; FaB − Ka would give 2 at 1e16 and 0 at
// 1e300.
TEST(TaperedPair, TheOtherBearingKeepsItsInducedForceAtAnyKa) {
    for (const ArrangementName& arrangement : arrangements()) {
        const bool x = arrangement.arrangement == Arrangement::FaceToFace;
        for (const double size : {1e16, 1e300, 1.7e308}) {
            for (const bool onB : {true, false}) {
                SCOPED_TRACE(std::string(arrangement.name) + (onB ? " B " : " A ") +
                             std::to_string(size));
                const double ka = onB == x ? size : -size;
                const TaperedPair p = taperedPairLoads(arrangement.arrangement, 5, 1.6, 4, 1.6, ka);
                EXPECT_EQ(p.refusal, "");
                EXPECT_EQ(p.bTakesKa, onB);
                EXPECT_FALSE(p.ownInducedForce);
                EXPECT_EQ(onB ? p.faA : p.faB, onB ? 1.5625 : 1.25);
                EXPECT_EQ(onB ? p.faB : p.faA, (onB ? 1.5625 : 1.25) + size);
            }
        }
    }
    const TaperedPair p = taperedPairLoads(Arrangement::FaceToFace, 5, 1.6, 4, 1.6, 1e16);
    EXPECT_EQ(taperedPairExplanation(p, 1e16),
              "Ka = 1E+16 кН (от A к B) воспринимает B; FiA + Ka = 1E+16 кН больше FiB = 1.25 "
              "кН: FaB = FiA + Ka = 1E+16 кН, FaA = FiA = 1.56 кН");
}

TEST(TaperedPair, NoExternalForce) {
    // Both carry the larger induced force, 2.5 kN, in either arrangement.
    for (const ArrangementName& arrangement : arrangements()) {
        SCOPED_TRACE(arrangement.name);
        for (const auto& [frA, yA, frB, yB] :
             {std::array{8.0, 1.6, 6.0, 1.5}, std::array{6.0, 1.5, 8.0, 1.6}}) {
            const TaperedPair p = taperedPairLoads(arrangement.arrangement, frA, yA, frB, yB, 0);
            EXPECT_NEAR(p.faA, 2.5, 1e-12);
            EXPECT_NEAR(p.faB, 2.5, 1e-12);
        }
    }
}

TEST(TaperedPair, TheArrangementsByName) {
    EXPECT_EQ(arrangementNamed("face-to-face"), Arrangement::FaceToFace);
    EXPECT_EQ(arrangementNamed("back-to-back"), Arrangement::BackToBack);
    EXPECT_EQ(arrangementNamed("X"), std::nullopt);
    EXPECT_EQ(arrangementNamed("Face-to-face"), std::nullopt);
    EXPECT_EQ(arrangementNamed(""), std::nullopt);
    EXPECT_EQ(arrangementText(Arrangement::FaceToFace), "враспор (X, face-to-face)");
    EXPECT_EQ(arrangementText(Arrangement::BackToBack), "врастяжку (O, back-to-back)");
}

TEST(TaperedPair, TheExplanationSaysWhichCase) {
    struct Case {
        Arrangement arrangement;
        double ka;
        const char* text;
    };
    // FiA = 2.5 kN (Fr 8, Y 1.6), FiB = 2 kN (Fr 6, Y 1.5).
    const Case cases[] = {
        {Arrangement::FaceToFace, 1,
         "Ka = 1 кН (от A к B) воспринимает B; FiA + Ka = 3.5 кН больше FiB = 2 кН: FaB = FiA "
         "+ Ka = 3.5 кН, FaA = FiA = 2.5 кН"},
        {Arrangement::FaceToFace, -0.3,
         "Ka = -0.3 кН (от B к A) воспринимает A; FiA = 2.5 кН не меньше FiB + |Ka| = 2.3 кН: "
         "FaA = FiA = 2.5 кН, FaB = FaA − |Ka| = 2.2 кН"},
        {Arrangement::BackToBack, 0.3,
         "Ka = 0.3 кН (от A к B) воспринимает A; FiA = 2.5 кН не меньше FiB + Ka = 2.3 кН: FaA "
         "= FiA = 2.5 кН, FaB = FaA − Ka = 2.2 кН"},
        {Arrangement::BackToBack, -1,
         "Ka = -1 кН (от B к A) воспринимает B; FiA + |Ka| = 3.5 кН больше FiB = 2 кН: FaB = "
         "FiA + |Ka| = 3.5 кН, FaA = FiA = 2.5 кН"},
        {Arrangement::BackToBack, 0,
         "Ka = 0 кН; FiA = 2.5 кН не меньше FiB + Ka = 2 кН: FaA = FiA = 2.5 кН, FaB = FaA − Ka "
         "= 2.5 кН"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(
            taperedPairExplanation(taperedPairLoads(c.arrangement, 8, 1.6, 6, 1.5, c.ka), c.ka),
            c.text);
    }
    // FiB + |Ka| = 2.5004 kN against FiA = 2.5 kN: three digits would say «2.5 кН больше 2.5 кН».
    EXPECT_EQ(taperedPairExplanation(
                  taperedPairLoads(Arrangement::FaceToFace, 8, 1.6, 6, 1.5, -0.5004), -0.5004),
              "Ka = -0.5 кН (от B к A) воспринимает A; FiB + |Ka| = 2.5004 кН больше FiA = 2.5 кН: "
              "FaA = FiB + |Ka| = 2.5 кН, FaB = FiB = 2 кН");
}

TEST(TaperedPair, RefusesWhatHasNoForce) {
    struct Case {
        double frA, yA, frB, yB, ka;
        const char* refusal;
        char bearing;  // the one the refusal is about, 0: the pair
    };
    const Case cases[] = {
        {-1, 1.6, 6, 1.5, 0, "Fr = -1: радиальная нагрузка должна быть не меньше 0", 'A'},
        {8, 1.6, 6, 0, 0, "Y = 0: коэффициент должен быть больше 0", 'B'},
        {8, 0, 6, -1, 0, "Y = 0: коэффициент должен быть больше 0", 'A'},
        {8, 1.6, 6, 1.5, std::nan(""), "Ka = Не определено: осевая сила должна быть числом", 0},
        // FiA = 0.5·1e308/1e-10 leaves the doubles, and so would FaB.
        {1e308, 1e-10, 6, 1.5, 0, "осевые нагрузки пары вне диапазона чисел", 0},
        // FiA = 1.7e308 and Ka as large on B: FiA + Ka leaves them.
        {1.7e308, 0.5, 6, 1.5, 1.7e308, "осевые нагрузки пары вне диапазона чисел", 0},
    };
    for (const ArrangementName& arrangement : arrangements()) {
        // Ka on B: from A towards B face to face, the other way back to back.
        const double sign = arrangement.arrangement == Arrangement::FaceToFace ? 1 : -1;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(arrangement.name) + ": " + c.refusal);
            const double ka = sign * c.ka;
            const TaperedPair p =
                taperedPairLoads(arrangement.arrangement, c.frA, c.yA, c.frB, c.yB, ka);
            EXPECT_EQ(p.refusal, c.refusal);
            EXPECT_EQ(p.refusedBearing, c.bearing);
            EXPECT_EQ(taperedPairExplanation(p, ka),
                      c.bearing == 0 ? std::string(c.refusal)
                                     : std::string("подшипник ") + c.bearing + ": " + c.refusal);
        }
    }
}

}  // namespace
}  // namespace bearing
