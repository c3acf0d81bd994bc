# Sourced by the other scripts: paths and the compiler cache settings.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$root"        # clones in other folders share cache entries
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
# A miss takes the dependencies from the compiler's own list instead of running the preprocessor over the source
# first, which a build with an empty cache (CI's) would pay for every source.
export CCACHE_DEPEND=true
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
jobs=${QUARN_JOBS:-$(nproc)}   # QUARN_JOBS caps parallel build and test jobs

configure() { # configure BUILD_DIR CMAKE_ARGS...
  # Configures a new folder, and an existing one again when one of the -D settings has changed since.
  local dir=$1; shift
  local stale=0 arg name value
  # CMake cannot switch the compiler of a configured folder: a folder configured with another one is made anew.
  for arg in "$@"; do
    if [[ "$arg" == -DCMAKE_CXX_COMPILER=* && -f "$dir/CMakeCache.txt" ]] &&
      [ "$(sed -nE 's/^CMAKE_CXX_COMPILER:[A-Z]+=//p' "$dir/CMakeCache.txt")" != "${arg#*=}" ]; then
      echo "configure: $dir was configured with another compiler; configuring it anew"
      rm -rf "$dir"
    fi
  done
  if [ -f "$dir/build.ninja" ]; then
    for arg in "$@"; do
      [[ "$arg" == -D*=* ]] || continue
      name=${arg#-D}; value=${name#*=}; name=${name%%=*}; name=${name%%:*}
      grep -qxF -e "$value" <(sed -n "s/^$name:[A-Z]*=//p" "$dir/CMakeCache.txt") || stale=1
    done
  else
    stale=1
  fi
  if [ "$stale" -eq 1 ]; then
    cmake -S "$root" -B "$dir" -G Ninja "$@"
  fi
}

cpu_seconds() { # user+sys CPU seconds of this script's finished child processes so far
  awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%d\n", ($14 + $15) / tick }' "/proc/$$/stat"
}
