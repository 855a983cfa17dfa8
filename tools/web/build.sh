#!/usr/bin/env bash
# Builds the browser version into BUILD_DIR (default build-web): BUILD_DIR/web holds
# index.html, stairwell.js, stairwell.wasm, stairwell.data and the font, for any static server.
# Usage: tools/web/build.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${1:-build-web}
# Debian's emscripten finds its optimiser's parser (node-acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Builds in other folders of this checkout share the compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$build_dir" -j "${STAIRWELL_WEB_JOBS:-$(nproc)}"
echo "web build: $build_dir/web"
