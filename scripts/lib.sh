#!/usr/bin/env bash
# What the build scripts share, sourced by scripts/build, scripts/test and
# scripts/package: which CMake preset (CMakePresets.json) builds for an
# architecture, and the tree it builds into. The presets hold the trees, the
# toolchain and the build type; nothing here repeats them. The sourcing
# script sets root, the project's top folder.

# preset_for ""|arm64: the configure preset of the native or the arm64 build.
preset_for() {
    case "$1" in
        "") echo default ;;
        arm64) echo cross ;;
        *) return 1 ;;
    esac
}

# tree_for PRESET: its binaryDir, ${sourceDir} filled in.
tree_for() {
    python3 - "$root" "$1" <<'PY'
import json, sys
root, name = sys.argv[1], sys.argv[2]
with open(f"{root}/CMakePresets.json") as f:
    presets = json.load(f)["configurePresets"]
print(next(p for p in presets if p["name"] == name)["binaryDir"].replace("${sourceDir}", root))
PY
}
