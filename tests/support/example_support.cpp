/*
 * Moves the process to the source root and sets the example support path; destruction clears that
 * path and restores the folder.
 */
#include "tests/support/example_support.h"

#include "host/editor/support_path.h"
#include "tests/support/temp_folder.h"

ExampleSupport::ExampleSupport() {
    std::filesystem::current_path(KESTIL_SOURCE_DIR);
    SetSupportPath({SourcePath("examples/support")});
}

ExampleSupport::~ExampleSupport() {
    SetSupportPath({});
    std::error_code ignored;
    std::filesystem::current_path(m_workingFolder, ignored);
}
