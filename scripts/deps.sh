# Installs the Debian packages the build needs, only those missing.
# Sourced by scripts/run and scripts/test.
wulin_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev fonts-wqy-microhei
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
  clang libclang-rt-14-dev
  libegl1 libegl-mesa0 libgl1-mesa-dri  # GL without a GPU or display (Mesa's llvmpipe), for the window-path benchmark
)

wulin_install_deps() {
  local missing=()
  for p in "${wulin_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
