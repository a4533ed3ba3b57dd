// SPDX-License-Identifier: MIT
#pragma once

// Forms with the records of the published sample catalogue selected (ratings in kN, as the C
// and C0 boxes show them), for the verdicts beside the life.

#include "calc/boxes.h"
#include "state/form_state.h"

namespace bearing::test {

// A record of spherical rollers: its e, Y1, Y2 and Y0 as List2_Click sets them.
inline FormState spherical(const char* fr, const char* fa, const char* n, const char* c,
                           const char* c0, double e, double y1, double y2, double y0) {
    FormState s = boxes(2, fr, fa, n, c, c0);
    s.selE = e;
    s.selY1 = y1;
    s.selY2 = y2;
    s.selY0 = y0;
    return s;
}

// A record of tapered rollers: its e, Y (in selY1) and Y0.
inline FormState tapered(const char* fr, const char* fa, const char* n, const char* c,
                         const char* c0, double e, double y, double y0) {
    FormState s = boxes(3, fr, fa, n, c, c0);
    s.selE = e;
    s.selY1 = y;
    s.selY0 = y0;
    return s;
}

// 6205: C 14.8 kN, C0 7.8 kN.
inline FormState ball6205(const char* fr, const char* fa, const char* n = "1000") {
    return boxes(0, fr, fa, n, "14.8", "7.8");
}

// NU 212 ECP: C 108 kN, C0 102 kN.
inline FormState nu212(const char* fr, const char* fa = "", const char* n = "1000") {
    return boxes(1, fr, fa, n, "108", "102");
}

// 22205 E: C 49.9 kN, C0 44 kN, e 0.35, Y1 1.9, Y2 2.9, Y0 1.8.
inline FormState sph22205(const char* fr, const char* fa, const char* n = "1000") {
    return spherical(fr, fa, n, "49.9", "44", 0.35, 1.9, 2.9, 1.8);
}

// 30207: C 63.2 kN, C0 56 kN, e 0.37, Y 1.6, Y0 0.9.
inline FormState tap30207(const char* fr, const char* fa, const char* n = "1000") {
    return tapered(fr, fa, n, "63.2", "56", 0.37, 1.6, 0.9);
}

}  // namespace bearing::test
