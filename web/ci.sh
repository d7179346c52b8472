#!/usr/bin/env bash
# The web edition's CI stage: installs emscripten, terser, Chromium, rsvg-convert and the
# page's npm packages, builds the page into build-web/site, serves it on 127.0.0.1, runs the
# browser tests (one of them carries saves to the terminal edition in build/, built here if it
# is not there yet), then checks the page's budgets.
#
#     bash web/ci.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends emscripten=3.1.6~dfsg-5 node-terser=5.16.5-2 chromium librsvg2-bin=2.54.7+dfsg-1~deb12u2 brotli=1.0.9-2+deb12u1
(cd web && npm ci --no-audit --no-fund)

if [ ! -x build/voidmoth ]; then
  cmake -S . -B build -DVOIDMOTH_WERROR=ON && cmake --build build -j"$(nproc)" --target voidmoth
fi
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DVOIDMOTH_WERROR=ON
cmake --build build-web -j"$(nproc)"

# The page's own server, on a free port of the loopback address, stopped however this ends.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site >build-web/server.log 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
python3 - "$port" <<'WAIT'
import sys, time, urllib.request
for _ in range(100):
    try:
        urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/", timeout=1)
        break
    except OSError:
        time.sleep(0.1)
WAIT

export VOIDMOTH_WEB_URL="http://127.0.0.1:$port/"
(cd web && node --test test/)
node web/benchmark.mjs
