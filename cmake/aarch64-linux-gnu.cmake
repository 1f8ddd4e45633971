# Cross-building for arm64 Linux with Debian's g++-aarch64-linux-gnu; the
# programs run under qemu-user, which ctest calls itself (no binfmt needed).
# The libraries come from Debian's arm64 packages installed beside the host's
# (multiarch, scripts/install-deps.sh arm64), under /usr/lib/aarch64-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The cross package's own folder, and the multiarch folders under /.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config must answer for arm64: the host's would hand out x86-64 libraries.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")
# moc, rcc and uic are the host's: Debian's Qt of the same version.
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools run during the build")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host's Qt CMake packages")
# qemu must load the C library and its loader as one pair. Once Debian's
# libc6:arm64 is installed, the cross package's loader under
# /usr/aarch64-linux-gnu would meet the newer multiarch libc.so.6 and hang any
# program that waits on a thread; then / is the one root that holds both.
if(EXISTS /usr/lib/aarch64-linux-gnu/libc.so.6 AND EXISTS /lib/ld-linux-aarch64.so.1)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
endif()
