#!/usr/bin/env bash
# The browser test as ctest runs it: builds the browser version into BUILD_DIR, then plays it
# in headless Chromium (tools/web/browser_test.mjs). Exits 77 (skipped) with the reason when
# the toolchain, Chromium or puppeteer-core is not installed (tools/web/setup.sh installs them).
# Usage: tools/web/browser_test.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=$1
skip() {
  echo "skipped: $* (tools/web/setup.sh installs it)"
  exit 77
}
[ "${STAIRWELL_WEB_TEST:-}" != 0 ] || { echo "skipped: not asked for on this machine (STAIRWELL_WEB_TEST=0)"; exit 77; }
command -v emcmake >/dev/null || skip "no emscripten"
[ -f /usr/share/nodejs/acorn/package.json ] || skip "no node-acorn"
command -v node >/dev/null || skip "no node"
[ -x "${CHROMIUM:-/usr/bin/chromium}" ] || skip "no chromium"
[ -d tools/web/node_modules/puppeteer-core ] || skip "no puppeteer-core under tools/web/node_modules"
start=$(date +%s)
tools/web/build.sh "$build_dir"
echo "web build took $(($(date +%s) - start)) s"
node tools/web/browser_test.mjs "$build_dir/web" "$build_dir/browser-test"
