// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calc/calculation.h"
#include "calc/iso281.h"
#include "calc/static_safety.h"
#include "state/form_state.h"

namespace bearing::cli {

// One load case as typed: the texts go into the boxes Fr, Fa and n as they are.
struct Loads {
    std::string fr;
    std::string fa;
    std::string n;
};

// The life at another reliability, when asked for.
struct Reliability {
    std::string percent;  // as typed, for the report
    double a1 = 1;
};

// How the ball type's P is found: the window's table of six bands, or ISO 281:2007 Table 3
// interpolated. The roller types are the same either way.
enum class Method { Table, Iso281 };

// "table" or "iso281".
std::optional<Method> parseMethod(std::string_view text);
std::string_view methodName(Method m);

// What one calculation gives, as texts: the columns of every output format.
struct Result {
    std::string caseLine;  // with a table of cases: the line of its row
    std::string type, designation, d, D, B, C, C0, Fr, Fa, n, P, P0, L10h, L10, s0, Lnh, note,
        method;
    // The figures beside the window's results (L10, s0, Lnh, and P by ISO, which no box
    // shows) rounded for people: the table and the text report show these, the machine
    // formats the full texts above.
    std::string PRounded, L10Rounded, s0Rounded, LnhRounded;
    // The whole hours behind L10h and Lnh, also where the text is «Очень много»; NaN when
    // there are none.
    double L10hHours = 0, LnhHours = 0;
    // The numbers behind the texts, before «Расчет» ran; by ISO, its factors, P and the load.
    Calculation calc;
    // Its life and static safety (lifeFigures), computed once for every column and sum.
    LifeFigures figures;
    std::string report;  // the plain-text report, when asked for
    // With a viscosity: the modified rating life's columns (cli/output/modified_columns.h), the
    // figures rounded for people beside them, and the whole hours behind Lnmh (NaN: none).
    // PISO: the ball type's ISO 281 P, on which Lnmh is computed whatever the method.
    std::string nu, nu1, kappa, PISO, eC, Cu, aISO, Lnmh;
    std::string nuRounded, nu1Rounded, kappaRounded, PISORounded, CuRounded, aISORounded,
        LnmhRounded;
    double LnmhHours = 0;
    // The verdicts beside the life: the minimum load (kN) of the type's rule and the guideline
    // s0 of the application's class, empty where there is none; the load factor when it isn't
    // 1; with a required life, C_req (kN), empty where it can't be found.
    std::string Pmin, PminRounded, s0min, fw, Creq, CreqRounded;
    // Whether the row has no figures because the load factor can't be applied (note says why).
    bool refused = false;
};

// The window's state with one type's catalogue loaded. Every figure comes from the window's
// own procedures run on it: select the record, type the loads into the boxes, «Расчет».
class Session {
  public:
    // Loads the catalogue of the type (0 to 3) from the working directory, as choosing the
    // type in the window does; throws FileError. typeName is what the report calls the type.
    Session(int type, std::string typeName, Method method = Method::Table);

    int count() const;

    // Whether the figures rounded for people are wanted (the table, the text report); the
    // machine formats show none of them.
    void roundForPeople(bool on) { rounded_ = on; }

    // Whether the selection of each record is kept for the next calculation that selects it
    // again, as a table of cases does that names a designation many times; off, nothing is
    // kept (each record of `--all` is selected once).
    void keepSelections(bool on) { keepSelections_ = on; }

    // What the application asks: fw (1 to 3) multiplies Fr and Fa before «Расчет» reads them,
    // the class gives the guideline s0, and a required life in hours gives C_req.
    void setLoadFactor(double fw) {
        fw_ = fw;
        loadsRead_ = false;
    }
    void setStaticClass(StaticClass c);
    void setRequiredLife(std::optional<double> hours) { requiredHours_ = hours; }

    // The position of the first record whose designation is this one, spaces around either
    // aside, as the window's search finds it.
    std::optional<int> find(std::string_view designation);

    // Selects the record at the position, types the loads and presses «Расчет»; the texts go
    // into `out`, whose strings are reused from one record to the next.
    void calculate(int position, const Loads& loads, const std::optional<Reliability>& r,
                   bool withReport, Result& out);

    // The window's state with the catalogue loaded, for a procedure of the core that takes
    // every record in turn (the selection).
    const FormState& state() const { return s_; }
    // The loads typed into the boxes Fr, Fa and n as «Расчет» reads them, before the load
    // factor.
    const BoxLoads& typedLoads(const Loads& loads) {
        typeLoads(loads);
        return givenLoads_;
    }

  private:
    // Selects the record as a click on it in List2 does, or as the kept selection of it says.
    void select(int position);
    // Types the loads into the boxes Fr, Fa and n.
    void typeLoads(const Loads& loads);
    // By --method iso281, the ball type's P by ISO 281 in the calculation, and its life.
    std::optional<IsoBallLife> byIso(Calculation& calc) const;
    // The texts of the boxes and of the selection after «Расчет».
    void boxTexts(Result& out) const;
    // The minimum load, the guideline s0 and C_req into their columns; their notes, for after
    // the others.
    // `rounded`: with the figures rounded for people.
    std::string verdicts(const Calculation& calc, const std::optional<Reliability>& r, bool rounded,
                         Result& out) const;
    // A row without figures: the factored loads are beyond the doubles.
    void refuse(Result& out) const;
    // The plain-text report of the calculation: the window's, with the method, Lnh and note.
    // cut: the designation was cut to the bound of a row's.
    void writeReport(const Calculation& calc, bool byIso, const std::optional<Reliability>& r,
                     bool cut, Result& out);

    FormState s_;
    int type_;
    std::string typeName_;
    Method method_;
    bool rounded_ = true;
    // Looked up by the designation's view, without a copy of it for every row of cases.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, int, TextHash, std::equal_to<>>
        positions_;  // filled at the first find
    // The loads of the last calculation, their numbers and their texts as shown: one case for
    // many records.
    Loads shownLoads_;
    BoxLoads boxLoads_;
    bool loadsRead_ = false;
    std::string frText_, faText_, nText_;
    double fw_ = 1;
    BoxLoads givenLoads_;      // before fw
    std::string loadRefusal_;  // why fw can't be applied to the loads; empty when it can
    StaticClass staticClass_;
    std::string s0minText_;  // the guideline s0 of the type and class, as its column shows it
    std::optional<double> requiredHours_;
    // What List2_Click wrote for each record selected so far: its texts in keptTexts_, its
    // numbers in `values` (bit i of `present`: values[i] has a number).
    struct KeptSelection {
        bool known = false;
        std::uint8_t present = 0;
        std::array<std::uint8_t, 5> sizes{};
        std::uint32_t at = 0;
        std::array<double, 7> values{};
    };
    bool keepSelections_ = false;
    int lastSelected_ = -1;
    std::vector<KeptSelection> kept_;
    std::string keptTexts_;
};

// Note for a roll1 case with an axial load, which that type doesn't use.
inline constexpr char kAxialLoadIgnored[] = "Fa не учитывается";

// Note for a ball bearing with an axial load above half its C0, which it does not take: the
// window's procedure computes on as if there were no axial load, so the row gives no P and no
// life. P0 and s0 count the axial load and stay.
std::string overloadedRowNote(const Calculation& calc);

}  // namespace bearing::cli
