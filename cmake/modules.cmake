# Helpers for declaring targets.

# Every .cpp file below the given folders.
function(kestil_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A module that the host loads: NAME.arx, which exports only what it marks.
function(kestil_add_module name)
    add_library(${name} SHARED ${ARGN})
    set_target_properties(${name} PROPERTIES
        PREFIX "" SUFFIX .arx CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(${name} PUBLIC kestil_host)
endfunction()
