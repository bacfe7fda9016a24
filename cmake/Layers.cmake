# Makes the headers of the current folder reachable as "<folder>/Header.h", for the target and for
# those that link it. Every folder gets an include root of its own, holding a single link, so an
# include that points the wrong way does not compile.
function(verbotile_publish_headers target)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root "${PROJECT_BINARY_DIR}/layers/${folder}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

# Puts a target into the folder that is shipped, where it finds its libraries beside itself.
function(verbotile_ship target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${VERBOTILE_BIN}"
        LIBRARY_OUTPUT_DIRECTORY "${VERBOTILE_BIN}"
        BUILD_WITH_INSTALL_RPATH ON
        INSTALL_RPATH "$ORIGIN")
endfunction()
