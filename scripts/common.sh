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
# The precompiled header sets of clang builds (cmake/TamvorinBuild.cmake)
# have a checksum file beside them, which ccache hashes instead of the set:
# a set names the build folder it was made in, and the files that use it
# hit the cache in another folder too.
export CCACHE_PCH_EXTSUM="${CCACHE_PCH_EXTSUM:-true}"
# Depend mode: on a miss ccache takes the headers from the compiler's -MD
# output (Ninja's rules ask for it) instead of running the preprocessor
# first, about 5 % of each compile; a changed header still misses.
# CCACHE_NODEPEND=true keeps ccache's preprocessor mode.
if [ -z "${CCACHE_DEPEND+set}${CCACHE_NODEPEND+set}" ]; then
  export CCACHE_DEPEND=true
fi

# Compiler: clang (Debian's clang++, installed by setup.sh) unless the user
# chose one: TAMVORIN_CXX (and TAMVORIN_CC) first, else CXX (and CC). clang
# compiles the project's unity batches in about half the processor time of
# GCC 12 (docs/building.md, "Compiler"). Only C++ is compiled; CC is passed along for
# any C that a find module may enable.
choose_compiler() { # sets cxx, cc and cxx_chosen
  cxx_chosen=yes
  if [ -n "${TAMVORIN_CXX:-}" ]; then
    cxx="$TAMVORIN_CXX" cc="${TAMVORIN_CC:-}"
  elif [ -n "${CXX:-}" ]; then
    cxx="$CXX" cc="${CC:-}"
  else
    cxx_chosen=no cxx=c++ cc="${CC:-}"
    if command -v clang++ >/dev/null 2>&1; then
      cxx=clang++
      command -v clang >/dev/null 2>&1 && cc=clang
    fi
  fi
  local path
  path="$(command -v "${cxx%% *}" 2>/dev/null || true)"
  [ -n "$path" ] && cxx="$path${cxx#"${cxx%% *}"}"
}

configure_and_build() { # <build dir> <build type> [targets...]
  local dir="$1" type="$2"; shift 2
  local cxx cc cxx_chosen fresh=()
  choose_compiler
  # CMake keeps the compiler of a configured folder. A folder configured
  # with another one is configured afresh (its cache is dropped, its
  # targets are all built again) when the user chose the compiler, or when
  # the folder has the system's default c++, as these scripts configured
  # it before they chose clang; a compiler chosen by hand for the folder
  # (cmake -DCMAKE_CXX_COMPILER=...) is kept.
  local cached
  cached="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)"
  if [ -n "$cached" ] && [ "$cached" != "${cxx%% *}" ]; then
    if [ "$cxx_chosen" = yes ] || [ "$cached" = "$(command -v c++ 2>/dev/null)" ]; then
      echo "build: $dir was configured with $cached; configuring it afresh with ${cxx%% *}" >&2
      fresh=(--fresh)
    else
      echo "build: $dir keeps its compiler $cached (TAMVORIN_CXX=${cxx%% *} switches it)" >&2
    fi
  fi
  local compilers=(CXX="$cxx")
  [ -n "$cc" ] && compilers+=(CC="$cc")
  env "${compilers[@]}" cmake "${fresh[@]}" -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
    "${TAMVORIN_CMAKE_ARGS[@]}" >/dev/null
  cmake --build "$dir" --parallel "$jobs" ${1:+--target "$@"}
}
