// SPDX-License-Identifier: MIT
#pragma once

// The choice of a bearing: every record of the loaded type calculated as a click on it in List2
// and «Расчет» would calculate it, judged against what the application asks for (the hours,
// the static safety, the sizes, the minimum load), and those that fit in the order asked for;
// when none fits, why, and the nearest three. One procedure for the window's selection dialog
// and for `bearing-life-cli select`, so the two can't choose differently.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/modified_life.h"
#include "calc/static_safety.h"
#include "form/lubrication_inputs.h"
#include "state/form_state.h"

namespace bearing {

// The life held against the required hours: the basic rating life, the life at another
// reliability (a1 of ISO 281:2007, Table 12), or the modified rating life of 9.3.
enum class RequiredLife { L10h, Lnh, Lnmh };

// How the ball type's P is found: the window's table of six bands, or ISO 281:2007, 5.2 and
// Table 3. The roller types have one way only.
enum class BallMethod { Table, Iso281 };

// The order of the bearings that fit: the smallest envelope first (D, then B, then d), the
// longest life first (then by size), or the catalogue's. Ties keep the catalogue's order.
enum class SelectionOrder { Size, Life, Catalogue };

// A closed range of a dimension, mm as the catalogue gives it; a side left open is infinite.
struct SizeRange {
    double min = -HUGE_VAL;
    double max = HUGE_VAL;
    bool holds(double x) const { return x >= min && x <= max; }
};

// What the application asks of the bearing.
struct SelectionRequest {
    BoxLoads loads;    // Fr, Fa (kN) and n (rev/min) as read from the boxes (readLoads), before fw
    double fw = 1;     // the load factor, 1 … 3: multiplies Fr and Fa (calc/load_factor.h)
    double hours = 0;  // the required life, h
    RequiredLife life = RequiredLife::L10h;
    double a1 = 1;  // the reliability's factor for Lnh; Lnmh takes lubrication->a1
    std::optional<LubricationChoice> lubrication;  // needed for Lnmh, read by readLubrication
    BallMethod method = BallMethod::Iso281;
    // The static safety: an explicit least s0 (compared as C0/P0, whatever it reads), else the
    // guideline of a class for the type (calc/static_safety.h), else none at all.
    std::optional<double> s0;
    std::optional<StaticClass> staticClass = StaticClass{};
    std::optional<SizeRange> d, D, B;
    SelectionOrder order = SelectionOrder::Size;
};

// A bearing that fits, with its figures.
struct SelectedBearing {
    int position = 0;  // in List2: setSelection(s, ListId::List2, position) selects it
    std::string designation;
    std::string d, D, B;  // as List2_Click shows them over the sketch
    std::string c, c0;    // kN, as the boxes C and Co show them
    double dValue = 0, DValue = 0, BValue = 0;
    double p = 0;      // kN, by the method, fw applied
    std::string l10h;  // as the life box shows it by the method: hours or «Очень много»
    double l10hHours = 0;  // the whole hours behind it
    double life = 0;       // the whole hours compared: L10h, Lnh or Lnmh
    std::string lifeText;  // the compared life as the life box would show it
    // With Lnmh: κ, aISO and the P they are taken at (ISO 281's for a ball bearing), kN.
    double kappa = 0, aIso = 0, pIso = 0;
    double s0 = 0;     // C0/P0
    double s0min = 0;  // the least s0 it was held to; 0: none
    // kN: the C with which the basic rating life reaches the hours (over a1 for another
    // reliability; aISO is no part of it, also where Lnmh is compared)
    double cReq = 0;
    std::string cReqRefusal;  // why there is no C_req, else empty
    std::string note;         // for a person: what else to know; may be empty
};

// Why a bearing within the sizes doesn't fit.
enum class Shortfall {
    Life,          // its life is shorter than the hours
    StaticSafety,  // its s0 is below the least asked for
    MinimumLoad,   // its P is below the minimum load: it would skid, the life is not reached
    Oil,           // κ < 0.1: no modified life, the oil is too thin at this speed
};

// A bearing within the sizes that falls short, for the answer when none fits.
struct Miss {
    int position = 0;
    std::string designation;
    Shortfall why = Shortfall::Life;
    double life = 0;       // the whole hours compared (Oil: none, 0)
    std::string lifeText;  // as the life box would show it
    double s0 = 0, s0min = 0;
    double kappa = 0, nu1 = 0;  // Oil: κ = ν/ν1 and ν1, mm²/s
    std::string note;           // MinimumLoad: the minimum load's note; else empty
};

// Why none fits.
enum class NoFit {
    None,        // some fit
    NoneSized,   // no record of the type within the sizes
    Short,       // each one within the sizes falls short: `nearest` says of what
    Overloaded,  // each one within the sizes is an overloaded ball or has no life to compare
    Oil,         // each one within the sizes has κ < 0.1: the oil is the reason
};

struct Selection {
    std::string refusal;  // the request can't be taken (fw, hours, Lnmh without lubrication)
    std::vector<SelectedBearing> fits;  // in the order asked for
    NoFit noFit = NoFit::None;
    // When none fits: up to three of those within the sizes, the longest lives first (Oil:
    // the largest κ first), with what each lacks.
    std::vector<Miss> nearest;
    // Overloaded: why the first record within the sizes has no life to compare, after its
    // designation («6200»: Fa = 5 кН, Fa/C0 = 2.12 больше 0.5, …).
    std::string noLife;
};

// Every record of the type loaded in `s` (List1_Click), selected and calculated as a click on
// it and «Расчет» do, on a copy: `s` is left as it is.
Selection selectBearings(const FormState& s, const SelectionRequest& request);

// The texts of the answer when none fits, for the dialog and the command line alike.
// «в balls.dat нет подшипника, который подходит под эти условия», with the oil's reason after it
// when that is why.
std::string noFitText(const Selection& selection, std::string_view fileName,
                      const SelectionRequest& request);
// «ближе всех в заданных размерах (наибольшая долговечность):»; empty without `nearest`.
std::string nearestHeading(const Selection& selection, const SelectionRequest& request);
// One bearing of `nearest`: ««6205»: L10h = 972 ч — на 51.4 % меньше 2000 ч».
std::string missText(const Miss& miss, const SelectionRequest& request);

// The name of the life compared: "L10h", "Lnh" or "Lnmh".
std::string_view requiredLifeName(RequiredLife life);

}  // namespace bearing
