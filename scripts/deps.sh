# Installs the Debian packages the build needs, only those missing.
# Sourced by scripts/run, scripts/test, scripts/web and scripts/test-web.
wulin_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev fonts-wqy-microhei
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
  clang libclang-rt-14-dev
  libegl1 libegl-mesa0 libgl1-mesa-dri  # GL without a GPU or display (Mesa's llvmpipe), for the window-path benchmark
)

# apt-get as root, through sudo otherwise.
wulin_apt() {
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$@"
}

# Installs the named packages that are not installed yet.
wulin_install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  wulin_apt update -qq
  wulin_apt install -y -qq --no-install-recommends "${missing[@]}"
}

wulin_install_deps() { wulin_install_packages "${wulin_packages[@]}"; }
