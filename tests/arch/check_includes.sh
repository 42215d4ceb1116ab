#!/usr/bin/env bash
# Include directions of the libraries. Every .h/.cpp under a library folder
# may include headers of its own folder and of the folders listed for it
# below, nothing else of the project; Qt headers only where Qt is allowed.
# The link lines of the libraries keep the same rule.
# Prints one line per offending include ("file:line: ...") and fails when
# there is any. Usage: check_includes.sh [repository root]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root" || { echo "no such folder: $root"; exit 2; }

# folder -> the project folders it may use (its own is always allowed)
declare -A uses=(
  [platform/io]=""
  [platform/gui]="platform/io"
  [core]="platform/io"
  [model]="core platform/io"
  [dialogs]="model core platform/gui platform/io"
  [display]="model core platform/gui platform/io"
  [archive]="model core platform/io"
  [app]="display dialogs archive model core platform/gui platform/io"
)
# folders whose files may include Qt headers: the platform layer alone, so
# that the rest reaches the windows, pictures and dialogs only through it
declare -A qt_allowed=([platform/gui]=1)

failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}

# Every library of the build has a rule, and links only what the rule lets
# it use: qor_library(name dir deps...) in the top CMakeLists.txt.
declare -A dir_of
mapfile -t libraries < <(sed -n 's/^ *qor_library( *\([^)]*\)).*/\1/p' CMakeLists.txt)
for entry in "${libraries[@]}"; do
  read -r name dir _ <<<"$entry"
  dir_of[$name]=$dir
done
for entry in "${libraries[@]}"; do
  read -r name dir deps <<<"$entry"
  if [[ ! -v uses[$dir] ]]; then
    fail "CMakeLists.txt: library folder $dir has no include rule in $0"
    continue
  fi
  for dep in $deps; do
    if [[ $dep == Qt6::* ]]; then
      [[ -v qt_allowed[$dir] ]] || fail "CMakeLists.txt: $name links $dep: $dir may not use Qt"
    elif [[ -v dir_of[$dep] ]]; then
      [[ " ${uses[$dir]} " == *" ${dir_of[$dep]} "* ]] ||
        fail "CMakeLists.txt: $name links $dep: $dir may not use ${dir_of[$dep]}"
    fi
  done
done

# The project folder a quoted include path names: "platform/io/x.h" ->
# platform/io, "model/x.h" -> model; empty for a path without a folder.
folder_of() {
  local path=$1
  [[ $path == */* ]] || return 0
  local first=${path%%/*}
  if [[ $first == platform ]]; then
    local rest=${path#platform/}
    [[ $rest == */* ]] && first=platform/${rest%%/*}
  fi
  echo "$first"
}

for dir in "${!uses[@]}"; do
  [[ -d $dir ]] || continue
  allowed=" $dir ${uses[$dir]} "
  while IFS= read -r -d '' file; do
    while IFS=: read -r line text; do
      if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
        inc=${BASH_REMATCH[1]}
        if [[ $inc == ../* || $inc == */../* ]]; then
          fail "$file:$line: includes \"$inc\": a relative path out of $dir"
          continue
        fi
        target=$(folder_of "$inc")
        [[ -z $target ]] && continue  # same folder or a generated file
        [[ -d $target || $target == platform/* ]] || [[ -e $inc ]] || continue
        [[ $allowed == *" $target "* ]] ||
          fail "$file:$line: includes \"$inc\": $dir may not use $target"
      elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
        inc=${BASH_REMATCH[1]}
        if [[ $inc =~ ^(Q[A-Za-z0-9_]*(/.*)?|q[a-z0-9_]+\.h)$ ]]; then
          [[ -v qt_allowed[$dir] ]] || fail "$file:$line: includes <$inc>: $dir may not use Qt"
        elif [[ -n $(folder_of "$inc") && -d $(folder_of "$inc") ]]; then
          target=$(folder_of "$inc")
          [[ $allowed == *" $target "* ]] ||
            fail "$file:$line: includes <$inc>: $dir may not use $target"
        fi
      fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
  done < <(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
done

if ((failures > 0)); then
  echo "$failures dependencies against the library directions"
  exit 1
fi
echo "include directions: all library folders keep their rules"
