// SPDX-License-Identifier: MIT
#pragma once

// The life under a spectrum of loads: each step a share of the running time and its own life,
// combined by the Palmgren–Miner rule of linear damage, as the bearing makers combine the
// ISO 281 lives of varying conditions: L = 1 / Σ(tᵢ/Lᵢ), tᵢ the shares normalised to a sum
// of 1.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace bearing {

// One step of a spectrum: its time share (any positive number; the shares are normalised) and
// its life (hours, or any unit the same for all steps), or why it has none.
struct SpectrumStep {
    double share = 0;
    std::optional<double> life;
    std::string noLife;  // the reason, when life is empty: the life box's message, say
};

// The combined life, or which step has none and why.
struct CombinedLife {
    std::optional<double> life;  // +infinity when no step wears the bearing (each life infinite)
    std::size_t failedStep = 0;  // from 1; 0 when life holds the figure or no step failed
    std::string refusal;         // empty when life holds the figure
};

// Sums the steps one at a time, so that a long spectrum needs no memory: L = T / Σ(tᵢ/Lᵢ)
// with T = Σtᵢ, the same as on normalised shares.
class MinerSum {
  public:
    void add(const SpectrumStep& step);
    CombinedLife result() const;

  private:
    std::size_t steps_ = 0;
    double shares_ = 0;
    double damage_ = 0;
    CombinedLife failed_;
};

CombinedLife combinedLife(std::span<const SpectrumStep> steps);

// A combined life in hours as the life box shows a life: the whole hours, rounded as it rounds
// (floor(L + 0.5)), and «Очень много» above 10^6 hours (an infinite life too).
double combinedLifeHours(double hours);
std::string combinedLifeText(double hours);

}  // namespace bearing
