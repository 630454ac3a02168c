# Builds FILE into TARGET as its resource TYPE ID (see host/os/resources.h). The source is written when the build is
# configured, and a change to the file configures it again.
function(kestil_embed_resource target type id file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes ${hex})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "host/os/resources.h"

HINSTANCE GetOwnResourceHandle() {
    static constexpr char kBytes[] = {@bytes@};
    static constexpr Resource kResources[] = {{L"@type@", @id@, {kBytes, sizeof kBytes}}};
    static constexpr ResourceTable kTable = kResources;
    return &kTable;
}
]])
    target_sources(${target} PRIVATE ${source})
endfunction()
