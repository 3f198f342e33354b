# Installs the Debian packages the build needs, only those that are missing.
HOLDLINE_PACKAGES=(
  g++ cmake ninja-build pkg-config git clang-format
  libgtest-dev libgmock-dev googletest libbenchmark-dev libssl-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  fonts-dejavu-core
)

holdline_install_missing() {
  local missing=() pkg
  for pkg in "${HOLDLINE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Only for scripts/fuzz.sh: clang with its libFuzzer and sanitizer runtimes (the normal build and the corpus
# replay of ./test need neither).
HOLDLINE_FUZZ_PACKAGES=(clang libclang-rt-dev)

holdline_install_fuzz_tools() {
  local build_packages=("${HOLDLINE_PACKAGES[@]}")
  HOLDLINE_PACKAGES=("${HOLDLINE_FUZZ_PACKAGES[@]}")
  holdline_install_missing
  HOLDLINE_PACKAGES=("${build_packages[@]}")
}
