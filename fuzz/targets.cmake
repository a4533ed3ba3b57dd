# SPDX-License-Identifier: MIT
# The fuzz targets, one source each: built for libFuzzer here and replayed over their corpora
# as ordinary tests (tests/robustness).
set(BEARING_FUZZ_TARGETS strdev numbers items list1 command1 cases argv check output chart calculation)
