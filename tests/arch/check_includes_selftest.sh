#!/usr/bin/env bash
# The include-direction check on a small tree of its own: the clean tree
# passes, and each kind of wrong dependency fails naming file and include.
set -uo pipefail
check=$(cd "$(dirname "$0")" && pwd)/check_includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A clean tree: every library, each file using only what it may.
make_tree() {
  rm -rf "$work/tree" && mkdir -p "$work/tree" && cd "$work/tree" || exit 2
  cat >CMakeLists.txt <<'CM'
qor_library(platform_io platform/io)
qor_library(platform_gui platform/gui platform_io Qt6::Widgets)
qor_library(core core platform_io)
qor_library(model model core platform_io)
qor_library(display display platform_gui model core)
qor_library(dialogs dialogs platform_gui model core)
qor_library(archive archive platform_io model core)
qor_library(app app model dialogs display archive platform_gui core)
CM
  mkdir -p platform/io platform/gui core model display dialogs archive app tests
  printf '#include <cstdint>\n' >platform/io/units.h
  printf '#include <QImage>\n#include "platform/io/units.h"\n' >platform/gui/window.h
  printf '#include "platform/io/units.h"\n' >core/settings.h
  printf '#include "core/settings.h"\n#include "platform/io/units.h"\n' >model/blocks.h
  printf '#include "model/blocks.h"\n#include "platform/gui/window.h"\n' >display/plot.cpp
  printf '#include "dialogs/dialog.h"\n#include "core/settings.h"\n' >dialogs/dialog.cpp
  printf '#include "model/blocks.h"\n' >dialogs/dialog.h
  printf '#include "model/blocks.h"\n#include "core/settings.h"\n' >archive/record.cpp
  printf '#include "display/plot.h"\n#include "dialogs/dialog.h"\n#include "archive/record.h"\n' >app/main.cpp
  printf '#include "app/main.h"\n' >tests/test_app.cpp  # tests may use what they test
}

failures=0
# The check on the tree as changed must fail, reporting `expected`.
expect_report() {
  local what=$1 expected=$2 out
  if out=$(bash "$check" "$work/tree"); then
    echo "FAIL: accepted: $what"
    failures=$((failures + 1))
  elif [[ $out != *"$expected"* ]]; then
    printf 'FAIL: for %s expected\n  %s\ngot\n%s\n' "$what" "$expected" "$out"
    failures=$((failures + 1))
  fi
}

make_tree
if ! out=$(bash "$check" "$work/tree"); then
  echo "FAIL: the clean tree is refused:"
  echo "$out"
  failures=$((failures + 1))
fi

# file | line added to it | expected report
cases=(
  'model/blocks.h|#include "app/settings.h"|model/blocks.h:3: includes "app/settings.h": model may not use app'
  'display/plot.cpp|#include "dialogs/dialog.h"|display/plot.cpp:3: includes "dialogs/dialog.h": display may not use dialogs'
  'dialogs/dialog.cpp|#include "display/plot.h"|dialogs/dialog.cpp:3: includes "display/plot.h": dialogs may not use display'
  'core/settings.h|#include "model/blocks.h"|core/settings.h:2: includes "model/blocks.h": core may not use model'
  'archive/record.cpp|#include "platform/gui/window.h"|archive/record.cpp:3: includes "platform/gui/window.h": archive may not use platform/gui'
  'platform/io/units.h|#include "core/settings.h"|platform/io/units.h:2: includes "core/settings.h": platform/io may not use core'
  'model/blocks.h|#include <QString>|model/blocks.h:3: includes <QString>: model may not use Qt'
  'core/settings.h|#include <QtCore/qglobal.h>|core/settings.h:2: includes <QtCore/qglobal.h>: core may not use Qt'
  'archive/record.cpp|#include <qstring.h>|archive/record.cpp:3: includes <qstring.h>: archive may not use Qt'
  'display/plot.cpp|#include <QPainter>|display/plot.cpp:3: includes <QPainter>: display may not use Qt'
  'dialogs/dialog.h|#include <QtWidgets/QDialog>|dialogs/dialog.h:2: includes <QtWidgets/QDialog>: dialogs may not use Qt'
  'app/main.cpp|#include <QTimer>|app/main.cpp:4: includes <QTimer>: app may not use Qt'
  'platform/io/units.h|#include <QFile>|platform/io/units.h:2: includes <QFile>: platform/io may not use Qt'
  'archive/record.cpp|#include "../app/main.h"|archive/record.cpp:3: includes "../app/main.h": a relative path out of archive'
  'model/blocks.h|#include "tests/common/point.h"|model/blocks.h:3: includes "tests/common/point.h": model may not use tests'
  'CMakeLists.txt|qor_library(storage storage core)|CMakeLists.txt: library folder storage has no include rule'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$c"
  make_tree
  echo "$line" >>"$file"
  expect_report "$line in $file" "$expected"
done

# library | what its link line gains | expected report
link_cases=(
  'display|dialogs|CMakeLists.txt: display links dialogs: display may not use dialogs'
  'model|Qt6::Widgets|CMakeLists.txt: model links Qt6::Widgets: model may not use Qt'
  'app|Qt6::Widgets|CMakeLists.txt: app links Qt6::Widgets: app may not use Qt'
)
for c in "${link_cases[@]}"; do
  IFS='|' read -r name dep expected <<<"$c"
  make_tree
  sed -i "s/^qor_library($name \(.*\))\$/qor_library($name \1 $dep)/" CMakeLists.txt
  expect_report "$name linking $dep" "$expected"
done

((failures == 0)) || exit 1
echo "include-direction check: clean tree passes, every wrong dependency is reported"
