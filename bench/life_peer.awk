# SPDX-License-Identifier: MIT
# The awk peer of `life --all`: type, designation, P and L10h of every record of one type's
# catalogue, with the four types' formulas (e and Y of the ball type by Fa/C0; roll1 radial
# only; roll2 and roll3 their own e and Y), L10h = 10^6·(C/P)^p / (60·n + 0.1) rounded, and
# «Очень много» above 10^6 h. What a user would write instead of the program.
# Usage: awk -F'\t' -v type=balls -v fr=5 -v fa=0 -v n=1000 -f life_peer.awk FILE
BEGIN { per_hour = 60 * n + 0.1; roller = 3.3333332538604736 }
function ball_p(c0,   ratio, e, y) {
    ratio = c0 != 0 ? fa / c0 : 0
    if (ratio > 0.5) return -1
    e = 0.22; y = 2
    if (ratio >= 0.025) { e = 0.24; y = 1.8 }
    if (ratio >= 0.04) { e = 0.27; y = 1.6 }
    if (ratio >= 0.07) { e = 0.31; y = 1.4 }
    if (ratio >= 0.13) { e = 0.37; y = 1.2 }
    if (ratio >= 0.25) { e = 0.44; y = 1 }
    return fa / fr <= e ? fr : 0.56 * fr + y * fa
}
{
    c = $2 / 1000
    if (type == "balls") { p = ball_p($3 / 1000); load = p; exponent = 3 }
    else if (type == "roll1") { p = fr; load = p + 1e-30; exponent = roller }
    else if (type == "roll2") {
        p = fa / fr < $4 ? fr + fa * $5 : 0.67 * fr + fa * $6; load = p + 1e-10; exponent = roller
    } else { p = fa / fr < $4 ? fr : 0.4 * fr + fa * $5; load = p + 1e-10; exponent = roller }
    if (p < 0) { printf "%s\t%s\t\t\n", type, $1; next }
    hours = int(1e6 * (c / load) ^ exponent / per_hour + 0.5)
    if (hours > 1e6) printf "%s\t%s\t%.15g\tОчень много\n", type, $1, p
    else printf "%s\t%s\t%.15g\t%d\n", type, $1, p, hours
}
