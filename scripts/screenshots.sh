#!/usr/bin/env bash
# Refreshes the README's pictures from the suite's own screenshots: a worked example typed into
# the window under a light and under a dark system palette, and the printed calculation; and,
# once ./test.sh --only windows has run, the window under wine on Qt's windows platform.
# Usage: scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target palette_test calculation_output_test
ctest --test-dir build -R '^(palette_test|calculation_output_test)$' --output-on-failure
mkdir -p docs
cp build/tests/window/window-example-light.png docs/window-light.png
cp build/tests/window/window-example-dark.png docs/window-dark.png
cp build/tests/window/calculation-page.png docs/calculation-page.png
echo "Wrote docs/window-light.png, docs/window-dark.png and docs/calculation-page.png."
# The window as Qt's windows platform draws it under wine, left by the Windows leg of ./test.sh.
if [ -f build-windows/tests/windows/window-windows.png ]; then
  cp build-windows/tests/windows/window-windows.png docs/window-windows.png
  echo "Wrote docs/window-windows.png."
fi
