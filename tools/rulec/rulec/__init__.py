"""Rule compiler: turns grammar/rules/*.rules into the rule base image and the C++ rule functions."""
