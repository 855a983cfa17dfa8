#!/usr/bin/env bash
# Installs what the browser build and its test need on Debian 12, only what is missing:
# Debian's emscripten (with node-acorn for its optimiser), Chromium, and puppeteer-core (npm)
# under tools/web/node_modules. Usage: tools/web/setup.sh [--optional | --build-only]
# With --optional a failed install is reported and the script still succeeds, so that ./test
# goes on (the browser test then skips itself, saying what is missing). --build-only installs
# just the toolchain (for ./play --web).
set -uo pipefail
cd "$(dirname "$0")/../.."
optional=0
build_only=0
[ "${1:-}" = "--optional" ] && optional=1
[ "${1:-}" = "--build-only" ] && build_only=1

fail() {
  echo "web setup: $*" >&2
  if ((optional)); then exit 0; fi
  exit 1
}

packages=(emscripten node-acorn)
((build_only)) || packages+=(chromium nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A Node.js from elsewhere (nodesource) brings its own npm.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs/}")
  missing=("${missing[@]/npm/}")
fi
read -r -a missing <<<"${missing[*]}"
if ((${#missing[@]})); then
  echo "web setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "need root or sudo to install: ${missing[*]}"
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq || fail "apt-get update failed"
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || fail "could not install ${missing[*]}"
fi

if ((!build_only)) && [ ! -d tools/web/node_modules/puppeteer-core ]; then
  echo "web setup: installing puppeteer-core (npm)"
  (cd tools/web && npm ci --no-audit --no-fund --loglevel=error) || fail "npm could not install puppeteer-core"
fi
exit 0
