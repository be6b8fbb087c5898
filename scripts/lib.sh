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

# preset_value PRESET NAME: a field of the configure preset (binaryDir, with
# ${sourceDir} filled in) or one of its cache variables (CMAKE_BUILD_TYPE).
preset_value() {
    python3 - "$root" "$1" "$2" <<'PY'
import json, sys
root, name, field = sys.argv[1:]
with open(f"{root}/CMakePresets.json") as f:
    preset = next(p for p in json.load(f)["configurePresets"] if p["name"] == name)
value = preset.get(field, preset.get("cacheVariables", {}).get(field, ""))
print(value.replace("${sourceDir}", root))
PY
}

# tree_for PRESET: the tree it builds into.
tree_for() { preset_value "$1" binaryDir; }
