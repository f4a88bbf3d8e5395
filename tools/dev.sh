#!/usr/bin/env bash
# Installs what the build needs (Debian packages), builds both programs and the data tree
# into build/dist, and then runs Velmora or the tests.
#   tools/dev.sh run    build and start Velmora from build/dist
#   tools/dev.sh test   build and run every test
#   tools/dev.sh sanitize  build with AddressSanitizer and UndefinedBehaviorSanitizer into
#                          build-asan and run the tests there (not those on an X server, the
#                          fuzz run or the real web engine's: the engine's own code trips
#                          AddressSanitizer)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ clang libclang-rt-dev pkg-config qt6-base-dev qt6-webengine-dev libgl-dev libfontconfig-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-cjk fonts-arphic-ukai fonts-babelstone-han fonts-hanazono qt6-translations-l10n
          xvfb xauth openbox)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(nproc)"
}

case "${1:-}" in
  run)
    install_packages
    build
    cd build/dist
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      exec xvfb-run -a -s "-screen 0 1280x800x24" ./Velmora
    fi
    exec ./Velmora
    ;;
  test)
    install_packages
    build
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  sanitize)
    install_packages
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON >/dev/null
    cmake --build build-asan -j"$(nproc)"
    cd build-asan
    # Any report fails the test it comes from; leaks inside system libraries are left out.
    ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS=suppressions=$PWD/../tools/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: tools/dev.sh run|test|sanitize" >&2
    exit 2
    ;;
esac
