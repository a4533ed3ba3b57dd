# SPDX-License-Identifier: MIT
# The Python peer of `spectrum`: the Palmgren–Miner sum of a ball bearing's L10h over a table of
# load steps (share, Fr, Fa, n; TSV with a header), the shares normalised, each step's life
# L10h = 10^6·(C/P)^3 / (60·n + 0.1) with the ball type's e and Y by Fa/C0; a line per step
# and the combined life, as a user would write it.
# Usage: python3 miner_peer.py CATALOGUE DESIGNATION STEPS
import sys


def ball_p(fr, fa, c0):
    ratio = fa / c0 if c0 else 0.0
    if ratio > 0.5:
        return None
    e, y = 0.22, 2.0
    for least, e_band, y_band in ((0.025, 0.24, 1.8), (0.04, 0.27, 1.6), (0.07, 0.31, 1.4),
                                  (0.13, 0.37, 1.2), (0.25, 0.44, 1.0)):
        if ratio >= least:
            e, y = e_band, y_band
    return fr if fa / fr <= e else 0.56 * fr + y * fa


def main():
    catalogue, designation, steps = sys.argv[1:4]
    with open(catalogue, encoding="utf-8") as f:
        fields = next(line.rstrip("\n").split("\t") for line in f
                      if line.split("\t", 1)[0] == designation)
    c, c0 = float(fields[1]) / 1000, float(fields[2]) / 1000
    total_share = 0.0
    damage = 0.0
    out = sys.stdout
    with open(steps, encoding="utf-8") as f:
        next(f)
        for number, line in enumerate(f, start=2):
            share, fr, fa, n = (float(x) for x in line.split("\t"))
            p = ball_p(fr, fa, c0)
            if p is None:
                out.write(f"{number}\t\tFa/C0 > 0.5\n")
                continue
            hours = 1e6 * (c / p) ** 3 / (60 * n + 0.1)
            out.write(f"{number}\t{p!r}\t{round(hours)}\n")
            total_share += share
            damage += share / hours
    out.write(f"total\t\t{total_share / damage!r}\n")


main()
