# Runs the tovo program on a fixture: .net -> .kp -> .net -> .kp must give the
# same KrackPlot text twice, and --info must describe the network.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/CliTestHelpers.cmake")

run_tovo(0 --convert "${FIXTURE}" "${WORK}/first.KP")
run_tovo(0 --convert "${WORK}/first.KP" "${WORK}/back.net")
run_tovo(0 --convert "${WORK}/back.net" "${WORK}/second.kp")
file(READ "${WORK}/first.KP" first HEX)
file(READ "${WORK}/second.kp" second HEX)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "KrackPlot text changed on the way through .net")
endif()

run_tovo(0 --convert "${FIXTURE}" "${WORK}/copy.net")
file(SHA256 "${FIXTURE}" fixture_hash)
file(SHA256 "${WORK}/copy.net" copy_hash)
if(NOT fixture_hash STREQUAL copy_hash)
    message(FATAL_ERROR ".net to .net conversion is not byte-identical")
endif()

run_tovo(0 --info "${FIXTURE}")
set(expected "Type: undirNet\nPoints: 3\nEdges: 3\nPoint 1: \"A\" (100, 100)\nPoint 2: \"Bé\" (200, 100)\nPoint 3: \"C\" (150, 180)\n")
if(NOT last_output STREQUAL expected)
    message(FATAL_ERROR "Unexpected --info output:\n${last_output}")
endif()

run_tovo(0 --convert "${FIXTURE}" "${WORK}/arcs.txt")
run_tovo(2 --convert "${WORK}/arcs.txt" "${WORK}/x.net")
run_tovo(2 --info "${WORK}/missing.net")
run_tovo(2 --convert "${FIXTURE}" "${WORK}/picture.bmp")
run_tovo(2 --bogus)
run_tovo(0 --help)
