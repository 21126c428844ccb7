# Shared by the run, test and benchmark scripts.
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# TAMVORIN_JOBS limits parallel compile and test jobs (default: all processors).
jobs="${TAMVORIN_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# ccache: paths below the project are hashed relative to it, so a fresh
# clone in another folder reuses the cache (not for unity batches, whose
# generated file names each source by absolute path).
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Depend mode: on a miss ccache takes the headers from the compiler's -MD
# output (Ninja's rules ask for it) instead of running the preprocessor
# first, about 5 % of each compile; a changed header still misses.
# CCACHE_NODEPEND=true keeps ccache's preprocessor mode.
if [ -z "${CCACHE_DEPEND+set}${CCACHE_NODEPEND+set}" ]; then
  export CCACHE_DEPEND=true
fi

configure_and_build() { # <build dir> <build type> [targets...]
  local dir="$1" type="$2"; shift 2
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${TAMVORIN_CMAKE_ARGS[@]}" >/dev/null
  cmake --build "$dir" --parallel "$jobs" ${1:+--target "$@"}
}
