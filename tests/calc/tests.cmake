# SPDX-License-Identifier: MIT
list(APPEND CORE_TEST_SOURCES calc/command1_click_test.cpp calc/calculation_test.cpp
    calc/reliability_test.cpp calc/iso281_test.cpp
    calc/viscosity_test.cpp calc/contamination_test.cpp calc/modified_life_test.cpp
    calc/miner_rule_test.cpp calc/tapered_pair_test.cpp
    calc/life_curve_test.cpp calc/minimum_load_test.cpp calc/static_safety_test.cpp
    calc/load_factor_test.cpp calc/required_rating_test.cpp)
