# Shared by the scripts: moves to the project's root and names the build folder.
# FENNIQ_PRESET picks one of the presets in CMakePresets.json.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=${FENNIQ_PRESET:-release}
build=build
[[ $preset == release ]] || build=build-$preset
qt_tools=/usr/lib/qt6/bin
export LC_ALL=C.UTF-8

# Prints the project's source files that have one of the given extensions.
sources() {
    local extension
    for extension; do find src tests tools -name "*.$extension"; done | sort
}
