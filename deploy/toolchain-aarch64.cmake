# Cross-build for 64-bit ARM boards on a Debian multiarch machine
# (dpkg --add-architecture arm64; scripts/build arm64 installs the rest).
# The arm64 libraries and Qt's CMake files live in /usr/lib/aarch64-linux-gnu
# beside the native ones, so there is no separate sysroot.
#
#   cmake --preset cross      (CMakePresets.json: into build-arm64/)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(_triplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${_triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${_triplet})
set(PKG_CONFIG_EXECUTABLE ${_triplet}-pkg-config CACHE FILEPATH "pkg-config for arm64")

# Qt's build tools (moc, rcc, qmlcachegen, lrelease) are the machine's own:
# Debian's arm64 Qt CMake files point at /usr/lib/qt5/bin, which holds the
# native ones. Libraries and package files are looked for in lib/<triplet>
# (CMAKE_LIBRARY_ARCHITECTURE), where only arm64 ones are.

# The project's own generators (the pictures, the registry object) are built
# for arm64 too and run on this machine through user-mode emulation; so do
# the tests. Without qemu-user the build stops at the first generator.
find_program(DISPLAY_QEMU_AARCH64 qemu-aarch64)
if(DISPLAY_QEMU_AARCH64)
    # The arm64 loader and libc come from multiarch (libc6:arm64) under /;
    # QEMU_LD_PREFIX would only be needed for a separate sysroot.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DISPLAY_QEMU_AARCH64})
endif()
