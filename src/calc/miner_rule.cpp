// SPDX-License-Identifier: MIT
#include "calc/miner_rule.h"

#include <cmath>
#include <limits>

#include "calc/result_text.h"

namespace bearing {

void MinerSum::add(const SpectrumStep& step) {
    ++steps_;
    if (!failed_.refusal.empty()) return;  // the first failure is the one reported
    const std::string number = "шаг " + std::to_string(steps_);
    if (!(std::isfinite(step.share) && step.share > 0)) {
        failed_.failedStep = steps_;
        failed_.refusal =
            number + ": доля времени " + roundedFigure(step.share) + " должна быть больше 0";
        return;
    }
    if (!step.life || !(*step.life > 0)) {
        failed_.failedStep = steps_;
        failed_.refusal = number + ": нет долговечности";
        if (!step.noLife.empty()) {
            failed_.refusal += " (" + step.noLife + ")";
        } else if (step.life) {
            failed_.refusal += " (" + roundedFigure(*step.life) + ")";
        }
        return;
    }
    shares_ += step.share;
    // An infinite life adds no damage.
    damage_ += step.share / *step.life;
}

CombinedLife MinerSum::result() const {
    if (!failed_.refusal.empty()) return failed_;
    CombinedLife r;
    if (steps_ == 0) {
        r.refusal = "нет ни одного шага";
    } else if (!std::isfinite(shares_)) {
        r.refusal = "сумма долей времени вне диапазона чисел";
    } else if (damage_ == 0) {
        r.life = std::numeric_limits<double>::infinity();
    } else {
        r.life = shares_ / damage_;
    }
    return r;
}

CombinedLife combinedLife(std::span<const SpectrumStep> steps) {
    MinerSum sum;
    for (const SpectrumStep& step : steps)
        sum.add(step);
    return sum.result();
}

double combinedLifeHours(double hours) { return std::floor(hours + 0.5); }

std::string combinedLifeText(double hours) {
    const double whole = combinedLifeHours(hours);
    // The life box's limit, as Command1_Click applies it.
    if (whole > 1e6) return kVeryMuchText;
    return figureText(whole);
}

}  // namespace bearing
