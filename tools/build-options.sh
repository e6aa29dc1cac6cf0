# Sourced by run.sh and test.sh: the one set of options for build/, so that running the game
# and then the tests (or the other way round) compiles everything once. Optimised code
# without debug information: neither the game nor the suite reads it, and it costs a
# quarter of the compile time.
BUILD_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
  -DSANITIZE=OFF)
