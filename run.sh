#!/usr/bin/env bash
# Installs what is missing, builds and starts Varimbo.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
exec ./build/bin/varimbo
