# Sourced by the build scripts: a compiler cache, where the machine has one,
# keyed on paths relative to the checkout so that other checkouts of the tree
# share it. Sets CACHE_ARGS, the CMake arguments that turn it on.
CACHE_ARGS=()
if command -v ccache >/dev/null; then
  CACHE_ARGS=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1
fi
