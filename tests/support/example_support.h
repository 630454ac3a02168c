// Gives a test the module configuration of examples/support.
#pragma once

#include <filesystem>

// Makes that folder the host's support path and, since its .ini file names folders from the root of the repository,
// works from there for as long as it lives. In a DrawingTest, make it a member of the fixture.
class ExampleSupport {
public:
    ExampleSupport();
    ExampleSupport(const ExampleSupport&) = delete;
    ExampleSupport& operator=(const ExampleSupport&) = delete;
    ~ExampleSupport();

private:
    std::filesystem::path m_workingFolder = std::filesystem::current_path();
};
