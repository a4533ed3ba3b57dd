# The window_tests target (Qt Test or GoogleTest over real widgets).
